#pragma once
// Small dialogs for the tests of the dialog layer itself, served beside the program's
// templates: 901 has one control of every kind, 902 is a child dialog, 903 is laid
// out badly.

#include <string_view>

namespace dialog_tests {

inline constexpr int FIXTURE_DIALOG = 901;
inline constexpr int CHILD_DIALOG = 902;
inline constexpr int CROWDED_DIALOG = 903;  // a badly laid out dialog for the layout check

// Control ids of dialog 901.
inline constexpr int NAME_EDIT = 10;
inline constexpr int STATUS_TEXT = 11;
inline constexpr int POINT_COMBO = 12;
inline constexpr int APPLY_BUTTON = 13;
inline constexpr int SELF_CHECK = 14;    // switches itself
inline constexpr int PLAIN_CHECK = 15;   // switched by the program only
inline constexpr int FIRST_RADIO = 16;   // 16 and 17: one group across two group boxes
inline constexpr int SECOND_RADIO = 17;
inline constexpr int CHILD_EDIT = 20;    // of dialog 902

// The fixture templates for 901 to 903, the program's own for every other id.
std::string_view test_template_text(int resource_id);

}  // namespace dialog_tests
