// The hypolimnion where its volume passes through 0: the concentration of a new
// hypolimnion over the half day after the onset, and where the hypolimnion vanishes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/flow_case_changes.h"
#include "engine/forcing_evaluation.h"
#include "engine/integrator.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/piecewise_integration.h"
#include "engine/stratification_changes.h"
#include "tests/run/run_fixture.h"

namespace run_tests {
namespace {

constexpr double CE = 2e-6, CH = 7e-6;  // mol/m^3
constexpr double MARGIN = 1e-11;          // days, about where a piece's evaluations end

class StartStratificationTest : public RunTest {
protected:
    // The built-in lake is mixed in January and stratifies at t = 14.5.
    static constexpr double ONSET = 14.5;
    static constexpr double FIRST = ONSET + MARGIN, LAST = 15.0 - MARGIN;

    int evaluations = 0;
    StratificationChanges changes;
    PieceHolds prepare(double first, double last, std::array<double, MODEL_STATE_SIZE>& y) {
        return changes.prepare_piece(first, last, y);
    }
    // The run's evaluation at t on a copy of y: the state and the derivatives it leaves.
    struct Evaluation {
        std::array<double, MODEL_STATE_SIZE> y, f;
    };
    Evaluation evaluate(double t, const std::array<double, MODEL_STATE_SIZE>& y) {
        Evaluation e{y, {}};
        evaluate_model(t, e.y, e.f);
        return e;
    }
    // The run's evaluation at t of y, into f.
    void evaluate_model(double t, std::span<double> y, std::span<double> f) {
        auto counted = [this](double time, std::span<double> v, std::span<double> g) {
            ++evaluations;
            compute_model_derivatives(time, v, g);
        };
        changes.evaluate(t, y, f, counted);
    }
    static void set_flows(double inflow, double in_height, double outflow, double out_height) {
        forcing_series[INFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, inflow);
        forcing_series[INFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, in_height);
        forcing_series[OUTFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, outflow);
        forcing_series[OUTFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, out_height);
        prepare_all_daily_series();
    }
    // The inflow at the height (m) of the thermocline at t, which the thermocline, falling
    // from the lake depth over the onset's half day, passes at t; nothing leaves below.
    static void set_inflow_met_at(double inflow, double t) {
        set_flows(inflow, thermocline_height(lake_depth(t), mixed_layer_depth(t)), 0.0, 28.0);
    }
    // m^3/day: the growth of the interpolated hypolimnion volume on the onset piece.
    static double onset_growth() {
        return daily_forcing.daily_hypolimnion_volume[15] - daily_forcing.daily_hypolimnion_volume[14];
    }
    // The share of lake water in water that enters as the growth less the inflow below
    // plus the outflow below, and the inflow below.
    static double share_of_lake_water(double inflow_below, double outflow_below) {
        const double lake_water = onset_growth() - inflow_below + outflow_below;
        return lake_water / (lake_water + inflow_below);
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
// that of the mixed day (0): the new hypolimnion is lake water at the lake's concentration
// at the onset with the inflow below, over the whole half day, whatever C(Epil) and
// C(Hypol) the state holds meanwhile; from the next whole day on the model's own.
TEST_P(OnsetFlowsTest, MixedLakeThatStratifiesFollowsTheWaterThatFormsIt) {
    const FlowsAtOnset c = GetParam();
    set_flows(c.inflow, c.in_height, c.outflow, c.out_height);
    ASSERT_EQ(daily_forcing.daily_hypolimnion_volume[14], 0.0);
    ASSERT_GT(onset_growth(), 1e6);
    const double outflow_below = c.out_height == 0.0 ? c.outflow : 0.0;
    const double inflow_below = c.inflow_below ? c.inflow : 0.0;
    const double formed = CE * share_of_lake_water(inflow_below, outflow_below);

    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    EXPECT_EQ(prepare(FIRST, LAST, y).end, 0.0);
    EXPECT_EQ(evaluations, 0);
    EXPECT_NEAR(y[C_HYP], formed, 1e-12 * CE);
    EXPECT_EQ(y[V_HYP], 0.0);
    EXPECT_EQ(y[C_EPI], CE);

    for (const double t : {FIRST, 14.75, LAST}) {
        const std::array<double, MODEL_STATE_SIZE> later{3e8, 1e6, 3.0 * CE, CH, 1.0};
        const Evaluation e = evaluate(t, later);
        EXPECT_NEAR(e.y[C_HYP], formed, 1e-12 * CE) << t;
        EXPECT_NEAR(e.f[C_HYP], 0.0, 1e-12 * CE) << t;
        EXPECT_GT(e.y[V_HYP], 0.0) << t;
    }
    EXPECT_EQ(evaluations, 3);
    // The model is evaluated at the end of the onset hold, the new layer at the time asked.
    const Evaluation held = evaluate(FIRST, {3e8, 1e6, CE, CH, 1.0});
    EXPECT_NEAR(held.y[V_HYP], onset_growth() * (MARGIN + STRATIFICATION_CHANGE_HOLD),
                1e-6 * onset_growth() * STRATIFICATION_CHANGE_HOLD);

    // The next piece: the model's equations with the state's own C(Hypol).
    std::array<double, MODEL_STATE_SIZE> next{3e8, 1e6, CE, CH, 1.0};
    prepare(15.0 + MARGIN, 15.5 - MARGIN, next);
    EXPECT_EQ(next[C_HYP], CH);
    const Evaluation e = evaluate(15.25, next);
    std::array<double, MODEL_STATE_SIZE> own_y = next, own_f{};
    compute_model_derivatives(15.25, own_y, own_f);
    EXPECT_EQ(e.y, own_y);
    EXPECT_EQ(e.f, own_f);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, OnsetFlowsTest,
    ::testing::Values(FlowsAtOnset{"bottom_in_top_out", 5e4, 0.0, 5e4, 28.0, true},
                      FlowsAtOnset{"top_in_bottom_out", 5e4, 28.0, 5e4, 0.0, false},
                      FlowsAtOnset{"bottom_in_bottom_out", 1e4, 0.0, 4e4, 0.0, true},
                      FlowsAtOnset{"top_in_top_out", 5e4, 28.0, 5e4, 28.0, false},
                      FlowsAtOnset{"still_water", 0.0, 10.0, 0.0, 10.0, false}),
    [](const auto& info) { return info.param.name; });

// A lake without flows below the thermocline and without loss: the new hypolimnion holds
// the lake's concentration of the onset exactly, its rate exactly 0.
TEST_F(StartStratificationTest, LakeWaterAloneKeepsTheOnsetsConcentrationExactly) {
    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    prepare(FIRST, LAST, y);
    EXPECT_EQ(y[C_HYP], CE);
    const Evaluation e = evaluate(14.8, {3e8, 1e6, 2.0 * CE, CH, 1.0});
    EXPECT_EQ(e.y[C_HYP], CE);
    EXPECT_EQ(e.f[C_HYP], 0.0);
}

// The thermocline passes the inflow at 14.75: over the first piece of the half day the
// inflow enters below, and the layer holds the share a = 1 - Qi / g of lake water; over
// the second nothing enters below, and lake water renews a layer that starts from a:
// phi = 1 - (1 - a) tau_a / tau from the piece's start tau_a on.
TEST_F(StartStratificationTest, FlowCaseChangeWithinTheHalfDayCarriesTheLayerOn) {
    constexpr double INFLOW = 5e7;  // m^3/day
    set_inflow_met_at(INFLOW, 14.75);
    const double split = next_flow_case_change(FIRST, LAST);
    ASSERT_NEAR(split, 14.75, 1e-9);
    const double a = share_of_lake_water(INFLOW, 0.0);
    ASSERT_LT(a, 0.9);
    const std::array<double, MODEL_STATE_SIZE> later{3e8, 1e6, 3.0 * CE, CH, 1.0};

    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    prepare(FIRST, split - MARGIN, y);
    EXPECT_NEAR(y[C_HYP], CE * a, 1e-12 * CE);
    for (const double t : {FIRST, 14.6, split - MARGIN}) {
        const Evaluation e = evaluate(t, later);
        EXPECT_NEAR(e.y[C_HYP], CE * a, 1e-12 * CE) << t;
        EXPECT_NEAR(e.f[C_HYP], 0.0, 1e-12 * CE) << t;
    }

    prepare(split + MARGIN, LAST, y);
    EXPECT_NEAR(y[C_HYP], CE * a, 1e-12 * CE);
    const double tau_a = split + MARGIN - ONSET;
    for (const double t : {split + MARGIN, 14.8, 14.9, LAST}) {
        const double tau = t - ONSET;
        const Evaluation e = evaluate(t, later);
        EXPECT_NEAR(e.y[C_HYP], CE * (1.0 - (1.0 - a) * tau_a / tau), 1e-12 * CE) << t;
        EXPECT_NEAR(e.f[C_HYP], CE * (1.0 - a) * tau_a / (tau * tau), 1e-10 * CE) << t;
    }
}

// A loss in a layer of lake water alone, rising over the half day from January's 0.1 to
// February's 0.6 a day, in two pieces: phi(tau) is the mean over the entry times s of the
// water of what the loss leaves of it, (1/tau) integral from 0 to tau of
// exp(-integral from s to tau of kh) ds, and phi' = (1 - phi) / tau - kh phi.
TEST_F(StartStratificationTest, LossInTheNewLayerTakesItsShareBelowOne) {
    forcing_series[HYPOLIMNION_LOSS_RATE].values.assign(MONTHS_PER_YEAR, 0.6);
    forcing_series[HYPOLIMNION_LOSS_RATE].values[0] = 0.1;
    prepare_all_daily_series();
    auto loss = [](double tau) { return hypolimnion_loss_rate(ONSET + tau); };  // 1/day
    ASSERT_GT(loss(0.5) - loss(0.0), 1e-3);
    // Simpson's rule over s; the loss is linear in tau, so its integral is a trapezoid.
    auto share = [&loss](double tau) {
        constexpr int INTERVALS = 1000;
        const double h = tau / INTERVALS;
        double sum = 0.0;
        for (int i = 0; i <= INTERVALS; ++i) {
            const double s = i * h;
            const double kept = std::exp(-(tau - s) * 0.5 * (loss(s) + loss(tau)));
            sum += (i == 0 || i == INTERVALS ? 1.0 : i % 2 == 1 ? 4.0 : 2.0) * kept;
        }
        return sum * h / 3.0 / tau;
    };
    struct Piece {
        double first, last;
        std::vector<double> times;  // days
    };
    constexpr double SPLIT = 14.7;
    const std::vector<Piece> pieces = {{FIRST, SPLIT - MARGIN, {14.6, SPLIT - MARGIN}},
                                       {SPLIT + MARGIN, LAST, {SPLIT + MARGIN, 14.8, LAST}}};
    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    for (const Piece& piece : pieces) {
        prepare(piece.first, piece.last, y);
        EXPECT_NEAR(y[C_HYP], CE * share(piece.first - ONSET), 1e-12 * CE) << piece.first;
        for (const double t : piece.times) {
            const double tau = t - ONSET;
            const double phi = share(tau);
            const Evaluation e = evaluate(t, {3e8, 1e6, 2.0 * CE, CH, 1.0});
            EXPECT_NEAR(e.y[C_HYP], CE * phi, 1e-12 * CE) << t;
            EXPECT_NEAR(e.f[C_HYP], CE * ((1.0 - phi) / tau - loss(tau) * phi), 1e-10 * CE)
                << t;
        }
    }
}

// The day before the onset: the table there as a multiple of minus the day after, and the
// half day whose piece then holds the onset.
struct TableBeforeOnset {
    std::string name;
    double below_zero;
    double piece_start;  // days
};

class OnsetHalfDayTest : public StartStratificationTest,
                         public ::testing::WithParamInterface<TableBeforeOnset> {};

// The new layer is followed to the end of the half day that holds its onset, and the next
// piece has the model's own equations: a table below 0 at the piece's start puts the onset
// inside the piece, from where half a day would reach into the next piece.
TEST_P(OnsetHalfDayTest, NewLayerEndsWithTheOnsetsHalfDay) {
    const TableBeforeOnset c = GetParam();
    DayTable& table = daily_forcing.daily_hypolimnion_volume;
    table[14] = -c.below_zero * table[15];
    const double start = c.piece_start, end = start + 0.5;

    std::array<double, MODEL_STATE_SIZE> y{3e8, 0.0, CE, CH, 1.0};
    prepare(start - 0.5 + MARGIN, start - MARGIN, y);
    EXPECT_EQ(y[C_HYP], CH);
    prepare(start + MARGIN, end - MARGIN, y);
    EXPECT_EQ(y[C_HYP], CE);  // lake water alone

    std::array<double, MODEL_STATE_SIZE> next{3e8, 1e6, CE, CH, 1.0};
    prepare(end + MARGIN, end + 0.5 - MARGIN, next);
    EXPECT_EQ(next[C_HYP], CH);
    const Evaluation e = evaluate(end + 0.25, next);
    std::array<double, MODEL_STATE_SIZE> own_y = next, own_f{};
    compute_model_derivatives(end + 0.25, own_y, own_f);
    EXPECT_EQ(e.y, own_y);
    EXPECT_EQ(e.f, own_f);
    EXPECT_TRUE(scripted().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, OnsetHalfDayTest,
    ::testing::Values(TableBeforeOnset{"zero_at_the_day_midpoint", 0.0, 14.5},
                      // 0 at 14.7
                      TableBeforeOnset{"below_zero_onset_before_the_whole_day", 0.25, 14.5},
                      // 0 at 15.25
                      TableBeforeOnset{"below_zero_onset_after_the_whole_day", 3.0, 15.0}),
    [](const auto& info) { return info.param.name; });

// A run over the first onset whose thermocline passes the inflow 1.5 piece-end margins
// before the half day ends: the half day's last piece is too short for its margins, and
// the new layer there takes the flows at its one point, where nothing enters below:
// phi' = (1 - phi) / tau. Every evaluation of the run, that piece's included, gives a
// finite state and finite derivatives.
TEST_F(StartStratificationTest, EveryEvaluationFiniteWhereTheHalfDaysLastPieceIsOnePoint) {
    constexpr double HALF_DAYS = 0.5;  // days: the run's pieces end at every half day
    const double margin = piece_end_margin(15.0);
    set_inflow_met_at(2e6, 15.0 - 1.5 * margin);
    const double split = next_flow_case_change(ONSET + margin, 15.0 - margin);
    ASSERT_GT(split, 15.0 - 2.0 * margin);
    ASSERT_LT(split, 15.0 - margin);

    double lake_concentration = 0.0;     // mol/m^3, at the onset
    std::vector<double> one_point_pieces;  // days
    auto prepare_piece = [&](double first, double last, std::span<double> y) {
        if (hypolimnion_appears(first, last)) lake_concentration = y[C_EPI];
        if (first == last) one_point_pieces.push_back(first);
        return changes.prepare_piece(first, last, y);
    };
    int64_t all = 0, not_finite = 0, at_one_point = 0;
    auto finite = [](std::span<const double> v) {
        return std::ranges::all_of(v, [](double x) { return std::isfinite(x); });
    };
    auto model = [&](double t, std::span<double> y, std::span<double> f) {
        evaluate_model(t, y, f);
        ++all;
        if (!finite(y) || !finite(f)) ++not_finite;
        if (!one_point_pieces.empty() && t == one_point_pieces.back()) {
            ++at_one_point;
            EXPECT_NEAR(f[C_HYP], (lake_concentration - y[C_HYP]) / (t - ONSET),
                        1e-12 * lake_concentration);
        }
    };
    auto every_hundredth = [](double& t, std::span<const double>) {
        t += 0.01;
        return OutputAction::CONTINUE;
    };
    ModelState state = initial_model_state();
    IntegratorWorkspace workspace(static_cast<int>(MODEL_STATE_SIZE));
    double x = 0.0;
    int ifail = 1;  // silent
    integrate_piecewise(x, 16.0, HALF_DAYS, static_cast<int>(MODEL_STATE_SIZE), state.values,
                        model_parameters.tolerance, MIXED, model, every_hundredth, workspace,
                        ifail, prepare_piece, next_flow_case_change);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(x, 16.0);
    ASSERT_EQ(one_point_pieces.size(), 1u);
    EXPECT_GT(one_point_pieces[0], split);
    EXPECT_LT(one_point_pieces[0], 15.0);
    EXPECT_GT(at_one_point, 0);
    EXPECT_GT(lake_concentration, 0.0);
    EXPECT_EQ(not_finite, 0) << "of " << all << " evaluations";
    EXPECT_TRUE(finite(state.values));
}

// Whether the hypolimnion appears is read from the volume table, not from the state.
TEST_F(StartStratificationTest, LeavesALakeThatIsStratifiedOrStaysMixedAlone) {
    std::array<double, MODEL_STATE_SIZE> stratified{2e8, 1e8, CE, CH, 1.0};
    const PieceHolds holds = prepare(20.0 + MARGIN, 20.5 - MARGIN, stratified);
    EXPECT_EQ(holds.end, 0.0);
    EXPECT_EQ(stratified[C_HYP], CH);
    const Evaluation e = evaluate(20.25, stratified);
    EXPECT_EQ(e.y[C_HYP], CH);

    std::array<double, MODEL_STATE_SIZE> mixed{3e8, 0.0, CE, CH, 1.0};
    prepare(10.0 + MARGIN, 10.5 - MARGIN, mixed);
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
    EXPECT_EQ(before.end, STRATIFICATION_CHANGE_HOLD);
    EXPECT_EQ(y[C_HYP], CH);
    const PieceHolds after = prepare(FIRST, LAST, y);
    EXPECT_EQ(after.end, 0.0);
    EXPECT_NEAR(y[C_HYP], CE * share_of_lake_water(5e4, 0.0), 1e-12 * CE);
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
