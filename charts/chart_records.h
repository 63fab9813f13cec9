#pragma once
// The chart library's records: one Graph per chart, one DataRange per data series and
// one Axis per axis, all owned by the caller and passed to every library routine, and
// the status codes the routines return. The values themselves lie in a separate data
// array of 64-bit reals, data(values per point, points, ranges), indexed from 1 with the
// first index varying fastest (see data_element_index).
//
// Window units: every drawing routine works in a virtual window 10240 units across and
// 7680 down, y growing downwards, mapped onto the graph's pixel region.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace charts {

// A fixed-length, blank-padded text field: longer texts are cut, shorter ones padded.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t length = N;

    FixedText() { chars_.fill(' '); }
    explicit FixedText(std::string_view text) { assign(text); }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    std::string_view view() const { return {chars_.data(), N}; }
    bool operator==(const FixedText&) const = default;

private:
    void assign(std::string_view text) {
        chars_.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), N), chars_.begin());
    }

    std::array<char, N> chars_;
};

// The graph_type field; the first three are category graphs, the last three x-y graphs.
enum GraphType : int {
    BAR = 1,              // category: one value per point, drawn as bars
    LINE = 2,             // category: one value per point, a line with markers
    LINE_ERROR_BARS = 3,  // category: value and error per point
    XY = 4,               // x-y: x and y per point
    XY_ERROR_BARS = 5,    // x-y: x, y and error per point
    POLAR = 6,            // x-y data read as radius and angle
};

bool is_category_graph(int graph_type);

// The result of every library routine.
enum ChartStatus : int {
    CHART_OK = 0,
    CHART_WINDOW_UNUSABLE = 1,    // region does not fit the window, or no config reset
    CHART_FONT_UNAVAILABLE = 2,   // a chart font cannot be selected
    CHART_WRONG_GRAPH_TYPE = 3,   // wrong graph family, or legend capacity exceeded
    CHART_INCONSISTENT_AXIS = 4,  // an axis does not suit the graph or the other axes
    CHART_EMPTY_RANGE = 5,        // the data give no usable axis range
    CHART_INVALID_RANGE = 6,      // a DataRange has no points or unusable values_per_point
    CHART_COUNT_BELOW_ONE = 7,    // a count of points, ranges or axes below 1
    CHART_AXES_NOT_DRAWN = 8,     // data drawn before the axes of this Graph
};

// Axis.axis_type values.
inline constexpr int AXIS_X = 0;
inline constexpr int AXIS_Y = 1;
inline constexpr int AXIS_R = 2;      // radius
inline constexpr int AXIS_THETA = 3;  // angle

// Axis.scale values.
inline constexpr int SCALE_LINEAR = 0;
inline constexpr int SCALE_LOG10 = 1;
inline constexpr int SCALE_LN = 2;
inline constexpr int SCALE_LOG2 = 3;

// Axis.position values (for a Theta axis: the angle of its first tick).
inline constexpr int POSITION_BOTTOM = 1;
inline constexpr int POSITION_TOP = 2;
inline constexpr int POSITION_LEFT = 3;
inline constexpr int POSITION_RIGHT = 4;

// DataRange.data_kind values.
inline constexpr int DATA_XY = 1;
inline constexpr int DATA_CATEGORY = 2;

// Colours are palette numbers, fonts chart fonts 1 to 6, line styles 0 to 10.
struct Graph {
    FixedText<40> title;
    int title_font = 0;         // also tested by the data-drawing routines
    int title_colour = 0;
    FixedText<40> subtitle;
    int subtitle_font = 0;
    int subtitle_colour = 0;
    int graph_type = 0;         // a GraphType, stored without a range check
    int graph_colour = 0;       // outer frame, legend box and, by default, every axis
    int background_colour = 0;  // fills the graph region
    int region_x0 = 0;          // px, upper-left corner in the child window
    int region_y0 = 0;          // px
    int region_x1 = 0;          // px, lower-right corner (inclusive)
    int region_y1 = 0;          // px
    bool reset_window = false;  // reset the window configuration before the first drawing

    // Bookkeeping of the library; only default_graph resets it.
    int ranges_defaulted = 0;  // drives range titles and the colour, marker, fill cycles
    int x_axes_defaulted = 0;  // X and R axes
    int y_axes_defaulted = 0;  // Y and Theta axes
    int axes_drawn = 0;        // successful draw_graph_axes calls
    int legend_capacity = 0;   // sum of the range counts declared to draw_graph_axes
    int legend_entries = 0;    // legend entries drawn so far

    bool operator==(const Graph&) const = default;
};

struct DataRange {
    FixedText<20> title;        // legend text
    int legend_font = 0;
    int colour = 0;             // legend text colour
    int marker = 0;             // 0 none, 1 to 10
    int marker_colour = 0;
    int line_style = 0;         // 0 none
    int line_colour = 0;
    int fill_style = 0;         // bar and legend-box fill, 0 none
    int fill_colour = 0;
    int error_bar = 0;          // 0 none, 1 thin, 2 thick
    int error_bar_colour = 0;
    int data_kind = 0;          // DATA_XY or DATA_CATEGORY
    bool value_order = false;   // true: the values of a point in natural order
    bool in_legend = false;     // draw a legend entry for this range
    int points = 0;
    int values_per_point = 0;
    double x_lowest = 0;        // extent used by automatic X and R axes
    double x_highest = 0;
    double y_lowest = 0;        // extent used by automatic Y and Theta axes
    double y_highest = 0;

    bool operator==(const DataRange&) const = default;
};

struct Axis {
    FixedText<25> title;
    int title_font = 0;
    int title_colour = 0;
    int label_font = 0;            // chart font of the tick labels
    bool vertical_labels = false;  // Y-axis tick labels written vertically
    int position = 0;              // POSITION_*; Theta: the angle of the first tick
    int axis_type = 0;             // AXIS_*
    int axis_colour = 0;
    int scale = 0;                 // SCALE_*
    bool theta_clockwise = false;
    double low = 0;                // axis units
    double high = 0;               // axis units
    double tick_interval = 0;      // axis units between major ticks (1 decade when log)
    int decimals = 0;              // decimals of the tick labels
    int tick_type = 0;             // 0 none, 1 inside, 2 outside, 3 both sides
    int tick_colour = 0;           // major ticks and their labels
    int minor_tick_colour = 0;
    int minor_ticks = 0;           // subdivisions of each major interval
    int grid_style = 0;            // 0 none, 1 major, 2 major+minor, 3 zero line,
                                   // 4 major+zero line, 5 major+minor+zero line
    int grid_line_style = 0;
    int grid_colour = 0;

    bool operator==(const Axis&) const = default;
};

// Position (from 1) of value k of point p of range r in the data array, taking points
// and values_per_point from `range`; -1 when k or p lies outside the range.
int data_element_index(const DataRange& range, int r, int p, int k);

}  // namespace charts
