// The results chart on the recording surface: full redraw, segments, axis settings, the
// window check and a segment that gives no automatic range.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "charts/results_chart.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "platform/windowing.h"
#include "tests/run/chart_lines.h"
#include "tests/run/run_fixture.h"

namespace run_tests {
namespace {

using charts::Axis;

class ResultsChartTest : public RunTest {
protected:
    ResultsChartTest() {
        results_chart.y_scale = 1.0;
        results_chart.y_max = 10.0;
        results_chart.first_plot = true;
        results_chart.chart_drawn = false;
        results_chart.declared_ranges = 740;
    }
    // A segment from day t - 1 to day t with values rising by one per curve.
    void plot(double t, double base = 1.0) {
        // The x pair runs from day t - 1 to day t, and the six y values give each of the three
        // curves its own level, so each curve's segment can be told apart in the log.
        const std::array<double, 2> x{t - 1.0, t};
        const std::array<double, 6> y{base, base + 1, base + 2, base + 0.5, base + 1.5, base + 2.5};
        plot_results(x, y, 2);
    }
    std::size_t count(std::string_view kind) { return surface().records(kind).size(); }
    // Passes when any recorded text call contains the given piece anywhere in its record, so
    // titles can be checked without matching their padding.
    bool has_text(std::string_view text) {
        const auto texts = surface().records("text");
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& record) {
            return record.find(text) != std::string::npos;
        });
    }
};

TEST_F(ResultsChartTest, FirstPointDrawsFrameTitlesAxesAndOneSegment) {
    plot(1.0);
    EXPECT_TRUE(results_chart.chart_drawn);
    EXPECT_FALSE(results_chart.first_plot);
    EXPECT_TRUE(has_text("Yel=Epi Whi=Hypo Mag=Equil"));
    EXPECT_TRUE(has_text("Time(Years)"));
    EXPECT_TRUE(has_text("[VOC] (x10^ 0 ug/L)"));
    // The colour order 15, 14, 13 is the one the tail check below expects, one colour record
    // before each curve's line.
    EXPECT_EQ(curve_colours, (std::array<int, 3>{15, 14, 13}));
    // The segment ends the drawing: per curve its colour and one line.
    const std::vector<std::string> log = surface().log();
    // Walks the log from its end and keeps the last six colour or line records. Each record is cut
    // to its kind plus two characters after the space, enough to compare colours and the start of
    // each line.
    std::vector<std::string> tail;
    for (auto record = log.rbegin(); record != log.rend() && tail.size() < 6; ++record) {
        if (record->rfind("colour ", 0) == 0 || record->rfind("line ", 0) == 0) {
            tail.insert(tail.begin(), record->substr(0, record->find(' ') + 3));
        }
    }
    EXPECT_THAT(tail, ::testing::ElementsAre("colour 15", "line 13", "colour 14", "line 13",
                                             "colour 13", "line 13"));
}

TEST_F(ResultsChartTest, LaterPointsAddOneSegmentPerCurveWithoutRedrawing) {
    plot(1.0);
    // After the first drawing, each further point must add exactly one line per curve, and no
    // text, clear or rect, since any of those would mean the chart was redrawn.
    for (double t = 2.0; t <= 4.0; t += 1.0) {
        surface().clear_log();
        plot(t);
        EXPECT_EQ(count("line"), 3u);
        EXPECT_EQ(count("text"), 0u);
        EXPECT_EQ(count("clear") + count("rect"), 0u);
    }
}

// Four stored points are set by hand, and chart_drawn is cleared so that the next plot redraws in
// full from them. A y_scale of 0.001 makes the axis title show exponent 3.
TEST_F(ResultsChartTest, FullRedrawAfterRescaleDrawsTheStoredPoints) {
    plot(1.0);
    results_chart.stored_points = 4;
    // Stored points are indexed from 1, both by point and by curve.
    for (int i = 1; i <= 4; ++i) {
        for (int k = 1; k <= CURVE_COUNT; ++k) {
            results_chart.plot_time(i, k) = 0.25 * i;
            results_chart.plot_value(i, k) = 0.1 * i + 0.3 * k;
        }
    }
    results_chart.y_scale = 0.001;
    results_chart.y_max = 1.2;
    results_chart.chart_drawn = false;
    surface().clear_log();
    plot(4.0);
    EXPECT_TRUE(has_text("[VOC] (x10^ 3 ug/L)"));
    EXPECT_EQ(results_axes[1].high, 1.2);
    // Three lines per curve through its four points, in its colour, and nothing else:
    // curve 2 (yellow) from (0.25 years, 0.7) to (0.5 years, 0.8) on a 2-year axis to 1.2.
    const std::vector<ChartLine> drawn = lines_after_the_axes(surface());
    expect_same_lines(drawn, stored_point_lines());
    ASSERT_EQ(drawn.size(), 9u);
    // With three lines per curve, index 3 is the first line of curve 2. Its ends are 0.1 + 0.3 x 2
    // = 0.7 and 0.2 + 0.6 = 0.8, at 0.25 and 0.5 years. The time axis spans the default 2 years
    // and the concentration axis reaches 1.2.
    EXPECT_EQ(drawn[3].colour, 14);
    EXPECT_NEAR(drawn[3].x0, 1300 + 7640 * 0.25 / 2, 1e-9);
    EXPECT_NEAR(drawn[3].y0, 6032 - 4784 * 0.7 / 1.2, 1e-9);
    EXPECT_NEAR(drawn[3].x1, 1300 + 7640 * 0.5 / 2, 1e-9);
    EXPECT_NEAR(drawn[3].y1, 6032 - 4784 * 0.8 / 1.2, 1e-9);
}

