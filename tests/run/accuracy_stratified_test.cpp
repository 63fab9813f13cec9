// The run of a lake with flows through the hypolimnion at falling tolerances: away from
// and across the onsets and ends of stratification it converges as the default run does.

#include <gtest/gtest.h>

#include "engine/flow_case_changes.h"
#include "engine/model_data.h"
#include "tests/run/stratification_fixture.h"

namespace run_tests {
namespace {

TEST_F(StratificationTest, HypolimnionFlowRunConvergesAsTheToleranceFalls) {
    set_lake(bottom_inflow_top_outflow());
    expect_convergence_as_the_tolerance_falls(731);
}

// A flow case that lasts less than a step inside a piece is not stepped over: at tolerance
// 1e-8 every output point is within 1e-6 of the reference run. Far from the equilibrium
// (50 ug/L at the start), the flow case moves the concentrations.
TEST_F(StratificationTest, FlowCaseShorterThanAStepIsFollowed) {
    set_lake(short_flow_case());
    model_parameters.initial_concentration = 50.0;
    constexpr double FIRST = 60.0 + 1e-9, LAST = 60.5 - 1e-9;  // days, within the piece
    const double inflow_passed = next_flow_case_change(FIRST, LAST);
    const double outflow_passed = next_flow_case_change(inflow_passed + 1e-9, LAST);
    ASSERT_LT(outflow_passed, LAST);
    ASSERT_LT(outflow_passed - inflow_passed, 0.1);

    model_parameters.tolerance = REFERENCE_TOLERANCE;
    const RunConcentrations reference = run_concentrations();
    model_parameters.tolerance = 1e-8;
    const RunConcentrations run = run_concentrations();
    ASSERT_EQ(run.epilimnion.size(), 731u);
    EXPECT_LT(largest_relative_difference(run, reference), 1e-6);
}

}  // namespace
}  // namespace run_tests
