#include "engine/stratification_changes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"

namespace {

// Below this fraction of the volume at one end of a piece, the volume at the other end
// is 0 but for the margin there: 2^-10 (see hypolimnion_vanishes).
constexpr double VANISHING_FRACTION = 9.765625e-04;
// A tabulated hypolimnion volume at or below this fraction of the table's largest is 0
// up to the rounding of the time that reads it: 2^-30.
constexpr double NO_HYPOLIMNION_FRACTION = 9.313225746154785e-10;

// The largest exponent of the equations' pull that a start makes up for: beyond it the
// equations forget their start within the piece, and a start further from a / b would
// carry into the epilimnion with the water that the exchange moves up.
constexpr double LARGEST_PULL = 1.0;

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

// The hypolimnion equation at an onset, f(4) = a - b ch near Vh = 0 (ch in mol/m^3), from
// two evaluations at t with the state's other values; b without the layer's loss rate kh,
// which acts as elsewhere. The flows are left in step_diagnostics().
struct OnsetHypolimnionRate {
    double a = 0.0;  // mol/m^3/day
    double b = 0.0;  // 1/day
};

OnsetHypolimnionRate onset_hypolimnion_rate(double t, std::span<const double> y,
                                            DerivativesRef model) {
    std::array<double, MODEL_STATE_SIZE> state{};
    std::array<double, MODEL_STATE_SIZE> rates{};
    auto rate_at = [&](double ch) {
        std::copy_n(y.begin(), MODEL_STATE_SIZE, state.begin());
        state[C_HYP] = ch;
        model(t, state, rates);
        return rates[C_HYP];
    };
    const double at_unit = rate_at(1.0);
    const double a = rate_at(0.0);
    return {a, a - at_unit - hypolimnion_loss_rate(t)};
}

// Sets y[C_HYP] to the start, at the end of the hold, from which the equations reach at
// `last` the concentration of the water that formed the hypolimnion appearing at first.
void start_hypolimnion(double first, double last, double hold, std::span<double> y,
                       DerivativesRef model) {
    const double held = first + hold;  // where the piece's first evaluations are held
    const double at_held = tabulated_hypolimnion_volume(held);  // m^3
    const double at_last = tabulated_hypolimnion_volume(last);  // m^3
    const double growth = (at_last - tabulated_hypolimnion_volume(first)) / (last - first);
    const OnsetHypolimnionRate rate = onset_hypolimnion_rate(held, y, model);
    const double formed = onset_hypolimnion_concentration(step_diagnostics(), growth, y[C_EPI]);
    const OnsetPull pull{rate.a, rate.b, rate.b * at_held / growth, at_last / at_held};
    y[C_HYP] = onset_start_concentration(formed, pull);
}

}  // namespace

StratificationChangeHolds stratification_change_holds;

double onset_hypolimnion_concentration(const StepDiagnostics& balance, double growth,
                                       double ce) {
    // m^3/day of compound-free inflow and of outflow below the thermocline
    const double inflow = inflow_enters_hypolimnion(balance.flow_case) ? balance.inflow : 0.0;
    const double outflow = outflow_leaves_hypolimnion(balance.flow_case) ? balance.outflow : 0.0;
    const double lake_water = std::max(0.0, growth - inflow + outflow);  // m^3/day, at ce
    const double water = lake_water + inflow;
    return water > 0.0 ? ce * (lake_water / water) : ce;
}

double onset_start_concentration(double formed, const OnsetPull& pull) {
    if (!(pull.b > 0.0)) return formed;
    const double settles_at = pull.a / pull.b;
    const double exponent = pull.power * (1.0 + std::log(pull.growth));
    return settles_at + (formed - settles_at) * std::exp(std::min(exponent, LARGEST_PULL));
}

PieceHolds prepare_stratification_changes(double first, double last, std::span<double> y,
                                          DerivativesRef model) {
    PieceHolds holds;
    if (hypolimnion_appears(first, last)) {
        holds.start = stratification_change_holds.onset;
        start_hypolimnion(first, last, holds.start, y, model);
    }
    if (hypolimnion_vanishes(first, last)) holds.end = stratification_change_holds.end;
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
