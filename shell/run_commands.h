#pragma once
// The Run menu and "E&xit": start, pause, continue and stop a model run, and end the
// program. The menu routines run on the GUI thread; they test and set the flags of
// run_control and start the worker thread, and the run polls the flags at its output
// points. Every refusal is a box owned by the frame.

#include <functional>

// "&Start Model": refused while a set-up dialog is open, while paused, while a series
// needs entry, or while a run is in progress; otherwise sets `running` and starts the
// worker thread on the model run.
void on_start_model_menu(bool checked);
// "&Pause Model": sets `paused`, with no test.
void on_pause_model_menu(bool checked);
// "&Continue After Pause": refused while a set-up dialog is open; otherwise clears
// `paused`.
void on_continue_model_menu(bool checked);
// "S&top Model": refused while paused or while a set-up dialog is open; otherwise clears
// `running` and `setup_dialog_open`.
void on_stop_model_menu(bool checked);
// "E&xit": refused while `running`; otherwise ends the program.
void on_exit_menu(bool checked);

// A run is in progress: `running` is set, or the worker thread of the last run has not
// yet ended.
bool run_in_progress();

// Some series holds points that do not match its grid step.
bool any_series_needs_entry();

// The routine the worker thread runs: the model run, unless a test put its own.
void use_worker_routine(std::function<void()> routine);

// Waits for the worker thread of the last run to end, then puts the model run back as
// the worker routine. For tests.
void reset_run_commands();
