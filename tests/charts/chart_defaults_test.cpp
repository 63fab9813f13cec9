// Chart records and their defaults: the template, the range cycles, the extents, the
// axis positions and the rule that a failing call changes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/chart_defaults.h"
#include "platform/field_format.h"

namespace charts {
namespace {

// Returns a Graph filled by default_graph; the status of that call is not checked here.
Graph fresh_graph(int graph_type) {
    Graph graph;
    default_graph(graph_type, graph);
    return graph;
}

// Each field is first set away from its default, so the checks show that default_graph overwrites
// it rather than leaving the old value.
TEST(DefaultGraph, FillsTheTemplateAndResetsTheBookkeeping) {
    Graph graph;
    graph.ranges_defaulted = 5;
    graph.x_axes_defaulted = 2;
    graph.y_axes_defaulted = 2;
    graph.axes_drawn = 3;
    graph.legend_capacity = 9;
    graph.legend_entries = 4;
    graph.title = "Old";
    ASSERT_EQ(default_graph(POLAR, graph), CHART_OK);

    // Titles are fixed-width: the graph title and subtitle are 40 characters, blank-padded on the
    // right.
    EXPECT_EQ(graph.title.view(), std::string("Graph") + std::string(35, ' '));
    EXPECT_EQ(graph.title_font, 1);
    EXPECT_EQ(graph.title_colour, 14);
    EXPECT_EQ(graph.subtitle.view(), std::string(40, ' '));
    EXPECT_EQ(graph.subtitle_font, 2);
    EXPECT_EQ(graph.subtitle_colour, 7);
    EXPECT_EQ(graph.graph_type, POLAR);
    EXPECT_EQ(graph.graph_colour, 15);
    EXPECT_EQ(graph.background_colour, 1);
    EXPECT_EQ(graph.region_x0, 0);
    EXPECT_EQ(graph.region_y0, 0);
    EXPECT_EQ(graph.region_x1, 639);
    EXPECT_EQ(graph.region_y1, 479);
    EXPECT_TRUE(graph.reset_window);
    // The bookkeeping counters go back to zero. Later range and axis defaults number themselves
    // from these counters.
    EXPECT_EQ(graph.ranges_defaulted, 0);
    EXPECT_EQ(graph.x_axes_defaulted, 0);
    EXPECT_EQ(graph.y_axes_defaulted, 0);
    EXPECT_EQ(graph.axes_drawn, 0);
    EXPECT_EQ(graph.legend_capacity, 0);
    EXPECT_EQ(graph.legend_entries, 0);
}

// An unknown type such as 42 is stored as given.
TEST(DefaultGraph, StoresAnyGraphTypeUnchecked) {
    EXPECT_EQ(fresh_graph(42).graph_type, 42);
}

// With value_order true the 1-based index is k + values_per_point × ((p − 1) + points × (r − 1)).
// For range 2, point 1, value 1 that is 1 + 3 × (0 + 4) = 13.
TEST(DataElementIndex, FollowsTheArrayLayoutAndValueOrder) {
    DataRange range;
    range.points = 4;
    range.values_per_point = 3;
    range.value_order = true;
    EXPECT_EQ(data_element_index(range, 1, 1, 1), 1);
    EXPECT_EQ(data_element_index(range, 1, 2, 3), 6);
    EXPECT_EQ(data_element_index(range, 2, 1, 1), 13);
    EXPECT_EQ(data_element_index(range, 3, 4, 2), 2 + 3 * (3 + 4 * 2));

    // With value_order false the value slot is reversed within a point, values_per_point + 1 − k,
    // so value 1 of 3 sits in slot 3. Range 2, point 2, value 2 gives 2 + 3 × (1 + 4) = 17.
    range.value_order = false;
    EXPECT_EQ(data_element_index(range, 1, 1, 1), 3);  // value 1 is the third stored
    EXPECT_EQ(data_element_index(range, 1, 1, 3), 1);
    EXPECT_EQ(data_element_index(range, 2, 2, 2), 2 + 3 * (1 + 4));
}

// Point 0, a point above points, value 0 and a value above values_per_point each give -1. Only
// range number 1 is used, so range bounds are not exercised here.
TEST(DataElementIndex, RefusesValuesAndPointsOutsideTheRange) {
    DataRange range;
    range.points = 4;
    range.values_per_point = 2;
    range.value_order = true;
    for (const auto& [p, k] : std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {1, 0}, {1, 3}}) {
        EXPECT_EQ(data_element_index(range, 1, p, k), -1) << "p " << p << " k " << k;
    }
}

// Ranges whose count-th member is checked against the cycles.
struct CycleCase {
    int count;              // number of the range on its chart
    std::string title;      // 20 characters
    int colour;
    int marker;
};

// Each case defaults count ranges in one call and checks only the last of them.
class RangeCycles : public ::testing::TestWithParam<CycleCase> {};

TEST_P(RangeCycles, TitleColourAndMarkerFollowTheRangeCount) {
    const CycleCase& expected = GetParam();
    Graph graph = fresh_graph(XY);
    // One XY point per range: two values, times one point, times count ranges.
    const std::vector<double> data(2 * 1 * expected.count, 1.0);
    std::vector<DataRange> ranges(expected.count);
    ASSERT_EQ(default_data_ranges(graph, 1, data, ranges), CHART_OK);

    // ranges.back() is the count-th range, numbered by the running counter.
    const DataRange& range = ranges.back();
    EXPECT_EQ(range.title.view(), expected.title);
    EXPECT_EQ(range.colour, expected.colour);
    EXPECT_EQ(range.marker, expected.marker);
    EXPECT_EQ(range.marker_colour, expected.colour);
    EXPECT_EQ(range.line_colour, expected.colour);
    EXPECT_EQ(graph.ranges_defaulted, expected.count);
}

// Titles are "Data Range" plus a two-character number, padded to 20 characters, and 100 no longer
// fits and shows "**". Range 17 takes range 1's colour and range 11 takes range 1's marker, so
// colours repeat every 16 ranges and markers every 10. Ranges 99 and 100 land on the 3rd and 4th
// colour and on the 9th and 10th marker.
INSTANTIATE_TEST_SUITE_P(Counts, RangeCycles,
                         ::testing::Values(CycleCase{1, "Data Range 1        ", 15, 1},
                                           CycleCase{2, "Data Range 2        ", 14, 2},
                                           CycleCase{11, "Data Range11        ", 3, 1},
                                           CycleCase{16, "Data Range16        ", 1, 6},
                                           CycleCase{17, "Data Range17        ", 15, 7},
                                           CycleCase{99, "Data Range99        ", 13, 9},
                                           CycleCase{100, "Data Range**        ", 11, 10}));

// The data runs range by range, then point by point, with each point's values in order. Each
// range's extents are the minimum and maximum of each coordinate within that range alone.
TEST(DefaultDataRanges, FillsEveryFieldOfAnXyRange) {
    Graph graph = fresh_graph(XY);
    const std::vector<double> data = {2, 7, -1, 3, 5, 4,   // range 1: (2,7) (-1,3) (5,4)
                                      0, 0, 9, -6, 1, 1};  // range 2: (0,0) (9,-6) (1,1)
    std::vector<DataRange> ranges(2);
    ASSERT_EQ(default_data_ranges(graph, 3, data, ranges), CHART_OK);

    const DataRange& first = ranges[0];
    EXPECT_EQ(first.legend_font, 2);
    EXPECT_EQ(first.line_style, 1);
    EXPECT_EQ(first.fill_style, 0);
    EXPECT_EQ(first.fill_colour, 0);
    EXPECT_EQ(first.error_bar, 0);
    EXPECT_EQ(first.error_bar_colour, 0);
    EXPECT_EQ(first.data_kind, DATA_XY);
    EXPECT_TRUE(first.value_order);
    EXPECT_FALSE(first.in_legend);
    EXPECT_EQ(first.points, 3);
    EXPECT_EQ(first.values_per_point, 2);
    EXPECT_EQ(first.x_lowest, -1);
    EXPECT_EQ(first.x_highest, 5);
    EXPECT_EQ(first.y_lowest, 3);
    EXPECT_EQ(first.y_highest, 7);

    EXPECT_EQ(ranges[1].x_lowest, 0);
    EXPECT_EQ(ranges[1].x_highest, 9);
    EXPECT_EQ(ranges[1].y_lowest, -6);
    EXPECT_EQ(ranges[1].y_highest, 1);
}

// One point (x 1, y 5, error 2): the y extent becomes y ± error, 3..7, while x stays at the single
// value 1.
TEST(DefaultDataRanges, ErrorBarsWidenTheYExtent) {
    Graph graph = fresh_graph(XY_ERROR_BARS);
    const std::vector<double> data = {1, 5, 2};
    DataRange range;
    ASSERT_EQ(default_data_range(graph, 1, data, range), CHART_OK);
    EXPECT_EQ(range.values_per_point, 3);
    EXPECT_EQ(range.error_bar, 1);
    EXPECT_EQ(range.error_bar_colour, 15);
    EXPECT_EQ(range.y_lowest, 3);
    EXPECT_EQ(range.y_highest, 7);
    EXPECT_EQ(range.x_lowest, 1);
    EXPECT_EQ(range.x_highest, 1);
}

// A refused call leaves the Graph and the ranges exactly as they were.
struct RefusalCase {
    const char* name;
    int graph_type;
    bool category;
    int points;
    int nranges;
    std::size_t data_size;
    ChartStatus status;
};

class RangeRefusals : public ::testing::TestWithParam<RefusalCase> {};

// ranges_defaulted is set to 3 and each range is filled with a marked record. Any partial write,
// even to the counter or to one range, then breaks the equality checks.
TEST_P(RangeRefusals, ChangeNothing) {
    const RefusalCase& c = GetParam();
    Graph graph = fresh_graph(c.graph_type);
    graph.ranges_defaulted = 3;
    const Graph graph_before = graph;
    DataRange marked;
    marked.title = "kept";
    marked.points = 77;
    std::vector<DataRange> ranges(c.nranges, marked);
    const std::vector<double> data(c.data_size, 1.0);

    // category chooses which entry point runs; both must follow the refusal rules checked here.
    const ChartStatus status = c.category
                                   ? default_category_ranges(graph, c.points, {}, data, ranges)
                                   : default_data_ranges(graph, c.points, data, ranges);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(graph, graph_before);
    for (const DataRange& range : ranges) EXPECT_EQ(range, marked);
}

// CountBeforeType shows that the count is checked before the graph type: a BAR graph given to the
// XY call with 0 points reports the count. ShortXyData needs 3 values × 2 points × 2 ranges = 12,
// and ShortCategoryData needs 1 × 4 × 3 = 12, so 11 is one short in each case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeRefusals,
    ::testing::Values(
        RefusalCase{"XyOnBar", BAR, false, 3, 2, 12, CHART_WRONG_GRAPH_TYPE},
        RefusalCase{"XyOnLine", LINE, false, 3, 2, 12, CHART_WRONG_GRAPH_TYPE},
        RefusalCase{"XyOnLineErrorBars", LINE_ERROR_BARS, false, 3, 2, 12, CHART_WRONG_GRAPH_TYPE},
        RefusalCase{"CategoryOnXy", XY, true, 3, 2, 12, CHART_WRONG_GRAPH_TYPE},
        RefusalCase{"CategoryOnPolar", POLAR, true, 3, 2, 12, CHART_WRONG_GRAPH_TYPE},
        RefusalCase{"NoPoints", XY, false, 0, 2, 12, CHART_COUNT_BELOW_ONE},
        RefusalCase{"NoRanges", XY, false, 3, 0, 12, CHART_COUNT_BELOW_ONE},
        RefusalCase{"NoCategoryPoints", BAR, true, 0, 1, 12, CHART_COUNT_BELOW_ONE},
        RefusalCase{"CountBeforeType", BAR, false, 0, 1, 12, CHART_COUNT_BELOW_ONE},
        RefusalCase{"ShortXyData", XY_ERROR_BARS, false, 2, 2, 11, CHART_INVALID_RANGE},
        RefusalCase{"ShortCategoryData", LINE, true, 4, 3, 11, CHART_INVALID_RANGE}),
    [](const auto& info) { return std::string(info.param.name); });

