// The step driver: first step, landing on x_end, stop points, failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/integrator.h"
#include "integrator_fixtures.h"
#include "tests/support/scripted_platform.h"

namespace {

using integrator_fixtures::AdvanceRun;
using integrator_fixtures::TracedRhs;

class AdvanceTest : public test_support::ScriptedPlatformTest {};

TEST_F(AdvanceTest, ConstantSolutionGrowsTheFirstStepTenfoldThenEndsInTwoSteps) {
    AdvanceRun run(3);
    std::array<double, 3> y{0.0, 0.0, 0.0};
    TracedRhs rhs(integrator_fixtures::constant_solution(), y.data());
    double x = 0.0;
    int ifail = 0;

    rkm_advance(x, 730.0, 3, y, run.task, 1e-8, rhs, run.stop, run.history, run.workspace,
                ifail);

    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(run.task.task, TASK_END_REACHED);
    EXPECT_EQ(x, 730.0);
    EXPECT_EQ(run.history.max_step, 365.0);
    EXPECT_EQ(run.history.last_step_start, 365.0);
    EXPECT_EQ(run.history.previous_step_start, 0.0);
    EXPECT_EQ(run.history.roundoff_component, 3);  // equal estimates: the last one counts
    EXPECT_EQ(rhs.solution_times(), (std::vector<double>{0.0, 365.0, 730.0}));
    // With y = f = 0 the initial step is the range times (tol eps)^0.25.
    std::vector<double> expected_ends;
    double h = (730.0 * std::pow(1e-8 * 2.220446049250313e-16, 0.25)) * 1.4901161193847656e-08 /
               1.4901161193847656e-08;
    for (; h < 365.0; h *= 10.0) expected_ends.push_back(h);
    expected_ends.push_back(365.0);
    expected_ends.push_back(730.0);
    EXPECT_EQ(rhs.attempt_ends(), expected_ends);
    EXPECT_TRUE(rhs.has_merson_structure());
    EXPECT_TRUE(scripted().boxes().empty());
}

struct EndCase {
    const char* name;
    double x0;
    double x_end;
};

class LandsOnEnd : public AdvanceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LandsOnEnd, ReturnsWithXEqualToXEndBitForBit) {
    const EndCase& c = GetParam();
    AdvanceRun run(2);
    std::array<double, 2> y{1.0, 2.0};
    TracedRhs rhs(integrator_fixtures::exponential_decay(0.3), y.data());
    double x = c.x0;
    int ifail = 0;

    rkm_advance(x, c.x_end, 2, y, run.task, 1e-7, rhs, run.stop, run.history, run.workspace,
                ifail);

    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(run.task.task, TASK_END_REACHED);
    EXPECT_EQ(x, c.x_end);
    const double exact = std::exp(-0.3 * (c.x_end - c.x0));
    EXPECT_NEAR(y[0], exact, 1e-6 * std::max(1.0, exact));
    EXPECT_NEAR(y[1], 2.0 * exact, 2e-6 * std::max(1.0, exact));
    EXPECT_TRUE(rhs.has_merson_structure());

