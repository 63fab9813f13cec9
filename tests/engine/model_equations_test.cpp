// The model equations: flow cases, makeup water, the stratified and the fully mixed
// lake, and what each evaluation writes into the state and the diagnostics.
//
// The test lake: vertical walls of 1e6 m^2, 20 m deep, a 5 m mixed layer (thermocline
// height 15 m), epilimnion 5e6 m^3 and hypolimnion 15e6 m^3 on every day. Solubility
// H = 1 (A = B = 0) so that Cs = Cair * 1e-9 * P exactly enough to be read off; still air
// and saturated air unless a test says otherwise (kL = 0, no evaporation).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "platform/numbers.h"
#include "tests/support/scripted_platform.h"

namespace {

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double T = 100.0;                // days, the evaluation time
constexpr double AREA = 1e6;               // m^2
constexpr double EPILIMNION = 5e6;         // m^3
constexpr double HYPOLIMNION = 15e6;       // m^3
constexpr double THERMOCLINE_HEIGHT = 15;  // m above the bottom
constexpr double CE = 2.0, CH = 1.0, CS = 3.0;  // mol/m^3

using State = std::array<double, MODEL_STATE_SIZE>;

// Every test starts from this fixture's lake, because the engine's data set and the equations'
// diagnostics are globals that carry over from one test to the next.
class ModelEquationsTest : public test_support::ScriptedPlatformTest {
protected:
    // Both resets come first so that the profile, parameters and series written after them are not
    // wiped. The two-point profile has the same area at 20 m and at 0 m, which makes the walls
    // vertical. Relative humidity 1 leaves no evaporation, and heights of 18 m put both flows
    // above the 15 m thermocline.
    void SetUp() override {
        reset_engine_data_set();
        reset_model_equations();
        lake_profile.points = {{20.0, AREA}, {0.0, AREA}};
        lake_profile.npoints = 2;
        model_parameters.solubility_a = 0.0;
        model_parameters.solubility_b = 0.0;
        model_parameters.relative_humidity = 1.0;
        set(WATER_TEMPERATURE, 20.0);
        set(AIR_TEMPERATURE, 20.0);
        set(ATM_PRESSURE, 1.0);
        set(ATM_VOC_CONC, CS * 1e9);
        set(LAKE_DEPTH, 20.0);
        set(MIXED_LAYER_DEPTH, 5.0);
        set_heights(18.0, 18.0);
        daily_forcing.daily_epilimnion_volume.fill(EPILIMNION);
        daily_forcing.daily_hypolimnion_volume.fill(HYPOLIMNION);
    }

    // Fills every day of the series with one value, so the result of an evaluation does not depend
    // on which day T falls in.
    static void set(int32_t s, double value) { daily_forcing.daily_values(s).fill(value); }
    static void set_heights(double in, double out) {
        set(INFLOW_HEIGHT, in);
        set(OUTFLOW_HEIGHT, out);
    }
    static void set_flows(double in, double out) {
        set(INFLOW_VOLUME, in);
        set(OUTFLOW_VOLUME, out);
    }

    // One evaluation at T from concentrations ce and ch; the volumes in y start at values
    // the evaluation must overwrite.
    void evaluate(double ce = CE, double ch = CH) {
        // The volumes start at -1 and -2 and f starts at -99, so any volume or derivative the
        // evaluation fails to write shows up in a check. The budget entry of y starts at 0.
        y = {-1.0, -2.0, ce, ch, 0.0};
        f.fill(-99.0);
        compute_model_derivatives(T, y, f);
    }

