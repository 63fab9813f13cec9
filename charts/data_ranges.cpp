/*
 * Draws the data ranges onto a chart whose axes are already drawn. Every call first checks the
 * axes, the font and the range shapes. The lines of all ranges are drawn first, and then the error
 * bars and markers, so markers sit above every line. Category calls draw bars or lines instead,
 * then labels along the x axis. Every call ends with legend entries, counted in a copy of the
 * Graph that replaces the caller's Graph only if all entries succeed.
 */
#include "charts/data_ranges.h"

#include <algorithm>

#include "charts/chart_layout.h"
#include "charts/chart_text.h"
#include "charts/graph_window.h"
#include "charts/legend.h"
#include "charts/markers.h"

namespace charts {

namespace {

// Category labels are centred on a line this far below PLOT_BOTTOM, or above PLOT_TOP when the x
// axis is at the top.
constexpr double CATEGORY_LABEL_GAP = 342;  // window units outside the plot box
constexpr double BAR_GAP = 16;              // window units between neighbouring bars

// Value k of point p of range r (from 1); the range's bounds were checked before.
double value_of(std::span<const double> data, const DataRange& range, int r, int p, int k) {
    // data_element_index counts from 1, hence the −1.
    return data[static_cast<std::size_t>(data_element_index(range, r, p, k) - 1)];
}

// Every range has points and a values_per_point in [lowest, highest], and the data
// array holds all of them.
bool ranges_usable(std::span<const double> data, std::span<const DataRange> ranges, int lowest,
                   int highest) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const DataRange& range = ranges[i];
        if (range.points < 1) return false;
        if (range.values_per_point < lowest || range.values_per_point > highest) return false;
        // Range i+1 ends at points × values per point × (i+1), because the index formula uses each
        // range's own sizes. With 4 points and 2 values, the third range needs 24 elements.
        const auto needed = static_cast<std::size_t>(range.points) *
                            static_cast<std::size_t>(range.values_per_point) * (i + 1);
        if (needed > data.size()) return false;
    }
    return true;
}

// Window point of an x-y value pair: the polar mapping on a POLAR graph, else the
// plot mapping.
class PointMapping {
public:
    // Spans are computed once here. On a polar graph, x_axis is the R axis and y_axis the Theta
    // axis. The axes are held by reference, so the mapping must not outlive them.
    PointMapping(bool polar, const Axis& x_axis, const Axis& y_axis)
        : polar_(polar), x_axis_(x_axis), y_axis_(y_axis),
          x_span_(plot_span(x_axis)), y_span_(plot_span(y_axis)) {}

    platform::WindowPoint operator()(double x, double y) const {
        if (polar_) return polar_point(x_axis_, y_axis_, x, y);
        return {plot_x(x_span_, x), plot_y(y_span_, y)};
    }
    // Used for error-bar ends, which always go through the plot mapping of the y axis.
    double y(double value) const { return plot_y(y_span_, value); }

private:
    bool polar_;
    const Axis& x_axis_;
    const Axis& y_axis_;
    PlotSpan x_span_;
    PlotSpan y_span_;
};

// The line joining the points of a range in its style and colour.
template <typename PointOf>
void draw_range_line(const DataRange& range, PointOf point_of) {
    chart_surface().set_colour(range.line_colour);
    platform::WindowPoint previous{};
    for (int p = 1; p <= range.points; ++p) {
        const platform::WindowPoint point = point_of(p);
        // A segment joins each point to the one before it, so a range with one point draws no
        // line.
        if (p > 1) draw_styled_line(range.line_style, previous.x, previous.y, point.x, point.y);
        previous = point;
    }
}

// Error bar (value `error_k` of each point, 0 for none) and marker at every point.
template <typename PointOf, typename ValueOf>
void draw_range_points(const DataRange& range, const PointMapping& mapping, int error_k,
                       PointOf point_of, ValueOf value_of_point) {
    for (int p = 1; p <= range.points; ++p) {
        const platform::WindowPoint point = point_of(p);
        if (error_k > 0) {
            // The value just before the error is the y value, and the bar runs from y − e to y +
            // e.
            const double y = value_of_point(p, error_k - 1);
            const double e = value_of_point(p, error_k);
            draw_error_bar(point.x, point.y, mapping.y(y - e), mapping.y(y + e), range.error_bar,
                           range.error_bar_colour);
        }
        draw_marker(point.x, point.y, range.marker, range.marker_colour);
    }
}

