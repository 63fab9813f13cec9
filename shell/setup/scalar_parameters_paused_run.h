#pragma once
// Dialog 116 "Runtime VOC Parameter Changes": while a run is paused, the VOC input and
// atmospheric VOC series are entered again; the run uses them from its next step on.
//
// The series entry rewrites the day tables that the worker reads, with no lock. That is
// safe only once the worker waits at its output point (`worker_parked`): Pause sets
// `paused` at once, but the worker parks only when it reaches its next output point.
// So the menu routine waits for the worker to park before it opens the dialog, and
// "&Continue After Pause" is refused while the dialog is open (`setup_dialog_open`).

#include <chrono>

// How long the menu routine waits for a paused run's worker to reach its output point.
inline constexpr std::chrono::milliseconds PARK_WAIT_LIMIT{2000};

// Waits, at most PARK_WAIT_LIMIT, until the worker of the paused run is parked; false
// when it is not (the run is then treated as running).
bool wait_until_worker_parked();

// Shows dialog 116 modally once, with `setup_dialog_open` set.
void change_series_during_pause();
