#pragma once
// The run at the two moments when the hypolimnion volume Vh passes through 0: the onset
// of stratification, where Vh starts to grow from 0 at a half day, and its end, where Vh
// falls to 0 at a half day (both may fall on the same half day: a lake mixed for one
// instant).
//
// While the lake is stratified the hypolimnion concentration obeys
//   dch/dt = (X - Oh - ch dVh) / Vh - kh ch,
// which is singular where Vh is 0.
//
// Both are read from the volume table where a piece begins or ends, whatever the last
// evaluation saw (an evaluation kept inside a piece may still round to the other side).
//
// Onset: the new hypolimnion is the mixed lake's water left below the thermocline, at
// the lake's concentration ce, with what flows into it meanwhile: lake water and
// compound-free inflow below the thermocline in proportion to the volumes they bring, the
// lake water being the volume that the interpolated volume table adds less the inflow
// below plus the outflow below. The equations do not form it so: over the onset piece
// their layer-volume rate is a day difference that still holds the mixed day's value
// while the interpolated volume already grows, so near Vh = 0 they read
//   dch/dt = (a - b ch) Vh(t1) / Vh(t) - kh ch,
// with a and b their values at a time t1 near the onset; with inflow below the
// thermocline b is that inflow over Vh(t1) and a is 0. From any start they approach a / b
// as (Vh(t1) / Vh(t))^p, p = b Vh(t1) / (growth of Vh), about 1e-4: their limit as the
// start approaches the onset is a / b (0 with inflow below), which they approach only as
// a tiny power of the distance, which no evaluation reaches, and a start at a fixed value
// would leave the run depending on where the first evaluation falls. The run holds the
// right-hand side from the onset to a hold after the piece's first evaluation time
// (stratification_change_holds) and starts the hypolimnion there on the equations' own
// solution that reaches, at the piece's end, where the layer-volume rate catches up with
// the growth of the volume, the concentration of the water that formed it. Where the
// piece is evaluated first and for how long it is held then move none of the run after
// the hold. Over the piece C(Hypol) falls from a little above that water's concentration
// to it, while C(Epil) goes its own way.
//
// End: ch approaches the value that keeps the right-hand side bounded there (the
// concentration of the water that last leaves the hypolimnion) with a derivative that
// grows without bound, and the rounding of the model time (its units in the last place
// against the vanishing distance to the end) makes the right-hand side too noisy for the
// steps to follow it to the end of the piece. The run holds the right-hand side over the
// last hold (0.08 s) before the hypolimnion vanishes. An output time at or past the end
// shows the lake without hypolimnion as the model equations give it: hypolimnion volume 0
// and concentration ce.

#include <span>

#include "engine/integrator.h"
#include "engine/model_equations.h"
#include "engine/piecewise_integration.h"

// Days over which the right-hand side is held after the hypolimnion appears and before it
// vanishes: 2^-20.
inline constexpr double STRATIFICATION_CHANGE_HOLD = 9.5367431640625e-07;

// The holds (days) the run uses: STRATIFICATION_CHANGE_HOLD at both; tests change them to
// show that no result depends on them.
struct StratificationChangeHolds {
    double onset = STRATIFICATION_CHANGE_HOLD;
    double end = STRATIFICATION_CHANGE_HOLD;
};
extern StratificationChangeHolds stratification_change_holds;

// The pull of the equations on a new hypolimnion over its onset piece: the values a
// (mol/m^3/day) and b (1/day) of the equation dch/dt = (a - b ch) Vh(t1) / Vh(t) at the
// end of the hold t1, the power p = b Vh(t1) / (growth of Vh), which is also the decay
// b (t1 - t0) over the hold from the onset t0, and the growth Vh(last) / Vh(t1) of the
// volume from t1 to the piece's end.
struct OnsetPull {
    double a = 0.0;
    double b = 0.0;
    double power = 0.0;
    double growth = 1.0;
};

// Where the new hypolimnion starts at the end of the hold (mol/m^3) so that the equations,
// pulling it as `pull` says, reach `formed` at the piece's end: a/b + (formed - a/b) x
// exp(power x (1 + ln growth)), the exponent at most 1 (a pull so strong that the
// equations forget their start within the piece); `formed` where b is not positive.
double onset_start_concentration(double formed, const OnsetPull& pull);

// The concentration (mol/m^3) of the water that forms a new hypolimnion growing by
// `growth` m^3/day, from the lake's concentration ce (mol/m^3) and the flows of an
// evaluation at the onset (`balance`: flow case, inflow, outflow): lake water, at ce,
// mixed with the compound-free inflow below the thermocline in proportion to their
// volumes; the lake water is the growth less that inflow plus the outflow below, and
// none when that is not positive. ce when neither brings water.
double onset_hypolimnion_concentration(const StepDiagnostics& balance, double growth,
                                       double ce);

// The onset and end treatment at the start of a piece whose first and last evaluations
// fall at first and last (first < last; the volume table is linear between them), with y
// the state (ModelState order) as the piece before left it. Where the hypolimnion appears
// at the piece's start, sets y[C_HYP] to the start of the new hypolimnion from two
// evaluations of `model` at the end of the hold on copies of y. Returns the piece's holds
// (days): stratification_change_holds.onset at its start where the hypolimnion appears
// there, and .end at its end where it vanishes there.
PieceHolds prepare_stratification_changes(double first, double last, std::span<double> y,
                                          DerivativesRef model);

// Where the tabulated hypolimnion volume, linear from `first` to `last` (the first and
// last evaluation times of a piece, first < last), reaches 0 at the piece's end: above 0
// at first and below 2^-10 of that at last. The volume at a piece's last evaluation is
// then the margin at its end over its length (below 2^-20 in a run of up to 27 years) of
// the volume at first; elsewhere it is of the order of a table day's own. Shows nothing.
bool hypolimnion_vanishes(double first, double last);
// Where it starts from 0 at the piece's start: the same with first and last exchanged.
bool hypolimnion_appears(double first, double last);

// y (ModelState order) as an output at t shows it: where the lake has no hypolimnion at t
// (the tabulated hypolimnion volume is 0 up to the rounding of t), hypolimnion volume 0
// and y[C_HYP] = y[C_EPI]; otherwise unchanged.
// Shows nothing.
void show_lake_state(double t, std::span<double> y);
