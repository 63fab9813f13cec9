/*
 * Computes the air-water exchange quantities from the day-table forcing and the compound set-up in
 * model_parameters. transfer_velocity samples wind and the two temperatures through
 * surface_forcing_at and returns 0 in still air. Otherwise it combines the solubility, the Schmidt
 * number from schmidt_terms, and the air-side and water-side velocities into one overall velocity.
 * The diffusivity path splits into diffusivity_constants, which takes the molar-volume power once,
 * and diffusivity_by, which applies it at each temperature, so a caller can reuse the constants
 * over a run. Unknown method codes give NOT_A_NUMBER, and that value flows on through every later
 * formula.
 */
#include "engine/exchange.h"

#include <cmath>
#include <limits>

#include "engine/constants.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "platform/numbers.h"

namespace {

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

double kelvin(double celsius) { return celsius + KELVIN_OFFSET; }

// d0 + d1*T + d2*T^2 + d3*T^3, term by term from the constant.
double cubic(double d0, double d1, double d2, double d3, double x) {
    return d0 + d1 * x + d2 * x * x + d3 * x * x * x;
}

// Square-root correction of an air-side velocity for the air temperature (degrees C).
double air_temperature_correction(double air_temperature) {
    // The ratio is about 1 at an air temperature of 20 degrees C, since 20 + 273.16 = 293.16.
    // Colder air gives a factor below 1.
    return std::sqrt(kelvin(air_temperature) / single(293.16f));
}

// The forcing that the transfer velocity and the evaporation read at t.
struct SurfaceForcing {
    double wind_speed;         // m/s
    double water_temperature;  // degrees C
    double air_temperature;    // degrees C
};

// One sample of the three series serves all of a routine's formulas, so they all see the same
// forcing at t.
SurfaceForcing surface_forcing_at(double t) {
    return {series_value_at(WIND_SPEED, t), series_value_at(WATER_TEMPERATURE, t),
            series_value_at(AIR_TEMPERATURE, t)};
}

// D by the constants' method (see diffusivity).
double diffusivity_by(const DiffusivityConstants& constants, double temperature) {
    switch (constants.method) {
    case MOLAR_VOLUME_FORM:
        return single(4.7199e-7f) * kelvin(temperature) /
               (water_dynamic_viscosity(temperature) * constants.molar_volume_power);
    case SCHMIDT_POLYNOMIAL: {
        const double schmidt = schmidt_polynomial(temperature);
        // A zero Sc gives D = 0. schmidt_terms then gets an infinite Schmidt number, kw becomes 0,
        // 1/kw is infinite, and transfer_velocity comes out as 0.
        return schmidt == 0.0 ? 0.0 : water_kinematic_viscosity(temperature) / schmidt;
    }
    default:
        return NOT_A_NUMBER;
    }
}

}  // namespace

double water_dynamic_viscosity(double temperature) {
    return cubic(single(1.7825047f), -single(0.0575921f), single(0.00111378f),
                 -single(9.55317e-6f), temperature);
}

double water_kinematic_viscosity(double temperature) {
    return cubic(single(0.017826598f), -single(0.000576464f), single(1.12266e-5f),
                 -single(9.66507e-8f), temperature);
}

double schmidt_polynomial(double temperature) {
    const ModelParameters& p = model_parameters;
    return cubic(p.schmidt_d0, p.schmidt_d1, p.schmidt_d2, p.schmidt_d3, temperature);
}

// The power depends only on molar_volume, so constants built once must be rebuilt if that
// parameter changes.
DiffusivityConstants diffusivity_constants(std::int32_t method) {
    const double power = method == MOLAR_VOLUME_FORM
                             ? std::pow(model_parameters.molar_volume, single(0.6f))
                             : 0.0;
    return {method, power};
}

// Rebuilds the constants on every call, one pow per call for MOLAR_VOLUME_FORM.
double diffusivity(double temperature, std::int32_t method) {
    return diffusivity_by(diffusivity_constants(method), temperature);
}

double solubility(double temperature, std::int32_t method) {
    const ModelParameters& p = model_parameters;
    const double tk = kelvin(temperature);
    switch (method) {
    case EXP_AB:
        return 1.0 / std::exp(p.solubility_a - p.solubility_b / tk);
    case OSTWALD_POLYNOMIAL: {
        // x is TK/100, but the next line divides 100 by tk, so 100/tk and 1/x may differ in their
        // last bits.
        const double x = tk * single(0.01f);
        const double salinity_term =
            p.salinity * (p.ostwald_b1 + p.ostwald_b2 * x + p.ostwald_b3 * x * x);
        const double ostwald = std::exp(p.ostwald_a0 + p.ostwald_a1 * (100.0 / tk) +
                                        p.ostwald_a2 * std::log(x) + salinity_term);
        return 1000.0 * ostwald / (single(0.0820575f) * tk);
    }
    default:
        return NOT_A_NUMBER;
    }
}

