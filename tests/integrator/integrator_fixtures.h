#pragma once
// Right-hand sides and a trace of their evaluations for the integrator tests.

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "engine/integrator.h"
#include "engine/integrator_driver.h"

namespace integrator_fixtures {

using Rhs = std::function<void(double t, std::span<double> y, std::span<double> f)>;

// One evaluation of the right-hand side: its time and whether it was handed the caller's
// y itself (at the start and at accepted points) rather than a stage vector.
struct Evaluation {
    double t = 0.0;
    bool at_solution = false;
};

// Wraps a right-hand side and records every evaluation.
class TracedRhs {
public:
    TracedRhs(Rhs rhs, const double* solution) : rhs_(std::move(rhs)), solution_(solution) {}

    void operator()(double t, std::span<double> y, std::span<double> f) {
        trace_.push_back({t, y.data() == solution_});
        rhs_(t, y, f);
    }

    const std::vector<Evaluation>& trace() const { return trace_; }
    // Times of the evaluations at accepted points (the first is the start).
    std::vector<double> solution_times() const;
    // For every step attempt (four stage evaluations), the time x + h of its last stage.
    std::vector<double> attempt_ends() const;
    // True when the trace is: one evaluation at the start, then groups of four stage
    // evaluations, each followed by at most one evaluation at the point it reached.
    bool has_merson_structure() const;

private:
    Rhs rhs_;
    const double* solution_;
    std::vector<Evaluation> trace_;
};

// y' = -k y for every component.
Rhs exponential_decay(double k);
// y1' = y2, y2' = -omega^2 y1.
Rhs harmonic_oscillator(double omega);
// f = 0.
Rhs constant_solution();
// Every component: f = height for t > jump (and at t == jump when jump_included), else 0.
Rhs step_function(double jump, double height, bool jump_included);

// Output routine that records every call and asks for x_out + spacing, or for the
// points its `next` routine chooses.
struct RecordingOutput {
    double spacing = 1.0;
    std::function<double(double x_out, int call)> next;
    double stop_at = std::nan("");  // returns STOP at this x_out
    std::vector<double> points;
    std::vector<std::vector<double>> values;

    OutputAction operator()(double& x_out, std::span<const double> v) {
        points.push_back(x_out);
        values.emplace_back(v.begin(), v.end());
        const bool stop = x_out == stop_at;
        x_out = next ? next(x_out, static_cast<int>(points.size())) : x_out + spacing;
        return stop ? OutputAction::STOP : OutputAction::CONTINUE;
    }
};

// One integration of a right-hand side from x0 to x_end, starting from y (all 1.0): one
// rkm_integrate call, or integrate_piecewise with pieces of piece_spacing when that is set.
struct Integration {
    explicit Integration(int rows) : workspace(rows), y(static_cast<std::size_t>(rows), 1.0) {}

    // The code returned in ifail; n < 0 integrates every row of the workspace.
    int run(double x0, double x_end, const Rhs& rhs, RecordingOutput& output, int mode = 1,
            double tol = 1e-6, int error_type = MIXED, int n = -1);

    IntegratorWorkspace workspace;
    std::vector<double> y;
    double x = 0.0;
    double piece_spacing = 0.0;  // > 0: integrate piece by piece
};

// rkm_advance from a fresh start: task 1 with the given error control, no stop point.
struct AdvanceRun {
    explicit AdvanceRun(int n, ErrorControlType error_type = MIXED);

    int n;
    IntegratorWorkspace workspace;
    StepTask task;
    StopRequest stop;
    StepHistory history;
};

}  // namespace integrator_fixtures
