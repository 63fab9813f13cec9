#include "shell/setup/restore_defaults.h"

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

namespace {

// The whole data set back to its built-in defaults: the profile and the series'
// bookkeeping, the default points, their day tables in series order (the mixed-layer
// depths last prepared after the new lake depths), the layer volumes, then the scalars
// and texts.
void restore_default_data_set() {
    lake_profile.npoints = 2;
    for (ForcingSeries& series : forcing_series.records) apply_series_restore_values(series);
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
    model_parameters = restored_model_parameters();
}

}  // namespace

void on_restore_defaults_menu(bool) {
    if (refused_for_open_setup_dialog()) return;
    if (refused_for_run_in_progress()) return;
    platform::Dialog dialog;
    const auto attach_yes = [](platform::Dialog& loaded) {
        loaded.attach(platform::DIALOG_OK, on_restore_defaults_yes);
    };
    const int answer = show_setup_dialog(dialog, RESTORE_DEFAULTS_DIALOG, attach_yes);
    if (answer != platform::DIALOG_OK) return;
    show_message("Setup parameters reset to\ntheir default values", "Information",
                 platform::MESSAGE_OK);
}

void on_restore_defaults_yes(platform::Dialog& dialog, int, platform::DialogEvent) {
    restore_default_data_set();
    close_with_ok(dialog);
}
