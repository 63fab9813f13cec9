/*
 * Sends a parameter-file load's feedback to the windowing backend. Error lines go to one message
 * window, and the input-error, file-missing, failed and succeeded outcomes each become a message
 * box. The per-load line count lives in the scratch that is passed in, so the window opens again
 * only when that count is zero as a load starts.
 */
#include "files/parameter_file_report.h"

#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "platform/windowing.h"

namespace {

constexpr std::string_view ERROR_WINDOW_TITLE = "PARAMETER FILE INPUT ERRORS";
constexpr std::string_view INPUT_ERROR_CAPTION = " PARAMETER INPUT ERROR";

}  // namespace

void report_error_line(ParameterFileScratch& scratch, std::string_view line) {
    platform::WindowingBackend& windowing = platform::windowing();
    // Zero means this load has written no line yet, so the window is opened once, before the first
    // line, and later lines are added to it.
    if (scratch.error_lines == 0) {
        windowing.open_text_window(platform::MESSAGE_WINDOW_UNIT, ERROR_WINDOW_TITLE);
    }
    windowing.write_text_window(platform::MESSAGE_WINDOW_UNIT, line);
    ++scratch.error_lines;
}

void show_parameter_input_error(std::string_view text) {
    platform::windowing().message_box(text, INPUT_ERROR_CAPTION, platform::MESSAGE_EXCLAMATION);
}

void show_file_missing_box() {
    platform::windowing().message_box(" Parameter file does not exist!\nRe-enter filename",
                                      " ERROR OPENING FILE ", platform::MESSAGE_OK);
}

void show_load_failed_box() {
    show_parameter_input_error(
        "Errors in parameter file\nFILE NOT READ!!!!\nPlease check parameter file");
}

void show_load_succeeded_box() {
    platform::windowing().message_box("Parameter file read successfully", "Operation Status Report",
                                      platform::MESSAGE_OK);
}

// Sets a flag in run_control; it opens nothing itself.
void mark_message_window_open() { run_control.message_window_open = true; }
