// A run whose model stops being sound ends at the first evaluation that shows it: the
// integrator's box, then a box that says which quantity, at what model time and with
// what forcing; no "Run completed"; the results file ends at the last sound output point.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "engine/run_fault.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "tests/run/run_fixture.h"

namespace run_tests {
namespace {

// The integrator's box for the run whose model stopped being sound.
const std::string MODEL_NOT_SOUND_BOX =
    platform::blank_padded(" Fatal error detected by routine:  RKMINT ", 50) +
    platform::blank_padded(" <> ifail =   8", 50) + " ";

// The built-in water temperatures with September at 70 deg-C.
void set_september_water(double temperature) {
    forcing_series[WATER_TEMPERATURE].values[8] = temperature;
    prepare_daily_series(WATER_TEMPERATURE);
}

double line_time(const std::string& line) {
    return std::strtod(line.substr(0, 8).c_str(), nullptr);
}
double line_water(const std::string& line) {
    return std::strtod(line.substr(72, 8).c_str(), nullptr);
}

// A failed run's boxes: the integrator's, the cause's, then the closed file's.
void expect_failure_boxes(const std::vector<std::string>& texts, const std::string& cause) {
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], MODEL_NOT_SOUND_BOX);
    EXPECT_EQ(texts[1], cause);
}

class FailedRunTest : public RunTest {};

TEST_F(FailedRunTest, WaterAt70DegreesInSeptemberEndsWhereTheViscosityFallsBelowZero) {
    set_september_water(70.0);
    model_parameters.total_time_years = 1.0;
    const std::vector<std::string> lines = run_with_results_file("hot.dat");

    const std::vector<platform::RecordedBox> boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, MODEL_NOT_SOUND_BOX);
    EXPECT_EQ(boxes[0].caption, "Integrator error detected");
    EXPECT_EQ(boxes[1].text,
              "Run ended at day 256.89:\n"
              "the dynamic viscosity of water is -0.124527E-05 cP, not above 0,\n"
              "with the water at 68.3223 deg-C.\n"
              "Its cubic is above 0 only for water below 68.3222 deg-C.");
    EXPECT_EQ(boxes[1].caption, "Model Status");
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_EQ(boxes[2].caption, "Closed Output File");
    EXPECT_FALSE(run_control.running);

    // The file ends at the last output point before the fault, every line of it sound.
    ASSERT_EQ(lines.size(), 1u + 257u);  // the header and days 0 to 256
    EXPECT_EQ(line_time(lines.back()), 256.0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_LT(line_water(lines[i]), DYNAMIC_VISCOSITY_ZERO) << lines[i];
    }
}

TEST_F(FailedRunTest, WaterAbove68Point4AllYearEndsBeforeTheFirstResultsLine) {
    // Both viscosities below 0: the Schmidt number is positive, every value finite, and
    // every number the run would print meaningless.
    forcing_series[WATER_TEMPERATURE].values.assign(MONTHS_PER_YEAR, 68.4);
    prepare_daily_series(WATER_TEMPERATURE);
    const std::vector<std::string> lines = run_with_results_file("hot.dat");

    expect_failure_boxes(box_texts(),
              "Run ended at day 0.00:\n"
              "the dynamic viscosity of water is -0.305195E-02 cP, not above 0,\n"
              "with the water at 68.4 deg-C.\n"
              "Its cubic is above 0 only for water below 68.3222 deg-C.");
    EXPECT_EQ(lines.size(), 1u);  // the header alone
}

// After the fault the rates are held at 0: the state stands still, the integrator crosses
// the rest of the way to the next output point (day 270 at a 30-day step) in a few steps,
// and that point ends the run unwritten.
TEST_F(FailedRunTest, AFailedRunAtACoarseOutputStepEndsAtItsNextOutputPoint) {
    set_september_water(70.0);
    model_parameters.total_time_years = 1.0;
    model_parameters.output_step_days = 30.0;
    const std::vector<std::string> lines = run_with_results_file("coarse.dat");

    ASSERT_EQ(lines.size(), 1u + 9u);  // the header and days 0 to 240
    EXPECT_EQ(line_time(lines.back()), 240.0);
    const std::vector<std::string> texts = box_texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].rfind("Run ended at day 256.89:\n", 0), 0u) << texts[1];
    // From the fault to day 270 lie 27 half-day pieces of the integration, each crossed
    // in a few steps of five evaluations; rates not held at 0 take billions.
    EXPECT_GT(run_held_evaluations(), 0);
    EXPECT_LE(run_held_evaluations(), 1000);
}