// Legend entries for the ranges `wanted`, counted in `graph` (a working copy).
template <typename Wanted>
ChartStatus draw_legend(Graph& graph, std::span<const DataRange> ranges, Wanted wanted) {
    const double sx = units_per_pixel_x(graph);
    const double sy = units_per_pixel_y(graph);
    for (const DataRange& range : ranges) {
        if (!wanted(range)) continue;
        // The count grows before the capacity check. With capacity 2, a third wanted range gives 3
        // > 2 and fails.
        graph.legend_entries += 1;
        if (graph.legend_entries > graph.legend_capacity) return CHART_WRONG_GRAPH_TYPE;
        if (select_chart_font(range.legend_font) <= 0) return CHART_FONT_UNAVAILABLE;
        draw_legend_entry(sx, sy, graph.legend_entries, graph.legend_capacity, range,
                          graph.graph_colour);
    }
    return CHART_OK;
}

// Category positions assume one unit per category from 0 to points, so the x axis must be linear
// over exactly that span with ticks of 1.
bool category_x_axis_suits(const Axis& x_axis, int points) {
    return x_axis.scale == SCALE_LINEAR && x_axis.low == 0 && x_axis.high == points &&
           x_axis.tick_interval == 1;
}

bool share_points(std::span<const DataRange> ranges) {
    for (const DataRange& range : ranges) {
        // Every range must have as many points as the first range, because bars and labels use
        // that single count.
        if (range.points != ranges.front().points) return false;
    }
    return true;
}

void draw_bars(std::span<const double> data, std::span<const DataRange> ranges,
               const PlotSpan& x_span, const PlotSpan& y_span, const Axis& y_axis) {
    const int points = ranges.front().points;
    // For 3 ranges the bar width is 1/3.5 ≈ 0.286 of a category. The bars together take (n + 0.25)
    // widths, which leaves width/4 on each side of the group.
    const double width = 1 / (static_cast<double>(ranges.size()) + 0.5);  // category units
    const double base =
        y_axis.low < 0 ? static_cast<double>(static_cast<float>(plot_y(y_span, 0))) : PLOT_BOTTOM;
    for (int c = 1; c <= points; ++c) {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const DataRange& range = ranges[i];
            const int r = static_cast<int>(i) + 1;
            const double left = (c - 1) + width / 4 + (r - 1) * width;
            const double top = plot_y(y_span, value_of(data, range, r, c, 1));
            // The width is converted from category units to window units, then the gap is
            // subtracted. For example, 5 points and 3 ranges give 0.286 × 7640 / 5 − 16 ≈ 421.
            draw_filled_box(plot_x(x_span, left), base, width * PLOT_WIDTH / points - BAR_GAP,
                            top - base, range.fill_style, range.fill_colour);
        }
    }
}

void draw_category_lines(const Graph& graph, std::span<const double> data,
                         std::span<const DataRange> ranges, const PointMapping& mapping) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const DataRange& range = ranges[i];
        // Each category is drawn at its centre, c − 0.5.
        const auto point_of = [&](int c) { return mapping(c - 0.5, value_of(data, range, r, c, 1)); };
        // A range without a line style is drawn as markers only, as x-y ranges are.
        if (range.line_style != 0) draw_range_line(range, point_of);
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const DataRange& range = ranges[i];
        const auto point_of = [&](int c) { return mapping(c - 0.5, value_of(data, range, r, c, 1)); };
        const auto value_at = [&](int c, int k) { return value_of(data, range, r, c, k); };
        // Error bars need a second value per point to read the error from.
        const bool errors = graph.graph_type == LINE_ERROR_BARS && range.values_per_point >= 2;
        draw_range_points(range, mapping, errors ? 2 : 0, point_of, value_at);
    }
}

ChartStatus draw_category_labels(std::span<const std::string_view> labels, int points,
                                 const PlotSpan& x_span, const Axis& x_axis, double sx,
                                 double sy) {
    if (select_chart_font(x_axis.label_font) <= 0) return CHART_FONT_UNAVAILABLE;
    chart_surface().set_colour(x_axis.axis_colour);
    const double line = x_axis.position == POSITION_TOP ? PLOT_TOP - CATEGORY_LABEL_GAP
                                                        : PLOT_BOTTOM + CATEGORY_LABEL_GAP;
    // Labels beyond points are ignored, and categories beyond the labels given stay unlabelled.
    const auto shown = std::min(static_cast<std::size_t>(points), labels.size());
    for (std::size_t c = 1; c <= shown; ++c) {
        const double x = plot_x(x_span, static_cast<double>(c) - 0.5);
        // Equal bounds centre the text on the point itself.
        draw_text_centred(sx, sy, x, x, line, line, labels[c - 1]);
    }
    return CHART_OK;
}

}  // namespace

