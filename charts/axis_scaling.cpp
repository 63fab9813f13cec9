#include "charts/axis_scaling.h"

#include <cmath>
#include <numbers>

#include "charts/chart_layout.h"

namespace charts {

namespace {

// A quotient within this of a whole number on the far side counts as that number.
constexpr double WHOLE_NUMBER_TOLERANCE = 2.220446049250313e-16;  // 2^-52
// Angle ranges wider than this are taken as degrees.
constexpr double RADIAN_RANGE_LIMIT = 4.0 * std::numbers::pi;  // 12.566370614359172
constexpr double DEGREES_PER_QUADRANT = 90.0;
constexpr double RADIANS_PER_QUADRANT = std::numbers::pi / 2.0;

bool is_x_like(int axis_type) { return axis_type == AXIS_X || axis_type == AXIS_R; }

// Smallest low and largest high extent over the ranges, x or y by the axis type.
void data_extent(std::span<const DataRange> ranges, bool x_extent, double& lo, double& hi) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const double low = x_extent ? ranges[i].x_lowest : ranges[i].y_lowest;
        const double high = x_extent ? ranges[i].x_highest : ranges[i].y_highest;
        if (i == 0 || low < lo) lo = low;
        if (i == 0 || high > hi) hi = high;
    }
}

// One decade per major tick; the range spans whole powers of the base.
AxisScaling logarithmic_scaling(int scale, double lo, double hi) {
    const double base = log_base(scale);
    const double ln_base = std::log(base);
    const double e1 = std::log(lo) / ln_base;
    const double e2 = std::log(hi) / ln_base;
    double m1 = std::trunc(e1);
    if (e1 < 0 && m1 != e1) m1 -= 1;  // floor
    double m2 = std::trunc(e2);
    if (e2 > 0 && m2 != e2) m2 += 1;  // ceiling

    AxisScaling scaling;
    scaling.low = std::pow(base, m1);
    scaling.high = std::pow(base, m2);
    scaling.tick_interval = 1;
    scaling.minor_ticks = scale == SCALE_LOG2 ? 8 : 9;
    scaling.decimals = m1 < 0 ? static_cast<int>(-m1) : 2;
    return scaling;
}

// Rounds lo down and hi up to whole multiples of `unit` (a quotient within 2^-52 of a
// whole number beyond it counts as that number) and returns the number of units in
// the rounded range, truncated.
int round_to_units(double lo, double hi, double unit, AxisScaling& scaling) {
    const double q1 = lo / unit;
    double k1 = std::trunc(q1);
    if (q1 < 0 && std::fabs(q1 - k1) >= WHOLE_NUMBER_TOLERANCE) k1 -= 1;
    const double q2 = hi / unit;
    double k2 = std::trunc(q2);
    if (q2 > 0 && std::fabs(q2 - k2) >= WHOLE_NUMBER_TOLERANCE) k2 += 1;
    scaling.low = k1 * unit;
    scaling.high = k2 * unit;
    return static_cast<int>(std::trunc((scaling.high - scaling.low) / unit));
}

// The unit count comes out 0 or less only when a one-unit range lands just below one
// unit through rounding; it is then taken as the one unit it is.
int at_least_one_unit(int units) { return units < 1 ? 1 : units; }

int linear_divisions(int units) {
    switch (units) {
        case 1: return 10;
        case 2: return 8;
        case 3: return 6;
        case 4: return 8;
        case 5: return 10;
        default: return units;
    }
}

int theta_divisions(int units) {
    switch (units) {
        case 1:
        case 2:
        case 4: return 4;
        case 3: return 6;
        default: return units;
    }
}

AxisScaling linear_scaling(bool polar_graph, double lo, double hi) {
    AxisScaling scaling;
    const double unit = std::pow(10.0, std::trunc(std::log10(hi - lo)));
    const int units = at_least_one_unit(round_to_units(lo, hi, unit, scaling));
    scaling.tick_interval = (scaling.high - scaling.low) / linear_divisions(units);
    if (polar_graph) scaling.tick_interval *= 2;
    scaling.minor_ticks = 5;
    scaling.decimals = 3;
    return scaling;
}

AxisScaling theta_scaling(double lo, double hi) {
    AxisScaling scaling;
    const bool degrees = hi - lo > RADIAN_RANGE_LIMIT;
    const double unit = degrees ? DEGREES_PER_QUADRANT : RADIANS_PER_QUADRANT;
    scaling.decimals = degrees ? 2 : 3;
    const int units = at_least_one_unit(round_to_units(lo, hi, unit, scaling));
    scaling.tick_interval = (scaling.high - scaling.low) / theta_divisions(units);
    scaling.minor_ticks = 5;
    return scaling;
}

AxisScaling category_scaling(int points) {
    AxisScaling scaling;
    scaling.low = 0;
    scaling.high = points;
    scaling.tick_interval = 1;
    scaling.minor_ticks = 1;
    scaling.decimals = 0;
    return scaling;
}

}  // namespace

ChartStatus scale_axis(const Graph& graph, std::span<const DataRange> ranges, int axis_type,
                       int scale, AxisScaling& result) {
    if (is_x_like(axis_type) && ranges.front().data_kind == DATA_CATEGORY) {
        result = category_scaling(ranges.front().points);
        return CHART_OK;
    }

    double lo = 0;
    double hi = 0;
    data_extent(ranges, is_x_like(axis_type), lo, hi);
    if (axis_type == AXIS_R && lo < 0) {
        if (-lo > hi) hi = -lo;
        lo = 0;
    }
    if (!(lo < hi)) return CHART_EMPTY_RANGE;

    if (scale != SCALE_LINEAR) {
        if (lo <= 0) return CHART_EMPTY_RANGE;
        result = logarithmic_scaling(scale, lo, hi);
    } else if (axis_type == AXIS_THETA) {
        result = theta_scaling(lo, hi);
    } else {
        result = linear_scaling(graph.graph_type == POLAR, lo, hi);
    }
    return CHART_OK;
}

}  // namespace charts
