// The Run menu and "E&xit" on the scripted backend: the refusals of Start in their order,
// the state table of the five commands, and a real run started from the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/windowing.h"
#include "shell/run_commands.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Caption of the refusals for an open set-up dialog and for a paused model.
constexpr std::string_view WINDOW_ERROR = "Window Error";
constexpr std::string_view SETUP_OPEN_AT_START =
    "Please close open set-up menu\nbefore starting model";
constexpr std::string_view PAUSED_AT_START = "Model is Paused\nContinue/Stop before restarting";
constexpr std::string_view SERIES_AT_START = "Check time series setup menu for errors";
constexpr std::string_view SERIES_CAPTION = "Time Series Setup Inconsistency";
// The leading blank and the literal backslash in "Run\Stop" are part of the exact text that is
// compared.
constexpr std::string_view RUNNING_AT_START =
    " Model already running\nPress <Run\\Stop> to terminate";
constexpr std::string_view RUNNING_CAPTION = " Model Status!";
constexpr std::string_view PAUSED_AT_STOP = "Model is Paused\nContinue before stopping";
// Exit gives this refusal whenever running is set, paused or not.
constexpr std::string_view RUNNING_AT_EXIT = "Stop model before exiting program!";

class RunCommandsTest : public ShellCommandTest {};

// ---- Start: its refusals, first test that holds wins -----------------------------------

struct StartRefusal {
    // Each row sets every flag, and the expected box is the one for the earliest refusal that
    // holds.
    const char* name;
    bool setup_dialog_open;
    bool paused;
    bool series_needs_entry;
    bool running;
    bool worker_alive;  // a worker of an earlier run has not ended
    std::string_view text;
    std::string_view caption;
};

class StartRefusalTest : public ShellCommandTest,
                         public ::testing::WithParamInterface<StartRefusal> {};

TEST_P(StartRefusalTest, ShowsTheFirstRefusalThatHoldsAndStartsNothing) {
    const StartRefusal& c = GetParam();
    // A live worker counts as one start already made, so any extra start shows up in the count.
    if (c.worker_alive) start_gated_run();
    const int starts_before = c.worker_alive ? 1 : 0;
    run_control.setup_dialog_open = c.setup_dialog_open;
    run_control.paused = c.paused;
    run_control.running = c.running;
    forcing_series[VOC_INPUT].need_entry = c.series_needs_entry;

    on_start_model_menu(false);

    expect_one_box(c.text, c.caption, platform::MESSAGE_EXCLAMATION);
    EXPECT_EQ(run_control.running, c.running);
    EXPECT_EQ(run_control.paused, c.paused);
    // Lets any worker finish before reading starts(), so the count is final.
    end_gated_run();
    EXPECT_EQ(worker_.starts(), starts_before);
}

// Every row sets its own refusal and all later ones, proving that the set-up dialog beats paused,
// paused beats a series error and a series error beats running; the last row shows that a live
// worker alone gives the running refusal.
INSTANTIATE_TEST_SUITE_P(
    InOrder, StartRefusalTest,
    ::testing::Values(
        StartRefusal{"SetupDialogEvenWhenPaused", true, true, true, true, false,
                     SETUP_OPEN_AT_START, WINDOW_ERROR},
        StartRefusal{"PausedBeforeSeries", false, true, true, true, false, PAUSED_AT_START,
                     WINDOW_ERROR},
        StartRefusal{"SeriesBeforeRunning", false, false, true, true, false, SERIES_AT_START,
                     SERIES_CAPTION},
        StartRefusal{"Running", false, false, false, true, false, RUNNING_AT_START,
                     RUNNING_CAPTION},
        StartRefusal{"WorkerOfStoppedRunNotEnded", false, false, false, false, true,
                     RUNNING_AT_START, RUNNING_CAPTION}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunCommandsTest, StartWithNothingInTheWaySetsRunningAndStartsOneWorker) {
    // No refusal holds, so Start sets running and starts one gated worker, which end_gated_run
    // then lets end.
    on_start_model_menu(false);

    expect_no_box();
    EXPECT_TRUE(run_control.running);
    EXPECT_TRUE(run_in_progress());
    end_gated_run();
    EXPECT_EQ(worker_.starts(), 1);
    EXPECT_FALSE(run_in_progress());
}

TEST_F(RunCommandsTest, AnySeriesNeedingEntryRefusesStart) {
    // Series are numbered from 1 to SERIES_COUNT; each flag is cleared again right away, so only
    // one is set per call and each call shows one box.
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        SCOPED_TRACE("series " + std::to_string(s));
        forcing_series[s].need_entry = true;
        on_start_model_menu(false);
        forcing_series[s].need_entry = false;
        EXPECT_FALSE(run_control.running);
    }
    EXPECT_EQ(scripted().boxes().size(), static_cast<std::size_t>(SERIES_COUNT));
}

