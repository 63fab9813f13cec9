// integrate_piecewise: one integration over rkm_advance and rkm_interpolate whose steps
// never cross a break point.
//
// The step driver is started once, at x over the first piece, and continued at every
// later piece with the piece's end as its end point, so that the step size carries over
// from one piece to the next (a cut step that lands on a break point hands on the larger
// of its proposal and the step before it). Every call asks for a stop point: an output
// point within the piece, or the piece's end, on which the cut last step lands exactly;
// the step bounds are set for each piece (no call recomputes them under a stop point).
//
// An output point within a piece is interpolated from two steps that both lie in that
// piece: a piece that holds one is begun with at most half its length, and when the
// piece's first step passes the point, one more step is taken before interpolating.

#include "engine/piecewise_integration.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/integration_loop.h"
#include "engine/integrator_support.h"

namespace {

using integrator_support::MIN_STEP_FACTOR;


// Where within one piece the right-hand side is evaluated.
class PieceInterior {
public:
    PieceInterior() = default;
    PieceInterior(double start, double end) : end_(end) {
        const double margin = piece_end_margin(end);
        if (end - start > 2.0 * margin) {
            lowest_ = start + margin;
            highest_ = end - margin;
        } else {
            lowest_ = highest_ = 0.5 * (start + end);  // a piece too short for the margins
        }
    }

    double inside(double x) const { return std::clamp(x, lowest_, highest_); }
    double first() const { return lowest_; }
    double last() const { return highest_; }
    // Evaluates the piece's last `holds.end` (x units) at the time that far before its end.
    void hold(const PieceHolds& holds) {
        highest_ = std::clamp(end_ - holds.end, lowest_, highest_);
    }

private:
    double end_ = 0.0;
    double lowest_ = 0.0;
    double highest_ = 0.0;
};

class PiecewiseLoop : IntegrationLoop {
public:
    PiecewiseLoop(double& x, double x_end, double spacing, int n, std::span<double> y,
                  double tol, int error_type, DerivativesRef derivatives, OutputRef output,
                  IntegratorWorkspace& workspace, PiecePreparationRef prepare_piece,
                  PieceSplitRef split_piece)
        : IntegrationLoop(x, x_end, n, y, tol, error_type, derivatives, output, workspace),
          spacing_(spacing), prepare_piece_(prepare_piece), split_piece_(split_piece),
          min_step_(MIN_STEP_FACTOR * (x_end - x)) {}

    // The rkm_integrate code; RKM_STOPPED_BY_OUTPUT when the output routine stopped it.
    int run();

private:
    void set_piece();
    void open_next_piece();
    int advance_past(double point);
    int advance_to_end();
    int advance_to_piece_end();
    int advance_once(double stop_point);
    void prepare_continuation(double stop_point);
    void evaluate_within_piece(double t, std::span<double> y, std::span<double> f) const {
        derivatives_(interior_.inside(t), y, f);
    }

    const double spacing_;
    PiecePreparationRef prepare_piece_;
    PieceSplitRef split_piece_;
    const double min_step_;  // x units

