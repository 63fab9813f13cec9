/*
 * Converts the run's state between physical units and scaled units by dividing or multiplying each
 * component by a power-of-two scale. The scales come from the day table's lake volumes and from
 * the starting and equilibrium concentrations. Each scaled wrapper unscales z into a local state,
 * calls the model, output or change routine on it, and scales the results back, so the integrator
 * only ever sees z.
 */
#include "engine/scaled_model.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/model_equations.h"

namespace {

using State = std::array<double, MODEL_STATE_SIZE>;

// The smallest power of two above v (v positive and finite).
double power_of_two_above(double v) {
    // frexp gives a mantissa in [0.5, 1), so 2^exponent is strictly above v: 1e8 gives 134217728,
    // and 8 = 0.5 x 2^4 gives 16, not 8.
    int exponent = 0;
    std::frexp(v, &exponent);  // v = m 2^exponent, 0.5 <= m < 1
    return std::ldexp(1.0, exponent);
}

// The largest finite total of the two layers' daily volumes (m^3); 0 when none is positive.
double largest_daily_lake_volume() {
    double largest = 0.0;
    for (int32_t d = 0; d < DAYS_PER_YEAR; ++d) {
        const double total = daily_forcing.daily_epilimnion_volume[static_cast<std::size_t>(d)] +
                             daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(d)];
        // Non-finite totals are skipped, so the volume scale stays finite.
        if (std::isfinite(total) && total > largest) largest = total;
    }
    return largest;
}

// The larger of a and b, passing over values that are not finite.
double larger_finite(double a, double b) {
    // If both values are non-finite, b is returned; current_state_scales always passes the finite
    // floor on one side, so its concentration scale stays finite.
    if (!std::isfinite(a)) return b;
    if (!std::isfinite(b)) return a;
    return std::max(a, b);
}

}  // namespace

double StateScales::of(std::size_t component) const {
    switch (component) {
    case V_EPI:
    case V_HYP: return volume;
    case C_EPI:
    case C_HYP: return concentration;
    // The budget takes the product of two powers of two, so its scaling is exact as well.
    default: return volume * concentration;
    }
}

StateScales current_state_scales(double initial_concentration) {
    const double volume = largest_daily_lake_volume();
    const double concentration = larger_finite(
        CONCENTRATION_SCALE_FLOOR,
        larger_finite(initial_concentration, equilibrium_concentration(0.0)));
    // power_of_two_above needs a positive argument, so a lake without water takes 1 m^3.
    return {volume > 0.0 ? power_of_two_above(volume) : 1.0,
            power_of_two_above(concentration)};
}

void scale_state(const StateScales& scales, std::span<const double> y, std::span<double> z) {
    for (std::size_t i = 0; i < MODEL_STATE_SIZE; ++i) z[i] = y[i] / scales.of(i);
}

void unscale_state(const StateScales& scales, std::span<const double> z, std::span<double> y) {
    for (std::size_t i = 0; i < MODEL_STATE_SIZE; ++i) y[i] = z[i] * scales.of(i);
}

void scaled_derivatives(const StateScales& scales, DerivativesRef model, double t,
                        std::span<double> z, std::span<double> g) {
    State y{};
    State f{};
    unscale_state(scales, z, y);
    model(t, y, f);
    scale_state(scales, f, g);
    // Exact scaling returns an unchanged hypolimnion concentration as it was.
    for (const std::size_t written : {V_EPI, V_HYP, C_HYP}) {
        z[written] = y[written] / scales.of(written);
    }
}

OutputAction scaled_output(const StateScales& scales, OutputRef output, double& t,
                           std::span<const double> z) {
    State y{};
    unscale_state(scales, z, y);
    return output(t, y);
}

void scaled_state_change(const StateScales& scales, std::span<double> z,
                         FunctionRef<bool(std::span<double> y)> change) {
    State y{};
    unscale_state(scales, z, y);
    // When change returns false, z is left untouched.
    if (change(y)) scale_state(scales, y, z);
}
