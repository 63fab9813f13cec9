// Whole runs at the extremes of what the set-up accepts: each either completes with
// finite, non-negative concentrations on every results line, or ends as an integrator
// failure ends, with its box, no line after the last sound one and no "Run completed".
// A run whose model stops being sound (a state that is not finite, an exchange outside
// its formula's domain) is told why in a box after the integrator's.

#include <gtest/gtest.h>

#include <algorithm>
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
constexpr int MODEL_NOT_SOUND = 8;
constexpr int FIRST_STEP_FAILED = 3;

struct Extreme {
    const char* name;
    std::function<void()> set_up;
    int failure;
    const char* cause = "";  // of MODEL_NOT_SOUND: how the box of its cause begins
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
    const std::size_t all_lines =
        2 + static_cast<std::size_t>(model_parameters.total_time_years * 365.0);
    if (GetParam().failure == COMPLETES) {
        EXPECT_TRUE(integrator_boxes.empty()) << integrator_boxes.front();
        EXPECT_EQ(lines.size(), all_lines);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], "Run completed");
        return;
    }
    ASSERT_EQ(integrator_boxes.size(), 1u);
    EXPECT_EQ(integrator_boxes[0], integrator_box(GetParam().failure));
    EXPECT_LT(lines.size(), all_lines);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Run completed"), 0);
    const auto integrator = std::find(texts.begin(), texts.end(), integrator_boxes[0]);
    ASSERT_NE(integrator, texts.end());
    const std::string_view cause = GetParam().cause;
    if (cause.empty()) {
        // The integrator's box, then the closed file's.
        EXPECT_EQ(texts.end() - integrator, 2);
        return;
    }
    ASSERT_EQ(texts.end() - integrator, 3);
    EXPECT_EQ(integrator[1].rfind(cause, 0), 0u) << integrator[1];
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
    // Above 68.3222 deg-C the dynamic viscosity's cubic is below 0.
    {"WaterAtAHundred", [] { set_monthly(WATER_TEMPERATURE, 100.0); }, MODEL_NOT_SOUND,
     "Run ended at day 0.00:\nthe dynamic viscosity of water is -2.39208 cP, not above 0,\n"},
    {"WaterAtAbsoluteZero", [] { set_monthly(WATER_TEMPERATURE, -273.16); },
     MODEL_NOT_SOUND, "Run ended at day 0.00:\nthe equilibrium concentration Cs is infinite,"},
    {"WaterBelowAbsoluteZero", [] { set_monthly(WATER_TEMPERATURE, -300.0); },
     MODEL_NOT_SOUND, "Run ended at day 0.00:\nthe Schmidt number is -0.209926E+10, not above 0,"},
    {"WaterAtAThousand", [] { set_monthly(WATER_TEMPERATURE, 1000.0); }, MODEL_NOT_SOUND,
     "Run ended at day 0.00:\nthe dynamic viscosity of water is -8495.2 cP"},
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
     MODEL_NOT_SOUND, "Run ended at day 0.00:\nthe epilimnion volume is 0 m^3, not above 0,"},
};

INSTANTIATE_TEST_SUITE_P(Extremes, RunExtremesTest, ::testing::ValuesIn(EXTREMES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace run_tests
