#pragma once
// What the set-up dialogs share: a field read as one number, the slots of the entry
// error record, the common start of the Setup menu routines, the modal show of a set-up
// dialog and the close of a dialog by its OK or Cancel routine.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"

namespace setup_fields {

// The values that the Cancel routines of dialogs 103, 110 and 102 put back.
struct CancelValues {
    double relative_humidity = 0.0;      // fraction; as dialog 103 was opened
    double total_time_years = 0.0;       // years; as dialog 110 was opened
    double output_step_days = 0.0;       // days
    double tolerance = 0.0;
    double molecular_weight = 0.0;       // g/mol; as dialog 102 was last shown
    double initial_concentration = 0.0;  // ug/L
};
extern CancelValues cancel_values;

// Installs the OK, Cancel and other routines of dialogs 103, 102 and 116 in their rows
// of the series entry's rebuild table.
void install_scalar_parent_routines();

// The text of a field, cut or padded to `length` characters, read free-format as one
// real; false when it yields none.
bool read_number(const platform::Dialog& dialog, int control_id, std::size_t length,
                 double& value);

// Slot k (1 to 12) of the entry error record: its flag and its kept text.
bool& slot_invalid(int slot);
std::string& slot_text(int slot);
void clear_slots(int first, int last);

// Lowers slot k, reads the field into its text (SCALAR_FIELD_LENGTH characters) and the
// number from that text; the number when there is one and `passes` holds for it,
// otherwise nothing, with the slot raised.
std::optional<double> read_slot_passing(const platform::Dialog& dialog, int control_id,
                                        int slot, const std::function<bool(double)>& passes);

// Common start of the Setup menu routines: refused (a box, false) while a set-up dialog
// is open; otherwise the message window is closed and the routine may go on.
bool setup_menu_may_start();

// Sets the dialog's return value to 1 and ends its show.
void close_with_ok(platform::Dialog& dialog);

// Shows one dialog of a set-up family modally: sets `setup_dialog_open` around the
// show and releases the record afterwards; returns the show's answer. `fill` runs on
// the loaded record before the show; a parent's routines are attached from the series
// entry's rebuild table.
int show_setup_dialog(platform::Dialog& dialog, int resource_id,
                      const std::function<void(platform::Dialog&)>& fill);

// Shows a set-up dialog by `show` (true on its first showing) and, as long as a slot of
// 1 to `last_slot` is raised when it closes, has the entry errors reported by `report`
// (a call of report_setup_entry_errors) and shows it again.
void show_until_entries_pass(int last_slot, const std::function<void(bool first_showing)>& show,
                             const std::function<void()>& report);

}  // namespace setup_fields
