#pragma once
// The user at the program's Qt dialogs, for scripts run by run_script: dialogs found by
// their resource ids, their controls by their control ids, buttons clicked, edits typed
// into and read, pictures taken; and the menu steps that the set-up tests share (a
// parameter file read, a run to its end).
//
// The calls of the script thread reach the widgets through the GUI thread; those marked
// "GUI thread" run there already.

#include <QDialog>

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/qt_dialogs.h"
#include "tests/e2e/run_program_driver.h"

class QLineEdit;

namespace platform::qt {
class QtWindowing;
}

namespace e2e {

// The program's Qt windowing run-time.
platform::qt::QtWindowing& qt_windowing();

// ---- GUI thread ------------------------------------------------------------------------

// The dialog with this resource id when it is the active modal window; else nullptr.
QDialog* active_dialog(int resource_id);

// The widget of a control of the active dialog `resource_id`; nullptr when there is none.
template <class Widget>
Widget* control_of(int resource_id, int control_id) {
    QDialog* dialog = active_dialog(resource_id);
    return dialog == nullptr ? nullptr
                             : dialog->findChild<Widget*>(
                                   platform::QtDialogs::control_object_name(control_id));
}

// Clears the edit and types `text` into it key by key, as a user does.
void send_keys(QLineEdit& edit, const std::string& text);

// ---- Script thread ---------------------------------------------------------------------

// Waits until dialog `resource_id` is the active modal window.
::testing::AssertionResult dialog_shown(int resource_id);
// Waits for a showing of dialog `resource_id` that the script has not met before.
::testing::AssertionResult next_dialog(int resource_id);

// Clicks a button, queued: its routine may show boxes and dialogs of its own.
void click(int resource_id, int control_id);
// Sets the text of an edit at once, as a paste does.
void type(int resource_id, int control_id, const std::string& text);
// Types into an edit key by key (send_keys).
void type_keys(int resource_id, int control_id, const std::string& text);
// What an edit or a label shows; "<no control>" when the dialog has neither.
std::string text_of(int resource_id, int control_id);
bool radio_checked(int resource_id, int control_id);
// Saves a picture of the dialog as it is shown, as `name` in the artefact directory.
void save_picture(int resource_id, const std::string& name);

// ---- Menu steps ------------------------------------------------------------------------

// Reads the parameter file at `path` through the menu and answers its report.
void read_parameter_file(const std::string& path);
// Names `results_path` as the results file, runs the model to its end and answers its
// boxes.
void run_into(const std::string& results_path);

}  // namespace e2e
