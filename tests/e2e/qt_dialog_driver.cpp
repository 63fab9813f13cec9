/*
 * Drives the program's Qt dialogs from a test script. active_dialog accepts the top modal widget
 * only if its object name matches the resource id, and control_of looks up controls inside that
 * dialog by object name. Each script-thread call wraps its widget work in on_gui so that widgets
 * are touched only on the GUI thread. Clicks are queued, so on_gui returns before any box or
 * dialog that the button opens starts its own modal loop. The menu steps chain choose_menu,
 * choose_file and answer_box in the order the program shows its boxes.
 */
#include "tests/e2e/qt_dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

#include "engine/results_file.h"
#include "platform/qt/qt_windowing.h"
#include "platform/windowing.h"
#include "shell/run_commands.h"
#include "tests/e2e/run_program_driver.h"

namespace e2e {

// Throws std::bad_cast when the installed back end is not a QtWindowing.
platform::qt::QtWindowing& qt_windowing() {
    return dynamic_cast<platform::qt::QtWindowing&>(platform::windowing());
}

QDialog* active_dialog(int resource_id) {
    // Only the top modal widget counts, so a dialog covered by a box opened over it yields nullptr
    // until the box closes.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() ||
        dialog->objectName() != platform::QtDialogs::dialog_object_name(resource_id)) {
        return nullptr;
    }
    return dialog;
}

void send_keys(QLineEdit& edit, const std::string& text) {
    // Cleared first so the keys replace the old text instead of being inserted at the cursor.
    edit.clear();
    for (const char c : text) {
        // Key_unknown carrying the character as event text makes the edit insert that text, one
        // event for each byte of the string.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(&edit, &key);
    }
}

::testing::AssertionResult dialog_shown(int resource_id) {
    if (wait_until_on_gui([resource_id] { return active_dialog(resource_id) != nullptr; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "dialog " << resource_id << " is not shown";
}

::testing::AssertionResult next_dialog(int resource_id) {
    const bool shown = wait_until([resource_id] {
        return on_gui([resource_id] {
            QDialog* dialog = active_dialog(resource_id);
            // The property marks a dialog object as already met, so a dialog still open from an
            // earlier step is not counted twice; only an unmarked object is accepted, and it is
            // marked on the spot.
            if (dialog == nullptr || dialog->property("e2e_met").isValid()) return false;
            dialog->setProperty("e2e_met", true);
            return true;
        });
    });
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "dialog " << resource_id << " was not shown";
}

void click(int resource_id, int control_id) {
    const bool found = on_gui([&] {
        auto* button = control_of<QAbstractButton>(resource_id, control_id);
        if (button == nullptr) return false;
        // Queued so the button's routine runs after this lambda returns; called inline, a modal
        // box opened by the routine would keep on_gui from returning until the box was closed.
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        return true;
    });
    // A fatal assertion here returns from click alone; the calling script goes on unless it checks
    // for the failure itself.
    ASSERT_TRUE(found) << "no button " << control_id << " in dialog " << resource_id;
}

namespace {

// Carries `act` out on edit `control_id` of the active dialog `resource_id` (GUI thread).
void act_on_edit(int resource_id, int control_id, const std::function<void(QLineEdit&)>& act) {
    const bool found = on_gui([&] {
        auto* edit = control_of<QLineEdit>(resource_id, control_id);
        if (edit == nullptr) return false;
        act(*edit);
        return true;
    });
    ASSERT_TRUE(found) << "no edit " << control_id << " in dialog " << resource_id;
}

}  // namespace

void type(int resource_id, int control_id, const std::string& text) {
    // setText puts the whole text in at once with no key events, unlike type_keys.
    act_on_edit(resource_id, control_id,
                [&](QLineEdit& edit) { edit.setText(QString::fromStdString(text)); });
}

void type_keys(int resource_id, int control_id, const std::string& text) {
    act_on_edit(resource_id, control_id, [&](QLineEdit& edit) { send_keys(edit, text); });
}

std::string text_of(int resource_id, int control_id) {
    return on_gui([&] {
        // An edit is looked for first, then a label, so an edit's text is returned when both carry
        // the id.
        if (auto* edit = control_of<QLineEdit>(resource_id, control_id)) {
            return edit->text().toStdString();
        }
        if (auto* label = control_of<QLabel>(resource_id, control_id)) {
            return label->text().toStdString();
        }
        return std::string("<no control>");
    });
}

bool radio_checked(int resource_id, int control_id) {
    return on_gui([&] {
        auto* radio = control_of<QRadioButton>(resource_id, control_id);
        return radio != nullptr && radio->isChecked();
    });
}

void save_picture(int resource_id, const std::string& name) {
    const bool saved = on_gui([&] {
        QDialog* dialog = active_dialog(resource_id);
        // False both when the dialog is not the active one and when saving the picture fails.
        return dialog != nullptr &&
               dialog->grab().save(QString(UDODA_ARTEFACT_DIR) + "/" +
                                   QString::fromStdString(name));
    });
    EXPECT_TRUE(saved) << name;
}

void read_parameter_file(const std::string& path) {
    choose_menu("&Read VOC Parameter File");
    choose_file("Read Parameter File", path);
    answer_box("Parameter file read successfully", "Operation Status Report",
               platform::ANSWER_OK);
}

void run_into(const std::string& results_path) {
    choose_menu("&Save DOD Udoda results");
    choose_file("save model output to file", results_path);
    // Waits for the results file to be open before starting the model, so the run writes into it.
    ASSERT_TRUE(wait_until_on_gui([] { return results_file.results_file_open; }));
    choose_menu("&Start Model");
    // A run that ends shows two boxes in turn: the completion report, then the closed-file box
    // whose text is the results path.
    answer_box("Run completed", "Model Status", platform::ANSWER_OK);
    answer_box(results_path, "Closed Output File", platform::ANSWER_OK);
    // Waits for the run to end fully, so the next step of the script does not overlap it.
    ASSERT_TRUE(wait_until_on_gui([] { return !run_in_progress(); }));
}

}  // namespace e2e
