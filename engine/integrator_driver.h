#pragma once
// rkm_integrate: integrates y' = f(x, y) from x to x_end and hands the solution to an
// output routine at x and at every output point the routine asks for, stepping with
// rkm_advance and filling each output point by rkm_interpolate.

#include <span>

#include "engine/integrator.h"
#include "engine/integrator_function_ref.h"

// What the output routine asks of the driver after it has taken a point.
enum class OutputAction {
    CONTINUE,  // go on to the x_out the routine has set
    STOP,      // end the integration at once (the driver returns RKM_STOPPED_BY_OUTPUT)
};

// output(x_out, values): values (n reals) hold the solution at x_out; the routine sets
// x_out to the next output point it wants before it returns. At the first call values
// is the caller's y, afterwards column 7 of the workspace. x_out is the driver's own
// variable, never x.
using OutputRef = FunctionRef<OutputAction(double& x_out, std::span<const double> values)>;

// Codes of rkm_integrate, returned in ifail.
inline constexpr int RKM_STOPPED_BY_OUTPUT = -1;    // the output routine returned STOP;
                                                    // no box is shown
inline constexpr int RKM_INVALID_INPUT = 1;         // error_type, n or tol invalid; nothing
                                                    // integrated, no output call
inline constexpr int RKM_STEP_TOO_SMALL = 2;        // step driver code 2
inline constexpr int RKM_FIRST_STEP_FAILED = 3;     // step driver code 4
inline constexpr int RKM_END_NOT_REQUESTED = 4;     // x == x_end on entry and the output
                                                    // routine did not ask for x_end
inline constexpr int RKM_OUTPUT_POINT_BEHIND = 5;   // the same point again, or one behind
                                                    // the previous one
inline constexpr int RKM_UNEXPECTED_STATE = 6;      // the step driver ended neither at x_end
                                                    // nor at a passed stop point
inline constexpr int RKM_INTERPOLATION_FAILED = 7;

// x (in/out), x_end and tol (> 0, only read) in x units; y (n values, in/out); error_type
// an ErrorControlType code; workspace of at least n rows. ifail: on entry the report
// mode of report_integrator_error, on return the code above after the report (0 on
// success). On return x and y hold the last point reached: x_end after a successful
// integration. When the output step does not divide the range the integration ends at
// x_end without an output call there; an output point beyond x_end ends it the same way.
void rkm_integrate(double& x, double x_end, int n, std::span<double> y, double tol,
                   int error_type, DerivativesRef derivatives, OutputRef output,
                   IntegratorWorkspace& workspace, int& ifail);

// For drivers built on the same routines: false when rkm_integrate would end with
// RKM_INVALID_INPUT; and the rkm_integrate code after an rkm_advance call towards `end`
// that returned advance_code (its ifail) and left task and x: 0 when it reached `end` or
// passed its stop point short of it, the failure's code otherwise.
bool rkm_integrate_input_valid(int n, std::span<const double> y, double tol, int error_type,
                               const IntegratorWorkspace& workspace);
int rkm_integrate_advance_code(int advance_code, const StepTask& task, double x, double end);
