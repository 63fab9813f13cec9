// The Cartesian layout: X and Y axes (linear or logarithmic) on the four sides of the
// plot box, and the category X axis of bar and line graphs.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "charts/axis_drawing.h"
#include "charts/chart_layout.h"
#include "charts/chart_text.h"
#include "charts/graph_window.h"

namespace charts {

namespace {

constexpr double X_LABEL_GAP = 144;          // beyond the tick's outer end
constexpr double Y_LABEL_GAP = 64;           // beyond the tick's outer end
constexpr double X_TITLE_GAP = 288;          // beyond the label line
constexpr double Y_TITLE_GAP = 704;          // beyond the label column
constexpr double Y_TITLE_GAP_VERTICAL = 352; // with vertical labels
constexpr double CATEGORY_LABEL_GAP = 384;   // outside the axis line

int opposite(int position) {
    switch (position) {
        case POSITION_BOTTOM: return POSITION_TOP;
        case POSITION_TOP: return POSITION_BOTTOM;
        case POSITION_LEFT: return POSITION_RIGHT;
        default: return POSITION_LEFT;
    }
}

bool position_suits(const Axis& axis) {
    if (axis.position < POSITION_BOTTOM || axis.position > POSITION_RIGHT) return false;
    const bool horizontal = axis.position == POSITION_BOTTOM || axis.position == POSITION_TOP;
    if (axis.axis_type == AXIS_X) return horizontal;
    if (axis.axis_type == AXIS_Y) return !horizontal;
    return true;
}

bool axes_consistent(std::span<const Axis> axes) {
    if (axes.size() < 2 || axes.size() > 4) return false;
    std::array<bool, 5> taken{};
    for (const Axis& axis : axes) {
        if (!position_suits(axis)) return false;
        if (!(axis.tick_interval > 0) || !(axis.high > axis.low)) return false;
        if (taken[axis.position]) return false;
        taken[axis.position] = true;
    }
    return true;
}

void draw_side(int position) {
    switch (position) {
        case POSITION_BOTTOM:
            draw_styled_line(1, PLOT_LEFT, PLOT_BOTTOM, PLOT_RIGHT, PLOT_BOTTOM);
            break;
        case POSITION_TOP: draw_styled_line(1, PLOT_LEFT, PLOT_TOP, PLOT_RIGHT, PLOT_TOP); break;
        case POSITION_LEFT:
            draw_styled_line(1, PLOT_LEFT, PLOT_BOTTOM, PLOT_LEFT, PLOT_TOP);
            break;
        default: draw_styled_line(1, PLOT_RIGHT, PLOT_TOP, PLOT_RIGHT, PLOT_BOTTOM); break;
    }
}

// Each axis line, and the opposite side of the plot box where no axis lies there.
void draw_axis_lines(std::span<const Axis> axes) {
    std::array<bool, 5> taken{};
    for (const Axis& axis : axes) taken[axis.position] = true;
    for (const Axis& axis : axes) {
        chart_surface().set_colour(axis.axis_colour);
        draw_side(axis.position);
        if (!taken[opposite(axis.position)]) draw_side(opposite(axis.position));
    }
}

// The working scale: logarithmic axes run between whole powers of their base.
TickScale cartesian_tick_scale(const Graph& graph, const Axis& axis) {
    TickScale scale = linear_tick_scale(axis);
    scale.base = log_base(axis.scale);
    if (scale.base != 0) {
        const PlotSpan exponents = plot_span(axis);
        scale.a = exponents.lo;
        scale.c = exponents.hi;
        scale.lo = std::pow(scale.base, scale.a);
        scale.hi = std::pow(scale.base, scale.c);
        scale.interval = scale.base * scale.lo - scale.lo;
    } else if (is_category_graph(graph.graph_type) &&
               (axis.axis_type == AXIS_X || axis.axis_type == AXIS_R)) {
        scale.minor = 1;
    }
    return scale;
}

void draw_zero_line(const Axis& axis, const TickScale& scale) {
    const bool wanted = axis.grid_style == 3 || axis.grid_style == 4 || axis.grid_style == 5;
    if (!wanted || !(scale.lo <= 0)) return;
    if (axis.axis_type != AXIS_X && axis.axis_type != AXIS_Y) return;
    chart_surface().set_colour(axis.tick_colour);
    const double range = scale.hi - scale.lo;
    if (axis.axis_type == AXIS_X) {
        const double x = PLOT_LEFT - PLOT_WIDTH * scale.lo / range;
        draw_styled_line(axis.grid_line_style, x, PLOT_TOP, x, PLOT_BOTTOM);
    } else {
        const double y = PLOT_BOTTOM + PLOT_HEIGHT * scale.lo / range;
        draw_styled_line(axis.grid_line_style, PLOT_LEFT, y, PLOT_RIGHT, y);
    }
}

// Where an axis lies: its line (window y of a bottom or top axis, x of a left or right
// one) and its inward sign.
struct AxisSide {
    double line = 0;
    double d = 0;
};

AxisSide x_side(const Axis& axis) {
    return axis.position == POSITION_TOP ? AxisSide{PLOT_TOP, 1} : AxisSide{PLOT_BOTTOM, -1};
}

AxisSide y_side(const Axis& axis) {
    return axis.position == POSITION_LEFT ? AxisSide{PLOT_LEFT, 1} : AxisSide{PLOT_RIGHT, -1};
}

void draw_grid_line(const Axis& axis, double x1, double y1, double x2, double y2) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_colour(axis.grid_colour);
    draw_styled_line(axis.grid_line_style, x1, y1, x2, y2);
    surface.set_colour(axis.minor_tick_colour);
}

void draw_major_label(const Axis& axis, bool x_axis, double at, double label_line, double sx,
                      double sy, const std::string& label) {
    if (x_axis) {
        draw_text_centred(sx, sy, at, at, label_line, label_line, label);
    } else if (axis.vertical_labels) {
        draw_vertical_text_aligned(sx, sy, label_line, axis.position == POSITION_LEFT, at, at,
                                   label);
    } else {
        draw_text_aligned(sx, sy, label_line, axis.position == POSITION_LEFT, at, at, label);
    }
}

// Where a tick lies along its axis: window x across an X axis, window y up a Y axis.
double tick_position(bool x_axis, const Tick& tick) {
    return x_axis ? PLOT_LEFT + PLOT_WIDTH * tick.fraction
                  : PLOT_BOTTOM - PLOT_HEIGHT * tick.fraction;
}

// Which major ticks carry a label, and in which form.
struct LabelPlan {
    std::size_t every = 1;       // every `every`-th major tick from the first
    bool without_point = false;  // whole-number labels without their trailing point
    int decimals = 0;

