/*
 * Holds the cancel values and the slot helpers that the meteorological, runtime and VOC dialogs
 * use. read_slot_passing keeps the typed text in its slot and raises the slot when that text holds
 * no number or fails the given test.
 */
#include "shell/setup/scalar_parameters_shared.h"

#include <string>

#include "platform/free_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"

namespace scalar_parameters {

static_assert(SCALAR_FIELD_LENGTH <= KEPT_TEXT_LENGTH,
              "a rebuilt dialog 102 or 103 shows all of the field text that its OK reads");

CancelValues cancel_values;

void clear_slots(int first, int last) {
    for (int slot = first; slot <= last; ++slot) entry_error_flags.invalid(slot) = false;
}

std::optional<double> read_slot_passing(const platform::Dialog& dialog, int control_id,
                                        int slot, const std::function<bool(double)>& passes) {
    entry_error_flags.invalid(slot) = false;
    // A reference, so the text a re-shown dialog displays is exactly the text that was read.
    std::string& text = entry_error_flags.text(slot);
    text = dialog.get_text(control_id, SCALAR_FIELD_LENGTH);
    double value = 0.0;
    if (platform::read_value(text, value) == platform::ReadStatus::OK && passes(value)) {
        return value;
    }
    // Raised for a failed read and for a value outside the test alike, for example a weight of 0
    // under v > 0.
    entry_error_flags.invalid(slot) = true;
    return std::nullopt;
}

}  // namespace scalar_parameters
