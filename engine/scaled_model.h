#pragma once
// The run's state in scaled form. The layer volumes (about 1e8 m^3) and concentrations
// (about 1e-6 mol/m^3) differ by fourteen orders of magnitude, so an error control that
// scales the tolerance by the largest component would let the volumes set it for all.
// The run therefore integrates z = y / s, each component divided by a fixed scale of its
// own: the volumes by a volume scale of the lake, the concentrations by a concentration
// scale, the budget by their product. Every component is then of order one, and the
// integrator's tolerance holds each quantity to the tolerance relative to its own scale.
//
// The scales are powers of two, so that scaling and unscaling are exact: a value that
// passes through z and back is unchanged bit for bit (outside the subnormal range).

#include <cstddef>
#include <span>

#include "engine/integrator.h"
#include "engine/integrator_driver.h"
#include "engine/model_equations.h"

struct StateScales {
    double volume;         // m^3
    double concentration;  // mol/m^3

    // The scale of a ModelComponent (the budget's in mol).
    double of(std::size_t component) const;
};

// Scales of the current set-up: the volume scale is the smallest power of two above the
// largest daily total volume of the lake (1 m^3 for a lake without water); the
// concentration scale the smallest power of two above the larger of
// initial_concentration (mol/m^3) and the equilibrium concentration at time 0, and at
// least above CONCENTRATION_SCALE_FLOOR.
StateScales current_state_scales(double initial_concentration);

// Smallest concentration scale (mol/m^3): a lake that starts free of the compound in an
// atmosphere free of it still gets a positive scale.
inline constexpr double CONCENTRATION_SCALE_FLOOR = 1e-12;

// z = y / s and y = z x s, component by component (MODEL_STATE_SIZE values each).
void scale_state(const StateScales& scales, std::span<const double> y, std::span<double> z);
void unscale_state(const StateScales& scales, std::span<const double> z, std::span<double> y);

// The model's right-hand side in scaled form: evaluates `model` at t on the unscaled z,
// writes the scaled derivatives into g and carries the values the model writes back
// into its state (the layer volumes, and the hypolimnion concentration of a fully mixed
// lake) back into z.
void scaled_derivatives(const StateScales& scales, DerivativesRef model, double t,
                        std::span<double> z, std::span<double> g);

// The output routine in scaled form: hands the unscaled z at t to `output`.
OutputAction scaled_output(const StateScales& scales, OutputRef output, double& t,
                           std::span<const double> z);

// Hands the unscaled z to `change`, which may rewrite it and returns true when it did,
// and carries the result back into z. Values it leaves alone come back unchanged.
void scaled_state_change(const StateScales& scales, std::span<double> z,
                         FunctionRef<bool(std::span<double> y)> change);
