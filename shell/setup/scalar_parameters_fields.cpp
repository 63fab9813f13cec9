/*
 * Helpers for the set-up dialogs: reading a field as one real, the flags and kept texts of the
 * entry error record, the start of a Setup menu routine, and the modal show of a dialog.
 * show_setup_dialog keeps run_control.setup_dialog_open set while the dialog is loaded and shown,
 * and the refusal checks read that flag. show_until_entries_pass wraps such a show and repeats it
 * while an OK routine, through read_slot_passing, has left a slot raised.
 */
#include "shell/setup/scalar_parameters_fields.h"

#include "engine/run_control.h"
#include "platform/free_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_refusals.h"

namespace setup_fields {

bool read_number(const platform::Dialog& dialog, int control_id, std::size_t length,
                 double& value) {
    return platform::read_value(dialog.get_text(control_id, length), value) ==
           platform::ReadStatus::OK;
}

bool& slot_invalid(int slot) { return entry_error_flags.invalid(slot); }

std::string& slot_text(int slot) { return entry_error_flags.text(slot); }

void clear_slots(int first, int last) {
    for (int slot = first; slot <= last; ++slot) slot_invalid(slot) = false;
}

std::optional<double> read_slot_passing(const platform::Dialog& dialog, int control_id,
                                        int slot, const std::function<bool(double)>& passes) {
    // Lowered first so that a field which now reads well clears an error raised on an earlier
    // showing.
    slot_invalid(slot) = false;
    // The typed text is kept in the slot, so a dialog shown again after a report displays what was
    // typed.
    slot_text(slot) = dialog.get_text(control_id, SCALAR_FIELD_LENGTH);
    double value = 0.0;
    if (platform::read_value(slot_text(slot), value) == platform::ReadStatus::OK &&
        passes(value)) {
        return value;
    }
    // Reached for unreadable text and for a number that fails `passes`, such as 120 under a 0 to
    // 100 test.
    slot_invalid(slot) = true;
    return std::nullopt;
}

bool setup_menu_may_start() {
    if (refused_for_open_setup_dialog()) return false;
    close_message_window();
    return true;
}

void close_with_ok(platform::Dialog& dialog) {
    dialog.set_return_value(1);
    dialog.close();
}

int show_setup_dialog(platform::Dialog& dialog, int resource_id,
                      const std::function<void(platform::Dialog&)>& fill) {
    // Set before the load and lowered only after the release, so refusals hold for the dialog's
    // whole life.
    run_control.setup_dialog_open = true;
    dialog.load(resource_id);
    attach_parent_routines(dialog);
    fill(dialog);
    const int answer = dialog.show_modal();
    dialog.release();
    run_control.setup_dialog_open = false;
    return answer;
}

void show_until_entries_pass(int last_slot, const std::function<void(bool first_showing)>& show,
                             const std::function<void()>& report) {
    // `first` is true only on the first pass, so `show` fills the fields from held values once and
    // later from the kept texts.
    for (bool first = true;; first = false) {
        show(first);
        if (!entry_error_flags.any_raised(last_slot)) return;
        report();
    }
}

}  // namespace setup_fields
