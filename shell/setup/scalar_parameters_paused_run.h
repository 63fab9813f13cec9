#pragma once
// Dialog 116 "Runtime VOC Parameter Changes": while a run is paused, the VOC input and
// atmospheric VOC series are entered again; the run uses them from its next step on.
//
// The series entry rewrites the day tables that the worker reads, with no lock. That is
// safe only once the worker waits at its output point (`worker_parked`): Pause sets
// `paused` at once, but the worker parks only when it reaches its next output point.
// So the menu routine waits for the worker to park before it opens the dialog, and
// "&Continue After Pause" is refused while the dialog is open (`setup_dialog_open`).
//
// The worker may itself be waiting for the GUI thread (a redraw, a box) on its way to
// the output point, so the wait keeps the GUI thread's message loop running.

// What the wait for the paused run's worker found.
enum class PausedRunWait {
    WORKER_PARKED,   // dialog 116 may open
    RUN_ENDED,       // the run ended before its worker parked
    PROGRAM_ENDING,  // the program's exit ended the wait: nothing more is to be done
};

// Waits until the worker of the paused run is parked or the run has ended, with
// `setup_dialog_open` set meanwhile, so that the commands that would change the run's
// flags or open another set-up dialog refuse as while a dialog is shown.
PausedRunWait wait_until_worker_parked();

// Shows dialog 116 modally once, with `setup_dialog_open` set.
void change_series_during_pause();