// A profile whose levels rise again below the surface segment (made directly in the
// records) gives a fully mixed 28-m lake a negative epilimnion volume, a 20-m one a
// positive volume; an initial concentration of 1e308 ug/L makes the initial budget not
// finite. The first output point, before any evaluation, finds the state not finite and
// tells the epilimnion volume in m^3, not in the run's scaled units.
TEST_F(FailedRunTest, AnOutputPointTellsAStateValueInItsOwnUnits) {
    lake_profile.points = {{28.0, 1e6}, {27.9, 1e6}, {50.0, 1e6}, {0.0, 1.0}};
    set_monthly(LAKE_DEPTH, 28.0);
    set_monthly(MIXED_LAYER_DEPTH, 0.0);
    forcing_series[LAKE_DEPTH].values[6] = 20.0;
    prepare_daily_series(LAKE_DEPTH);
    model_parameters.initial_concentration = 1e308;
    run_with_results_file("units.dat");
    EXPECT_NEAR(epilimnion_volume(0.0), -0.531665e7, 1.0);
    expect_failure_boxes(box_texts(),
              "Run ended at day 0.00:\n"
              "the epilimnion volume is -0.531665E+07 m^3, not above 0,\n"
              "with the lake depth at 28 m and the lake fully mixed.");
}

TEST_F(FailedRunTest, StillAirReadsNoSchmidtNumberAndTheRunCompletes) {
    forcing_series[WATER_TEMPERATURE].values.assign(MONTHS_PER_YEAR, 80.0);
    prepare_daily_series(WATER_TEMPERATURE);
    forcing_series[WIND_SPEED].values.assign(MONTHS_PER_YEAR, 0.0);
    prepare_daily_series(WIND_SPEED);
    model_parameters.total_time_years = 1.0;
    const std::vector<std::string> lines = run_with_results_file("still.dat");

    const std::vector<std::string> texts = box_texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Run completed");
    EXPECT_EQ(lines.size(), 1u + 366u);
}

// With the Schmidt polynomial the Schmidt number is the polynomial itself, whatever the
// sign of the viscosity it cancels: water above a viscosity's zero all year is a sound
// run, its results those the exchange's formulas have always given.
class HotPolynomialRunTest : public FailedRunTest {
protected:
    // Runs with the Schmidt polynomial 1000 and the water at `water` deg-C all year; it
    // completes, and its results lines of days 0, 365 and 730 are `days`.
    void expect_completed_run(double water, const std::array<std::string, 3>& days) {
        model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
        model_parameters.schmidt_d0 = 1000.0;
        model_parameters.schmidt_d1 = 0.0;
        model_parameters.schmidt_d2 = 0.0;
        model_parameters.schmidt_d3 = 0.0;
        forcing_series[WATER_TEMPERATURE].values.assign(MONTHS_PER_YEAR, water);
        prepare_daily_series(WATER_TEMPERATURE);
        const std::vector<std::string> lines = run_with_results_file("hot.dat");

        const std::vector<std::string> texts = box_texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Run completed");
        ASSERT_EQ(lines.size(), 1u + 731u);  // the header and days 0 to 730
        EXPECT_EQ(lines[1], days[0]);
        EXPECT_EQ(lines[366], days[1]);
        EXPECT_EQ(lines[731], days[2]);
    }
};

