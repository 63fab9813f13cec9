// The ranges of the temperatures, the wind speed, the pressure and the lake depth as dialog
// 105 meets them: a month typed just outside its range is refused with the series' rule
// line, one just inside is stored.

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

class MonthlyRange : public SeriesEntryTest, public ::testing::WithParamInterface<SeriesRangeCase> {};

TEST_P(MonthlyRange, AMonthJustOutsideItsRangeIsRefusedWithTheRuleLine) {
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

INSTANTIATE_TEST_SUITE_P(Bounds, MonthlyRange, ::testing::ValuesIn(test_support::series_range_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup_test
