#pragma once
// The series graph: one forcing series drawn over the 365 days of the year in the main
// window, under a title and with the value axis titled by the series' unit.
//
// It draws with the results chart's records (results_graph and its bottom X and left Y
// axes), so a paused run redraws its own chart in full when it continues. Runs on the GUI
// thread. Every ChartStatus of the library is ignored.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/constants.h"

// Draws the chart of `values` (day d at [d - 1]) in the main window's region (20, 30) to
// (620, 430): days 0 to 365 across, the values' series_y_range up. The caller has made
// sure the main window is open.
void draw_series_graph(std::string_view title, std::string_view unit,
                       std::span<const double, DAYS_PER_YEAR> values);

// Which extreme array_extreme looks for.
enum class Extreme { SMALLEST, LARGEST };

// The largest (or smallest) of a(1) .. a(n); a value replaces the current one only when
// strictly larger (strictly smaller). With n <= 1 the result is a(1). Precondition: a
// holds at least max(n, 1) values.
double array_extreme(std::span<const double> a, Extreme which, int32_t n);
