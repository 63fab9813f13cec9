/*
 * Holds the two checks that open every set-up command; each shows an exclamation box and returns
 * true only when its condition holds, and otherwise returns false having shown nothing.
 */
#include "shell/setup/setup_refusals.h"

#include "engine/run_control.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/run_commands.h"

namespace {

constexpr std::string_view SETUP_DIALOG_OPEN_TEXT =
    "Please close open set-up menu\nbefore opening new window";
constexpr std::string_view SETUP_DIALOG_OPEN_CAPTION = "Window Error";

}  // namespace

bool refused_for_open_setup_dialog() {
    // Showing nothing on false lets a caller chain the checks with || and stop at the first
    // refusal.
    if (!run_control.setup_dialog_open) return false;
    show_message(SETUP_DIALOG_OPEN_TEXT, SETUP_DIALOG_OPEN_CAPTION, platform::MESSAGE_EXCLAMATION);
    return true;
}

bool refused_for_run_in_progress() {
    if (!run_in_progress()) return false;
    show_message(SETUP_WHILE_RUNNING_TEXT, SETUP_ERROR_CAPTION, platform::MESSAGE_EXCLAMATION);
    return true;
}
