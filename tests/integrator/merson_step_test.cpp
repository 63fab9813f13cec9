// One Merson step: the columns it leaves and its exactness for a cubic right-hand side.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/integrator.h"

namespace {

// f(t) = 1 + 2t - 3t^2 + 4t^3 for component 1, 2 f(t) for component 2: y = Y(t) + y(0).
double cubic(double t) { return 1.0 + 2.0 * t - 3.0 * t * t + 4.0 * t * t * t; }
// Antiderivative of cubic with quartic(0) = 0; component 2 is 2 * quartic + 3, matching 2 * cubic.
double quartic(double t) { return t + t * t - t * t * t + t * t * t * t; }

// y is ignored, so every stage depends on its time alone, and a method exact for cubics in t gives
// the quartic exactly.
void cubic_rhs(double t, std::span<double>, std::span<double> f) {
    f[0] = cubic(t);
    f[1] = 2.0 * cubic(t);
}

// Every column is first set to the sentinel 100 j + i, so any column the step leaves alone can be
// recognised afterwards.
TEST(MersonStep, IntegratesACubicRightHandSideExactly) {
    const double x = 0.5;
    const double h = 0.25;
    std::array<double, 2> y{quartic(x), 2.0 * quartic(x) + 3.0};
    IntegratorWorkspace workspace(2);
    for (int j = 1; j <= IntegratorWorkspace::COLUMNS; ++j) {
        for (int i = 0; i < 2; ++i) workspace.column(j)[i] = 100.0 * j + i;  // sentinels
    }
    // Column 1 must hold f(x, y) before the call; the test fills it in itself.
    cubic_rhs(x, y, {workspace.column(1), 2});

    merson_step(x, h, 2, y, cubic_rhs, workspace);

    EXPECT_NEAR(y[0], quartic(x + h), 1e-15);
    EXPECT_NEAR(y[1], 2.0 * quartic(x + h) + 3.0, 1e-14);
    // The old point moves to columns 2 and 3; columns 1, 4 and 5 are untouched.
    EXPECT_EQ(workspace.column(2)[0], quartic(x));
    EXPECT_EQ(workspace.column(2)[1], 2.0 * quartic(x) + 3.0);
    EXPECT_EQ(workspace.column(3)[0], cubic(x));
    EXPECT_EQ(workspace.column(3)[1], 2.0 * cubic(x));
    EXPECT_EQ(workspace.column(1)[0], cubic(x));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(workspace.column(4)[i], 400.0 + i);
        EXPECT_EQ(workspace.column(5)[i], 500.0 + i);
    }
}

// With f = 0 every stage agrees, so the error estimate in column 6 is exactly 0. Column 7 then
// holds 1.0 for each of the three components, and y stays as it was even over a step of 10.
TEST(MersonStep, FlagsAZeroErrorEstimateAsRoundOff) {
    std::array<double, 3> y{1.0, -2.0, 0.0};
    IntegratorWorkspace workspace(3);
    auto constant = [](double, std::span<double>, std::span<double> f) {
        for (double& value : f) value = 0.0;
    };
    constant(0.0, y, {workspace.column(1), 3});

    merson_step(0.0, 10.0, 3, y, constant, workspace);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(workspace.column(6)[i], 0.0);
        EXPECT_EQ(workspace.column(7)[i], 1.0);
    }
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(y[1], -2.0);
}

// For y' = -y over h = 0.1 the error estimate is not zero, so the column 7 flag stays 0.0 while y
// still lands within 1e-7 of exp(-0.1).
TEST(MersonStep, ErrorEstimateOfExponentialIsAboveRoundOff) {
    std::array<double, 1> y{1.0};
    IntegratorWorkspace workspace(1);
    auto decay = [](double, std::span<double> v, std::span<double> f) { f[0] = -v[0]; };
    decay(0.0, y, {workspace.column(1), 1});

    merson_step(0.0, 0.1, 1, y, decay, workspace);

    EXPECT_NEAR(y[0], std::exp(-0.1), 1e-7);
    EXPECT_GT(std::abs(workspace.column(6)[0]), 1e-12);
    EXPECT_EQ(workspace.column(7)[0], 0.0);
}

}  // namespace
