#pragma once
// The dialog templates 102 to 119, compiled into the program; the program installs
// dialog_template_text as the dialog layer's template lookup at start-up.

#include <string_view>
#include <vector>

namespace resources {

// The template text of a dialog resource, or an empty text for an unknown id.
std::string_view dialog_template_text(int resource_id);
// The ids of every dialog resource, ascending.
std::vector<int> dialog_resource_ids();

}  // namespace resources
