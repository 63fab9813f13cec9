#pragma once
// Runge-Kutta-Merson integration of y' = f(x, y) for n components: one step with an
// embedded error estimate (merson_step), the adaptive step driver that lands exactly on
// x_end and stops after passing a requested point (rkm_advance), and interpolation of the
// solution within the last two accepted steps (rkm_interpolate).
//
// Calling order for one integration: rkm_advance with task 1, then any number of
// rkm_interpolate calls for points within the last two steps and rkm_advance calls with
// task 6, until rkm_advance returns task 2. Between calls the caller keeps x, y, the
// StepTask, the StopRequest, the StepHistory and the workspace unchanged (it may set a
// new stop request before each continuation).
//
// Components are numbered from 1 in the codes (roundoff_component), from 0 in arrays.
// Nothing here allocates; the workspace is the caller's.

#include <span>
#include <vector>

#include "engine/integrator_function_ref.h"

// The right-hand side derivatives(t, y, f): writes the n derivatives at (t, y) into f.
// t is a private copy; y is either a stage vector in the workspace or the caller's y
// itself (at the start and at every accepted point). What the routine writes into y stays
// there, so at an accepted point the solution carries those values.
using DerivativesRef = FunctionRef<void(double t, std::span<double> y, std::span<double> f)>;

// n rows by 7 columns of reals, column after column. Supplied by the caller, kept for
// the whole of one integration. Between step-driver calls the columns hold:
//   1  f at the current point x
//   2  y at last_step_start          3  f at last_step_start
//   4  y at previous_step_start      5  f at previous_step_start
//   6  during a step: stage derivatives, then the error estimate of each component
//   7  during a step: the round-off flag of each component (1.0 or 0.0); between steps
//      the integration driver keeps the interpolated solution there
class IntegratorWorkspace {
public:
    static constexpr int COLUMNS = 7;

    explicit IntegratorWorkspace(int rows);

    int rows() const { return rows_; }
    // Column j, 1 to 7, of rows() reals.
    double* column(int j) { return values_.data() + static_cast<std::size_t>(j - 1) * rows_; }
    const double* column(int j) const {
        return values_.data() + static_cast<std::size_t>(j - 1) * rows_;
    }

private:
    int rows_;
    std::vector<double> values_;
};

// The scale S that multiplies the tolerance; ymax is the largest |y(i)|.
enum ErrorControlType : int {
    MIXED = 0,     // S = max(1, ymax)
    ABSOLUTE = 1,  // S = 1
    RELATIVE = 2,  // S = max(1.0020841800044864e-292, ymax): smallest normal / eps
};

// Values of StepTask::task.
inline constexpr double TASK_START = 1.0;         // on entry: start a new integration at x
inline constexpr double TASK_END_REACHED = 2.0;   // on return: x equals x_end exactly
inline constexpr double TASK_STOP_PASSED = 6.0;   // on return: the stop point was passed;
                                                  // on entry: continue the integration

// The step driver's task and step size, kept by the caller for the whole integration.
struct StepTask {
    double task = TASK_START;
    double error_type = MIXED;  // ErrorControlType code, held as a real
    double step = 0.0;          // x units: size of the next step, signed in the direction
                                // of integration; set by the step driver
};

// Values of StopRequest::stop_mode.
inline constexpr double STOP_AFTER_POINT = -1.0;  // return after passing stop_point
inline constexpr double NO_STOP_POINT = 0.0;

struct StopRequest {
    double stop_mode = NO_STOP_POINT;  // set to NO_STOP_POINT by a return at the stop point
    double stop_point = 0.0;           // x units
};

// The record of the last two accepted steps and the step bounds of the integration.
struct StepHistory {
    double last_step_start = 0.0;      // x at which the last accepted step began
    double previous_step_start = 0.0;  // x at which the step before it began
    int roundoff_component = 0;        // component (from 1) whose error estimate was at
                                       // round-off level in the last accepted step; 0: none
    double min_step = 0.0;             // x units, smallest step allowed
    double max_step = 0.0;             // x units, largest step allowed
    double eps = 0.0;                  // unit roundoff, set at the start
};

// Step driver failure codes (before the report of integrator_report.h).
inline constexpr int RKM_ADVANCE_INVALID_CALL = 1;     // n outside 1..workspace rows, an
                                                       // unknown error_type or task
inline constexpr int RKM_ADVANCE_STEP_TOO_SMALL = 2;   // after a rejection h < min_step
inline constexpr int RKM_ADVANCE_FIRST_STEP_FAILED = 4;  // first step not small enough,
                                                         // or at round-off after a halving
// Interpolation failure codes.
inline constexpr int RKM_INTERPOLATE_NO_COMPONENTS = 1;  // n outside 1..workspace rows
inline constexpr int RKM_INTERPOLATE_BAD_STEPS = 2;      // a step of length zero, or the
                                                         // two run in opposite directions
inline constexpr int RKM_INTERPOLATE_OUTSIDE = 3;        // x_out outside the two steps;
                                                         // the values are extrapolated

// One Merson step of size h from x. On entry y holds y(x) and column 1 f(x, y). On return
// y holds the solution at x + h, column 2 the old y, column 3 the old f, column 6 the error
// estimate and column 7 the round-off flags; columns 1, 4 and 5 and x are unchanged.
void merson_step(double x, double h, int n, std::span<double> y, DerivativesRef derivatives,
                 IntegratorWorkspace& workspace);

// Advances x and y towards x_end (see the calling order above). tol > 0. ifail: on entry
// the report mode of report_integrator_error, on return the code (0 on success). On a
// successful return task.task is TASK_END_REACHED (x == x_end bit for bit) or
// TASK_STOP_PASSED (stop.stop_mode has been reset to NO_STOP_POINT). A call with
// x == x_end returns at once with TASK_END_REACHED, step 0 and code 0.
// Failures: code 2 leaves x and y at the last accepted point; code 4 leaves x unchanged
// and restores y.
void rkm_advance(double& x, double x_end, int n, std::span<double> y, StepTask& task,
                 double tol, DerivativesRef derivatives, StopRequest& stop,
                 StepHistory& history, IntegratorWorkspace& workspace, int& ifail);

// The solution at x_out, from the degree-five Hermite polynomial through the values and
// derivatives at x (y, column 1), last_step_start (columns 2, 3) and previous_step_start
// (columns 4, 5), into y_out (n values; may be column 7 of the workspace). ifail as for
// rkm_advance; with code 3 the extrapolated values are still written, with codes 1 and 2
// y_out is not written.
void rkm_interpolate(double x_out, double x, const StepHistory& history, int n,
                     std::span<const double> y, const IntegratorWorkspace& workspace,
                     std::span<double> y_out, int& ifail);
