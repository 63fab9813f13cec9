#pragma once
// The flags through which the Run menu (GUI thread) and the model run (worker thread)
// meet. The menu commands set and clear them; the run reads `running` and `paused` once
// per output point, and writes `running` only when a run ends. `setup_dialog_open` is
// written by both threads (a run's end clears it), so it is atomic as well.

#include <atomic>

struct RunControl {
    std::atomic<bool> running{false};  // a run is requested or in progress
    std::atomic<bool> paused{false};   // the run is to wait at its next output point
    std::atomic<bool> setup_dialog_open{false};  // a set-up dialog is shown; commands refuse
    // Written by the worker alone: it waits at an output point and reads nothing of the
    // data set until `paused` is cleared. Seen true after setting `paused`, the GUI thread
    // may rewrite the day tables until it clears `paused` again.
    std::atomic<bool> worker_parked{false};
    bool message_window_open = false;  // the message window of an entry check is open (GUI)
};

// The one instance, shared by the GUI and worker threads.
extern RunControl run_control;

// Puts every flag back to its program-start value (all false). For tests.
void reset_run_control();
