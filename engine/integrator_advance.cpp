// rkm_advance: the adaptive step driver of the Merson integrator.
//
// Each attempt is one merson_step. The component with the largest error estimate decides:
// at round-off level the error test is skipped (round-off rules), otherwise the proposal
// hnew = (tol * S / emax)^0.25 * h. The first step of an integration is tuned by retries
// (first-step rules) before the usual test; a step is accepted when |hnew| >= |h|.
// A retry restores y and repeats the step from the same x; a rejection also shrinks h by
// at most a factor 2. The last step is cut to land on x_end, and x is then set to x_end
// bit for bit.

#include <algorithm>
#include <cmath>
#include "engine/integrator.h"
#include "engine/integrator_report.h"
#include "engine/integrator_support.h"

namespace {

using integrator_support::copy_values;
using integrator_support::direction_sign;
using integrator_support::MIN_STEP_FACTOR;

constexpr double UNIT_ROUNDOFF = 2.220446049250313e-16;
constexpr double SQRT_UNIT_ROUNDOFF = 1.4901161193847656e-08;
constexpr double RELATIVE_SCALE_FLOOR = 1.0020841800044864e-292;
constexpr double ERROR_EXPONENT = 0.25;
constexpr double SAFETY = 0.8;
constexpr double GROWTH_LIMIT = 2.0;

// v with its magnitude limited to `limit`, keeping its sign.
double limit_magnitude(double v, double limit) {
    return std::abs(v) > limit ? std::copysign(limit, v) : v;
}

double largest_magnitude(const double* v, int n) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::abs(v[i]));
    return largest;
}

// StepTask holds the error control type as a real.
bool is_error_type(double code, ErrorControlType type) { return code == static_cast<double>(type); }

double tolerance_scale(double error_type, double ymax) {
    if (is_error_type(error_type, ABSOLUTE)) return 1.0;
    if (is_error_type(error_type, RELATIVE)) return std::max(RELATIVE_SCALE_FLOOR, ymax);
    return std::max(1.0, ymax);
}

bool valid_call(double x, double x_end, int n, std::span<double> y, const StepTask& task,
                const IntegratorWorkspace& workspace) {
    const bool known_error_type = is_error_type(task.error_type, MIXED) ||
                                  is_error_type(task.error_type, ABSOLUTE) ||
                                  is_error_type(task.error_type, RELATIVE);
    const bool known_task = task.task == TASK_START || task.task == TASK_STOP_PASSED ||
                            (task.task == TASK_END_REACHED && x == x_end);
    return n >= 1 && n <= workspace.rows() && static_cast<std::size_t>(n) <= y.size() &&
           known_error_type && known_task;
}

enum class Verdict { UNDECIDED, RETRY, ACCEPT, REJECT, FAIL };

// The state of one rkm_advance call. The first-step rules are armed by a start and always
// disarmed by the first acceptance, so they need not outlive the call.
class StepDriver {
public:
    StepDriver(double& x, double x_end, int n, std::span<double> y, StepTask& task,
               double tol, DerivativesRef derivatives, StopRequest& stop,
               StepHistory& history, IntegratorWorkspace& workspace)
        : x_(x), x_end_(x_end), n_(n), y_(y.first(static_cast<std::size_t>(n))), task_(task),
          h_(task.step), tol_(tol), derivatives_(derivatives), stop_(stop), history_(history),
          workspace_(workspace) {}

    int start();
    int resume();

private:
    int step_loop();
    Verdict judge_attempt(double& hnew, int& roundoff_component);
    Verdict first_step_roundoff(double& hnew);
    double roundoff_factor(int largest_component) const;
    Verdict first_step_rules(double& hnew);
    int reject(double hnew);
    int restart_from_start();
    bool accept(double hnew, int roundoff_component);
    double next_step_size(double hnew);
    bool stop_point_passed() const;
    void end_check();
    void evaluate_at_x();
    void restore_y_from(int column) { copy_values(workspace_.column(column), y_.data(), n_); }
    void shift_history_columns();

    double& x_;
    const double x_end_;
    const int n_;
    const std::span<double> y_;
    StepTask& task_;
    double& h_;  // task_.step
    const double tol_;
    DerivativesRef derivatives_;
    StopRequest& stop_;
    StepHistory& history_;
    IntegratorWorkspace& workspace_;

    bool continuation_ = false;
    bool first_step_armed_ = false;
    bool first_step_shrunk_ = false;
    bool roundoff_halved_ = false;
    bool rejection_pending_ = false;   // a rejection since the last acceptance
    bool stop_passed_first_ = false;   // the first accepted step passed the stop point
    int accepted_ = 0;                 // steps accepted in this call
    bool cut_ = false;                 // the step is cut to land on x_end
    double step_before_cut_ = 0.0;     // |previous accepted step|, noted by the end check
};

void StepDriver::evaluate_at_x() { derivatives_(x_, y_, {workspace_.column(1), y_.size()}); }

void StepDriver::shift_history_columns() {
    copy_values(workspace_.column(2), workspace_.column(4), n_);
    copy_values(workspace_.column(3), workspace_.column(5), n_);
}

