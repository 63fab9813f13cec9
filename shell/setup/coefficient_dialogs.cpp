/*
 * Resets the diffusivity dialog's state, then the solubility dialog's.
 */
#include "shell/setup/coefficient_dialogs.h"

#include "shell/setup/coefficient_dialogs_shared.h"

void reset_coefficient_dialogs() {
    reset_diffusivity_dialog();
    reset_solubility_dialog();
}