// Seven BAR ranges of two points each are enough for the fill cycle to wrap once.
TEST(DefaultCategoryRanges, BarsTakeTheFillCycleAndNoLinesOrMarkers) {
    Graph graph = fresh_graph(BAR);
    const std::vector<double> data(7 * 2, 1.0);
    std::vector<DataRange> ranges(7);
    ASSERT_EQ(default_category_ranges(graph, 2, {}, data, ranges), CHART_OK);

    // Expected fill style for each range; the seventh repeats the first.
    const int fill_cycle[] = {3, 4, 5, 6, 2, 1, 3};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const DataRange& range = ranges[i];
        EXPECT_EQ(range.fill_style, fill_cycle[i]) << "range " << i + 1;
        EXPECT_EQ(range.fill_colour, range.colour);
        EXPECT_EQ(range.marker, 0);
        EXPECT_EQ(range.marker_colour, 0);
        EXPECT_EQ(range.line_style, 0);
        EXPECT_EQ(range.line_colour, 0);
        EXPECT_EQ(range.error_bar, 0);
        EXPECT_EQ(range.data_kind, DATA_CATEGORY);
        EXPECT_EQ(range.values_per_point, 1);
    }
    // Colours follow the same cycle as XY ranges, starting at 15 for range 1.
    EXPECT_EQ(ranges[0].colour, 15);
    EXPECT_EQ(ranges[6].colour, 12);
}