    bool labels(std::size_t major_index) const { return major_index % every == 0; }
    std::string text(double value) const {
        const std::string label = tick_label(value, decimals);
        return without_point ? without_trailing_point(label) : label;
    }
};

// The size of a label as drawn in the label font in force, in pixels across and up the
// window (blanks dropped); the labels of a Y axis may be written upwards.
struct LabelSize {
    double across = 0;  // px
    double up = 0;      // px
};

bool written_upwards(const Axis& axis, bool x_axis) { return !x_axis && axis.vertical_labels; }

LabelSize drawn_size(const Axis& axis, bool x_axis, std::string_view label) {
    const std::string_view shown = trimmed(label);
    if (shown.empty()) return {};
    const double length = chart_surface().text_extent(shown);
    const double height = current_font_height();
    return written_upwards(axis, x_axis) ? LabelSize{height, length} : LabelSize{length, height};
}

// How far a label reaches along its axis, in window units.
double reach_along_axis(const Axis& axis, bool x_axis, std::string_view label, double sx,
                        double sy) {
    const LabelSize size = drawn_size(axis, x_axis, label);
    return x_axis ? size.across * sx : size.up * sy;
}

// The least room between neighbouring labels along their axis, in window units: half a
// blank of the label font between labels that follow each other along a line (across an
// X axis, or written upwards), so that a label's trailing point cannot pass for a
// decimal point of the next; none between labels one above the other as lines are.
double label_separation(const Axis& axis, bool x_axis, double sx, double sy) {
    const double half_blank = chart_surface().text_extent(" ") / 2.0;  // px
    if (x_axis) return half_blank * sx;
    return written_upwards(axis, x_axis) ? half_blank * sy : 0;
}

// A major tick's place along the axis and the reach of its label in either form.
struct LabelRoom {
    double at = 0;
    double reach = 0;
    double reach_without_point = 0;
};

bool labels_stand_apart(const std::vector<LabelRoom>& rooms, const LabelPlan& plan,
                        double separation) {
    const auto reach = [&](const LabelRoom& room) {
        return plan.without_point ? room.reach_without_point : room.reach;
    };
    for (std::size_t j = plan.every; j < rooms.size(); j += plan.every) {
        const LabelRoom& a = rooms[j - plan.every];
        const LabelRoom& b = rooms[j];
        if (std::fabs(b.at - a.at) - (reach(a) + reach(b)) / 2 < separation) return false;
    }
    return true;
}

// The labels of an axis stand apart: every major tick labelled as the axis says where
// they do; else the fewest labels left out (every second from the first, then every
// third, ...), each choice first with the labels as they are and then, on a
// whole-number axis, with the labels written without their trailing point.
LabelPlan plan_labels(const Axis& axis, const TickScale& scale, bool x_axis, double sx,
                      double sy) {
    LabelPlan plan{1, false, axis.decimals};
    std::vector<LabelRoom> rooms;
    for (const Tick& tick : major_ticks(scale)) {
        const std::string label = plan.text(tick.value);
        rooms.push_back({tick_position(x_axis, tick), reach_along_axis(axis, x_axis, label, sx, sy),
                         reach_along_axis(axis, x_axis, without_trailing_point(label), sx, sy)});
    }
    const double separation = label_separation(axis, x_axis, sx, sy);
    for (; plan.every < rooms.size(); ++plan.every) {
        for (const bool without_point : {false, true}) {
            plan.without_point = without_point;
            if (labels_stand_apart(rooms, plan, separation)) return plan;
        }
    }
    return plan;
}

// How far a Y label reaches out from its label column, in window units.
double y_label_reach(const Axis& axis, std::string_view label, double sx) {
    return drawn_size(axis, false, label).across * sx;
}

// Where the major labels of an axis lie: the label line of an X axis, or the label
// column of a Y axis, of the last major tick handled, and how far the widest Y label
// reaches out from its column (window units; 0 on an X axis).
struct AxisLabels {
    double line = 0;
    double reach = 0;
};

// Grid line, tick and major label of every tick of an X axis (across the bottom or
// top) or a Y axis (up the left or right side). Only major ticks are labelled, so the
// title goes beyond their labels even when the axis ends on a minor tick.
AxisLabels draw_axis_ticks(const Axis& axis, const TickScale& scale, bool x_axis, double sx,
                           double sy) {
    platform::GraphicsSurface& surface = chart_surface();
    const AxisSide side = x_axis ? x_side(axis) : y_side(axis);
    const double gap = x_axis ? X_LABEL_GAP : Y_LABEL_GAP;
    AxisLabels labels{side.line - gap * side.d, 0};
    const LabelPlan plan = plan_labels(axis, scale, x_axis, sx, sy);
    std::size_t major_index = 0;
    walk_ticks(scale, [&](const Tick& tick) {
        const double at = tick_position(x_axis, tick);
        if (wants_grid_line(axis.grid_style, tick)) {
            if (x_axis) {
                draw_grid_line(axis, at, PLOT_TOP, at, PLOT_BOTTOM);
            } else {
                draw_grid_line(axis, PLOT_LEFT, at, PLOT_RIGHT, at);
            }
        }
        double length = MINOR_TICK_LENGTH;
        if (tick.major) {
            length = MAJOR_TICK_LENGTH;
            surface.set_colour(axis.tick_colour);
        }
        const TickMark mark = tick_mark(axis.tick_type, side.line, side.d, length, gap);
        if (x_axis) {
            draw_x_tick(at, mark);
        } else {
            draw_y_tick(at, mark);
        }
        if (tick.major) {
            labels.line = mark.label;
            if (plan.labels(major_index++)) {
                const std::string label = plan.text(tick.value);
                if (!x_axis) labels.reach = std::max(labels.reach, y_label_reach(axis, label, sx));
                draw_major_label(axis, x_axis, at, mark.label, sx, sy, label);
            }
            surface.set_colour(axis.minor_tick_colour);
        }
    });
    return labels;
}

// How far beyond the label column the centre of a Y title's band lies, in window units,
// with the title font in force: 704 (352 with vertical labels) where the band leaves the
// widest label at least the room it leaves the frame; otherwise midway between the frame
// and the widest label, so that the title leaves both the same room, but never so far
// out that the band passes the frame (whose line the title would cross) and never
// nearer the axis than its usual place.
double y_title_offset(const Axis& axis, const AxisLabels& labels, double sx) {
    const double usual = axis.vertical_labels ? Y_TITLE_GAP_VERTICAL : Y_TITLE_GAP;
    const double half_band = current_font_height() * sx / 2;
    const double d = y_side(axis).d;
    const double frame = d > 0 ? 0 : WINDOW_WIDTH;
    const double column_to_frame = (labels.line - frame) * d;
    const double room_left_labels = usual - half_band - labels.reach;
    const double room_left_frame = column_to_frame - usual - half_band;
    if (room_left_labels >= room_left_frame) return usual;
    const double midway = (labels.reach + column_to_frame) / 2;
    return std::max(usual, std::min(midway, column_to_frame - half_band));
}

// The title beyond the labels: across under (or over) an X axis, upwards beside a Y
// axis, in the title font (or the font in force when that cannot be selected).
void draw_axis_title(const Axis& axis, bool x_axis, const AxisLabels& labels, double sx,
                     double sy) {
    select_chart_font(axis.title_font);
    chart_surface().set_colour(axis.title_colour);
    if (x_axis) {
        const double title_line = labels.line - X_TITLE_GAP * x_side(axis).d;
        draw_text_centred(sx, sy, PLOT_LEFT, PLOT_RIGHT, title_line, title_line,
                          axis.title.view());
        return;
    }
    const double title_band = labels.line - y_title_offset(axis, labels, sx) * y_side(axis).d;
    draw_vertical_text_centred(sx, sy, title_band, title_band, PLOT_TOP, PLOT_BOTTOM,
                               axis.title.view());
}

// An X axis (`x_axis`) or a Y axis: ticks, grid, labels and title.
ChartStatus draw_ticked_axis(const Axis& axis, const TickScale& scale, bool x_axis, double sx,
                             double sy) {
    chart_surface().set_colour(axis.minor_tick_colour);
    if (select_chart_font(axis.label_font) < 0) return CHART_FONT_UNAVAILABLE;
    const AxisLabels labels = draw_axis_ticks(axis, scale, x_axis, sx, sy);
    draw_axis_title(axis, x_axis, labels, sx, sy);
    return CHART_OK;
}

// Ticks at the centre of every category; the category names are drawn with the data.
ChartStatus draw_category_x_axis(const Axis& axis, const TickScale& scale, double sx,
                                 double sy) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_colour(axis.tick_colour);
    if (select_chart_font(axis.label_font) < 0) return CHART_FONT_UNAVAILABLE;
    const AxisSide side = x_side(axis);
    const double label_line = side.line - CATEGORY_LABEL_GAP * side.d;
    const double step = scale.interval / scale.minor;
    const double range = scale.hi - scale.lo;
    const long long last = whole_count(std::round(range / step)) - 1;
    for (long long c = 0; c <= last; ++c) {
        const double x = PLOT_LEFT + PLOT_WIDTH * (static_cast<double>(c) + 0.5) * step / range;
        if (axis.grid_style != 0 && axis.grid_style != 3) {
            surface.set_colour(axis.grid_colour);
            draw_styled_line(axis.grid_line_style, x, PLOT_TOP, x, PLOT_BOTTOM);
            surface.set_colour(axis.tick_colour);
        }
        draw_x_tick(x, tick_mark(axis.tick_type, side.line, side.d, MAJOR_TICK_LENGTH, 0));
    }
    draw_axis_title(axis, true, AxisLabels{label_line, 0}, sx, sy);
    return CHART_OK;
}

ChartStatus draw_cartesian_axis(const Graph& graph, const Axis& axis, double sx, double sy) {
    if (log_base(axis.scale) != 0 && axis.low <= 0) return CHART_INCONSISTENT_AXIS;
    const TickScale scale = cartesian_tick_scale(graph, axis);
    draw_zero_line(axis, scale);
    if (axis.axis_type == AXIS_X) {
        return is_category_graph(graph.graph_type) ? draw_category_x_axis(axis, scale, sx, sy)
                                                   : draw_ticked_axis(axis, scale, true, sx, sy);
    }
    return draw_ticked_axis(axis, scale, false, sx, sy);
}

}  // namespace

ChartStatus draw_cartesian_axes(const Graph& graph, std::span<const Axis> axes, double sx,
                                double sy) {
    if (!axes_consistent(axes)) return CHART_INCONSISTENT_AXIS;
    draw_axis_lines(axes);
    for (const Axis& axis : axes) {
        const ChartStatus status = draw_cartesian_axis(graph, axis, sx, sy);
        if (status != CHART_OK) return status;
    }
    return CHART_OK;
}

}  // namespace charts
