// Dialog 103 "Meteorological Parameter Input": the relative humidity, entered in percent
// and held as a fraction, beside the buttons of the air temperature, wind speed and
// atmospheric pressure series.
#include "engine/model_data.h"
#include "platform/field_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/scalar_parameters_shared.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

using namespace scalar_parameters;

namespace {

// Slot 1 is also the last slot the menu tests, so only this field makes dialog 103 show again.
constexpr int HUMIDITY_SLOT = 1;

void show_meteorological_dialog(platform::Dialog& dialog, bool first_showing,
                                double percent) {
    show_setup_dialog(dialog, METEOROLOGICAL_DIALOG, [&](platform::Dialog& loaded) {
        if (first_showing) {
            // Only the first showing writes the held value; later showings keep the text that a
            // failed OK left in the slot.
            entry_error_flags.keep_text(HUMIDITY_SLOT,
                                        platform::format_fixed_read_back(percent, 7, 2));
        }
        loaded.set_text(RELATIVE_HUMIDITY_EDIT, entry_error_flags.text(HUMIDITY_SLOT));
        show_series_status(AIR_TEMPERATURE, ATM_PRESSURE, loaded);
    });
}

}  // namespace

void scalar_parameters::install_meteorological_parameters_routines() {
    // This row of the rebuild table lets the series entry attach these OK and Cancel routines
    // again when it reopens dialog 103.
    set_parent_routines(METEOROLOGICAL_DIALOG, {.ok = on_meteorological_parameters_ok,
                                                .cancel = on_meteorological_parameters_cancel,
                                                .buttons = {}});
}

void on_meteorological_parameters_menu(bool) {
    if (!setup_menu_may_start()) return;
    const double percent = humidity_percent(model_parameters.relative_humidity);
    // Saved before the refusal check and before any showing, so Cancel puts back the fraction held
    // when the menu was chosen.
    cancel_values.relative_humidity = model_parameters.relative_humidity;
    if (!refused_for_run_in_progress()) {
        install_meteorological_parameters_routines();
        platform::Dialog dialog;
        show_until_entries_pass(
            HUMIDITY_SLOT,
            [&](bool first) { show_meteorological_dialog(dialog, first, percent); },
            [] { report_setup_entry_errors(METEOROLOGICAL_DIALOG); });
    }
    // Runs on both paths, also after a refusal for a run in progress.
    close_message_window();
}

void on_meteorological_parameters_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    // Bounds are inclusive: "55" is stored through humidity_fraction, while "101" or "abc" raises
    // slot 1 and leaves the held fraction unchanged.
    if (const std::optional<double> percent =
            read_slot_passing(dialog, RELATIVE_HUMIDITY_EDIT, HUMIDITY_SLOT,
                              [](double v) { return v >= 0.0 && v <= 100.0; })) {
        model_parameters.relative_humidity = humidity_fraction(*percent);
    }
    // Closes with 1 even when the slot is raised; the menu's loop then reports the error and shows
    // the dialog again.
    close_with_ok(dialog);
}

void on_meteorological_parameters_cancel(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    model_parameters.relative_humidity = cancel_values.relative_humidity;
    // With the slot down, the menu's loop ends after this close instead of showing the dialog
    // again.
    entry_error_flags.invalid(HUMIDITY_SLOT) = false;
    close_with_ok(dialog);
}
