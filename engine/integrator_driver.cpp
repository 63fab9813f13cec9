// rkm_integrate: the output loop over rkm_advance and rkm_interpolate.
//
// Each output point that lies beyond the steps already taken becomes the step driver's
// stop point; the step driver returns once it has passed it, and the point is then
// interpolated within the last two steps. Points within the steps already taken are
// interpolated without stepping. The last output point, x_end, is reached by a call
// without a stop point, which lands on x_end exactly.

#include "engine/integrator_driver.h"

#include <cmath>
#include <optional>

#include "engine/integration_loop.h"
#include "engine/integrator_support.h"

namespace {

using integrator_support::direction_sign;

class OutputLoop : IntegrationLoop {
public:
    OutputLoop(double& x, double x_end, int n, std::span<double> y, double tol,
               int error_type, DerivativesRef derivatives, OutputRef output,
               IntegratorWorkspace& workspace)
        : IntegrationLoop(x, x_end, n, y, tol, error_type, derivatives, output, workspace) {}

    // The driver's code; RKM_STOPPED_BY_OUTPUT when the output routine stopped it.
    int run();

private:
    enum class Action { INTEGRATE, INTERPOLATE, BEHIND };

    Action choose_action();
    bool lies_behind() const;
    std::optional<int> integrate();
    std::optional<int> interpolate_and_output();

    double x_out_ = 0.0;     // the output point the output routine asked for
    bool past_end_ = false;  // the requested point lies beyond x_end
};

int OutputLoop::run() {
    x_out_ = x_;
    if (output_(x_out_, y_) == OutputAction::STOP) return RKM_STOPPED_BY_OUTPUT;
    if (x_ == x_end_) return x_out_ == x_end_ ? 0 : RKM_END_NOT_REQUESTED;

    for (;;) {
        if (x_out_ == previous_) return RKM_OUTPUT_POINT_BEHIND;
        const Action action = choose_action();
        if (action == Action::BEHIND) return RKM_OUTPUT_POINT_BEHIND;
        if (action == Action::INTEGRATE) {
            if (const std::optional<int> code = integrate()) return *code;
        }
        if (const std::optional<int> code = interpolate_and_output()) return *code;
    }
}

OutputLoop::Action OutputLoop::choose_action() {
    if (x_out_ == x_end_) {
        // No stop point is pending here, so the step driver runs on to x_end.
        return x_ == x_end_ ? Action::INTERPOLATE : Action::INTEGRATE;
    }
    if (direction_sign(x_out_ - x_end_) == direction_sign(x_out_ - previous_)) {
        // Beyond x_end, or behind the previous output point.
        if (lies_behind()) return Action::BEHIND;
        past_end_ = true;
        return Action::INTEGRATE;
    }
    if (x_out_ == x_ || direction_sign(x_out_ - x_) != direction_sign(x_out_ - previous_)) {
        return Action::INTERPOLATE;  // within the steps already taken
    }
    stop_.stop_mode = STOP_AFTER_POINT;
    stop_.stop_point = x_out_;
    return Action::INTEGRATE;
}

// For a point beyond x_end or behind the previous output point: true when it is behind.
// Once x has reached x_end both distances are equal; the side of the previous output
// point then decides.
bool OutputLoop::lies_behind() const {
    const double to_x = std::abs(x_out_ - x_);
    const double to_end = std::abs(x_out_ - x_end_);
    if (x_ == x_end_) {
        return direction_sign(x_out_ - previous_) != direction_sign(x_end_ - previous_);
    }
    return to_x < to_end;
}

// Steps on; the driver's code when the integration ends here.
std::optional<int> OutputLoop::integrate() {
    int ifail = 1;  // report mode: silent
    rkm_advance(x_, x_end_, n_, y_, task_, tol_, derivatives_, stop_, history_, workspace_,
                ifail);
    if (const int code = rkm_integrate_advance_code(ifail, task_, x_, x_end_)) return code;
    if (past_end_) return 0;
    return std::nullopt;
}

// Fills x_out and hands it to the output routine; the driver's code when the
// integration ends here.
std::optional<int> OutputLoop::interpolate_and_output() {
    if (const std::optional<int> code = output_interpolated(x_out_)) return code;
    if (previous_ == x_end_ && x_ == x_end_) return 0;
    return std::nullopt;
}

}  // namespace

bool rkm_integrate_input_valid(int n, std::span<const double> y, double tol, int error_type,
                               const IntegratorWorkspace& workspace) {
    const bool known_error_type =
        error_type == MIXED || error_type == ABSOLUTE || error_type == RELATIVE;
    return known_error_type && n >= 1 && n <= workspace.rows() &&
           static_cast<std::size_t>(n) <= y.size() && tol > 0.0;  // false for NaN too
}

int rkm_integrate_advance_code(int advance_code, const StepTask& task, double x, double end) {
    if (advance_code == RKM_ADVANCE_STEP_TOO_SMALL) return RKM_STEP_TOO_SMALL;
    if (advance_code == RKM_ADVANCE_FIRST_STEP_FAILED) return RKM_FIRST_STEP_FAILED;
    const bool at_end = task.task == TASK_END_REACHED && x == end;
    const bool at_stop = task.task == TASK_STOP_PASSED && x != end;
    return advance_code == 0 && (at_end || at_stop) ? 0 : RKM_UNEXPECTED_STATE;
}

void rkm_integrate(double& x, double x_end, int n, std::span<double> y, double tol,
                   int error_type, DerivativesRef derivatives, OutputRef output,
                   IntegratorWorkspace& workspace, int& ifail) {
    int code = RKM_INVALID_INPUT;
    if (rkm_integrate_input_valid(n, y, tol, error_type, workspace)) {
        OutputLoop loop(x, x_end, n, y, tol, error_type, derivatives, output, workspace);
        code = loop.run();
    }
    end_integration(code, ifail);
}
