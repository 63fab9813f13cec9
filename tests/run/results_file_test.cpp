// The results file: opening with the overwrite question, failed creation and deletion,
// the fields of a line, whole lines under write errors of the real file layer, a file
// whose folder is removed before or during a run, and a failed flush to the disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "charts/results_chart.h"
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

class ResultsFileTest : public RunTest {
protected:
    // Names run.dat in a folder of its own, out/, and opens it; the file's path.
    std::string choose_file_in_its_own_folder() {
        std::filesystem::create_directory(directory_.file("out"));
        choose_results_file("out/run.dat");
        return directory_.file("out/run.dat");
    }
    // The texts of the boxes shown after the first `shown_before`.
    std::vector<std::string> box_texts_after(std::size_t shown_before) {
        std::vector<std::string> texts = box_texts();
        texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(shown_before));
        return texts;
    }
};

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
    EXPECT_EQ(boxes[0].caption, RESULTS_FILE_ERROR_CAPTION);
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

TEST_F(ResultsFileTest, TheRemovedAndWriteBackTextsSayWhatWasLostAndWhere) {
    EXPECT_EQ(results_removed_before_run_text("/data/lake/run.dat"),
              " Results file was removed since it was named!\nNo results can be written to\n"
              "/data/lake/run.dat");
    EXPECT_EQ(results_removed_while_written_text("/data/lake/run.dat"),
              " Results file was removed while it was written!\nThe results are not in\n"
              "/data/lake/run.dat");
    EXPECT_EQ(results_write_back_failed_text(732),
              " Results file is incomplete!\nWriting to the disk failed at the close\n"
              "Any of the 732 lines written may be lost");
    EXPECT_EQ(results_write_back_failed_text(1),
              " Results file is incomplete!\nWriting to the disk failed at the close\n"
              "The 1 line written may be lost");
}

// The folder of a file named earlier is removed before Start: the run tells where the file
// was, closes it and asks as a run without a results file does; either answer ends
// without a closing box that names the vanished file.
TEST_F(ResultsFileTest, AFolderRemovedBeforeTheRunIsToldWithThePathBeforeTheRunAsks) {
    model_parameters.total_time_years = 0.1;
    struct Case {
        int answer;
        const char* end_of_run;
    };
    for (const Case& c : {Case{platform::ANSWER_NO, "Run stopped by user"},
                          Case{platform::ANSWER_YES, "Run completed"}}) {
        const std::string path = choose_file_in_its_own_folder();
        ASSERT_TRUE(results_file.results_file_open);
        std::filesystem::remove_all(directory_.file("out"));
        const std::size_t shown_before = box_texts().size();
        scripted().queue_answer(platform::ANSWER_OK);
        scripted().queue_answer(c.answer);
        run_control.running = true;
        run_model();
        EXPECT_EQ(scripted().unanswered_questions(), 0);
        EXPECT_THAT(box_texts_after(shown_before),
                    ElementsAre(" Results file was removed since it was named!\n"
                                "No results can be written to\n" + path,
                                "Model output will not be saved to data file\nContinue run?",
                                c.end_of_run))
            << c.end_of_run;
        EXPECT_EQ(scripted().boxes()[shown_before].caption, RESULTS_FILE_ERROR_CAPTION);
        EXPECT_EQ(scripted().boxes()[shown_before].style, platform::MESSAGE_EXCLAMATION);
        EXPECT_FALSE(results_file.results_file_open);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// A file named earlier and replaced by another file of that name before Start is not the
// file the run would write: told the same way, and the other file is left as it was.
TEST_F(ResultsFileTest, AFileReplacedBeforeTheRunIsNotWrittenToAndIsLeftAlone) {
    const std::string path = choose_file_in_its_own_folder();
    test_support::write_file_bytes(directory_.file("other.dat"), "someone else's");
    std::filesystem::rename(directory_.file("other.dat"), path);
    scripted().queue_answer(platform::ANSWER_OK);
    scripted().queue_answer(platform::ANSWER_NO);
    run_control.running = true;
    run_model();
    EXPECT_THAT(box_texts(), ElementsAre(results_removed_before_run_text(path),
                                         "Model output will not be saved to data file\nContinue run?",
                                         "Run stopped by user"));
    EXPECT_EQ(test_support::read_file_bytes(path), "someone else's");
}

// The user presses Pause once the first segment is on the chart (the worker parks at
// that output point, after drawing and writing it).
std::atomic<bool> pause_pressed{false};
void plot_and_press_pause_once(std::span<const double> x, std::span<const double> y,
                               int32_t n) {
    plot_results(x, y, n);
    if (!pause_pressed.exchange(true)) run_control.paused = true;
}

// The folder is removed while the run is parked at an output point; the run then
// completes or is stopped, and its close tells where the file was in place of the box that
// names a closed file.
TEST_F(ResultsFileTest, AFolderRemovedDuringTheRunIsToldWithThePathAtTheClose) {
    model_parameters.total_time_years = 0.1;
    struct Case {
        bool stop;
        const char* end_of_run;
    };
    install_results_plotter(plot_and_press_pause_once);
    for (const Case& c : {Case{false, "Run completed"}, Case{true, "Run stopped by user"}}) {
        const std::string path = choose_file_in_its_own_folder();
        const std::size_t shown_before = box_texts().size();
        pause_pressed = false;
        run_control.running = true;
        std::thread worker(run_model_thread);
        while (!run_control.worker_parked) std::this_thread::yield();
        // the header and the lines of t = 0 and t = 1 day
        EXPECT_EQ(test_support::split_lines(test_support::read_file_bytes(path)).size(), 3u);
        std::filesystem::remove_all(directory_.file("out"));
        if (c.stop) run_control.running = false;
        run_control.paused = false;  // Continue
        worker.join();
        EXPECT_THAT(box_texts_after(shown_before),
                    ElementsAre(c.end_of_run,
                                " Results file was removed while it was written!\n"
                                "The results are not in\n" + path))
            << c.end_of_run;
        EXPECT_EQ(scripted().boxes().back().caption, RESULTS_FILE_ERROR_CAPTION);
        EXPECT_FALSE(results_file.results_file_open);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// A device that fails when the data reaches it (an injected failure of the flush): the
// run completes and tells, through the incomplete-results box, that any line may be lost.
TEST_F(ResultsFileTest, AFailedFlushToTheDiskIsToldThroughTheIncompleteBox) {
    model_parameters.total_time_years = 0.1;  // output times 0 to 36 days
    choose_results_file("run.dat");
    test_support::FailingFlush failing(EIO);
    run_control.running = true;
    run_model();
    EXPECT_EQ(failing.flushes(), 1);
    EXPECT_THAT(box_texts(), ElementsAre("Run completed",
                                         " Results file is incomplete!\n"
                                         "Writing to the disk failed at the close\n"
                                         "Any of the 38 lines written may be lost",
                                         directory_.file("run.dat")));
    EXPECT_EQ(scripted().boxes()[1].caption, RESULTS_FILE_ERROR_CAPTION);
    EXPECT_EQ(file_lines("run.dat").size(), 38u);
    EXPECT_FALSE(results_file.results_file_open);
}

}  // namespace
}  // namespace run_tests
