// Dialog 116 during a paused run, with a real run on the worker thread: the series it
// enters replace the day tables while the worker waits at its output point, Continue is
// refused while it is open, the continued run reads the new series from its next step on,
// and a series graph drawn meanwhile gives way to the whole results chart.
//
// The run pauses itself at a chosen output point (its plotter sets `paused` there, as the
// Pause command does), so that the point where it parks is known.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "charts/results_chart.h"
#include "charts/series_graph.h"
#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "shell/run_commands.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/scalar_parameters_paused_run.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"
#include "tests/setup/scalar_parameters_fixture.h"
#include "tests/support/temporary_directory.h"

namespace setup_test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The output time (days) at which the run pauses itself; negative: never.
std::atomic<double> pause_at_day{-1.0};

void plot_and_pause_at_chosen_day(std::span<const double> segment_x,
                                  std::span<const double> segment_y, int32_t n) {
    plot_results(segment_x, segment_y, n);
    if (segment_x[1] == pause_at_day.load()) run_control.paused = true;
}

bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds limit = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Column 11 of a results line: the direct VOC input (mol/day), E11.3.
constexpr std::size_t INPUT_COLUMN_START = 8 + 4 * 14 + 8 + 8 + 9 + 6 + 11;
constexpr std::size_t INPUT_COLUMN_WIDTH = 11;

std::string input_column(const std::string& line) {
    return line.substr(INPUT_COLUMN_START, INPUT_COLUMN_WIDTH);
}

double line_time(const std::string& line) { return std::stod(line.substr(0, 8)); }

// Twelve monthly VOC inputs (kg per month) that differ from the built-in ones.
const std::vector<std::string> NEW_MONTHLY_INPUT{"10", "20", "30", "40", "50", "60",
                                                 "70", "80", "90", "100", "110", "120"};

class PausedRunTest : public SetupDialogTest {
protected:
    void SetUp() override {
        SetupDialogTest::SetUp();
        install_results_plotter(plot_and_pause_at_chosen_day);
    }
    void TearDown() override {
        pause_at_day = -1.0;
        run_control.paused = false;
        reset_run_commands();  // joins the worker
        install_results_plotter(nullptr);
        SetupDialogTest::TearDown();
    }

    void choose_results_file(const std::string& name) {
        results_file.results_path =
            platform::blank_padded(directory_.file(name), RESULTS_PATH_LENGTH);
        open_results_file();
    }
    std::vector<std::string> file_lines(const std::string& name) const {
        return test_support::split_lines(test_support::read_file_bytes(directory_.file(name)));
    }

    // A whole run into `name`, not paused.
    std::vector<std::string> uninterrupted_run(const std::string& name) {
        choose_results_file(name);
        on_start_model_menu(false);
        reset_run_commands();
        return file_lines(name);
    }

    // Starts a run into `name` that parks at output day `day`.
    void start_run_pausing_at(const std::string& name, double day) {
        // As the first run of a program, so that its lines compare with another run's.
        reset_model_run();
        reset_model_equations();
        reset_results_chart();
        choose_results_file(name);
        pause_at_day = day;
        on_start_model_menu(false);
        ASSERT_TRUE(wait_for([] { return run_control.worker_parked.load(); }))
            << "the run did not park";
    }

    void continue_to_the_end() {
        on_continue_model_menu(false);
        reset_run_commands();
    }

    test_support::TemporaryDirectory directory_;
};

TEST_F(PausedRunTest, ANewMonthlyVocInputIsUsedFromTheNextOutputPointOn) {
    const std::vector<std::string> plain = uninterrupted_run("plain.dat");
    ASSERT_EQ(plain.size(), 732u);

    const std::size_t boxes_before = scripted().boxes().size();
    constexpr double PAUSE_DAY = 100.0;
    start_run_pausing_at("paused.dat", PAUSE_DAY);
    constexpr std::size_t lines_at_pause = 102;  // the header and days 0 to 100

    expect(116).press(RUNTIME_VOC_INPUT_BUTTON);
    platform::ScriptedShowing& months = expect(105);
    for (std::size_t m = 0; m < 12; ++m) months.type(MONTH_VALUE_EDITS[m], NEW_MONTHLY_INPUT[m]);
    months.press(platform::DIALOG_OK);
    expect(116)
        .inspect([](const platform::Dialog&) {
            EXPECT_TRUE(run_control.setup_dialog_open);
            on_continue_model_menu(false);  // refused while the dialog is open
            EXPECT_TRUE(run_control.paused);
            EXPECT_TRUE(run_control.worker_parked);
        })
        .press(platform::DIALOG_OK);
    on_voc_parameters_menu(false);
    expect_script_played();
    const std::vector<std::string> boxes = box_texts();
    EXPECT_THAT(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(boxes_before),
                                         boxes.end()),
                ElementsAre("Please close open set-up menu\nbefore restarting model"));
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_EQ(forcing_series[VOC_INPUT].values.front(), 10.0);

    continue_to_the_end();
    const std::vector<std::string> paused = file_lines("paused.dat");
    ASSERT_EQ(paused.size(), plain.size());
    for (std::size_t i = 0; i < lines_at_pause; ++i) {
        ASSERT_EQ(paused[i], plain[i]) << "line " << i + 1 << " was written before the pause";
    }
    std::size_t differing = 0;
    for (std::size_t i = lines_at_pause; i < paused.size(); ++i) {
        const double t = line_time(paused[i]);
        ASSERT_EQ(input_column(paused[i]), platform::format_exponent(voc_input_rate(t), 11, 3))
            << "day " << t;
        if (input_column(paused[i]) != input_column(plain[i])) ++differing;
    }
    EXPECT_GT(differing, 600u) << "the new input differs from the built-in one";
    EXPECT_NE(paused.back(), plain.back()) << "the concentrations follow the new input";
}

