#pragma once
// What the diffusivity and solubility dialogs share: the showing of a child of dialog
// 102, the preview's day of the year, the coefficient fields and the radio buttons.

#include <functional>
#include <span>
#include <string_view>

#include "engine/model_data.h"
#include "platform/dialogs.h"

namespace coefficient_dialogs {

// Closes dialog 102 for the child `resource_id` (the pressed button's id kept as
// pressed_button_id), loads the child, sets its time field to "1.0", runs `fill` on it
// (which runs the preview once and writes the fields), shows it modally, releases it
// and rebuilds dialog 102, returning when the rebuilt dialog is closed.
void show_child_of_voc_dialog(platform::Dialog& parent, int control_id, int resource_id,
                              int time_edit, const std::function<void(platform::Dialog&)>& fill);

// The water temperature (degrees C) at the day of the year typed in `time_edit`; false,
// after the box of an unreadable time or one outside 0 to 365 days, when there is none.
bool preview_water_temperature(const platform::Dialog& dialog, int time_edit,
                               double& temperature);

// Reads a coefficient field as one real; false when it yields none.
bool read_coefficient(const platform::Dialog& dialog, int control_id, double& value);
// Writes a member into its field as G12.4.
void show_coefficient(platform::Dialog& dialog, int control_id, double value);

// Sets the radio button of method 1 or method 2 and clears the other.
void show_method(platform::Dialog& dialog, int32_t method, int method_1_radio,
                 int method_2_radio);

// The click of a "Use:" radio button: its method becomes the pending one and the two
// buttons show it; the button of method 2 also shows its information box (style 0).
struct MethodButtons {
    int method_1_radio;
    int method_2_radio;
    std::string_view information_text;     // of method 2
    std::string_view information_caption;
};
void choose_method(platform::Dialog& dialog, int control_id, const MethodButtons& buttons,
                   int32_t& pending_method);

// A member of ModelParameters that holds a coefficient.
using Coefficient = double ModelParameters::*;

// A coefficient field: its control, the member a value read from it is stored in, and
// the text of its read error.
struct CoefficientField {
    int control_id;
    Coefficient member;
    std::string_view error_text;
};

// Which read error a run of fields names when more than one fails.
enum class NamedError { FIRST, LAST };

// Reads the fields in order and stores each value that reads at once in its member; the
// error text of the first or the last field that failed, or an empty text.
std::string_view read_coefficient_fields(const platform::Dialog& dialog,
                                         std::span<const CoefficientField> fields,
                                         NamedError named);

}  // namespace coefficient_dialogs

// Each dialog's part of reset_coefficient_dialogs.
void reset_diffusivity_dialog();
void reset_solubility_dialog();
