#pragma once
// Forcing quantities at model time t (days from the start of the run), read from the day
// tables by periodic linear interpolation between day midpoints. Every evaluator gives
// the same value at t and t + 365. All times and results are 64-bit reals.

#include <cstdint>

#include "engine/day_table.h"

// Value of a day table at month-of-year position m (0 <= m < 12 for every model time);
// n is the number of the table's last day (365). Day j's value sits at day-of-year
// position j - 0.5; between day 365 and day 1 the table wraps over the year end.
double interpolate_daily_table(const DayTable& table, double m, int32_t n);

// Month-of-year position of model time t: 12 * (t/365 - trunc(t/365)).
double month_of_year(double t);

// Day-of-year position of model time t: 365 * (t/365 - trunc(t/365)).
double day_of_year(double t);

// Day table of series s (1 to 14) read at t.
double series_value_at(int32_t s, double t);

double voc_input_rate(double t);         // direct VOC input (mol/day)
double mixed_layer_depth(double t);      // m; 0.0 on fully mixed days
double lake_depth(double t);             // m
double epilimnion_loss_rate(double t);   // 1/day
double hypolimnion_loss_rate(double t);  // 1/day
double inflow_rate(double t);            // m^3/day
double outflow_rate(double t);           // m^3/day
double inflow_height(double t);          // m above the lake bottom
double outflow_height(double t);         // m above the lake bottom

// Day-to-day change of the mixed-layer-depth table around t (m/day), day j placed at
// position j (not j - 0.5): over day-of-year position [j, j + 1) it is M(j + 1) - M(j),
// below 1 it is M(1) - M(365). Remembers its result; a time that finds no day (not a
// number) returns the result of the previous call (0.0 at program start).
double mixed_layer_depth_rate(double t);

// Puts the remembered rate back to its program-start value 0.0.
void reset_forcing_evaluation();
