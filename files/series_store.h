#pragma once
// The one path by which new points of a forcing series reach the data set: the caller
// puts the points into series_scratch.raw_points, spread_points_to_days spreads them onto
// a 365-day preview, and check_and_store_series_points tests each point by the series'
// range and the preview by the series' rule and, only when every point and every day
// passes, replaces the series' values. A series is named by the control id of the button
// that entered it (series_of_button, series_table.h).

#include <cstdint>

#include "engine/day_table.h"

// Points typed or loaded for one series, held until they pass their checks.
struct SeriesScratch {
    DayTable raw_points;     // the first n hold the points just entered (n = 12, 52, 365)
    DayTable daily_preview;  // their spread over days 1 to 365, day d at [d - 1]
};

extern SeriesScratch series_scratch;

// Spreads raw_points 1 to n (12, 52 or 365) linearly onto the 365 days of a periodic
// year in daily_preview: point k at position k - 0.5, day d at d * n/365 (the factor in
// single precision). 365 points are copied. Any other n leaves daily_preview unchanged.
void spread_points_to_days(int32_t n);

// Whether each of raw_points 1 to n (at most 365) lies in the range of series s
// (meets_series_value_rule), as each month typed into the monthly dialog must: a point
// outside its range is refused even where the days it spreads to all lie inside. The
// depths' tests against each other and the profile are the callers'.
// Precondition: 1 <= s <= SERIES_COUNT.
bool raw_points_in_range(int32_t n, int32_t s);

// Tests raw_points 1 to n by raw_points_in_range and every day of daily_preview (spread
// from them just before) by the rule of the series named by control_id; true when every
// point and every day passes. Only then are the series' values replaced by raw_points 1
// to n; npoints, need_entry and the day table are the caller's. An id of no series gives
// true and stores nothing.
bool check_and_store_series_points(int32_t n, int32_t control_id);

// The one test of the mixed layer against the lake, made by the parameter-file reader,
// the data-file loaders and dialog 105 alike: true when on every day d the mixed-layer
// depth mixed_layer_days[d] is at most the lake depth lake_days[d] (m), both tables being
// the linear spreads of their series' points. The run reads the two depths only from
// their day tables, which are these spreads, so a point above the lake whose days all
// stay within it reaches the run as sound days; a day at the lake depth is a fully mixed
// day, and a day above it would put the thermocline below the lake bottom.
bool mixed_layer_days_within_lake(const DayTable& mixed_layer_days, const DayTable& lake_days);

// Puts the scratch back to its program-start state.
void reset_series_store();