TEST_F(HotPolynomialRunTest, WaterAt70DegreesAllYearRunsToItsEnd) {
    expect_completed_run(70.0, {
         "    0.00    0.2000E+00    0.2000E+00    0.2548E+09    0.0000E+00    2.06   70.00"
         "   0.2718   0.0  0.000E+00  0.000E+00  0.448E-02   0.100E+01    0.3548E+02    0"
         "    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00"
         "    0.0000E+00    0.9100E+07",
         "  365.00    0.4708E-01    0.4708E-01    0.2548E+09    0.0000E+00    2.06   70.00"
         "   0.2718   0.0  0.000E+00  0.000E+00  0.448E-02   0.100E+01    0.3548E+02    1"
         "    0.1000E+02    0.1000E+02    0.0000E+00    0.0000E+00    0.0000E+00    0.3228E+06"
         "    0.1640E-01    0.9100E+07",
         "  730.00    0.1412E-01    0.1412E-01    0.2548E+09    0.0000E+00    2.06   70.00"
         "   0.2718   0.0  0.000E+00  0.000E+00  0.448E-02   0.100E+01    0.3548E+02    1"
         "    0.1000E+02    0.1000E+02    0.0000E+00    0.0000E+00    0.0000E+00    0.3228E+06"
         "    0.1640E-01    0.9100E+07"});
}

TEST_F(HotPolynomialRunTest, WaterAt68Point35DegreesAllYearRunsToItsEnd) {
    expect_completed_run(68.35, {
         "    0.00    0.2000E+00    0.2000E+00    0.2548E+09    0.0000E+00    2.06   68.35"
         "   0.2717   0.0  0.000E+00  0.000E+00  0.499E-02   0.100E+01    0.3319E+02    0"
         "    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00"
         "    0.0000E+00    0.9100E+07",
         "  365.00    0.4751E-01    0.4751E-01    0.2548E+09    0.0000E+00    2.06   68.35"
         "   0.2717   0.0  0.000E+00  0.000E+00  0.499E-02   0.100E+01    0.3319E+02    1"
         "    0.1000E+02    0.1000E+02    0.0000E+00    0.0000E+00    0.0000E+00    0.3020E+06"
         "    0.1709E-01    0.9100E+07",
         "  730.00    0.1464E-01    0.1464E-01    0.2548E+09    0.0000E+00    2.06   68.35"
         "   0.2717   0.0  0.000E+00  0.000E+00  0.499E-02   0.100E+01    0.3319E+02    1"
         "    0.1000E+02    0.1000E+02    0.0000E+00    0.0000E+00    0.0000E+00    0.3020E+06"
         "    0.1709E-01    0.9100E+07"});
}

TEST_F(FailedRunTest, AWithoutAResultsFileFailedRunShowsBothBoxesAndClearsRunning) {
    set_september_water(70.0);
    scripted().queue_answer(platform::ANSWER_YES);  // run without a results file
    run_control.running = true;
    run_model();

    const std::vector<std::string> texts = box_texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], MODEL_NOT_SOUND_BOX);
    EXPECT_EQ(texts[2].rfind("Run ended at day 256.89:\nthe dynamic viscosity of water", 0), 0u)
        << texts[2];
    EXPECT_FALSE(run_control.running);
}

// A set-up that ends a run with each cause the box can name, and the box. Every set-up
// but the zero-area profile is one the set-up accepts: the solubility and the diffusivity
// are tested only for being above 0 over 1 to 40 deg-C, which an infinite one passes, and
// flows, loss rates and the initial concentration have no upper bound.
struct CauseCase {
    const char* name;
    void (*set_up)();
    std::string box;
};

void use_schmidt_cubic(double d0, double d3) {
    model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
    model_parameters.schmidt_d0 = d0;
    model_parameters.schmidt_d1 = 0.0;
    model_parameters.schmidt_d2 = 0.0;
    model_parameters.schmidt_d3 = d3;
}

