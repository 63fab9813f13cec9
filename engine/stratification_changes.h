#pragma once
// The run at the two moments when the hypolimnion volume Vh passes through 0: the onset
// of stratification, where Vh starts to grow from 0 at a half day, and its end, where Vh
// falls to 0 at a half day.
//
// While the lake is stratified the hypolimnion concentration obeys
//   dch/dt = (X - Oh - ch dVh) / Vh - kh ch,
// which is singular where Vh is 0. Near such a point every solution tends, as a power of
// the distance from it, to the one that stays bounded there, whose value there makes the
// numerator vanish: the concentration of the water that fills (or last leaves) the
// hypolimnion, epilimnion water passing down (iexchange > 0, at ce) mixed with
// compound-free inflow into the hypolimnion, or 0 when only such inflow passes. Without
// flows through the hypolimnion it is ce itself and nothing is singular.
//
// Onset: the lake was mixed, so ch equals ce. Started there, ch would follow a transient
// that decays as a power (often a small one) of the time since the onset, measured from
// wherever the first evaluation after the onset falls, and the run would depend on that
// numerical choice. The run starts the hypolimnion at the bounded value instead: the
// limit that the equations reach as their first evaluation approaches the onset.
//
// End: ch approaches the bounded value with a derivative that grows without bound, and
// the rounding of the model time (its units in the last place against the vanishing
// distance to the end) makes the right-hand side too noisy for the steps to follow it to
// the end of the piece. The run holds the right-hand side over the last
// END_OF_STRATIFICATION_HOLD (0.08 s) before the hypolimnion vanishes: the hypolimnion
// then holds about as much water as passes through the thermocline in that time, and what
// the held evaluation changes in ce is far below the tolerance.

#include <span>

#include "engine/integrator.h"
#include "engine/model_equations.h"

// Days over which the right-hand side is held before the hypolimnion vanishes: 2^-20.
inline constexpr double END_OF_STRATIFICATION_HOLD = 9.5367431640625e-07;

// The bounded hypolimnion concentration (mol/m^3) where Vh is 0, from the water balance
// of an evaluation there and the layer concentrations ce and ch (mol/m^3): ch unchanged
// when no water passes down and none flows into the hypolimnion.
double onset_hypolimnion_concentration(const StepDiagnostics& balance, double ce, double ch);

// When y (ModelState order) holds a fully mixed lake (y[V_HYP] <= 0, as the last
// evaluation wrote it) and the lake is stratified at t (the tabulated hypolimnion volume
// at t is above 0): sets y[C_HYP] to the onset concentration of one evaluation of `model`
// at t on a copy of y and returns true. Otherwise leaves y alone, evaluates nothing and
// returns false.
bool start_stratification(double t, std::span<double> y, DerivativesRef model);

// True when the tabulated hypolimnion volume is above 0 at `first` and has fallen below
// 2^-20 of that at `last` (first < last, the first and last evaluation times of a piece
// over which it is linear): the hypolimnion vanishes at the piece's end. Shows nothing.
bool hypolimnion_vanishes(double first, double last);
