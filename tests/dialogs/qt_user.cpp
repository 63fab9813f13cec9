// Drives the Qt dialogs as a user would: a watcher notices each new modal dialog and
// plays its queued actions on the widgets, inside the dialog's own event loop.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <deque>

#include "platform/qt/qt_dialogs.h"
#include "tests/dialogs/user_script.h"

namespace dialog_tests {

namespace {

// Each tick of the watcher looks only at the topmost modal widget.
constexpr int WATCH_INTERVAL = 5;          // ms
constexpr qint64 LONGEST_SHOWING = 10000;  // ms before a dialog left open is closed

// Plays queued showings against the real Qt dialogs: the watcher polls for a new modal dialog and
// hands it to play once, and play runs each action through act inside that dialog's own event
// loop. Faults are collected rather than failing the test.
class QtUser : public User {
public:
    QtUser() {
        QObject::connect(&watcher_, &QTimer::timeout, [this] { watch(); });
        watcher_.start(WATCH_INTERVAL);
    }

    void expect(int resource_id, std::vector<UserAction> actions) override {
        queued_.push_back({resource_id, std::move(actions)});
    }
    // This is worked out on each call, so a showing still queued when faults is read counts as a
    // fault.
    std::vector<std::string> faults() const override {
        std::vector<std::string> all = faults_;
        if (!queued_.empty()) all.push_back("scripted showings left unused");
        return all;
    }
    platform::DialogBackend& backend() override { return dialogs_; }

private:
    struct Showing {
        int resource_id;
        std::vector<UserAction> actions;
    };

    // The "driven" property marks a dialog already handed to play, so each dialog is played once,
    // and later ticks on it only time it. shown_since_ is shared and restarts whenever a new
    // dialog is first seen, so a nested dialog restarts the clock of the one beneath it.
    void watch() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        if (!dialog->property("driven").isValid()) {
            dialog->setProperty("driven", true);
            shown_since_.start();
            // Play outside the watcher, so that nested shows see the watcher run on.
            QTimer::singleShot(0, dialog, [this, dialog] { play(dialog); });
        } else if (shown_since_.elapsed() > LONGEST_SHOWING) {
            faults_.push_back(dialog->objectName().toStdString() + " hung open");
            // Ending with Cancel returns from the dialog's event loop, so a script that hangs
            // cannot block the test.
            dialog->done(platform::DIALOG_CANCEL);
        }
    }

    void play(QDialog* shown) {
        // A press may close and delete the dialog, so the QPointer is checked before each step,
        // and the name is kept for faults written afterwards.
        QPointer<QDialog> dialog(shown);
        const std::string name = dialog->objectName().toStdString();
        // On a mismatch the queued showing stays queued, so faults also reports it as left unused.
        if (queued_.empty() || dialog->objectName() != platform::QtDialogs::dialog_object_name(
                                                            queued_.front().resource_id)) {
            faults_.push_back(name + (queued_.empty() ? " shown with no script" : " not expected"));
            dialog->done(platform::DIALOG_CANCEL);
            return;
        }
        Showing showing = std::move(queued_.front());
        queued_.pop_front();
        // Example: the steps are press OK, then type; the press closes the dialog, so before the
        // second step the check finds it hidden and the typing is never played.
        for (std::size_t k = 0; k < showing.actions.size(); ++k) {
            if (dialog.isNull() || !dialog->isVisible()) {
                faults_.push_back(name + ": steps left after it closed");
                return;
            }
            act(*dialog, showing.actions[k]);
        }
        if (!dialog.isNull() && dialog->isVisible()) {
            faults_.push_back(name + " still open when its script ran out");
            dialog->done(platform::DIALOG_CANCEL);
        }
    }

    void act(QDialog& dialog, const UserAction& action) {
        using Kind = UserAction::Kind;
        if (action.kind == Kind::LOOK) return action.look();
        if (action.kind == Kind::CAPTURE) {
            if (!dialog.grab().save(QString::fromStdString(action.text))) {
                faults_.push_back("cannot write " + action.text);
            }
            return;
        }
        // A missing control gives nullptr, which all three casts pass on, so it ends in the fault
        // branch; so does a kind the widget cannot take, such as TYPE on a button.
        QWidget* widget =
            dialog.findChild<QWidget*>(platform::QtDialogs::control_object_name(action.control_id));
        auto* edit = qobject_cast<QLineEdit*>(widget);
        auto* combo = qobject_cast<QComboBox*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        const QString text = QString::fromStdString(action.text);
        if (action.kind == Kind::TYPE && edit) {
            edit->setText(text);
        } else if (action.kind == Kind::TYPE && combo) {
            combo->setEditText(text);
        } else if (action.kind == Kind::CHOOSE && combo) {
            // index counts from 1: index 2 selects item 1 and copies that item's text into the
            // edit field.
            combo->setCurrentIndex(action.index - 1);
            combo->setEditText(combo->itemText(action.index - 1));
        } else if (action.kind == Kind::PRESS && button) {
            button->click();
        } else {
            faults_.push_back(dialog.objectName().toStdString() + " has no control " +
                              std::to_string(action.control_id) + " for the action");
        }
    }

    platform::QtDialogs dialogs_;
    QTimer watcher_;
    QElapsedTimer shown_since_;
    std::deque<Showing> queued_;
    std::vector<std::string> faults_;
};

}  // namespace

std::unique_ptr<User> make_qt_user() { return std::make_unique<QtUser>(); }

}  // namespace dialog_tests
