#pragma once
// Integration of a right-hand side that is smooth only between break points spaced
// evenly in x. The run's forcing is read linearly between day midpoints, so it bends at
// every half day, and the layer-volume rates change from one day to the next, so they
// jump at every whole day: a step across such a point has an error that no tolerance
// controls, and the interpolation of an output point near it is off by about the change
// of slope times the step squared. Integrating piece by piece from one break point to
// the next keeps every step and every interpolation within one smooth piece.
//
// Each piece is one rkm_integrate call that lands on the piece's end exactly. Within a
// piece the right-hand side is evaluated at x kept a few thousand units in the last
// place inside the piece, so that at both ends it shows the piece's own side of a jump
// whatever rounding the day position of x suffers.

#include <span>

#include "engine/integrator.h"
#include "engine/integrator_driver.h"

// The smallest multiple of spacing above x, or x_end when that comes first (x_end > x,
// spacing > 0).
double next_break_point(double x, double x_end, double spacing);

// The distance (x units) within which x is kept inside a piece that ends at `end`:
// 2^-40 times the larger of 1 and |end|.
double piece_end_margin(double end);

// rkm_integrate from x to x_end piece by piece, the pieces ending at the multiples of
// spacing between x and x_end and at x_end. The arguments and codes are those of
// rkm_integrate, and so is what the output routine sees: one call at x, then one at every
// point it asks for, none at a point beyond x_end; STOP ends the integration with
// RKM_STOPPED_BY_OUTPUT. A failing piece is reported as rkm_integrate reports it (ifail on
// entry is the report mode) and ends the integration with x and y at the failure. With
// x_end <= x it is one rkm_integrate call.
void integrate_piecewise(double& x, double x_end, double spacing, int n, std::span<double> y,
                         double tol, int error_type, DerivativesRef derivatives,
                         OutputRef output, IntegratorWorkspace& workspace, int& ifail);
