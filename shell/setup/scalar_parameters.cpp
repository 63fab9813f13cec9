#include "shell/setup/scalar_parameters.h"

#include <algorithm>

#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/scalar_parameters_fields.h"
#include "shell/setup/series_entry.h"

namespace setup_fields {

CancelValues cancel_values;

void install_scalar_parent_routines() {
    set_parent_routines(METEOROLOGICAL_DIALOG, {.ok = on_meteorological_parameters_ok,
                                                .cancel = on_meteorological_parameters_cancel,
                                                .buttons = {}});
    set_parent_routines(VOC_PARAMETERS_DIALOG,
                        {.ok = on_voc_parameters_ok,
                         .cancel = on_voc_parameters_cancel,
                         .buttons = {{MODIFY_DIFFUSIVITY_BUTTON, on_modify_diffusivity},
                                     {MODIFY_SOLUBILITY_BUTTON, on_modify_solubility}}});
    set_parent_routines(RUNTIME_VOC_DIALOG,
                        {.ok = on_runtime_voc_changes_ok, .cancel = {}, .buttons = {}});
}

}  // namespace setup_fields

void commas_to_semicolons(std::string& text, std::size_t length) {
    const std::size_t checked = std::min(length, text.size());
    if (checked == 0) return;
    const std::size_t last = text.find_last_not_of(' ', checked - 1);
    if (last == std::string::npos) return;
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(last) + 1, ',', ';');
}

void reset_scalar_parameters() {
    setup_fields::cancel_values = setup_fields::CancelValues{};
    setup_fields::install_scalar_parent_routines();
}
