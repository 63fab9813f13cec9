// The results file: opening with the overwrite question, failed creation, the fields of
// a line and a write error inside a line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/results_file.h"
#include "platform/field_format.h"
#include "tests/run/run_fixture.h"
#include "tests/support/results_header.h"
#include "tests/support/temporary_directory.h"

namespace run_tests {
namespace {

using ::testing::ElementsAre;

class ResultsFileTest : public RunTest {};

TEST_F(ResultsFileTest, NewFileIsCreatedEmptyAndOpen) {
    choose_results_file("new.dat");
    EXPECT_TRUE(results_file.results_file_open);
    EXPECT_TRUE(scripted().boxes().empty());
    close_results_file();
    EXPECT_EQ(test_support::read_file_bytes(directory_.file("new.dat")), "");
}

TEST_F(ResultsFileTest, NoToOverwriteKeepsFileAndFlag) {
    test_support::write_file_bytes(directory_.file("old.dat"), "kept");
    for (const bool open_before : {false, true}) {
        results_file.results_file_open = open_before;
        scripted().queue_answer(platform::ANSWER_NO);
        choose_results_file("old.dat");
        EXPECT_EQ(results_file.results_file_open, open_before);
    }
    EXPECT_EQ(test_support::read_file_bytes(directory_.file("old.dat")), "kept");
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, " That file already exists!\nOverwrite and continue?");
    EXPECT_EQ(boxes[0].caption, " ERROR OPENING FILE ");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_YES_NO);
}

TEST_F(ResultsFileTest, YesToOverwriteReplacesTheFileWithAnEmptyOne) {
    test_support::write_file_bytes(directory_.file("old.dat"), "replaced");
    scripted().queue_answer(platform::ANSWER_YES);
    choose_results_file("old.dat");
    EXPECT_TRUE(results_file.results_file_open);
    write_results_header();
    close_results_file();
    EXPECT_EQ(test_support::read_file_bytes(directory_.file("old.dat")),
              std::string(RESULTS_HEADER) + "\r\n");
}

TEST_F(ResultsFileTest, FailedCreationWritesIerrAndLeavesTheFileClosed) {
    choose_results_file("no-such-directory/results.dat");
    EXPECT_FALSE(results_file.results_file_open);
    const auto lines = scripted().main_window_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], " IERR =" + platform::format_integer(ENOENT, 3));
}

TEST_F(ResultsFileTest, HeaderHasItsColumnsAndLength) {
    choose_results_file("header.dat");
    write_results_header();
    close_results_file();
    EXPECT_EQ(test_support::read_file_bytes(directory_.file("header.dat")),
              std::string(test_support::WRITTEN_RESULTS_HEADER) + "\r\n");
}

TEST_F(ResultsFileTest, LineFieldsHaveTheirWidths) {
    model_parameters.molecular_weight = 1.0;
    // 1.5 ug/L in the epilimnion
    const std::array<double, MODEL_STATE_SIZE> y{2.5e6, 1.0e6, 1.5e-3, 0.0, 0.0};
    const ResultsLineFields fields = results_line_fields(0.5, y);
    constexpr std::array<std::size_t, RESULTS_COLUMN_COUNT> widths{
        8, 14, 14, 14, 14, 8, 8, 9, 6, 11, 11, 11, 12, 14, 5, 14, 14, 14, 14, 14, 14, 14, 14};
    for (std::size_t c = 0; c < fields.size(); ++c) {
        EXPECT_EQ(fields[c].size(), widths[c]) << "column " << c + 1;
    }
    EXPECT_EQ(fields[0], "    0.50");
    EXPECT_EQ(fields[1], "    0.1500E+01");
    EXPECT_EQ(fields[3], "    0.2500E+07");
}

TEST_F(ResultsFileTest, TooWideTransferVelocityIsWrittenAsAsterisks) {
    daily_forcing.daily_values(WIND_SPEED).fill(1e6);  // m/s: kL far beyond F9.4
    ASSERT_GE(transfer_velocity(0.0), 123456.0);
    const std::array<double, MODEL_STATE_SIZE> y{};
    EXPECT_EQ(results_line_fields(0.0, y)[7], "*********");
}

TEST_F(ResultsFileTest, WriteErrorEndsTheLineAndTheNextLineIsWhole) {
    const std::vector<std::string> fields{"aa", "bb", "cc", "dd"};
    std::string written;
    int ended = 0;
    int writes = 0;
    const auto write = [&](std::string_view field) {
        if (++writes == 2) return 28;  // no space left on the device
        written += field;
        return 0;
    };
    const auto end_line = [&] {
        written += "|";
        ++ended;
        return 0;
    };
    EXPECT_EQ(write_line_fields(fields, write, end_line), 1u);
    EXPECT_EQ(write_line_fields(fields, write, end_line), 4u);
    EXPECT_EQ(written, "aa|aabbccdd|");
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace run_tests
