// The integration driver: output points, codes and the output routine's stop.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

#include "engine/integrator_driver.h"
#include "integrator_fixtures.h"
#include "tests/support/scripted_platform.h"

namespace {

using integrator_fixtures::Rhs;

using integrator_fixtures::Integration;
using integrator_fixtures::RecordingOutput;

// The tests read scripted().boxes() to check which message boxes the driver showed; a run under
// mode 1 is expected to show none.
class DriverTest : public test_support::ScriptedPlatformTest {};

// Each component starts at 1.0 and spacing defaults to 1.0, so the output routine asks for 0, 1,
// ..., 730. exp(-0.001 i) is the exact value of y' = -0.001 y at each point.
TEST_F(DriverTest, OutputPointsZeroTo730GiveAnOutputCallAtEachAndEndAtXEndItself) {
    Integration integration(2);
    RecordingOutput output;
    const int ifail = integration.run(0.0, 730.0, integrator_fixtures::exponential_decay(0.001),
                                      output);

    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(integration.x, 730.0);
    // 731 calls are the points 0 to 730 inclusive; the request for 731 lies beyond x_end and is
    // never shown.
    ASSERT_EQ(output.points.size(), 731u);
    for (std::size_t i = 0; i < output.points.size(); ++i) {
        EXPECT_EQ(output.points[i], static_cast<double>(i));
        EXPECT_NEAR(output.values[i][0], std::exp(-0.001 * static_cast<double>(i)), 1e-5);
    }
    // The last values are the solution at x_end itself, not an interpolation.
    EXPECT_EQ(std::memcmp(output.values.back().data(), integration.y.data(), 2 * sizeof(double)),
              0);
    EXPECT_TRUE(scripted().boxes().empty());
}

// The fifteenth call, at 9.8, asks for 10.5, beyond x_end = 10, so the run still ends with x
// exactly 10 but no output call there.
TEST_F(DriverTest, SpacingThatDoesNotDivideTheRangeEndsAtXEndWithoutAnOutputThere) {
    Integration integration(1);
    RecordingOutput output;
    output.spacing = 0.7;
    EXPECT_EQ(integration.run(0.0, 10.0, integrator_fixtures::exponential_decay(0.5), output), 0);
    EXPECT_EQ(integration.x, 10.0);
    // 14 * 0.7 = 9.8; the points are running sums, so the last is compared with a tolerance.
    ASSERT_EQ(output.points.size(), 15u);  // 0, 0.7, ..., 9.8
    EXPECT_NEAR(output.points.back(), 9.8, 1e-12);
    EXPECT_NEAR(integration.y[0], std::exp(-5.0), 1e-6);
}

// Ends with an output at x_end = x, which is one of the interpolation's own points.
TEST_F(DriverTest, IntegratesBackwards) {
    // From y = (1, 0), omega 1 gives y1 = cos(t - 10) running from 10 down to 0. A spacing of -1
    // makes the points 10, 9, ..., 0: eleven calls.
    Integration integration(2);
    integration.y = {1.0, 0.0};
    RecordingOutput output;
    output.spacing = -1.0;
    EXPECT_EQ(integration.run(10.0, 0.0, integrator_fixtures::harmonic_oscillator(1.0), output),
              0);
    ASSERT_EQ(output.points.size(), 11u);
    EXPECT_EQ(output.points.back(), 0.0);
    EXPECT_EQ(integration.x, 0.0);
    for (std::size_t i = 0; i < output.points.size(); ++i) {
        // t is the time elapsed from the start, negative here; cos is even, so the sign does not
        // change the check.
        const double t = output.points[i] - 10.0;
        EXPECT_NEAR(output.values[i][0], std::cos(t), 1e-4);
    }
}

// y' = 1 + 2t - 3t^2 + 4t^3 from y(0) = 0 gives y = t + t^2 - t^3 + t^4. Both the steps and the
// interpolation are held to 1e-11 here. 3 / 0.25 = 12 intervals, so there are 13 points.
TEST_F(DriverTest, ACubicRightHandSideIsExactAtEveryOutputPoint) {
    Integration integration(1);
    integration.y = {0.0};
    auto cubic = [](double t, std::span<double>, std::span<double> f) {
        f[0] = 1.0 + 2.0 * t - 3.0 * t * t + 4.0 * t * t * t;
    };
    RecordingOutput output;
    output.spacing = 0.25;
    EXPECT_EQ(integration.run(0.0, 3.0, cubic, output), 0);
    ASSERT_EQ(output.points.size(), 13u);
    for (std::size_t i = 0; i < output.points.size(); ++i) {
        const double t = output.points[i];
        EXPECT_NEAR(output.values[i][0], t + t * t - t * t * t + t * t * t * t, 1e-11) << t;
    }
}

// One row of the code table: the arguments Integration::run receives, the output routine's
// next-point rule, the code expected in ifail and how many output calls must have happened.
struct CodeCase {
    const char* name;
    double x0;
    double x_end;
    double tol;
    int error_type;
    int n;  // -1: the workspace's rows
    Rhs rhs;
    // Receives the x_out just shown and the 1-based count of calls so far, and returns the next
    // point to ask for.
    std::function<double(double, int)> next;
    int code;
    std::size_t output_calls;
};

// A case shows as its name and what it passes, not as a dump of its bytes (which hold
// pointers and differ at every run).
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name << " (x0 " << c.x0 << ", x_end " << c.x_end << ", tol " << c.tol
        << ", error type " << c.error_type << ", n " << c.n << ", code " << c.code << ")";
}

