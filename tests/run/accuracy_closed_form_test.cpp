// Runs of lakes with constant forcing against their closed-form solutions, at the
// built-in tolerance of 1e-8.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/exchange.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "tests/run/accuracy_fixture.h"

namespace run_tests {
namespace {

constexpr double ACCURACY = 1e-6;  // relative, at every output point

// The largest |run(i) - exact(t_i)| / |exact(t_i)| over the output points t_i = i days.
template <typename Exact>
double largest_relative_error(const std::vector<double>& run, Exact exact) {
    double largest = 0.0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double expected = exact(static_cast<double>(i));
        largest = std::max(largest, std::abs(run[i] - expected) / std::abs(expected));
    }
    return largest;
}

// y' = M y + b for two concentrations with M lower triangular: the solution
// y(t) = y* + exp(M t) (y(0) - y*), y* = -M^-1 b.
struct TriangularLinearSystem {
    double m11, m21, m22;  // 1/day
    double b1;             // mol/m^3/day
    double y0;             // mol/m^3, both components at t = 0

    double steady_1() const { return -b1 / m11; }
    double steady_2() const { return -m21 * steady_1() / m22; }
    double first(double t) const { return steady_1() + std::exp(m11 * t) * (y0 - steady_1()); }
    double second(double t) const {
        const double e11 = std::exp(m11 * t);
        const double e22 = std::exp(m22 * t);
        const double e21 = m21 * (e11 - e22) / (m11 - m22);
        return steady_2() + e21 * (y0 - steady_1()) + e22 * (y0 - steady_2());
    }
};

double initial_concentration() {
    return model_parameters.initial_concentration / (model_parameters.molecular_weight * 1000.0);
}

struct LossCase {
    double epilimnion_loss;   // 1/day
    double hypolimnion_loss;  // 1/day
};

class ConstantForcingLakeTest : public AccuracyTest,
                                public ::testing::WithParamInterface<LossCase> {};

// With no flows and constant layers the layers are uncoupled: the epilimnion relaxes to
// its steady state kL A Cs / (kL A + ke Ve), the hypolimnion decays as c0 exp(-kh t).
TEST_P(ConstantForcingLakeTest, MatchesTheClosedFormAtEveryOutputPoint) {
    const LossCase c = GetParam();
    set_constant_forcing_lake();
    set_constant_series(EPILIMNION_LOSS_RATE, c.epilimnion_loss);
    set_constant_series(HYPOLIMNION_LOSS_RATE, c.hypolimnion_loss);
    prepare_lake();

    const double exchange = transfer_velocity(0.0) * la_func(0.0) / epilimnion_volume(0.0);
    const double rate = exchange + c.epilimnion_loss;  // 1/day
    const double steady = exchange * equilibrium_concentration(0.0) / rate;
    const double c0 = initial_concentration();
    ASSERT_GT(std::abs(c0 - steady), 0.3 * c0);  // a transient worth following

    const RunConcentrations run = run_concentrations();
    ASSERT_EQ(run.epilimnion.size(), 731u);
    EXPECT_LT(largest_relative_error(run.epilimnion,
                                     [&](double t) { return steady + (c0 - steady) * std::exp(-rate * t); }),
              ACCURACY);
    EXPECT_LT(largest_relative_error(run.hypolimnion,
                                     [&](double t) { return c0 * std::exp(-c.hypolimnion_loss * t); }),
              ACCURACY);
}

INSTANTIATE_TEST_SUITE_P(Losses, ConstantForcingLakeTest,
                         ::testing::Values(LossCase{0.0, 0.0}, LossCase{0.0, 0.002},
                                           LossCase{0.001, 0.002}));

// Inflow into the epilimnion and the same outflow from the hypolimnion: the water passes
// down through the thermocline, and the two layers form a linear system.
TEST_F(AccuracyTest, TwoBoxLakeWithThroughFlowMatchesTheMatrixExponential) {
    constexpr double FLOW = 1e5;  // m^3/day
    constexpr double KE = 0.001, KH = 0.002;  // 1/day
    set_constant_forcing_lake();
    set_constant_series(INFLOW_VOLUME, FLOW);
    set_constant_series(OUTFLOW_VOLUME, FLOW);
    set_constant_series(INFLOW_HEIGHT, 25.0);   // above the thermocline at 20 m
    set_constant_series(OUTFLOW_HEIGHT, 5.0);   // below it
    set_constant_series(EPILIMNION_LOSS_RATE, KE);
    set_constant_series(HYPOLIMNION_LOSS_RATE, KH);
    prepare_lake();

    const double ve = epilimnion_volume(0.0), vh = hypolimnion_volume(0.0);
    const double entering = transfer_velocity(0.0) * la_func(0.0) + FLOW;  // m^3/day
    const TriangularLinearSystem exact{-entering / ve - KE, FLOW / vh, -FLOW / vh - KH,
                                       entering * equilibrium_concentration(0.0) / ve,
                                       initial_concentration()};

    const RunConcentrations run = run_concentrations();
    ASSERT_EQ(run.epilimnion.size(), 731u);
    EXPECT_LT(largest_relative_error(run.epilimnion, [&](double t) { return exact.first(t); }),
              ACCURACY);
    EXPECT_LT(largest_relative_error(run.hypolimnion, [&](double t) { return exact.second(t); }),
              ACCURACY);
}

}  // namespace
}  // namespace run_tests
