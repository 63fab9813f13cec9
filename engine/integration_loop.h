#pragma once
// What the output loops of rkm_integrate and integrate_piecewise share: the arguments and
// the step driver's records of one integration, the output of an interpolated point and
// the end of the integration.

#include <optional>
#include <span>

#include "engine/integrator.h"
#include "engine/integrator_driver.h"

class IntegrationLoop {
protected:
    IntegrationLoop(double& x, double x_end, int n, std::span<double> y, double tol,
                    int error_type, DerivativesRef derivatives, OutputRef output,
                    IntegratorWorkspace& workspace);

    // Interpolates the solution at x_out within the last two steps into column 7, makes
    // x_out the previous output point and hands it to the output routine, which sets the
    // next: RKM_INTERPOLATION_FAILED or RKM_STOPPED_BY_OUTPUT where the integration ends.
    std::optional<int> output_interpolated(double& x_out);

    double& x_;
    const double x_end_;
    const int n_;
    const std::span<double> y_;
    const double tol_;
    DerivativesRef derivatives_;
    OutputRef output_;
    IntegratorWorkspace& workspace_;
    const std::span<double> interpolated_;  // column 7

    StepTask task_;  // starts a new integration
    StopRequest stop_;
    StepHistory history_;
    double previous_ = 0.0;  // the x_out of the last output call
};

// ifail at the end of an integration whose loop returned `code`: the code itself for a
// stop the output routine asked for (no failure, nothing reported), otherwise what
// report_integrator_error makes of it in the report mode ifail holds on entry.
void end_integration(int code, int& ifail);
