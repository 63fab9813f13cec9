/*
 * Shared steps of the set-up menu commands: a start test, closing with return value 1, a modal
 * show of a set-up dialog with its parent routines attached, and a loop that shows a dialog again
 * while entry errors stay raised.
 */
#include "shell/setup/setup_dialog.h"

#include "engine/run_control.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_refusals.h"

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
    // The flag stays set for the whole show and is cleared only after release.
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
    // show gets true only on its first call; report runs between showings while any flag up to
    // last_slot is raised.
    for (bool first = true;; first = false) {
        show(first);
        if (!entry_error_flags.any_raised(last_slot)) return;
        report();
    }
}
