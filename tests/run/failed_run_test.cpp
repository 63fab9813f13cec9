// A run whose model stops being sound ends at the first evaluation that shows it: the
// integrator's box, then a box that says which quantity, at what model time and with
// what forcing; no "Run completed"; the results file ends at the last sound output point.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/day_table.h"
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
              "Its formula holds for water below 68.3222 deg-C.");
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

    const std::vector<std::string> texts = box_texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], MODEL_NOT_SOUND_BOX);
    EXPECT_EQ(texts[1],
              "Run ended at day 0.00:\n"
              "the dynamic viscosity of water is -0.305195E-02 cP, not above 0,\n"
              "with the water at 68.4 deg-C.\n"
              "Its formula holds for water below 68.3222 deg-C.");
    EXPECT_EQ(lines.size(), 1u);  // the header alone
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

}  // namespace
}  // namespace run_tests
