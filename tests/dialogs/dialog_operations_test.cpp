// The dialog record's operations, shown on both backends: the scripted one of the tests
// and the Qt one of the program, driven through the same user script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "tests/dialogs/fixture_templates.h"
#include "tests/dialogs/user_script.h"

namespace dialog_tests {
namespace {

using platform::Dialog;
using platform::DialogEvent;
using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;
using testing::ElementsAre;

class DialogOperations : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Any parameter other than "qt" selects the scripted backend.
        user_ = std::string(GetParam()) == "qt" ? make_qt_user() : make_scripted_user();
        platform::install_dialog_backend(&user_->backend());
        // Every test starts with the fixture dialog 901 loaded into dialog_.
        ASSERT_TRUE(dialog_.load(FIXTURE_DIALOG));
    }
    void TearDown() override {
        EXPECT_THAT(user_->faults(), testing::IsEmpty());
        platform::install_dialog_backend(nullptr);
    }

    std::unique_ptr<User> user_;
    Dialog dialog_;
};

TEST_P(DialogOperations, OkAndCancelCloseWithTheirIdWhenNothingIsAttached) {
    // With no routines attached, a button press closes the dialog and the show returns that
    // button's id. The same record is shown twice, so it can be shown again after it has closed.
    for (int button : {DIALOG_OK, DIALOG_CANCEL}) {
        user_->expect(FIXTURE_DIALOG, {press(button)});
        EXPECT_EQ(dialog_.show_modal(), button);
    }
}

TEST_P(DialogOperations, AnAttachedRoutineDecidesWhetherOkAndCancelClose) {
    std::vector<int> calls;
    // The routine closes the dialog only on its second call. The first press, Cancel, therefore
    // leaves it open, and the second, OK, closes it with 7 instead of OK's own id.
    auto close_on_second_call = [&calls](Dialog& dialog, int control_id, DialogEvent event) {
        EXPECT_EQ(event, DialogEvent::CLICKED);
        calls.push_back(control_id);
        if (calls.size() == 2) {
            dialog.set_return_value(7);
            dialog.close();
        }
    };
    ASSERT_TRUE(dialog_.attach(DIALOG_OK, close_on_second_call));
    ASSERT_TRUE(dialog_.attach(DIALOG_CANCEL, close_on_second_call));
    user_->expect(FIXTURE_DIALOG, {press(DIALOG_CANCEL), press(DIALOG_OK)});
    EXPECT_EQ(dialog_.show_modal(), 7);
    EXPECT_THAT(calls, ElementsAre(DIALOG_CANCEL, DIALOG_OK));
}

TEST_P(DialogOperations, TypedTextsAreReadIntoBlankPaddedFields) {
    std::vector<std::string> read;
    dialog_.attach(DIALOG_OK, [&read](Dialog& dialog, int, DialogEvent) {
        // get_text pads or cuts to the width asked for. "  12.5" has 6 characters, so at width 8
        // it gains two blanks and at width 3 it becomes "  1". Leading blanks are kept in both
        // cases.
        read.push_back(dialog.get_text(NAME_EDIT, 8));
        read.push_back(dialog.get_text(NAME_EDIT, 3));
        read.push_back(dialog.get_text(POINT_COMBO, 6));
        dialog.set_return_value(DIALOG_OK);
        dialog.close();
    });
    // The combo's text is typed rather than chosen from its list, and it is read back exactly at
    // its own width of 6.
    user_->expect(FIXTURE_DIALOG, {type(NAME_EDIT, "  12.5"), type(POINT_COMBO, "3 25.5"), press(DIALOG_OK)});
    EXPECT_EQ(dialog_.show_modal(), DIALOG_OK);
    EXPECT_THAT(read, ElementsAre("  12.5  ", "  1", "3 25.5"));
}

