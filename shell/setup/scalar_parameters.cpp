/*
 * Returns the scalar dialogs to their program-start state for tests: it clears the kept Cancel
 * values and reinstalls the meteorological and VOC routines.
 */
#include "shell/setup/scalar_parameters.h"

#include "shell/setup/scalar_parameters_shared.h"

void reset_scalar_parameters() {
    scalar_parameters::cancel_values = scalar_parameters::CancelValues{};
    scalar_parameters::install_meteorological_parameters_routines();
    scalar_parameters::install_voc_parameters_routines();
}
