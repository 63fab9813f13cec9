// Monthly entry in dialog 105, reached from a parent's series button: what the dialog
// shows, the rules of every series, the store, the entry error report and the showing
// loop with OK and Cancel.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "engine/series_table.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/numbers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "tests/setup/series_entry_fixture.h"

namespace setup_test {
namespace {

int month_edit(int m) { return MONTH_VALUE_EDITS[static_cast<std::size_t>(m - 1)]; }

std::vector<int> raised_months() {
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m) {
        if (entry_error_flags.invalid(m)) months.push_back(m);
    }
    return months;
}

struct MonthlyCase {
    const char* name;
    int parent;
    int button;
    int32_t series;
    std::function<void()> arrange;      // the set-up before the button is pressed
    std::map<int, std::string> shown;   // month -> edit text on the first showing
    std::map<int, std::string> typed;   // month -> text typed before OK
    std::vector<int> failing;           // months raised by OK
    bool store_fails;                   // all months pass, the 365-day check fails
    std::vector<double> stored;         // the values after a passing OK
};

void PrintTo(const MonthlyCase& c, std::ostream* os) { *os << c.name; }

class MonthlyEntry : public SeriesEntryTest, public ::testing::WithParamInterface<MonthlyCase> {};

// After a failing OK the dialog is shown again with the texts typed; Cancel there ends
// the entry with the series unchanged and the flags of the failed OK down.
TEST_P(MonthlyEntry, ShowsChecksAndStoresOrReports) {
    const MonthlyCase& c = GetParam();
    if (c.arrange) c.arrange();
    const ForcingSeries before = forcing_series[c.series];
    const bool fails = !c.failing.empty() || c.store_fails;

    press_in_parent(c.parent, c.button);
    platform::ScriptedShowing& first = expect(MONTHLY_SERIES_DIALOG);
    for (const auto& [m, text] : c.typed) first.type(month_edit(m), text);
    first.press(platform::DIALOG_OK);
    std::vector<int> raised;
    bool store_failed = false;
    std::vector<double> values_between;
    std::vector<std::string> lines_between;
    if (fails) {
        expect(MONTHLY_SERIES_DIALOG)
            .inspect([&](const platform::Dialog& dialog) {
                raised = raised_months();
                store_failed = entry_error_flags.series_store_failed;
                values_between = forcing_series[c.series].values;
                lines_between = message_window_lines();
                for (const auto& [m, text] : c.typed) {
                    EXPECT_EQ(dialog.text(month_edit(m)), text) << "month " << m;
                }
            })
            .press(platform::DIALOG_CANCEL);  // ends the entry
    }
    expect(c.parent).press(platform::DIALOG_OK);
    show_parent(c.parent);

    const auto& opened = shown().at(1).opened;
    EXPECT_EQ(opened.texts.at(MONTHLY_TITLE_TEXT), series_facts(c.series).monthly_title);
    for (const int label : MONTH_UNIT_LABELS) {
        EXPECT_EQ(opened.texts.at(label), " " + std::string(series_facts(c.series).short_unit))
            << "unit label " << label;
    }
    for (const auto& [m, text] : c.shown) {
        EXPECT_EQ(opened.texts.at(month_edit(m)), text) << "month " << m;
    }
    const ForcingSeries& after = forcing_series[c.series];
    if (fails) {
        EXPECT_EQ(raised, c.failing);
        EXPECT_EQ(store_failed, c.store_fails);
        EXPECT_EQ(values_between, before.values);  // the series unchanged
        EXPECT_EQ(after.values, before.values);
        EXPECT_EQ(after.npoints, before.npoints);
        EXPECT_EQ(raised_months(), std::vector<int>{});
        EXPECT_FALSE(entry_error_flags.series_store_failed);
        EXPECT_EQ(shown_ids(), (std::vector<int>{c.parent, 105, 105, c.parent}));
        const auto boxes = scripted().boxes();
        ASSERT_EQ(boxes.size(), 1u);  // the report after the OK alone
        EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].caption), " PARAMETER SETUP ERROR");
        EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].text),
                  " Error in time series\nCheck error window and re-enter");
        // One group per failing month, its first line ending in the month number.
        std::vector<int> reported;
        for (const std::string& line : lines_between) {
            if (line.find("for Month: ") != std::string::npos) {
                reported.push_back(std::stoi(line.substr(line.size() - 2)));
            }
        }
        EXPECT_EQ(reported, c.failing);
    } else {
        EXPECT_EQ(after.values, c.stored);
        EXPECT_EQ(shown_ids(), (std::vector<int>{c.parent, 105, c.parent}));
        EXPECT_TRUE(scripted().boxes().empty());
    }
    if (!fails) {
        EXPECT_EQ(after.npoints, 12);
        EXPECT_FALSE(after.need_entry);
    }
    if (c.series == ATM_PRESSURE && !fails) {  // prepared onto the day table at once
        for (int d = 1; d <= DAYS_PER_YEAR; ++d) {
            ASSERT_EQ(daily_value(c.series, d), c.stored[0]) << d;
        }
    }
    if (c.store_fails) {
        EXPECT_EQ(lines_between.back(),
                  " General error in splined time series.  Check data entered or data file");
    }
    EXPECT_FALSE(run_control.message_window_open);  // closed before the parent is rebuilt
}

