#pragma once
// The rules the diffusivity and solubility coefficients meet wherever they are typed
// (dialogs 113 and 114) or read (a parameter file), each with the text that names its
// fault. A parameter file's box puts a line of its own after the text.

#include <cstdint>
#include <string_view>

#include "engine/model_data.h"

// Molar volume of the Wilke-Chang form (ml/mol): above 0.
inline constexpr std::string_view MOLAR_VOLUME_FAULT_TEXT =
    "Error reading molar volume\nVolume must be >0 and numeric";
constexpr bool molar_volume_allowed(double molar_volume) { return molar_volume > 0.0; }

// The six Ostwald coefficients a0, a1, a2, B1, B2, B3: not all exactly 0.
inline constexpr std::string_view OSTWALD_ALL_ZERO_TEXT = "Error:  All coefficients cannot = 0.0";
bool ostwald_coefficients_all_zero(const ModelParameters& p);

// Salinity of the Ostwald form (per mille): 0 or more.
inline constexpr std::string_view SALINITY_FAULT_TEXT = "Error reading salinity";
constexpr bool salinity_allowed(double salinity) { return salinity >= 0.0; }

// True when diffusivity (or solubility) of `method` with the coefficients now in
// model_parameters is above 0 at every whole temperature from 1 to 40 deg C; a value that
// is not a number is none above 0.
bool diffusivity_positive_from_1_to_40(int32_t method);
bool solubility_positive_from_1_to_40(int32_t method);