// ---- The state table ----------------------------------------------------------------

enum class RunState { IDLE, IDLE_PAUSED, RUNNING, PAUSED, STOPPING, PAUSED_STOPPING };
// Each enumerator indexes the names array in command_name, so the two orders must match.
enum class Command { START, PAUSE, CONTINUE, STOP, EXIT };

// One row of the state table: the flags expected after the command, the expected box text (empty
// means no box) and whether the backend was stopped.
struct Transition {
    RunState from;
    Command command;
    bool running_after;
    bool paused_after;
    std::string_view refusal;  // empty: no box
    bool program_ends = false;
};

// Indexed by enumerator value, so this array must follow the order of RunState.
std::string state_name(RunState state) {
    static const char* const names[] = {"Idle",   "IdlePaused", "Running",
                                        "Paused", "Stopping",   "PausedStopping"};
    return names[static_cast<int>(state)];
}

std::string command_name(Command command) {
    static const char* const names[] = {"Start", "Pause", "Continue", "Stop", "Exit"};
    return names[static_cast<int>(command)];
}

// Calls the matching menu handler with false, just as the non-state tests do.
void choose(Command command) {
    switch (command) {
        case Command::START: on_start_model_menu(false); break;
        case Command::PAUSE: on_pause_model_menu(false); break;
        case Command::CONTINUE: on_continue_model_menu(false); break;
        case Command::STOP: on_stop_model_menu(false); break;
        case Command::EXIT: on_exit_menu(false); break;
    }
}

class StateTableTest : public ShellCommandTest,
                       public ::testing::WithParamInterface<Transition> {
protected:
    // Puts the flags and the worker into `state`; true when a worker was started.
    bool enter(RunState state) {
        // Only IDLE and IDLE_PAUSED have no worker; STOPPING is a live worker with running
        // cleared, as after a requested stop.
        const bool has_worker = state == RunState::RUNNING || state == RunState::PAUSED ||
                                state == RunState::STOPPING ||
                                state == RunState::PAUSED_STOPPING;
        if (has_worker) start_gated_run();
        run_control.running = state == RunState::RUNNING || state == RunState::PAUSED;
        run_control.paused = state == RunState::IDLE_PAUSED || state == RunState::PAUSED ||
                             state == RunState::PAUSED_STOPPING;
        return has_worker;
    }
};

TEST_P(StateTableTest, CommandMovesToItsStateOrRefuses) {
    const Transition& t = GetParam();
    // A state that starts a worker counts as one start before the command.
    const int starts_before = enter(t.from) ? 1 : 0;

    choose(t.command);

    EXPECT_EQ(run_control.running, t.running_after);
    EXPECT_EQ(run_control.paused, t.paused_after);
    EXPECT_EQ(scripted().stopped(), t.program_ends);
    if (t.refusal.empty()) {
        expect_no_box();
    } else {
        ASSERT_EQ(scripted().boxes().size(), 1u);
        EXPECT_EQ(scripted().boxes()[0].text, t.refusal);
    }
    // Only Start from IDLE may start a new worker; Start from IDLE_PAUSED is refused.
    const bool started = t.from == RunState::IDLE && t.command == Command::START;
    end_gated_run();
    EXPECT_EQ(worker_.starts(), starts_before + (started ? 1 : 0));
}

