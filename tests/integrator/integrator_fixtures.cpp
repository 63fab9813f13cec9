/*
 * Backs the shared test helpers. Integration::run sets x to x0, passes the report mode in through
 * ifail and returns the code rkm_integrate or integrate_piecewise leaves there. TracedRhs records
 * each evaluation with whether it was handed the caller's own y, and its queries rebuild the
 * accepted points, the step attempts and the expected shape of the trace from that record. The
 * factories return right-hand sides whose exact solutions the tests compare against.
 */
#include "integrator_fixtures.h"

#include <cstddef>

#include "engine/piecewise_integration.h"

namespace integrator_fixtures {

// ifail is both input and output: it enters holding the report mode, 0 or 1, and leaves holding
// the code.
int Integration::run(double x0, double x_end, const Rhs& rhs, RecordingOutput& output, int mode,
                     double tol, int error_type, int n) {
    x = x0;
    int ifail = mode;
    // A negative n stands for every row of the workspace, so a test can request 0 or more rows
    // than the workspace has to provoke the argument errors.
    const int rows = n < 0 ? workspace.rows() : n;
    // A piece_spacing of 0, the default, keeps to the single rkm_integrate call.
    if (piece_spacing > 0.0) {
        integrate_piecewise(x, x_end, piece_spacing, rows, y, tol, error_type, rhs, output,
                            workspace, ifail);
    } else {
        rkm_integrate(x, x_end, rows, y, tol, error_type, rhs, output, workspace, ifail);
    }
    return ifail;
}

std::vector<double> TracedRhs::solution_times() const {
    std::vector<double> times;
    for (const Evaluation& evaluation : trace_) {
        if (evaluation.at_solution) times.push_back(evaluation.t);
    }
    return times;
}

std::vector<double> TracedRhs::attempt_ends() const {
    std::vector<double> ends;
    int stages = 0;
    for (const Evaluation& evaluation : trace_) {
        // An evaluation at the solution resets the count, so only four stage evaluations in a row
        // make one attempt. A trace S a b c d S a b c d gives two ends, the times of each d.
        stages = evaluation.at_solution ? 0 : stages + 1;
        if (stages == 4) {
            ends.push_back(evaluation.t);
            stages = 0;
        }
    }
    return ends;
}

// The trace must open at the solution. After that, each group must be four stage evaluations,
// optionally followed by one evaluation at the solution at the time the group's fourth stage
// reached. A trace that stops partway through a group fails.
bool TracedRhs::has_merson_structure() const {
    if (trace_.empty() || !trace_.front().at_solution) return false;
    std::size_t i = 1;
    while (i < trace_.size()) {
        if (i + 4 > trace_.size()) return false;
        for (std::size_t k = i; k < i + 4; ++k) {
            if (trace_[k].at_solution) return false;
        }
        // The fourth stage's time, x + h, is the point an accepted step reaches.
        const double reached = trace_[i + 3].t;
        i += 4;
        if (i < trace_.size() && trace_[i].at_solution) {
            if (trace_[i].t != reached) return false;
            ++i;
        }
    }
    return true;
}

Rhs exponential_decay(double k) {
    return [k](double, std::span<double> y, std::span<double> f) {
        for (std::size_t i = 0; i < y.size(); ++i) f[i] = -k * y[i];
    };
}

Rhs harmonic_oscillator(double omega) {
    return [omega](double, std::span<double> y, std::span<double> f) {
        f[0] = y[1];
        f[1] = -omega * omega * y[0];
    };
}

Rhs constant_solution() {
    return [](double, std::span<double>, std::span<double> f) {
        for (double& value : f) value = 0.0;
    };
}

Rhs step_function(double jump, double height, bool jump_included) {
    return [=](double t, std::span<double>, std::span<double> f) {
        // jump_included only decides t == jump: true counts it as after the jump, false as before.
        const bool after = jump_included ? t >= jump : t > jump;
        for (double& value : f) value = after ? height : 0.0;
    };
}

// TASK_START makes rkm_advance begin afresh; the stop request and history keep their defaults.
AdvanceRun::AdvanceRun(int rows, ErrorControlType error_type) : n(rows), workspace(rows) {
    task.task = TASK_START;
    task.error_type = error_type;
}

}  // namespace integrator_fixtures
