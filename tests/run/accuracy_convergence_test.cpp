// The built-in 2-year run at falling tolerances, and its sensitivity to rounding noise
// in the forcing.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "tests/run/accuracy_fixture.h"

namespace run_tests {
namespace {

TEST_F(AccuracyTest, DefaultRunConvergesAsTheToleranceFalls) {
    expect_convergence_as_the_tolerance_falls(731);
}

struct PerturbedDay {
    int32_t series;  // SeriesIndex of the day table
    int32_t day;     // 1 to 365
};

class RoundingNoiseTest : public AccuracyTest,
                          public ::testing::WithParamInterface<PerturbedDay> {};

// One unit in the last place of one day of a table (towards zero, so that the lake stays
// within its profile) may not decide the run: a step sequence changed by rounding noise
// moves the concentrations by no more than the run's own error.
TEST_P(RoundingNoiseTest, OneUlpInADayOfAForcingTableBarelyMovesTheRun) {
    const PerturbedDay c = GetParam();
    const RunConcentrations unperturbed = run_concentrations();

    DayTable& table = daily_forcing.daily_values(c.series);
    double& value = table[static_cast<std::size_t>(c.day - 1)];
    value = std::nextafter(value, 0.0);
    LakeVol();
    const RunConcentrations perturbed = run_concentrations();

    ASSERT_EQ(perturbed.epilimnion.size(), 731u);
    EXPECT_LT(largest_relative_difference(perturbed, unperturbed), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Days, RoundingNoiseTest,
                         ::testing::Values(PerturbedDay{MIXED_LAYER_DEPTH, 100},
                                           PerturbedDay{MIXED_LAYER_DEPTH, 200},
                                           PerturbedDay{LAKE_DEPTH, 150},
                                           PerturbedDay{WATER_TEMPERATURE, 50},
                                           PerturbedDay{WIND_SPEED, 300}));

}  // namespace
}  // namespace run_tests
