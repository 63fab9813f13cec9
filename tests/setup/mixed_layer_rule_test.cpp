// The mixed layer against the lake depth, one rule on every path: a set-up of lake and
// mixed-layer depths is taken or refused alike by the parameter-file reader, by dialog
// 105 (the mixed-layer months typed over the lake in force, and the lake months typed
// under the mixed layer held) and by dialog 118 (a data file of the mixed layer); a file
// that reads passes an OK without typing of the mixed layer's dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "engine/series_table.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"
#include "tests/files/files_fixture.h"
#include "tests/setup/series_entry_fixture.h"

namespace setup_test {
namespace {

constexpr int HYDROGRAPHICAL = 112, MIXED_LAYER_BUTTON = 1061;

// The shortest text that reads back to v.
std::string typed(double v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::vector<double> months_with(double all, std::vector<std::pair<int, double>> set) {
    std::vector<double> v(12, all);
    for (const auto& [m, value] : set) v[static_cast<std::size_t>(m - 1)] = value;
    return v;
}

// The built-in mixed layer (fully mixed from November to January) with some months set.
std::vector<double> built_in_mixed_layer_with(std::vector<std::pair<int, double>> set) {
    const auto& built_in = DEFAULT_MONTHLY_SERIES[MIXED_LAYER_DEPTH - 1];
    std::vector<double> v(built_in.begin(), built_in.end());
    for (const auto& [m, value] : set) v[static_cast<std::size_t>(m - 1)] = value;
    return v;
}

std::vector<double> weeks_with(double all, int week, double value) {
    std::vector<double> v(52, all);
    v[static_cast<std::size_t>(week - 1)] = value;
    return v;
}

struct MixedLayerCase {
    const char* name;
    std::vector<double> lake;         // 12 monthly lake depths (m)
    std::vector<double> mixed_layer;  // 12 monthly or 52 weekly mixed-layer depths (m)
    bool taken;
    const char* why;
};

void PrintTo(const MixedLayerCase& c, std::ostream* os) { *os << c.name; }

const std::vector<double> LAKE_28 = months_with(28.0, {});
const std::vector<double> LAKE_28_IN_JANUARY = months_with(27.9, {{1, 28.0}});

const std::vector<MixedLayerCase> CASES{
    {"lake_28_in_january_27_9_after_mixed_layer_at_it", LAKE_28_IN_JANUARY,
     months_with(5.0, {{1, 28.0}, {11, 27.9}, {12, 27.9}}), true,
     "each day of the mixed layer is at most that day's lake depth; from November to "
     "January the two spread alike (fully mixed)"},
    {"january_0_01_above_a_lake_of_28_in_january", LAKE_28_IN_JANUARY,
     months_with(5.0, {{1, 28.01}, {11, 27.9}, {12, 27.9}}), false,
     "from 1 to 15 January the mixed layer rises faster than the lake towards its point"},
    {"june_0_01_above_a_28_m_lake_between_shallow_months", LAKE_28,
     built_in_mixed_layer_with({{6, 28.01}}), true,
     "no day reaches the point: the days beside mid-June spread towards May's and "
     "July's 7 and 9 m and stay below 28 m"},
    {"june_0_2_above_a_28_m_lake_between_shallow_months", LAKE_28,
     built_in_mixed_layer_with({{6, 28.2}}), true, "as above: every day below 28 m"},
    {"june_0_01_above_between_months_at_the_lake", LAKE_28,
     built_in_mixed_layer_with({{5, 28.0}, {6, 28.01}, {7, 28.0}}), false,
     "the days around mid-June lie above 28 m"},
    {"every_month_at_the_lake", LAKE_28, months_with(28.0, {}), true,
     "every day at the lake depth: fully mixed all year"},
    {"every_month_0_01_above_the_lake", LAKE_28, months_with(28.01, {}), false,
     "every day above the lake"},
    {"week_23_0_01_above_between_shallow_weeks", LAKE_28, weeks_with(5.0, 23, 28.01), true,
     "no day reaches the point"},
    {"week_23_0_01_above_between_weeks_at_the_lake", LAKE_28, weeks_with(28.0, 23, 28.01),
     false, "the days around week 23 lie above 28 m"},
};

bool weekly(const MixedLayerCase& c) { return c.mixed_layer.size() == 52; }

// A series data file of these points, each written so that it reads back exactly.
std::string data_file_text(const std::vector<double>& points) {
    std::string text = "k value\r\n";
    for (std::size_t k = 0; k < points.size(); ++k) {
        text += std::to_string(k + 1) + " " + typed(points[k]) + "\r\n";
    }
    return text;
}

// The 365 days that 12 monthly points spread to: what the run reads of them.
std::vector<double> spread_days(const std::vector<double>& months) {
    std::copy(months.begin(), months.end(), series_scratch.raw_points.begin());
    spread_points_to_days(12);
    return {series_scratch.daily_preview.begin(), series_scratch.daily_preview.end()};
}

void hold_series(int32_t s, const std::vector<double>& points, int32_t grid_step) {
    ForcingSeries& series = forcing_series[s];
    series.values = points;
    series.npoints = static_cast<int32_t>(points.size());
    series.grid_step = grid_step;
    series.need_entry = false;
}

// The lake's points in force, prepared onto the day table as an OK of 105 leaves them.
void hold_lake(const std::vector<double>& lake) {
    hold_series(LAKE_DEPTH, lake, MONTHLY);
    prepare_daily_series(LAKE_DEPTH);
    prepare_daily_series(MIXED_LAYER_DEPTH);
}

const std::vector<std::string> MIXED_LAYER_STORE_LINES{
    " Error in splined Mixed Layer Depth time series", "  LD >= MLD",
    " General error in splined time series.  Check data entered or data file"};
const std::vector<std::string> LAKE_STORE_LINES{
    " Error in splined Lake Depth time series", "  LD < MLD",
    "  It is possible you need to reset MLD before setting LD",
    " General error in splined time series.  Check data entered or data file"};

class MixedLayerRule : public SeriesEntryTest,
                       public ::testing::WithParamInterface<MixedLayerCase> {
protected:
    // Types the twelve months of series s into dialog 105 and presses OK. When the case
    // is to be refused, the dialog is expected again: the report's lines go to report_,
    // the points then held to held_between_, and `mended` is typed into every month
    // instead. A dialog that comes or fails to come against that expectation breaks the
    // script.
    void type_months(int32_t s, const std::vector<double>& months, bool refusal,
                     const std::string& mended) {
        press_in_parent(HYDROGRAPHICAL, series_facts(s).enter_button);
        platform::ScriptedShowing& first = expect(MONTHLY_SERIES_DIALOG);
        for (int m = 1; m <= 12; ++m) {
            first.type(MONTH_VALUE_EDITS[static_cast<std::size_t>(m - 1)],
                       typed(months[static_cast<std::size_t>(m - 1)]));
        }
        first.press(platform::DIALOG_OK);
        if (refusal) {
            platform::ScriptedShowing& again = expect(MONTHLY_SERIES_DIALOG);
            again.inspect([this, s](const platform::Dialog&) {
                report_ = message_window_lines();
                months_raised_ = entry_error_flags.any_raised(12);
                held_between_ = forcing_series[s].values;
            });
            for (const int edit : MONTH_VALUE_EDITS) again.type(edit, mended);
            again.press(platform::DIALOG_OK);
        }
        expect(HYDROGRAPHICAL).press(platform::DIALOG_OK);
        show_parent(HYDROGRAPHICAL);
    }

    // The dialogs shown when dialog 105 takes the months at once, or after a refusal.
    static std::vector<int> taken_at_once() { return {HYDROGRAPHICAL, 105, HYDROGRAPHICAL}; }
    static std::vector<int> refused_once() { return {HYDROGRAPHICAL, 105, 105, HYDROGRAPHICAL}; }

    std::vector<std::string> report_;
    bool months_raised_ = false;
    std::vector<double> held_between_;
};

TEST_P(MixedLayerRule, TheParameterFileReaderTakesItOrRefusesTheMixedLayer) {
    const MixedLayerCase& c = GetParam();
    hold_series(LAKE_DEPTH, c.lake, MONTHLY);
    if (weekly(c)) {
        test_support::write_file_bytes(directory_.file("mld.dat"), data_file_text(c.mixed_layer));
        files_test::take_series_from_file(MIXED_LAYER_DEPTH, WEEKLY,
                                          directory_.path().string() + "/", "mld.dat");
    } else {
        hold_series(MIXED_LAYER_DEPTH, c.mixed_layer, MONTHLY);
    }
    const bool read = filed_and_read_into_a_fresh_set_up();
    ASSERT_EQ(read, c.taken) << c.why;
    if (!read) {
        const std::string loader =
            weekly(c) ? platform::blank_padded("Inconsistent numerical value in data file", 72) : "";
        const std::vector<std::string> lines =
            SetupCommandTest::message_window_lines("PARAMETER FILE INPUT ERRORS");
        EXPECT_EQ(lines, std::vector<std::string>{" Error in Mixed-Layer Depth Series:  " + loader});
        return;
    }
    EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values, c.mixed_layer);
    // The mixed layer's dialog closed by OK without typing takes it as read.
    const std::size_t boxes = scripted().boxes().size();
    press_in_parent(HYDROGRAPHICAL, MIXED_LAYER_BUTTON);
    expect(weekly(c) ? SERIES_FILE_DIALOG : MONTHLY_SERIES_DIALOG).press(platform::DIALOG_OK);
    expect(HYDROGRAPHICAL).press(platform::DIALOG_OK);
    show_parent(HYDROGRAPHICAL);
    EXPECT_EQ(shown_ids(), (std::vector<int>{HYDROGRAPHICAL, weekly(c) ? 118 : 105, HYDROGRAPHICAL}));
    EXPECT_EQ(scripted().boxes().size(), boxes) << "an entry error report";
    EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values, c.mixed_layer);
}

TEST_P(MixedLayerRule, Dialog105TakesOrRefusesTheMixedLayerMonthsOverTheLake) {
    const MixedLayerCase& c = GetParam();
    if (weekly(c)) GTEST_SKIP() << "dialog 105 takes months";
    hold_lake(c.lake);
    hold_series(MIXED_LAYER_DEPTH, months_with(0.0, {}), MONTHLY);  // held by any lake

    type_months(MIXED_LAYER_DEPTH, c.mixed_layer, !c.taken, "0");

    ASSERT_EQ(shown_ids(), c.taken ? taken_at_once() : refused_once()) << c.why;
    if (c.taken) {
        EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values, c.mixed_layer);
        return;
    }
    EXPECT_FALSE(months_raised_) << "the months meet their own range; the days do not";
    EXPECT_EQ(report_, MIXED_LAYER_STORE_LINES);
    EXPECT_EQ(held_between_, months_with(0.0, {}));
}

