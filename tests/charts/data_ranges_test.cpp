// Data ranges on the recording surface: x-y and polar mappings, lines, markers, error
// bars, bars, category labels, legends and the statuses of the data routines.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "charts/axes.h"
#include "charts/chart_defaults.h"
#include "charts/data_ranges.h"
#include "tests/charts/chart_log.h"
#include "tests/support/scripted_platform.h"

namespace charts {
namespace {

using testing::logged_lines;
using testing::LoggedLine;
using Log = std::vector<std::string>;

// `nranges` x-y ranges of the two points (0, 0) and (1, 1).
std::vector<double> unit_diagonals(int nranges) {
    std::vector<double> values;
    // Each range adds x0, y0, x1, y1, which makes two points per range.
    for (int r = 0; r < nranges; ++r) values.insert(values.end(), {0, 0, 1, 1});
    return values;
}

// Tests call chart() first: it builds the data, ranges and both axes, draws the axes and clears
// the log, so draw() and the later checks see only the data drawing. The members keep their values
// between calls, so a test may change a range or an axis and then call draw() again.
class DataRanges : public test_support::ScriptedPlatformTest {
protected:
    // A chart of `graph_type` over `data` (`nranges` ranges of `points` points) whose
    // axes are drawn with `declared` legend slots; the log then starts empty.
    void chart(int graph_type, std::vector<double> values, int points, int nranges,
               int declared) {
        data = std::move(values);
        default_graph(graph_type, graph);
        ranges.resize(nranges);
        // Category types get no labels here; both defaults take `points` values per range from
        // `data`.
        const ChartStatus defaults =
            is_category_graph(graph_type)
                ? default_category_ranges(graph, points, {}, data, ranges)
                : default_data_ranges(graph, points, data, ranges);
        ASSERT_EQ(defaults, CHART_OK);
        // A polar chart puts its R and THETA axes in the x and y slots.
        const bool polar = graph_type == POLAR;
        ASSERT_EQ(default_axis(graph, ranges, polar ? AXIS_R : AXIS_X, 0, x_axis), CHART_OK);
        ASSERT_EQ(default_axis(graph, ranges, polar ? AXIS_THETA : AXIS_Y, 0, y_axis), CHART_OK);
        // The data routines refuse to draw until the axes are drawn, as NothingBeforeTheAxes
        // shows.
        draw_axes(declared);
    }

    void draw_axes(int declared) {
        ASSERT_EQ(draw_graph_axes(graph, std::vector<Axis>{x_axis, y_axis}, declared), CHART_OK);
        surface().clear_log();
    }

    ChartStatus draw() { return draw_data_ranges(graph, data, ranges, x_axis, y_axis); }