SchmidtTerms schmidt_terms(double water_temperature) {
    return schmidt_terms(water_temperature,
                         diffusivity_constants(model_parameters.diffusivity_method));
}

SchmidtTerms schmidt_terms(double water_temperature, const DiffusivityConstants& constants) {
    SchmidtTerms terms{};
    terms.diffusivity = diffusivity_by(constants, water_temperature);
    terms.kinematic_viscosity = water_kinematic_viscosity(water_temperature);
    terms.schmidt_number = terms.kinematic_viscosity / terms.diffusivity;
    return terms;
}

bool wind_drives_exchange(double wind_speed) { return wind_speed > 0.0; }

double air_side_transfer_velocity(double wind_speed, double air_temperature) {
    // For a molecular_weight of 18 the square root is 1. At U = 5 m/s and 20 degrees C, ka is
    // about 5 * 0.0015 = 0.0075 m/s.
    return wind_speed * single(0.15f) * single(0.01f) *
           air_temperature_correction(air_temperature) *
           std::sqrt(18.0 / model_parameters.molecular_weight);
}

double water_side_transfer_velocity(double wind_speed, double schmidt_number) {
    // At Sc = 600 and U = 1 m/s, kw = 0.0045 / 3600 = 1.25e-6 m/s.
    return single(0.0045f) * std::sqrt(600.0 / schmidt_number) *
           std::pow(wind_speed, single(1.64f)) / 3600.0;
}

double saturation_vapour_pressure(double water_temperature) {
    const double tk = kelvin(water_temperature);
    const double es = std::exp(single(31.400414f) - single(67.88619f) * (100.0 / tk) -
                               single(5.0016203f) * std::log(tk * single(0.01f))) /
                      760.0;
    return static_cast<float>(es);
}

double transfer_velocity(double t) {
    const SurfaceForcing f = surface_forcing_at(t);
    // The early return skips the solubility and Schmidt terms, so a bad method code gives no NaN
    // in still air.
    if (!wind_drives_exchange(f.wind_speed)) return 0.0;
    const double h = solubility(f.water_temperature, model_parameters.solubility_method);
    const double schmidt = schmidt_terms(f.water_temperature).schmidt_number;
    const double ka = air_side_transfer_velocity(f.wind_speed, f.air_temperature);  // m/s
    const double kw = water_side_transfer_velocity(f.wind_speed, schmidt);           // m/s
    // The two resistances add in series: 1/kL = 1/kw + H R TK / ka. The factor 86400 turns m/s
    // into m/day. If ka is very large, kL is close to kw * 86400.
    return 86400.0 / (1.0 / kw + h * GAS_CONSTANT * kelvin(f.water_temperature) / ka);
}

double equilibrium_concentration(double t) {
    const double water_temperature = series_value_at(WATER_TEMPERATURE, t);
    const double air_concentration = series_value_at(ATM_VOC_CONC, t);  // ppbv
    const double pressure = series_value_at(ATM_PRESSURE, t);           // atm
    // ppbv times 1e-9 is a mole fraction, and times the pressure a partial pressure in atm. H in
    // mol/(m^3 atm) then gives mol/m^3.
    return solubility(water_temperature, model_parameters.solubility_method) *
           (air_concentration * 1e-9) * pressure;
}

double evaporation_rate(double t) {
    const SurfaceForcing f = surface_forcing_at(t);
    // Unlike transfer_velocity, there is no still-air cut-off: at U = 0, kv is still 0.003 m/s
    // times the temperature factor.
    const double kv = (single(0.2f) * f.wind_speed + single(0.3f)) * single(0.01f) *
                      air_temperature_correction(f.air_temperature);  // m/s
    const double es = saturation_vapour_pressure(f.water_temperature);  // atm
    // A relative_humidity of 1 gives a zero deficit and no evaporation. Above 1 the deficit and
    // the result turn negative.
    const double vapour_deficit = (1.0 - model_parameters.relative_humidity) * es /
                                  (GAS_CONSTANT * kelvin(f.water_temperature));  // mol/m^3
    return kv * 1555200.0 * vapour_deficit * single(0.001f);
}
