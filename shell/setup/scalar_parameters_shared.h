#pragma once
// What the meteorological, runtime and VOC dialogs share: the values their Cancel
// routines put back, the reading of a field into its slot of the entry error record, and
// the installing of each menu's routines in the series entry's rebuild table.

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/dialogs.h"

namespace scalar_parameters {

// Characters of a field text read from these dialogs.
inline constexpr std::size_t SCALAR_FIELD_LENGTH = 72;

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

// Lowers slots `first` to `last` of the entry error record.
void clear_slots(int first, int last);

// Lowers slot k, reads the field into its text (SCALAR_FIELD_LENGTH characters) and the
// number from that text; the number when there is one and `passes` holds for it,
// otherwise nothing, with the slot raised.
std::optional<double> read_slot_passing(const platform::Dialog& dialog, int control_id,
                                        int slot, const std::function<bool(double)>& passes);

// Each installs the routines of the dialogs its menu shows in their rows of the series
// entry's rebuild table: the meteorological menu's dialog 103; the VOC menu's dialogs 102
// (with the diffusivity and solubility buttons) and 116.
void install_meteorological_parameters_routines();
void install_voc_parameters_routines();

}  // namespace scalar_parameters
