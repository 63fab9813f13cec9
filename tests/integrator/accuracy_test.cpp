// Accuracy against closed forms: the global error shrinks with the tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/integrator_driver.h"
#include "integrator_fixtures.h"
#include "tests/support/scripted_platform.h"

namespace {

// Checks the integrator against closed-form solutions. largest_error runs rkm_integrate from x =
// 0, and its output callback records the largest gap between component 0 and the exact solution at
// each output point. Each test tightens the tolerance a hundredfold at a time and requires the
// error to fall at least tenfold each time.
constexpr double PI = 3.141592653589793;

// The largest error over output points 0, spacing, ... x_end of an integration from y0.
double largest_error(const integrator_fixtures::Rhs& rhs, std::vector<double> y, double x_end,
                     double spacing, double tol, double (*exact)(double)) {
    IntegratorWorkspace workspace(static_cast<int>(y.size()));
    double largest = 0.0;
    // Called at each output point; moving x_out on by spacing sets where the next call comes, e.g.
    // 0, 1, 2, ... 730 in the decay test.
    auto output = [&](double& x_out, std::span<const double> values) {
        largest = std::max(largest, std::abs(values[0] - exact(x_out)));
        x_out += spacing;
        return OutputAction::CONTINUE;
    };
    double x = 0.0;
    int ifail = 1;
    rkm_integrate(x, x_end, static_cast<int>(y.size()), y, tol, MIXED, rhs, output, workspace,
                  ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(x, x_end);
    return largest;
}

double decay_solution(double t) { return std::exp(-0.05 * t); }
double oscillator_solution(double t) { return std::cos(2.0 * PI / 10.0 * t); }

class AccuracyTest : public test_support::ScriptedPlatformTest {};

TEST_F(AccuracyTest, ExponentialDecayErrorShrinksWithTheTolerance) {
    // INFINITY lets the first tolerance pass the tenfold-drop check whatever its error.
    double previous = INFINITY;
    for (const double tol : {1e-3, 1e-5, 1e-7, 1e-9}) {
        const double error = largest_error(integrator_fixtures::exponential_decay(0.05), {1.0},
                                           730.0, 1.0, tol, decay_solution);
        EXPECT_LT(error, 10.0 * tol) << tol;
        EXPECT_LT(error, previous / 10.0) << tol;
        previous = error;
    }
}

TEST_F(AccuracyTest, HarmonicOscillatorOverFiftyPeriodsErrorShrinksWithTheTolerance) {
    double previous = INFINITY;
    for (const double tol : {1e-4, 1e-6, 1e-8, 1e-10}) {
        // Angular frequency 2π/10 gives period 10, so 500 spans fifty periods; y = (1, 0) starts
        // at the cosine's peak.
        const double error = largest_error(integrator_fixtures::harmonic_oscillator(2.0 * PI / 10.0),
                                           {1.0, 0.0}, 500.0, 0.5, tol, oscillator_solution);
        EXPECT_LT(error, previous / 10.0) << tol;
        previous = error;
    }
    // After the loop, previous holds the error at tolerance 1e-10.
    EXPECT_LT(previous, 1e-6);
}

}  // namespace
