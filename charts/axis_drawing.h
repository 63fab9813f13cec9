#pragma once
// Building blocks shared by the Cartesian and polar axis layouts: the working tick
// scale of an axis and its walk over the ticks, tick shapes and tick labels.

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "charts/chart_records.h"

namespace charts {

inline constexpr double MAJOR_TICK_LENGTH = 240;  // window units
inline constexpr double MINOR_TICK_LENGTH = 80;   // window units

// The ticks of an axis: major ticks every `interval` from `lo`, each interval divided
// into `minor` steps. On a logarithmic axis lo and hi are whole powers b^a and b^c of
// the base and the first interval is the first decade.
struct TickScale {
    double lo = 0;
    double hi = 0;
    double interval = 0;
    int minor = 0;
    double base = 0;  // 0 on a linear axis
    double a = 0;     // exponents of lo and hi (logarithmic axes)
    double c = 0;
};

// The working scale of a linear axis, whatever its `scale`.
TickScale linear_tick_scale(const Axis& axis);

struct Tick {
    long long index = 0;  // j, from 0
    long long last = 0;   // N, the index of the last tick
    double value = 0;     // axis units
    double fraction = 0;  // position along the axis, 0 at lo and 1 at hi
    bool major = false;
};

// A whole tick count as an integer; -1 (no ticks) when it is not finite or too large.
inline long long whole_count(double whole) {
    constexpr double limit = 9.0e18;  // below the largest long long
    return std::isfinite(whole) && std::fabs(whole) < limit ? static_cast<long long>(whole) : -1;
}

// The index N of the last tick of a linear axis, `steps` minor steps long: the steps
// rounded to the nearest whole number, less one where that would put the last tick
// beyond the axis's end (a count within STEP_COUNT_TOLERANCE of a whole number counts
// as that number, so that an axis of exactly N steps ends on its tick N).
inline double linear_tick_count(double steps) {
    constexpr double STEP_COUNT_TOLERANCE = 1e-6;  // minor steps
    const double nearest = std::round(steps);
    return nearest - steps > STEP_COUNT_TOLERANCE ? nearest - 1 : nearest;
}

// Calls visit(tick) for the ticks j = 0 to N of the scale.
template <typename Visit>
void walk_ticks(const TickScale& scale, Visit visit) {
    const bool logarithmic = scale.base != 0;
    const int m = scale.minor;
    double step = scale.interval / m;
    const double inverse_ln_base = logarithmic ? 1 / std::log(scale.base) : 0;
    const double count = logarithmic ? std::trunc((scale.c - scale.a) * m)
                                     : linear_tick_count((scale.hi - scale.lo) / step);
    const long long last = whole_count(count);
    double value = scale.lo;
    int minor_index = 0;
    int decade = 0;
    for (long long j = 0; j <= last; ++j) {
        const double fraction = logarithmic
                                    ? (std::log(value) * inverse_ln_base - scale.a) /
                                          (scale.c - scale.a)
                                    : (value - scale.lo) / (scale.hi - scale.lo);
        visit(Tick{j, last, value, fraction, minor_index == 0});
        const bool interval_done = ++minor_index == m;
        if (interval_done) {
            minor_index = 0;
            ++decade;
        }
        if (logarithmic && interval_done) {
            value = std::pow(scale.base, scale.a + decade);
            step = (scale.base * value - value) / m;
        } else {
            value += step;
        }
    }
}

// The major ticks of the scale, in order.
std::vector<Tick> major_ticks(const TickScale& scale);

// Grid rule of X, Y and R axes: minor ticks for grid styles 2 and 5, major ticks for
// 1, 2, 4 and 5 except at either end of the axis.
bool wants_grid_line(int grid_style, const Tick& tick);

// One side of a tick mark, across the axis line: an X-shaped tick of an axis at
// window y `line` (inward sign d) runs along y; a Y-shaped one along x.
struct TickMark {
    bool drawn = false;
    double from = 0;   // window units across the axis line
    double to = 0;
    double label = 0;  // where the label line or column lies
};
// The tick of `tick_type` and `length` about `line`, with its label `gap` beyond the
// tick's outer end (or beyond the line for inside ticks and none).
TickMark tick_mark(int tick_type, double line, double d, double length, double gap);
// Draws an X-shaped tick (vertical, at window x `at`) or a Y-shaped one (horizontal, at
// window y `at`) in line style 1.
void draw_x_tick(double at, const TickMark& mark);
void draw_y_tick(double at, const TickMark& mark);

// The tick label of a value: F10.d with d = decimals, then 6 blanks (16 characters);
// ten asterisks when the value does not fit.
std::string tick_label(double value, int decimals);
// The label of a whole-number value (0 decimals) without its trailing point, as a
// blank; any other label as it is.
std::string without_trailing_point(std::string label);

// The two layouts, after the common start; the colour is graph_colour.
ChartStatus draw_cartesian_axes(const Graph& graph, std::span<const Axis> axes, double sx,
                                double sy);
ChartStatus draw_polar_axes(std::span<const Axis> axes, double sx, double sy);

}  // namespace charts
