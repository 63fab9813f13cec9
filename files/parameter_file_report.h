#pragma once
// How a parameter-file load reports: lines in the message window "PARAMETER FILE INPUT
// ERRORS" (opened before the first line of a load), boxes shown at once, and the
// summary box at the end.

#include <string_view>

struct ParameterFileScratch;

// Writes one line to the load's message window, opening it first when this load has
// written no line yet, and counts it in scratch.error_lines.
void report_error_line(ParameterFileScratch& scratch, std::string_view line);

// A box captioned " PARAMETER INPUT ERROR" with the exclamation style.
void show_parameter_input_error(std::string_view text);

// The outcome boxes of a load.
void show_file_missing_box();
void show_load_failed_box();
void show_load_succeeded_box();

// Records that a load left its message window (or only its boxes) for the user.
void mark_message_window_open();