int StepDriver::start() {
    const double range = std::abs(x_end_ - x_);
    history_.eps = UNIT_ROUNDOFF;
    history_.min_step = MIN_STEP_FACTOR * range;
    history_.max_step = 0.5 * range;
    history_.last_step_start = x_;
    history_.previous_step_start = x_;
    history_.roundoff_component = 0;

    evaluate_at_x();
    const double ymax = largest_magnitude(y_.data(), n_);
    const double fmax = largest_magnitude(workspace_.column(1), n_);
    const double tols = tol_ * tolerance_scale(task_.error_type, ymax);
    h_ = ((x_end_ - x_) * std::pow(tols * history_.eps, ERROR_EXPONENT)) *
         std::max(SQRT_UNIT_ROUNDOFF, ymax) / std::max(SQRT_UNIT_ROUNDOFF, fmax);
    copy_values(y_.data(), workspace_.column(4), n_);
    copy_values(workspace_.column(1), workspace_.column(5), n_);
    if (std::abs(h_) < history_.min_step) h_ = direction_sign(x_end_ - x_) * history_.min_step;
    h_ = limit_magnitude(h_, history_.max_step);

    first_step_armed_ = true;
    return step_loop();  // no end check: the first step is at most half the range
}

int StepDriver::resume() {
    continuation_ = true;
    if (stop_.stop_mode == NO_STOP_POINT) {
        // The call that finishes the integration may use the whole remaining range.
        const double range = std::abs(x_end_ - x_);
        history_.min_step = MIN_STEP_FACTOR * range;
        history_.max_step = range;
    }
    end_check();
    shift_history_columns();
    return step_loop();
}

int StepDriver::step_loop() {
    for (;;) {
        merson_step(x_, h_, n_, y_, derivatives_, workspace_);
        double hnew = 0.0;
        int roundoff_component = 0;
        switch (judge_attempt(hnew, roundoff_component)) {
            case Verdict::RETRY:
                restore_y_from(2);
                break;
            case Verdict::FAIL:
                restore_y_from(4);
                return RKM_ADVANCE_FIRST_STEP_FAILED;
            case Verdict::REJECT:
                if (const int code = stop_passed_first_ ? restart_from_start() : reject(hnew))
                    return code;
                break;
            case Verdict::ACCEPT:
            case Verdict::UNDECIDED:
                if (accept(hnew, roundoff_component)) return 0;
                break;
        }
    }
}

// The outcome of the attempt just taken, and its proposal hnew.
Verdict StepDriver::judge_attempt(double& hnew, int& roundoff_component) {
    const double* error = workspace_.column(6);
    const double* roundoff_flag = workspace_.column(7);
    double emax = 0.0;
    int largest = 1;  // from 1
    for (int i = 0; i < n_; ++i) {
        if (std::abs(error[i]) >= emax) {
            emax = std::abs(error[i]);
            largest = i + 1;
        }
    }

    Verdict verdict = Verdict::UNDECIDED;
    if (roundoff_flag[largest - 1] == 1.0) {
        roundoff_component = largest;
        if (first_step_armed_) {
            verdict = first_step_roundoff(hnew);
        } else {
            hnew = roundoff_factor(largest) * h_;
        }
    } else {
        roundoff_component = 0;
        const double scale = tolerance_scale(task_.error_type, largest_magnitude(y_.data(), n_));
        hnew = std::pow(tol_ * scale / emax, ERROR_EXPONENT) * h_;
    }
    if (verdict == Verdict::UNDECIDED && first_step_armed_) verdict = first_step_rules(hnew);
    if (verdict != Verdict::UNDECIDED) return verdict;
    return std::abs(hnew) >= std::abs(h_) ? Verdict::ACCEPT : Verdict::REJECT;
}

// Round-off level during the first step: grow the step tenfold up to max_step, or, once
// the step has been shrunk, allow one halving.
Verdict StepDriver::first_step_roundoff(double& hnew) {
    if (first_step_shrunk_) {
        if (roundoff_halved_) return Verdict::FAIL;
        roundoff_halved_ = true;
        h_ = h_ / 2.0;
        return Verdict::RETRY;
    }
    if (std::abs(h_) == history_.max_step) {
        hnew = h_;
        return Verdict::UNDECIDED;
    }
    h_ = limit_magnitude(10.0 * h_, history_.max_step);
    return Verdict::RETRY;
}

// The factor rho of a step at round-off level after the first step.
double StepDriver::roundoff_factor(int largest_component) const {
    if (cut_) return step_before_cut_ / std::abs(h_);
    if (largest_component == history_.roundoff_component &&
        std::abs(h_) != history_.max_step) {
        return GROWTH_LIMIT;
    }
    return 1.0;
}

