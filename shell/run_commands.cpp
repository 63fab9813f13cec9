/*
 * Carries out the Run menu and Exit by reading and setting the shared run_control flags, and
 * starts each model run on one WorkerThread. A run counts as in progress while the running flag is
 * set or the previous worker's routine has not returned, so a new start waits for both.
 */
#include "shell/run_commands.h"

#include <string_view>
#include <utility>

#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "platform/threads.h"
#include "platform/windowing.h"

namespace {

constexpr std::string_view WINDOW_ERROR = "Window Error";

// The worker thread of the last run, and the routine a new one runs.
platform::WorkerThread model_worker;
// Can be replaced through use_worker_routine; reset_run_commands puts back run_model_thread.
std::function<void()> worker_routine = run_model_thread;

void refuse(std::string_view text, std::string_view caption,
            int style = platform::MESSAGE_EXCLAMATION) {
    platform::windowing().message_box(text, caption, style);
}

}  // namespace

bool run_in_progress() { return run_control.running || !model_worker.has_ended(); }

bool any_series_needs_entry() {
    for (const ForcingSeries& series : forcing_series.records) {
        if (series.need_entry) return true;
    }
    return false;
}

void on_start_model_menu(bool) {
    // The refusals are checked in this order, so a paused run reports the pause rather than
    // "already running".
    if (run_control.setup_dialog_open) {
        refuse("Please close open set-up menu\nbefore starting model", WINDOW_ERROR);
    } else if (run_control.paused) {
        refuse("Model is Paused\nContinue/Stop before restarting", WINDOW_ERROR);
    } else if (any_series_needs_entry()) {
        refuse("Check time series setup menu for errors", "Time Series Setup Inconsistency");
    } else if (run_in_progress()) {
        refuse(" Model already running\nPress <Run\\Stop> to terminate", " Model Status!");
    } else {
        // Set before the thread starts, so a second Start sees the run at once. start is not
        // refused here, because run_in_progress has just found that the previous routine ended.
        run_control.running = true;
        model_worker.start(worker_routine);
    }
}

void on_pause_model_menu(bool) { run_control.paused = true; }

void on_continue_model_menu(bool) {
    if (run_control.setup_dialog_open) {
        refuse("Please close open set-up menu\nbefore restarting model", WINDOW_ERROR);
        return;
    }
    run_control.paused = false;
}

void on_stop_model_menu(bool) {
    if (run_control.paused) {
        refuse("Model is Paused\nContinue before stopping", WINDOW_ERROR);
    } else if (run_control.setup_dialog_open) {
        refuse("Please close open set-up menu\nbefore stopping model", WINDOW_ERROR);
    } else {
        run_control.running = false;
        run_control.setup_dialog_open = false;
    }
}

void on_exit_menu(bool) {
    if (run_control.running) {
        refuse("Stop model before exiting program!", "Model Status", platform::MESSAGE_OK);
        return;
    }
    platform::windowing().stop("");
}

void use_worker_routine(std::function<void()> routine) { worker_routine = std::move(routine); }

void reset_run_commands() {
    // Waits for the last worker's routine to return, so that afterwards has_ended is true and a
    // new start is accepted.
    model_worker.join();
    worker_routine = run_model_thread;
}
