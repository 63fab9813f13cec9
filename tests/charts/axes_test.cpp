// Axes, frame and titles on the recording surface: tick counts and positions, grids,
// zero lines, labels, titles, the polar layout, the refusals and the bookkeeping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "charts/axes.h"
#include "charts/axis_drawing.h"
#include "charts/chart_defaults.h"
#include "platform/numbers.h"
#include "tests/charts/chart_log.h"
#include "tests/support/scripted_platform.h"

namespace charts {
namespace {

using testing::logged_lines;
using testing::logged_texts;
using testing::LoggedLine;
using Texts = std::vector<std::string>;

constexpr double PI = std::numbers::pi;

class Axes : public test_support::ScriptedPlatformTest {
protected:
    // A chart of `graph_type` with one range over x and y from 0 to 1.
    void start_chart(int graph_type) {
        default_graph(graph_type, graph);
        range.data_kind = DATA_XY;
        range.points = 2;
        range.x_highest = 1;
        range.y_highest = 1;
    }

    Axis axis(int axis_type, double low, double high, double interval, int minor) {
        Axis made;
        EXPECT_EQ(default_axis_one_range(graph, range, axis_type, 0, made), CHART_OK);
        made.low = low;
        made.high = high;
        made.tick_interval = interval;
        made.minor_ticks = minor;
        return made;
    }

    ChartStatus draw(const std::vector<Axis>& axes, int nranges = 1) {
        return draw_graph_axes(graph, axes, nranges);
    }

    // Vertical lines strictly inside the plot box's width, starting at window y `y0`.
    std::vector<LoggedLine> vertical_lines_from(double y0) const {
        std::vector<LoggedLine> found;
        for (const LoggedLine& line : logged_lines(scripted_surface())) {
            if (line.x0 == line.x1 && line.y0 == y0) found.push_back(line);
        }
        return found;
    }

    Texts texts() const {
        Texts found;
        for (const auto& text : logged_texts(scripted_surface())) found.push_back(text.text);
        return found;
    }

    const platform::RecordingSurface& scripted_surface() const {
        return const_cast<Axes*>(this)->surface();
    }

