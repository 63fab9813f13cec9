#pragma once
// What makes a run's numbers unsound, found at the evaluation of the model where it first
// shows: a quantity of the air-water exchange outside the values its formula means (its
// domain), or a model value that is not a number. From there the run's state stands still
// and the run ends at its next output point, which it neither plots nor writes; it tells
// the user which quantity failed, at what model time and what fed it then.
//
// Over the ranges the set-up accepts, only the Schmidt number's chain leaves its domain,
// and each diffusivity method has a chain of its own: what the transfer velocity reads
// through it. With the Wilke-Chang diffusivity it is the dynamic viscosity and the Schmidt
// number, the kinematic viscosity over the diffusivity: the two viscosity cubics of water
// fall to 0 at DYNAMIC_VISCOSITY_ZERO and KINEMATIC_VISCOSITY_ZERO and are negative
// above, and the Schmidt number is negative between the two (its square root in the
// water-side transfer velocity is not a number) and positive but meaningless above both.
// With the Schmidt polynomial the Schmidt number nu / D = nu / (nu / Sc(T)) is the
// polynomial itself, whatever the sign of the viscosity, so the chain is the polynomial
// and the Schmidt number (not a number only where the kinematic viscosity is exactly 0).
// A Schmidt polynomial of the set-up is checked over 1 to 40 deg-C only and may fall to 0
// elsewhere. For the built-in compound the solubility, the vapour pressure, the
// evaporation and the equilibrium concentration stay positive and finite over the ranges.
// The evaporation reads no coefficient of the compound, so it is finite whatever the
// set-up and never the cause. The set-up tests a solubility only for being above 0 over 1
// to 40 deg-C, and an infinite one passes: the equilibrium concentration is then
// infinite, and the transfer velocity not a number where the air-side velocity is
// infinite too (a molecular weight below 1e-307 g/mol).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/exchange.h"

// Water temperatures (degrees C) where the viscosity cubics of water cross 0, falling: the
// warmest water at which each cubic, as computed, is above 0. Each falls over the whole
// water range, so it is above 0 at and below its zero and at or below 0 above it.
inline constexpr double DYNAMIC_VISCOSITY_ZERO = 68.32223623291434;
inline constexpr double KINEMATIC_VISCOSITY_ZERO = 68.37796647072533;

enum class FaultQuantity : int32_t {
    // The Schmidt number's chain: each means something only above 0. Of the chain's other
    // quantities none is ever the first to fail over the ranges: with Wilke-Chang the
    // kinematic viscosity falls to 0 above the dynamic one, and the diffusivity is above 0
    // wherever the dynamic viscosity is, whatever the molar volume; with the polynomial the
    // transfer velocity reads neither.
    DYNAMIC_VISCOSITY,
    SCHMIDT_POLYNOMIAL,
    SCHMIDT_NUMBER,
    // The exchange's results, and the model's state and rates: faults when not finite.
    TRANSFER_VELOCITY,
    EQUILIBRIUM_CONCENTRATION,
    STATE_VALUE,  // a component of the state; the epilimnion volume also when not above 0
    STATE_RATE,   // the rate of a component of the state
};

struct RunFault {
    FaultQuantity quantity = FaultQuantity::STATE_VALUE;
    std::size_t component = 0;  // ModelComponent of a STATE_VALUE or STATE_RATE
    double value = 0.0;         // the quantity's value, in its unit
    double time = 0.0;          // model time of the evaluation (days)
};

// Whether every value is finite.
bool all_finite(std::span<const double> values);

// The first quantity of the Schmidt number's chain outside its domain at model time t,
// when the wind at t drives the exchange (in still air the transfer velocity reads none).
// Evaluates the whole chain.
std::optional<RunFault> exchange_domain_fault(double t);

// exchange_domain_fault for every evaluation of one run, of the set-up and water
// temperatures as they stood when the check was made, at a fraction of the cost. What is
// constant over the run is found once: the diffusivity's constants and, with Wilke-Chang,
// whether the water stays all year where every quantity of the chain is known to be above
// 0: above absolute zero and at or below DYNAMIC_VISCOSITY_ZERO. Otherwise each evaluation
// compares the water with absolute zero and the zero of a viscosity cubic
// (DYNAMIC_VISCOSITY_ZERO with Wilke-Chang, KINEMATIC_VISCOSITY_ZERO with the Schmidt
// polynomial, whose own cubic is evaluated) in place of the viscosity cubics, and
// evaluates the whole chain only outside them: the same fault, with the same value, at
// every time.
class ExchangeDomainCheck {
public:
    ExchangeDomainCheck();
    std::optional<RunFault> fault(double t) const;

private:
    bool viscosities_known_positive(double water_temperature) const;
    bool known_sound(double water_temperature) const;

    DiffusivityConstants constants_;
    double viscosity_zero_;  // degrees C; -infinity for a method that has no formula
    bool sound_all_year_;    // no day's water, nor any between two days, can fail
};

// The first of the exchange at model time t that fails: a quantity of the Schmidt number's
// chain outside its domain, or a transfer velocity or equilibrium concentration that is
// not finite.
std::optional<RunFault> exchange_fault(double t);

// Why an evaluation of the model at t left y or f (ModelState order) not all finite: the
// first of the exchange (exchange_fault), the state and the rates that fails.
// nullopt when every value is finite.
std::optional<RunFault> non_finite_fault(double t, std::span<const double> y,
                                         std::span<const double> f);

// The text of the box that tells the user of the fault, lines apart by "\n", at most 255
// characters: the model time, the quantity and its value, what fed it at that time (the
// forcing it reads, or the initial concentration for a state at time 0), and for a cubic
// of the water temperature where it is above 0.
std::string run_fault_text(const RunFault& fault);
