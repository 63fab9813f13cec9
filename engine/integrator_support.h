#pragma once
// Small helpers shared by the integrator's routines.

#include <cstddef>
#include <cstring>

namespace integrator_support {

// +1 for v >= 0, -1 otherwise (-1 for not-a-number).
inline double direction_sign(double v) { return v >= 0.0 ? 1.0 : -1.0; }

// Copies n reals.
inline void copy_values(const double* from, double* to, int n) {
    std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(double));
}

}  // namespace integrator_support