// Each category point is a value followed by its error, and the y extent takes value ± error over
// all points. (4,1), (10,3) and (−2,0.5) give lows 3, 7 and −2.5 and highs 5, 13 and −1.5, so the
// extent is −2.5..13.
TEST(DefaultCategoryRanges, LineErrorBarsReadValueAndError) {
    Graph graph = fresh_graph(LINE_ERROR_BARS);
    const std::vector<double> data = {4, 1, 10, 3, -2, 0.5};  // (value, error) x 3
    DataRange range;
    ASSERT_EQ(default_category_range(graph, 3, {}, data, range), CHART_OK);
    EXPECT_EQ(range.values_per_point, 2);
    EXPECT_EQ(range.error_bar, 1);
    EXPECT_EQ(range.error_bar_colour, 15);
    EXPECT_EQ(range.marker, 1);
    EXPECT_EQ(range.line_style, 1);
    EXPECT_EQ(range.fill_style, 0);
    // The x extent of a category range runs from 0 to the number of points.
    EXPECT_EQ(range.x_lowest, 0);
    EXPECT_EQ(range.x_highest, 3);
    EXPECT_EQ(range.y_lowest, -2.5);
    EXPECT_EQ(range.y_highest, 13);
}

// After two category ranges the graph type is switched to XY so the same Graph accepts an XY
// range. The counter carries across, so that range is numbered third.
TEST(DefaultCategoryRanges, ShareTheRangeCounterWithXyDefaults) {
    Graph graph = fresh_graph(LINE);
    const std::vector<double> data(4, 1.0);
    std::vector<DataRange> ranges(2);
    ASSERT_EQ(default_category_ranges(graph, 2, {}, data, ranges), CHART_OK);
    graph.graph_type = XY;
    DataRange third;
    // Four values with 2 points make one XY range of two values per point.
    ASSERT_EQ(default_data_range(graph, 2, data, third), CHART_OK);
    EXPECT_EQ(third.title.view(), "Data Range 3        ");
    EXPECT_EQ(third.colour, 13);
    EXPECT_EQ(graph.ranges_defaulted, 3);
}

