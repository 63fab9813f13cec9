// Whole runs at the extremes of what the set-up accepts: each either completes with
// finite, non-negative concentrations on every results line, or ends as an integrator
// failure ends, with its box and no line after the last sound one. A state that stops
// being finite is never written.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "engine/scaled_model.h"
#include "platform/field_format.h"
#include "tests/run/run_fixture.h"

namespace run_tests {
namespace {

constexpr std::string_view INTEGRATOR_CAPTION = "Integrator error detected";

// The box of a fatal integrator failure with this code.
std::string integrator_box(int code) {
    return platform::blank_padded(" Fatal error detected by routine:  RKMINT ", 50) +
           platform::blank_padded(" <> ifail = " + platform::format_integer(code, 3), 50) + " ";
}

void set_monthly(int32_t s, double value) {
    forcing_series[s].values.assign(MONTHS_PER_YEAR, value);
    prepare_daily_series(s);
}

// A lake `depth` deep all year (profile included), mixed down to `mixed` all year.
void set_depths(double depth, double mixed) {
    lake_profile.points = {{depth, DEFAULT_PROFILE_AREA}, {0.0, DEFAULT_PROFILE_AREA}};
    lake_profile.max_lake_depth = depth;
    set_monthly(LAKE_DEPTH, depth);
    set_monthly(MIXED_LAYER_DEPTH, mixed);
    LakeVol();
}

// The built-in lake's volume (m^3).
constexpr double LAKE_VOLUME = 28.0 * DEFAULT_PROFILE_AREA;

// The code of the integrator failure a run ends with; 0: it completes.
constexpr int COMPLETES = 0;
constexpr int STATE_NOT_FINITE = 8;
constexpr int FIRST_STEP_FAILED = 3;

struct Extreme {
    const char* name;
    std::function<void()> set_up;
    int failure;
};

// Columns 2 and 3 of a results line: the two concentrations (ug/L).
std::array<double, 2> concentrations(const std::string& line) {
    return {std::strtod(line.substr(8, 14).c_str(), nullptr),
            std::strtod(line.substr(22, 14).c_str(), nullptr)};
}

// How far below zero a concentration near zero may come out (ug/L): the integrator holds
// each concentration to the tolerance relative to the run's concentration scale, and its
// global error is a few times that.
double error_allowance() {
    constexpr double GLOBAL_ERROR_FACTOR = 10.0;
    const double conv = model_parameters.molecular_weight * 1000.0;
    const double c0 = model_parameters.initial_concentration / conv;
    return GLOBAL_ERROR_FACTOR * model_parameters.tolerance *
           current_state_scales(c0).concentration * conv;
}

class RunExtremesTest : public RunTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(RunExtremesTest, EndsSoundlyOrAsAFailureWithItsBox) {
    GetParam().set_up();
    choose_results_file("extreme.dat");
    run_control.running = true;
    run_model();