struct TickCase {
    double years;
    double tick_interval;
    int minor_ticks;
    int decimals;
};

class TimeTicksTest : public ResultsChartTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TimeTicksTest, FollowTheRunLength) {
    const TickCase c = GetParam();
    model_parameters.total_time_years = c.years;
    plot(1.0);
    // Axes 0 and 2 are both time axes and must carry the same settings.
    for (const std::size_t axis : {0u, 2u}) {
        const Axis& a = results_axes[axis];
        EXPECT_EQ(a.low, 0.0);
        EXPECT_EQ(a.high, c.years);
        EXPECT_EQ(a.tick_interval, c.tick_interval);
        EXPECT_EQ(a.minor_ticks, c.minor_ticks);
        EXPECT_EQ(a.decimals, c.decimals);
        EXPECT_EQ(a.tick_type, 2);
    }
}

// Each case gives the run length and then the expected tick interval, minor ticks and decimals.
// For example, a run of 10.5 years takes a 2-year interval with 4 minor ticks.
INSTANTIATE_TEST_SUITE_P(RunLengths, TimeTicksTest,
                         ::testing::Values(TickCase{1.0, 0.2, 2, 2}, TickCase{10.0, 1.0, 2, 0},
                                           TickCase{10.5, 2.0, 4, 0}, TickCase{2.0, 1.0, 2, 0}));

TEST_F(ResultsChartTest, ConcentrationAxesTakeTheTopAndTheirDecimals) {
    plot(1.0);
    for (const std::size_t axis : {1u, 3u}) {
        const Axis& a = results_axes[axis];
        EXPECT_EQ(a.low, 0.0);
        EXPECT_EQ(a.high, 10.0);
        // The tick interval is one tenth of the top, with that tenth taken at single precision.
        EXPECT_EQ(a.tick_interval, 10.0 * single(0.1f));
        EXPECT_EQ(a.minor_ticks, 1);
        EXPECT_EQ(a.label_font, a.title_font);
    }
    // The left axis labels with one decimal and the right with two, and the right axis title is 25
    // blanks.
    EXPECT_EQ(results_axes[1].decimals, 1);
    EXPECT_EQ(results_axes[3].decimals, 2);
    EXPECT_EQ(results_axes[0].tick_colour, 15);
    EXPECT_EQ(std::string(results_axes[3].title.view()), std::string(25, ' '));
}

TEST_F(ResultsChartTest, ExponentTitleIsRightAlignedInTwoCharacters) {
    // The exponent is the power of ten that the scale divides out: 0.001 gives " 3" and 10 gives
    // "-1".
    EXPECT_EQ(concentration_axis_title(0.001), "[VOC] (x10^ 3 ug/L)");
    EXPECT_EQ(concentration_axis_title(10.0), "[VOC] (x10^-1 ug/L)");
    EXPECT_EQ(concentration_axis_title(1.0), "[VOC] (x10^ 0 ug/L)");
    // The single-precision tenth raised to the sixth power must still give 6 and not 5.
    EXPECT_EQ(concentration_axis_title(std::pow(single(0.1f), 6)), "[VOC] (x10^ 6 ug/L)");
}

// With all six values equal the segment has no spread to range from, yet axes 1 and 3 must still
// be set up as left and right Y axes.
TEST_F(ResultsChartTest, EqualSegmentValuesStillGiveLeftAndRightConcentrationAxes) {
    const std::array<double, 2> x{0.0, 1.0};
    const std::array<double, 6> y{0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    plot_results(x, y, 2);
    EXPECT_EQ(results_axes[1].position, charts::POSITION_LEFT);
    EXPECT_EQ(results_axes[3].position, charts::POSITION_RIGHT);
    EXPECT_EQ(results_axes[1].axis_type, charts::AXIS_Y);
    EXPECT_EQ(results_axes[3].axis_type, charts::AXIS_Y);
    EXPECT_NE(results_axes[1].axis_colour, 0);
    EXPECT_TRUE(has_text("[VOC] (x10^ 0 ug/L)"));
}

TEST_F(ResultsChartTest, NegativeCountDrawsNoSegment) {
    plot(1.0);
    surface().clear_log();
    const std::array<double, 2> x{1.0, 2.0};
    const std::array<double, 6> y{};
    // A negative point count must draw nothing.
    plot_results(x, y, -3);
    EXPECT_EQ(count("line"), 0u);
}

TEST_F(ResultsChartTest, FirstDrawingWithoutMainWindowStopsTheProgram) {
    test_support::ClosedMainWindow closed;
    // The scripted backend is installed again before the checks, so that a failed check does not
    // leave the closed window in place.
    platform::install_windowing_backend(&closed);
    plot(1.0);
    platform::install_windowing_backend(&scripted());
    EXPECT_TRUE(closed.stopped());
    EXPECT_EQ(closed.stop_message(), "Window Not Open");
    EXPECT_TRUE(closed.recording_surface().log().empty());
    EXPECT_FALSE(results_chart.chart_drawn);
}

}  // namespace
}  // namespace run_tests
