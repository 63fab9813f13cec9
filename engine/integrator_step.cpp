// One Runge-Kutta-Merson step: five stages (the first reusing f at x), a fourth-order
// solution and an embedded local error estimate with a round-off flag per component.
// The arithmetic is grouped exactly as below; do not regroup it.

#include <algorithm>
#include <cmath>

#include "engine/integrator.h"

IntegratorWorkspace::IntegratorWorkspace(int rows)
    : rows_(std::max(rows, 0)), values_(static_cast<std::size_t>(rows_) * COLUMNS, 0.0) {}

namespace {

constexpr double ONE_THIRD = 0.3333333333333333;
constexpr double ONE_SIXTH = 0.16666666666666666;
constexpr double TWO_THIRDS = 0.6666666666666666;
constexpr double FOUR_THIRDS = 1.3333333333333333;
// Six times the unit roundoff: an error estimate below this share of the step's
// derivative terms is at round-off level.
constexpr double ROUNDOFF_LEVEL = 1.3322676295501878e-15;

std::span<double> column_span(IntegratorWorkspace& workspace, int j, int n) {
    return {workspace.column(j), static_cast<std::size_t>(n)};
}

}  // namespace

void merson_step(double x, double h, int n, std::span<double> y, DerivativesRef derivatives,
                 IntegratorWorkspace& workspace) {
    const double* f0 = workspace.column(1);
    double* old_y = workspace.column(2);   // stage vectors 3 and 4, then the old y
    double* stage = workspace.column(3);   // stage vectors 1 and 2, f3, then the old f
    double* f_stage = workspace.column(6); // f1, f2, f4, then the error estimate
    double* r = workspace.column(7);       // stage-4 error term, then the round-off flag

    // Stage 1
    const double h_third = h * ONE_THIRD;
    for (int i = 0; i < n; ++i) stage[i] = h_third * f0[i] + y[i];
    double t = x + h * ONE_THIRD;
    derivatives(t, column_span(workspace, 3, n), column_span(workspace, 6, n));

    // Stage 2, at the same time
    const double h_sixth = h * ONE_SIXTH;
    for (int i = 0; i < n; ++i) stage[i] = h_sixth * (f0[i] + f_stage[i]) + y[i];
    derivatives(t, column_span(workspace, 3, n), column_span(workspace, 6, n));

    // Stage 3
    for (int i = 0; i < n; ++i) old_y[i] = h * (f0[i] * 0.125 + f_stage[i] * 0.375) + y[i];
    t = x + h * 0.5;
    derivatives(t, column_span(workspace, 2, n), column_span(workspace, 3, n));

    // Stage 4: f2 is in f_stage, f3 in stage
    for (int i = 0; i < n; ++i) {
        r[i] = f_stage[i] * 1.5 + (-(f0[i] * ONE_THIRD) - stage[i] * FOUR_THIRDS);
        old_y[i] = h * ((f0[i] * 0.5 - f_stage[i] * 1.5) + stage[i] * 2.0) + y[i];
    }
    t = x + h;
    derivatives(t, column_span(workspace, 2, n), column_span(workspace, 6, n));

    // Solution, error estimate and round-off flag; f4 is in f_stage, f3 in stage
    const double h_fifth = h * 0.2;
    const double roundoff_scale = std::abs(h) * ROUNDOFF_LEVEL;
    for (int i = 0; i < n; ++i) {
        old_y[i] = y[i];
        y[i] = h * ((f0[i] + f_stage[i]) * ONE_SIXTH + stage[i] * TWO_THIRDS) + old_y[i];
        const double f4_term = f_stage[i] * ONE_SIXTH;
        const double error = h_fifth * (f4_term + r[i]);
        const bool at_roundoff =
            std::abs(error) <= roundoff_scale * std::max(std::abs(f4_term), std::abs(r[i]));
        f_stage[i] = error;
        r[i] = at_roundoff ? 1.0 : 0.0;
        stage[i] = f0[i];
    }
}