class DriverCode : public DriverTest, public ::testing::WithParamInterface<CodeCase> {};

// y starts at zero, which decay keeps at zero, so a case can only differ by its arguments and its
// requests.
TEST_P(DriverCode, ReturnsItsCode) {
    const CodeCase& c = GetParam();
    Integration integration(2);
    integration.y = {0.0, 0.0};
    RecordingOutput output;
    output.next = c.next;
    // Mode 1 is passed explicitly so a failure returns its code without a box.
    EXPECT_EQ(integration.run(c.x0, c.x_end, c.rhs, output, 1, c.tol, c.error_type, c.n), c.code);
    EXPECT_EQ(output.points.size(), c.output_calls);
    EXPECT_TRUE(scripted().boxes().empty());  // mode 1: silent
}

const Rhs decay = integrator_fixtures::exponential_decay(1.0);
// step_of(s) asks for x_out + s; s = 0 asks for the point just shown again.
const auto step_of = [](double spacing) {
    return [spacing](double x_out, int) { return x_out + spacing; };
};
const double nan = std::nan("");

// Cases with code 1 are argument errors, rejected before any output call. With x0 = x_end = 2, the
// first call is at 2; asking for 2 again ends with 0, asking for 3 ends with 4. In
// behind_previous, calls 1 and 2 ask for 0.1 and 0.2, and the third, at 0.2, asks for 0.05: code 5
// after three calls. The two last cases put a jump of height 1 against an absolute tolerance of
// 1e-20, one at 0.7 inside the range, the other right after the start.
INSTANTIATE_TEST_SUITE_P(
    Codes, DriverCode,
    ::testing::Values(
        CodeCase{"unknown_error_type", 0, 1, 1e-6, 3, -1, decay, step_of(0.1), 1, 0},
        CodeCase{"negative_error_type", 0, 1, 1e-6, -1, -1, decay, step_of(0.1), 1, 0},
        CodeCase{"no_components", 0, 1, 1e-6, MIXED, 0, decay, step_of(0.1), 1, 0},
        CodeCase{"more_than_workspace", 0, 1, 1e-6, MIXED, 3, decay, step_of(0.1), 1, 0},
        CodeCase{"zero_tol", 0, 1, 0.0, MIXED, -1, decay, step_of(0.1), 1, 0},
        CodeCase{"negative_tol", 0, 1, -1e-6, MIXED, -1, decay, step_of(0.1), 1, 0},
        CodeCase{"nan_tol", 0, 1, nan, MIXED, -1, decay, step_of(0.1), 1, 0},
        CodeCase{"at_end_asks_end", 2, 2, 1e-6, MIXED, -1, decay, step_of(0.0), 0, 1},
        CodeCase{"at_end_asks_other", 2, 2, 1e-6, MIXED, -1, decay, step_of(1.0), 4, 1},
        CodeCase{"same_point_again", 0, 1, 1e-6, MIXED, -1, decay, step_of(0.0), 5, 1},
        CodeCase{"behind_previous", 0, 1, 1e-6, MIXED, -1, decay,
                 [](double x_out, int call) { return call < 3 ? x_out + 0.1 : 0.05; }, 5, 3},
        // y = 0 takes the steps 0-0.5-1: asking for 0.6 reaches x_end, then 0.3 is behind.
        CodeCase{"behind_after_end", 0, 1, 1e-6, MIXED, -1, decay,
                 [](double x_out, int call) { return call < 2 ? x_out + 0.6 : 0.3; }, 5, 2},
        CodeCase{"beyond_end", 0, 1, 1e-6, MIXED, -1, decay, step_of(5.0), 0, 1},
        CodeCase{"step_too_small", 0, 1, 1e-20, ABSOLUTE, -1,
                 integrator_fixtures::step_function(0.7, 1.0, true), step_of(1.0), 2, 1},
        CodeCase{"first_step_failed", 0, 1, 1e-20, ABSOLUTE, -1,
                 integrator_fixtures::step_function(0.0, 1.0, false), step_of(1.0), 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Asking first for 5, beyond x_end = 1, still integrates to x_end and returns 0 after the single
// call at 0, as in beyond_end.
TEST_F(DriverTest, BeyondEndIntegratesToXEnd) {
    Integration integration(1);
    RecordingOutput output;
    output.spacing = 5.0;
    EXPECT_EQ(integration.run(0.0, 1.0, decay, output), 0);
    EXPECT_EQ(integration.x, 1.0);
    EXPECT_NEAR(integration.y[0], std::exp(-1.0), 1e-5);
}

// With spacing 1 the calls are at 0, 1, ..., 5, six in all, and STOP at 5 ends the run under mode
// 0 without a box. x is at least 5 because the steps had reached that point; it can lie further on
// because output points are interpolated within steps already taken.
TEST_F(DriverTest, OutputRoutineStopsTheIntegrationAtOnceWithoutABox) {
    Integration integration(1);
    RecordingOutput output;
    output.stop_at = 5.0;
    EXPECT_EQ(integration.run(0.0, 730.0, decay, output, 0), RKM_STOPPED_BY_OUTPUT);
    EXPECT_EQ(output.points.size(), 6u);
    EXPECT_GE(integration.x, 5.0);
    EXPECT_LT(integration.x, 730.0);
    EXPECT_TRUE(scripted().boxes().empty());

    // A fresh recorder for the second run; run() resets x to x0 itself.
    output = RecordingOutput{};
    output.stop_at = 0.0;  // at the very first call
    EXPECT_EQ(integration.run(0.0, 730.0, decay, output, 0), RKM_STOPPED_BY_OUTPUT);
    EXPECT_EQ(output.points.size(), 1u);
    // STOP at the first call comes before any step, so x stays at x0.
    EXPECT_EQ(integration.x, 0.0);
}

// A zero tolerance gives code 1, as in zero_tol; under mode 0 it is reported in exactly one box
// whose text names the driver.
TEST_F(DriverTest, FailureUnderModeZeroShowsOneBoxNamingTheDriver) {
    Integration integration(1);
    RecordingOutput output;
    EXPECT_EQ(integration.run(0.0, 1.0, decay, output, 0, 0.0), 1);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(" RKMINT "), std::string::npos);
}

// rkm_integrate is called directly with a TracedRhs so the trace can tell evaluations at y itself
// from stage evaluations. The expected count is one at the start, four per attempt and one per
// accepted point: 10 attempts with 8 accepted make 1 + 40 + 8 = 49.
TEST_F(DriverTest, EvaluatesFourTimesPerAttemptOncePerAcceptedPointAndOnceAtTheStart) {
    Integration integration(2);
    integration.y = {1.0, 0.0};
    integrator_fixtures::TracedRhs rhs(integrator_fixtures::harmonic_oscillator(0.5),
                                       integration.y.data());
    RecordingOutput output;
    output.spacing = 0.1;
    // The value going in is the report mode, 1, as in Integration::run.
    int ifail = 1;
    integration.x = 0.0;
    rkm_integrate(integration.x, 40.0, 2, integration.y, 1e-6, MIXED, rhs, output,
                  integration.workspace, ifail);

    ASSERT_EQ(ifail, 0);
    EXPECT_TRUE(rhs.has_merson_structure());
    // The first solution time is the start, which is not a step, hence the minus one.
    const std::size_t accepted = rhs.solution_times().size() - 1;
    const std::size_t attempts = rhs.attempt_ends().size();
    EXPECT_EQ(rhs.trace().size(), 1 + 4 * attempts + accepted);
    // An attempt that is rejected adds its four stages but no evaluation at the solution.
    EXPECT_GE(attempts, accepted);
    EXPECT_EQ(rhs.solution_times().back(), 40.0);
    // Output points within the steps taken are interpolated: far fewer steps than points.
    EXPECT_LT(accepted, output.points.size());
}

}  // namespace
