// The results file: opening with the overwrite question, failed creation and deletion,
// the fields of a line, and whole lines under write errors of the real file layer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "engine/results_file.h"
#include "platform/field_format.h"
#include "tests/run/run_fixture.h"
#include "tests/support/file_faults.h"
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

// Time keeps its 8 characters and as many decimals as fit; only a time of 10^7 days
// (27,000 years) or more takes a wider field, with a blank in front.
TEST_F(ResultsFileTest, TimeIsWrittenWholeForEveryLengthOfRun) {
    const std::array<double, MODEL_STATE_SIZE> y{};
    const std::vector<std::pair<double, std::string>> cases{
        {99999.99, "99999.99"},   {99999.996, "100000.0"}, {100000.0, "100000.0"},
        {109575.0, "109575.0"},   {999999.9, "999999.9"},  {1000000.0, "1000000."},
        {9999999.0, "9999999."},  {1.0e7, " 10000000."}, {3.65e9, " 3650000000."}};
    for (const auto& [t, field] : cases) EXPECT_EQ(results_line_fields(t, y)[0], field) << t;
}

// A run of 300 years writes a Time on every line that reads back to its output time.
TEST_F(ResultsFileTest, AThreeHundredYearRunHasItsTimeColumnWhole) {
    model_parameters.total_time_years = 300.0;
    model_parameters.output_step_days = 365.0;
    choose_results_file("run.dat");
    run_control.running = true;
    run_model();
    const std::vector<std::string> lines = file_lines("run.dat");
    ASSERT_EQ(lines.size(), 302u);  // the header and times 0 to 300 years
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), RESULTS_LINE_LENGTH) << "line " << i;
        EXPECT_EQ(std::stod(lines[i].substr(0, 8)), 365.0 * static_cast<double>(i - 1))
            << lines[i].substr(0, 8);
    }
    EXPECT_EQ(lines.back().substr(0, 8), "109500.0");
}

TEST_F(ResultsFileTest, TooWideTransferVelocityIsWrittenAsAsterisks) {
    daily_forcing.daily_values(WIND_SPEED).fill(1e6);  // m/s: kL far beyond F9.4
    ASSERT_GE(transfer_velocity(0.0), 123456.0);
    const std::array<double, MODEL_STATE_SIZE> y{};
    EXPECT_EQ(results_line_fields(0.0, y)[7], "*********");
}

TEST_F(ResultsFileTest, AFailedDeletionShowsTheCodeOfTheDeletion) {
    std::filesystem::create_directory(directory_.file("taken.dat"));  // cannot be deleted as a file
    scripted().queue_answer(platform::ANSWER_YES);
    choose_results_file("taken.dat");
    EXPECT_FALSE(results_file.results_file_open);
    EXPECT_THAT(scripted().main_window_lines(),
                ElementsAre(" IERR =" + platform::format_integer(EISDIR, 3)));
    EXPECT_TRUE(std::filesystem::is_directory(directory_.file("taken.dat")));
}

// The real file layer under a write error that clears: the process may not let the file
// grow for three output points (the limit falls inside a line), then may again.
TEST_F(ResultsFileTest, AWriteErrorThatClearsLeavesOnlyWholeLinesAndIsReportedAtTheClose) {
    choose_results_file("full.dat");
    write_results_header();
    const std::array<double, MODEL_STATE_SIZE> y{2.5e6, 1.0e6, 1.5e-3, 0.0, 0.0};
    const auto line_bytes = static_cast<rlim_t>(RESULTS_LINE_LENGTH + 2);
    const rlim_t header_bytes = RESULTS_HEADER.size() + 2;
    for (int day = 0; day < 2; ++day) write_results_line(day, y);
    {
        test_support::FileSizeLimit full(header_bytes + 2 * line_bytes + 100);
        for (int day = 2; day < 5; ++day) write_results_line(day, y);
    }
    for (int day = 5; day < 7; ++day) write_results_line(day, y);
    EXPECT_TRUE(scripted().boxes().empty());  // nothing is shown during the run
    close_results_file();

    const std::vector<std::string> lines = file_lines("full.dat");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], RESULTS_HEADER);
    const std::vector<int> days{0, 1, 5, 6};
    for (std::size_t i = 0; i < days.size(); ++i) {
        ASSERT_EQ(lines[i + 1].size(), RESULTS_LINE_LENGTH) << "line " << i + 1;
        EXPECT_EQ(lines[i + 1].substr(0, 8), platform::format_fixed(days[i], 8, 2));
    }
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, " Results file is incomplete!\nWriting failed from time 2.00 days\n"
                             "3 lines were not written");
    EXPECT_EQ(boxes[0].caption, RESULTS_INCOMPLETE_CAPTION);
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_EXCLAMATION);
    close_results_file();  // told once
    EXPECT_EQ(scripted().boxes().size(), 1u);
}

TEST_F(ResultsFileTest, TheIncompleteTextGivesTheFirstMissingTimeAndTheCount) {
    EXPECT_EQ(results_incomplete_text(0.0, 732),
              " Results file is incomplete!\nWriting failed from time 0.00 days\n732 lines were not written");
    EXPECT_EQ(results_incomplete_text(1234.5, 1),
              " Results file is incomplete!\nWriting failed from time 1234.50 days\n1 line was not written");
}

// A whole run on a disk that stays full after ten output points: the run completes and
// the user is told, once, that the file is incomplete.
TEST_F(ResultsFileTest, ARunOnADiskThatStaysFullCompletesAndSaysTheFileIsIncomplete) {
    model_parameters.total_time_years = 1.0;
    model_parameters.output_step_days = 5.0;
    choose_results_file("run.dat");
    {
        test_support::FileSizeLimit full(RESULTS_HEADER.size() + 2 + 10 * (RESULTS_LINE_LENGTH + 2) + 50);
        run_control.running = true;
        run_model();
    }
    const std::vector<std::string> lines = file_lines("run.dat");
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), RESULTS_LINE_LENGTH);
    EXPECT_EQ(lines.back().substr(0, 8), "   45.00");
    EXPECT_FALSE(results_file.results_file_open);
    EXPECT_THAT(box_texts(), ElementsAre("Run completed",
                                         " Results file is incomplete!\nWriting failed from time 50.00 days\n"
                                         "64 lines were not written",
                                         directory_.file("run.dat")));
}

}  // namespace
}  // namespace run_tests
