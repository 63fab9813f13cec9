#include "engine/stratification_changes.h"

#include <algorithm>
#include <array>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"

namespace {

// Below this fraction of the volume at a piece's first evaluation, the hypolimnion at its
// last evaluation counts as vanishing: 2^-20.
constexpr double VANISHING_FRACTION = 9.5367431640625e-07;

// The tabulated hypolimnion volume at t (m^3), read as the model reads it, without the
// report of a negative volume.
double tabulated_hypolimnion_volume(double t) {
    return interpolate_daily_table(daily_forcing.daily_hypolimnion_volume, month_of_year(t),
                                   DAYS_PER_YEAR);
}

bool inflow_enters_hypolimnion(std::int32_t flow_case) {
    return flow_case == HYPO_IN_EPI_OUT || flow_case == HYPO_IN_HYPO_OUT;
}

}  // namespace

double onset_hypolimnion_concentration(const StepDiagnostics& balance, double ce, double ch) {
    const double down = balance.iexchange;  // m^3/day of epilimnion water, at ce
    const double inflow =
        inflow_enters_hypolimnion(balance.flow_case) ? balance.inflow : 0.0;  // m^3/day, at 0
    if (down > 0.0) return ce * (down / (down + inflow));
    if (inflow > 0.0) return 0.0;
    return ch;
}

bool start_stratification(double t, std::span<double> y, DerivativesRef model) {
    if (!(y[V_HYP] <= 0.0) || !(tabulated_hypolimnion_volume(t) > 0.0)) return false;
    std::array<double, MODEL_STATE_SIZE> state{};
    std::array<double, MODEL_STATE_SIZE> rates{};
    std::copy_n(y.begin(), MODEL_STATE_SIZE, state.begin());
    model(t, state, rates);
    y[C_HYP] = onset_hypolimnion_concentration(step_diagnostics(), state[C_EPI], state[C_HYP]);
    return true;
}

bool hypolimnion_vanishes(double first, double last) {
    const double at_first = tabulated_hypolimnion_volume(first);
    return at_first > 0.0 && tabulated_hypolimnion_volume(last) < VANISHING_FRACTION * at_first;
}