std::vector<double> twelve(double v) { return std::vector<double>(12, v); }

// VOC inputs whose F12.2 texts do not hold them: months 1 to 5 need F12.10, F12.11
// (without its 0), more than the field holds, the 17 digits of a third, and a 32-bit
// value; the others keep F12.2.
std::vector<double> inputs_beyond_f12_9() {
    std::vector<double> v = twelve(2.5);
    v[0] = 1.2345678901;
    v[1] = 0.12345678901;
    v[2] = 1.23456789012;
    v[3] = 1.0 / 3.0;
    v[4] = single(0.9883f);
    return v;
}

std::map<int, std::string> all_months(const std::string& text) {
    std::map<int, std::string> months;
    for (int m = 1; m <= 12; ++m) months[m] = text;
    return months;
}

// Series s holds 52 weekly points 10, 20, ..., 520 and is switched to monthly.
void hold_weekly_points_switched_to_monthly(int32_t s) {
    ForcingSeries& series = forcing_series[s];
    series.values.clear();
    for (int k = 1; k <= 52; ++k) series.values.push_back(10.0 * k);
    series.npoints = 52;
    series.grid_step = MONTHLY;
    series.need_entry = true;
}

// Lake depths of 20 m in odd and 28 m in even months, mixed-layer depths of 5 m.
void alternate_lake_depths() {
    for (int m = 1; m <= 12; ++m) {
        forcing_series[LAKE_DEPTH].values[static_cast<std::size_t>(m - 1)] = m % 2 == 1 ? 20.0 : 28.0;
    }
    prepare_daily_series(LAKE_DEPTH);
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 5.0);
}

