#pragma once
// Whole runs whose concentrations are compared with closed forms and with each other:
// lakes built through the data set's records, and the concentrations of every output
// point read back from the results chart.

#include <cstdint>
#include <vector>

#include "tests/run/run_fixture.h"

namespace run_tests {

// The tolerance of a reference run, the tightest the runs are compared with.
inline constexpr double REFERENCE_TOLERANCE = 1e-12;

// The concentrations of a run at its output points 0, 1, 2, ... (mol/m^3).
struct RunConcentrations {
    std::vector<double> epilimnion;
    std::vector<double> hypolimnion;
};

class AccuracyTest : public RunTest {
protected:
    AccuracyTest();

    // Every month of series s at `value` (entry units); prepare_lake() spreads it.
    static void set_constant_series(int32_t s, double value);
    // A lake of constant forcing: 28 m deep with an 8 m mixed layer, still water, no
    // input, no loss, 100 % relative humidity, wind 2 m/s, water and air at 15 C.
    static void set_constant_forcing_lake();
    // Prepares every series onto the day table and rebuilds the layer volumes.
    static void prepare_lake();

    // Runs the set-up without a results file (answering Yes to the question) and reads
    // the concentrations of every output point from the results chart.
    RunConcentrations run_concentrations();

    // Runs the set-up at REFERENCE_TOLERANCE and at 1e-6, 1e-8 and 1e-10, and expects the difference of
    // each from the reference run to shrink with the tolerance and to be below 1e-5 at 1e-8.
    // Every run must reach all its `points` output points.
    void expect_convergence_as_the_tolerance_falls(std::size_t points);
};

// The largest |a(i) - b(i)| / |b(i)| over the points of both layers; b is the reference.
double largest_relative_difference(const RunConcentrations& a, const RunConcentrations& b);

}  // namespace run_tests
