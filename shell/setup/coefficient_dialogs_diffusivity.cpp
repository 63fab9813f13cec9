// Dialog 113 "Diffusivity Parameterization": the Wilke-Chang molar-volume form or the
// Schmidt-number polynomial, with the preview of the Schmidt number at a day of the year.
#include <array>
#include <string_view>

#include "engine/coefficient_rules.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/coefficient_dialogs_shared.h"
#include "shell/setup/setup_dialog.h"

using namespace coefficient_dialogs;

// Starts as the molar-volume form. Each opening of dialog 113 sets it to the method in force, and
// a radio click sets it to 1 or 2. OK and Cancel compare it with SCHMIDT_POLYNOMIAL to choose
// which fields to read.
int32_t pending_diffusivity_method = MOLAR_VOLUME_FORM;

namespace {

// Caption of this dialog's read-error and positivity boxes.
constexpr std::string_view ERROR_CAPTION = "Error reading information";

// The four edits have the consecutive ids SCHMIDT_D0_EDIT to SCHMIDT_D0_EDIT + 3. keep_for_cancel
// and Cancel index kept.schmidt in this same order. The fields are read with NamedError::LAST, so
// when several fail, the box names the last one in this order.
constexpr std::array<CoefficientField, 4> SCHMIDT_FIELDS{{
    {SCHMIDT_D0_EDIT, &ModelParameters::schmidt_d0, "Error reading coefficient a0"},
    {SCHMIDT_D0_EDIT + 1, &ModelParameters::schmidt_d1, "Error reading coefficient a1"},
    {SCHMIDT_D0_EDIT + 2, &ModelParameters::schmidt_d2, "Error reading coefficient a2"},
    {SCHMIDT_D0_EDIT + 3, &ModelParameters::schmidt_d3, "Error reading coefficient a3"},
}};

// Method 1 is the molar-volume radio and method 2 the Schmidt radio. The text is shown only when
// the Schmidt radio is clicked.
constexpr MethodButtons METHOD_BUTTONS{
    MOLAR_VOLUME_RADIO, SCHMIDT_RADIO,
    "The coefficients in Wanninkhof (1992) give Schmidt numbers.\n"
    "These will be converted to diffusivities internally by the program.\n"
    "There is no need to modify the coefficients in Wanninkhof (1992).",
    "Information Message for using the Wanninkhof parameterization"};

// What dialog 113 was opened with, for Cancel.
struct KeptDiffusivity {
    // Matches the start value of pending_diffusivity_method, so a reset leaves the two in step.
    int32_t method = MOLAR_VOLUME_FORM;
    double molar_volume = 0.0;              // ml/mol
    // Indexed in the order of SCHMIDT_FIELDS.
    std::array<double, 4> schmidt{};        // d0 to d3
};
// A single copy is enough because the child is shown modally. It is refilled on each opening and
// read only by Cancel.
KeptDiffusivity kept;

// Copies the method and all five coefficients, whichever method is in force.
void keep_for_cancel() {
    kept.method = model_parameters.diffusivity_method;
    kept.molar_volume = model_parameters.molar_volume;
    for (std::size_t i = 0; i < SCHMIDT_FIELDS.size(); ++i) {
        kept.schmidt[i] = model_parameters.*SCHMIDT_FIELDS[i].member;
    }
}

// Runs before the dialog is shown. The time field already holds "1.0", so the first preview is for
// day 1.0. The preview uses model_parameters, not the fields, so writing the fields afterwards
// does not change it.
void fill_diffusivity_dialog(platform::Dialog& dialog) {
    pending_diffusivity_method = model_parameters.diffusivity_method;
    keep_for_cancel();
    on_diffusivity_recalculate(dialog, DIFFUSIVITY_RECALCULATE_BUTTON,
                               platform::DialogEvent::CLICKED);
    show_coefficient(dialog, MOLAR_VOLUME_EDIT, model_parameters.molar_volume);
    for (const CoefficientField& field : SCHMIDT_FIELDS) {
        show_coefficient(dialog, field.control_id, model_parameters.*field.member);
    }
    // The radios start on the method in force, because pending was just copied from it.
    show_method(dialog, pending_diffusivity_method, MOLAR_VOLUME_RADIO, SCHMIDT_RADIO);
    dialog.attach(MOLAR_VOLUME_RADIO, on_diffusivity_method_click);
    dialog.attach(SCHMIDT_RADIO, on_diffusivity_method_click);
    dialog.attach(DIFFUSIVITY_RECALCULATE_BUTTON, on_diffusivity_recalculate);
    // OK and Cancel are routed here instead of closing the dialog directly, so that reading,
    // checking and restoring happen first.
    dialog.attach(platform::DIALOG_OK, on_diffusivity_ok);
    dialog.attach(platform::DIALOG_CANCEL, on_diffusivity_cancel);
}

// Reads the four Schmidt fields, storing each that reads; false after one box naming
// the last that failed.
bool read_schmidt_coefficients(const platform::Dialog& dialog) {
    // A field that fails does not stop the loop. Every field that reads is stored at once, so
    // after a failure model_parameters can hold a mix of new and old coefficients.
    const std::string_view error =
        read_coefficient_fields(dialog, SCHMIDT_FIELDS, NamedError::LAST);
    if (error.empty()) return true;
    show_message(error, ERROR_CAPTION, platform::MESSAGE_OK);
    return false;
}

bool read_molar_volume(const platform::Dialog& dialog) {
    double value = 0.0;
    // An unreadable text and a value rejected by molar_volume_allowed give the same box. The
    // stored molar volume changes only when both tests pass.
    if (read_coefficient(dialog, MOLAR_VOLUME_EDIT, value) && molar_volume_allowed(value)) {
        model_parameters.molar_volume = value;
        return true;
    }
    show_message(MOLAR_VOLUME_FAULT_TEXT, ERROR_CAPTION, platform::MESSAGE_OK);
    return false;
}

// The pending method gives a positive diffusivity at every whole degree tested; otherwise
// its box is shown.
bool diffusivity_positive_throughout() {
    // The test uses the stored coefficients, which is why OK reads the fields before calling this.
    if (diffusivity_positive_from_1_to_40(pending_diffusivity_method)) return true;
    show_message("Calculated diffusivity <= 0\nCheck coefficients", ERROR_CAPTION,
                 platform::MESSAGE_EXCLAMATION);
    return false;
}

}  // namespace