    State y{};
    State f{};
};

// One row per placement of the inflow and outflow heights around the thermocline at 15 m. Each row
// holds the flow case and the mass rates it must give.
struct FlowCaseRow {
    const char* name;
    double in_height, out_height;  // m above the bottom
    std::int32_t flow_case;
    double iexchange;        // m^3/day
    double epilimnion_rate;  // f(3) * Ve, mol/day
    double hypolimnion_rate; // f(4) * Vh, mol/day
    double budget;           // f(5), mol/day
};

// Inflow 100 and outflow 40 m^3/day, constant volumes: makeup -60 m^3/day carrying
// ce * -60 = -120 mol/day.
TEST_F(ModelEquationsTest, FlowCasesRouteWaterAndCompound) {
    // Example row "outflow below Hh": 40 m^3/day of epilimnion water at CE = 2 enters the
    // hypolimnion (80 mol) and 40 m^3/day leaves it at CH = 1 (-40 mol), a net 40. Adding the
    // epilimnion's 100 gives a budget of 140. The rows "both at Hh" and "inflow at Hh" show that a
    // height equal to Hh counts as hypolimnion, while 15.001 m counts as epilimnion.
    const FlowCaseRow rows[] = {
        {"both above Hh", 18.0, 18.0, EPI_IN_EPI_OUT, 0.0, 100.0, 0.0, 100.0},
        {"outflow below Hh", 18.0, 10.0, EPI_IN_HYPO_OUT, 40.0, 100.0, 40.0, 140.0},
        {"inflow below Hh", 10.0, 18.0, HYPO_IN_EPI_OUT, -100.0, -100.0, -100.0, -200.0},
        {"both below Hh", 10.0, 10.0, HYPO_IN_HYPO_OUT, -60.0, -60.0, -100.0, -160.0},
        {"both at Hh", 15.0, 15.0, HYPO_IN_HYPO_OUT, -60.0, -60.0, -100.0, -160.0},
        {"inflow at Hh", 15.0, 15.001, HYPO_IN_EPI_OUT, -100.0, -100.0, -100.0, -200.0},
    };
    // The flows are the same in every row, so makeup and makeup_mass must come out identical
    // whatever the heights.
    set_flows(100.0, 40.0);
    for (const FlowCaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        set_heights(r.in_height, r.out_height);
        evaluate();
        const StepDiagnostics& d = step_diagnostics();
        EXPECT_EQ(d.flow_case, r.flow_case);
        EXPECT_EQ(d.in_height, r.in_height);
        EXPECT_EQ(d.out_height, r.out_height);
        EXPECT_EQ(d.inflow, 100.0);
        EXPECT_EQ(d.outflow, 40.0);
        EXPECT_EQ(d.iexchange, r.iexchange);
        EXPECT_EQ(d.makeup, -60.0);
        EXPECT_EQ(d.makeup_mass, -120.0);
        // With constant volumes, the concentration rate times the volume is the layer's mass rate
        // in mol/day.
        EXPECT_NEAR(f[C_EPI] * EPILIMNION, r.epilimnion_rate, 1e-6);
        EXPECT_NEAR(f[C_HYP] * HYPOLIMNION, r.hypolimnion_rate, 1e-6);
        EXPECT_NEAR(f[VOC_BUDGET], r.budget, 1e-6);
    }
}

struct MakeupRow {
    const char* name;
    double inflow, outflow;  // m^3/day
    double makeup;           // m^3/day
    double makeup_mass;      // mol/day
};

TEST_F(ModelEquationsTest, MakeupWaterClosesTheWaterBalance) {
    // Makeup water that replaces lost water carries CS, and makeup that removes excess water takes
    // epilimnion water at CE. With inflow 50 and outflow 0, the makeup is -50 and its mass is 2 *
    // -50 = -100 mol/day.
    const MakeupRow rows[] = {
        {"balanced", 0.0, 0.0, 0.0, 0.0},
        {"inflow and outflow equal", 70.0, 70.0, 0.0, 0.0},
        {"outflow to replace", 0.0, 50.0, 50.0, CS * 50.0},
        {"inflow to remove", 50.0, 0.0, -50.0, CE * -50.0},
    };
    for (const MakeupRow& r : rows) {
        SCOPED_TRACE(r.name);
        set_flows(r.inflow, r.outflow);
        evaluate();
        EXPECT_EQ(step_diagnostics().makeup, r.makeup);
        EXPECT_NEAR(step_diagnostics().makeup_mass, r.makeup_mass, 1e-12);
    }
}

// With humidity below 1, the makeup equals the evaporation rate scaled by 0.001 and the area. The
// test requires this to exceed 1000 m^3/day so the check is not passed trivially by zero.
TEST_F(ModelEquationsTest, MakeupReplacesEvaporationAndFollowsTheVolumeRates) {
    model_parameters.relative_humidity = single(0.7f);
    evaluate();
    const double evaporated = evaporation_rate(T) * single(0.001f) * AREA;
    EXPECT_GT(evaporated, 1000.0);
    EXPECT_DOUBLE_EQ(step_diagnostics().makeup, evaporated);

    model_parameters.relative_humidity = 1.0;
    // The volumes change by +300 and -100 m^3/day on every day. The volume derivatives therefore
    // do not depend on T, and with no flows the makeup is their sum, 200.
    for (int d = 1; d <= 365; ++d) {
        daily_forcing.daily_epilimnion_volume[static_cast<std::size_t>(d - 1)] =
            EPILIMNION + 300.0 * d;
        daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(d - 1)] =
            HYPOLIMNION - 100.0 * d;
    }
    evaluate();
    EXPECT_EQ(f[V_EPI], 300.0);
    EXPECT_EQ(f[V_HYP], -100.0);
    EXPECT_EQ(step_diagnostics().makeup, 200.0);
    EXPECT_EQ(step_diagnostics().iexchange, -100.0);  // flow case 1: dVh
}