    // A further call returns at once, without a step.
    const std::size_t evaluations = rhs.trace().size();
    rkm_advance(x, c.x_end, 2, y, run.task, 1e-7, rhs, run.stop, run.history, run.workspace,
                ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(run.task.task, TASK_END_REACHED);
    EXPECT_EQ(run.task.step, 0.0);
    EXPECT_EQ(rhs.trace().size(), evaluations);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LandsOnEnd,
    ::testing::Values(EndCase{"forward", 0.0, 10.3}, EndCase{"offset", 0.1, 7.77},
                      EndCase{"long", 0.0, 730.0}, EndCase{"backward", 5.0, -2.2},
                      EndCase{"short", 1.0, 1.0 + 1e-9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvanceTest, ACubicRightHandSideIsIntegratedExactly) {
    AdvanceRun run(1);
    std::array<double, 1> y{0.5};
    auto cubic = [](double t, std::span<double>, std::span<double> f) {
        f[0] = 1.0 + 2.0 * t - 3.0 * t * t + 4.0 * t * t * t;
    };
    double x = 0.0;
    int ifail = 0;

    rkm_advance(x, 2.0, 1, y, run.task, 1e-6, cubic, run.stop, run.history, run.workspace,
                ifail);

    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(y[0], 0.5 + 2.0 + 4.0 - 8.0 + 16.0, 1e-13);
}

// y' = -y from 0 towards 100 with a stop point.
struct StopRun {
    AdvanceRun run{1};
    std::array<double, 1> y{1.0};
    TracedRhs rhs{integrator_fixtures::exponential_decay(1.0), y.data()};
    double x = 0.0;

    int advance(double stop_point) {
        run.stop.stop_mode = STOP_AFTER_POINT;
        run.stop.stop_point = stop_point;
        int ifail = 0;
        rkm_advance(x, 100.0, 1, y, run.task, 1e-6, rhs, run.stop, run.history,
                    run.workspace, ifail);
        return ifail;
    }
};

TEST_F(AdvanceTest, StopPointPassedByTheFirstStepIsReturnedAfterTheSecond) {
    StopRun r;
    ASSERT_EQ(r.advance(1e-9), 0);

    EXPECT_EQ(r.run.task.task, TASK_STOP_PASSED);
    EXPECT_EQ(r.run.stop.stop_mode, NO_STOP_POINT);
    EXPECT_EQ(r.run.history.previous_step_start, 0.0);
    EXPECT_GT(r.run.history.last_step_start, 1e-9);  // the first step passed it already
    EXPECT_GT(r.x, r.run.history.last_step_start);
    EXPECT_EQ(r.rhs.solution_times().size(), 3u);  // the start and two accepted steps
    EXPECT_NEAR(r.y[0], std::exp(-r.x), 1e-6);
}

TEST_F(AdvanceTest, StopPointPassedLaterIsReturnedAfterTheStepThatPassesIt) {
    StopRun r;
    ASSERT_EQ(r.advance(1e-9), 0);
    const double reached = r.x;
    const std::size_t accepted = r.rhs.solution_times().size();

    // Continue with a stop point a little ahead: the first step passing it returns.
    ASSERT_EQ(r.advance(reached + 1e-6), 0);
    EXPECT_EQ(r.run.task.task, TASK_STOP_PASSED);
    EXPECT_EQ(r.run.history.last_step_start, reached);
    EXPECT_EQ(r.rhs.solution_times().size(), accepted + 1);

    // A stop point several steps ahead: the call returns right after passing it.
    const double far = r.x + 5.0;
    ASSERT_EQ(r.advance(far), 0);
    EXPECT_EQ(r.run.task.task, TASK_STOP_PASSED);
    EXPECT_LE(r.run.history.last_step_start, far);
    EXPECT_GT(r.x, far);
}

TEST_F(AdvanceTest, SolutionCarriesWhatTheRightHandSideWritesIntoIt) {
    // Component 1 is prescribed, as the lake model prescribes the layer volumes.
    AdvanceRun run(2);
    std::array<double, 2> y{0.0, 1.0};
    auto prescribed = [](double t, std::span<double> v, std::span<double> f) {
        v[0] = 1.0 + t * t;
        f[0] = 2.0 * t;
        f[1] = -v[1];
    };
    double x = 0.0;
    run.stop.stop_mode = STOP_AFTER_POINT;
    run.stop.stop_point = 3.0;
    int ifail = 0;

    rkm_advance(x, 10.0, 2, y, run.task, 1e-6, prescribed, run.stop, run.history,
                run.workspace, ifail);

    ASSERT_EQ(ifail, 0);
    ASSERT_EQ(run.task.task, TASK_STOP_PASSED);
    EXPECT_EQ(y[0], 1.0 + x * x);
    EXPECT_EQ(run.workspace.column(2)[0], 1.0 + run.history.last_step_start *
                                                    run.history.last_step_start);
}

TEST_F(AdvanceTest, RejectedStepAfterAFirstStepPastTheStopPointRestartsWithHalfTheStep) {
    // The first step of y' = -y passes the stop point; a disturbance of the right-hand side
    // in the first attempt after it (and only there) has that step rejected.
    StopRun learn;
    ASSERT_EQ(learn.advance(1e-9), 0);
    const double first_end = learn.run.history.last_step_start;

    AdvanceRun run(1);
    std::array<double, 1> y{1.0};
    int solution_evaluations = 0;
    int disturbed_stages = 0;
    TracedRhs rhs(
        [&](double, std::span<double> v, std::span<double> f) {
            if (v.data() == y.data()) ++solution_evaluations;
            const bool disturb = solution_evaluations == 2 && disturbed_stages < 4;
            if (disturb) ++disturbed_stages;
            f[0] = -v[0] + (disturb ? 1000.0 : 0.0);
        },
        y.data());
    double x = 0.0;
    run.stop.stop_mode = STOP_AFTER_POINT;
    run.stop.stop_point = 1e-9;
    int ifail = 0;

    rkm_advance(x, 100.0, 1, y, run.task, 1e-6, rhs, run.stop, run.history, run.workspace,
                ifail);

    ASSERT_EQ(ifail, 0);
    EXPECT_EQ(run.task.task, TASK_STOP_PASSED);
    EXPECT_EQ(run.history.previous_step_start, 0.0);
    EXPECT_NEAR(y[0], std::exp(-x), 1e-6);
    // The first accepted point was first_end; after the rejection the integration starts
    // again from 0 with half of that step, then takes one more step past the stop point.
    EXPECT_EQ(disturbed_stages, 4);
    const std::vector<double> accepted = rhs.solution_times();
    ASSERT_EQ(accepted.size(), 4u);
    EXPECT_EQ(accepted[1], first_end);
    EXPECT_EQ(accepted[2], first_end * 0.5);
    EXPECT_EQ(run.history.last_step_start, first_end * 0.5);
    EXPECT_EQ(accepted[3], x);
    EXPECT_TRUE(rhs.has_merson_structure());
}

struct FailureCase {
    const char* name;
    integrator_fixtures::Rhs rhs;
    ErrorControlType error_type;
    double tol;
    int code;
    double x_min;  // bounds of x after the failure
    double x_max;
};

class AdvanceFailure : public AdvanceTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AdvanceFailure, ReturnsItsCodeAndKeepsTheLastAcceptedPoint) {
    const FailureCase& c = GetParam();
    AdvanceRun run(1, c.error_type);
    std::array<double, 1> y{0.0};
    double x = 0.0;
    int ifail = 1;

    rkm_advance(x, 1.0, 1, y, run.task, c.tol, c.rhs, run.stop, run.history, run.workspace,
                ifail);

    EXPECT_EQ(ifail, c.code);
    EXPECT_GE(x, c.x_min);
    EXPECT_LE(x, c.x_max);
    EXPECT_EQ(y[0], 0.0);  // the solution before the jump, restored after the attempt
    EXPECT_TRUE(scripted().boxes().empty());  // mode 1: silent
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AdvanceFailure,
    ::testing::Values(
        // A jump right after the start: the first step cannot shrink below min_step.
        FailureCase{"first_step_too_large", integrator_fixtures::step_function(0.0, 1.0, false),
                    ABSOLUTE, 1e-20, RKM_ADVANCE_FIRST_STEP_FAILED, 0.0, 0.0},
        // f = 0 until a jump inside the grown first step: once shrunk the step is at
        // round-off level twice.
        FailureCase{"first_step_roundoff", integrator_fixtures::step_function(0.3, 1.0, true),
                    ABSOLUTE, 1e-6, RKM_ADVANCE_FIRST_STEP_FAILED, 0.0, 0.0},
        // A jump that no step larger than min_step can cross within the tolerance.
        FailureCase{"step_too_small", integrator_fixtures::step_function(0.7, 1.0, true),
                    ABSOLUTE, 1e-20, RKM_ADVANCE_STEP_TOO_SMALL, 0.5, 0.7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvanceTest, InvalidCallsReturnCodeOne) {
    AdvanceRun run(2);
    std::array<double, 2> y{1.0, 1.0};
    double x = 0.0;
    auto rhs = integrator_fixtures::exponential_decay(1.0);
    const auto advance = [&](int n) {
        int ifail = 1;
        rkm_advance(x, 1.0, n, y, run.task, 1e-6, rhs, run.stop, run.history, run.workspace,
                    ifail);
        return ifail;
    };
    EXPECT_EQ(advance(0), RKM_ADVANCE_INVALID_CALL);
    EXPECT_EQ(advance(3), RKM_ADVANCE_INVALID_CALL);  // more rows than the workspace
    run.task.task = TASK_END_REACHED;                 // 2 only at x_end
    EXPECT_EQ(advance(2), RKM_ADVANCE_INVALID_CALL);
    run.task.task = TASK_START;
    run.task.error_type = 3.0;
    EXPECT_EQ(advance(2), RKM_ADVANCE_INVALID_CALL);
    EXPECT_EQ(x, 0.0);
}

}  // namespace
