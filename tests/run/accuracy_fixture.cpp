/*
 * Sets the lake's forcing through its monthly series records, runs the model, reads each stored
 * chart point back as a concentration, and compares runs point by point. set_constant_series only
 * fills the records, and prepare_lake spreads them onto the daily table and rebuilds the volumes,
 * so it must follow the setters before a run. A convergence check makes one reference run at the
 * tightest tolerance, then three looser runs, each compared against that reference.
 */
#include "tests/run/accuracy_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/run_control.h"

namespace run_tests {

namespace {

// Each difference is divided by b, the reference. Only the points both vectors share are compared,
// so a shorter run is not caught here; callers check the sizes first.
double largest_relative_difference(const std::vector<double>& a, const std::vector<double>& b) {
    double largest = 0.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]) / std::abs(b[i]));
    }
    return largest;
}

}  // namespace

AccuracyTest::AccuracyTest() { install_results_plotter(nullptr); }

void AccuracyTest::set_constant_series(int32_t s, double value) {
    // MONTHS_PER_YEAR copies of value replace the series' monthly values, whatever their count was
    // before.
    forcing_series[s].values.assign(MONTHS_PER_YEAR, value);
}

void AccuracyTest::set_constant_forcing_lake() {
    set_constant_series(WATER_TEMPERATURE, 15.0);
    set_constant_series(LAKE_DEPTH, 28.0);
    set_constant_series(MIXED_LAYER_DEPTH, 8.0);
    set_constant_series(INFLOW_VOLUME, 0.0);
    set_constant_series(OUTFLOW_VOLUME, 0.0);
    set_constant_series(AIR_TEMPERATURE, 15.0);
    set_constant_series(WIND_SPEED, 2.0);
    set_constant_series(ATM_PRESSURE, 1.0);
    set_constant_series(VOC_INPUT, 0.0);
    set_constant_series(ATM_VOC_CONC, 1.0);
    set_constant_series(EPILIMNION_LOSS_RATE, 0.0);
    set_constant_series(HYPOLIMNION_LOSS_RATE, 0.0);
    model_parameters.relative_humidity = 1.0;
}

void AccuracyTest::prepare_lake() {
    prepare_all_daily_series();
    LakeVol();
}

RunConcentrations AccuracyTest::run_concentrations() {
    // The queued Yes answers the question of running without a results file before run_model asks
    // it.
    scripted().queue_answer(platform::ANSWER_YES);
    run_control.running = true;
    run_model();
    // The chart holds y_scale x conv x c for every point.
    const double plotted_per_mol = results_chart.y_scale * model_parameters.molecular_weight * 1000.0;
    RunConcentrations run;
    // Chart points are counted from 1, so run.epilimnion[0] holds output point 0.
    for (int32_t i = 1; i <= results_chart.stored_points; ++i) {
        run.epilimnion.push_back(results_chart.plot_value(i, EPILIMNION_CURVE) / plotted_per_mol);
        run.hypolimnion.push_back(results_chart.plot_value(i, HYPOLIMNION_CURVE) / plotted_per_mol);
    }
    return run;
}

void AccuracyTest::expect_convergence_as_the_tolerance_falls(std::size_t points) {
    // The reference runs first; afterwards model_parameters keeps the last tolerance set, 1e-10.
    model_parameters.tolerance = REFERENCE_TOLERANCE;
    const RunConcentrations reference = run_concentrations();
    ASSERT_EQ(reference.epilimnion.size(), points);

    std::vector<double> differences;
    for (const double tolerance : {1e-6, 1e-8, 1e-10}) {
        model_parameters.tolerance = tolerance;
        const RunConcentrations run = run_concentrations();
        ASSERT_EQ(run.epilimnion.size(), points) << tolerance;
        differences.push_back(largest_relative_difference(run, reference));
    }
    // differences[0], [1] and [2] belong to 1e-6, 1e-8 and 1e-10, so each tighter run must come
    // closer to the reference.
    EXPECT_LT(differences[1], differences[0]);
    EXPECT_LT(differences[2], differences[1]);
    EXPECT_LT(differences[1], 1e-5);
}

// The worse of the two layers decides.
double largest_relative_difference(const RunConcentrations& a, const RunConcentrations& b) {
    return std::max(largest_relative_difference(a.epilimnion, b.epilimnion),
                    largest_relative_difference(a.hypolimnion, b.hypolimnion));
}

}  // namespace run_tests
