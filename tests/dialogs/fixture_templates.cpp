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

}  // namespace

std::string_view test_template_text(int resource_id) {
    if (resource_id == FIXTURE_DIALOG) return FIXTURE;
    if (resource_id == CHILD_DIALOG) return CHILD;
    return resources::dialog_template_text(resource_id);
}

}  // namespace dialog_tests