// A range with the given extents, as the range defaults leave it.
DataRange range_with_extents(double x_lo, double x_hi, double y_lo, double y_hi) {
    DataRange range;
    range.data_kind = DATA_XY;
    range.points = 2;
    range.x_lowest = x_lo;
    range.x_highest = x_hi;
    range.y_lowest = y_lo;
    range.y_highest = y_hi;
    return range;
}

// The graph colour and title settings get distinct values, and the axis flags are set true, to
// show which fields come from the graph and which are reset.
TEST(DefaultAxis, FillsTheRecordFromTheGraph) {
    Graph graph = fresh_graph(XY);
    graph.graph_colour = 11;
    graph.title_font = 4;
    graph.title_colour = 9;
    Axis axis;
    axis.vertical_labels = true;
    axis.theta_clockwise = true;
    // The y extent 1..10 is used, and scale 1 is passed through and stored unchanged.
    ASSERT_EQ(default_axis_one_range(graph, range_with_extents(0, 1, 1, 10), AXIS_Y, 1, axis),
              CHART_OK);
    // Axis titles are 25 characters, blank-padded.
    EXPECT_EQ(axis.title.view(), "Y Axis                   ");
    EXPECT_EQ(axis.title_font, 4);
    EXPECT_EQ(axis.title_colour, 9);
    EXPECT_EQ(axis.label_font, 6);
    EXPECT_FALSE(axis.vertical_labels);
    EXPECT_FALSE(axis.theta_clockwise);
    EXPECT_EQ(axis.position, POSITION_LEFT);
    EXPECT_EQ(axis.axis_type, AXIS_Y);
    EXPECT_EQ(axis.scale, 1);
    EXPECT_EQ(axis.axis_colour, 11);
    EXPECT_EQ(axis.tick_colour, 11);
    EXPECT_EQ(axis.minor_tick_colour, 3);
    EXPECT_EQ(axis.tick_type, 3);
    EXPECT_EQ(axis.grid_style, 1);
    EXPECT_EQ(axis.grid_line_style, 5);
    EXPECT_EQ(axis.grid_colour, 11);
    // Only the counter for the axis's own direction goes up.
    EXPECT_EQ(graph.y_axes_defaulted, 1);
    EXPECT_EQ(graph.x_axes_defaulted, 0);
}

