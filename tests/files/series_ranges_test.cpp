// The range of every series as a series data file and a parameter file meet it: a point
// just outside its range is refused with the reader's line even where its neighbours lie
// inside (and the days it spreads to with them), one just inside is taken; a refused file
// leaves the series as it was.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <tuple>
#include <vector>

#include "engine/model_data.h"
#include "files/series_data_file.h"
#include "platform/field_format.h"
#include "tests/files/parameter_file_reader_fixture.h"
#include "tests/support/series_range_cases.h"

namespace files_test {
namespace {

using test_support::SeriesRangeCase;

const std::string INCONSISTENT = "Inconsistent numerical value in data file";

constexpr int TRIED_MONTH = 5;   // May
constexpr int TRIED_WEEK = 20;
constexpr int TRIED_DAY = 200;

std::string shortest_text(double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

// The point tried in a file of the grid step: a month, a week or a day.
int tried_point(int32_t grid_step) {
    if (grid_step == MONTHLY) return TRIED_MONTH;
    return grid_step == WEEKLY ? TRIED_WEEK : TRIED_DAY;
}

// The usual value at every point but the one tried, which holds the value tried.
std::vector<double> points_with(const SeriesRangeCase& c, int32_t grid_step) {
    std::vector<double> points(static_cast<std::size_t>(POINTS_PER_GRID_STEP[grid_step]), c.usual);
    points[static_cast<std::size_t>(tried_point(grid_step) - 1)] = c.value;
    return points;
}

// A weekly or daily data file of those points.
std::string data_file_with(const SeriesRangeCase& c, int32_t grid_step) {
    std::string text = grid_step == WEEKLY ? "week value\r\n" : "day value\r\n";
    const std::vector<double> points = points_with(c, grid_step);
    for (std::size_t k = 0; k < points.size(); ++k) {
        text += std::to_string(k + 1) + " " + shortest_text(points[k]) + "\r\n";
    }
    return text;
}

// A mixed layer of 0 m, which every lake depth holds.
void no_mixed_layer() { forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 0.0); }

class SeriesRangeTest : public ParameterFileReaderTest {
protected:
    // The reader's lines for the series when its values are refused; none when taken.
    static std::vector<std::string> refusal_lines(const SeriesRangeCase& c,
                                                  const std::string& loader_text) {
        if (c.in_range) return {};
        const std::string line = c.file_line + loader_text;
        if (c.series == LAKE_DEPTH) return {line, "", " Processing of the parameter file terminated"};
        return {line};
    }
    static std::vector<std::string> boxes(const SeriesRangeCase& c) {
        if (c.in_range) return {SUCCESS_BOX};
        if (c.series == LAKE_DEPTH) return {};  // the lake depth ends the load without a box
        return {FAILURE_BOX};
    }
    // Reads the file: taken, the series holds `points`; refused, it holds what it held.
    void expect_read(const SeriesRangeCase& c, const std::string& text,
                     const std::string& loader_text, const std::vector<double>& points) {
        const std::vector<double> before = forcing_series[c.series].values;
        read_text(text);
        EXPECT_EQ(error_lines(), refusal_lines(c, loader_text));
        EXPECT_EQ(box_texts(), boxes(c));
        EXPECT_EQ(forcing_series[c.series].values, c.in_range ? points : before);
    }
    std::string file_naming(const SeriesRangeCase& c, int32_t grid_step) {
        write("d.dat", data_file_with(c, grid_step));
        return file_with([&] {
            no_mixed_layer();
            take_series_from_file(c.series, grid_step, directory_text(), "d.dat");
        });
    }
};

class SeriesRange : public SeriesRangeTest, public ::testing::WithParamInterface<SeriesRangeCase> {};

// Every month holds the value tried, so that every day it spreads to does.
TEST_P(SeriesRange, EveryMonthInAParameterFile) {
    const SeriesRangeCase& c = GetParam();
    const std::string text = file_with([&] {
        no_mixed_layer();
        forcing_series[c.series].values.assign(12, c.value);
    });
    expect_read(c, text, "", std::vector<double>(12, c.value));
}

// May holds the value tried, every other month the usual one: the days around May lie
// inside the range, and the month alone decides.
TEST_P(SeriesRange, OneMonthAmongMonthsInsideInAParameterFile) {
    const SeriesRangeCase& c = GetParam();
    const std::string text = file_with([&] {
        no_mixed_layer();
        forcing_series[c.series].values = points_with(c, MONTHLY);
    });
    expect_read(c, text, "", points_with(c, MONTHLY));
}

INSTANTIATE_TEST_SUITE_P(Bounds, SeriesRange, ::testing::ValuesIn(test_support::series_range_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One week or day of a data file holds the value tried, every other point the usual one.
class SeriesRangeInADataFile
    : public SeriesRangeTest,
      public ::testing::WithParamInterface<std::tuple<SeriesRangeCase, int32_t>> {
protected:
    const SeriesRangeCase& range_case() const { return std::get<0>(GetParam()); }
    int32_t grid_step() const { return std::get<1>(GetParam()); }
};

TEST_P(SeriesRangeInADataFile, LoadedForAParameterFile) {
    const SeriesRangeCase& c = range_case();
    write("d.dat", data_file_with(c, grid_step()));
    lake_depth_check_table.fill(28.0);  // m: as a load leaves it after its lake depth
    std::string directory = platform::blank_padded(directory_text(), DATA_DIR_LENGTH);
    std::string message(LOADER_MESSAGE_LENGTH, '?');
    bool failed = false;
    load_series_data_file(c.button, grid_step(), directory,
                          platform::blank_padded("d.dat", DATA_NAME_LENGTH), message, failed);
    EXPECT_EQ(failed, !c.in_range);
    const std::string expected_message =
        c.in_range ? std::string(LOADER_MESSAGE_LENGTH, '?')
                   : platform::blank_padded(INCONSISTENT, LOADER_MESSAGE_LENGTH);
    EXPECT_EQ(message, expected_message);
}

TEST_P(SeriesRangeInADataFile, NamedInAParameterFile) {
    const SeriesRangeCase& c = range_case();
    expect_read(c, file_naming(c, grid_step()),
                platform::blank_padded(INCONSISTENT, LOADER_MESSAGE_LENGTH),
                points_with(c, grid_step()));
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, SeriesRangeInADataFile,
    ::testing::Combine(::testing::ValuesIn(test_support::series_range_cases()),
                       ::testing::Values(WEEKLY, DAILY)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == WEEKLY ? "_weekly" : "_daily");
    });

// The cases of the issue: one month out of range in a file whose other months lie inside
// (the built-in months of the series), each refused with the series' line; the set-up
// stays as it was.
struct OneMonthCase {
    const char* name;
    int32_t series;
    int month;
    double value;
    const char* line;
};

void PrintTo(const OneMonthCase& c, std::ostream* os) { *os << c.name; }

const std::vector<OneMonthCase> ONE_MONTH_CASES{
    {"water_minus_15_01_in_january", WATER_TEMPERATURE, 1, -15.01, " Error in Surface Temperature Series:  "},
    {"air_minus_100_4_in_july", AIR_TEMPERATURE, 7, -100.4, " Error in Air Temperature Series:  "},
    {"pressure_0_in_march", ATM_PRESSURE, 3, 0.0, " Error in Atm. Pressure Series:  "},
    {"water_100_3_in_september", WATER_TEMPERATURE, 9, 100.3, " Error in Surface Temperature Series:  "},
};

class OneMonthOutOfRange : public ParameterFileReaderTest,
                           public ::testing::WithParamInterface<OneMonthCase> {};

TEST_P(OneMonthOutOfRange, IsRefusedWithTheSeriesLineAndChangesNothing) {
    const OneMonthCase& c = GetParam();
    const std::string text = file_with(
        [&] { forcing_series[c.series].values[static_cast<std::size_t>(c.month - 1)] = c.value; });
    const ForcingSeries before = forcing_series[c.series];
    const DayTable days_before = daily_forcing.daily_values(c.series);
    read_text(text);
    EXPECT_EQ(error_lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(box_texts(), std::vector<std::string>{FAILURE_BOX});
    EXPECT_EQ(forcing_series[c.series].values, before.values);
    EXPECT_EQ(daily_forcing.daily_values(c.series), days_before);
}

INSTANTIATE_TEST_SUITE_P(Issue, OneMonthOutOfRange, ::testing::ValuesIn(ONE_MONTH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace files_test
