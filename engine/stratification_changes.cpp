#include "engine/stratification_changes.h"

#include <algorithm>
#include <array>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"

namespace {

// Below this fraction of the volume at one end of a piece, the volume at the other end
// is 0 but for the margin there: 2^-10 (see hypolimnion_vanishes).
constexpr double VANISHING_FRACTION = 9.765625e-04;
// A tabulated hypolimnion volume at or below this fraction of the table's largest is 0
// up to the rounding of the time that reads it: 2^-30.
constexpr double NO_HYPOLIMNION_FRACTION = 9.313225746154785e-10;

// The tabulated hypolimnion volume at t (m^3), read as the model reads it, without the
// report of a negative volume.
double tabulated_hypolimnion_volume(double t) {
    return interpolate_daily_table(daily_forcing.daily_hypolimnion_volume, month_of_year(t),
                                   DAYS_PER_YEAR);
}

bool inflow_enters_hypolimnion(std::int32_t flow_case) {
    return flow_case == HYPO_IN_EPI_OUT || flow_case == HYPO_IN_HYPO_OUT;
}

bool outflow_leaves_hypolimnion(std::int32_t flow_case) {
    return flow_case == EPI_IN_HYPO_OUT || flow_case == HYPO_IN_HYPO_OUT;
}

// Sets y[C_HYP] to the concentration of the water that forms the hypolimnion that
// appears at first and grows until last.
void start_hypolimnion(double first, double last, std::span<double> y, DerivativesRef model) {
    std::array<double, MODEL_STATE_SIZE> state{};
    std::array<double, MODEL_STATE_SIZE> rates{};
    std::copy_n(y.begin(), MODEL_STATE_SIZE, state.begin());
    model(first, state, rates);
    const double growth = (tabulated_hypolimnion_volume(last) -
                           tabulated_hypolimnion_volume(first)) / (last - first);  // m^3/day
    y[C_HYP] = onset_hypolimnion_concentration(step_diagnostics(), growth, state[C_EPI]);
}

}  // namespace

double onset_hypolimnion_concentration(const StepDiagnostics& balance, double growth,
                                       double ce) {
    // m^3/day of compound-free inflow and of outflow below the thermocline
    const double inflow = inflow_enters_hypolimnion(balance.flow_case) ? balance.inflow : 0.0;
    const double outflow = outflow_leaves_hypolimnion(balance.flow_case) ? balance.outflow : 0.0;
    const double lake_water = std::max(0.0, growth - inflow + outflow);  // m^3/day, at ce
    const double water = lake_water + inflow;
    return water > 0.0 ? ce * (lake_water / water) : ce;
}

PieceHolds prepare_stratification_changes(double first, double last, std::span<double> y,
                                          DerivativesRef model) {
    PieceHolds holds;
    if (hypolimnion_appears(first, last)) {
        start_hypolimnion(first, last, y, model);
        holds.start = STRATIFICATION_CHANGE_HOLD;
    }
    if (hypolimnion_vanishes(first, last)) holds.end = STRATIFICATION_CHANGE_HOLD;
    return holds;
}

bool hypolimnion_vanishes(double first, double last) {
    const double at_first = tabulated_hypolimnion_volume(first);
    return at_first > 0.0 && tabulated_hypolimnion_volume(last) < VANISHING_FRACTION * at_first;
}

bool hypolimnion_appears(double first, double last) { return hypolimnion_vanishes(last, first); }

void show_lake_state(double t, std::span<double> y) {
    const DayTable& table = daily_forcing.daily_hypolimnion_volume;
    const double largest = *std::max_element(table.begin(), table.end());
    if (!(tabulated_hypolimnion_volume(t) <= NO_HYPOLIMNION_FRACTION * largest)) return;
    y[V_HYP] = 0.0;
    y[C_HYP] = y[C_EPI];
}
