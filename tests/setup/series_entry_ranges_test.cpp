// The range of every series as the dialogs meet it: a month typed into dialog 105 just
// outside its range is refused with the series' rule line, one just inside is stored; a
// weekly file loaded in dialog 118 with one week just outside is refused with the series'
// hint, one just inside is stored. A parameter file that reads holds no value that
// dialog 105 or 118 then refuses on an OK without typing.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/series_table.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"
#include "tests/files/files_fixture.h"
#include "tests/setup/series_entry_fixture.h"
#include "tests/support/series_range_cases.h"

namespace setup_test {
namespace {

using test_support::SeriesRangeCase;

constexpr int MAY = 5;
constexpr int MAY_EDIT = MONTH_VALUE_EDITS[MAY - 1];

// The shortest text that reads back to v, as typed.
std::string typed(double v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

class DialogRange : public SeriesEntryTest, public ::testing::WithParamInterface<SeriesRangeCase> {};

TEST_P(DialogRange, AMonthJustOutsideItsRangeIsRefusedWithTheRuleLine) {
    const SeriesRangeCase& c = GetParam();
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 0.0);  // held by any lake depth
    const std::vector<double> before = forcing_series[c.series].values;

    press_in_parent(c.parent, c.button);
    expect(MONTHLY_SERIES_DIALOG).type(MAY_EDIT, typed(c.value)).press(platform::DIALOG_OK);
    std::vector<std::string> report;
    std::vector<double> held_between;
    if (!c.in_range) {
        expect(MONTHLY_SERIES_DIALOG)
            .inspect([&](const platform::Dialog&) {
                report = message_window_lines();
                held_between = forcing_series[c.series].values;
            })
            .type(MAY_EDIT, typed(c.usual))
            .press(platform::DIALOG_OK);
    }
    expect(c.parent).press(platform::DIALOG_OK);
    show_parent(c.parent);

    const std::vector<double>& after = forcing_series[c.series].values;
    if (c.in_range) {
        EXPECT_TRUE(scripted().boxes().empty());
        EXPECT_EQ(after[MAY - 1], c.value);
        // The set-up so typed writes a file that reads back to it.
        const std::string text = parameter_file_text();
        test_support::write_file_bytes(directory_.file("typed.par"), text);
        parameter_read_path = platform::blank_padded(directory_.file("typed.par"), PARAMETER_PATH_LENGTH);
        read_parameter_file();
        ASSERT_EQ(scripted().boxes().size(), 1u);
        EXPECT_EQ(scripted().boxes()[0].text, "Parameter file read successfully");
        EXPECT_EQ(forcing_series[c.series].values[MAY - 1], c.value);
        return;
    }
    EXPECT_EQ(held_between, before);
    const std::vector<std::string> expected{
        std::string(series_facts(c.series).report.month_label) + " 5", c.rule_line,
        std::string(series_facts(c.series).report.entry_label) + typed(c.value) + "  is invalid", ""};
    EXPECT_EQ(report, expected);
    EXPECT_EQ(after[MAY - 1], c.usual);
}

// Week 20 of a weekly file holds the value tried, every other week the usual one.
std::string weekly_file_with(const SeriesRangeCase& c) {
    std::string text = "week value\r\n";
    for (int week = 1; week <= 52; ++week) {
        text += std::to_string(week) + " " + typed(week == 20 ? c.value : c.usual) + "\r\n";
    }
    return text;
}

std::vector<double> weekly_points_with(const SeriesRangeCase& c) {
    std::vector<double> points(52, c.usual);
    points[19] = c.value;
    return points;
}

TEST_P(DialogRange, AWeekJustOutsideItsRangeIsRefusedByDialog118WithTheSeriesHint) {
    const SeriesRangeCase& c = GetParam();
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 0.0);  // held by any lake depth
    forcing_series[c.series].grid_step = WEEKLY;
    forcing_series[c.series].need_entry = true;
    const std::vector<double> before = forcing_series[c.series].values;
    test_support::write_file_bytes(directory_.file("w.dat"), weekly_file_with(c));

    const std::string shown = load_in_file_dialog(c.parent, c.button, "w.dat", !c.in_range);

    if (c.in_range) {
        EXPECT_EQ(forcing_series[c.series].values, weekly_points_with(c));
        return;
    }
    EXPECT_EQ(shown, "Data Input Error, Check File: " + platform::blank_padded("w.dat", DATA_NAME_LENGTH) +
                         std::string(series_facts(c.series).refusal_hint));
    EXPECT_EQ(forcing_series[c.series].values, before);
}

// May of a parameter file holds the value tried, every other month the usual one. Just
// outside, the file is refused; just inside, it reads, and dialog 105 closed by OK
// without typing takes every month as read.
TEST_P(DialogRange, AFileThatReadsHoldsNoMonthThatDialog105Refuses) {
    const SeriesRangeCase& c = GetParam();
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 0.0);  // held by any lake depth
    std::vector<double> months(12, c.usual);
    months[MAY - 1] = c.value;
    forcing_series[c.series].values = months;
    const bool read = filed_and_read_into_a_fresh_set_up();
    ASSERT_EQ(read, c.in_range);
    if (!read) {
        const auto& built_in = DEFAULT_MONTHLY_SERIES[static_cast<std::size_t>(c.series - 1)];
        EXPECT_EQ(forcing_series[c.series].values, std::vector<double>(built_in.begin(), built_in.end()));
        return;
    }
    const std::size_t boxes = scripted().boxes().size();
    press_in_parent(c.parent, c.button);
    expect(MONTHLY_SERIES_DIALOG).press(platform::DIALOG_OK);
    expect(c.parent).press(platform::DIALOG_OK);
    show_parent(c.parent);
    EXPECT_EQ(scripted().boxes().size(), boxes);  // no entry error report
    EXPECT_EQ(forcing_series[c.series].values, months);
}

// A parameter file names a weekly file whose week 20 holds the value tried. Just
// outside, the file is refused; just inside, it reads, and dialog 118 closed by OK
// without typing loads the file named again.
TEST_P(DialogRange, AFileThatReadsNamesNoWeeklyFileThatDialog118Refuses) {
    const SeriesRangeCase& c = GetParam();
    test_support::write_file_bytes(directory_.file("w.dat"), weekly_file_with(c));
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 0.0);  // held by any lake depth
    files_test::take_series_from_file(c.series, WEEKLY, directory_.path().string() + "/", "w.dat");
    const bool read = filed_and_read_into_a_fresh_set_up();
    ASSERT_EQ(read, c.in_range);
    if (!read) return;
    press_in_parent(c.parent, c.button);
    expect(SERIES_FILE_DIALOG).press(platform::DIALOG_OK);  // closes only after a load
    expect(c.parent).press(platform::DIALOG_OK);
    show_parent(c.parent);
    EXPECT_EQ(platform::trim_trailing_blanks(forcing_series[c.series].file_message),
              "Data Loaded from File: w.dat");
    EXPECT_EQ(forcing_series[c.series].values, weekly_points_with(c));
}

INSTANTIATE_TEST_SUITE_P(Bounds, DialogRange, ::testing::ValuesIn(test_support::series_range_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup_test