struct PlacementCase {
    const char* name;
    int graph_type;
    std::vector<int> axis_types;  // defaulted in this order
    std::vector<int> positions;
    std::vector<std::string> titles;
};

class AxisPlacement : public ::testing::TestWithParam<PlacementCase> {};

// All axes are defaulted in order on one Graph, so each position depends on how many axes of that
// kind came before. Titles are compared with their trailing blanks removed.
TEST_P(AxisPlacement, PositionsFollowTheAxisCounts) {
    const PlacementCase& c = GetParam();
    Graph graph = fresh_graph(c.graph_type);
    const DataRange range = range_with_extents(0, 1, 0, 1);
    for (std::size_t i = 0; i < c.axis_types.size(); ++i) {
        Axis axis;
        ASSERT_EQ(default_axis_one_range(graph, range, c.axis_types[i], 0, axis), CHART_OK);
        EXPECT_EQ(axis.position, c.positions[i]) << "axis " << i + 1;
        EXPECT_EQ(platform::trim_trailing_blanks(axis.title.view()), c.titles[i]);
    }
}

// On XY the first X axis takes 1 and the second takes 2, while the first Y axis takes 3 and the
// second takes 4. On POLAR each theta axis takes 4, first or repeated, while R axes take 1 and
// then 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisPlacement,
    ::testing::Values(
        PlacementCase{"FourCartesianAxes", XY, {AXIS_X, AXIS_Y, AXIS_X, AXIS_Y}, {1, 3, 2, 4},
                      {"X Axis", "Y Axis", "X Axis", "Y Axis"}},
        PlacementCase{"ThetaFirst", POLAR, {AXIS_THETA, AXIS_R, AXIS_R}, {4, 1, 2},
                      {"Theta Axis", "R Axis", "R Axis"}},
        PlacementCase{"RFirst", POLAR, {AXIS_R, AXIS_THETA, AXIS_THETA}, {1, 4, 4},
                      {"R Axis", "Theta Axis", "Theta Axis"}}),
    [](const auto& info) { return std::string(info.param.name); });

