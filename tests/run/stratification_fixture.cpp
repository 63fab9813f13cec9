/*
 * Builds the stratified-lake set-ups that the run tests iterate over, loads one into the shared
 * forcing series and lake profile, and integrates the prepared set-up in a single rkm_integrate
 * call. Most lakes start from steady 5e4 m^3/day flows and then override single series. set_lake
 * must run before a test's runs, because it rewrites shared state and then rebuilds the day tables
 * from it.
 */
#include "tests/run/stratification_fixture.h"

#include <span>

#include "engine/integrator_driver.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"

namespace run_tests {

namespace {

// Gives one value for each of the MONTHS_PER_YEAR months.
std::vector<double> every_month(double value) {
    return std::vector<double>(MONTHS_PER_YEAR, value);
}

// Mixed-layer depths (m) that mix the lake fully three times a year (28: fully mixed).
const std::vector<double> THREE_MIXED_PERIODS = {28, 6, 8, 28, 7, 9, 10, 28, 28, 12, 14, 28};

// Monthly inflow and outflow of 5e4 m^3/day at the given heights.
StratifiedLake steady_flows(std::string name, double in_height, double out_height) {
    // Fields in order: name, inflow, inflow height, outflow, outflow height. The two empty braces
    // keep the built-in mixed-layer depths and profile.
    return {std::move(name), every_month(5e4), every_month(in_height), every_month(5e4),
            every_month(out_height), {}, {}};
}

}  // namespace

void PrintTo(const StratifiedLake& lake, std::ostream* os) { *os << lake.name; }

StratifiedLake bottom_inflow_top_outflow() { return steady_flows("bottom_in_top_out", 0.0, 28.0); }

// Thermocline heights 28 - MLD of the built-in mixed layer: 0 in January, November and
// December, 26, 25, 22, 21, 20, 19, 19, 18 and 14 from February to October. February
// takes both flows above it (case 1), March the outflow below (case 2), April the inflow
// below (case 3), May both below (case 4).
StratifiedLake four_row_profile_all_flow_cases() {
    // The last brace holds the profile rows of (level, area) from 28 m down to 0. set_lake reads
    // row[0] and row[1].
    return {"four_row_profile_all_flow_cases",
            {3e4, 5e4, 8e4, 1e5, 6e4, 4e4, 4e4, 3e4, 3e4, 3e4, 3e4, 3e4},
            {0, 27, 27, 10, 10, 22, 22, 5, 5, 20, 0, 0},
            {3e4, 5e4, 6e4, 8e4, 1e5, 5e4, 4e4, 3e4, 3e4, 3e4, 3e4, 3e4},
            {28, 27, 10, 27, 10, 22, 5, 22, 5, 10, 28, 28},
            {},
            {{28.0, 9.1e6}, {20.0, 7.0e6}, {10.0, 4.0e6}, {0.0, 1.0e6}}};
}

StratifiedLake short_flow_case() {
    return {"short_flow_case", every_month(2e6), every_month(25.5), every_month(2e6),
            every_month(25.498), {}, {}};
}

std::vector<StratifiedLake> stratified_lakes() {
    // The copy is renamed because the name also serves as the test parameter name, and gtest
    // requires those names to be unique.
    StratifiedLake mixed_three_times = bottom_inflow_top_outflow();
    mixed_three_times.name = "mixed_three_times_a_year";
    mixed_three_times.mixed_layer_depth = THREE_MIXED_PERIODS;
    // Order matters: steady_flow_lakes keeps only the first three entries.
    return {bottom_inflow_top_outflow(),
            steady_flows("top_in_bottom_out", 28.0, 0.0),
            steady_flows("bottom_in_bottom_out", 0.0, 0.0),
            four_row_profile_all_flow_cases(),
            mixed_three_times};
}

std::vector<StratifiedLake> onset_lakes() {
    std::vector<StratifiedLake> lakes = stratified_lakes();
    lakes.push_back(short_flow_case());
    StratifiedLake out_below = steady_flows("mixed_three_times_top_in_bottom_out", 28.0, 0.0);
    out_below.mixed_layer_depth = THREE_MIXED_PERIODS;
    lakes.push_back(out_below);
    // The inflow at 0 m and the outflow at 1 m both sit under any stratified thermocline. With 1e5
    // entering and 4e4 leaving, the hypolimnion gains 6e4 m^3/day from the flows.
    StratifiedLake both_below = steady_flows("mixed_three_times_both_below", 0.0, 1.0);
    both_below.inflow = every_month(1e5);
    both_below.outflow = every_month(4e4);
    both_below.mixed_layer_depth = THREE_MIXED_PERIODS;
    lakes.push_back(both_below);
    return lakes;
}

void StratificationTest::set_lake(const StratifiedLake& lake) {
    forcing_series[INFLOW_VOLUME].values = lake.inflow;
    forcing_series[INFLOW_HEIGHT].values = lake.inflow_height;
    forcing_series[OUTFLOW_VOLUME].values = lake.outflow;
    forcing_series[OUTFLOW_HEIGHT].values = lake.outflow_height;
    // An empty series leaves the current mixed-layer series as it is.
    if (!lake.mixed_layer_depth.empty()) {
        forcing_series[MIXED_LAYER_DEPTH].values = lake.mixed_layer_depth;
    }
    if (!lake.profile.empty()) {
        lake_profile.points.clear();
        for (const auto& row : lake.profile) lake_profile.points.push_back({row[0], row[1]});
        // npoints must follow points.size().
        lake_profile.npoints = static_cast<int32_t>(lake_profile.points.size());
    }
    // Runs last, after every series and the profile are in place.
    prepare_lake();
}

StratificationTest::SingleCall StratificationTest::integrate_in_one_call() {
    ModelState state = initial_model_state();
    int64_t evaluations = 0;
    // Counts each evaluation of the model equations.
    auto model = [&](double t, std::span<double> y, std::span<double> f) {
        ++evaluations;
        compute_model_derivatives(t, y, f);
    };
    // Moves the next output time on by one day and always continues.
    auto daily = [](double& t, std::span<const double>) {
        t += 1.0;
        return OutputAction::CONTINUE;
    };
    IntegratorWorkspace workspace(static_cast<int>(MODEL_STATE_SIZE));
    double x = 0.0;
    int ifail = 1;  // silent
    // Integrates from 0 to total_time_years * 365 days; for example, 2 years gives 730.
    rkm_integrate(x, model_parameters.total_time_years * 365.0, static_cast<int>(MODEL_STATE_SIZE),
                  state.values, model_parameters.tolerance, MIXED, model, daily, workspace, ifail);
    // The tests require ifail to be 0 here before comparing evaluation counts.
    return {ifail, evaluations};
}

}  // namespace run_tests