TEST_F(PausedRunTest, ASeriesGraphDrawnDuringThePauseGivesWayToTheWholeResultsChart) {
    // The VOC input held as a daily series from a file, so that "Graph Data" draws it.
    ForcingSeries& input = forcing_series[VOC_INPUT];
    input.values.assign(DAYS_PER_YEAR, 2.5);
    input.npoints = DAYS_PER_YEAR;
    input.grid_step = DAILY;
    input.from_file = true;
    prepare_daily_series(VOC_INPUT);

    start_run_pausing_at("graph.dat", 50.0);
    std::size_t log_before_graph = 0, log_after_graph = 0;
    expect(116).inspect([&](const platform::Dialog&) {
        log_before_graph = surface().log().size();
    }).press(RUNTIME_VOC_INPUT_BUTTON);
    expect(118).press(GRAPH_DATA_BUTTON).press(platform::DIALOG_CANCEL);
    expect(116)
        .inspect([&](const platform::Dialog&) { log_after_graph = surface().log().size(); })
        .press(platform::DIALOG_CANCEL);
    on_voc_parameters_menu(false);
    expect_script_played();
    ASSERT_GT(log_after_graph, log_before_graph) << "the series graph was drawn";

    continue_to_the_end();
    const std::vector<std::string> log = surface().log();
    const std::vector<std::string> graph(log.begin() + static_cast<std::ptrdiff_t>(log_before_graph),
                                         log.begin() + static_cast<std::ptrdiff_t>(log_after_graph));
    const std::vector<std::string> after(log.begin() + static_cast<std::ptrdiff_t>(log_after_graph),
                                         log.end());
    auto shows = [](const std::vector<std::string>& records, std::string_view text) {
        return std::any_of(records.begin(), records.end(), [&](const std::string& record) {
            return record.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(shows(graph, "Epilimnion VOC Input"));
    EXPECT_FALSE(shows(graph, "Time(Years)"));
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(shows(after, "Time(Years)")) << "the results chart is drawn again in full";
    EXPECT_EQ(file_lines("graph.dat").size(), 732u);
}

TEST_F(PausedRunTest, SeriesEnteredInDialogOneHundredSixteenStayAfterItsCancel) {
    // The flags of a parked run, without a worker.
    run_control.running = true;
    run_control.paused = true;
    run_control.worker_parked = true;
    expect(116).press(RUNTIME_ATM_VOC_BUTTON);
    platform::ScriptedShowing& months = expect(105);
    for (std::size_t m = 0; m < 12; ++m) months.type(MONTH_VALUE_EDITS[m], "4.5");
    months.press(platform::DIALOG_OK);
    expect(116).press(platform::DIALOG_CANCEL);
    on_voc_parameters_menu(false);

    expect_script_played();
    EXPECT_THAT(box_texts(), IsEmpty());
    EXPECT_EQ(dialogs().shown().front().opened.resource_id, 116) << "not dialog 102";
    EXPECT_EQ(forcing_series[ATM_VOC_CONC].values, std::vector<double>(12, 4.5));
    EXPECT_EQ(daily_value(ATM_VOC_CONC, 200), 4.5) << "its day table prepared at once";
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_TRUE(run_control.paused);
    run_control.running = false;
    run_control.worker_parked = false;
}

// "&VOC Parameters" during a paused run whose worker has not parked yet; once the command
// waits, a stand-in worker thread does `meanwhile` to the run's flags.
void voc_parameters_while_worker(const std::function<void()>& meanwhile,
                                 platform::ScriptedWindowing& windowing) {
    run_control.running = true;
    run_control.paused = true;
    std::thread worker([&] {
        ASSERT_TRUE(wait_for([&] { return windowing.condition_waits() > 0; }));
        EXPECT_TRUE(run_control.setup_dialog_open) << "Continue is refused during the wait";
        meanwhile();
    });
    on_voc_parameters_menu(false);
    worker.join();
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_THAT(windowing.failures(), IsEmpty());
}

// The command waits through the windowing run-time, which keeps the GUI thread answering
// meanwhile, and opens dialog 116 once the worker parks.
TEST_F(PausedRunTest, DialogOneHundredSixteenOpensOnceTheWorkerParks) {
    expect(116).press(platform::DIALOG_CANCEL);
    voc_parameters_while_worker([] { run_control.worker_parked = true; }, scripted());
    expect_script_played();
    EXPECT_THAT(box_texts(), IsEmpty());
    run_control.running = false;
    run_control.worker_parked = false;
}

// A run that ends while the command waits for its worker to park is refused with a box
// that says so, not with the refusal of a running model.
TEST_F(PausedRunTest, ARunThatEndsBeforeItsWorkerParksIsRefused) {
    voc_parameters_while_worker([] { run_control.running = false; }, scripted());
    EXPECT_THAT(dialogs().shown(), IsEmpty());
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].text),
              " Model run has ended\nSelect <VOC Parameters> again to change parameters");
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].caption), " PARAMETER SETUP ERROR");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_EXCLAMATION);
}

// The program's exit during the wait ends the command there: no dialog, no box, and
// the run's flags as the wait found them.
TEST_F(PausedRunTest, TheProgramsExitDuringTheWaitEndsTheCommandQuietly) {
    run_control.running = true;
    run_control.paused = true;
    scripted().end_program_during_waits();
    on_voc_parameters_menu(false);
    EXPECT_EQ(scripted().condition_waits(), 1);
    EXPECT_THAT(dialogs().shown(), IsEmpty());
    EXPECT_THAT(box_texts(), IsEmpty());
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_THAT(scripted().failures(), IsEmpty());
    run_control.running = false;
    run_control.paused = false;
}

}  // namespace
}  // namespace setup_test
