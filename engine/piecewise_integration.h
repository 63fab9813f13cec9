#pragma once
// Integration of a right-hand side that is smooth only between break points spaced
// evenly in x. The run's forcing is read linearly between day midpoints, so it bends at
// every half day, and the layer-volume rates change from one day to the next, so they
// jump at every whole day: a step across such a point has an error that no tolerance
// controls, and the interpolation of an output point near it is off by about the change
// of slope times the step squared. Integrating piece by piece from one break point to
// the next keeps every step and every interpolation within one smooth piece.
//
// The pieces make one integration: the step driver is started once and continued at each
// piece with the piece's end as its end point, on which the cut last step lands exactly;
// the step size carries over from one piece to the next, so a piece does not start a
// first step of its own. Within a piece the right-hand side is evaluated at x kept a few
// thousand units in the last place inside the piece, so that at both ends it shows the
// piece's own side of a jump whatever rounding the day position of x suffers; at the start
// of every piece after the first the derivatives are evaluated afresh for that side.

#include <span>

#include "engine/integrator.h"
#include "engine/integrator_driver.h"

// Where the right-hand side of a piece is held (x units, >= 0; 0: no hold): over the
// last `end` before it ends it is evaluated at the piece's end - `end` (or at the last
// evaluation time where that is later).
struct PieceHolds {
    double end = 0.0;
};

// prepare_piece(first, last, y): called at the start of every piece, before the
// derivatives there are evaluated, with first and last the times of the piece's first
// and last possible evaluation (within the piece) and y the state at the piece's start,
// which it may rewrite. It returns the piece's holds. The output routine sees the state
// at a piece's start as the piece before left it.
using PiecePreparationRef =
    FunctionRef<PieceHolds(double first, double last, std::span<double> y)>;

// A prepare_piece that keeps the state as it is and holds nothing.
PieceHolds keep_piece_as_it_is(double first, double last, std::span<double> y);

// split_piece(first, last): called for every piece before prepare_piece, with first and
// last the times of the piece's first and last possible evaluation. It returns a time
// strictly between them where the right-hand side changes character, so that the piece
// ends there and the next begins (a piece too short to split has none), or last when
// there is none.
using PieceSplitRef = FunctionRef<double(double first, double last)>;

// A split_piece that never splits.
double keep_piece_whole(double first, double last);

// The smallest multiple of spacing above x, or x_end when that comes first (x_end > x,
// spacing > 0).
double next_break_point(double x, double x_end, double spacing);

// x units per unit of the larger of 1 and |end| within which x is kept inside a piece
// that ends at `end`: 2^-40, about four thousand units in the last place.
inline constexpr double PIECE_END_MARGIN_FACTOR = 9.094947017729282e-13;
// The factor piece_end_margin uses: PIECE_END_MARGIN_FACTOR; tests change it to show that
// no result depends on it.
extern double piece_end_margin_factor;

// The distance (x units) within which x is kept inside a piece that ends at `end`:
// piece_end_margin_factor times the larger of 1 and |end|.
double piece_end_margin(double end);

// rkm_integrate from x to x_end piece by piece, the pieces ending at the multiples of
// spacing between x and x_end, at x_end and where split_piece ends them. The arguments and codes are those of
// rkm_integrate, and so is what the output routine sees: one call at x, then one at every
// point it asks for, none at a point beyond x_end; STOP ends the integration with
// RKM_STOPPED_BY_OUTPUT. A failure is reported as rkm_integrate reports it (ifail on
// entry is the report mode) and ends the integration with x and y at the last point
// reached. An output point within a piece is interpolated from two steps in that piece.
// With x_end <= x, a spacing that is not positive or invalid arguments it is one
// rkm_integrate call.
void integrate_piecewise(double& x, double x_end, double spacing, int n, std::span<double> y,
                         double tol, int error_type, DerivativesRef derivatives,
                         OutputRef output, IntegratorWorkspace& workspace, int& ifail,
                         PiecePreparationRef prepare_piece = keep_piece_as_it_is,
                         PieceSplitRef split_piece = keep_piece_whole);
