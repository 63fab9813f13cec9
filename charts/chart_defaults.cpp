/*
 * Fills the Graph, DataRange and Axis records with default values. default_graph copies a fixed
 * template. The range routines build each range from shared defaults plus x-y or category
 * settings, then scan the data for its extents. default_axis places, checks and scales one axis
 * from those extents. The counters ranges_defaulted, x_axes_defaulted and y_axes_defaulted persist
 * in the Graph between calls, so each new range or axis continues the title, colour, marker, fill
 * and position sequences. No routine changes the caller's records before its last check: range
 * checks come before the loop, and default_axis writes back its copies only at the end.
 */
#include "charts/chart_defaults.h"

#include <array>
#include <string>

#include "charts/axis_scaling.h"
#include "platform/field_format.h"

namespace charts {

namespace {

// Colours, fill styles and markers given to the ranges of a chart in turn.
constexpr std::array<int, 16> COLOUR_CYCLE = {15, 14, 13, 11, 7, 10, 12, 9,
                                              6,  5,  3,  8,  2, 4, 0,  1};
// Fill styles repeat every six ranges, independently of the 16-entry colour cycle.
constexpr std::array<int, 6> FILL_CYCLE = {3, 4, 5, 6, 2, 1};
// Markers run from 1 to 10 and then start again at 1.
constexpr int MARKER_CYCLE_LENGTH = 10;

// The region spans pixels 0..639 by 0..479, because region_x0 and region_y0 keep their zero
// initialisers. The bookkeeping counters also stay zero, which is how default_graph resets them.
Graph graph_template() {
    Graph graph;
    graph.title = "Graph";
    graph.title_font = 1;
    graph.title_colour = 14;
    graph.subtitle_font = 2;
    graph.subtitle_colour = 7;
    graph.graph_colour = 15;
    graph.background_colour = 1;
    graph.region_x1 = 639;
    graph.region_y1 = 479;
    graph.reset_window = true;
    return graph;
}

// "Data Range" and the range's number in two characters ("**" from 100 on).
std::string range_title(int count) {
    return "Data Range" + platform::format_integer(count, 2);
}

// The defaults every range shares; `count` is the range's number on this chart.
DataRange common_range_defaults(int count, int points, bool error_bars, int per_point) {
    DataRange range;
    range.title = range_title(count);
    range.legend_font = 2;
    // count starts at 1 (it comes from ++ranges_defaulted), so the index is never negative. Counts
    // 1 and 17 both give index 0 and colour 15, and count 5 gives colour 7.
    range.colour = COLOUR_CYCLE[(count - 1) % COLOUR_CYCLE.size()];
    // Count 11 gives (10 % 10) + 1 = 1, the same marker as count 1.
    range.marker = (count - 1) % MARKER_CYCLE_LENGTH + 1;
    range.marker_colour = range.colour;
    range.line_style = 1;
    range.line_colour = range.colour;
    range.error_bar = error_bars ? 1 : 0;
    range.error_bar_colour = error_bars ? range.colour : 0;
    // Natural order makes data_element_index use k as given, so value 1 is x (or the category
    // value) and value 2 is y (or the error).
    range.value_order = true;
    range.points = points;
    range.values_per_point = per_point;
    return range;
}

// Bars carry no markers and no lines; their fill follows its own cycle.
void make_bar_range(DataRange& range, int count) {
    range.marker = 0;
    range.marker_colour = 0;
    range.line_style = 0;
    range.line_colour = 0;
    range.fill_colour = range.colour;
    // Count 7 wraps to index 0 and gets fill 3, like count 1.
    range.fill_style = FILL_CYCLE[(count - 1) % FILL_CYCLE.size()];
}

// Smallest value - error and largest value + error of value `k` over the points of
// range r; `error_k` is the error's value number, 0 for none. The first point sets
// both; a later one replaces them only when strictly beyond.
void value_extent(const DataRange& range, int r, std::span<const double> data, int k,
                  int error_k, double& lowest, double& highest) {
    // The caller has already checked that the data array holds every point, so each index found
    // here lies within it. Equal values keep the earlier extent.
    for (int p = 1; p <= range.points; ++p) {
        const double value = data[data_element_index(range, r, p, k) - 1];
        const double error = error_k > 0 ? data[data_element_index(range, r, p, error_k) - 1] : 0.0;
        const double low = value - error;
        const double high = value + error;
        if (p == 1 || low < lowest) lowest = low;
        if (p == 1 || high > highest) highest = high;
    }
}

// Values stored per point by the defaults: value (and error) for category graphs, x
// and y (and error) for x-y graphs.
int default_values_per_point(int graph_type) {
    // BAR and LINE store 1 value per point, LINE_ERROR_BARS 2, XY_ERROR_BARS 3, and XY, POLAR or
    // any other type 2.
    if (is_category_graph(graph_type)) return graph_type == LINE_ERROR_BARS ? 2 : 1;
    return graph_type == XY_ERROR_BARS ? 3 : 2;
}

// The product is taken in size_t so that large counts do not overflow int. For example, 10 points
// × 2 values × 3 ranges needs at least 60 elements. points is already known to be at least 1 here.
bool data_holds(std::span<const double> data, int points, int per_point, std::size_t nranges) {
    return static_cast<std::size_t>(points) * static_cast<std::size_t>(per_point) * nranges <=
           data.size();
}

// count numbers the range across the whole chart, for titles and cycles. r is its position in this
// call's data array. The x extent comes from value 1, and the y extent from value 2 widened by the
// error in value 3 when the graph has error bars.
DataRange xy_range(int count, int points, int graph_type, std::span<const double> data, int r) {
    const bool error_bars = graph_type == XY_ERROR_BARS;
    DataRange range =
        common_range_defaults(count, points, error_bars, default_values_per_point(graph_type));
    range.data_kind = DATA_XY;
    value_extent(range, r, data, 1, 0, range.x_lowest, range.x_highest);
    value_extent(range, r, data, 2, error_bars ? 3 : 0, range.y_lowest, range.y_highest);
    return range;
}

// The x extent is fixed at 0 to points, one unit per category. The y extent comes from value 1,
// widened by value 2 on LINE_ERROR_BARS. make_bar_range runs after the shared defaults so that it
// overrides their markers and lines.
DataRange category_range(int count, int points, int graph_type, std::span<const double> data,
                         int r) {
    const bool error_bars = graph_type == LINE_ERROR_BARS;
    DataRange range =
        common_range_defaults(count, points, error_bars, default_values_per_point(graph_type));
    if (graph_type == BAR) make_bar_range(range, count);
    range.data_kind = DATA_CATEGORY;
    range.x_lowest = 0;
    range.x_highest = points;
    value_extent(range, r, data, 1, error_bars ? 2 : 0, range.y_lowest, range.y_highest);
    return range;
}

// Every check precedes the loop, so a failing call changes neither the Graph nor the ranges. r
// restarts at 1 on each call, but count does not. Two calls of two ranges each therefore number
// the ranges 1, 2, 3, 4 while each call reads its own data from range 1.
ChartStatus default_ranges(Graph& graph, int points, std::span<const double> data,
                           std::span<DataRange> ranges, bool category) {
    if (points < 1 || ranges.empty()) return CHART_COUNT_BELOW_ONE;
    // A call through the category entry points needs BAR, LINE or LINE_ERROR_BARS, and a call
    // through the x-y entry points needs any other type.
    if (is_category_graph(graph.graph_type) != category) return CHART_WRONG_GRAPH_TYPE;
    const int per_point = default_values_per_point(graph.graph_type);
    if (!data_holds(data, points, per_point, ranges.size())) return CHART_INVALID_RANGE;

    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int count = ++graph.ranges_defaulted;
        const int r = static_cast<int>(i) + 1;
        ranges[i] = category ? category_range(count, points, graph.graph_type, data, r)
                             : xy_range(count, points, graph.graph_type, data, r);
    }
    return CHART_OK;
}

// Title and position of a new axis by its type, counting it in the Graph; false for
// an unknown type.
bool place_axis(Graph& graph, int axis_type, Axis& axis) {
    switch (axis_type) {
        case AXIS_X:
        case AXIS_R:
            axis.title = axis_type == AXIS_X ? "X Axis" : "R Axis";
            // The first X or R axis goes at the bottom and every later one at the top. X and R
            // axes share this single counter.
            axis.position = graph.x_axes_defaulted == 0 ? POSITION_BOTTOM : POSITION_TOP;
            ++graph.x_axes_defaulted;
            return true;
        case AXIS_Y:
        case AXIS_THETA:
            axis.title = axis_type == AXIS_Y ? "Y Axis" : "Theta Axis";
            axis.position = graph.y_axes_defaulted == 0 ? POSITION_LEFT : POSITION_RIGHT;
            // A Theta axis always sits on the right but still counts as a y axis, so a Y axis
            // placed after it also lands on the right.
            if (axis_type == AXIS_THETA) axis.position = POSITION_RIGHT;
            ++graph.y_axes_defaulted;
            return true;
        default:
            return false;
    }
}

// R and Theta axes suit only POLAR graphs, and X and Y axes only the other types. The scale must
// also lie within SCALE_LINEAR..SCALE_LOG2.
bool axis_suits_graph(const Graph& graph, int axis_type, int scale) {
    const bool polar_axis = axis_type == AXIS_R || axis_type == AXIS_THETA;
    if (polar_axis != (graph.graph_type == POLAR)) return false;
    return scale >= SCALE_LINEAR && scale <= SCALE_LOG2;
}

}  // namespace

