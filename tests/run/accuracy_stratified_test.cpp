// The run of a lake with flows through the hypolimnion at falling tolerances: away from
// and across the onsets and ends of stratification it converges as the default run does.

#include <gtest/gtest.h>

#include <vector>

#include "engine/model_data.h"
#include "tests/run/stratification_fixture.h"

namespace run_tests {
namespace {

constexpr double REFERENCE_TOLERANCE = 1e-12;

TEST_F(StratificationTest, HypolimnionFlowRunConvergesAsTheToleranceFalls) {
    set_lake(bottom_inflow_top_outflow());
    model_parameters.tolerance = REFERENCE_TOLERANCE;
    const RunConcentrations reference = run_concentrations();
    ASSERT_EQ(reference.epilimnion.size(), 731u);

    std::vector<double> differences;
    for (const double tolerance : {1e-6, 1e-8, 1e-10}) {
        model_parameters.tolerance = tolerance;
        const RunConcentrations run = run_concentrations();
        ASSERT_EQ(run.epilimnion.size(), 731u) << tolerance;
        differences.push_back(largest_relative_difference(run, reference));
    }
    EXPECT_LT(differences[1], differences[0]);
    EXPECT_LT(differences[2], differences[1]);
    EXPECT_LT(differences[1], 1e-5);
}

}  // namespace
}  // namespace run_tests
