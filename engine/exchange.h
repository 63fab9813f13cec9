#pragma once
// Air-water exchange of the compound and of water vapour.
//
// transfer_velocity, equilibrium_concentration and evaporation_rate read the forcing at a
// model time t (days) from the day tables; diffusivity and solubility take a water
// temperature and a method code. Every routine reads the compound set-up from the global
// ModelParameters and keeps no state. Nothing is reported: division by zero, overflow and
// invalid operations give infinities or not-a-number values, which are passed on.
//
// Temperatures are in degrees C; a kelvin temperature is T + 273.16 (single).

#include <cstdint>

// Dynamic viscosity of water mu(T) in centipoise, T in degrees C.
double water_dynamic_viscosity(double temperature);
// Kinematic viscosity of water nu(T) in cm^2/s, T in degrees C.
double water_kinematic_viscosity(double temperature);

// The Schmidt polynomial Sc(T) = schmidt_d0 + schmidt_d1 T + schmidt_d2 T^2 + schmidt_d3 T^3
// of the set-up, T in degrees C.
double schmidt_polynomial(double temperature);

// What the diffusivity takes from the set-up besides the water temperature, constant over
// a run: the method and, for MOLAR_VOLUME_FORM, Vb^0.6 (single) of the compound's
// molar_volume Vb (ml/mol); 0 for the other methods, which do not read it.
struct DiffusivityConstants {
    std::int32_t method;        // DiffusivityMethod code
    double molar_volume_power;  // (ml/mol)^0.6
};
DiffusivityConstants diffusivity_constants(std::int32_t method);

// Molecular diffusivity D of the compound in water (cm^2/s) at the water temperature
// (degrees C). method is a DiffusivityMethod code: MOLAR_VOLUME_FORM (Wilke-Chang, from
// molar_volume) or SCHMIDT_POLYNOMIAL (nu(T) / Sc(T) with schmidt_d0..d3; 0 when Sc(T) is
// exactly 0). Any other code gives not-a-number.
double diffusivity(double temperature, std::int32_t method);

// Solubility H of the compound (mol/(m^3 atm)) at the water temperature (degrees C).
// method is a SolubilityMethod code: EXP_AB (1 / exp(A - B/TK)) or OSTWALD_POLYNOMIAL
// (Wanninkhof's Ostwald form with salinity). Any other code gives not-a-number.
double solubility(double temperature, std::int32_t method);

// The Schmidt number of the compound in water and what it is computed from, at a water
// temperature (degrees C); the diffusivity by the set-up's diffusivity_method, or by the
// constants given.
struct SchmidtTerms {
    double diffusivity;          // D, cm^2/s
    double kinematic_viscosity;  // nu(T), cm^2/s
    double schmidt_number;       // Sc = nu(T) / D
};
SchmidtTerms schmidt_terms(double water_temperature);
SchmidtTerms schmidt_terms(double water_temperature, const DiffusivityConstants& constants);

// Whether a wind speed (m/s) drives the air-water exchange: above 0. In still air (or a
// wind that is not a number) the transfer velocity is 0 and reads nothing else.
bool wind_drives_exchange(double wind_speed);

// Air-side transfer velocity of the compound ka (m/s) at wind speed U (m/s) and air
// temperature Ta (degrees C), for the compound's molecular_weight.
double air_side_transfer_velocity(double wind_speed, double air_temperature);
// Water-side transfer velocity kw (m/s) at wind speed U (m/s) and Schmidt number Sc.
double water_side_transfer_velocity(double wind_speed, double schmidt_number);
// Saturation vapour pressure of water es (atm) at the water temperature (degrees C),
// rounded to single precision.
double saturation_vapour_pressure(double water_temperature);

// Overall air-water transfer velocity kL (m/day) at model time t; 0 unless the wind
// speed at t is above 0.
double transfer_velocity(double t);
// Concentration in equilibrium with the atmosphere Cs (mol/m^3) at model time t.
double equilibrium_concentration(double t);
// Evaporation E (mm/day) at model time t.
double evaporation_rate(double t);
