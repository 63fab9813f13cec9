#pragma once
// The day tables: every forcing series spread onto the 365 days of the model year, and
// the daily layer volumes. Day d of a table is entry [d - 1]; readers place it at the
// middle of day d, day-of-year position d - 0.5 (forcing_evaluation.h).
//
// Preconditions (programmer input, not checked): a series number s is 1 to 14, a day d
// is 1 to 365, and a series' npoints is 12, 52 or 365 and equals values.size().

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/constants.h"

// 365 reals, day d at [d - 1].
using DayTable = std::array<double, DAYS_PER_YEAR>;

// Seventeen tables of 365 reals.
struct DailyForcing {
    DayTable day_numbers;                             // 1.0, 2.0, ..., 365.0 (day)
    std::array<DayTable, SERIES_COUNT> series_tables; // see daily_values
    DayTable daily_epilimnion_volume;                 // epilimnion volume on each day (m^3)
    DayTable daily_hypolimnion_volume;                // hypolimnion volume on each day (m^3)

    // The day table of series s (1 to 14), in the series' entry unit, except:
    // VOC_INPUT is held per day (kg/day); WIND_SPEED entered monthly or weekly is a
    // three-day running mean; MIXED_LAYER_DEPTH holds 0.0 on fully mixed days and a
    // ramp after such days.
    DayTable& daily_values(int32_t s) { return series_tables[static_cast<std::size_t>(s - 1)]; }
    const DayTable& daily_values(int32_t s) const {
        return series_tables[static_cast<std::size_t>(s - 1)];
    }
    bool operator==(const DailyForcing&) const = default;
};

extern DailyForcing daily_forcing;

// Set when MIXED_LAYER_DEPTH is prepared for the first time, never cleared.
extern bool mld_prepared;
// Ramp length (days) last used by the mixed-layer step; 0 at program start.
extern int32_t mld_ramp_days;

// Rebuilds the day table of series s from its values and npoints: 365 points are copied;
// 12 or 52 points are interpolated between interval midpoints with a periodic wrap (steps
// for the inflow/outflow volume and height series), the wind then gets a three-day
// running mean and the VOC input is turned into an amount per day. For LAKE_DEPTH also
// sets lake_profile.max_lake_depth; for LAKE_DEPTH and MIXED_LAYER_DEPTH runs the
// mixed-layer step (once MIXED_LAYER_DEPTH has been prepared). After new lake depths,
// prepare MIXED_LAYER_DEPTH again so that the step ends on them.
void prepare_daily_series(int32_t s);

// prepare_daily_series for s = 1, 2, ..., 14 in this order.
void prepare_all_daily_series();

// For every day d, position x = d * scale * f in point units (point k at k - 0.5), finds
// the points around x (wrapping from point n to point 1 over the year end) and stores day
// d through interpolate_day_value. scale is the length of a day (1.0), n the number of
// points (12 or 52), f = n/365 as a 32-bit real.
void interpolate_series_to_days(double scale, int32_t n, int32_t s, double f);

// Stores day d of series s from points i1 and i2 (1-based) at position x, point i1 lying
// at x1: the value of i2 for the four step series (INFLOW_VOLUME to OUTFLOW_HEIGHT),
// a + (x - x1) * (b - a) for every other series.
void interpolate_day_value(int32_t i1, int32_t i2, int32_t d, int32_t s, double x, double x1);

// Replaces the day table of series s, in place, by its centred periodic running mean over
// w days (w >= 1); each day's window takes its newest day from the table as it stands at
// that moment, so the window of day 365 takes the averaged day 1.
void apply_running_mean(int32_t s, int32_t w);

// Day d of the day table of series s.
double daily_value(int32_t s, int32_t d);
void set_daily_value(int32_t s, double v, int32_t d);

// day_numbers(d) := d for d = 1 to 365.
void fill_day_numbers();

// Puts the day tables (all zero) and the preparation state back to program start.
void reset_day_tables();
