// Interpolation within the last two steps.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "engine/integrator.h"
#include "integrator_fixtures.h"
#include "tests/support/scripted_platform.h"

namespace {

// Two quintics and their derivatives.
double p1(double x) { return 1.0 - 2.0 * x + 0.5 * x * x + 3.0 * std::pow(x, 3) - std::pow(x, 4) + 0.25 * std::pow(x, 5); }
// Derivative of p1, which fills the slope columns.
double dp1(double x) { return -2.0 + x + 9.0 * x * x - 4.0 * std::pow(x, 3) + 1.25 * std::pow(x, 4); }
// A shifted fifth power, so all of its coefficients up to degree five are nonzero.
double p2(double x) { return std::pow(x - 0.4, 5); }
double dp2(double x) { return 5.0 * std::pow(x - 0.4, 4); }

// The three points x2 (previous step start), x1 (last step start) and x0 (x), filled
// from the quintics.
struct ThreePoints {
    // Each point contributes a value and a slope: y and column 1 at x0, columns 2 and 3 at x1,
    // columns 4 and 5 at x2. These six conditions are enough to fix a polynomial of degree five,
    // which is why the quintics can be expected back exactly.
    ThreePoints(double x2, double x1, double x0) : x(x0) {
        history.previous_step_start = x2;
        history.last_step_start = x1;
        fill(x0, y.data(), workspace.column(1));
        fill(x1, workspace.column(2), workspace.column(3));
        fill(x2, workspace.column(4), workspace.column(5));
    }
    static void fill(double at, double* values, double* slopes) {
        values[0] = p1(at);
        values[1] = p2(at);
        slopes[0] = dp1(at);
        slopes[1] = dp2(at);
    }
    // ifail enters as 1, the silent mode, and the code it returns is handed back.
    int interpolate(double x_out, std::array<double, 2>& out) {
        int ifail = 1;
        rkm_interpolate(x_out, x, history, 2, y, workspace, out, ifail);
        return ifail;
    }

