// The hypolimnion where its volume passes through 0: the concentration a new
// hypolimnion starts from, and where the hypolimnion vanishes.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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
constexpr double MARGIN = 1e-11;          // days, about where a piece's evaluations end

struct OnsetCase {
    std::string name;
    int32_t flow_case;
    double growth, inflow, outflow;  // m^3/day
    double expected;                 // mol/m^3
};

class OnsetConcentrationTest : public ::testing::TestWithParam<OnsetCase> {};

TEST_P(OnsetConcentrationTest, IsThatOfTheWaterThatFormsTheHypolimnion) {
    const OnsetCase c = GetParam();
    StepDiagnostics balance;
    balance.flow_case = c.flow_case;
    balance.inflow = c.inflow;
    balance.outflow = c.outflow;
    EXPECT_DOUBLE_EQ(onset_hypolimnion_concentration(balance, c.growth, CE), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, OnsetConcentrationTest,
    ::testing::Values(
        // no inflow below the thermocline: lake water alone
        OnsetCase{"both_above", EPI_IN_EPI_OUT, 4e5, 3e4, 2e4, CE},
        OnsetCase{"outflow_below", EPI_IN_HYPO_OUT, 4e5, 3e4, 2e4, CE},
        // 4e5 m^3/day of growth with 1e5 of compound-free inflow: 3e5 of lake water
        OnsetCase{"inflow_below", HYPO_IN_EPI_OUT, 4e5, 1e5, 2e4, 0.75 * CE},
        // the outflow below takes 1e5 more of lake water through: 4e5 of 5e5
        OnsetCase{"both_below", HYPO_IN_HYPO_OUT, 4e5, 1e5, 1e5, 0.8 * CE},
        // an inflow that alone fills more than the growth: free of the compound
        OnsetCase{"inflow_fills_it", HYPO_IN_EPI_OUT, 4e4, 5e4, 0.0, 0.0},
        // nothing enters: the lake's concentration
        OnsetCase{"nothing_enters", EPI_IN_EPI_OUT, 0.0, 5e4, 5e4, CE}),
    [](const auto& info) { return info.param.name; });

class StartStratificationTest : public RunTest {
protected:
    // The built-in lake is mixed in January and stratifies at t = 14.5.
    static constexpr double ONSET = 14.5;
    static constexpr double FIRST = ONSET + MARGIN, LAST = 15.0 - MARGIN;

    int evaluations = 0;
    PieceHolds prepare(double first, double last, std::array<double, MODEL_STATE_SIZE>& y) {
        auto counted = [this](double time, std::span<double> v, std::span<double> f) {
            ++evaluations;
            compute_model_derivatives(time, v, f);
        };
        return prepare_stratification_changes(first, last, y, counted);
    }
    static void set_flows(double inflow, double in_height, double outflow, double out_height) {
        forcing_series[INFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, inflow);
        forcing_series[INFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, in_height);
        forcing_series[OUTFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, outflow);
        forcing_series[OUTFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, out_height);
        prepare_all_daily_series();
    }
    // The start (mol/m^3) from which the hypolimnion equation with the day-difference rate
    // 0, dch/dt = (X - Oh) / Vh = (a - b ch) / Vh, reaches `formed` at LAST: b is the
    // outflow below where the exchange goes down, else the inflow below; it pulls ch - a/b
    // by (Vh(t1)/Vh(t))^p, p = b / growth, and by e^-p over the hold to t1.
    static double start_reaching(double formed, double inflow_below, double outflow_below,
                                 double growth) {
        const bool down = outflow_below > inflow_below;
        const double b = down ? outflow_below : inflow_below;  // m^3/day
        if (b == 0.0) return formed;
        const double settles_at = down ? CE * (outflow_below - inflow_below) / outflow_below : 0.0;
        const double p = b / growth;
        const double held = FIRST + STRATIFICATION_CHANGE_HOLD;
        return settles_at + (formed - settles_at) *
                                std::exp(p * (1.0 + std::log((LAST - ONSET) / (held - ONSET))));
    }
    // m^3/day: the growth of the interpolated hypolimnion volume on the onset piece.
    static double onset_growth() {
        return daily_forcing.daily_hypolimnion_volume[15] - daily_forcing.daily_hypolimnion_volume[14];
    }
};

struct FlowsAtOnset {
    std::string name;
    double inflow, in_height, outflow, out_height;  // m^3/day, m
    bool inflow_below;
};

class OnsetFlowsTest : public StartStratificationTest,
                       public ::testing::WithParamInterface<FlowsAtOnset> {};

// The interpolated volume grows by about 1e7 m^3/day where the layer-volume rate is still
// that of the mixed day (0): the new hypolimnion is lake water with a trace of inflow.
TEST_P(OnsetFlowsTest, MixedLakeThatStratifiesStartsFromLakeWater) {
    const FlowsAtOnset c = GetParam();
    set_flows(c.inflow, c.in_height, c.outflow, c.out_height);
    ASSERT_EQ(daily_forcing.daily_hypolimnion_volume[14], 0.0);
    const double growth = onset_growth();
    ASSERT_GT(growth, 1e6);

    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    const PieceHolds holds = prepare(FIRST, LAST, y);
    EXPECT_EQ(holds.start, STRATIFICATION_CHANGE_HOLD);
    EXPECT_EQ(holds.end, 0.0);
    EXPECT_EQ(evaluations, 2);
    const double outflow_below = c.out_height == 0.0 ? c.outflow : 0.0;
    const double inflow_below = c.inflow_below ? c.inflow : 0.0;
    const double lake_water = growth - inflow_below + outflow_below;
    const double formed = CE * lake_water / (lake_water + inflow_below);
    EXPECT_NEAR(y[C_HYP], start_reaching(formed, inflow_below, outflow_below, growth),
                1e-9 * CE);
    EXPECT_GT(y[C_HYP], 0.99 * CE);
    EXPECT_EQ(y[V_HYP], 0.0);  // the evaluation worked on a copy
    EXPECT_EQ(y[C_EPI], CE);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, OnsetFlowsTest,
    ::testing::Values(FlowsAtOnset{"bottom_in_top_out", 5e4, 0.0, 5e4, 28.0, true},
                      FlowsAtOnset{"top_in_bottom_out", 5e4, 28.0, 5e4, 0.0, false},
                      FlowsAtOnset{"bottom_in_bottom_out", 1e4, 0.0, 4e4, 0.0, true},
                      FlowsAtOnset{"top_in_top_out", 5e4, 28.0, 5e4, 28.0, false},
                      FlowsAtOnset{"still_water", 0.0, 10.0, 0.0, 10.0, false}),
    [](const auto& info) { return info.param.name; });

// Whether the hypolimnion appears is read from the volume table, not from the state.
TEST_F(StartStratificationTest, LeavesALakeThatIsStratifiedOrStaysMixedAlone) {
    std::array<double, MODEL_STATE_SIZE> stratified{2e8, 1e8, CE, CH, 1.0};
    const PieceHolds holds = prepare(20.0 + MARGIN, 20.5 - MARGIN, stratified);
    EXPECT_EQ(holds.start, 0.0);
    EXPECT_EQ(holds.end, 0.0);
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(stratified[C_HYP], CH);

    std::array<double, MODEL_STATE_SIZE> mixed{3e8, 0.0, CE, CH, 1.0};
    EXPECT_EQ(prepare(10.0 + MARGIN, 10.5 - MARGIN, mixed).start, 0.0);
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(mixed[C_HYP], CH);
}

// Day 15 (position 14.5) mixed between two stratified days: the piece before ends where
// the hypolimnion vanishes and the next starts a new one, although the state (held before
// the end) shows a hypolimnion.
TEST_F(StartStratificationTest, LakeMixedForOneInstantStartsAFreshHypolimnion) {
    set_flows(5e4, 0.0, 5e4, 28.0);
    daily_forcing.daily_hypolimnion_volume[13] = 2e7;
    std::array<double, MODEL_STATE_SIZE> y{2e8, 1e3, CE, CH, 1.0};
    const PieceHolds before = prepare(14.0 + MARGIN, ONSET - MARGIN, y);
    EXPECT_EQ(before.start, 0.0);
    EXPECT_EQ(before.end, STRATIFICATION_CHANGE_HOLD);
    EXPECT_EQ(y[C_HYP], CH);
    const PieceHolds after = prepare(FIRST, LAST, y);
    EXPECT_EQ(after.start, STRATIFICATION_CHANGE_HOLD);
    EXPECT_EQ(after.end, 0.0);
    EXPECT_EQ(evaluations, 2);
    const double lake_water = onset_growth() - 5e4;
    EXPECT_NEAR(y[C_HYP], start_reaching(CE * lake_water / (lake_water + 5e4), 5e4, 0.0,
                                         onset_growth()),
                1e-9 * CE);
}

TEST_F(StartStratificationTest, AnOutputWithoutHypolimnionShowsTheMixedLake) {
    std::array<double, MODEL_STATE_SIZE> at_onset{2e8, 0.015, CE, CH, 1.0};
    show_lake_state(ONSET, at_onset);
    EXPECT_EQ(at_onset[V_HYP], 0.0);
    EXPECT_EQ(at_onset[C_HYP], CE);
    EXPECT_EQ(at_onset[V_EPI], 2e8);

    std::array<double, MODEL_STATE_SIZE> stratified{2e8, 1e6, CE, CH, 1.0};
    show_lake_state(ONSET + 1e-3, stratified);
    EXPECT_EQ(stratified[V_HYP], 1e6);
    EXPECT_EQ(stratified[C_HYP], CH);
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
    EXPECT_TRUE(hypolimnion_vanishes(10.0 + MARGIN, 10.5 - MARGIN));
    EXPECT_FALSE(hypolimnion_vanishes(9.5 + MARGIN, 10.0 - MARGIN));  // halves, not vanishing
    EXPECT_FALSE(hypolimnion_vanishes(10.5 + MARGIN, 11.0 - MARGIN));  // mixed throughout
    EXPECT_FALSE(hypolimnion_vanishes(9.0 + MARGIN, 9.5 - MARGIN));   // growing
    EXPECT_TRUE(scripted().boxes().empty());
}

}  // namespace
}  // namespace run_tests