TEST_P(DialogOperations, AnEmptiedFieldReadsAsBlanks) {
    ASSERT_TRUE(dialog_.set_text(NAME_EDIT, "old"));
    std::string read = "unread";
    // The Apply routine reads the field without closing the dialog, so Cancel is needed to end the
    // show.
    dialog_.attach(APPLY_BUTTON, [&read](Dialog& dialog, int, DialogEvent) {
        read = dialog.get_text(NAME_EDIT, 4);
    });
    user_->expect(FIXTURE_DIALOG, {type(NAME_EDIT, ""), press(APPLY_BUTTON), press(DIALOG_CANCEL)});
    EXPECT_EQ(dialog_.show_modal(), DIALOG_CANCEL);
    // An emptied field reads as four blanks, not as the earlier "old".
    EXPECT_EQ(read, "    ");
}

TEST_P(DialogOperations, ChoosingAComboItemMakesItTheEditText) {
    ASSERT_TRUE(dialog_.set_item_count(POINT_COMBO, 3));
    // Item 3 is given trailing blanks. The chosen item is read back as a 45-character blank-padded
    // field.
    ASSERT_TRUE(dialog_.set_item_text(POINT_COMBO, 3, "   3   25.50   0.145E+07   "));
    std::string read;
    dialog_.attach(APPLY_BUTTON, [&read](Dialog& dialog, int, DialogEvent) {
        read = dialog.get_text(POINT_COMBO, 45);
    });
    user_->expect(FIXTURE_DIALOG, {choose(POINT_COMBO, 3), press(APPLY_BUTTON), press(DIALOG_OK)});
    dialog_.show_modal();
    EXPECT_EQ(read, platform::blank_padded("   3   25.50   0.145E+07", 45));
}

TEST_P(DialogOperations, SelfSwitchingBoxesAndRadioGroupsFollowClicks) {
    std::vector<bool> states;
    // After each click, this records the four states in the order self box, plain box, first
    // radio, second radio.
    auto record = [&states](Dialog& dialog, int, DialogEvent) {
        for (int id : {SELF_CHECK, PLAIN_CHECK, FIRST_RADIO, SECOND_RADIO}) {
            states.push_back(dialog.checked(id));
        }
    };
    for (int id : {SELF_CHECK, PLAIN_CHECK, FIRST_RADIO, SECOND_RADIO}) dialog_.attach(id, record);
    // The first radio starts checked, so the click on the second one shows the group handing the
    // check over.
    ASSERT_TRUE(dialog_.set_checked(FIRST_RADIO, true));
    user_->expect(FIXTURE_DIALOG, {press(SELF_CHECK), press(PLAIN_CHECK), press(SECOND_RADIO),
                                   press(SECOND_RADIO), press(SELF_CHECK), press(DIALOG_OK)});
    dialog_.show_modal();
    // The two radios sit in different group boxes but share group=method in the template, so they
    // still exclude each other.
    EXPECT_THAT(states, ElementsAre(true, false, true, false,    // the self box switched on
                                    true, false, true, false,    // the plain box stays off
                                    true, false, false, true,    // the other radio took over
                                    true, false, false, true,    // a second click keeps it on
                                    false, false, false, true)); // the self box switched off
}

TEST_P(DialogOperations, ARoutineSeesItsDialogAndWhatItSetsIsShown) {
    dialog_.attach(APPLY_BUTTON, [](Dialog& dialog, int control_id, DialogEvent) {
        EXPECT_EQ(control_id, APPLY_BUTTON);
        EXPECT_EQ(dialog.resource_id(), FIXTURE_DIALOG);
        // A routine's changes stay in the record for later routines. Here STATUS_TEXT read at
        // width 10 becomes "Point OK  ", and the integer 12 read at width 4 becomes "12  ".
        dialog.set_text(STATUS_TEXT, "Point OK    ");
        dialog.set_integer(NAME_EDIT, 12);
        dialog.set_checked(PLAIN_CHECK, true);
    });
    std::string status, name;
    dialog_.attach(DIALOG_OK, [&](Dialog& dialog, int, DialogEvent) {
        status = dialog.get_text(STATUS_TEXT, 10);
        name = dialog.get_text(NAME_EDIT, 4);
        dialog.set_return_value(3);
        dialog.close();
    });
    user_->expect(FIXTURE_DIALOG, {press(APPLY_BUTTON), press(DIALOG_OK)});
    EXPECT_EQ(dialog_.show_modal(), 3);
    EXPECT_EQ(status, "Point OK  ");
    EXPECT_EQ(name, "12  ");
    // A checked state set during the show can still be read from the record after the show
    // returns.
    EXPECT_TRUE(dialog_.checked(PLAIN_CHECK));
}

