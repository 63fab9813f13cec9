// Integration piece by piece between evenly spaced break points.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <ostream>
#include <string>
#include <vector>

#include "engine/piecewise_integration.h"
#include "integrator_fixtures.h"
#include "tests/support/scripted_platform.h"

namespace {

using integrator_fixtures::Integration;
using integrator_fixtures::RecordingOutput;
using integrator_fixtures::Rhs;

constexpr double SPACING = 0.5;

struct BreakPointCase {
    double x, x_end, expected;
};

TEST(NextBreakPointTest, IsTheNextMultipleOfTheSpacingOrTheEnd) {
    for (const BreakPointCase c : {BreakPointCase{0.0, 10.0, 0.5}, BreakPointCase{0.5, 10.0, 1.0},
                                   BreakPointCase{0.7, 10.0, 1.0}, BreakPointCase{9.9, 10.0, 10.0},
                                   BreakPointCase{0.3, 0.4, 0.4}, BreakPointCase{7299.5, 1e4, 7300.0},
                                   BreakPointCase{-0.2, 1.0, 0.0}}) {
        EXPECT_EQ(next_break_point(c.x, c.x_end, SPACING), c.expected) << c.x;
    }
}

// An integration of `rows` components piece by piece, SPACING apart.
Integration in_pieces(int rows) {
    Integration integration(rows);
    integration.piece_spacing = SPACING;
    return integration;
}

class PiecewiseTest : public test_support::ScriptedPlatformTest {};

// A right-hand side of t alone that is smooth only between multiples of 0.5, and the
// integral of it from 0.
struct BrokenRhsCase {
    std::string name;
    double (*rate)(double t);
    double (*integral)(double t);
};

// floor(2t): jumps by 1 at every multiple of 0.5, its value there that of the piece above.
double stair(double t) { return std::floor(2.0 * t); }
double stair_integral(double t) {
    const double k = std::floor(2.0 * t);
    return 0.25 * k * (k - 1.0) + k * (t - 0.5 * k);
}

// 1 + |t - round(t)|: bends at every multiple of 0.5.
double zigzag(double t) { return 1.0 + std::abs(t - std::round(t)); }
double zigzag_integral(double t) {
    const double whole = std::floor(t);
    const double s = t - whole;
    return t + 0.25 * whole + (s <= 0.5 ? 0.5 * s * s : s - 0.5 * s * s - 0.25);
}

void PrintTo(const BrokenRhsCase& c, std::ostream* os) { *os << c.name; }

class BrokenRhsTest : public PiecewiseTest, public ::testing::WithParamInterface<BrokenRhsCase> {};

// The largest distance of the output points from 1 + integral(t).
double largest_error(const RecordingOutput& output, double (*integral)(double t)) {
    double largest = 0.0;
    for (std::size_t i = 0; i < output.points.size(); ++i) {
        const double exact = 1.0 + integral(output.points[i]);
        largest = std::max(largest, std::abs(output.values[i][0] - exact));
    }
    return largest;
}

// Integrates rate from y(0) = 1 over [0, 6] with output points every 0.3.
int integrate_rate(double (*rate)(double t), Integration& integration, RecordingOutput& output) {
    const Rhs rhs = [rate](double t, std::span<double>, std::span<double> f) { f[0] = rate(t); };
    output.spacing = 0.3;
    return integration.run(0.0, 6.0, rhs, output);
}

// Within a piece the right-hand side is a polynomial of degree 0 or 1, which the steps and
// the interpolation follow exactly.
TEST_P(BrokenRhsTest, PiecesFollowTheIntegralAtEveryOutputPoint) {
    const BrokenRhsCase c = GetParam();
    Integration integration = in_pieces(1);
    RecordingOutput output;
    ASSERT_EQ(integrate_rate(c.rate, integration, output), 0);
    ASSERT_EQ(output.points.size(), 21u);  // 0, 0.3, ..., 6.0 with rounding in the sum
    EXPECT_LT(largest_error(output, c.integral), 1e-12);
    EXPECT_NEAR(integration.y[0], 1.0 + c.integral(6.0), 1e-12);
}

// What the pieces mend: one call steps and interpolates over the jumps.
TEST_F(PiecewiseTest, OneCallOverTheJumpsMissesTheIntegral) {
    Integration integration(1);
    RecordingOutput output;
    ASSERT_EQ(integrate_rate(stair, integration, output), 0);
    EXPECT_GT(largest_error(output, stair_integral), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Rates, BrokenRhsTest,
                         ::testing::Values(BrokenRhsCase{"jumps", stair, stair_integral},
                                           BrokenRhsCase{"bends", zigzag, zigzag_integral}),
                         [](const auto& info) { return info.param.name; });

struct OutputCase {
    std::string name;
    double spacing;              // of the output points
    double x_end;
    std::size_t expected_calls;  // 0 included
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class PieceOutputTest : public PiecewiseTest, public ::testing::WithParamInterface<OutputCase> {};

// The output routine sees what one rkm_integrate call would show it: every point it asks
// for once, in order, none beyond x_end, whether or not the points fall on break points.
TEST_P(PieceOutputTest, SeesEveryPointItAsksForOnceAndNoneBeyondTheEnd) {
    const OutputCase c = GetParam();
    Integration pieces = in_pieces(1);
    Integration whole(1);
    RecordingOutput piece_output;
    RecordingOutput whole_output;
    piece_output.spacing = whole_output.spacing = c.spacing;
    const Rhs decay = integrator_fixtures::exponential_decay(0.2);

    EXPECT_EQ(pieces.run(0.0, c.x_end, decay, piece_output, 1, 1e-10), 0);
    EXPECT_EQ(whole.run(0.0, c.x_end, decay, whole_output, 1, 1e-10), 0);
    EXPECT_EQ(pieces.x, c.x_end);
    EXPECT_EQ(piece_output.points.size(), c.expected_calls);
    EXPECT_EQ(piece_output.points, whole_output.points);
    for (std::size_t i = 0; i < piece_output.points.size(); ++i) {
        EXPECT_NEAR(piece_output.values[i][0], std::exp(-0.2 * piece_output.points[i]), 1e-9);
    }
    EXPECT_NEAR(pieces.y[0], std::exp(-0.2 * c.x_end), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PieceOutputTest,
    ::testing::Values(OutputCase{"on_every_break_point", 0.5, 5.0, 11},
                      OutputCase{"on_every_other_break_point", 1.0, 5.0, 6},
                      OutputCase{"between_break_points", 0.7, 5.2, 8},
                      OutputCase{"several_in_a_piece", 0.1, 1.0, 11},
                      OutputCase{"beyond_the_end", 9.0, 5.0, 1},
                      OutputCase{"end_within_the_first_piece", 0.1, 0.35, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(PiecewiseTest, OutputRoutineStopsTheIntegrationAtOnceOnOrBetweenBreakPoints) {
    for (const double stop_at : {1.5, 1.2}) {
        Integration integration = in_pieces(1);
        RecordingOutput output;
        output.next = [](double x_out, int) { return x_out == 0.9 ? 1.2 : x_out + 0.3; };
        output.stop_at = stop_at;
        EXPECT_EQ(integration.run(0.0, 10.0, integrator_fixtures::exponential_decay(1.0), output, 0),
                  RKM_STOPPED_BY_OUTPUT);
        EXPECT_EQ(output.points.back(), stop_at);
        EXPECT_LT(integration.x, 2.0);
    }
    EXPECT_TRUE(scripted().boxes().empty());
}

// A piece that fails is reported once, under the caller's report mode, and nothing after
// it is integrated or handed to the output routine. A jump within a piece (at 2.2) is more
// than an absolute tolerance of 1e-20 allows: the steps towards it shrink below the
// smallest step.
TEST_F(PiecewiseTest, AFailingPieceEndsTheIntegrationWithOneReport) {
    Integration integration = in_pieces(1);
    RecordingOutput output;
    const int ifail = integration.run(0.0, 10.0, integrator_fixtures::step_function(2.2, 1.0, true),
                                      output, 0, 1e-20, ABSOLUTE);
    EXPECT_EQ(ifail, RKM_STEP_TOO_SMALL);
    EXPECT_GE(integration.x, 2.0);
    EXPECT_LE(integration.x, 2.2);
    EXPECT_EQ(output.points.back(), 2.0);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(" RKMINT "), std::string::npos);
}

// The step size carries over from one piece to the next: a piece that one step covers
// costs that step's four stage evaluations, the one at the point it reaches and one at the
// piece's start, not the twenty or so of a first step of its own.
TEST_F(PiecewiseTest, PieceThatOneStepCoversCostsSixEvaluations) {
    int evaluations = 0;
    const Rhs decay = integrator_fixtures::exponential_decay(0.01);
    const Rhs counted = [&](double t, std::span<double> y, std::span<double> f) {
        ++evaluations;
        decay(t, y, f);
    };
    Integration pieces = in_pieces(1);
    RecordingOutput output;
    ASSERT_EQ(pieces.run(0.0, 730.0, counted, output, 1, 1e-8), 0);
    EXPECT_EQ(output.points.size(), 731u);
    constexpr int PIECES = 1460;
    constexpr int FIRST_STEP = 30;  // the start and the first step's retries
    EXPECT_LE(evaluations, 6 * PIECES + FIRST_STEP);
    EXPECT_NEAR(pieces.y[0], std::exp(-7.3), 1e-7);
}

// One piece as prepare_piece sees it.
struct PreparedPiece {
    double first, last;  // its first and last evaluation times
    double y;            // the state at its start
};

// integrate_piecewise of y' = f from y(0) = 1 over [0, x_end] with output points `spacing`
// apart and the given prepare_piece.
int integrate_prepared(double x_end, double spacing, const Rhs& rhs,
                       const std::function<PieceHolds(double, double, std::span<double>)>& prepare,
                       RecordingOutput& output, std::vector<double>& y) {
    IntegratorWorkspace workspace(1);
    y.assign(1, 1.0);
    double x = 0.0;
    int ifail = 1;
    output.spacing = spacing;
    integrate_piecewise(x, x_end, SPACING, 1, y, 1e-10, MIXED, rhs, output, workspace, ifail,
                        prepare);
    return ifail;
}

TEST_F(PiecewiseTest, PreparesEveryPieceOnceWithItsFirstAndLastEvaluationTimes) {
    std::vector<PreparedPiece> pieces;
    const auto prepare = [&](double first, double last, std::span<double> y) {
        pieces.push_back({first, last, y[0]});
        return PieceHolds{};
    };
    RecordingOutput output;
    std::vector<double> y;
    ASSERT_EQ(integrate_prepared(2.2, 0.3, integrator_fixtures::constant_solution(), prepare,
                                 output, y),
              0);
    const std::vector<double> starts{0.0, 0.5, 1.0, 1.5, 2.0};
    const std::vector<double> ends{0.5, 1.0, 1.5, 2.0, 2.2};
    ASSERT_EQ(pieces.size(), starts.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_GT(pieces[i].first, starts[i]);
        EXPECT_LT(pieces[i].first, starts[i] + 1e-9);
        EXPECT_LT(pieces[i].last, ends[i]);
        EXPECT_GT(pieces[i].last, ends[i] - 1e-9);
    }
}

// A state that prepare_piece rewrites at the start of [1, 1.5] is integrated from there,
// within the piece and beyond it; the output at 1 shows it as the piece before left it.
TEST_F(PiecewiseTest, StateRewrittenAtAPieceStartIsIntegratedFromThere) {
    const Rhs rate = [](double, std::span<double>, std::span<double> f) { f[0] = 1.0; };
    const auto prepare = [](double first, double, std::span<double> y) {
        if (first > 1.0 && first < 1.5) y[0] = 10.0;
        return PieceHolds{};
    };
    RecordingOutput output;
    std::vector<double> y;
    ASSERT_EQ(integrate_prepared(3.0, 0.25, rate, prepare, output, y), 0);
    ASSERT_EQ(output.points.size(), 13u);
    EXPECT_NEAR(output.values[4][0], 2.0, 1e-12);    // t = 1: 1 + t
    EXPECT_NEAR(output.values[5][0], 10.25, 1e-12);  // t = 1.25: 10 + (t - 1)
    EXPECT_NEAR(output.values[12][0], 12.0, 1e-12);  // t = 3
    EXPECT_NEAR(y[0], 12.0, 1e-12);
}

// A hold of 0.1 on the piece [1, 1.5]: the right-hand side sees no time in (1.4, 1.5).
TEST_F(PiecewiseTest, HeldPieceEndIsEvaluatedAtTheHoldsStart) {
    std::vector<double> times;
    const Rhs rate = [&](double t, std::span<double>, std::span<double> f) {
        times.push_back(t);
        f[0] = t;
    };
    const auto prepare = [](double first, double, std::span<double>) {
        return first > 1.0 && first < 1.5 ? PieceHolds{0.1} : PieceHolds{};
    };
    RecordingOutput output;
    std::vector<double> y;
    ASSERT_EQ(integrate_prepared(3.0, 0.5, rate, prepare, output, y), 0);
    bool held_time_evaluated = false;
    for (const double t : times) held_time_evaluated |= t > 1.4 + 1e-9 && t < 1.5;
    EXPECT_FALSE(held_time_evaluated);
    // y' = t except y' = 1.4 on (1.4, 1.5): 1 + 4.5 - (1.5^2 - 1.4^2) / 2 + 0.14
    EXPECT_NEAR(y[0], 1.0 + 4.5 - 0.145 + 0.14, 1e-9);
}

// A jump of y' at 1.3, inside the piece [1, 1.5], that split_piece names: the piece ends
// there, so that no step spans the jump and it costs no accuracy.
TEST_F(PiecewiseTest, SplitPieceEndsAtTheTimeItNames) {
    constexpr double JUMP = 1.3;
    int evaluations = 0;
    const Rhs step = [&](double t, std::span<double>, std::span<double> f) {
        ++evaluations;
        f[0] = t < JUMP ? 0.0 : 1.0;
    };
    const auto split = [&](double first, double last) {
        return first < JUMP && JUMP < last ? JUMP : last;
    };
    IntegratorWorkspace workspace(1);
    std::vector<double> y{1.0};
    double x = 0.0;
    int ifail = 1;
    RecordingOutput output;
    output.spacing = 0.25;
    integrate_piecewise(x, 3.0, SPACING, 1, y, 1e-10, MIXED, step, output, workspace, ifail,
                        keep_piece_as_it_is, split);
    ASSERT_EQ(ifail, 0);
    ASSERT_EQ(output.points.size(), 13u);
    EXPECT_EQ(output.values[5][0], 1.0);                     // t = 1.25, before the jump
    EXPECT_NEAR(output.values[6][0], 1.2, 1e-12);            // t = 1.5
    EXPECT_NEAR(y[0], 1.0 + (3.0 - JUMP), 1e-12);
    EXPECT_LE(evaluations, 200);  // no retries at the jump
}

TEST_F(PiecewiseTest, AnEmptyRangeIsOneRkmIntegrateCall) {
    Integration integration = in_pieces(1);
    RecordingOutput output;
    EXPECT_EQ(integration.run(2.0, 2.0, integrator_fixtures::constant_solution(), output),
              RKM_END_NOT_REQUESTED);
    EXPECT_EQ(output.points, std::vector<double>{2.0});
}

}  // namespace
