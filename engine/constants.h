#pragma once
// Named constants shared by the lake model engine, each with its unit.

#include <cstdint>

#include "platform/numbers.h"

// Days in the model year; every forcing series repeats with this period (days).
inline constexpr int32_t DAYS_PER_YEAR = 365;

// Months in the model year; a monthly series holds one point per month.
inline constexpr int32_t MONTHS_PER_YEAR = 12;

// Number of forcing series, SeriesIndex 1 to SERIES_COUNT.
inline constexpr int32_t SERIES_COUNT = 14;

// Largest number of output points of one run: total_time_years x 365 / output_step_days
// may not exceed it (points).
inline constexpr int32_t MAX_OUTPUT_POINTS = 10000;

// Universal gas constant (m^3 atm / (K mol)).
inline constexpr double GAS_CONSTANT = 8.20575e-5;

// Added to a temperature in degrees Celsius to give kelvin (K).
inline constexpr double KELVIN_OFFSET = single(273.16f);
