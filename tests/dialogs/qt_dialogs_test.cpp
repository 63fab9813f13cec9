// What only the Qt backend does: its widgets mirror the record while the dialog is
// shown, Escape acts as Cancel, and the layout check finds what a person would see.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/vector_state.h"
#include "tests/dialogs/fixture_templates.h"
#include "tests/dialogs/layout_check.h"
#include "tests/dialogs/user_script.h"

namespace dialog_tests {
namespace {

using platform::Dialog;
using platform::DialogEvent;
using testing::HasSubstr;

// Looks up a control of the shown dialog by the object name the Qt backend gives each control id.
// It returns null when nothing modal is shown or no child of type W has that name.
template <typename W>
W* shown_control(int control_id) {
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog == nullptr ? nullptr
                             : dialog->findChild<W*>(platform::QtDialogs::control_object_name(control_id));
}

class QtBackend : public testing::Test {
protected:
    void SetUp() override {
        user_ = make_qt_user();
        platform::install_dialog_backend(&user_->backend());
    }
    void TearDown() override {
        EXPECT_THAT(user_->faults(), testing::IsEmpty());
        platform::install_dialog_backend(nullptr);
    }
    std::unique_ptr<User> user_;
};

// note runs once before Apply and once after it. This shows that the widgets reflect both what was
// set before the show and what a routine changes during it.
TEST_F(QtBackend, WidgetsShowTheRecordAsItOpensAndAsRoutinesChangeIt) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    dialog.set_text(NAME_EDIT, "   129.4    ");
    dialog.set_checked(SECOND_RADIO, true);
    dialog.attach(APPLY_BUTTON, [](Dialog& shown, int, DialogEvent) {
        shown.set_text(STATUS_TEXT, "Point OK");
        shown.set_checked(PLAIN_CHECK, true);
        shown.set_checked(FIRST_RADIO, true);
        shown.set_item_count(POINT_COMBO, 3);
        shown.set_item_text(POINT_COMBO, 3, "  3   25.50");
    });
    std::vector<std::string> seen;
    auto note = [&seen] {
        seen.push_back(shown_control<QLineEdit>(NAME_EDIT)->text().toStdString());
        seen.push_back(shown_control<QLabel>(STATUS_TEXT)->text().toStdString());
        seen.push_back(shown_control<QCheckBox>(PLAIN_CHECK)->isChecked() ? "plain on" : "plain off");
        seen.push_back(shown_control<QRadioButton>(FIRST_RADIO)->isChecked() ? "first" : "second");
        auto* combo = shown_control<QComboBox>(POINT_COMBO);
        seen.push_back(std::to_string(combo->count()) + " " + combo->itemText(combo->count() - 1).toStdString());
    };
    user_->expect(FIXTURE_DIALOG, {look(note), press(APPLY_BUTTON), look(note), press(platform::DIALOG_OK)});
    dialog.show_modal();
    EXPECT_THAT(seen, testing::ElementsAre("   129.4", "Ready", "plain off", "second", "2 second",
                                           "   129.4", "Point OK", "plain on", "first", "3   3   25.50"));
}

TEST_F(QtBackend, AClickedPlainCheckBoxShowsTheRecordsState) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    // The attached routine does not change the check. The widget must keep the record's off state
    // instead of taking Qt's own toggle.
    dialog.attach(PLAIN_CHECK, [](Dialog&, int, DialogEvent) {});
    bool shown_checked = true;
    user_->expect(FIXTURE_DIALOG, {press(PLAIN_CHECK),
                                   look([&] { shown_checked = shown_control<QCheckBox>(PLAIN_CHECK)->isChecked(); }),
                                   press(platform::DIALOG_OK)});
    dialog.show_modal();
    EXPECT_FALSE(shown_checked);
    EXPECT_FALSE(dialog.checked(PLAIN_CHECK));
}

// Qt's painting leaves the upper halves of the vector registers in use, which slows the
// program's maths; routines start, and the show returns, with them clear.
TEST_F(QtBackend, RoutinesStartAndTheShowReturnsWithTheUpperVectorStateClear) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    std::vector<bool> in_use_at_start;
    dialog.attach(APPLY_BUTTON, [&in_use_at_start](Dialog&, int, DialogEvent) {
        in_use_at_start.push_back(platform::upper_vector_state_in_use());
    });
    bool painting_leaves_it = false;
    auto paint_with_qt = look([&painting_leaves_it] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::black);
        painting_leaves_it = platform::upper_vector_state_in_use();
    });
    // The painting before Apply means the upper state is in use when the routine starts. The
    // painting after Apply checks what the show leaves behind on return.
    user_->expect(FIXTURE_DIALOG, {paint_with_qt, press(APPLY_BUTTON), paint_with_qt,
                                   press(platform::DIALOG_OK)});
    dialog.show_modal();
    const bool in_use_on_return = platform::upper_vector_state_in_use();
    // The skip comes after the show, so the whole script still runs. The checks matter only where
    // painting actually leaves the state in use.
    if (!painting_leaves_it) GTEST_SKIP() << "Qt's painting leaves no upper state to clear here";
    EXPECT_THAT(in_use_at_start, testing::ElementsAre(false));
    EXPECT_FALSE(in_use_on_return);
}

TEST_F(QtBackend, EscapeActsAsCancelAndCallsItsRoutine) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    int cancel_calls = 0;
    dialog.attach(platform::DIALOG_CANCEL, [&cancel_calls](Dialog& shown, int, DialogEvent) {
        ++cancel_calls;
        shown.set_return_value(9);
        shown.close();
    });
    // reject() is what Escape triggers on a QDialog. It must reach the Cancel routine exactly
    // once, and the show then returns that routine's value.
    user_->expect(FIXTURE_DIALOG, {look([] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); })});
    EXPECT_EQ(dialog.show_modal(), 9);
    EXPECT_EQ(cancel_calls, 1);
}

TEST_F(QtBackend, TheLayoutCheckFindsClippedOverlappingAndMisplacedControls) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(CROWDED_DIALOG));
    std::vector<std::string> faults;
    user_->expect(CROWDED_DIALOG, {look([&faults] {
                                       faults = layout_faults(*qobject_cast<QDialog*>(QApplication::activeModalWidget()));
                                   }),
                                   press(platform::DIALOG_CANCEL)});
    dialog.show_modal();
    // The five controls 30 to 35 each produce exactly one fault, and the Cancel button produces
    // none. Control 33 sits under the group box's title, and control 35 has three lines in 20 px.
    EXPECT_THAT(faults, testing::UnorderedElementsAre(
                            HasSubstr("control_30 \"A text far too long for its narrow place\": too narrow"),
                            // the pair is named in the order the widgets are visited
                            testing::AnyOf(HasSubstr("control_31 \"One\" overlaps QPushButton control_32"),
                                           HasSubstr("control_32 \"Two\" overlaps QPushButton control_31")),
                            HasSubstr("control_33 \"\" not inside QGroupBox"),
                            HasSubstr("control_34 \"Outside\" lies outside the dialog"),
                            HasSubstr("control_35 \"one\ntwo\nthree\": too low")));
}

}  // namespace
}  // namespace dialog_tests
