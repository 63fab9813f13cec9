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
// Onset: the new hypolimnion is formed by the water that the growth of the volume table
// brings, at the lake's concentration at the onset, and by what flows in and out below the
// thermocline. Over the half day from the onset to the next whole day the equations'
// layer-volume rate, a day difference, still holds the mixed day's value while the
// interpolated volume already grows, so there the run gives the hypolimnion the
// concentration of that water (new_hypolimnion.h) instead of integrating the equation,
// which is singular at the onset: StratificationChanges::evaluate writes it and its rate
// into the state and the derivatives at every evaluation, as the model writes the
// tabulated volumes. The epilimnion's equations are those of the model throughout.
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
#include "engine/new_hypolimnion.h"
#include "engine/piecewise_integration.h"

// Days over which the model's time is held after the hypolimnion appears, and the
// right-hand side before it vanishes: 2^-20.
inline constexpr double STRATIFICATION_CHANGE_HOLD = 9.5367431640625e-07;

// The holds (days) the run uses: STRATIFICATION_CHANGE_HOLD at both; tests change them to
// show that no printed concentration depends on them. The onset's holds the time at which
// the model is evaluated over the first hold after the onset piece's first evaluation time,
// so that the model's own hypolimnion equation (which the new layer's replaces there)
// does not meet a volume at the rounding of 0; the new layer itself is evaluated at the
// time asked for.
struct StratificationChangeHolds {
    double onset = STRATIFICATION_CHANGE_HOLD;
    double end = STRATIFICATION_CHANGE_HOLD;
};
extern StratificationChangeHolds stratification_change_holds;

// Days between consecutive half days (whole days and day midpoints), from one to the
// next of which the volume table is linear and the equations' layer-volume rate one day
// difference. The new layer is followed from the piece where it appears to the next half
// day, which ends the half day that holds the onset whatever the sign of the table at the
// piece's first time: from an onset at a day midpoint, the next whole day, where the
// layer-volume rate becomes the growth of the volume table.
inline constexpr double ONSET_HALF_DAY = 0.5;

// The onsets and ends of stratification of one run, piece by piece.
class StratificationChanges {
public:
    // At the start of every piece whose first and last evaluations fall at first and last
    // (first <= last, equal in a piece too short for its margins; the volume table is
    // linear between them), with y the state (ModelState order) as the piece before left
    // it. Where the hypolimnion appears at the piece's start, the new layer starts from
    // y[C_EPI]; over the rest of the onset's half day (ONSET_HALF_DAY) the piece takes the
    // flows below the thermocline and sets y[C_HYP] to the new layer's concentration at
    // first. Returns the piece's holds: stratification_change_holds.end at its end where
    // the hypolimnion vanishes there.
    PieceHolds prepare_piece(double first, double last, std::span<double> y);

    // `model` at t within the current piece; over the onset's half day with y[C_HYP]
    // and f[C_HYP] those of the new layer at t, the model evaluated at the onset hold's end
    // where t is before it.
    void evaluate(double t, std::span<double> y, std::span<double> f,
                  DerivativesRef model) const;

private:
    bool following_ = false;           // the current piece lies within the half day
    double onset_ = 0.0;               // days
    double until_ = 0.0;               // days: the end of the onset's half day
    double lake_concentration_ = 0.0;  // mol/m^3: the lake's at the onset
    double held_until_ = 0.0;          // days: the model is evaluated at no earlier time
    NewLayerShare share_;
};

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