TEST_P(MixedLayerRule, Dialog105TakesOrRefusesTheLakeMonthsUnderTheMixedLayer) {
    const MixedLayerCase& c = GetParam();
    lake_profile.points.front().level = 40.0;  // m: room for the lake typed after a refusal
    hold_series(MIXED_LAYER_DEPTH, c.mixed_layer, weekly(c) ? WEEKLY : MONTHLY);

    const std::vector<double> before = forcing_series[LAKE_DEPTH].values;

    type_months(LAKE_DEPTH, c.lake, !c.taken, "40");

    ASSERT_EQ(shown_ids(), c.taken ? taken_at_once() : refused_once()) << c.why;
    if (c.taken) {
        EXPECT_EQ(forcing_series[LAKE_DEPTH].values, c.lake);
        return;
    }
    EXPECT_FALSE(months_raised_);
    EXPECT_EQ(report_, LAKE_STORE_LINES);
    EXPECT_EQ(held_between_, before);
}

// Dialog 118 loads the weekly file, or for monthly points a daily file of the days they
// spread to, which are what the run reads of them.
TEST_P(MixedLayerRule, Dialog118TakesOrRefusesAMixedLayerFileOverTheLake) {
    const MixedLayerCase& c = GetParam();
    const std::vector<double> points = weekly(c) ? c.mixed_layer : spread_days(c.mixed_layer);
    hold_lake(c.lake);
    const std::vector<double> before = forcing_series[MIXED_LAYER_DEPTH].values;
    forcing_series[MIXED_LAYER_DEPTH].grid_step = weekly(c) ? WEEKLY : DAILY;
    forcing_series[MIXED_LAYER_DEPTH].need_entry = true;
    test_support::write_file_bytes(directory_.file("mld.dat"), data_file_text(points));

    const std::string shown = load_in_file_dialog(HYDROGRAPHICAL, MIXED_LAYER_BUTTON, "mld.dat", !c.taken);

    if (c.taken) {
        EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values, points) << c.why;
        return;
    }
    EXPECT_EQ(shown, "Data Input Error, Check File: " +
                         platform::blank_padded("mld.dat", DATA_NAME_LENGTH) +
                         "\nPossible errors are MLD<0, LD<MLD, non-numeric data")
        << c.why;
    EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixedLayerRule, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup_test
