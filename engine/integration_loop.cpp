/*
 * Holds the shared state of one integration for the output loops of rkm_integrate and
 * integrate_piecewise. Output points are interpolated into workspace column 7 and passed to the
 * caller's output routine. end_integration turns a loop's final code into ifail.
 */
#include "engine/integration_loop.h"

#include "engine/integrator_report.h"

// y is cut to its first n entries, so n must not exceed y.size(). previous_ starts at the initial
// x.
IntegrationLoop::IntegrationLoop(double& x, double x_end, int n, std::span<double> y,
                                 double tol, int error_type, DerivativesRef derivatives,
                                 OutputRef output, IntegratorWorkspace& workspace)
    : x_(x), x_end_(x_end), n_(n), y_(y.first(static_cast<std::size_t>(n))), tol_(tol),
      derivatives_(derivatives), output_(output), workspace_(workspace),
      interpolated_(workspace.column(7), y_.size()), previous_(x) {
    task_.error_type = error_type;
}

std::optional<int> IntegrationLoop::output_interpolated(double& x_out) {
    int ifail = 1;  // report mode: silent
    // Silent mode makes a failure come back as a code rather than being reported here.
    // end_integration reports it once at the end.
    rkm_interpolate(x_out, x_, history_, n_, y_, workspace_, interpolated_, ifail);
    if (ifail != 0) return RKM_INTERPOLATION_FAILED;
    previous_ = x_out;
    if (output_(x_out, interpolated_) == OutputAction::STOP) return RKM_STOPPED_BY_OUTPUT;
    return std::nullopt;
}

void end_integration(int code, int& ifail) {
    if (code == RKM_STOPPED_BY_OUTPUT) {
        ifail = code;  // a stop asked for is no failure: nothing to report
        return;
    }
    ifail = report_integrator_error(ifail, code, " RKMINT ");
}
