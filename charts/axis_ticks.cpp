/*
 * Shared tick helpers: a linear TickScale is built from an Axis, walked to collect its major
 * ticks, tested for grid lines, turned into tick-mark extents across the axis line, and formatted
 * as fixed-width labels. decimals_telling_labels_apart chains these steps. It gathers the major
 * ticks and raises the decimal count until every pair of neighbouring labels differs.
 */
#include <algorithm>

#include "charts/axis_drawing.h"
#include "charts/axes.h"
#include "charts/graph_window.h"
#include "platform/field_format.h"

namespace charts {

namespace {
constexpr int TICK_INSIDE = 1;
constexpr int TICK_OUTSIDE = 2;
constexpr int TICK_BOTH = 3;
constexpr int LABEL_WIDTH = 10;
constexpr int MAX_LABEL_DECIMALS = 99;  // the two digits of the run-time built format
constexpr int MOST_TELLING_DECIMALS = LABEL_WIDTH - 1;  // "0." and the rest of the field
const std::string LABEL_PADDING(6, ' ');
}  // namespace

TickScale linear_tick_scale(const Axis& axis) {
    TickScale scale;
    scale.lo = axis.low;
    scale.hi = axis.high;
    scale.interval = axis.tick_interval;
    scale.minor = axis.minor_ticks;
    return scale;
}

// Each kept tick keeps its index and last from the full walk, so wants_grid_line can still
// recognise the axis ends.
std::vector<Tick> major_ticks(const TickScale& scale) {
    std::vector<Tick> majors;
    walk_ticks(scale, [&](const Tick& tick) {
        if (tick.major) majors.push_back(tick);
    });
    return majors;
}

bool wants_grid_line(int grid_style, const Tick& tick) {
    if (!tick.major) return grid_style == 2 || grid_style == 5;
    const bool major_grid = grid_style == 1 || grid_style == 2 || grid_style == 4 || grid_style == 5;
    // Only major ticks are spared at the ends: an axis ending on a minor tick still gets a minor
    // grid line there under styles 2 and 5.
    return major_grid && tick.index != 0 && tick.index != tick.last;
}

// Worked case: an outside tick of length 240 with gap 144 and d = -1 spans line+240 to line, and
// its label lies at line+384.
TickMark tick_mark(int tick_type, double line, double d, double length, double gap) {
    const double inner = line + length * d;
    const double outer = line - length * d;
    switch (tick_type) {
        case TICK_INSIDE: return {true, inner, line, line - gap * d};
        case TICK_OUTSIDE: return {true, outer, line, line - (length + gap) * d};
        case TICK_BOTH: return {true, inner, outer, line - (length + gap) * d};
        default: return {false, line, line, line - gap * d};
    }
}

void draw_x_tick(double at, const TickMark& mark) {
    if (mark.drawn) draw_styled_line(1, at, mark.from, at, mark.to);
}

// A Y-shaped tick runs the other way: from the line (or the outer end) inwards.
void draw_y_tick(double at, const TickMark& mark) {
    if (mark.drawn) draw_styled_line(1, mark.to, at, mark.from, at);
}

std::string tick_label(double value, int decimals) {
    // A negative count is shown as 0 decimals.
    const int shown = std::clamp(decimals, 0, MAX_LABEL_DECIMALS);
    return platform::format_fixed(value, LABEL_WIDTH, shown) + LABEL_PADDING;
}

// Only the last non-blank character is checked, so a label with a trailing point loses it while
// one with decimals is untouched.
std::string without_trailing_point(std::string label) {
    const std::size_t point = label.find_last_not_of(' ');
    if (point != std::string::npos && label[point] == '.') label[point] = ' ';
    return label;
}

namespace {

// Only adjacent ticks are compared; distant ticks with equal labels do not count.
bool neighbours_differ(const std::vector<Tick>& majors, int decimals) {
    for (std::size_t j = 1; j < majors.size(); ++j) {
        if (tick_label(majors[j - 1].value, decimals) == tick_label(majors[j].value, decimals)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int decimals_telling_labels_apart(const Axis& axis, int fewest) {
    const std::vector<Tick> majors = major_ticks(linear_tick_scale(axis));
    // For ticks 10, 10.1 and 10.2 with fewest 0, all three labels read 10 at 0 decimals, so the
    // loop returns 1.
    for (int decimals = std::max(fewest, 0); decimals <= MOST_TELLING_DECIMALS; ++decimals) {
        if (neighbours_differ(majors, decimals)) return decimals;
    }
    return fewest;
}

}  // namespace charts