const CauseCase CAUSES[] = {
    {"DynamicViscosity", [] { set_september_water(70.0); },
     "Run ended at day 256.89:\n"
     "the dynamic viscosity of water is -0.124527E-05 cP, not above 0,\n"
     "with the water at 68.3223 deg-C.\n"
     "Its cubic is above 0 only for water below 68.3222 deg-C."},
    {"SchmidtPolynomial",
     [] {
         use_schmidt_cubic(1000.0, 0.0);
         model_parameters.schmidt_d1 = -20.0;
         set_monthly(WATER_TEMPERATURE, 55.0);
     },
     "Run ended at day 0.00:\n"
     "the Schmidt polynomial of the compound is -100, not above 0,\n"
     "with the water at 55 deg-C."},
    // A Schmidt polynomial of a subnormal value: the diffusivity is infinite.
    {"SchmidtNumber", [] { use_schmidt_cubic(1e-320, 0.0); },
     "Run ended at day 0.00:\n"
     "the Schmidt number is 0, not above 0,\n"
     "with the water at 15.6638 deg-C."},
    // An infinite solubility, and an infinite air-side velocity of a molecular weight
    // below 1e-307 g/mol.
    {"TransferVelocity",
     [] {
         model_parameters.molecular_weight = 1e-310;
         model_parameters.solubility_a = -1000.0;
     },
     "Run ended at day 0.00:\n"
     "the transfer velocity kL is not a number,\n"
     "with the wind at 2.05549 m/s, the water at 15.6638 deg-C and "
     "the air at 9.88356 deg-C."},
    {"EquilibriumConcentration", [] { model_parameters.solubility_a = -1000.0; },
     "Run ended at day 0.00:\n"
     "the equilibrium concentration Cs is infinite,\n"
     "with the water at 15.6638 deg-C, the atmospheric VOC at 1 ppbv and "
     "the pressure at 0.9883 atm."},
    {"EpilimnionVolume",
     [] {
         lake_profile.points = {{28.0, 0.0}, {0.0, 0.0}};
         LakeVol();
     },
     "Run ended at day 0.00:\n"
     "the epilimnion volume is 0 m^3, not above 0,\n"
     "with the lake depth at 28 m and the lake fully mixed."},
    // The initial amount of compound overflows.
    {"BudgetAtTheStart", [] { model_parameters.initial_concentration = 1e308; },
     "Run ended at day 0.00:\n"
     "the lake's compound budget is not a number,\n"
     "with the initial concentration at 0.100000E+309 ug/L."},
    {"Flows",
     [] {
         set_monthly(INFLOW_VOLUME, 1e300);
         set_monthly(OUTFLOW_VOLUME, 1e300);
     },
     "Run ended at day 0.00:\n"
     "the rate of the epilimnion concentration is infinite,\n"
     "with the inflow and outflow at 0.100000E+301 and 0.100000E+301 m^3/day, "
     "the loss rate at 0 per day and the VOC input at 0 kg/day."},
    {"EpilimnionLossRate", [] { set_monthly(EPILIMNION_LOSS_RATE, 1e300); },
     "Run ended at day 0.00:\n"
     "the rate of the epilimnion concentration is infinite,\n"
     "with the inflow and outflow at 0 and 0 m^3/day, the loss rate at 0.100000E+301 per day and "
     "the VOC input at 0 kg/day."},
    {"HypolimnionLossRate", [] { set_monthly(HYPOLIMNION_LOSS_RATE, 1e300); },
     "Run ended at day 15.02:\n"
     "the rate of the hypolimnion concentration is infinite,\n"
     "with the inflow and outflow at 0 and 0 m^3/day and the loss rate at 0.100000E+301 per day."},
    // Loss rate x concentration is finite, times the epilimnion volume it is not.
    {"BudgetRate",
     [] {
         set_monthly(EPILIMNION_LOSS_RATE, 1e300);
         model_parameters.initial_concentration = 1e6;
     },
     "Run ended at day 0.00:\n"
     "the rate of the lake's compound budget is infinite,\n"
     "with the epilimnion and hypolimnion loss rates at 0.100000E+301 and 0 per day."},
};

class FailedRunCauseTest : public RunTest, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(FailedRunCauseTest, TheBoxNamesTheCauseAndWhatFedIt) {
    GetParam().set_up();
    model_parameters.total_time_years = 1.0;
    run_with_results_file("cause.dat");
    expect_failure_boxes(box_texts(), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedRunCauseTest, ::testing::ValuesIn(CAUSES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace run_tests
