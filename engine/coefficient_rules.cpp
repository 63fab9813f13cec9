/*
 * Checks the coefficient rules: the Ostwald coefficients by exact comparison with zero, and
 * diffusivity or solubility by sampling the 40 whole temperatures from 1 to 40 deg C.
 */
#include "engine/coefficient_rules.h"

#include "engine/exchange.h"

namespace {

constexpr double LOWEST_TEST_TEMPERATURE = 1.0;   // deg C
constexpr double HIGHEST_TEST_TEMPERATURE = 40.0; // deg C

template <typename Parameterisation>
bool positive_from_1_to_40(Parameterisation value, int32_t method) {
    for (double t = LOWEST_TEST_TEMPERATURE; t <= HIGHEST_TEST_TEMPERATURE; t += 1.0) {
        // Stops at the first failing temperature; a NaN fails because the comparison is false.
        if (!(value(t, method) > 0.0)) return false;
    }
    return true;
}

}  // namespace

bool ostwald_coefficients_all_zero(const ModelParameters& p) {
    return p.ostwald_a0 == 0.0 && p.ostwald_a1 == 0.0 && p.ostwald_a2 == 0.0 &&
           p.ostwald_b1 == 0.0 && p.ostwald_b2 == 0.0 && p.ostwald_b3 == 0.0;
}

bool diffusivity_positive_from_1_to_40(int32_t method) {
    return positive_from_1_to_40(diffusivity, method);
}

bool solubility_positive_from_1_to_40(int32_t method) {
    return positive_from_1_to_40(solubility, method);
}
