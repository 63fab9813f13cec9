// Dialog 102 "VOC Concentrations/Inputs": the compound's molecular weight and initial
// concentration beside the buttons of its four series and of the diffusivity and
// solubility dialogs. The "&VOC Parameters" menu routine also leads to dialog 116 while
// a run is paused.
#include <string_view>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/run_commands.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/scalar_parameters_paused_run.h"
#include "shell/setup/scalar_parameters_shared.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

using namespace scalar_parameters;

namespace {

constexpr int MOLECULAR_WEIGHT_SLOT = 1;
constexpr int INITIAL_CONCENTRATION_SLOT = 2;
constexpr int LAST_TESTED_SLOT = 4;  // the menu shows the dialog again while 1 to 4 hold one

// The caption of the menu's refusal during a run that is not paused, as the program has
// always written it (the other set-up commands write " PARAMETER SETUP ERROR").
constexpr std::string_view RUNNING_CAPTION = " PARAMETER setUP ERROR";

// The refusal when the paused run ended while the menu waited for its worker: there is
// no run left to change, and the menu, chosen again, opens the set-up dialog.
constexpr std::string_view RUN_ENDED_TEXT =
    " Model run has ended\nSelect <VOC Parameters> again to change parameters";

void show_voc_dialog(platform::Dialog& dialog, bool first_showing) {
    cancel_values.molecular_weight = model_parameters.molecular_weight;
    cancel_values.initial_concentration = model_parameters.initial_concentration;
    show_setup_dialog(dialog, VOC_PARAMETERS_DIALOG, [&](platform::Dialog& loaded) {
        if (first_showing) {
            entry_error_flags.keep_text(
                MOLECULAR_WEIGHT_SLOT,
                platform::format_fixed_read_back(model_parameters.molecular_weight, 9, 3));
            entry_error_flags.keep_text(
                INITIAL_CONCENTRATION_SLOT,
                platform::format_fixed_read_back(model_parameters.initial_concentration, 8, 3));
        }
        loaded.set_text(MOLECULAR_WEIGHT_EDIT, entry_error_flags.text(MOLECULAR_WEIGHT_SLOT));
        loaded.set_text(INITIAL_CONCENTRATION_EDIT,
                        entry_error_flags.text(INITIAL_CONCENTRATION_SLOT));
        show_series_status(VOC_INPUT, HYPOLIMNION_LOSS_RATE, loaded);
    });
}

void edit_voc_parameters() {
    platform::Dialog dialog;
    show_until_entries_pass(
        LAST_TESTED_SLOT, [&](bool first) { show_voc_dialog(dialog, first); },
        [] { report_setup_entry_errors(VOC_PARAMETERS_DIALOG); });
}

}  // namespace

void scalar_parameters::install_voc_parameters_routines() {
    set_parent_routines(VOC_PARAMETERS_DIALOG,
                        {.ok = on_voc_parameters_ok,
                         .cancel = on_voc_parameters_cancel,
                         .buttons = {{MODIFY_DIFFUSIVITY_BUTTON, on_modify_diffusivity},
                                     {MODIFY_SOLUBILITY_BUTTON, on_modify_solubility}}});
    set_parent_routines(RUNTIME_VOC_DIALOG,
                        {.ok = on_runtime_voc_changes_ok, .cancel = {}, .buttons = {}});
}

void on_voc_parameters_menu(bool) {
    if (!setup_menu_may_start()) return;
    install_voc_parameters_routines();
    if (!run_in_progress()) {
        edit_voc_parameters();
    } else if (!run_control.running || !run_control.paused) {
        show_message(SETUP_WHILE_RUNNING_TEXT, RUNNING_CAPTION,
                     platform::MESSAGE_EXCLAMATION);
    } else {
        switch (wait_until_worker_parked()) {
        case PausedRunWait::WORKER_PARKED:
            close_message_window();
            change_series_during_pause();
            break;
        case PausedRunWait::RUN_ENDED:
            show_message(RUN_ENDED_TEXT, SETUP_ERROR_CAPTION, platform::MESSAGE_EXCLAMATION);
            break;
        case PausedRunWait::PROGRAM_ENDING:
            return;
        }
    }
    close_message_window();
}

void on_voc_parameters_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    ModelParameters& p = model_parameters;
    if (const std::optional<double> weight =
            read_slot_passing(dialog, MOLECULAR_WEIGHT_EDIT, MOLECULAR_WEIGHT_SLOT,
                              [](double v) { return v > 0.0; })) {
        p.molecular_weight = *weight;
    }
    if (const std::optional<double> concentration =
            read_slot_passing(dialog, INITIAL_CONCENTRATION_EDIT, INITIAL_CONCENTRATION_SLOT,
                              [](double v) { return v >= 0.0; })) {
        p.initial_concentration = *concentration;
    }
    close_with_ok(dialog);
}

void on_voc_parameters_cancel(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    model_parameters.molecular_weight = cancel_values.molecular_weight;
    model_parameters.initial_concentration = cancel_values.initial_concentration;
    clear_slots(MOLECULAR_WEIGHT_SLOT, INITIAL_CONCENTRATION_SLOT);
    close_with_ok(dialog);
}