void on_modify_diffusivity(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    show_child_of_voc_dialog(dialog, control_id, DIFFUSIVITY_DIALOG, DIFFUSIVITY_TIME_EDIT,
                             fill_diffusivity_dialog);
}

void on_diffusivity_method_click(platform::Dialog& dialog, int control_id,
                                 platform::DialogEvent) {
    choose_method(dialog, control_id, METHOD_BUTTONS, pending_diffusivity_method);
}

// The Schmidt number is the water's kinematic viscosity divided by the diffusivity. The
// diffusivity comes from the method in force, not the pending one, so a radio click changes the
// preview only after a successful OK. If the day fails to read, the old text stays.
void on_diffusivity_recalculate(platform::Dialog& dialog, int, platform::DialogEvent) {
    double temperature = 0.0;
    if (!preview_water_temperature(dialog, DIFFUSIVITY_TIME_EDIT, temperature)) return;
    const double d = diffusivity(temperature, model_parameters.diffusivity_method);
    const double schmidt_number = water_kinematic_viscosity(temperature) / d;
    dialog.set_text(SCHMIDT_NUMBER_TEXT, platform::format_fixed(schmidt_number, 8, 1));
}

void on_diffusivity_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    // Only the fields of the pending method are read; those of the other method are ignored.
    const bool read = pending_diffusivity_method == SCHMIDT_POLYNOMIAL
                          ? read_schmidt_coefficients(dialog)
                          : read_molar_volume(dialog);
    if (!read || !diffusivity_positive_throughout()) return;  // what was read stays stored
    // The method is committed only after both the read and the positivity test pass.
    model_parameters.diffusivity_method = pending_diffusivity_method;
    close_with_ok(dialog);
}

void on_diffusivity_cancel(platform::Dialog& dialog, int, platform::DialogEvent) {
    // Only the coefficients of the method the dialog opened with are put back. For the
    // molar-volume form that is the molar volume; for the Schmidt polynomial it is d0 to d3.
    model_parameters.diffusivity_method = kept.method;
    if (kept.method == SCHMIDT_POLYNOMIAL) {
        for (std::size_t i = 0; i < SCHMIDT_FIELDS.size(); ++i) {
            model_parameters.*SCHMIDT_FIELDS[i].member = kept.schmidt[i];
        }
    } else {
        model_parameters.molar_volume = kept.molar_volume;
    }
    // Cancel closes the same way OK does, so dialog 102 is rebuilt in both cases.
    close_with_ok(dialog);
}

// Restores the pending method to the molar-volume form and the kept values to their defaults:
// zeros and the molar-volume form.
void reset_diffusivity_dialog() {
    pending_diffusivity_method = MOLAR_VOLUME_FORM;
    kept = KeptDiffusivity{};
}