// After two X axes the second sits at the top. Defaulting the graph again clears the count, so the
// next X axis goes back to the bottom.
TEST(DefaultAxis, DefaultGraphStartsTheAxisCountsAgain) {
    Graph graph = fresh_graph(XY);
    const DataRange range = range_with_extents(0, 1, 0, 1);
    Axis axis;
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, 0, axis), CHART_OK);
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, 0, axis), CHART_OK);
    EXPECT_EQ(axis.position, POSITION_TOP);
    default_graph(XY, graph);
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, 0, axis), CHART_OK);
    EXPECT_EQ(axis.position, POSITION_BOTTOM);
}

struct AxisRefusalCase {
    const char* name;
    int graph_type;
    int axis_type;
    int scale;
    DataRange range;
    ChartStatus status;
};

class AxisRefusals : public ::testing::TestWithParam<AxisRefusalCase> {};

// Both axis counters start at 1, so a refused call that still counted an axis would change graph.
// The axis is also marked, so any write to it shows up.
TEST_P(AxisRefusals, ChangeNeitherGraphNorAxis) {
    const AxisRefusalCase& c = GetParam();
    Graph graph = fresh_graph(c.graph_type);
    graph.x_axes_defaulted = 1;
    graph.y_axes_defaulted = 1;
    const Graph graph_before = graph;
    Axis axis;
    axis.title = "kept";
    axis.low = -3;
    const Axis axis_before = axis;
    EXPECT_EQ(default_axis_one_range(graph, c.range, c.axis_type, c.scale, axis), c.status);
    EXPECT_EQ(graph, graph_before);
    EXPECT_EQ(axis, axis_before);
}

// The axis type must suit the graph: X and Y are refused on POLAR, R on XY, theta on BAR, and type
// 4 everywhere. Scales 4 and −1 are refused. Equal or NaN extents, and a log scale with a low end
// of 0, give CHART_EMPTY_RANGE instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisRefusals,
    ::testing::Values(
        AxisRefusalCase{"XOnPolar", POLAR, AXIS_X, 0, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"YOnPolar", POLAR, AXIS_Y, 0, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"ROnXy", XY, AXIS_R, 0, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"ThetaOnBar", BAR, AXIS_THETA, 0, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"UnknownType", XY, 4, 0, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"ScaleAboveThree", XY, AXIS_X, 4, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"NegativeScale", XY, AXIS_Y, -1, range_with_extents(0, 1, 0, 1),
                        CHART_INCONSISTENT_AXIS},
        AxisRefusalCase{"EqualX", XY, AXIS_X, 0, range_with_extents(2, 2, 0, 1),
                        CHART_EMPTY_RANGE},
        AxisRefusalCase{"NanY", XY, AXIS_Y, 0, range_with_extents(0, 1, NAN, 1),
                        CHART_EMPTY_RANGE},
        AxisRefusalCase{"LogFromZero", XY, AXIS_Y, SCALE_LOG10, range_with_extents(0, 1, 0, 1),
                        CHART_EMPTY_RANGE}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty range list is refused as a count below one, and graph is left as it was.
TEST(DefaultAxis, RefusesAnEmptyRangeList) {
    Graph graph = fresh_graph(XY);
    const Graph before = graph;
    Axis axis;
    EXPECT_EQ(default_axis(graph, {}, AXIS_X, 0, axis), CHART_COUNT_BELOW_ONE);
    EXPECT_EQ(graph, before);
}

// Every range runs from 4 to 4 in x, so even taken together they span nothing; the X axis is
// refused and no X axis is counted.
TEST(DefaultAxis, AllRangesWithOneEqualXValueGiveAnEmptyXAxis) {
    Graph graph = fresh_graph(XY);
    const std::vector<DataRange> ranges = {range_with_extents(4, 4, 0, 1),
                                           range_with_extents(4, 4, 2, 3)};
    Axis axis;
    EXPECT_EQ(default_axis(graph, ranges, AXIS_X, 0, axis), CHART_EMPTY_RANGE);
    EXPECT_EQ(graph.x_axes_defaulted, 0);
}

}  // namespace
}  // namespace charts
