#pragma once
// The one path by which new points of a forcing series reach the data set: the caller
// puts the points into series_scratch.raw_points, spread_points_to_days spreads them onto
// a 365-day preview, and check_and_store_series_points tests the preview by the series'
// rule and, only when every day passes, replaces the series' values. A series is named by
// the control id of the button that entered it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/day_table.h"

// Points typed or loaded for one series, held until they pass their checks.
struct SeriesScratch {
    DayTable raw_points;     // the first n hold the points just entered (n = 12, 52, 365)
    DayTable daily_preview;  // their spread over days 1 to 365, day d at [d - 1]
};

// The input of the series graph.
struct SeriesGraphBuffer {
    int32_t graph_button_id;       // entry-button id of the series being graphed
    DayTable graph_values;         // the series' 365 daily values, copied from daily_forcing
    std::string loaded_file_name;  // DATA_NAME_LENGTH: the file last loaded in dialog 118
};

extern SeriesScratch series_scratch;
extern SeriesGraphBuffer series_graph_buffer;

// Spreads n points (12, 52 or 365) of `points` linearly onto the 365 days of a periodic
// year: point k at position k - 0.5, day d at d * n/365 (the factor in single precision).
// 365 points are copied. Any other n leaves `days` unchanged; the result tells.
bool spread_points(const double* points, int32_t n, DayTable& days);

// spread_points of series_scratch.raw_points 1 to n into series_scratch.daily_preview.
void spread_points_to_days(int32_t n);

// The series that an entry control id names (first id: the series' enter_button_id;
// 1151 and 1089 are the runtime dialog's VOC input and atmospheric VOC buttons), or none.
std::optional<int32_t> series_for_control(int32_t control_id);

// For an id of a series: series := its SeriesIndex and graph_values := its day table.
// Any other id changes nothing.
void select_series_for_control(int32_t control_id, int32_t& series);

// The rule that every value of a series meets wherever it is entered or read: none for
// the temperatures, v > 0 for the pressure and the lake depth, v >= 0 for every other
// series. The depths are tested against each other and the profile besides.
bool meets_series_value_rule(int32_t series, double v);

// Tests every day of daily_preview (spread from raw_points 1 to n just before) by the
// rule of the series named by control_id; ok is true when every day passes. Only then are
// the series' values replaced by raw_points 1 to n; npoints, need_entry and the day table
// are the caller's. An id of no series gives ok true and stores nothing.
void check_and_store_series_points(int32_t n, int32_t control_id, bool& ok);

// Puts the scratch and the graph buffer back to their program-start state.
void reset_series_store();
