#include "engine/flow_case_changes.h"

#include <algorithm>

#include "engine/forcing_evaluation.h"
#include "engine/model_equations.h"

namespace {

// Heights (m) of the inflow and the outflow above the thermocline at t: above 0 the flow
// is in the epilimnion, at or below 0 in the hypolimnion.
struct HeightsAboveThermocline {
    double inflow;
    double outflow;
};

HeightsAboveThermocline heights_above_thermocline(double t) {
    const double hh = thermocline_height(lake_depth(t), mixed_layer_depth(t));
    return {inflow_height(t) - hh, outflow_height(t) - hh};
}

// Where a height linear from `at_first` to `at_last` above the thermocline changes
// sides, strictly between first and last; last when it keeps its side (or is not a
// number).
double side_change(double first, double last, double at_first, double at_last) {
    if ((at_first > 0.0) == (at_last > 0.0)) return last;
    const double t = first + (last - first) * (at_first / (at_first - at_last));
    return t > first && t < last ? t : last;
}

}  // namespace

double next_flow_case_change(double first, double last) {
    const HeightsAboveThermocline a = heights_above_thermocline(first);
    const HeightsAboveThermocline b = heights_above_thermocline(last);
    return std::min(side_change(first, last, a.inflow, b.inflow),
                    side_change(first, last, a.outflow, b.outflow));
}
