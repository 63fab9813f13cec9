// The hypolimnion where its volume passes through 0: the concentration a new
// hypolimnion starts from, and where the hypolimnion vanishes.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/stratification_changes.h"
#include "tests/run/run_fixture.h"

namespace run_tests {
namespace {

constexpr double CE = 2e-6, CH = 7e-6;  // mol/m^3

struct OnsetCase {
    std::string name;
    int32_t flow_case;
    double iexchange, inflow;  // m^3/day
    double expected;           // mol/m^3
};

class OnsetConcentrationTest : public ::testing::TestWithParam<OnsetCase> {};

TEST_P(OnsetConcentrationTest, IsThatOfTheWaterThatFillsTheHypolimnion) {
    const OnsetCase c = GetParam();
    StepDiagnostics balance;
    balance.flow_case = c.flow_case;
    balance.iexchange = c.iexchange;
    balance.inflow = c.inflow;
    EXPECT_DOUBLE_EQ(onset_hypolimnion_concentration(balance, CE, CH), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, OnsetConcentrationTest,
    ::testing::Values(
        // epilimnion water alone passes down: ce
        OnsetCase{"down_only", EPI_IN_EPI_OUT, 4e5, 3e4, CE},
        OnsetCase{"down_with_outflow_below", EPI_IN_HYPO_OUT, 4e5, 3e4, CE},
        // 3e5 m^3/day of ce water with 1e5 of compound-free inflow
        OnsetCase{"down_with_inflow_below", HYPO_IN_EPI_OUT, 3e5, 1e5, 0.75 * CE},
        OnsetCase{"down_with_both_below", HYPO_IN_HYPO_OUT, 3e5, 1e5, 0.75 * CE},
        // the inflow fills it all and water rises: free of the compound
        OnsetCase{"inflow_only", HYPO_IN_EPI_OUT, -5e4, 5e4, 0.0},
        OnsetCase{"no_exchange_inflow_below", HYPO_IN_HYPO_OUT, 0.0, 5e4, 0.0},
        // nothing fills it: the concentration stays as it is
        OnsetCase{"nothing_passes", EPI_IN_EPI_OUT, 0.0, 5e4, CH}),
    [](const auto& info) { return info.param.name; });

class StartStratificationTest : public RunTest {
protected:
    // The built-in lake is mixed in January and stratifies at t = 14.5.
    static constexpr double MIXED_DAY = 10.2, STRATIFIED_DAY = 14.5 + 1e-6;

    int evaluations = 0;
    void model(double t, std::span<double> y, std::span<double> f) {
        ++evaluations;
        compute_model_derivatives(t, y, f);
    }
    bool start(double t, std::array<double, MODEL_STATE_SIZE>& y) {
        auto counted = [this](double time, std::span<double> v, std::span<double> f) {
            model(time, v, f);
        };
        return start_stratification(t, y, counted);
    }
};

struct FlowsAtOnset {
    std::string name;
    double inflow, in_height, outflow, out_height;  // m^3/day, m
    double expected;                                 // mol/m^3
};

class OnsetFlowsTest : public StartStratificationTest,
                       public ::testing::WithParamInterface<FlowsAtOnset> {};

// On the built-in lake's onset piece the hypolimnion volume grows at the rate of the
// mixed day before (0), so iexchange is the outflow below less the inflow below.
TEST_P(OnsetFlowsTest, MixedLakeThatStratifiesStartsFromTheOnsetValue) {
    const FlowsAtOnset c = GetParam();
    forcing_series[INFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, c.inflow);
    forcing_series[INFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, c.in_height);
    forcing_series[OUTFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, c.outflow);
    forcing_series[OUTFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, c.out_height);
    prepare_all_daily_series();

    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    EXPECT_TRUE(start(STRATIFIED_DAY, y));
    EXPECT_EQ(evaluations, 1);
    EXPECT_DOUBLE_EQ(y[C_HYP], c.expected);
    EXPECT_EQ(y[V_HYP], 0.0);  // the evaluation worked on a copy
    EXPECT_EQ(y[C_EPI], CE);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, OnsetFlowsTest,
    ::testing::Values(FlowsAtOnset{"bottom_in_top_out", 5e4, 0.0, 5e4, 28.0, 0.0},
                      FlowsAtOnset{"top_in_bottom_out", 5e4, 28.0, 5e4, 0.0, CE},
                      FlowsAtOnset{"bottom_in_bottom_out", 1e4, 0.0, 4e4, 0.0, 0.75 * CE},
                      FlowsAtOnset{"still_water", 0.0, 10.0, 0.0, 10.0, CH}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartStratificationTest, LeavesALakeThatIsStratifiedOrStaysMixedAlone) {
    std::array<double, MODEL_STATE_SIZE> stratified{2e8, 1e8, CE, CH, 1.0};
    EXPECT_FALSE(start(STRATIFIED_DAY, stratified));
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(stratified[C_HYP], CH);

    std::array<double, MODEL_STATE_SIZE> mixed{3e8, 0.0, CE, CH, 1.0};
    EXPECT_FALSE(start(MIXED_DAY, mixed));
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(mixed[C_HYP], CH);
}

class VanishingTest : public RunTest {
protected:
    VanishingTest() {
        // Day 10 (position 9.5) holds 1e6 m^3, day 11 (position 10.5) none.
        daily_forcing.daily_hypolimnion_volume.fill(0.0);
        daily_forcing.daily_hypolimnion_volume[9] = 1e6;
    }
};

TEST_F(VanishingTest, OnlyThePieceThatEndsWhereTheVolumeReachesZero) {
    constexpr double MARGIN = 1e-11;  // days, about where a piece's evaluations end
    EXPECT_TRUE(hypolimnion_vanishes(10.0 + MARGIN, 10.5 - MARGIN));
    EXPECT_FALSE(hypolimnion_vanishes(9.5 + MARGIN, 10.0 - MARGIN));  // halves, not vanishing
    EXPECT_FALSE(hypolimnion_vanishes(10.5 + MARGIN, 11.0 - MARGIN));  // mixed throughout
    EXPECT_FALSE(hypolimnion_vanishes(9.0 + MARGIN, 9.5 - MARGIN));   // growing
    EXPECT_TRUE(scripted().boxes().empty());
}

}  // namespace
}  // namespace run_tests
