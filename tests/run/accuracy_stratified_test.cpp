// The run of a lake with flows through the hypolimnion at falling tolerances: away from
// and across the onsets and ends of stratification it converges as the default run does.

#include <gtest/gtest.h>

#include "tests/run/stratification_fixture.h"

namespace run_tests {
namespace {

TEST_F(StratificationTest, HypolimnionFlowRunConvergesAsTheToleranceFalls) {
    set_lake(bottom_inflow_top_outflow());
    expect_convergence_as_the_tolerance_falls(731);
}

}  // namespace
}  // namespace run_tests