// For every flow case and several values of ce, the budget rate must equal d(Ve Ce + Vh Ch)/dt by
// the product rule. This uses the volumes that the evaluation wrote into y.
TEST_F(ModelEquationsTest, BudgetIsTheSumOfBothLayers) {
    // Every term at once: flows, evaporation, loss, gas exchange, input, changing volumes.
    model_parameters.relative_humidity = 0.5;
    set(WIND_SPEED, 3.0);
    set(EPILIMNION_LOSS_RATE, 0.01);
    set(HYPOLIMNION_LOSS_RATE, 0.002);
    set(VOC_INPUT, 0.4);
    set_flows(120.0, 80.0);
    for (int d = 1; d <= 365; ++d) {
        daily_forcing.daily_epilimnion_volume[static_cast<std::size_t>(d - 1)] =
            EPILIMNION + 250.0 * d;
        daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(d - 1)] =
            HYPOLIMNION - 400.0 * d;
    }
    const double heights[][2] = {{18, 18}, {18, 10}, {10, 18}, {10, 10}};
    for (const auto& h : heights) {
        set_heights(h[0], h[1]);
        for (const double ce : {0.5, 2.0, 4.0}) {
            evaluate(ce, 1.5);
            const double amount_rate = y[V_EPI] * f[C_EPI] + ce * f[V_EPI] +
                                       y[V_HYP] * f[C_HYP] + 1.5 * f[V_HYP];
            // The tolerance is relative, plus an absolute 1e-9, so that it still works when
            // amount_rate is near zero.
            EXPECT_NEAR(f[VOC_BUDGET], amount_rate, 1e-9 * std::abs(amount_rate) + 1e-9)
                << "case " << step_diagnostics().flow_case << ", ce " << ce;
        }
    }
}