std::vector<double> weekly_first_twelve() {
    std::vector<double> v;
    for (int k = 1; k <= 12; ++k) v.push_back(10.0 * k);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthlyEntry,
    ::testing::Values(
        // The default pressure 0.9883: shown in the four decimals that read back.
        MonthlyCase{"pressure_shown_and_stored_unchanged", 103, 1019, ATM_PRESSURE, {},
                    all_months("      0.9883"), {}, {}, false, twelve(0.9883)},
        MonthlyCase{"read_back_display_beyond_F12_9", 102, 1014, VOC_INPUT,
                    [] { forcing_series[VOC_INPUT].values = inputs_beyond_f12_9(); },
                    {{1, "1.2345678901"}, {2, ".12345678901"}, {3, "1.23456789012"},
                     {4, "0.3333333333333333"}, {5, "0.9883000254631042"}, {6, "        2.50"}},
                    {}, {}, false, inputs_beyond_f12_9()},
        MonthlyCase{"a_text_of_24_characters_is_shown_whole", 103, 1018, AIR_TEMPERATURE,
                    [] { forcing_series[AIR_TEMPERATURE].values = twelve(-1.2345678901234567e-123); },
                    all_months("-1.2345678901234567e-123"), {}, {}, false,
                    twelve(-1.2345678901234567e-123)},
        MonthlyCase{"typed_pressure_stored_as_typed", 103, 1019, ATM_PRESSURE, {}, {},
                    all_months("0.99"), {}, false, twelve(0.99)},
        MonthlyCase{"value_too_wide_for_F12_2_shown_so_that_it_reads_back",
                    112, 1054, INFLOW_VOLUME,
                    [] {
                        forcing_series[INFLOW_VOLUME].values = twelve(0.0);
                        forcing_series[INFLOW_VOLUME].values[0] = 1.0e12;
                    },
                    {{1, "       1e+12"}, {2, "        0.00"}}, {}, {}, false,
                    [] {
                        std::vector<double> v = twelve(0.0);
                        v[0] = 1.0e12;
                        return v;
                    }()},
        MonthlyCase{"values_that_F12_2_shows_exactly_keep_its_text", 112, 1062,
                    WATER_TEMPERATURE,
                    [] { forcing_series[WATER_TEMPERATURE].values = twelve(12.5); },
                    all_months("       12.50"), {}, {}, false, twelve(12.5)},
        MonthlyCase{"further_items_after_a_number_fail", 103, 1017, WIND_SPEED, {}, {},
                    {{1, "1,5"}, {2, "5 abc"}, {3, "1 2"}, {4, "2,"}}, {1, 2, 3}, false, {}},
        MonthlyCase{"weekly_points_open_with_the_first_twelve", 112, 1054, INFLOW_VOLUME,
                    [] { hold_weekly_points_switched_to_monthly(INFLOW_VOLUME); },
                    {{1, "       10.00"}, {12, "      120.00"}}, {}, {}, false,
                    weekly_first_twelve()},
        MonthlyCase{"typed_text_shown_again_whole", 103, 1017, WIND_SPEED, {}, {},
                    {{2, "abcdefghijklmnopqrstuvwxyz0123"}}, {2}, false, {}},
        MonthlyCase{"mixed_layer_depth_zero_passes", 112, 1061, MIXED_LAYER_DEPTH, {}, {},
                    all_months("0"), {}, false, twelve(0.0)},
        // June's 30 m over the 28 m lake: each month meets its own range, the days
        // around June lie above the lake.
        MonthlyCase{"mixed_layer_depth_above_the_lake_on_its_days_fails_its_year", 112, 1061,
                    MIXED_LAYER_DEPTH, [] { lake_profile.points[0].level = 40.0; }, {},
                    {{6, "30"}, {7, "28"}}, {}, true, {}},
        // Lakes of 20 and 28 m in turn: June's 27.5 m stays below the lake on every day,
        // July's 20.5 m lies above it on the days just before mid-July.
        MonthlyCase{"mixed_layer_depth_against_the_lake_depth_of_each_day", 112, 1061,
                    MIXED_LAYER_DEPTH, alternate_lake_depths, {},
                    {{6, "27.5"}, {7, "20.5"}}, {}, true, {}},
        // June at June's lake depth of 28 m, above the lake of mid-June's day table
        // (about 27.84 m), yet below the lake on every day.
        MonthlyCase{"mixed_layer_depth_below_the_lake_on_every_day_passes", 112, 1061,
                    MIXED_LAYER_DEPTH, alternate_lake_depths, {},
                    {{6, "28"}, {7, "19.5"}}, {}, false,
                    [] {
                        std::vector<double> v = twelve(5.0);
                        v[5] = 28.0;
                        v[6] = 19.5;
                        return v;
                    }()},
        MonthlyCase{"lake_depth_zero_and_above_the_profile_fail", 112, 1063, LAKE_DEPTH, {},
                    {}, {{3, "0"}, {4, "28.01"}, {5, "28"}}, {3, 4}, false, {}},
        MonthlyCase{"lake_depth_below_the_mixed_layer_fails_its_year", 112, 1063, LAKE_DEPTH,
                    {}, {}, all_months("5"), {}, true, {}},
        MonthlyCase{"pressure_zero_fails_and_letters_fail_everywhere", 103, 1019, ATM_PRESSURE,
                    {}, {}, {{1, "0"}, {9, "one"}, {10, "1e-9"}}, {1, 9}, false, {}},
        MonthlyCase{"negative_inflow_fails_zero_passes", 112, 1054, INFLOW_VOLUME, {}, {},
                    {{1, "-1"}, {2, "0"}, {12, "-0.001"}}, {1, 12}, false, {}},
        MonthlyCase{"temperature_below_its_range_fails", 112, 1062, WATER_TEMPERATURE, {}, {},
                    {{1, "-50"}, {2, "-15"}}, {1}, false, {}},
        MonthlyCase{"blank_month_fails", 102, 1207, EPILIMNION_LOSS_RATE, {}, {},
                    {{8, ""}}, {8}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });


// An OK of dialog 105 without typing: every value held comes back bit for bit.
struct UntouchedCase {
    const char* name;
    int parent;
    int button;
    int32_t series;
    double held;  // every month's value; 0 for the series' default values
};

void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }

