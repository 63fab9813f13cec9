#pragma once
// The two refusals that open every set-up command, each a box built in message_buffers
// (MessageStyle 0x30). Each returns true when it refused, having shown its box.

#include <string_view>

inline constexpr std::string_view SETUP_WHILE_RUNNING_TEXT =
    " Model running: cannot change parameters\nPress <Run\\Stop> to terminate";
inline constexpr std::string_view SETUP_ERROR_CAPTION = " PARAMETER SETUP ERROR";

// A set-up dialog is shown (run_control.setup_dialog_open).
bool refused_for_open_setup_dialog();
// A run is in progress: `running` is set, or the worker of a stopped run has not yet
// ended (the data set must not change under a worker still reading it).
bool refused_for_run_in_progress();