    double x;
    std::array<double, 2> y{};
    StepHistory history;
    IntegratorWorkspace workspace{2};
};

class InterpolateTest : public test_support::ScriptedPlatformTest {};

// Forward means x2 < x1 < x0; backward reverses all three. The points for x_out cover both steps,
// including one just past x1 and ones near either end.
TEST_F(InterpolateTest, ReproducesADegreeFivePolynomialInBothSteps) {
    for (const bool forward : {true, false}) {
        ThreePoints points = forward ? ThreePoints(0.2, 0.5, 1.3) : ThreePoints(1.3, 0.5, 0.2);
        for (const double x_out : {0.21, 0.3, 0.45, 0.5000001, 0.77, 1.0, 1.29}) {
            std::array<double, 2> out{};
            ASSERT_EQ(points.interpolate(x_out, out), 0) << x_out;
            EXPECT_NEAR(out[0], p1(x_out), 1e-13) << x_out;
            EXPECT_NEAR(out[1], p2(x_out), 1e-13) << x_out;
        }
    }
}

// 0.1 lies before x2 and 1.5 lies beyond x0. The code is RKM_INTERPOLATE_OUTSIDE, yet out is still
// written, and since the data are quintics the extrapolated values stay within 1e-12.
TEST_F(InterpolateTest, ExtrapolatesOutsideTheStepsWithCodeThree) {
    ThreePoints points(0.2, 0.5, 1.3);
    for (const double x_out : {0.1, 1.5}) {
        std::array<double, 2> out{};
        EXPECT_EQ(points.interpolate(x_out, out), RKM_INTERPOLATE_OUTSIDE);
        EXPECT_NEAR(out[0], p1(x_out), 1e-12);
        EXPECT_NEAR(out[1], p2(x_out), 1e-12);
    }
}

TEST_F(InterpolateTest, CopiesTheValuesHeldAtTheThreePoints) {
    ThreePoints points(0.2, 0.5, 1.3);
    // Values no polynomial through the data gives, so only a copy matches them.
    points.y = {10.0, 11.0};
    // Only component 0 at x1 and component 1 at x2 are changed, so at each point exactly the
    // stored values come back and the other component still follows its quintic.
    points.workspace.column(2)[0] = 20.0;
    points.workspace.column(4)[1] = 40.0;
    std::array<double, 2> out{};
    EXPECT_EQ(points.interpolate(1.3, out), 0);
    EXPECT_EQ(out, (std::array<double, 2>{10.0, 11.0}));
    EXPECT_EQ(points.interpolate(0.5, out), 0);
    EXPECT_EQ(out, (std::array<double, 2>{20.0, p2(0.5)}));
    EXPECT_EQ(points.interpolate(0.2, out), 0);
    EXPECT_EQ(out, (std::array<double, 2>{p1(0.2), 40.0}));

    // The same points integrating backwards are inside too.
    ThreePoints backwards(1.3, 0.5, 0.2);
    for (const double x_out : {1.3, 0.5, 0.2}) EXPECT_EQ(backwards.interpolate(x_out, out), 0);
}

// n of 0, or of 3 against a two-row workspace, gives no components. Repeated points give bad
// steps, and so does x0 = 0.3 lying back between x2 = 0.2 and x1 = 0.5 instead of beyond x1. In
// every case out must stay untouched.
TEST_F(InterpolateTest, RefusesStepsItCannotUse) {
    struct Case {
        double x2, x1, x0;
        int n;
        int code;
    };
    for (const Case& c : {Case{0.2, 0.5, 1.3, 0, RKM_INTERPOLATE_NO_COMPONENTS},
                          Case{0.2, 0.5, 1.3, 3, RKM_INTERPOLATE_NO_COMPONENTS},
                          Case{0.5, 0.5, 1.3, 2, RKM_INTERPOLATE_BAD_STEPS},
                          Case{0.2, 1.3, 1.3, 2, RKM_INTERPOLATE_BAD_STEPS},
                          Case{0.2, 0.5, 0.3, 2, RKM_INTERPOLATE_BAD_STEPS}}) {
        ThreePoints points(c.x2, c.x1, c.x0);
        // Three entries, so that a write for n = 3 would show in the third.
        std::array<double, 3> out{-1.0, -1.0, -1.0};
        int ifail = 1;
        rkm_interpolate(0.4, points.x, points.history, c.n, points.y, points.workspace, out,
                        ifail);
        EXPECT_EQ(ifail, c.code);
        EXPECT_EQ(out, (std::array<double, 3>{-1.0, -1.0, -1.0}));  // not written
    }
    EXPECT_TRUE(scripted().boxes().empty());
}

// Advances the oscillator from (1, 0) towards 20 until the step passes 2.5. Afterwards,
// interpolating at last_step_start must return column 2 unchanged, which memcmp checks bit for
// bit.
TEST_F(InterpolateTest, LastStepStartAfterAnAdvanceReturnsColumnTwoBitForBit) {
    integrator_fixtures::AdvanceRun run(2);
    std::array<double, 2> y{1.0, 0.0};
    double x = 0.0;
    // STOP_AFTER_POINT lets x pass 2.5, so 2.5 falls within the last two steps.
    run.stop.stop_mode = STOP_AFTER_POINT;
    run.stop.stop_point = 2.5;
    int ifail = 1;
    rkm_advance(x, 20.0, 2, y, run.task, 1e-6, integrator_fixtures::harmonic_oscillator(1.0),
                run.stop, run.history, run.workspace, ifail);
    ASSERT_EQ(ifail, 0);

    std::array<double, 2> out{};
    rkm_interpolate(run.history.last_step_start, x, run.history, 2, y, run.workspace, out,
                    ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(std::memcmp(out.data(), run.workspace.column(2), sizeof out), 0);

    // The stop point lies within the last two steps and is interpolated accurately.
    rkm_interpolate(2.5, x, run.history, 2, y, run.workspace, out, ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(out[0], std::cos(2.5), 1e-5);
    EXPECT_NEAR(out[1], -std::sin(2.5), 1e-5);
}

}  // namespace
