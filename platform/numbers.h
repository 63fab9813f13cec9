#pragma once
// Numeric helpers shared by every layer.

#include <cmath>

// A constant the model takes in 32-bit precision: the nearest float to the decimal,
// widened to double before use. Write such constants as single(88.15f).
constexpr double single(float value) { return static_cast<double>(value); }

// Rounds halves away from zero, as the model's "nearest integer" does.
inline long long nearest_integer(double value) { return std::llround(value); }