using RS = RunState;
using C = Command;
// 6 states by 5 commands make 30 rows: Pause always sets paused and Continue always clears it,
// even with no run; Stop is refused while paused; Exit is refused only while running is set and
// ends the program otherwise, even with a stopping worker alive.
INSTANTIATE_TEST_SUITE_P(
    AllStates, StateTableTest,
    ::testing::Values(
        Transition{RS::IDLE, C::START, true, false, {}},
        Transition{RS::IDLE, C::PAUSE, false, true, {}},
        Transition{RS::IDLE, C::CONTINUE, false, false, {}},
        Transition{RS::IDLE, C::STOP, false, false, {}},
        Transition{RS::IDLE, C::EXIT, false, false, {}, true},
        Transition{RS::IDLE_PAUSED, C::START, false, true, PAUSED_AT_START},
        Transition{RS::IDLE_PAUSED, C::PAUSE, false, true, {}},
        Transition{RS::IDLE_PAUSED, C::CONTINUE, false, false, {}},
        Transition{RS::IDLE_PAUSED, C::STOP, false, true, PAUSED_AT_STOP},
        Transition{RS::IDLE_PAUSED, C::EXIT, false, true, {}, true},
        Transition{RS::RUNNING, C::START, true, false, RUNNING_AT_START},
        Transition{RS::RUNNING, C::PAUSE, true, true, {}},
        Transition{RS::RUNNING, C::CONTINUE, true, false, {}},
        Transition{RS::RUNNING, C::STOP, false, false, {}},
        Transition{RS::RUNNING, C::EXIT, true, false, RUNNING_AT_EXIT},
        Transition{RS::PAUSED, C::START, true, true, PAUSED_AT_START},
        Transition{RS::PAUSED, C::PAUSE, true, true, {}},
        Transition{RS::PAUSED, C::CONTINUE, true, false, {}},
        Transition{RS::PAUSED, C::STOP, true, true, PAUSED_AT_STOP},
        Transition{RS::PAUSED, C::EXIT, true, true, RUNNING_AT_EXIT},
        Transition{RS::STOPPING, C::START, false, false, RUNNING_AT_START},
        Transition{RS::STOPPING, C::PAUSE, false, true, {}},
        Transition{RS::STOPPING, C::CONTINUE, false, false, {}},
        Transition{RS::STOPPING, C::STOP, false, false, {}},
        Transition{RS::STOPPING, C::EXIT, false, false, {}, true},
        Transition{RS::PAUSED_STOPPING, C::START, false, true, PAUSED_AT_START},
        Transition{RS::PAUSED_STOPPING, C::PAUSE, false, true, {}},
        Transition{RS::PAUSED_STOPPING, C::CONTINUE, false, false, {}},
        Transition{RS::PAUSED_STOPPING, C::STOP, false, true, PAUSED_AT_STOP},
        Transition{RS::PAUSED_STOPPING, C::EXIT, false, true, {}, true}),
    [](const auto& info) {
        // Joins the two names, giving for example "IdleStart" or "PausedStoppingExit".
        return state_name(info.param.from) + command_name(info.param.command);
    });

// ---- Set-up dialog open, and the boxes' styles ----------------------------------------