    bool started_ = false;  // the step driver has been started
    double piece_start_ = 0.0;
    double piece_end_ = 0.0;
    PieceInterior interior_;
};

int PiecewiseLoop::run() {
    double x_out = x_;
    if (output_(x_out, y_) == OutputAction::STOP) return RKM_STOPPED_BY_OUTPUT;
    set_piece();
    for (;;) {
        if (x_out == previous_ || x_out < previous_) return RKM_OUTPUT_POINT_BEHIND;
        if (!(x_out < x_end_)) {  // x_end, beyond it, or not a number
            if (const int code = advance_to_end()) return code;
            if (x_out != x_end_) return 0;
        } else if (x_out > x_) {
            if (const int code = advance_past(x_out)) return code;
        }
        if (const std::optional<int> code = output_interpolated(x_out)) return *code;
        if (previous_ == x_end_) return 0;
    }
}

// Makes the piece that begins at x current, ended where split_piece splits it, and has
// prepare_piece prepare it.
void PiecewiseLoop::set_piece() {
    piece_start_ = x_;
    piece_end_ = next_break_point(x_, x_end_, spacing_);
    interior_ = PieceInterior(piece_start_, piece_end_);
    const double split = split_piece_(interior_.first(), interior_.last());
    if (split > interior_.first() && split < interior_.last()) {
        piece_end_ = split;
        interior_ = PieceInterior(piece_start_, piece_end_);
    }
    interior_.hold(prepare_piece_(interior_.first(), interior_.last(), y_));
}

// x has reached the end of the current piece: the next one begins, and the derivatives
// at x are those of its own side of the break point.
void PiecewiseLoop::open_next_piece() {
    set_piece();
    evaluate_within_piece(x_, y_, {workspace_.column(1), y_.size()});
}

// Steps until x is beyond `point` (x < point < x_end), with the last two steps in the
// piece that holds it, or until x lands on it when it is a break point.
int PiecewiseLoop::advance_past(double point) {
    for (;;) {
        if (x_ == piece_end_) open_next_piece();  // x < point: a step follows
        if (point < piece_end_) break;
        if (const int code = advance_once(piece_end_)) return code;
        if (point == x_) return 0;
    }
    if (const int code = advance_once(point)) return code;
    if (history_.previous_step_start < piece_start_ && x_ < piece_end_) {
        return advance_once(x_);  // one more step, within the piece
    }
    return 0;
}

int PiecewiseLoop::advance_to_end() {
    while (x_ != x_end_) {
        if (const int code = advance_to_piece_end()) return code;
    }
    return 0;
}

// Steps to the end of the piece that holds the next step. The next piece is opened only
// now, so that an output at a break point shows the state as the piece before left it.
int PiecewiseLoop::advance_to_piece_end() {
    if (x_ == piece_end_) open_next_piece();
    return advance_once(piece_end_);
}

// One step-driver call towards the end of the current piece, returning once the step
// that passes stop_point is taken or the piece's end is reached.
int PiecewiseLoop::advance_once(double stop_point) {
    if (started_) prepare_continuation(stop_point);
    started_ = true;
    stop_.stop_mode = STOP_AFTER_POINT;
    stop_.stop_point = stop_point;
    auto within_piece = [this](double t, std::span<double> y, std::span<double> f) {
        evaluate_within_piece(t, y, f);
    };
    int ifail = 1;  // report mode: silent
    rkm_advance(x_, piece_end_, n_, y_, task_, tol_, within_piece, stop_, history_, workspace_,
                ifail);
    return rkm_integrate_advance_code(ifail, task_, x_, piece_end_);
}

// A continuation within the current piece: the piece's step bounds and, for a piece
// that holds an output point, a first step of at most half the piece.
void PiecewiseLoop::prepare_continuation(double stop_point) {
    const double length = piece_end_ - piece_start_;
    task_.task = TASK_STOP_PASSED;
    history_.min_step = min_step_;
    history_.max_step = length;
    if (x_ == piece_start_ && stop_point < piece_end_) {
        task_.step = std::min(task_.step, 0.5 * length);
    }
}

}  // namespace

double piece_end_margin_factor = PIECE_END_MARGIN_FACTOR;

PieceHolds keep_piece_as_it_is(double, double, std::span<double>) { return {}; }

double keep_piece_whole(double, double last) { return last; }

double next_break_point(double x, double x_end, double spacing) {
    double point = (std::floor(x / spacing) + 1.0) * spacing;
    if (point <= x) point += spacing;  // x / spacing rounded up to the next multiple
    return std::min(point, x_end);
}

double piece_end_margin(double end) {
    return piece_end_margin_factor * std::max(1.0, std::abs(end));
}

void integrate_piecewise(double& x, double x_end, double spacing, int n, std::span<double> y,
                         double tol, int error_type, DerivativesRef derivatives,
                         OutputRef output, IntegratorWorkspace& workspace, int& ifail,
                         PiecePreparationRef prepare_piece, PieceSplitRef split_piece) {
    if (!(x_end > x) || !(spacing > 0.0) ||
        !rkm_integrate_input_valid(n, y, tol, error_type, workspace)) {
        rkm_integrate(x, x_end, n, y, tol, error_type, derivatives, output, workspace, ifail);
        return;
    }
    PiecewiseLoop loop(x, x_end, spacing, n, y, tol, error_type, derivatives, output, workspace,
                       prepare_piece, split_piece);
    end_integration(loop.run(), ifail);
}
