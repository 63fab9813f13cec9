#pragma once
// Small helpers shared by the integrator's routines.

#include <cstddef>
#include <cstring>

namespace integrator_support {

// Smallest step (x units per unit of the range): twice the unit roundoff.
inline constexpr double MIN_STEP_FACTOR = 4.440892098500626e-16;

// +1 for v >= 0, -1 otherwise (-1 for not-a-number).
inline double direction_sign(double v) { return v >= 0.0 ? 1.0 : -1.0; }

// Copies n reals.
inline void copy_values(const double* from, double* to, int n) {
    std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(double));
}

}  // namespace integrator_support
