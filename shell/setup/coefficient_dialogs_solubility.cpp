// Dialog 114 "Solubility Parameterization": H = exp(A - B/T) or the Ostwald-coefficient
// polynomial with salinity, with the preview of the solubility at a day of the year.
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

// Starts as EXP_AB. Each opening of dialog 114 sets it to the method in force, and a radio click
// sets it to 1 or 2.
int32_t pending_solubility_method = EXP_AB;

namespace {

// Caption of this dialog's read-error and positivity boxes.
constexpr std::string_view ERROR_CAPTION = "error reading information";

// Read with NamedError::FIRST, so the box names A when both A and B fail.
constexpr std::array<CoefficientField, 2> EXP_AB_FIELDS{{
    {SOLUBILITY_A_EDIT, &ModelParameters::solubility_a, "Error reading coefficient A"},
    {SOLUBILITY_B_EDIT, &ModelParameters::solubility_b, "Error reading coefficient B"},
}};
// The ids run in two blocks, 1077 to 1079 and 1225 to 1227, so each entry names its id explicitly.
constexpr std::array<CoefficientField, 6> OSTWALD_FIELDS{{
    {OSTWALD_A0_EDIT, &ModelParameters::ostwald_a0, "Error reading coefficient a0"},
    {OSTWALD_A0_EDIT + 1, &ModelParameters::ostwald_a1, "Error reading coefficient a1"},
    {OSTWALD_A0_EDIT + 2, &ModelParameters::ostwald_a2, "Error reading coefficient a2"},
    {OSTWALD_B1_EDIT, &ModelParameters::ostwald_b1, "Error reading coefficient B1"},
    {OSTWALD_B1_EDIT + 1, &ModelParameters::ostwald_b2, "Error reading coefficient B2"},
    {OSTWALD_B1_EDIT + 2, &ModelParameters::ostwald_b3, "Error reading coefficient B3"},
}};

// Every coefficient of one method, in a fixed order: A, B; or a0 to B3 and the salinity.
constexpr std::array<Coefficient, 2> EXP_AB_MEMBERS{&ModelParameters::solubility_a,
                                                    &ModelParameters::solubility_b};
// Also holds the salinity. A put_back of the Ostwald method therefore restores the salinity too.
// The order fixes the indexes of MethodValues::ostwald.
constexpr std::array<Coefficient, 7> OSTWALD_MEMBERS{
    &ModelParameters::ostwald_a0, &ModelParameters::ostwald_a1, &ModelParameters::ostwald_a2,
    &ModelParameters::ostwald_b1, &ModelParameters::ostwald_b2, &ModelParameters::ostwald_b3,
    &ModelParameters::salinity};

// The coefficients of one method as held at one moment.
struct MethodValues {
    std::array<double, 2> exp_ab{};
    std::array<double, 7> ostwald{};
};

// N ties the member list and the value array to the same length at compile time.
template <std::size_t N>
void copy_out(const std::array<Coefficient, N>& members, std::array<double, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = model_parameters.*members[i];
}
template <std::size_t N>
void copy_in(const std::array<Coefficient, N>& members, const std::array<double, N>& values) {
    for (std::size_t i = 0; i < N; ++i) model_parameters.*members[i] = values[i];
}

// Takes a snapshot of both methods' coefficients, whichever method is pending.
MethodValues held_values() {
    MethodValues values;
    copy_out(EXP_AB_MEMBERS, values.exp_ab);
    copy_out(OSTWALD_MEMBERS, values.ostwald);
    return values;
}

// Puts back the coefficients of `method` from `values`.
void put_back(int32_t method, const MethodValues& values) {
    // Any method other than OSTWALD_POLYNOMIAL puts back A and B.
    if (method == OSTWALD_POLYNOMIAL) {
        copy_in(OSTWALD_MEMBERS, values.ostwald);
    } else {
        copy_in(EXP_AB_MEMBERS, values.exp_ab);
    }
}

// Method 1 is the exp(A - B/T) radio and method 2 the Ostwald radio. The text is shown only when
// the Ostwald radio is clicked.
constexpr MethodButtons METHOD_BUTTONS{
    EXP_AB_RADIO, OSTWALD_RADIO,
    "The program assumes the coefficients give solubility as the\n"
    "dimensionless Ostwald number (converted to mol/m^3-atm internally)\n"
    "You must modify the coefficients in Wanninkhof (1992) if they give\n"
    "the solubility as a dimensioned number (e.g. CO2)",
    "Information message for using Wanninkhof Parameterization"};

// What dialog 114 was opened with, for Cancel.
struct KeptSolubility {
    int32_t method = EXP_AB;
    MethodValues values;
};
// A single copy is enough because the child is shown modally. It is refilled on each opening and
// read only by Cancel.
KeptSolubility kept;

// Keeps both methods' coefficients for Cancel, then previews day 1.0 with the method in force.
// Then it writes every field of both methods and the salinity, whichever method is pending.
void fill_solubility_dialog(platform::Dialog& dialog) {
    pending_solubility_method = model_parameters.solubility_method;
    kept.method = model_parameters.solubility_method;
    kept.values = held_values();
    on_solubility_recalculate(dialog, SOLUBILITY_RECALCULATE_BUTTON,
                              platform::DialogEvent::CLICKED);
    for (const CoefficientField& field : EXP_AB_FIELDS) {
        show_coefficient(dialog, field.control_id, model_parameters.*field.member);
    }
    for (const CoefficientField& field : OSTWALD_FIELDS) {
        show_coefficient(dialog, field.control_id, model_parameters.*field.member);
    }
    show_coefficient(dialog, SALINITY_EDIT, model_parameters.salinity);
    show_method(dialog, pending_solubility_method, EXP_AB_RADIO, OSTWALD_RADIO);
    dialog.attach(EXP_AB_RADIO, on_solubility_method_click);
    dialog.attach(OSTWALD_RADIO, on_solubility_method_click);
    dialog.attach(SOLUBILITY_RECALCULATE_BUTTON, on_solubility_recalculate);
    dialog.attach(platform::DIALOG_OK, on_solubility_ok);
    dialog.attach(platform::DIALOG_CANCEL, on_solubility_cancel);
}

// The Ostwald fields are read with FIRST, then the salinity. The returned text names at most one
// fault, the all-zero text taking precedence over a field read error.
std::string_view read_ostwald_coefficients(const platform::Dialog& dialog) {
    std::string_view error = read_coefficient_fields(dialog, OSTWALD_FIELDS, NamedError::FIRST);
    // Tests the members after the reads. A field that failed to read therefore counts with its
    // previously stored value.
    if (ostwald_coefficients_all_zero(model_parameters)) error = OSTWALD_ALL_ZERO_TEXT;
    double salinity = 0.0;
    const bool salinity_read = read_coefficient(dialog, SALINITY_EDIT, salinity);
    // The salinity is checked only when no earlier fault was found. After an earlier fault, a
    // readable salinity is stored without the salinity_allowed test. The caller's put_back then
    // restores the earlier value.
    if (error.empty() && (!salinity_read || !salinity_allowed(salinity))) {
        error = SALINITY_FAULT_TEXT;
    } else if (salinity_read) {
        model_parameters.salinity = salinity;
    }
    return error;
}

// The pending method gives a positive solubility at every whole degree tested; otherwise
// its box is shown.
bool solubility_positive_throughout() {
    // Tests the stored coefficients, so on_solubility_ok calls it only after the read has
    // succeeded.
    if (solubility_positive_from_1_to_40(pending_solubility_method)) return true;
    show_message("Calculated solubility <0\nCheck coefficients", ERROR_CAPTION,
                 platform::MESSAGE_OK);
    return false;
}

}  // namespace