Verdict StepDriver::first_step_rules(double& hnew) {
    const double size = std::abs(h_);
    if (std::abs(hnew) >= size) {
        if (GROWTH_LIMIT * size > history_.max_step) {
            first_step_armed_ = false;
            return Verdict::UNDECIDED;
        }
        hnew = limit_magnitude(hnew, history_.max_step);
        if (!first_step_shrunk_ && std::abs(hnew) >= 4.0 * size) {
            h_ = hnew;
            return Verdict::RETRY;
        }
        first_step_armed_ = false;
        return Verdict::UNDECIDED;
    }
    if (size <= history_.min_step) return Verdict::FAIL;
    if (std::abs(hnew) <= std::abs(h_ / 2.0)) {
        const double floor = (h_ / 2.0) * 0.1;
        h_ = std::abs(floor) > std::abs(hnew) ? floor : hnew;
        if (std::abs(h_) < history_.min_step) {
            h_ = direction_sign(x_end_ - x_) * history_.min_step;
        }
        first_step_shrunk_ = true;
        return Verdict::RETRY;
    }
    first_step_armed_ = false;
    return Verdict::UNDECIDED;
}

// Shrinks the step after a rejection; code 2 when it falls below min_step.
int StepDriver::reject(double hnew) {
    rejection_pending_ = true;
    const double reduced = SAFETY * hnew;
    restore_y_from(2);
    h_ = std::abs(reduced) >= std::abs(h_) / GROWTH_LIMIT ? reduced : h_ / GROWTH_LIMIT;
    if (std::abs(h_) < history_.min_step) return RKM_ADVANCE_STEP_TOO_SMALL;
    end_check();
    return 0;
}

// The step after a first step that passed the stop point was rejected: start again
// with half the first step, so that the stop point is passed later or by two steps.
int StepDriver::restart_from_start() {
    const double half_first_step = (x_ - history_.last_step_start) * 0.5;
    if (std::abs(half_first_step) < history_.min_step) {
        restore_y_from(2);
        return RKM_ADVANCE_STEP_TOO_SMALL;
    }
    h_ = half_first_step;
    x_ = history_.last_step_start;
    restore_y_from(4);
    copy_values(workspace_.column(5), workspace_.column(1), n_);
    first_step_armed_ = true;
    first_step_shrunk_ = true;
    stop_passed_first_ = false;
    accepted_ = 0;
    cut_ = false;
    return 0;
}

// Takes the step; true when the call returns here (x_end reached or stop point passed).
bool StepDriver::accept(double hnew, int roundoff_component) {
    const bool first_acceptance = accepted_ == 0;
    ++accepted_;
    history_.previous_step_start = history_.last_step_start;
    history_.last_step_start = x_;
    x_ = x_ + h_;
    history_.roundoff_component = roundoff_component;
    h_ = next_step_size(hnew);
    evaluate_at_x();

    if (cut_) {
        x_ = x_end_;
        task_.task = TASK_END_REACHED;
        return true;
    }
    if (stop_point_passed()) {
        task_.task = TASK_STOP_PASSED;
        if (!first_acceptance || continuation_) {
            stop_.stop_mode = NO_STOP_POINT;
            return true;
        }
        // After a single step last_step_start equals previous_step_start; one more step
        // puts the stop point within the last two steps for the interpolation.
        stop_passed_first_ = true;
    }
    end_check();
    shift_history_columns();
    return false;
}

double StepDriver::next_step_size(double hnew) {
    if (hnew == h_ && std::abs(h_) == history_.max_step) return h_;
    double proposal = SAFETY * hnew;
    if (rejection_pending_) {
        proposal = (proposal + h_) * 0.5;
        rejection_pending_ = false;
    }
    if (cut_) {
        return std::abs(proposal) >= step_before_cut_ ? proposal
                                                       : std::copysign(step_before_cut_, h_);
    }
    proposal = limit_magnitude(proposal, GROWTH_LIMIT * std::abs(h_));
    proposal = limit_magnitude(proposal, history_.max_step);
    if (std::abs(proposal) < history_.min_step) {
        proposal = direction_sign(x_end_ - x_) * history_.min_step;
    }
    return proposal;
}

bool StepDriver::stop_point_passed() const {
    if (stop_.stop_mode != STOP_AFTER_POINT) return false;
    if (x_end_ >= x_) return stop_.stop_point < x_;
    return stop_.stop_point >= x_;
}

void StepDriver::end_check() {
    cut_ = direction_sign(x_end_ - x_) * (x_ + h_ - x_end_) >= 0.0;
    if (cut_) {
        step_before_cut_ = std::abs(x_ - history_.last_step_start);
        h_ = x_end_ - x_;
    }
}

}  // namespace

void rkm_advance(double& x, double x_end, int n, std::span<double> y, StepTask& task,
                 double tol, DerivativesRef derivatives, StopRequest& stop,
                 StepHistory& history, IntegratorWorkspace& workspace, int& ifail) {
    int code = 0;
    if (!valid_call(x, x_end, n, y, task, workspace)) {
        code = RKM_ADVANCE_INVALID_CALL;
    } else if (x == x_end) {
        task.task = TASK_END_REACHED;
        task.step = 0.0;
    } else {
        StepDriver driver(x, x_end, n, y, task, tol, derivatives, stop, history, workspace);
        code = task.task == TASK_START ? driver.start() : driver.resume();
    }
    ifail = report_integrator_error(ifail, code, " rkmadv ");
}