    Graph graph;
    DataRange range;
};

// Bottom X ticks of type 3 run from 240 (major) or 80 (minor) inside to as far outside.
constexpr double MAJOR_INNER = 6032 - 240;
constexpr double MINOR_INNER = 6032 - 80;

std::vector<double> xs(const std::vector<LoggedLine>& lines) {
    std::vector<double> result;
    for (const LoggedLine& line : lines) result.push_back(line.x0);
    return result;
}

void expect_near_all(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9);
}

TEST_F(Axes, LinearXAxisTicksGridAndLabels) {
    start_chart(XY);
    Axis x = axis(AXIS_X, 0, 10, 2, 5);
    x.decimals = 1;
    ASSERT_EQ(draw({x, axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);

    const auto majors = vertical_lines_from(MAJOR_INNER);
    const auto minors = vertical_lines_from(MINOR_INNER);
    EXPECT_EQ(majors.size() + minors.size(), 26u);
    expect_near_all(xs(majors), {1300, 2828, 4356, 5884, 7412, 8940});
    for (const LoggedLine& tick : majors) EXPECT_EQ(tick.y1, 6032 + 240);
    for (const LoggedLine& tick : minors) EXPECT_EQ(tick.y1, 6032 + 80);

    std::vector<double> grid;
    for (const LoggedLine& line : vertical_lines_from(1248)) {
        if (line.x0 > 1300 && line.x0 < 8940 && line.y1 == 6032) grid.push_back(line.x0);
    }
    expect_near_all(grid, {2828, 4356, 5884, 7412});
    const Texts shown = texts();
    EXPECT_EQ(Texts(shown.begin() + 1, shown.begin() + 7),
              (Texts{"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}));
}

TEST_F(Axes, DecimalLogAxisTicksEveryUnitOfEachDecade) {
    start_chart(XY);
    range.x_lowest = 1;
    range.x_highest = 1000;
    Axis x;
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, SCALE_LOG10, x), CHART_OK);
    ASSERT_EQ(x.minor_ticks, 9);
    ASSERT_EQ(draw({x, axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);

    const auto majors = vertical_lines_from(MAJOR_INNER);
    const auto minors = vertical_lines_from(MINOR_INNER);
    EXPECT_EQ(majors.size() + minors.size(), 28u);
    EXPECT_EQ(majors.size(), 4u);
    for (const auto& ticks : {majors, minors}) {
        for (const LoggedLine& tick : ticks) EXPECT_LE(tick.x0, 8940);
    }
    // The tick at 2 lies log10(2) of a third of the way along.
    EXPECT_NEAR(minors.front().x0, 1300 + 7640 * std::log10(2.0) / 3, 1e-9);
    const Texts shown = texts();
    EXPECT_EQ(Texts(shown.begin() + 1, shown.begin() + 5),
              (Texts{"1.00", "10.00", "100.00", "1000.00"}));
}

// The last tick is the last minor step that does not pass the axis's end: the 36.5
// steps of 10 over 365 days give ticks up to 360, none at 370 beyond the plot box; a
// step count within rounding of a whole number ends on the axis's end.
struct TickEndCase {
    const char* name;
    double high, interval;
    int minor_ticks;
    std::size_t ticks;
    double last;  // value of the last tick
};

class TickEnds : public Axes, public ::testing::WithParamInterface<TickEndCase> {};

TEST_P(TickEnds, NoTickPassesTheAxisEnd) {
    const TickEndCase& c = GetParam();
    start_chart(XY);
    ASSERT_EQ(draw({axis(AXIS_X, 0, c.high, c.interval, c.minor_ticks),
                    axis(AXIS_Y, 0, 1, 1, 1)}),
              CHART_OK);
    std::vector<LoggedLine> ticks = vertical_lines_from(MAJOR_INNER);
    const auto minors = vertical_lines_from(MINOR_INNER);
    ticks.insert(ticks.end(), minors.begin(), minors.end());
    ASSERT_EQ(ticks.size(), c.ticks);
    double last = 0;
    for (const LoggedLine& tick : ticks) last = std::max(last, tick.x0);
    EXPECT_NEAR(last, 1300 + 7640 * c.last / c.high, 1e-6);
    EXPECT_LE(last, 8940 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickEnds,
    ::testing::Values(TickEndCase{"days_365_by_40_in_4", 365, 40, 4, 37, 360},
                      TickEndCase{"years_27_by_2_in_4", 27, 2, 4, 55, 27},
                      TickEndCase{"years_10_5_by_2_in_4", 10.5, 2, 4, 22, 10.5},
                      TickEndCase{"years_1_5_by_1_in_2", 1.5, 1, 2, 4, 1.5},
                      TickEndCase{"tenths_0_3_by_0_1", 0.3, 0.1, 1, 4, 0.3},
                      TickEndCase{"years_26_9_by_2_in_4", 26.9, 2, 4, 54, 26.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Axes, DayLabelsStopAtTheLastMajorTickInside) {
    start_chart(XY);
    Axis days = axis(AXIS_X, 0, 365, 40, 4);
    days.decimals = 0;
    ASSERT_EQ(draw({days, axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);
    const Texts shown = texts();
    EXPECT_EQ(Texts(shown.begin() + 1, shown.begin() + 11),
              (Texts{"0.", "40.", "80.", "120.", "160.", "200.", "240.", "280.", "320.", "360."}));
}

// The labels of an X axis in the 20 px font 1 (10 px a character on the recording
// surface) stand at least half a blank (5 px) apart: as they are where they do; else
// written without their trailing point; else every second one (then third, ...) left
// out, with its point again where that leaves room.
struct LabelRoomCase {
    const char* name;
    double high, interval;
    int decimals;
    int region_width;  // px
    Texts labels;
};

void PrintTo(const LabelRoomCase& c, std::ostream* os) { *os << c.name; }

class XLabelRoom : public Axes, public ::testing::WithParamInterface<LabelRoomCase> {};

TEST_P(XLabelRoom, LeavesNeighboursApart) {
    const LabelRoomCase& c = GetParam();
    start_chart(XY);
    graph.region_x1 = c.region_width - 1;
    Axis x = axis(AXIS_X, 0, c.high, c.interval, 1);
    x.decimals = c.decimals;
    x.label_font = 1;
    x.title = " ";
    Axis y = axis(AXIS_Y, 0, 1, 1, 1);
    y.title = " ";
    ASSERT_EQ(draw({x, y}), CHART_OK);
    const Texts shown = texts();
    // The graph title, the X labels, then the Y labels "0.000" and "1.000".
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(Texts(shown.begin() + 1, shown.end() - 2), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XLabelRoom,
    ::testing::Values(
        // 601 px: a step of 2 in 26 is 34.5 px, "10." and "12." 30 px: 4.5 px apart.
        LabelRoomCase{"points_dropped_26_in_601_px", 26, 2, 0, 601,
                      {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26"}},
        // 640 px: 36.7 px a step leaves 6.7 px; the labels stay as they are.
        LabelRoomCase{"points_kept_26_in_640_px", 26, 2, 0, 640,
                      {"0.", "2.", "4.", "6.", "8.", "10.", "12.", "14.", "16.", "18.", "20.",
                       "22.", "24.", "26."}},
        // 22.4 px a step: "10" and "11" would stand 2.4 px apart; every second label
        // is left out, and with 44.8 px a step the others keep their point.
        LabelRoomCase{"every_second_20_in_601_px", 20, 1, 0, 601,
                      {"0.", "2.", "4.", "6.", "8.", "10.", "12.", "14.", "16.", "18.", "20."}},
        // Labels with decimals have no point to drop: every second is left out.
        LabelRoomCase{"every_second_with_decimals", 1, 0.1, 2, 601,
                      {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fewest decimals, from the caller's own, with which neighbouring major labels
// differ: 0.045 apart needs two ("0.00 0.04 0.09 ..." rather than "0.0 0.0 0.1 ..."),
// 0.006 three; labels that already differ keep the caller's count, and labels that no
// count tells apart (asterisks) keep it too.
TEST(DecimalsTellingLabelsApart, TakeAsFewAsNeighboursNeed) {
    struct Case {
        double high, interval;
        int minor_ticks, fewest, decimals;
    };
    for (const Case& c : {Case{0.45, 0.45 * single(0.1f), 1, 1, 2},
                          Case{0.6, 0.6 * single(0.1f), 1, 1, 2},
                          Case{0.06, 0.06 * single(0.1f), 1, 1, 3},
                          Case{0.06, 0.06 * single(0.1f), 1, 2, 3},
                          Case{10, 10 * single(0.1f), 1, 1, 1},
                          Case{7, 7 * single(0.1f), 1, 1, 1},
                          Case{4.5, 4.5 * single(0.1f), 1, 1, 1},
                          Case{0.45, 0.45 * single(0.1f), 1, 3, 3},
                          Case{365, 40, 4, 0, 0},
                          Case{0.1, 0.02, 2, 2, 2},
                          Case{0.01, 0.002, 2, 2, 3},
                          Case{1e12, 1e11, 1, 0, 0}}) {
        Axis axis;
        axis.low = 0;
        axis.high = c.high;
        axis.tick_interval = c.interval;
        axis.minor_ticks = c.minor_ticks;
        EXPECT_EQ(decimals_telling_labels_apart(axis, c.fewest), c.decimals)
            << c.high << " by " << c.interval << " from " << c.fewest;
    }
}

TEST_F(Axes, NoTicksPutLabelsAndTitleCloseToTheAxisLine) {
    start_chart(XY);
    Axis x = axis(AXIS_X, 0, 1, 1, 1);
    x.tick_type = 0;
    ASSERT_EQ(draw({x, axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);
    EXPECT_TRUE(vertical_lines_from(MAJOR_INNER).empty());
    const auto shown = logged_texts(surface());
    // Labels in font 6 (11 px high) centred on y 6176, the title in font 1 (20 px) on 6464.
    EXPECT_EQ(shown[1].text, "0.000");
    EXPECT_EQ(shown[1].y, 6032 + 144 - 88);
    EXPECT_EQ(shown[3].text, "X Axis");
    EXPECT_EQ(shown[3].y, 6032 + 432 - 160);
}

// The title lies beyond the major tick labels, also when the axis ends on a minor tick
// (whose label line, were it labelled, would lie 160 nearer the axis).
struct TitleCase {
    const char* name;
    int axis_type;
    int position;
    double high, interval;
    int minor_ticks, tick_type;
    double title_at;  // window x (Y axis) or y (X axis) of the title's upper-left corner
};

class AxisTitles : public Axes, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(AxisTitles, LieBeyondTheMajorTickLabels) {
    const TitleCase& c = GetParam();
    start_chart(XY);
    Axis ticked = axis(c.axis_type, 0, c.high, c.interval, c.minor_ticks);
    ticked.position = c.position;
    ticked.tick_type = c.tick_type;
    ticked.title = "Titled";
    const int other_type = c.axis_type == AXIS_X ? AXIS_Y : AXIS_X;
    ASSERT_EQ(draw({ticked, axis(other_type, 0, 1, 1, 1)}), CHART_OK);
    const auto shown = logged_texts(surface());
    const auto title = std::find_if(shown.begin(), shown.end(),
                                    [](const auto& text) { return text.text == "Titled"; });
    ASSERT_NE(title, shown.end());
    EXPECT_EQ(c.axis_type == AXIS_X ? title->y : title->x, c.title_at);
}

// Labels centred 384 beyond the axis line (240 + 144), the title centred 288 further
// out, 160 (half of its 20 px) before its centre. A Y title band lies 704 beyond the
// label column at 304 (240 + 64).
INSTANTIATE_TEST_SUITE_P(
    LastTickMinorOrMajor, AxisTitles,
    ::testing::Values(
        TitleCase{"bottom_27_ends_minor", AXIS_X, POSITION_BOTTOM, 27, 2, 4, 3, 6032 + 672 - 160},
        TitleCase{"bottom_26_ends_major", AXIS_X, POSITION_BOTTOM, 26, 2, 4, 3, 6032 + 672 - 160},
        TitleCase{"bottom_10_5_ends_minor", AXIS_X, POSITION_BOTTOM, 10.5, 2, 4, 2, 6032 + 672 - 160},
        TitleCase{"bottom_1_5_ends_minor", AXIS_X, POSITION_BOTTOM, 1.5, 1, 2, 2, 6032 + 672 - 160},
        TitleCase{"bottom_365_days_ends_minor", AXIS_X, POSITION_BOTTOM, 365, 40, 4, 2, 6032 + 672 - 160},
        TitleCase{"top_1_5_ends_minor", AXIS_X, POSITION_TOP, 1.5, 1, 2, 2, 1248 - 672 - 160},
        TitleCase{"inside_ticks_1_5_ends_minor", AXIS_X, POSITION_BOTTOM, 1.5, 1, 2, 1, 6032 + 432 - 160},
        TitleCase{"left_1_5_ends_minor", AXIS_Y, POSITION_LEFT, 1.5, 1, 2, 3, 1300 - 304 - 704 - 160},
        TitleCase{"right_1_5_ends_minor", AXIS_Y, POSITION_RIGHT, 1.5, 1, 2, 3, 8940 + 304 + 704 - 160}),
    [](const auto& info) { return std::string(info.param.name); });

// A Y title keeps its band centred 704 beyond the label column (352 with vertical
// labels) where the band leaves the widest major label at least the room it leaves the
// frame; otherwise its band is centred midway between the frame and the widest label,
// but never passes the frame, and never comes nearer the axis than its usual place.
// The label column lies 304 beyond the axis line (240 + 64), 996 from the frame; the
// title font is 20 px (a band of 320) and the labels' font 6 is 5 px a character and
// 11 px high, 16 units a pixel. At its usual place the band leaves the frame 132.
struct WideLabelCase {
    const char* name;
    int position;
    double low, high, interval;
    int decimals;
    bool vertical_labels;
    int label_font;
    int region_width;  // px
    double title_at;   // window x of the title's upper-left corner
};

void PrintTo(const WideLabelCase& c, std::ostream* os) { *os << c.name; }

class YTitlesBesideWideLabels : public Axes,
                                public ::testing::WithParamInterface<WideLabelCase> {};

TEST_P(YTitlesBesideWideLabels, ClearTheWidestLabel) {
    const WideLabelCase& c = GetParam();
    start_chart(XY);
    graph.region_x1 = c.region_width - 1;
    Axis y = axis(AXIS_Y, c.low, c.high, c.interval, 1);
    y.position = c.position;
    y.decimals = c.decimals;
    y.vertical_labels = c.vertical_labels;
    y.label_font = c.label_font;
    y.title = "Titled";
    ASSERT_EQ(draw({axis(AXIS_X, 0, 1, 1, 1), y}), CHART_OK);
    const auto shown = logged_texts(surface());
    const auto title = std::find_if(shown.begin(), shown.end(),
                                    [](const auto& text) { return text.text == "Titled"; });
    ASSERT_NE(title, shown.end());
    EXPECT_DOUBLE_EQ(title->x, c.title_at);
}

constexpr double LEFT_COLUMN = 1300 - 304;
constexpr double RIGHT_COLUMN = 8940 + 304;

INSTANTIATE_TEST_SUITE_P(
    LabelWidths, YTitlesBesideWideLabels,
    ::testing::Values(
        // "0.000" reaches 400 (5 x 80) and leaves 704 - 160 - 400 = 144 to the band.
        WideLabelCase{"left_5_characters_stay", POSITION_LEFT, 0, 1, 1, 3, false, 6, 640,
                      LEFT_COLUMN - 704 - 160},
        // "0.00000" reaches 480 and would leave only 64: the band is centred at
        // (480 + 996) / 2 = 738, leaving 98 on either side.
        WideLabelCase{"left_6_characters_move_midway", POSITION_LEFT, 0, 1, 1, 4, false, 6,
                      640, LEFT_COLUMN - 738 - 160},
        // "0.000000" reaches 560: centred at 778.
        WideLabelCase{"left_7_characters_move_midway", POSITION_LEFT, 0, 1, 1, 5, false, 6,
                      640, LEFT_COLUMN - 778 - 160},
        // The widest label is the first, "-100.00", not the last, "0.00".
        WideLabelCase{"left_widest_label_first", POSITION_LEFT, -100, 0, 100, 2, false, 6, 640,
                      LEFT_COLUMN - 778 - 160},
        // "0.0000000" reaches 720: midway, 858, would pass the frame; the band stops at x 0.
        WideLabelCase{"left_9_characters_stop_at_the_frame", POSITION_LEFT, 0, 1, 1, 7, false, 6,
                      640, 0},
        WideLabelCase{"right_5_characters_stay", POSITION_RIGHT, 0, 1, 1, 3, false, 6, 640,
                      RIGHT_COLUMN + 704 - 160},
        WideLabelCase{"right_6_characters_move_midway", POSITION_RIGHT, 0, 1, 1, 4, false, 6,
                      640, RIGHT_COLUMN + 738 - 160},
        WideLabelCase{"right_7_characters_move_midway", POSITION_RIGHT, 0, 1, 1, 5, false, 6,
                      640, RIGHT_COLUMN + 778 - 160},
        WideLabelCase{"right_9_characters_stop_at_the_frame", POSITION_RIGHT, 0, 1, 1, 7, false,
                      6, 640, 10240 - 320},
        // Vertical labels reach one font height, and the band's usual place, 352, leaves
        // them 16 (176 in font 6) or less: centred at (176 + 996) / 2 = 586, or at
        // (320 + 996) / 2 = 658 beside labels in the 20 px font 1.
        WideLabelCase{"left_vertical_11_px_move_midway", POSITION_LEFT, 0, 1, 1, 3, true, 6,
                      640, LEFT_COLUMN - 586 - 160},
        WideLabelCase{"left_vertical_20_px_move_midway", POSITION_LEFT, 0, 1, 1, 3, true, 1,
                      640, LEFT_COLUMN - 658 - 160},
        WideLabelCase{"right_vertical_20_px_move_midway", POSITION_RIGHT, 0, 1, 1, 3, true, 1,
                      640, RIGHT_COLUMN + 658 - 160},
        // 80 units a pixel: the band (800 either side of its centre) cannot clear the
        // labels inside the frame, and keeps its usual place.
        WideLabelCase{"narrow_region_keeps_the_usual_place", POSITION_LEFT, 0, 1, 1, 3, false, 6,
                      128, LEFT_COLUMN - 704 - 800}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Axes, ZeroLineOfAYAxis) {
    start_chart(XY);
    Axis y = axis(AXIS_Y, -2, 8, 2, 1);
    y.grid_style = 3;
    ASSERT_EQ(draw({axis(AXIS_X, 0, 1, 1, 1), y}), CHART_OK);
    const double zero = 6032 - 4784 * 0.2;
    int zero_lines = 0;
    for (const LoggedLine& line : logged_lines(surface())) {
        if (line.y0 == line.y1 && line.x0 == 1300 && line.x1 == 8940 && line.y0 > 1248 &&
            line.y0 < 6032) {
            EXPECT_DOUBLE_EQ(line.y0, zero);
            ++zero_lines;
        }
    }
    EXPECT_EQ(zero_lines, 1);  // no major grid lines with grid style 3
}

TEST_F(Axes, ZeroLineOfAnXAxis) {
    start_chart(XY);
    Axis x = axis(AXIS_X, -5, 5, 5, 1);
    x.grid_style = 5;
    x.grid_line_style = 2;
    ASSERT_EQ(draw({x, axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);
    const auto log = surface().log();
    const auto zero = std::find(log.begin(), log.end(), "line 5120 1248 5120 6032");
    ASSERT_NE(zero, log.end());
    EXPECT_EQ(*(zero - 2), "linemask EEEE");
}

TEST_F(Axes, TwoAxesStillCloseThePlotBox) {
    start_chart(XY);
    ASSERT_EQ(draw({axis(AXIS_X, 0, 1, 1, 1), axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);
    const auto lines = surface().records("line");
    const std::vector<std::string> box(lines.begin(), lines.begin() + 4);
    EXPECT_EQ(box, (std::vector<std::string>{"line 1300 6032 8940 6032", "line 1300 1248 8940 1248",
                                             "line 1300 6032 1300 1248",
                                             "line 8940 1248 8940 6032"}));
}

TEST_F(Axes, LabelsThatDoNotFitShowTenAsterisks) {
    EXPECT_EQ(tick_label(123456789, 3), "**********      ");
    EXPECT_EQ(tick_label(0.5, 3), "     0.500      ");
    EXPECT_EQ(tick_label(-12.25, 1), "     -12.3      ");  // halves away from zero
    EXPECT_EQ(tick_label(40, 0), "       40.      ");
    EXPECT_EQ(tick_label(0.5, 12), "**********      ");
    EXPECT_EQ(tick_label(7, -1), "        7.      ");  // decimals below 0 are taken as 0

    start_chart(XY);
    ASSERT_EQ(draw({axis(AXIS_X, 123456789, 123456790, 1, 1), axis(AXIS_Y, 0, 1, 1, 1)}),
              CHART_OK);
    EXPECT_EQ(texts()[1], "**********");
}

TEST_F(Axes, YLabelsRightAlignedOnTheLeftAndLeftAlignedOnTheRight) {
    start_chart(XY);
    const Axis x = axis(AXIS_X, 0, 1, 1, 1);
    const Axis left = axis(AXIS_Y, 0, 1, 1, 1);
    const Axis right = axis(AXIS_Y, 0, 1, 1, 1);
    ASSERT_EQ(right.position, POSITION_RIGHT);
    ASSERT_EQ(draw({x, left, right}), CHART_OK);
    const auto shown = logged_texts(surface());
    // Left labels end 304 left of the axis (tick 240 + 64); "0.000" is 5 x 5 px.
    EXPECT_EQ(shown[4].text, "0.000");
    EXPECT_EQ(shown[4].x, 1300 - 304 - 400);
    EXPECT_EQ(shown[4].y, 6032 - 88);
    EXPECT_EQ(shown[7].text, "0.000");
    EXPECT_EQ(shown[7].x, 8940 + 304);
}

TEST_F(Axes, VerticalLabelsAndUpwardTitles) {
    start_chart(XY);
    Axis y = axis(AXIS_Y, 0, 1, 1, 1);
    y.vertical_labels = true;
    ASSERT_EQ(draw({axis(AXIS_X, 0, 1, 1, 1), y}), CHART_OK);
    // Two labels and the title written upwards, each returning to horizontal.
    EXPECT_EQ(surface().records("direction").size(), 1u + 3 * 2);
    const auto shown = logged_texts(surface());
    const auto& title = shown.back();
    EXPECT_EQ(title.text, "Y Axis");
    // 352 beyond the label column at 1300 - 304 the title band would leave the labels
    // (11 px, 176 high) 16 and the frame 484: it is centred midway, (176 + 996) / 2.
    EXPECT_EQ(title.x, 1300 - 304 - 586 - 160);
}

TEST_F(Axes, CategoryAxisTicksTheCentreOfEveryCategory) {
    start_chart(BAR);
    range.data_kind = DATA_CATEGORY;
    range.points = 4;
    Axis x;
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, 0, x), CHART_OK);
    x.minor_ticks = 5;  // category axes use one step per category whatever is set
    x.grid_style = 0;
    ASSERT_EQ(draw({x, axis(AXIS_Y, 0, 1, 1, 1)}), CHART_OK);
    EXPECT_EQ(xs(vertical_lines_from(MAJOR_INNER)),
              (std::vector<double>{2255, 4165, 6075, 7985}));
    const auto shown = logged_texts(surface());
    EXPECT_EQ(shown[1].text, "X Axis");  // 384 + 288 below the axis line, in font 1
    EXPECT_EQ(shown[1].y, 6032 + 672 - 160);
}

TEST_F(Axes, SuccessCountsTheAxesAndDeclaresTheRanges) {
    start_chart(XY);
    const std::vector<Axis> axes = {axis(AXIS_X, 0, 1, 1, 1), axis(AXIS_Y, 0, 1, 1, 1)};
    ASSERT_EQ(draw(axes, 3), CHART_OK);
    ASSERT_EQ(draw(axes, 2), CHART_OK);
    EXPECT_EQ(graph.axes_drawn, 2);
    EXPECT_EQ(graph.legend_capacity, 5);
    // Only the first drawing resets the window configuration.
    EXPECT_EQ(scripted().written_window_configs().size(), 1u);
}

struct AxesRefusal {
    const char* name;
    ChartStatus status;
    void (*spoil)(std::vector<Axis>& axes, int& nranges);
};

class AxesRefusals : public Axes, public ::testing::WithParamInterface<AxesRefusal> {};

TEST_P(AxesRefusals, LeaveTheGraphUnchanged) {
    start_chart(XY);
    std::vector<Axis> axes = {axis(AXIS_X, 0, 1, 1, 1), axis(AXIS_Y, 1, 10, 1, 9)};
    int nranges = 1;
    GetParam().spoil(axes, nranges);
    const Graph before = graph;
    EXPECT_EQ(draw(axes, nranges), GetParam().status);
    EXPECT_EQ(graph, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxesRefusals,
    ::testing::Values(
        AxesRefusal{"NoAxes", CHART_COUNT_BELOW_ONE,
                    [](std::vector<Axis>& a, int&) { a.clear(); }},
        AxesRefusal{"NoRanges", CHART_COUNT_BELOW_ONE, [](std::vector<Axis>&, int& n) { n = 0; }},
        AxesRefusal{"OneAxis", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a.pop_back(); }},
        AxesRefusal{"FiveAxes", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a.resize(5, a[0]); }},
        AxesRefusal{"TwoAtTheBottom", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a.push_back(a[0]); }},
        AxesRefusal{"XOnTheLeft", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a[0].position = POSITION_RIGHT; }},
        AxesRefusal{"YAtTheTop", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a[1].position = POSITION_TOP; }},
        AxesRefusal{"PositionFive", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) {
                        a[1].axis_type = 7;
                        a[1].position = 5;
                    }},
        AxesRefusal{"ZeroInterval", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a[0].tick_interval = 0; }},
        AxesRefusal{"EmptyRange", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) { a[0].high = a[0].low; }},
        AxesRefusal{"LogFromZero", CHART_INCONSISTENT_AXIS,
                    [](std::vector<Axis>& a, int&) {
                        a[1].scale = SCALE_LOG10;
                        a[1].low = 0;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Axes, RefusedRegionDrawsNothing) {
    start_chart(XY);
    graph.region_x1 = 641;
    const std::vector<Axis> axes = {axis(AXIS_X, 0, 1, 1, 1), axis(AXIS_Y, 0, 1, 1, 1)};
    const Graph before = graph;
    EXPECT_EQ(draw(axes), CHART_WINDOW_UNUSABLE);
    EXPECT_EQ(graph, before);
    EXPECT_TRUE(surface().records("line").empty());
}

// A surface on which one font option string cannot be selected.
class SurfaceWithoutFont : public platform::RecordingSurface {
public:
    explicit SurfaceWithoutFont(std::string missing) : missing_(std::move(missing)) {}
    int select_font(std::string_view options) override {
        if (options.starts_with(missing_)) return -1;
        return RecordingSurface::select_font(options);
    }

private:
    std::string missing_;
};

struct FontCase {
    const char* name;
    const char* missing;  // option string that fails
    int label_font;
};

class MissingFonts : public Axes, public ::testing::WithParamInterface<FontCase> {};

TEST_P(MissingFonts, GiveStatusTwo) {
    SurfaceWithoutFont failing(GetParam().missing);
    scripted().use_surface(failing);
    start_chart(XY);
    Axis x = axis(AXIS_X, 0, 1, 1, 1);
    x.label_font = GetParam().label_font;
    const std::vector<Axis> axes = {x, axis(AXIS_Y, 0, 1, 1, 1)};
    const Graph before = graph;
    EXPECT_EQ(draw(axes), CHART_FONT_UNAVAILABLE);
    EXPECT_EQ(graph, before);
}

INSTANTIATE_TEST_SUITE_P(Fonts, MissingFonts,
                         ::testing::Values(FontCase{"Title", "t'Courier New'h20w10", 6},
                                           FontCase{"Subtitle", "t'Courier New'h14w9", 6},
                                           FontCase{"Labels", "t'Times New Roman'h16w8", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Polar layout ---

class PolarAxes : public Axes {
protected:
    void SetUp() override {
        start_chart(POLAR);
        r_axis = axis(AXIS_R, 0, 5, 1, 1);
        theta_axis = axis(AXIS_THETA, 0, 2 * PI, PI / 2, 5);
    }

    // Lines along a ray from the centre, as (inner radius, outer radius, angle).
    struct Radial {
        double inner, outer, angle;
    };
    std::vector<Radial> theta_ticks() const {
        std::vector<Radial> ticks;
        for (const LoggedLine& line : logged_lines(scripted_surface())) {
            const double r0 = std::hypot(line.x0 - 5120, line.y0 - 3640);
            const double r1 = std::hypot(line.x1 - 5120, line.y1 - 3640);
            const double a0 = std::atan2(line.y0 - 3640, line.x0 - 5120);
            const double a1 = std::atan2(line.y1 - 3640, line.x1 - 5120);
            if (r0 > 2000 && r1 > 2000 && std::fabs(a0 - a1) < 1e-9) {
                ticks.push_back({r0, r1, a0});
            }
        }
        return ticks;
    }

    Axis r_axis;
    Axis theta_axis;
};

TEST_F(PolarAxes, ThetaAxisTicksAroundTheCircleFromTheRight) {
    r_axis.tick_type = 0;
    ASSERT_EQ(theta_axis.position, POSITION_RIGHT);
    ASSERT_EQ(draw({r_axis, theta_axis}), CHART_OK);
    const auto ticks = theta_ticks();
    ASSERT_EQ(ticks.size(), 20u);
    EXPECT_NEAR(ticks[0].angle, 0, 1e-12);
    EXPECT_NEAR(ticks[0].inner, 2560 - 240, 1e-9);
    EXPECT_NEAR(ticks[0].outer, 2560 + 240, 1e-9);
    EXPECT_NEAR(ticks[1].inner, 2560 - 80, 1e-9);
    // Counter-clockwise on the screen: the second tick lies above the horizontal.
    EXPECT_LT(ticks[1].angle, 0);
    EXPECT_NEAR(ticks[5].angle, -PI / 2, 1e-12);  // the second major tick at the top

    const auto shown = logged_texts(surface());
    std::vector<std::string> labels;
    for (const auto& text : shown) {
        if (text.text.find("1.571") != std::string::npos || text.text == "0.000" ||
            text.text == "3.142" || text.text == "4.712") {
            labels.push_back(text.text);
        }
    }
    // R labels 0.000 ... and the four Theta labels 0.000, 1.571, 3.142, 4.712.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "1.571"), 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "4.712"), 1);
}

TEST_F(PolarAxes, StartAnglesByPositionAndDirection) {
    struct Case {
        int position;
        bool clockwise;
        double first_angle;  // as atan2 reports it, y downwards
        double second_sign;  // sign of the second tick's angle change
    };
    // Counter-clockwise, positions 1 to 4 lie at the bottom, top, left and right;
    // clockwise, positions 1 and 2 lie at the top and bottom.
    for (const Case& c : {Case{1, false, PI / 2, -1}, Case{2, false, -PI / 2, -1},
                          Case{3, false, PI, -1}, Case{1, true, -PI / 2, 1},
                          Case{2, true, PI / 2, 1}, Case{4, true, 0, 1}}) {
        surface().clear_log();
        r_axis.tick_type = 0;
        theta_axis.position = c.position;
        theta_axis.theta_clockwise = c.clockwise;
        ASSERT_EQ(draw({theta_axis, r_axis}), CHART_OK);
        const auto ticks = theta_ticks();
        ASSERT_EQ(ticks.size(), 20u);
        EXPECT_NEAR(std::remainder(ticks[0].angle - c.first_angle, 2 * PI), 0, 1e-12)
            << "position " << c.position << (c.clockwise ? " clockwise" : "");
        EXPECT_GT(c.second_sign * std::remainder(ticks[1].angle - ticks[0].angle, 2 * PI), 0);
    }
}

TEST_F(PolarAxes, RAxisGridCirclesAndTicksOnBothDiameters) {
    r_axis.grid_style = 2;
    theta_axis.tick_type = 0;
    theta_axis.grid_style = 0;
    ASSERT_EQ(draw({r_axis, theta_axis}), CHART_OK);
    // Grid circles of radius 512 to 2048, then the outer circle itself is the axis.
    const auto ellipses = surface().records("ellipse");
    EXPECT_EQ(std::count(ellipses.begin(), ellipses.end(), "ellipse 2 4608 3128 5632 4152"), 1);
    EXPECT_EQ(std::count(ellipses.begin(), ellipses.end(), "ellipse 2 2560 1080 7680 6200"), 1);
    // Six major values, each with ticks left and right and above and below the centre.
    int horizontal_diameter_ticks = 0;
    int vertical_diameter_ticks = 0;
    for (const LoggedLine& line : logged_lines(surface())) {
        if (line.x0 == line.x1 && std::fabs(line.y0 - 3640) == 240) ++horizontal_diameter_ticks;
        if (line.y0 == line.y1 && std::fabs(line.x0 - 5120) == 240) ++vertical_diameter_ticks;
    }
    EXPECT_EQ(horizontal_diameter_ticks, 12);
    EXPECT_EQ(vertical_diameter_ticks, 12);
}

TEST_F(PolarAxes, RefusedLayouts) {
    const Graph before = graph;
    Axis zero_line = theta_axis;
    zero_line.grid_style = 5;
    Axis no_interval = r_axis;
    no_interval.tick_interval = 0;
    Axis x_axis = r_axis;
    x_axis.axis_type = AXIS_X;
    for (const auto& axes : {std::vector<Axis>{r_axis, r_axis}, std::vector<Axis>{r_axis},
                             std::vector<Axis>{r_axis, theta_axis, r_axis},
                             std::vector<Axis>{x_axis, theta_axis},
                             std::vector<Axis>{r_axis, zero_line},
                             std::vector<Axis>{no_interval, theta_axis}}) {
        EXPECT_EQ(draw(axes), CHART_INCONSISTENT_AXIS);
    }
    EXPECT_EQ(graph, before);
    EXPECT_TRUE(surface().records("ellipse").size() == 4 * 6);  // only the frame corners
}

// --- Whole pictures ---

TEST_F(Axes, SmallXyChartMatchesItsGoldenLog) {
    start_chart(XY);
    graph.subtitle = "Sub";
    Axis x = axis(AXIS_X, 0, 2, 1, 2);
    x.tick_type = 2;
    Axis y = axis(AXIS_Y, 0, 1, 0.5, 1);
    y.grid_style = 0;
    y.decimals = 1;
    ASSERT_EQ(draw({x, y}), CHART_OK);
    testing::expect_golden_log("xy_axes", surface().log_text());
}

TEST_F(PolarAxes, SmallPolarChartMatchesItsGoldenLog) {
    r_axis.high = 1;
    r_axis.minor_ticks = 1;
    theta_axis = axis(AXIS_THETA, 0, 360, 90, 1);
    theta_axis.decimals = 0;
    ASSERT_EQ(draw({r_axis, theta_axis}), CHART_OK);
    testing::expect_golden_log("polar_axes", surface().log_text());
}

}  // namespace
}  // namespace charts
