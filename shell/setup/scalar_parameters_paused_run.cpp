/*
 * Waits, with the GUI thread's message loop running, until a paused run's worker parks or the run
 * ends, then shows dialog 116 once. setup_dialog_open stays set during the wait and during the
 * show, so other set-up commands refuse meanwhile.
 */
#include "shell/setup/scalar_parameters_paused_run.h"

#include "engine/run_control.h"
#include "platform/windowing.h"
#include "shell/run_commands.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog.h"

PausedRunWait wait_until_worker_parked() {
    run_control.setup_dialog_open = true;
    const bool ended = platform::windowing().wait_until(
        [] { return run_control.worker_parked || !run_in_progress(); });
    run_control.setup_dialog_open = false;
    // A false result from wait_until means the program's exit cut the wait short, so it is checked
    // before the worker flag.
    if (!ended) return PausedRunWait::PROGRAM_ENDING;
    return run_control.worker_parked ? PausedRunWait::WORKER_PARKED : PausedRunWait::RUN_ENDED;
}

void change_series_during_pause() {
    platform::Dialog dialog;
    show_setup_dialog(dialog, RUNTIME_VOC_DIALOG, [](platform::Dialog&) {});
}

void on_runtime_voc_changes_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    close_with_ok(dialog);
}
