#pragma once
// The "&File" commands that choose a file and hand it on: read a parameter file, write
// one, and name the results file of the next run; and the warning box of a failed
// chooser. Menu routines of the GUI thread.
//
// The chosen names are kept between uses in parameter_read_path, parameter_write_path
// and the results path of results_file, each the path buffer of its chooser, so a
// chooser opens with the name chosen last time.

#include <cstdint>
#include <string_view>

// "&Read VOC Parameter File": refused while a set-up dialog is open or a run is in
// progress; closes the message window, then reads the chosen file.
void on_read_parameter_file_menu(bool checked);
// "&Write VOC Parameter File": refused while a set-up dialog is open or a series needs
// entry; writes the current set-up to the chosen file.
void on_write_parameter_file_menu(bool checked);
// "&Save DOD Udoda results": refused while a set-up dialog is open or a run is in
// progress; opens the chosen file for the next run.
void on_save_results_menu(bool checked);

// Called right after a chooser returns: code := the chooser's extended error; when that
// is not 0, a warning box captioned "Tile open dialog failure" shows its text and code
// becomes the box's answer. Callers go on only when code is 0.
void check_file_dialog_error(int32_t& code);

// The warning text for an extended error code ("Unknown error number" for a code not in
// the table).
std::string_view file_dialog_error_text(int32_t code);

// The refusal of the read and save commands while a run is in progress.
inline constexpr std::string_view RUNNING_REFUSAL_TEXT =
    "Model is running\nStop model before choosing a file";
inline constexpr std::string_view RUNNING_REFUSAL_CAPTION = "Model Status";
