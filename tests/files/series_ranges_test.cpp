// The ranges of the temperatures, the wind speed, the pressure and the lake depth, as a
// series data file and a parameter file meet them: a value just outside its range is
// refused with the reader's message, one just inside is taken.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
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

std::string shortest_text(double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

// A daily data file whose day 200 holds the value tried and every other day the usual one.
std::string daily_file_with(const SeriesRangeCase& c) {
    std::string text = "day value\r\n";
    for (int day = 1; day <= DAYS_PER_YEAR; ++day) {
        text += std::to_string(day) + " " + shortest_text(day == 200 ? c.value : c.usual) + "\r\n";
    }
    return text;
}

// A mixed layer of 0 m, which every lake depth holds.
void no_mixed_layer() { forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 0.0); }

class SeriesRange : public ParameterFileReaderTest,
                    public ::testing::WithParamInterface<SeriesRangeCase> {
protected:
    // The reader's lines for the series when its values are refused; none when taken.
    std::vector<std::string> refusal_lines(const std::string& loader_text) const {
        const SeriesRangeCase& c = GetParam();
        if (c.in_range) return {};
        const std::string line = c.file_line + loader_text;
        if (c.series == LAKE_DEPTH) return {line, "", " Processing of the parameter file terminated"};
        return {line};
    }
    std::vector<std::string> boxes() const {
        const SeriesRangeCase& c = GetParam();
        if (c.in_range) return {SUCCESS_BOX};
        if (c.series == LAKE_DEPTH) return {};  // the lake depth ends the load without a box
        return {FAILURE_BOX};
    }
    void expect_read(const std::string& text, const std::string& loader_text) {
        read_text(text);
        EXPECT_EQ(error_lines(), refusal_lines(loader_text));
        EXPECT_EQ(box_texts(), boxes());
    }
};

TEST_P(SeriesRange, ADailyDataFileLoaded) {
    const SeriesRangeCase& c = GetParam();
    write("d.dat", daily_file_with(c));
    std::string directory = platform::blank_padded(directory_text(), DATA_DIR_LENGTH);
    std::string message(LOADER_MESSAGE_LENGTH, '?');
    bool failed = false;
    load_series_data_file(c.button, DAILY, directory, platform::blank_padded("d.dat", DATA_NAME_LENGTH),
                          message, failed);
    EXPECT_EQ(failed, !c.in_range);
    if (!c.in_range) {
        EXPECT_EQ(message, platform::blank_padded(INCONSISTENT, LOADER_MESSAGE_LENGTH));
    }
}

TEST_P(SeriesRange, ADailyDataFileNamedInAParameterFile) {
    const SeriesRangeCase& c = GetParam();
    write("d.dat", daily_file_with(c));
    const std::string text = file_with([&] {
        no_mixed_layer();
        take_series_from_file(c.series, DAILY, directory_text(), "d.dat");
    });
    expect_read(text, platform::blank_padded(INCONSISTENT, LOADER_MESSAGE_LENGTH));
    if (c.in_range) {
        EXPECT_EQ(forcing_series[c.series].values[199], c.value);
    }
}

// Every month holds the value tried, so that every day it spreads to does.
TEST_P(SeriesRange, MonthlyValuesInAParameterFile) {
    const SeriesRangeCase& c = GetParam();
    const std::string text = file_with([&] {
        no_mixed_layer();
        forcing_series[c.series].values.assign(12, c.value);
    });
    expect_read(text, "");
    if (c.in_range) {
        EXPECT_EQ(forcing_series[c.series].values, std::vector<double>(12, c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, SeriesRange, ::testing::ValuesIn(test_support::series_range_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace files_test
