#include "tests/dialogs/fixture_templates.h"

#include "resources/dialog_resources.h"

namespace dialog_tests {

namespace {

constexpr std::string_view FIXTURE = R"(dialog 901 "Fixture" 300 260
edit 10 "" 10 10 120 22
static 11 "Ready" 140 10 150 22 sunken
combo 12 "" 10 40 120 22
item 12 "first"
item 12 "second"
button 13 "Apply" 140 40 80 26
checkbox 14 "Self" 10 80 100 20 auto
checkbox 15 "Plain" 120 80 100 20
groupbox - "One" 10 110 130 50
radio 16 "Use:" 20 130 100 20 auto group=method
groupbox - "Two" 150 110 130 50
radio 17 "Use:" 160 130 100 20 auto group=method
button 1 "OK" 60 220 80 26 default
button 2 "Cancel" 160 220 80 26
)";

constexpr std::string_view CHILD = R"(dialog 902 "Child" 200 90
edit 20 "" 10 10 180 22
button 1 "OK" 10 50 80 26 default
button 2 "Cancel" 110 50 80 26
)";

// Each control shows one fault: a clipped text, two overlapping buttons, an edit under
// a group box's title, a check box outside the dialog, too many lines for a text.
constexpr std::string_view CROWDED = R"(dialog 903 "Crowded" 300 200
static 30 "A text far too long for its narrow place" 10 10 60 20
button 31 "One" 10 40 80 26
button 32 "Two" 60 50 80 26
groupbox - "Group" 10 90 200 60
edit 33 "" 20 92 100 22
checkbox 34 "Outside" 250 170 100 20
static 35 "one\ntwo\nthree" 220 10 70 20
button 2 "Cancel" 220 120 70 26
)";

}  // namespace

std::string_view test_template_text(int resource_id) {
    if (resource_id == FIXTURE_DIALOG) return FIXTURE;
    if (resource_id == CHILD_DIALOG) return CHILD;
    if (resource_id == CROWDED_DIALOG) return CROWDED;
    return resources::dialog_template_text(resource_id);
}

}  // namespace dialog_tests
