// What the scripted backend records of each showing, and the script faults it reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scripted/scripted_dialogs.h"
#include "platform/scripted/scripted_windowing.h"
#include "tests/dialogs/fixture_templates.h"

namespace dialog_tests {
namespace {

using platform::Dialog;
using platform::ScriptedDialogs;
using testing::ElementsAre;
using testing::HasSubstr;

// Installs the scripted backend for each test so that show_modal plays the queued script, and
// TearDown removes it before dialogs_ is destroyed with the fixture.
class ScriptedBackend : public testing::Test {
protected:
    void SetUp() override {
        platform::install_dialog_backend(&dialogs_);
        // A fixture that fails to load stops the test here, before anything is shown.
        ASSERT_TRUE(dialog_.load(FIXTURE_DIALOG));
    }
    void TearDown() override { platform::install_dialog_backend(nullptr); }

    ScriptedDialogs dialogs_;
    Dialog dialog_;
};

TEST_F(ScriptedBackend, RecordsEachShowingAsOpenedAndAsClosed) {
    dialog_.set_text(NAME_EDIT, "before");
    // The script types over the text, toggles the check box and presses OK, which ends the showing
    // with DIALOG_OK.
    dialogs_.expect(FIXTURE_DIALOG).type(NAME_EDIT, "after").press(SELF_CHECK).press(platform::DIALOG_OK);
    EXPECT_EQ(dialog_.show_modal(), platform::DIALOG_OK);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    // opened is taken before the first step and closed after the last, so NAME_EDIT reads "before"
    // and then "after"; the combo's items come from the template.
    const ScriptedDialogs::ShownDialog& shown = dialogs_.shown()[0];
    EXPECT_EQ(shown.opened.resource_id, FIXTURE_DIALOG);
    EXPECT_EQ(shown.opened.texts.at(NAME_EDIT), "before");
    EXPECT_FALSE(shown.opened.checked.at(SELF_CHECK));
    EXPECT_EQ(shown.closed.texts.at(NAME_EDIT), "after");
    EXPECT_TRUE(shown.closed.checked.at(SELF_CHECK));
    EXPECT_THAT(shown.closed.items.at(POINT_COMBO), ElementsAre("first", "second"));
    EXPECT_EQ(shown.return_value, platform::DIALOG_OK);
    EXPECT_THAT(dialogs_.errors(), testing::IsEmpty());
}

TEST_F(ScriptedBackend, AnInspectionSeesTheDialogMidShowing) {
    dialog_.attach(APPLY_BUTTON, [](Dialog& dialog, int, platform::DialogEvent) {
        dialog.set_text(STATUS_TEXT, "File Found");
    });
    std::string seen;
    // The inspection runs after the press, so it sees the text the attached handler set.
    dialogs_.expect(FIXTURE_DIALOG)
        .press(APPLY_BUTTON)
        .inspect([&seen](const Dialog& dialog) { seen = dialog.text(STATUS_TEXT); })
        .press(platform::DIALOG_CANCEL);
    dialog_.show_modal();
    EXPECT_EQ(seen, "File Found");
}

TEST_F(ScriptedBackend, ReportsFaultsOfTheScript) {
    struct Case {
        const char* what;
        std::function<void(ScriptedDialogs&)> script;
        const char* fault;
    };
    // Each case leaves exactly one fault, as ElementsAre requires. In the steps-after-the-close
    // case, pressing 1 ends the showing, so the press of 2 is the one step counted as left.
    const Case cases[] = {
        {"no script", [](ScriptedDialogs&) {}, "shown with no script"},
        {"another dialog", [](ScriptedDialogs& d) { d.expect(CHILD_DIALOG).press(1); },
         "expects dialog 902"},
        {"a missing control", [](ScriptedDialogs& d) { d.expect(FIXTURE_DIALOG).press(77).press(1); },
         "has no control 77"},
        {"steps after the close", [](ScriptedDialogs& d) { d.expect(FIXTURE_DIALOG).press(1).press(2); },
         "1 steps left after it closed"},
        {"left open", [](ScriptedDialogs& d) { d.expect(FIXTURE_DIALOG).type(NAME_EDIT, "x"); },
         "still open when its script ran out"},
    };
    for (const Case& c : cases) {
        // clear runs before every case so that the errors checked belong to that case only.
        dialogs_.clear();
        c.script(dialogs_);
        dialog_.show_modal();  // never hangs: a dialog left open is ended with Cancel
        EXPECT_THAT(dialogs_.errors(), ElementsAre(HasSubstr(c.fault))) << c.what;
    }
}

// A routine's boxes are answered by the scripted windowing backend, in the order the
// showings raise them.
TEST_F(ScriptedBackend, BoxesRaisedByRoutinesTakeTheWindowingBackendsAnswers) {
    platform::ScriptedWindowing windowing;
    platform::install_windowing_backend(&windowing);
    dialog_.attach(FIRST_RADIO, [](Dialog&, int, platform::DialogEvent) {
        platform::windowing().message_box("Use the other method?", "Question", platform::MESSAGE_YES_NO);
    });
    dialog_.attach(platform::DIALOG_OK, [](Dialog& dialog, int, platform::DialogEvent) {
        const int answer = platform::windowing().message_box("Close?", "Question", platform::MESSAGE_YES_NO);
        if (answer == platform::ANSWER_YES) dialog.close();
    });
    // Answers are taken in the order the boxes are raised: NO to the radio's question, NO keeps
    // the dialog open at the first OK, and YES lets the second OK close it, so three boxes are
    // recorded.
    windowing.queue_answer(platform::ANSWER_NO);   // the radio button's question
    windowing.queue_answer(platform::ANSWER_NO);   // the first OK stays open
    windowing.queue_answer(platform::ANSWER_YES);  // the second OK closes
    dialogs_.expect(FIXTURE_DIALOG).press(FIRST_RADIO).press(platform::DIALOG_OK).press(platform::DIALOG_OK);
    dialog_.show_modal();
    EXPECT_THAT(dialogs_.errors(), testing::IsEmpty());
    const std::vector<platform::RecordedBox> boxes = windowing.boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Use the other method?");
    EXPECT_EQ(boxes[2].answer, platform::ANSWER_YES);
    // Pressing the radio button leaves it checked in the closing snapshot.
    EXPECT_TRUE(dialogs_.shown()[0].closed.checked.at(FIRST_RADIO));
    // Removed here because windowing is a local that ends with the test.
    platform::install_windowing_backend(nullptr);
}

TEST_F(ScriptedBackend, ADialogLeftOpenIsEndedWithCancel) {
    // With no steps the dialog is left open, and the backend ends it with Cancel, which show_modal
    // returns.
    dialogs_.expect(FIXTURE_DIALOG);
    EXPECT_EQ(dialog_.show_modal(), platform::DIALOG_CANCEL);
}

}  // namespace
}  // namespace dialog_tests