TEST_F(RunCommandsTest, ContinueWithASetUpDialogOpenIsRefusedAndStaysPaused) {
    // A paused run with a set-up dialog open: Continue must refuse and leave paused set.
    start_gated_run();
    run_control.paused = true;
    run_control.setup_dialog_open = true;

    on_continue_model_menu(false);

    expect_one_box("Please close open set-up menu\nbefore restarting model", WINDOW_ERROR,
                   platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(run_control.paused);
}

// With both paused and the dialog set, Stop shows the paused refusal; once paused is cleared it
// shows the set-up refusal and still leaves running set.
TEST_F(RunCommandsTest, StopTestsPausedBeforeTheSetUpDialog) {
    start_gated_run();
    run_control.setup_dialog_open = true;
    run_control.paused = true;
    on_stop_model_menu(false);
    run_control.paused = false;
    on_stop_model_menu(false);

    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, PAUSED_AT_STOP);
    EXPECT_EQ(boxes[1].text, "Please close open set-up menu\nbefore stopping model");
    EXPECT_EQ(boxes[1].caption, WINDOW_ERROR);
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(run_control.running);
    EXPECT_TRUE(run_control.setup_dialog_open);
}

TEST_F(RunCommandsTest, ExitWhilePausedIsRefusedWithAnOkBox) {
    start_gated_run();
    run_control.paused = true;

    on_exit_menu(false);

    // Unlike the table's other refusals, this one uses an OK box and a caption without a leading
    // blank.
    expect_one_box(RUNNING_AT_EXIT, "Model Status", platform::MESSAGE_OK);
    EXPECT_FALSE(scripted().stopped());
}

TEST_F(RunCommandsTest, ExitEndsTheProgramWithoutAMessage) {
    on_exit_menu(false);
    EXPECT_TRUE(scripted().stopped());
    EXPECT_EQ(scripted().stop_message(), "");
}

// Pause with no run still sets paused, which blocks Start until Continue clears it; the second
// Start adds no box.
TEST_F(RunCommandsTest, PauseWithNoRunBlocksStartUntilContinue) {
    on_pause_model_menu(false);
    on_start_model_menu(false);
    expect_one_box(PAUSED_AT_START, WINDOW_ERROR, platform::MESSAGE_EXCLAMATION);
    EXPECT_FALSE(run_control.running);

    on_continue_model_menu(false);
    on_start_model_menu(false);
    EXPECT_EQ(scripted().boxes().size(), 1u);
    EXPECT_TRUE(run_control.running);
}

TEST_F(RunCommandsTest, StartAfterTheStoppedWorkerEndedStartsANewRun) {
    start_gated_run();
    // Stop clears running, but the worker is still alive, so the following Start shows the running
    // refusal.
    on_stop_model_menu(false);
    on_start_model_menu(false);  // the worker is still between output points
    EXPECT_EQ(scripted().boxes().size(), 1u);

    // Once the worker has ended, Start shows no new box and starts a second worker.
    end_gated_run();
    on_start_model_menu(false);
    EXPECT_EQ(scripted().boxes().size(), 1u);
    EXPECT_TRUE(run_control.running);
    end_gated_run();
    EXPECT_EQ(worker_.starts(), 2);
}

// ---- The real run ---------------------------------------------------------------------

TEST_F(RunCommandsTest, StartRunsTheModelOnTheWorkerToItsEnd) {
    // Clears the gated-worker set-up so that Start runs the model itself: one year with 5-day
    // output steps.
    reset_run_commands();  // the model run, not the gated worker
    model_parameters.total_time_years = 1.0;
    model_parameters.output_step_days = 5.0;
    // The yes answer covers the question about running with no results file open.
    scripted().queue_answer(platform::ANSWER_YES);  // run without a results file

    on_start_model_menu(false);
    // The run ends on the worker thread, so the test waits until both the question and the
    // completion box are in.
    ASSERT_TRUE(scripted().wait_for_boxes(2));
    // Called again once both boxes are in, before the flags and boxes are read.
    reset_run_commands();

    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Model output will not be saved to data file\nContinue run?");
    EXPECT_EQ(boxes[1].text, "Run completed");
    EXPECT_FALSE(run_control.running);
    EXPECT_FALSE(run_in_progress());
    // No queued answer is left over, so exactly one question was asked.
    EXPECT_EQ(scripted().unanswered_questions(), 0);
}

}  // namespace
}  // namespace shell_test
