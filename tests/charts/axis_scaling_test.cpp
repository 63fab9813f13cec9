// Automatic axis scaling through default_axis: the table of worked values and the
// rounding edge cases.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "charts/chart_defaults.h"

namespace charts {
namespace {

// Used for the exact angle limits that the theta rows expect in radians.
constexpr double PI = std::numbers::pi;

// One row of the worked-values table: the inputs to default_axis_one_range, then the five Axis
// fields it must produce. The name becomes the test's suffix, so each must be unique and a valid
// test name.
struct ScalingCase {
    const char* name;
    int graph_type;
    int axis_type;
    int scale;
    double lo;  // data extent along the axis
    double hi;
    // Expected results start here: the axis low and high ends, the major tick spacing, the minor
    // ticks per interval and the label decimals.
    double low;
    double high;
    double tick_interval;
    int minor_ticks;
    int decimals;
};

// Builds a two-point XY range that sets only the extent the axis reads. X and R axes read the x
// extents, Y and Theta axes read the y extents, and the other pair keeps the DataRange defaults.
DataRange range_over(int axis_type, double lo, double hi) {
    DataRange range;
    range.data_kind = DATA_XY;
    range.points = 2;
    const bool x_like = axis_type == AXIS_X || axis_type == AXIS_R;
    (x_like ? range.x_lowest : range.y_lowest) = lo;
    (x_like ? range.x_highest : range.y_highest) = hi;
    return range;
}

// EXPECT rather than ASSERT reports a refused call but still returns the axis, so the field checks
// after it also run and fail.
Axis scaled_axis(int graph_type, int axis_type, int scale, const DataRange& range) {
    Graph graph;
    default_graph(graph_type, graph);
    Axis axis;
    EXPECT_EQ(default_axis_one_range(graph, range, axis_type, scale, axis), CHART_OK);
    return axis;
}

class WorkedValues : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(WorkedValues, MatchTheTable) {
    const ScalingCase& c = GetParam();
    const Axis axis = scaled_axis(c.graph_type, c.axis_type, c.scale,
                                  range_over(c.axis_type, c.lo, c.hi));
    EXPECT_DOUBLE_EQ(axis.low, c.low);
    EXPECT_DOUBLE_EQ(axis.high, c.high);
    EXPECT_DOUBLE_EQ(axis.tick_interval, c.tick_interval);
    EXPECT_EQ(axis.minor_ticks, c.minor_ticks);
    EXPECT_EQ(axis.decimals, c.decimals);
}

// In the theta rows, extents up to 12.5 are scaled in radians with π/2 steps, while 12.6 and 20
// are scaled in degrees with a 90 degree quadrant and 22.5 steps; 4π ≈ 12.566 lies between. On log
// scales the ends land on powers of the base: 3..4500 gives 1..10000. A low end of exactly 1000
// still steps one decade down to 100, while a low end of exactly 0.001 stays at 0.001.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedValues,
    ::testing::Values(
        ScalingCase{"Units", XY, AXIS_X, 0, 0.3, 7.2, 0, 8, 1, 5, 3},
        ScalingCase{"Tens", XY, AXIS_Y, 0, 12, 47, 10, 50, 5, 5, 3},
        ScalingCase{"AcrossZero", XY, AXIS_X, 0, -3, 2, -3, 2, 0.5, 5, 3},
        ScalingCase{"SubUnitAcrossZero", XY, AXIS_Y, 0, -0.4, 0.3, -1, 1, 0.25, 5, 3},
        ScalingCase{"Thousands", XY, AXIS_X, 0, 1, 1001, 0, 2000, 250, 5, 3},
        ScalingCase{"Years", XY, AXIS_X, 0, 2000, 2003, 2000, 2003, 0.5, 5, 3},
        ScalingCase{"PolarRadius", POLAR, AXIS_R, 0, -5, 3, 0, 5, 1, 5, 3},
        ScalingCase{"ThetaRadians", POLAR, AXIS_THETA, 0, 0, 6, 0, 2 * PI, PI / 2, 5, 3},
        ScalingCase{"ThetaDegrees", POLAR, AXIS_THETA, 0, 0, 360, 0, 360, 90, 5, 2},
        ScalingCase{"ThetaOneQuadrant", POLAR, AXIS_THETA, 0, 0, 20, 0, 90, 22.5, 5, 2},
        ScalingCase{"DecimalLog", XY, AXIS_Y, SCALE_LOG10, 3, 4500, 1, 10000, 1, 9, 2},
        ScalingCase{"DecimalLogBelowOne", XY, AXIS_Y, SCALE_LOG10, 0.002, 0.5, 0.001, 1, 1, 9,
                    3},
        ScalingCase{"BinaryLog", XY, AXIS_X, SCALE_LOG2, 1, 8, 1, 8, 1, 8, 2},
        ScalingCase{"NaturalLog", XY, AXIS_X, SCALE_LN, 1, 10, 1, std::exp(3.0), 1, 9, 2},
        // Edge cases: truncation of the unit exponent, log rounding, angle units.
        ScalingCase{"PointTwoToPointSeven", XY, AXIS_X, 0, 0.2, 0.7, 0, 1, 0.1, 5, 3},
        ScalingCase{"DecimalLogFromThousand", XY, AXIS_Y, SCALE_LOG10, 1000, 5000, 100, 10000, 1,
                    9, 2},
        ScalingCase{"DecimalLogFromThousandth", XY, AXIS_Y, SCALE_LOG10, 0.001, 0.5, 0.001, 1, 1,
                    9, 3},
        ScalingCase{"ThetaJustRadians", POLAR, AXIS_THETA, 0, 0, 12.5, 0, 4 * PI, PI / 2, 5, 3},
        ScalingCase{"ThetaJustDegrees", POLAR, AXIS_THETA, 0, 0, 12.6, 0, 90, 22.5, 5, 2},
        ScalingCase{"ThetaLog", POLAR, AXIS_THETA, SCALE_LOG10, 2, 50, 1, 100, 1, 9, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// log10(0.05) ≈ -1.3. Truncating toward zero gives -1 and so the unit 0.1, where floor would give
// -2 and the unit 0.01.
TEST(AxisScaling, UnitExponentIsTruncatedNotFloored) {
    // A range of 0.05 gives the unit 0.1, not 0.01.
    const Axis axis = scaled_axis(XY, AXIS_X, 0, range_over(AXIS_X, 0.0, 0.05));
    EXPECT_DOUBLE_EQ(axis.low, 0);
    EXPECT_DOUBLE_EQ(axis.high, 0.1);
    EXPECT_DOUBLE_EQ(axis.tick_interval, 0.01);  // one unit: ten divisions
}

// With unit 1 the quotient for -1e-20 lies well inside 2^-52 of zero, so low stays 0. The quotient
// for -1e-10 lies outside it and is rounded out to -1.
TEST(AxisScaling, QuotientWithinToleranceOfAWholeNumberCountsAsThatNumber) {
    // Quotients closer than 2^-52 beyond zero count as zero; farther ones round outwards.
    const Axis tiny_below = scaled_axis(XY, AXIS_X, 0, range_over(AXIS_X, -1e-20, 5));
    EXPECT_EQ(tiny_below.low, 0);
    EXPECT_EQ(tiny_below.high, 5);
    const Axis small_below = scaled_axis(XY, AXIS_X, 0, range_over(AXIS_X, -1e-10, 5));
    EXPECT_EQ(small_below.low, -1);
    const Axis tiny_above = scaled_axis(XY, AXIS_X, 0, range_over(AXIS_X, -5, 1e-20));
    EXPECT_EQ(tiny_above.high, 0);
    const Axis one_step_above = scaled_axis(XY, AXIS_X, 0, range_over(AXIS_X, 0, 1 + 0x1p-52));
    EXPECT_EQ(one_step_above.high, 2);  // exactly 2^-52 above 1 is rounded up
}

// Extents 0.62..0.68 span 0.06, so truncation gives the unit 0.1. The ends are compared exactly
// with the doubles that 6 × 0.1 and 7 × 0.1 produce, not with 0.6 and 0.7.
TEST(AxisScaling, OneUnitRangeJustBelowOneUnitGetsAFinitePositiveInterval) {
    const Axis axis = scaled_axis(XY, AXIS_Y, 0, range_over(AXIS_Y, 0.62, 0.68));
    EXPECT_EQ(axis.low, 0.6000000000000001);
    EXPECT_EQ(axis.high, 0.7000000000000001);
    EXPECT_TRUE(std::isfinite(axis.tick_interval));
    EXPECT_GT(axis.tick_interval, 0);
    EXPECT_DOUBLE_EQ(axis.tick_interval, 0.01);  // the one unit in ten divisions
}

// A BAR range of 12 category points gives 0..12 with one tick per category for every scale asked.
// The requested scale is still stored on the axis.
TEST(AxisScaling, CategoryAxisIgnoresExtentsAndScale) {
    Graph graph;
    default_graph(BAR, graph);
    const std::vector<double> data(12, 3.0);
    DataRange range;
    ASSERT_EQ(default_category_range(graph, 12, {}, data, range), CHART_OK);
    for (int scale : {SCALE_LINEAR, SCALE_LOG10, SCALE_LOG2}) {
        Axis axis;
        ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, scale, axis), CHART_OK);
        EXPECT_EQ(axis.low, 0);
        EXPECT_EQ(axis.high, 12);
        EXPECT_EQ(axis.tick_interval, 1);
        EXPECT_EQ(axis.minor_ticks, 1);
        EXPECT_EQ(axis.decimals, 0);
        EXPECT_EQ(axis.scale, scale);
    }
}

// Together the ranges span 0.5..7.5, the lowest low and the highest high across all three, and
// this rounds out to 0..8.
TEST(AxisScaling, ExtentCoversEveryRange) {
    Graph graph;
    default_graph(XY, graph);
    const std::vector<DataRange> ranges = {range_over(AXIS_X, 3, 4), range_over(AXIS_X, 0.5, 2),
                                           range_over(AXIS_X, 1, 7.5)};
    Axis axis;
    ASSERT_EQ(default_axis(graph, ranges, AXIS_X, 0, axis), CHART_OK);
    EXPECT_EQ(axis.low, 0);
    EXPECT_EQ(axis.high, 8);
}

// In PolarRadius, data below zero makes the radius start at 0. Here the data is positive, 2..9,
// and 2 stays the low end.
TEST(AxisScaling, RadiusAxisWithinPositiveDataKeepsItsLowEnd) {
    const Axis axis = scaled_axis(POLAR, AXIS_R, 0, range_over(AXIS_R, 2, 9));
    EXPECT_EQ(axis.low, 2);
    EXPECT_EQ(axis.high, 9);
    EXPECT_DOUBLE_EQ(axis.tick_interval, 2);  // 7 units: 7 divisions, doubled
}

}  // namespace
}  // namespace charts