// With no flows and constant volumes there is no exchange and no makeup. The epilimnion then gets
// the input w and the gas exchange g = kL A (CS - CE), and each layer loses at its own first-order
// rate.
TEST_F(ModelEquationsTest, ClosedLakeOfConstantVolume) {
    set(WIND_SPEED, 2.0);
    set(EPILIMNION_LOSS_RATE, 0.05);
    set(HYPOLIMNION_LOSS_RATE, 0.02);
    set(VOC_INPUT, 0.1);
    evaluate();
    const double w = voc_input_rate(T);
    const double g = transfer_velocity(T) * AREA * (CS - CE);
    // g must be positive because CS = 3 exceeds CE = 2; a zero here would leave the gas term
    // untested.
    EXPECT_GT(g, 0.0);
    EXPECT_EQ(step_diagnostics().iexchange, 0.0);
    EXPECT_EQ(step_diagnostics().makeup, 0.0);
    EXPECT_EQ(step_diagnostics().makeup_mass, 0.0);
    EXPECT_DOUBLE_EQ(f[C_EPI], (w + g) / EPILIMNION - 0.05 * CE);
    EXPECT_DOUBLE_EQ(f[C_HYP], -0.02 * CH);
    EXPECT_DOUBLE_EQ(f[VOC_BUDGET], w + g - 0.05 * CE * EPILIMNION - 0.02 * CH * HYPOLIMNION);
    EXPECT_EQ(f[V_EPI], 0.0);
    EXPECT_EQ(f[V_HYP], 0.0);
}

// At the equilibrium concentration the gas exchange term vanishes, so first-order loss is all that
// remains.
TEST_F(ModelEquationsTest, EpilimnionAtEquilibriumOnlyLosesByDegradation) {
    set(WIND_SPEED, 2.0);
    set(EPILIMNION_LOSS_RATE, 0.05);
    evaluate(equilibrium_concentration(T), CH);
    EXPECT_DOUBLE_EQ(f[C_EPI], -0.05 * equilibrium_concentration(T));
}

// An inflow of 90 m^3/day below Hh, with the outflow above, pushes 90 m^3/day of hypolimnion water
// up (iexchange -90). The inflowing water dilutes the hypolimnion at the rate CH * 90 / Vh.
TEST_F(ModelEquationsTest, HypolimnionInflowDilutesTheHypolimnion) {
    set(HYPOLIMNION_LOSS_RATE, 0.02);
    set_heights(10.0, 18.0);
    set_flows(90.0, 0.0);
    evaluate();
    EXPECT_EQ(step_diagnostics().iexchange, -90.0);
    EXPECT_DOUBLE_EQ(f[C_HYP], -0.02 * CH - CH * 90.0 / HYPOLIMNION);
}

// The concentrations in y are left as they were passed in.
TEST_F(ModelEquationsTest, EveryEvaluationWritesTheTabulatedVolumes) {
    evaluate();
    EXPECT_EQ(y[V_EPI], EPILIMNION);
    EXPECT_EQ(y[V_HYP], HYPOLIMNION);
    EXPECT_EQ(y[C_EPI], CE);
    EXPECT_EQ(y[C_HYP], CH);
}

// With a zero mixed-layer depth and an empty hypolimnion, the hypolimnion takes the epilimnion's
// concentration and both rates are equal. No box is shown.
TEST_F(ModelEquationsTest, EmptyHypolimnionMixesTheLake) {
    set(MIXED_LAYER_DEPTH, 0.0);
    set_heights(0.0, 0.0);  // on the bottom: the hypolimnion side of Hh = 0
    set_flows(100.0, 40.0);
    daily_forcing.daily_hypolimnion_volume.fill(0.0);
    evaluate();
    EXPECT_EQ(step_diagnostics().flow_case, HYPO_IN_HYPO_OUT);
    EXPECT_EQ(y[V_HYP], 0.0);
    EXPECT_EQ(y[C_HYP], CE);
    EXPECT_EQ(f[C_EPI], f[C_HYP]);
    // Every flow meets the epilimnion: 100 * Cs in, 40 * ce out, makeup -60 * ce.
    const double sources = CS * 100.0 - 40.0 * CE - 60.0 * CE;
    EXPECT_NEAR(f[C_EPI] * EPILIMNION, sources, 1e-6);
    EXPECT_NEAR(f[VOC_BUDGET], sources, 1e-6);
    EXPECT_TRUE(scripted().boxes().empty());
}