ChartStatus default_graph(int graph_type, Graph& graph) {
    graph = graph_template();
    graph.graph_type = graph_type;
    return CHART_OK;
}

ChartStatus default_data_ranges(Graph& graph, int points, std::span<const double> data,
                                std::span<DataRange> ranges) {
    return default_ranges(graph, points, data, ranges, false);
}

ChartStatus default_data_range(Graph& graph, int points, std::span<const double> data,
                               DataRange& range) {
    return default_data_ranges(graph, points, data, std::span<DataRange>(&range, 1));
}

ChartStatus default_category_ranges(Graph& graph, int points,
                                    std::span<const std::string_view> /*labels*/,
                                    std::span<const double> data, std::span<DataRange> ranges) {
    return default_ranges(graph, points, data, ranges, true);
}

ChartStatus default_category_range(Graph& graph, int points,
                                   std::span<const std::string_view> labels,
                                   std::span<const double> data, DataRange& range) {
    return default_category_ranges(graph, points, labels, data, std::span<DataRange>(&range, 1));
}

ChartStatus default_axis(Graph& graph, std::span<const DataRange> ranges, int axis_type,
                         int scale, Axis& axis) {
    if (ranges.empty()) return CHART_COUNT_BELOW_ONE;
    // Work on copies, so the caller's axis counters and axis stay as they were if any later step
    // fails.
    Graph counted = graph;
    Axis filled = axis;
    // An unknown axis type is rejected here, before the graph-type and scale check.
    if (!place_axis(counted, axis_type, filled)) return CHART_INCONSISTENT_AXIS;
    if (!axis_suits_graph(graph, axis_type, scale)) return CHART_INCONSISTENT_AXIS;

    filled.axis_type = axis_type;
    filled.scale = scale;
    filled.axis_colour = graph.graph_colour;
    filled.title_font = graph.title_font;
    filled.title_colour = graph.title_colour;
    filled.label_font = 6;
    filled.vertical_labels = false;
    filled.theta_clockwise = false;

    AxisScaling scaling;
    // Any status other than CHART_OK is returned unchanged, and the caller's Graph and Axis are
    // left untouched.
    const ChartStatus status = scale_axis(graph, ranges, axis_type, scale, scaling);
    if (status != CHART_OK) return status;
    filled.low = scaling.low;
    filled.high = scaling.high;
    filled.tick_interval = scaling.tick_interval;
    filled.minor_ticks = scaling.minor_ticks;
    filled.decimals = scaling.decimals;

    filled.tick_colour = filled.axis_colour;
    // The minor ticks take the tick colour modulo 8, so colour 15 gives 7 and colour 14 gives 6.
    filled.minor_tick_colour = filled.tick_colour % 8;
    // Ticks go on both sides, with grid lines at major ticks only.
    filled.tick_type = 3;
    filled.grid_style = 1;
    filled.grid_line_style = 5;
    filled.grid_colour = filled.tick_colour;

    // Commit the counted axis and the filled record together, only after every step has succeeded.
    graph = counted;
    axis = filled;
    return CHART_OK;
}

ChartStatus default_axis_one_range(Graph& graph, const DataRange& range, int axis_type,
                                   int scale, Axis& axis) {
    return default_axis(graph, std::span<const DataRange>(&range, 1), axis_type, scale, axis);
}

}  // namespace charts