void on_modify_solubility(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    show_child_of_voc_dialog(dialog, control_id, SOLUBILITY_DIALOG, SOLUBILITY_TIME_EDIT,
                             fill_solubility_dialog);
}

void on_solubility_method_click(platform::Dialog& dialog, int control_id,
                                platform::DialogEvent) {
    choose_method(dialog, control_id, METHOD_BUTTONS, pending_solubility_method);
}

// Previews with the method in force, not the pending one, so a radio click shows in the preview
// only after a successful OK.
void on_solubility_recalculate(platform::Dialog& dialog, int, platform::DialogEvent) {
    double temperature = 0.0;
    if (!preview_water_temperature(dialog, SOLUBILITY_TIME_EDIT, temperature)) return;
    const double h = solubility(temperature, model_parameters.solubility_method);
    dialog.set_text(SOLUBILITY_TEXT, platform::format_exponent(h, 10, 4));
}

void on_solubility_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    // Snapshot taken before any field is stored, so a rejected OK can restore what was held when
    // OK was pressed.
    const MethodValues before = held_values();
    const std::string_view error =
        pending_solubility_method == OSTWALD_POLYNOMIAL
            ? read_ostwald_coefficients(dialog)
            : read_coefficient_fields(dialog, EXP_AB_FIELDS, NamedError::FIRST);
    if (!error.empty()) show_message(error, ERROR_CAPTION, platform::MESSAGE_OK);
    // The || stops at a read error, so a read error shows only its own box and the positivity test
    // is skipped.
    if (!error.empty() || !solubility_positive_throughout()) {
        // Only the pending method's group is put back, since the read changes only that group. The
        // dialog stays open.
        put_back(pending_solubility_method, before);
        return;
    }
    // The method is committed only after both the read and the positivity test pass.
    model_parameters.solubility_method = pending_solubility_method;
    close_with_ok(dialog);
}

void on_solubility_cancel(platform::Dialog& dialog, int, platform::DialogEvent) {
    model_parameters.solubility_method = kept.method;
    // Restores the method and the coefficient group of the method the dialog opened with. For the
    // Ostwald polynomial that group includes the salinity.
    put_back(kept.method, kept.values);
    close_with_ok(dialog);
}

// Restores the pending method and the kept method to EXP_AB, with all kept coefficients at zero.
void reset_solubility_dialog() {
    pending_solubility_method = EXP_AB;
    kept = KeptSolubility{};
}
