#include "engine/piecewise_integration.h"

#include <algorithm>
#include <cmath>

namespace {

// 2^-40: about four thousand units in the last place.
constexpr double PIECE_END_MARGIN_FACTOR = 9.094947017729282e-13;

// Where within one piece the right-hand side is evaluated.
class PieceInterior {
public:
    PieceInterior(double start, double end) {
        const double margin = piece_end_margin(end);
        if (end - start > 2.0 * margin) {
            lowest_ = start + margin;
            highest_ = end - margin;
        } else {
            lowest_ = highest_ = 0.5 * (start + end);  // a piece too short for the margins
        }
    }

    double inside(double x) const { return std::clamp(x, lowest_, highest_); }

private:
    double lowest_;
    double highest_;
};

// The output routine seen through the pieces. Every piece's rkm_integrate call begins
// with an output call at the piece's start; after the first piece that point has been
// handed over already (or was not asked for), so the call asks for the point the routine
// wants next instead.
class PieceOutput {
public:
    explicit PieceOutput(OutputRef output) : output_(output) {}

    OutputAction operator()(double& x_out, std::span<const double> values) {
        if (piece_opened_) {
            piece_opened_ = false;
            x_out = wanted_;
            return OutputAction::CONTINUE;
        }
        const OutputAction action = output_(x_out, values);
        wanted_ = x_out;
        return action;
    }

    void open_next_piece() { piece_opened_ = true; }

private:
    OutputRef output_;
    double wanted_ = 0.0;       // the point the routine asked for last
    bool piece_opened_ = false;  // true: the next call is a piece's opening call
};

}  // namespace

double next_break_point(double x, double x_end, double spacing) {
    double point = (std::floor(x / spacing) + 1.0) * spacing;
    if (point <= x) point += spacing;  // x / spacing rounded up to the next multiple
    return std::min(point, x_end);
}

double piece_end_margin(double end) {
    return PIECE_END_MARGIN_FACTOR * std::max(1.0, std::abs(end));
}

void integrate_piecewise(double& x, double x_end, double spacing, int n, std::span<double> y,
                         double tol, int error_type, DerivativesRef derivatives,
                         OutputRef output, IntegratorWorkspace& workspace, int& ifail) {
    if (!(x_end > x) || !(spacing > 0.0)) {
        rkm_integrate(x, x_end, n, y, tol, error_type, derivatives, output, workspace, ifail);
        return;
    }
    const int report_mode = ifail;
    PieceOutput piece_output(output);
    for (;;) {
        const double end = next_break_point(x, x_end, spacing);
        const PieceInterior interior(x, end);
        auto within_piece = [&](double t, std::span<double> values, std::span<double> rates) {
            derivatives(interior.inside(t), values, rates);
        };
        ifail = report_mode;
        rkm_integrate(x, end, n, y, tol, error_type, within_piece, piece_output, workspace,
                      ifail);
        if (ifail != 0 || x == x_end) return;
        piece_output.open_next_piece();
    }
}
