#pragma once
// What every set-up family does with its dialogs: the common start of its Setup menu
// routine, the modal show of a dialog with `setup_dialog_open` set, the close by an OK or
// Cancel routine, and the show again after each entry error report until the entries
// pass.

#include <cstdint>
#include <functional>

#include "platform/dialogs.h"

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