    Graph graph;
    std::vector<double> data;
    std::vector<DataRange> ranges;
    Axis x_axis;
    Axis y_axis;
};

TEST_F(DataRanges, NothingBeforeTheAxes) {
    default_graph(XY, graph);
    data = {0, 0, 1, 1};
    ranges.resize(1);
    ASSERT_EQ(default_data_ranges(graph, 2, data, ranges), CHART_OK);
    const Graph before = graph;
    // Without draw_graph_axes, both data routines return CHART_AXES_NOT_DRAWN, leave the graph as
    // it was and log nothing.
    EXPECT_EQ(draw(), CHART_AXES_NOT_DRAWN);
    EXPECT_EQ(draw_category_ranges(graph, {}, data, ranges, x_axis, y_axis),
              CHART_AXES_NOT_DRAWN);
    EXPECT_EQ(graph, before);
    EXPECT_TRUE(surface().log().empty());
}

TEST_F(DataRanges, LineJoinsThePlotMappedPoints) {
    chart(XY, {0, 0, 4, 5, 8, 10}, 3, 1, 1);  // x 0..8, y 0..10
    ranges[0].marker = 0;
    ASSERT_EQ(draw(), CHART_OK);
    const auto lines = logged_lines(surface());
    ASSERT_EQ(lines.size(), 2u);
    // The plot box spans x 1300 to 8940 (7640 units) and y 6032 at the bottom to 1248 at the top
    // (4784 units). The point (4, 5) on axes of 0..8 and 0..10 maps to x 5120, y 3640. Marker 0
    // leaves only the two joining lines.
    EXPECT_DOUBLE_EQ(lines[0].x0, 1300);
    EXPECT_DOUBLE_EQ(lines[0].y0, 6032);
    EXPECT_DOUBLE_EQ(lines[0].x1, 1300 + 7640 * 4 / 8.0);
    EXPECT_DOUBLE_EQ(lines[0].y1, 6032 - 4784 * 5 / 10.0);
    EXPECT_DOUBLE_EQ(lines[1].x1, 8940);
    EXPECT_DOUBLE_EQ(lines[1].y1, 1248);
    EXPECT_EQ(surface().records("colour"), Log{"colour 15"});
}

TEST_F(DataRanges, MarkersOnlyWhenTheLineStyleIsZero) {
    chart(XY, {0, 0, 4, 5, 8, 10}, 3, 1, 1);
    ranges[0].line_style = 0;
    ranges[0].marker = 3;
    ASSERT_EQ(draw(), CHART_OK);
    EXPECT_TRUE(surface().records("line").empty());
    const Log diamonds = surface().records("polygon");
    ASSERT_EQ(diamonds.size(), 3u);
    // Line style 0 draws no line; each diamond's corners lie 64 units (4 px) from its point, here
    // (1300, 6032).
    EXPECT_EQ(diamonds[0], "polygon 2 1300,6096 1364,6032 1300,5968 1236,6032");
}

TEST_F(DataRanges, ErrorBarsBelongToRangesWithMarkers) {
    // Error-bar ranges hold x, y and the error for each point.
    chart(XY_ERROR_BARS, {2, 5, 1, 4, 6, 2}, 2, 1, 1);  // (2, 5 +- 1), (4, 6 +- 2)
    ranges[0].line_style = 0;
    // The axis is changed without being redrawn, so draw() maps onto 0..10: y 5 lies at 3640 and 5
    // + 1 at 3161.6.
    y_axis.low = 0;
    y_axis.high = 10;
    ASSERT_EQ(draw(), CHART_OK);
    const auto lines = logged_lines(surface());
    ASSERT_EQ(lines.size(), 8u);  // four lines per point
    const double y = 6032 - 4784 * 0.5;
    const double top = 6032 - 4784 * 0.6;     // y + e
    const double bottom = 6032 - 4784 * 0.4;  // y - e
    // For each point: a stem up to y + e, a cap 160 units (10 px) wide across the top, a stem down
    // to y - e, and a cap across the bottom.
    EXPECT_DOUBLE_EQ(lines[0].y0, y);
    EXPECT_DOUBLE_EQ(lines[0].y1, top);
    EXPECT_DOUBLE_EQ(lines[1].x1 - lines[1].x0, 160);
    EXPECT_DOUBLE_EQ(lines[1].y0, top);
    EXPECT_DOUBLE_EQ(lines[2].y1, bottom);
    EXPECT_DOUBLE_EQ(lines[3].y0, bottom);
    EXPECT_EQ(surface().records("polygon").size(), 2u);  // the markers follow their bars

    surface().clear_log();
    // With marker 0, neither bars nor markers are drawn.
    ranges[0].marker = 0;
    ASSERT_EQ(draw(), CHART_OK);
    EXPECT_TRUE(surface().log().empty() || surface().records("line").empty());
    EXPECT_TRUE(surface().records("polygon").empty());
}

TEST_F(DataRanges, ThickErrorBarsDrawThreeCopies) {
    chart(XY_ERROR_BARS, {2, 5, 1, 4, 6, 2}, 2, 1, 1);
    ranges[0].line_style = 0;
    ranges[0].error_bar = 2;
    ASSERT_EQ(draw(), CHART_OK);
    // Error bar 2 makes each of the 2 x 4 bar lines thick, so each is drawn three times: 24 lines.
    EXPECT_EQ(logged_lines(surface()).size(), 2u * 4 * 3);
}

TEST_F(DataRanges, LogarithmicYAxisMapsDecades) {
    chart(XY, {0, 1, 1, 10, 2, 1000}, 3, 1, 1);
    Axis log_axis;
    // On the log axis, the values 1, 10 and 1000 lie at the bottom, one third of the way up and at
    // the top: three decades over 4784 units.
    ASSERT_EQ(default_axis(graph, ranges, AXIS_Y, SCALE_LOG10, log_axis), CHART_OK);
    y_axis = log_axis;
    // After the y axis is replaced, the axes are drawn again before the data.
    draw_axes(1);
    ranges[0].marker = 0;
    ASSERT_EQ(draw(), CHART_OK);
    const auto lines = logged_lines(surface());
    EXPECT_DOUBLE_EQ(lines[0].y0, 6032);
    EXPECT_NEAR(lines[0].y1, 6032 - 4784 / 3.0, 1e-9);
    EXPECT_NEAR(lines[1].y1, 1248, 1e-9);
}

TEST_F(DataRanges, PolarRadiusExtremesLieAtTheCentreAndOnTheCircle) {
    // Radii 0 and 5 on an R axis from 0 to 5; angles 0 and 1.5 on 0 .. 2 pi.
    chart(POLAR, {0, 0, 5, 1.5}, 2, 1, 1);
    ASSERT_EQ(x_axis.low, 0);
    ASSERT_EQ(x_axis.high, 5);
    // The angle axis is widened to one turn with quarter-turn ticks and then redrawn.
    y_axis.high = 2 * std::numbers::pi;
    y_axis.tick_interval = std::numbers::pi / 2;
    draw_axes(1);
    ranges[0].marker = 0;
    ASSERT_EQ(draw(), CHART_OK);
    const auto lines = logged_lines(surface());
    ASSERT_EQ(lines.size(), 1u);
    // Radius 0 maps to the plot centre (5120, 3640), and the axis high of 5 maps to a radius of
    // 2560 units.
    EXPECT_DOUBLE_EQ(lines[0].x0, 5120);
    EXPECT_DOUBLE_EQ(lines[0].y0, 3640);
    EXPECT_NEAR(std::hypot(lines[0].x1 - 5120, lines[0].y1 - 3640), 2560, 1e-9);
    // Counter-clockwise from the right: an angle of 1.5 rad lies above the centre.
    const double angle = -2 * std::numbers::pi * 1.5 / (y_axis.high - y_axis.low);
    EXPECT_NEAR(lines[0].x1, 5120 + 2560 * std::cos(angle), 1e-9);
    EXPECT_NEAR(lines[0].y1, 3640 + 2560 * std::sin(angle), 1e-9);
    EXPECT_LT(lines[0].y1, 3640);
}

// Each case breaks one rule of a range: no points, one or four values per point, or more points
// than the four data values hold (3 x 2 = 6).
struct InvalidRangeCase {
    const char* name;
    int points;
    int values_per_point;
    std::size_t data_size;
};

class InvalidRanges : public DataRanges,
                      public ::testing::WithParamInterface<InvalidRangeCase> {};

TEST_P(InvalidRanges, AreRefusedBeforeDrawing) {
    chart(XY, {0, 0, 1, 1}, 2, 1, 1);
    ranges[0].points = GetParam().points;
    ranges[0].values_per_point = GetParam().values_per_point;
    data.resize(GetParam().data_size);
    const Graph before = graph;
    // A refused range changes nothing in the graph and draws no line.
    EXPECT_EQ(draw(), CHART_INVALID_RANGE);
    EXPECT_EQ(graph, before);
    EXPECT_TRUE(surface().records("line").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, InvalidRanges,
                         ::testing::Values(InvalidRangeCase{"NoPoints", 0, 2, 4},
                                           InvalidRangeCase{"OneValue", 2, 1, 4},
                                           InvalidRangeCase{"FourValues", 1, 4, 4},
                                           InvalidRangeCase{"BeyondTheData", 3, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Legend ---

// Outline rectangles of the legend box (below the plot box).
Log legend_boxes(const platform::RecordingSurface& surface) {
    Log boxes;
    for (const std::string& record : surface.records("rect")) {
        // Keeps the "rect 2" records whose top lies at 7008, the top of the legend box.
        if (record.starts_with("rect 2 ") && record.find(" 7008 ") != std::string::npos) {
            boxes.push_back(record);
        }
    }
    return boxes;
}

TEST_F(DataRanges, ThreeLegendEntriesInOneRowFrom1370) {
    chart(XY, unit_diagonals(3), 2, 3, 3);
    for (DataRange& range : ranges) range.in_legend = true;
    ASSERT_EQ(draw(), CHART_OK);
    // Three declared slots give one row of three 2500-unit cells, 7500 wide, centred in the
    // 10240-unit window: (10240 - 7500) / 2 = 1370. The box is logged once for each entry.
    EXPECT_EQ(graph.legend_entries, 3);
    // The box 16 px (256 units) below y 6752, 7500 x 360.
    EXPECT_EQ(legend_boxes(surface()), Log(3, "rect 2 1370 7008 8870 7368"));
    const auto texts = testing::logged_texts(surface());
    ASSERT_EQ(texts.size(), 3u);
    // Titles start 240 after the cell's sample inset, centred on the row in font 2.
    EXPECT_EQ(texts[0].x, 1370 + 160 + 240);
    EXPECT_EQ(texts[1].x, 1370 + 2500 + 160 + 240);
    // 7008 + 180 is the middle of the row, and 7 px of 16 units is half the 14 px height of font
    // 2.
    EXPECT_EQ(texts[0].y, 7008 + 180 - 7 * 16);
    // The title is padded with blanks to 20 characters.
    EXPECT_EQ(texts[0].text, "Data Range 1        ");

    // A fourth entry in a later call exceeds the declared three.
    ranges.resize(1);
    const Graph before = graph;
    // legend_entries already equals the three declared slots, so one more entry is refused with
    // CHART_WRONG_GRAPH_TYPE before the graph changes.
    EXPECT_EQ(draw(), CHART_WRONG_GRAPH_TYPE);
    EXPECT_EQ(graph, before);
}

TEST_F(DataRanges, EightDeclaredRangesGiveTwoRowsOfFour) {
    chart(XY, unit_diagonals(8), 2, 8, 8);
    for (DataRange& range : ranges) range.in_legend = true;
    ASSERT_EQ(draw(), CHART_OK);
    // Four cells a row make 4 x 2500 = 10000 units, starting at (10240 - 10000) / 2 = 120; two
    // rows of 360 make the box 720 high.
    EXPECT_EQ(legend_boxes(surface()), Log(8, "rect 2 120 7008 10120 7728"));
    const auto texts = testing::logged_texts(surface());
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[4].x, texts[0].x);  // the fifth entry starts the second row
    EXPECT_EQ(texts[4].y, texts[0].y + 360);
    // The 400 is the sample inset of 160 plus the 240 before the title.
    EXPECT_EQ(texts[3].x, 120 + 3 * 2500 + 400);
}

TEST_F(DataRanges, NoLegendWhenMoreThanEightAreDeclared) {
    chart(XY, unit_diagonals(1), 2, 1, 9);
    ranges[0].in_legend = true;
    ASSERT_EQ(draw(), CHART_OK);
    // With nine declared slots, no box is drawn, yet the entry is still counted.
    EXPECT_EQ(graph.legend_entries, 1);
    EXPECT_TRUE(legend_boxes(surface()).empty());
}

// --- Category ranges ---

TEST_F(DataRanges, BarsStandSideBySideFromTheZeroLine) {
    // Two ranges of three categories: 1, 4, -2 and 3, 2, 5.
    chart(BAR, {1, 4, -2, 3, 2, 5}, 3, 2, 2);
    // On a y axis from -5 to 5, the bars rise or fall from the zero line at 3640 (6032 - 4784 x
    // 0.5).
    y_axis.low = -5;
    y_axis.high = 5;
    draw_axes(2);
    const std::vector<std::string_view> labels = {"Jan", "Feb", "Mar"};
    ASSERT_EQ(draw_category_ranges(graph, labels, data, ranges, x_axis, y_axis), CHART_OK);

    const double base = static_cast<float>(6032 - 4784 * 0.5);
    // Each bar takes 0.4 of a category (7640 / 3 units) less 16 units; within a category, the two
    // ranges' bars start 0.1 and 0.5 of the way in.
    const double width = 0.4 * 7640 / 3 - 16;
    Log filled;
    for (const std::string& record : surface().records("rect")) {
        if (record.starts_with("rect 3 ")) filled.push_back(record);
    }
    // Each bar blanks its box, then fills it in its pattern; the two legend boxes follow.
    ASSERT_EQ(filled.size(), 12u + 2 * 2);
    const auto box = [&](double left, double value) {
        // A value's top is its fraction of the -5..5 axis: value 1 gives 6032 - 4784 x 0.6 =
        // 3161.6.
        const double top = 6032 - 4784 * (value + 5) / 10;
        return "rect 3 " + platform::log_number(1300 + 7640 * left / 3) + " " +
               platform::log_number(base) + " " +
               platform::log_number(1300 + 7640 * left / 3 + width) + " " +
               platform::log_number(base + (top - base));
    };
    // Bars come category by category, with the ranges side by side: filled[3] is the pattern fill
    // of the second range's Jan bar (value 3), and filled[11] that of its Mar bar (value 5).
    EXPECT_EQ(filled[0], box(0.1, 1));
    EXPECT_EQ(filled[3], box(0.5, 3));
    EXPECT_EQ(filled[11], box(2.5, 5));
    EXPECT_EQ(surface().records("fillmask")[1], "fillmask 0204081020408001");  // style 3

    const auto texts = testing::logged_texts(surface());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Jan");
    EXPECT_EQ(texts[2].text, "Mar");
    EXPECT_EQ(texts[0].y, 6032 + 342 - 88);
    EXPECT_EQ(graph.legend_entries, 2);
}

TEST_F(DataRanges, CategoryLinesSitAtTheCategoryCentres) {
    chart(LINE_ERROR_BARS, {2, 1, 4, 1}, 2, 1, 1);  // (2 +- 1), (4 +- 1)
    ASSERT_EQ(draw_category_ranges(graph, {}, data, ranges, x_axis, y_axis), CHART_OK);
    const auto lines = logged_lines(surface());
    ASSERT_GE(lines.size(), 1u + 2 * 4);
    // Two categories split the 7640 units in halves, so their centres lie a quarter and three
    // quarters of the way across. The line joins them, and four error-bar lines per point follow.
    EXPECT_DOUBLE_EQ(lines[0].x0, 1300 + 7640 * 0.25);
    EXPECT_DOUBLE_EQ(lines[0].x1, 1300 + 7640 * 0.75);
    EXPECT_EQ(surface().records("polygon").size(), 2u + 1);  // and the legend's marker
}

TEST_F(DataRanges, CategoryRefusals) {
    // The default x axis fits the ten categories. An axis ending at 12, a log10 scale or half-unit
    // ticks are each refused with CHART_INCONSISTENT_AXIS.
    chart(LINE, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1, 1);
    Axis twelve = x_axis;
    twelve.high = 12;
    EXPECT_EQ(draw_category_ranges(graph, {}, data, ranges, twelve, y_axis),
              CHART_INCONSISTENT_AXIS);
    Axis logarithmic = x_axis;
    logarithmic.scale = SCALE_LOG10;
    EXPECT_EQ(draw_category_ranges(graph, {}, data, ranges, logarithmic, y_axis),
              CHART_INCONSISTENT_AXIS);
    Axis half_steps = x_axis;
    half_steps.tick_interval = 0.5;
    EXPECT_EQ(draw_category_ranges(graph, {}, data, ranges, half_steps, y_axis),
              CHART_INCONSISTENT_AXIS);
    // A call with no ranges at all returns CHART_COUNT_BELOW_ONE.
    EXPECT_EQ(draw_category_ranges(graph, {}, data, {}, x_axis, y_axis), CHART_COUNT_BELOW_ONE);
    std::vector<DataRange> unequal = {ranges[0], ranges[0]};
    unequal[1].points = 5;
    // The data is grown to 20 values so that the refusal comes from the unequal point counts
    // alone, not from running out of data.
    data.resize(20, 1.0);
    EXPECT_EQ(draw_category_ranges(graph, {}, data, unequal, x_axis, y_axis),
              CHART_INVALID_RANGE);
    EXPECT_TRUE(surface().records("line").empty());
    // None of the refusals draws a line or counts a legend entry.
    EXPECT_EQ(graph.legend_entries, 0);
}

}  // namespace
}  // namespace charts
