// Reading template texts, and the registry that serves them by resource id.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dialog_templates.h"
#include "tests/dialogs/fixture_templates.h"

namespace dialog_tests {
namespace {

using platform::ControlKind;
using platform::DialogTemplate;
using testing::HasSubstr;

// One text covers escaped quotes, newlines and backslashes, a control written "-" that has no id,
// every flag of a static, an item line, a radio group and the default flag; # starts a comment
// line.
TEST(TemplateText, ReadsEveryKindFlagAndEscape) {
    DialogTemplate form;
    std::string error;
    ASSERT_TRUE(platform::parse_dialog_template(R"(# a comment
dialog 7 "Caption \"quoted\"" 300 200
static - "two\nlines \\ back" 1 2 3 4 wrap mono sunken right
combo 5 "" 10 20 30 40
item 5 "1  "
radio 6 "Use:" 0 0 10 10 auto group=method
button 1 "OK" 0 0 80 26 default
)", form, error)) << error;
    EXPECT_EQ(form.resource_id, 7);
    EXPECT_EQ(form.caption, "Caption \"quoted\"");
    // The item line adds to combo 5 rather than making a control, so four controls remain: static,
    // combo, radio and button.
    ASSERT_EQ(form.controls.size(), 4u);
    const platform::ControlTemplate& text = form.controls[0];
    EXPECT_EQ(text.id, platform::NO_CONTROL_ID);
    EXPECT_EQ(text.text, "two\nlines \\ back");
    EXPECT_TRUE(text.wraps && text.fixed_pitch && text.sunken);
    EXPECT_EQ(text.alignment, platform::TextAlignment::RIGHT);
    // Place and size are the four numbers after the text, so 4 is the height.
    EXPECT_EQ(text.height, 4);
    // The item keeps its trailing blanks.
    EXPECT_THAT(form.find(5)->items, testing::ElementsAre("1  "));
    EXPECT_EQ(form.find(6)->radio_group, "method");
    EXPECT_TRUE(form.find(6)->switches_itself);
    EXPECT_TRUE(form.find(1)->is_default);
    // A control with no id cannot be found by id.
    EXPECT_EQ(form.find(platform::NO_CONTROL_ID), nullptr);
}

TEST(TemplateText, RefusesMalformedTexts) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no dialog statement"},
        {"button 1 \"OK\" 0 0 1 1\n", "line 1: the first statement must be dialog"},
        {"dialog 1 \"A\" 10\n", "expected dialog ID"},
        {"dialog 1 \"A\" 10 10\ndialog 2 \"B\" 10 10\n", "line 2: a second dialog"},
        {"dialog 1 \"A\" 10 10\nslider 3 \"\" 0 0 1 1\n", "unknown statement 'slider'"},
        {"dialog 1 \"A\" 10 10\nedit 3 \"\" 0 0 1\n", "expected KIND ID"},
        {"dialog 1 \"A\" 10 10\nedit x \"\" 0 0 1 1\n", "bad control id"},
        {"dialog 1 \"A\" 10 10\nedit 3 \"\" 0 -1 1 1\n", "bad place or size"},
        {"dialog 1 \"A\" 10 10\nedit 3 \"\" 0 0 1 1\nedit 3 \"\" 0 0 1 1\n", "line 3: control id 3 given twice"},
        {"dialog 1 \"A\" 10 10\nedit 3 \"\" 0 0 1 1 auto\n", "flag 'auto' does not apply"},
        {"dialog 1 \"A\" 10 10\nbutton 3 \"\" 0 0 1 1 wrap\n", "flag 'wrap' does not apply"},
        {"dialog 1 \"A\" 10 10\nstatic - \"open 0 0 1 1\n", "unterminated text"},
        {"dialog 1 \"A\" 10 10\nedit 3 \"\" 0 0 1 1\nitem 3 \"x\"\n", "expected item ID"},
    };
    for (const auto& c : cases) {
        DialogTemplate form;
        std::string error;
        EXPECT_FALSE(platform::parse_dialog_template(c.text, form, error)) << c.text;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.text;
    }
}

// The source returns text by id and an empty view for an unknown id. Id 2 gives a dialog numbered
// 3 and id 4 lacks its size, so both are refused, like the unknown id 5.
TEST(TemplateRegistry, ServesParsedTemplatesAndRefusesUnknownOrMismatchedIds) {
    platform::install_dialog_templates([](int id) -> std::string_view {
        if (id == 1) return "dialog 1 \"One\" 10 10\n";
        if (id == 2) return "dialog 3 \"Three\" 10 10\n";  // names another id
        if (id == 4) return "dialog 4 \"Broken\"\n";
        return {};
    });
    auto one = platform::find_dialog_template(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->caption, "One");
    // The same pointer comes back, so a parsed template is kept and not read again.
    EXPECT_EQ(platform::find_dialog_template(1), one);  // read once
    EXPECT_EQ(platform::find_dialog_template(2), nullptr);
    EXPECT_EQ(platform::find_dialog_template(4), nullptr);
    EXPECT_EQ(platform::find_dialog_template(5), nullptr);
    platform::install_dialog_templates(test_template_text);
    // Installing a new source forgets what was read from the old one, so id 1 is no longer found.
    EXPECT_EQ(platform::find_dialog_template(1), nullptr);
    EXPECT_NE(platform::find_dialog_template(FIXTURE_DIALOG), nullptr);
}

}  // namespace
}  // namespace dialog_tests