ChartStatus draw_data_ranges(Graph& graph, std::span<const double> data,
                             std::span<const DataRange> ranges, const Axis& x_axis,
                             const Axis& y_axis) {
    if (graph.axes_drawn == 0) return CHART_AXES_NOT_DRAWN;
    if (select_chart_font(graph.title_font) <= 0) return CHART_FONT_UNAVAILABLE;
    // X-y ranges need x and y, and optionally an error, so 2 or 3 values per point.
    if (!ranges_usable(data, ranges, 2, 3)) return CHART_INVALID_RANGE;

    const PointMapping mapping(graph.graph_type == POLAR, x_axis, y_axis);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const DataRange& range = ranges[i];
        const auto point_of = [&](int p) {
            return mapping(value_of(data, range, r, p, 1), value_of(data, range, r, p, 2));
        };
        // All lines are drawn first, so the markers of the second loop are not covered by any
        // range's line.
        if (range.line_style != 0) draw_range_line(range, point_of);
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const DataRange& range = ranges[i];
        // A range without a marker also gets no error bars.
        if (range.marker == 0) continue;
        const auto point_of = [&](int p) {
            return mapping(value_of(data, range, r, p, 1), value_of(data, range, r, p, 2));
        };
        const auto value_at = [&](int p, int k) { return value_of(data, range, r, p, k); };
        const bool error_graph =
            graph.graph_type == XY_ERROR_BARS || graph.graph_type == LINE_ERROR_BARS;
        // The error is value 3, and value 2 is the y it is applied to.
        const bool errors = error_graph && range.values_per_point >= 3;
        draw_range_points(range, mapping, errors ? 3 : 0, point_of, value_at);
    }

    // The legend counts go into a copy, which is committed only when every entry succeeds.
    Graph counted = graph;
    const ChartStatus status =
        draw_legend(counted, ranges, [](const DataRange& range) { return range.in_legend; });
    if (status != CHART_OK) return status;
    graph = counted;
    return CHART_OK;
}

ChartStatus draw_data_range(Graph& graph, std::span<const double> data, const DataRange& range,
                            const Axis& x_axis, const Axis& y_axis) {
    return draw_data_ranges(graph, data, std::span<const DataRange>(&range, 1), x_axis, y_axis);
}

ChartStatus draw_category_ranges(Graph& graph, std::span<const std::string_view> labels,
                                 std::span<const double> data,
                                 std::span<const DataRange> ranges, const Axis& x_axis,
                                 const Axis& y_axis) {
    if (ranges.empty()) return CHART_COUNT_BELOW_ONE;
    if (graph.axes_drawn == 0) return CHART_AXES_NOT_DRAWN;
    if (select_chart_font(graph.title_font) <= 0) return CHART_FONT_UNAVAILABLE;
    // Category values may carry 1 to 3 values per point. Value 1 is what gets drawn, and value 2
    // is the error.
    if (!ranges_usable(data, ranges, 1, 3) || !share_points(ranges)) return CHART_INVALID_RANGE;
    const int points = ranges.front().points;
    if (!category_x_axis_suits(x_axis, points)) return CHART_INCONSISTENT_AXIS;

    const PlotSpan x_span = plot_span(x_axis);  // from 0 to the number of categories
    const PlotSpan y_span = plot_span(y_axis);
    if (graph.graph_type == BAR) {
        draw_bars(data, ranges, x_span, y_span, y_axis);
    } else {
        draw_category_lines(graph, data, ranges, PointMapping(false, x_axis, y_axis));
    }

    const double sx = units_per_pixel_x(graph);
    const double sy = units_per_pixel_y(graph);
    ChartStatus status = draw_category_labels(labels, points, x_span, x_axis, sx, sy);
    if (status != CHART_OK) return status;
    Graph counted = graph;
    // Every category range gets a legend entry, whatever its in_legend flag says.
    status = draw_legend(counted, ranges, [](const DataRange&) { return true; });
    if (status != CHART_OK) return status;
    graph = counted;
    return CHART_OK;
}

ChartStatus draw_category_range(Graph& graph, std::span<const std::string_view> labels,
                                std::span<const double> data, const DataRange& range,
                                const Axis& x_axis, const Axis& y_axis) {
    return draw_category_ranges(graph, labels, data, std::span<const DataRange>(&range, 1),
                                x_axis, y_axis);
}

}  // namespace charts