// A negative tabulated volume is set to 0 and handled as a mixed lake, but unlike the empty case
// it shows a box.
TEST_F(ModelEquationsTest, NegativeHypolimnionIsSetToZeroAndMixed) {
    daily_forcing.daily_hypolimnion_volume.fill(-10.0);
    evaluate();
    EXPECT_EQ(y[V_HYP], 0.0);
    EXPECT_EQ(y[C_HYP], CE);
    EXPECT_EQ(f[C_EPI], f[C_HYP]);
    ASSERT_EQ(scripted().boxes().size(), 1u);
    EXPECT_EQ(scripted().boxes()[0].caption, "Error in Lake Volume");
}

// A lake depth of 25 m is beyond the 20 m profile, so the area read fails before the volume read.
// queue_enter is called first, and the scripted platform records both boxes in that order.
TEST_F(ModelEquationsTest, BoxesComeInTheOrderOfTheReads) {
    set(LAKE_DEPTH, 25.0);  // above the profile
    daily_forcing.daily_hypolimnion_volume.fill(-10.0);
    scripted().queue_enter();
    evaluate();
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Error Calculating Lake Area");
    EXPECT_EQ(boxes[1].caption, "Error in Lake Volume");
}

// Comparisons with NaN are all false, so no flow case is selected and the one from the previous
// evaluation stays in force. The hypolimnion rate therefore stays finite.
TEST_F(ModelEquationsTest, UnorderedHeightKeepsThePreviousFlowCase) {
    set_heights(10.0, 18.0);
    evaluate();
    ASSERT_EQ(step_diagnostics().flow_case, HYPO_IN_EPI_OUT);
    set_heights(NOT_A_NUMBER, 18.0);
    evaluate();
    EXPECT_EQ(step_diagnostics().flow_case, HYPO_IN_EPI_OUT);
    EXPECT_FALSE(std::isnan(f[C_HYP]));
}

// On a fresh reset no flow case exists, so a NaN height leaves FLOW_CASE_UNSET. The derivatives
// must then become NaN rather than keep the -99 the fixture wrote.
TEST_F(ModelEquationsTest, NotANumberLeavesNoStaleDerivatives) {
    // A flow case never set on a stratified lake, then a hypolimnion that is not a number.
    set_heights(NOT_A_NUMBER, NOT_A_NUMBER);
    evaluate();
    EXPECT_EQ(step_diagnostics().flow_case, FLOW_CASE_UNSET);
    EXPECT_TRUE(std::isnan(step_diagnostics().iexchange));
    EXPECT_TRUE(std::isnan(f[C_EPI]) && std::isnan(f[C_HYP]) && std::isnan(f[VOC_BUDGET]));

    set_heights(18.0, 18.0);
    daily_forcing.daily_hypolimnion_volume.fill(NOT_A_NUMBER);
    evaluate();
    // A NaN hypolimnion volume makes the rates NaN. Unlike a negative volume, it does not replace
    // y[C_HYP] with CE.
    EXPECT_TRUE(std::isnan(f[C_EPI]) && std::isnan(f[C_HYP]) && std::isnan(f[VOC_BUDGET]));
    EXPECT_EQ(y[C_HYP], CH);
}

// The non-zero flows make sure the diagnostics differ from the default before the reset clears
// them.
TEST_F(ModelEquationsTest, ResetPutsTheDiagnosticsBackToZero) {
    set_flows(100.0, 40.0);
    evaluate();
    ASSERT_NE(step_diagnostics(), StepDiagnostics{});
    reset_model_equations();
    EXPECT_EQ(step_diagnostics(), StepDiagnostics{});
}

// The named accessors write the array in the order V_EPI, V_HYP, C_EPI, C_HYP, VOC_BUDGET, the
// same indices the integrator uses.
TEST_F(ModelEquationsTest, ModelStateNamesTheIntegratorArray) {
    ModelState state;
    state.v_epi() = 1.0;
    state.v_hyp() = 2.0;
    state.c_epi() = 3.0;
    state.c_hyp() = 4.0;
    state.voc_budget() = 5.0;
    EXPECT_EQ(state.values, (State{1.0, 2.0, 3.0, 4.0, 5.0}));
}

}  // namespace