// The parent is closed and released inside its button's routine, a child is shown, and
// the parent is loaded again into the same record and shown, all before the routine
// returns; the first show then returns the value the routine closed it with.
TEST_P(DialogOperations, ARoutineClosesItsDialogShowsAChildAndShowsTheParentAgain) {
    Dialog child;
    auto log = std::make_shared<std::vector<std::string>>();
    std::string kept;
    dialog_.attach(APPLY_BUTTON, [log, &child, &kept](Dialog& parent, int, DialogEvent) {
        kept = parent.get_text(NAME_EDIT, 20);
        parent.set_return_value(5);
        parent.close();
        parent.release();  // this routine's own copy lives in the released record
        child.load(CHILD_DIALOG);
        const int child_result = child.show_modal();
        log->push_back("child " + std::to_string(child_result) + " " + child.get_text(CHILD_EDIT, 6));
        child.release();
        parent.load(FIXTURE_DIALOG);
        parent.set_text(NAME_EDIT, kept);
        const int parent_result = parent.show_modal();
        log->push_back("parent " + std::to_string(parent_result) + " " + parent.get_text(NAME_EDIT, 6));
    });
    // Each expect queues a script for one showing, consumed in order: the parent, then the child,
    // then the parent shown again.
    user_->expect(FIXTURE_DIALOG, {type(NAME_EDIT, "kept"), press(APPLY_BUTTON)});
    user_->expect(CHILD_DIALOG, {type(CHILD_EDIT, "child"), press(DIALOG_OK)});
    user_->expect(FIXTURE_DIALOG, {type(NAME_EDIT, "kept 2"), press(DIALOG_CANCEL)});
    // The outer show returns the 5 that was set before the close, not the Cancel id that the
    // inner, rebuilt showing ended with.
    EXPECT_EQ(dialog_.show_modal(), 5);
    // The child closed with OK, id 1, and its field reads "child " at width 6. The parent's second
    // showing closed with Cancel, id 2, and kept the newly typed text.
    EXPECT_THAT(*log, ElementsAre("child 1 child ", "parent 2 kept 2"));
    EXPECT_EQ(dialog_.resource_id(), FIXTURE_DIALOG);  // the rebuilt parent, for the caller to release
}

// A routine shows a second record while the parent is still showing. The child's OK routine writes
// into the parent record, and the parent's later OK routine reads that text back.
TEST_P(DialogOperations, ANestedShowOfAnotherRecordLeavesTheParentShowing) {
    Dialog child;
    dialog_.attach(APPLY_BUTTON, [&child](Dialog& parent, int, DialogEvent) {
        child.load(CHILD_DIALOG);
        child.attach(DIALOG_OK, [&parent](Dialog& shown, int, DialogEvent) {
            parent.set_text(STATUS_TEXT, shown.get_text(CHILD_EDIT, 10));
            shown.set_return_value(DIALOG_OK);
            shown.close();
        });
        child.show_modal();
    });
    std::string status;
    dialog_.attach(DIALOG_OK, [&status](Dialog& dialog, int, DialogEvent) {
        status = dialog.get_text(STATUS_TEXT, 5);
        dialog.set_return_value(DIALOG_OK);
        dialog.close();
    });
    user_->expect(FIXTURE_DIALOG, {press(APPLY_BUTTON), press(DIALOG_OK)});
    user_->expect(CHILD_DIALOG, {type(CHILD_EDIT, "Found"), press(DIALOG_OK)});
    EXPECT_EQ(dialog_.show_modal(), DIALOG_OK);
    EXPECT_EQ(status, "Found");
}

// The two backends become instances named "scripted" and "qt".
INSTANTIATE_TEST_SUITE_P(Backends, DialogOperations, testing::Values("scripted", "qt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace dialog_tests
