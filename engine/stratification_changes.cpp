#include "engine/stratification_changes.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// The flows below the thermocline and the hypolimnion's loss over the piece from first
// to last, linear in the time after the onset (every day table is linear within a half
// day), in the flow case at the piece's middle (the flow case changes only at the ends of
// pieces).
NewLayerFlows flows_below(double onset, double first, double last) {
    const double middle = 0.5 * (first + last);
    const double hh = thermocline_height(lake_depth(middle), mixed_layer_depth(middle));
    const bool inflow_below = inflow_height(middle) <= hh;
    const bool outflow_below = outflow_height(middle) <= hh;
    // The value at the onset and the slope of a quantity linear from first to last; over
    // a piece too short for its margins (first = last), level at its one point.
    auto line = [&](double (*value)(double), bool counts, double& at_onset, double& slope) {
        if (!counts) return;
        const double a = value(first);
        slope = last > first ? (value(last) - a) / (last - first) : 0.0;
        at_onset = a - slope * (first - onset);
    };
    NewLayerFlows flows;
    line(inflow_rate, inflow_below, flows.inflow, flows.inflow_slope);
    line(outflow_rate, outflow_below, flows.outflow, flows.outflow_slope);
    line(hypolimnion_loss_rate, true, flows.loss, flows.loss_slope);
    return flows;
}

}  // namespace

StratificationChangeHolds stratification_change_holds;

PieceHolds StratificationChanges::prepare_piece(double first, double last, std::span<double> y) {
    if (hypolimnion_appears(first, last)) {
        const double at_first = tabulated_hypolimnion_volume(first);  // m^3
        const double growth = (tabulated_hypolimnion_volume(last) - at_first) / (last - first);
        onset_ = first - at_first / growth;
        until_ = next_break_point(first, std::numeric_limits<double>::infinity(), ONSET_HALF_DAY);
        lake_concentration_ = y[C_EPI];
        held_until_ = std::min(first + stratification_change_holds.onset, last);
        share_ = NewLayerShare(growth);
        following_ = true;
    } else if (following_ && !(first < until_)) {
        following_ = false;
    }
    if (following_) {
        share_.take_flows(first - onset_, last - onset_, flows_below(onset_, first, last));
        y[C_HYP] = lake_concentration_ * share_.at(first - onset_).share;
    }
    PieceHolds holds;
    if (hypolimnion_vanishes(first, last)) holds.end = stratification_change_holds.end;
    return holds;
}

void StratificationChanges::evaluate(double t, std::span<double> y, std::span<double> f,
                                     DerivativesRef model) const {
    if (!following_) {
        model(t, y, f);
        return;
    }
    const NewLayerValue layer = share_.at(t - onset_);
    y[C_HYP] = lake_concentration_ * layer.share;
    model(std::max(t, held_until_), y, f);
    y[C_HYP] = lake_concentration_ * layer.share;
    f[C_HYP] = lake_concentration_ * layer.rate;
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
