// The dialog record on its own: loading, the setters' refusals, blank-padded fields.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "tests/dialogs/fixture_templates.h"

namespace dialog_tests {
namespace {

using platform::Dialog;

// A failed load of an unknown id empties the record that was loaded before. Afterwards show_modal
// returns -1 and the setters refuse to write.
TEST(DialogRecord, AnUnknownIdLoadsNothingAndEmptiesTheRecord) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    EXPECT_FALSE(dialog.load(4711));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(dialog.show_modal(), -1);
    EXPECT_FALSE(dialog.set_text(NAME_EDIT, "x"));
}

// Loading again throws away the earlier changes. The static's text returns to "Ready", the check
// box to off, and the combo to the template's two items.
TEST(DialogRecord, LoadingStartsFromTheTemplatesTexts) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    dialog.set_text(STATUS_TEXT, "changed");
    dialog.set_checked(PLAIN_CHECK, true);
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    EXPECT_EQ(dialog.text(STATUS_TEXT), "Ready");
    EXPECT_FALSE(dialog.checked(PLAIN_CHECK));
    EXPECT_EQ(dialog.item_count(POINT_COMBO), 2);
    EXPECT_EQ(dialog.item_text(POINT_COMBO, 2), "second");
}

TEST(DialogRecord, SettersRefuseControlsThatDoNotTakeTheValue) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    struct Case {
        const char* what;
        bool accepted;
        bool expected;
    };
    // Each setter runs as the array is built, in the order written, and only afterwards are the
    // results compared. Items are numbered from 1, so item 0 is refused.
    const Case cases[] = {
        {"text of an unknown id", dialog.set_text(99, "x"), false},
        {"text of a button", dialog.set_text(APPLY_BUTTON, "x"), false},
        {"text of a check box", dialog.set_text(SELF_CHECK, "x"), false},
        {"text of a static", dialog.set_text(STATUS_TEXT, "x"), true},
        {"text of a combo's edit", dialog.set_text(POINT_COMBO, "x"), true},
        {"item of an edit", dialog.set_item_text(NAME_EDIT, 1, "x"), false},
        {"item 0", dialog.set_item_text(POINT_COMBO, 0, "x"), false},
        {"item count of an edit", dialog.set_item_count(NAME_EDIT, 3), false},
        {"negative item count", dialog.set_item_count(POINT_COMBO, -1), false},
        {"check of an edit", dialog.set_checked(NAME_EDIT, true), false},
        {"check of a button", dialog.set_checked(APPLY_BUTTON, true), false},
        {"integer of a button", dialog.set_integer(APPLY_BUTTON, 3), false},
        {"routine on an edit", dialog.attach(NAME_EDIT, [](Dialog&, int, platform::DialogEvent) {}), false},
        {"routine on a radio", dialog.attach(FIRST_RADIO, [](Dialog&, int, platform::DialogEvent) {}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.accepted, c.expected) << c.what;
    // The refused calls left no trace: the edit is still empty and the combo still holds its two
    // items.
    EXPECT_EQ(dialog.text(NAME_EDIT), "");
    EXPECT_EQ(dialog.item_count(POINT_COMBO), 2);
}

TEST(DialogRecord, TextsAreBlankPaddedFieldsWithLeadingBlanksKept) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    ASSERT_TRUE(dialog.set_text(NAME_EDIT, "   129.4    "));
    // text() drops trailing blanks and keeps leading ones. get_text pads to 12 or cuts to 5 from
    // the left, and an unknown id reads as blanks.
    EXPECT_EQ(dialog.text(NAME_EDIT), "   129.4");
    EXPECT_EQ(dialog.get_text(NAME_EDIT, 12), "   129.4    ");
    EXPECT_EQ(dialog.get_text(NAME_EDIT, 5), "   12");
    EXPECT_EQ(dialog.get_text(99, 3), "   ");
    ASSERT_TRUE(dialog.set_integer(STATUS_TEXT, -42));
    // set_integer writes "-42" into the static, which reads as "-42 " at width 4.
    EXPECT_EQ(dialog.get_text(STATUS_TEXT, 4), "-42 ");
}

TEST(DialogRecord, ComboListsGrowAndShrink) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    // Setting item 4 of a two-item list grows it to four items, leaving item 3 empty. The trailing
    // blanks of "fourth  " are dropped.
    ASSERT_TRUE(dialog.set_item_text(POINT_COMBO, 4, "fourth  "));  // grows the list
    EXPECT_EQ(dialog.item_count(POINT_COMBO), 4);
    EXPECT_EQ(dialog.item_text(POINT_COMBO, 3), "");
    EXPECT_EQ(dialog.item_text(POINT_COMBO, 4), "fourth");
    // Shrinking keeps the first item. An item past the new count reads as an empty text.
    ASSERT_TRUE(dialog.set_item_count(POINT_COMBO, 1));
    EXPECT_EQ(dialog.item_text(POINT_COMBO, 1), "first");
    EXPECT_EQ(dialog.item_text(POINT_COMBO, 2), "");
}

TEST(DialogRecord, SettingARadioButtonClearsTheOthersOfItsGroup) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    dialog.set_checked(FIRST_RADIO, true);
    dialog.set_checked(SECOND_RADIO, true);
    EXPECT_FALSE(dialog.checked(FIRST_RADIO));
    EXPECT_TRUE(dialog.checked(SECOND_RADIO));
    // Unchecking the checked radio leaves no radio of the group checked.
    dialog.set_checked(SECOND_RADIO, false);
    EXPECT_FALSE(dialog.checked(FIRST_RADIO));
    EXPECT_FALSE(dialog.checked(SECOND_RADIO));
}

TEST(DialogRecord, ReleaseForgetsTemplateStatesAndRoutines) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(FIXTURE_DIALOG));
    // The generation taken before the release must differ from the one after it.
    const unsigned generation = dialog.generation();
    dialog.release();
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(dialog.resource_id(), 0);
    EXPECT_NE(dialog.generation(), generation);
    // A released record reads any field as blanks of the requested width.
    EXPECT_EQ(dialog.get_text(NAME_EDIT, 2), "  ");
}

}  // namespace
}  // namespace dialog_tests
