// rkm_interpolate: the solution between accepted points, from the polynomial of degree
// five that matches the values and first derivatives at the three points x,
// last_step_start and previous_step_start.
//
// The polynomial is evaluated in the local coordinate s of the step that holds x_out:
// s = 0 at last_step_start and s = 1 at the step's other end, the third point at s = c
// (c < 0). There it is the cubic Hermite polynomial H of the holding step plus
// w(s) * q(s), w(s) = s^2 (s - 1)^2 vanishing with its slope at both ends, and q linear,
// fixed by the value and the slope at the third point.

#include "engine/integrator.h"
#include "engine/integrator_report.h"
#include "engine/integrator_support.h"

namespace {

using integrator_support::copy_values;
using integrator_support::direction_sign;

// Values and derivatives (per x unit) at one of the three points.
struct Node {
    const double* y;
    const double* f;
};

// The step from `start` (s = 0) to `end` (s = 1) of length `length` (x units, signed),
// with the third point `other` at s = c.
struct LocalStep {
    Node start;
    Node end;
    Node other;
    double length;
    double c;
};

// Value of the degree-five polynomial of component i at s.
double interpolate_component(const LocalStep& step, int i, double s) {
    const double ya = step.start.y[i];
    const double ga = step.length * step.start.f[i];  // slopes per unit of s
    const double gb = step.length * step.end.f[i];
    const double gc = step.length * step.other.f[i];
    const double rise = step.end.y[i] - ya;
    const double a2 = 3.0 * rise - 2.0 * ga - gb;
    const double a3 = ga + gb - 2.0 * rise;

    const double c = step.c;
    const double hermite_c = ya + c * (ga + c * (a2 + c * a3));
    const double hermite_slope_c = ga + c * (2.0 * a2 + 3.0 * c * a3);
    const double w_c = c * c * (c - 1.0) * (c - 1.0);
    const double w_slope_c = 2.0 * c * (c - 1.0) * (2.0 * c - 1.0);
    const double q_c = (step.other.y[i] - hermite_c) / w_c;
    const double q_slope = (gc - hermite_slope_c - w_slope_c * q_c) / w_c;

    const double hermite = ya + s * (ga + s * (a2 + s * a3));
    const double w = s * s * (s - 1.0) * (s - 1.0);
    return hermite + w * (q_c + q_slope * (s - c));
}

bool valid_size(int n, std::span<const double> y, const IntegratorWorkspace& workspace,
                std::span<double> y_out) {
    const auto size = static_cast<std::size_t>(n);
    return n >= 1 && n <= workspace.rows() && size <= y.size() && size <= y_out.size();
}

}  // namespace

void rkm_interpolate(double x_out, double x, const StepHistory& history, int n,
                     std::span<const double> y, const IntegratorWorkspace& workspace,
                     std::span<double> y_out, int& ifail) {
    const double x1 = history.last_step_start;
    const double x2 = history.previous_step_start;
    const double d1 = x - x1;
    const double d2 = x1 - x2;
    const Node at_x{y.data(), workspace.column(1)};
    const Node at_last{workspace.column(2), workspace.column(3)};
    const Node at_previous{workspace.column(4), workspace.column(5)};

    int code = 0;
    if (!valid_size(n, y, workspace, y_out)) {
        code = RKM_INTERPOLATE_NO_COMPONENTS;
    } else if (d1 == 0.0 || d2 == 0.0 || direction_sign(d1) != direction_sign(d2)) {
        code = RKM_INTERPOLATE_BAD_STEPS;
    } else {
        if (x_out == x) {
            copy_values(at_x.y, y_out.data(), n);
        } else if (x_out == x1) {
            copy_values(at_last.y, y_out.data(), n);
        } else if (x_out == x2) {
            copy_values(at_previous.y, y_out.data(), n);
        } else {
            const bool in_last_step = direction_sign(x_out - x1) == direction_sign(d1);
            const LocalStep step = in_last_step
                                       ? LocalStep{at_last, at_x, at_previous, d1, -d2 / d1}
                                       : LocalStep{at_last, at_previous, at_x, -d2, -d1 / d2};
            const double s = in_last_step ? (x_out - x1) / d1 : -(x_out - x1) / d2;
            for (int i = 0; i < n; ++i) y_out[i] = interpolate_component(step, i, s);
            // Tested here only: at one of the three points a zero difference would count
            // as positive and flag x_out as outside when integrating backwards.
            if (direction_sign(x - x_out) != direction_sign(x_out - x2)) {
                code = RKM_INTERPOLATE_OUTSIDE;
            }
        }
    }
    ifail = report_integrator_error(ifail, code, " rkmipl ");
}
