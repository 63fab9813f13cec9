/*
 * Carries out the three file commands of the File menu. Each checks its refusals, then opens a
 * file chooser built by chooser_request over the path buffer that keeps the last name. It then
 * checks the chooser's extended error and hands the chosen file to the reader, the writer or the
 * results opener. Refusals are shown in exclamation-style message boxes, and chooser failures are
 * explained from a fixed table of error texts.
 */
#include "shell/file_commands.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/results_file.h"
#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/file_choosers.h"
#include "platform/windowing.h"
#include "shell/run_commands.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/setup_refusals.h"

namespace {

constexpr std::string_view DIALOG_FAILURE_CAPTION = "Tile open dialog failure";

struct DialogErrorText {
    int32_t code;
    std::string_view text;
};

// A code not listed here falls back to the generic text in file_dialog_error_text; the search is
// linear, so the order of entries carries no meaning.
constexpr std::array<DialogErrorText, 14> DIALOG_ERROR_TEXTS{{
    {1, "The lstructsize member of a structure for the corresponding common dialog box is "
        "invalid."},
    {2, "The common dialog box procedure failed during initialization. this error often "
        "occurs when insufficient memory is available."},
    {3, "The enabletemplate flag was specified in the flags member of a structure for the "
        "corresponding common dialog box, but the application failed to provide a "
        "corresponding template."},
    {4, "The enabletemplate flag was specified in the flags member of a structure for the "
        "corresponding common dialog box, but the application failed to provide a "
        "corresponding instance handle."},
    {5, "The common dialog box procedure failed to load a specified string."},
    {6, "The common dialog box procedure failed to find a specified resource."},
    {7, "The common dialog box procedure failed to load a specified resource."},
    {8, "The common dialog box procedure failed to lock a specified resource."},
    {9, "The common dialog box procedure was unable to allocate memory for internal "
        "structures."},
    {10, "The common dialog box procedure was unable to lock the memory associated with a "
         "handle."},
    {11, "The enablehook flag was specified in the flags member of a structure for the "
         "corresponding common dialog box, but the applicationfailed to provide a pointer "
         "to a corresponding hook function"},
    {0x3001, "An attempt to subclass a list box failed because insufficient memory was "
             "available."},
    {0x3002, "A filename is invalid."},
    {0x3003, "The buffer for a filename is too small. (this buffer is pointed to by the "
             "lpstrfile member of the structure for a common dialog box.)"},
}};

std::vector<platform::FileFilter> parameter_file_filters() {
    return {{"Parameter File (*.PAR)", "*.par"}, {"All Files (*.*)", "*.*"}};
}

std::vector<platform::FileFilter> results_file_filters() {
    return {{"VOC data files (*.dat)", "*.dat"}, {"all files (*.*)", "*.*"}};
}

platform::FileChooserRequest chooser_request(std::vector<platform::FileFilter> filters,
                                             std::string title) {
    platform::FileChooserRequest request;
    request.filters = std::move(filters);
    request.filter_index = 1;
    request.title = std::move(title);
    return request;
}

void warn(std::string_view text, std::string_view caption) {
    platform::windowing().message_box(text, caption, platform::MESSAGE_EXCLAMATION);
}

// The refusals of the read and save commands: a set-up dialog open, a run in progress.
bool refused_for_setup_dialog_or_run() {
    // The checks run in this order, so with a dialog open only the set-up refusal is shown. A run
    // counts as in progress while the running flag is set or while a worker's routine has not
    // returned.
    if (refused_for_open_setup_dialog()) return true;
    if (!run_in_progress()) return false;
    warn(RUNNING_REFUSAL_TEXT, RUNNING_REFUSAL_CAPTION);
    return true;
}

// The chooser's result, checked: true when a file was chosen and no failure reported.
bool file_chosen(platform::ChooserResult result) {
    // Must run right after the chooser returns, because it reads the chooser's extended error. A
    // nonzero code has already been shown in a box, and its answer (ANSWER_OK for this box style)
    // is still nonzero, so a failed chooser counts as no choice even when the result is CHOSEN.
    int32_t code = 0;
    check_file_dialog_error(code);
    return result == platform::ChooserResult::CHOSEN && code == 0;
}

}  // namespace

std::string_view file_dialog_error_text(int32_t code) {
    for (const DialogErrorText& entry : DIALOG_ERROR_TEXTS) {
        if (entry.code == code) return entry.text;
    }
    return "Unknown error number";
}

void check_file_dialog_error(int32_t& code) {
    // Example: extended error 0x3002 shows "A filename is invalid." in a box, and code ends as the
    // box's answer, not 0x3002.
    code = static_cast<int32_t>(platform::chooser_extended_error());
    if (code == 0) return;
    code = platform::windowing().message_box(file_dialog_error_text(code),
                                             DIALOG_FAILURE_CAPTION,
                                             platform::MESSAGE_EXCLAMATION);
}

void on_read_parameter_file_menu(bool) {
    if (refused_for_setup_dialog_or_run()) return;
    // The message window, where file checks list their errors, is closed before the chooser opens.
    close_message_window();
    const auto result = platform::get_open_file_name(
        chooser_request(parameter_file_filters(), "Read Parameter File"), parameter_read_path);
    if (file_chosen(result)) read_parameter_file();
}

void on_write_parameter_file_menu(bool) {
    // Unlike reading and saving, writing is not refused during a run; only an open set-up dialog
    // or a series marked need_entry stops it.
    if (refused_for_open_setup_dialog()) return;
    if (any_series_needs_entry()) {
        warn("Correct errors in time series before writing parameter file\n"
             "Check time Series Setup Menu",
             "Time Series Setup Error");
        return;
    }
    const auto result = platform::get_save_file_name(
        chooser_request(parameter_file_filters(), "Write Parameter File"),
        parameter_write_path);
    if (file_chosen(result)) write_parameter_file();
}

void on_save_results_menu(bool) {
    if (refused_for_setup_dialog_or_run()) return;
    // The chosen name goes into results_file.results_path, and the file is opened now, before the
    // run that writes to it.
    const auto result = platform::get_save_file_name(
        chooser_request(results_file_filters(), "save model output to file"),
        results_file.results_path);
    if (file_chosen(result)) open_results_file();
}