    const std::vector<std::string> lines = file_lines("extreme.dat");
    ASSERT_GE(lines.size(), 1u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        for (double c : concentrations(lines[i])) {
            ASSERT_TRUE(std::isfinite(c) && c >= -error_allowance())
                << "line " << i + 1 << ": " << lines[i];
        }
    }
    std::vector<std::string> integrator_boxes;
    for (const auto& box : scripted().boxes()) {
        if (box.caption == INTEGRATOR_CAPTION) integrator_boxes.push_back(box.text);
    }
    const std::vector<std::string> texts = box_texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Run completed");
    const std::size_t all_lines =
        2 + static_cast<std::size_t>(model_parameters.total_time_years * 365.0);
    if (GetParam().failure == COMPLETES) {
        EXPECT_TRUE(integrator_boxes.empty()) << integrator_boxes.front();
        EXPECT_EQ(lines.size(), all_lines);
    } else {
        ASSERT_EQ(integrator_boxes.size(), 1u);
        EXPECT_EQ(integrator_boxes[0], integrator_box(GetParam().failure));
        EXPECT_LT(lines.size(), all_lines);
    }
}

const Extreme EXTREMES[] = {
    {"BuiltInSetUp", [] {}, COMPLETES},
    {"NoWind", [] { set_monthly(WIND_SPEED, 0.0); }, COMPLETES},
    {"WindOfTheFileLimit", [] { set_monthly(WIND_SPEED, 100.0); }, COMPLETES},
    {"WindOfAMillion",
     [] {
         set_monthly(WIND_SPEED, 1e6);
         model_parameters.total_time_years = 0.02;  // the exchange is stiff: small steps
     },
     COMPLETES},
    {"LakeThreeCentimetresDeep", [] { set_depths(0.03, 0.01); }, COMPLETES},
    {"LakeThreeCentimetresFullyMixed", [] { set_depths(0.03, 0.03); }, COMPLETES},
    {"MixedToTheBottomAllYear", [] { set_depths(28.0, 28.0); }, COMPLETES},
    {"NoMixedLayerAllYear", [] { set_depths(28.0, 0.0); }, COMPLETES},
    {"ThroughFlowOfAHundredLakesPerDay",
     [] {
         set_monthly(INFLOW_VOLUME, 100.0 * LAKE_VOLUME);
         set_monthly(OUTFLOW_VOLUME, 100.0 * LAKE_VOLUME);
     },
     COMPLETES},
    {"InflowOfAHundredLakesPerDay", [] { set_monthly(INFLOW_VOLUME, 100.0 * LAKE_VOLUME); },
     COMPLETES},
    {"OutflowOfAHundredLakesPerDay", [] { set_monthly(OUTFLOW_VOLUME, 100.0 * LAKE_VOLUME); },
     COMPLETES},
    {"WaterAtMinusFifteen", [] { set_monthly(WATER_TEMPERATURE, -15.0); }, COMPLETES},
    {"WaterAtAHundred", [] { set_monthly(WATER_TEMPERATURE, 100.0); }, COMPLETES},
    {"WaterAtAbsoluteZero", [] { set_monthly(WATER_TEMPERATURE, -273.16); },
     STATE_NOT_FINITE},
    {"WaterBelowAbsoluteZero", [] { set_monthly(WATER_TEMPERATURE, -300.0); },
     STATE_NOT_FINITE},
    {"WaterAtAThousand", [] { set_monthly(WATER_TEMPERATURE, 1000.0); }, COMPLETES},
    {"AirAtAbsoluteZero", [] { set_monthly(AIR_TEMPERATURE, -273.16); }, COMPLETES},
    {"AirAtAThousand", [] { set_monthly(AIR_TEMPERATURE, 1000.0); }, COMPLETES},
    {"NearVacuum", [] { set_monthly(ATM_PRESSURE, 1e-300); }, COMPLETES},
    {"ToleranceOfTheDefaultTimesTen", [] { model_parameters.tolerance = 1e-7; }, COMPLETES},
    {"AirAtMinusAHundred", [] { set_monthly(AIR_TEMPERATURE, -100.0); }, COMPLETES},
    {"AirAtAHundred", [] { set_monthly(AIR_TEMPERATURE, 100.0); }, COMPLETES},
    {"DryAir", [] { model_parameters.relative_humidity = 0.0; }, COMPLETES},
    {"SaturatedAir", [] { model_parameters.relative_humidity = 1.0; }, COMPLETES},
    {"TinyTolerance", [] { model_parameters.tolerance = 1e-300; }, FIRST_STEP_FAILED},
    {"ToleranceOfOne", [] { model_parameters.tolerance = 1.0; }, COMPLETES},
    {"HugeTolerance", [] { model_parameters.tolerance = 1e300; }, COMPLETES},
    {"LakeWithNoArea",
     [] {
         lake_profile.points = {{28.0, 0.0}, {0.0, 0.0}};
         LakeVol();
     },
     STATE_NOT_FINITE},
};

INSTANTIATE_TEST_SUITE_P(Extremes, RunExtremesTest, ::testing::ValuesIn(EXTREMES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace run_tests