class UntouchedOk : public SeriesEntryTest, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(UntouchedOk, StoresEveryValueUnchanged) {
    const UntouchedCase& c = GetParam();
    if (c.held != 0.0) forcing_series[c.series].values = twelve(c.held);
    const std::vector<double> before = forcing_series[c.series].values;

    press_in_parent(c.parent, c.button);
    expect(MONTHLY_SERIES_DIALOG).press(platform::DIALOG_OK);
    expect(c.parent).press(platform::DIALOG_OK);
    show_parent(c.parent);

    EXPECT_EQ(shown_ids(), (std::vector<int>{c.parent, 105, c.parent}));
    const std::vector<double>& after = forcing_series[c.series].values;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t m = 0; m < before.size(); ++m) {
        EXPECT_EQ(std::bit_cast<uint64_t>(after[m]), std::bit_cast<uint64_t>(before[m]))
            << "month " << m + 1 << ": " << before[m] << " became " << after[m];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UntouchedOk,
    ::testing::Values(
        UntouchedCase{"water_temperature", 112, 1062, WATER_TEMPERATURE, 0},
        UntouchedCase{"lake_depth", 112, 1063, LAKE_DEPTH, 0},
        UntouchedCase{"mixed_layer_depth", 112, 1061, MIXED_LAYER_DEPTH, 0},
        UntouchedCase{"inflow_volume", 112, 1054, INFLOW_VOLUME, 0},
        UntouchedCase{"outflow_volume", 112, 1068, OUTFLOW_VOLUME, 0},
        UntouchedCase{"inflow_height", 112, 1187, INFLOW_HEIGHT, 0},
        UntouchedCase{"outflow_height", 112, 1186, OUTFLOW_HEIGHT, 0},
        UntouchedCase{"air_temperature", 103, 1018, AIR_TEMPERATURE, 0},
        UntouchedCase{"wind_speed", 103, 1017, WIND_SPEED, 0},
        UntouchedCase{"atm_pressure", 103, 1019, ATM_PRESSURE, 0},
        UntouchedCase{"voc_input", 102, 1014, VOC_INPUT, 0},
        UntouchedCase{"atm_voc_conc", 102, 1065, ATM_VOC_CONC, 0},
        UntouchedCase{"epilimnion_loss_rate", 102, 1207, EPILIMNION_LOSS_RATE, 0},
        UntouchedCase{"hypolimnion_loss_rate", 102, 1211, HYPOLIMNION_LOSS_RATE, 0},
        UntouchedCase{"epilimnion_rate_0_004", 102, 1207, EPILIMNION_LOSS_RATE, 0.004},
        UntouchedCase{"hypolimnion_rate_0_0005", 102, 1211, HYPOLIMNION_LOSS_RATE, 0.0005},
        UntouchedCase{"atm_voc_conc_0_3333", 102, 1065, ATM_VOC_CONC, 0.3333},
        UntouchedCase{"inflow_volume_1e30", 112, 1054, INFLOW_VOLUME, 1.0e30},
        UntouchedCase{"wind_speed_tenth_plus_fifth", 103, 1017, WIND_SPEED, 0.1 + 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

// Months typed in more characters than a held value is shown in pass, another month
// fails: the dialog shown again after the report holds the passing months as typed, and
// the OK after the failing month is mended stores them as typed.
TEST_F(SeriesEntryTest, MonthsTypedLongAreStoredAsTypedAfterAnotherMonthsReport) {
    const std::string tiny = "0.000000000000000000000000001";  // 29 characters
    const std::string huge = "1234567890123456789012345678";   // 28 characters
    press_in_parent(112, 1054);
    expect(MONTHLY_SERIES_DIALOG)
        .type(month_edit(1), tiny)
        .type(month_edit(2), "-1")
        .type(month_edit(3), huge)
        .press(platform::DIALOG_OK);
    expect(MONTHLY_SERIES_DIALOG)
        .inspect([&](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(month_edit(1)), tiny);
            EXPECT_EQ(dialog.text(month_edit(3)), huge);
        })
        .type(month_edit(2), "0")
        .press(platform::DIALOG_OK);
    expect(112).press(platform::DIALOG_OK);
    show_parent(112);
    ASSERT_EQ(shown_ids(), (std::vector<int>{112, 105, 105, 112}));
    const std::vector<double>& stored = forcing_series[INFLOW_VOLUME].values;
    EXPECT_EQ(stored[0], 1e-27);
    EXPECT_EQ(stored[1], 0.0);
    EXPECT_EQ(stored[2], 1234567890123456789012345678.0);
}

}  // namespace
}  // namespace setup_test
