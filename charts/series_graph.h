#pragma once
// The series graph: the "Graph Data" button of dialog 118 draws the forcing series shown
// in the dialog over the 365 days of the year in the main window, waits for the user's
// OK in a "Pause" box, and gives the main window back its run title. Only a series whose
// points came from a data file is drawn; any other is refused with a text in the dialog.
//
// It draws with the results chart's records (results_graph and its bottom X and left Y
// axes), so a paused run redraws its own chart in full when it continues. Runs on the GUI
// thread. Every ChartStatus of the library is ignored.

#include <cstdint>
#include <span>

#include "platform/dialogs.h"

// Control of dialog 118 that receives the refusal (the "File Input Errors" text).
inline constexpr int GRAPH_REFUSAL_TEXT = 1167;

// Routine of the "Graph Data" button; draws the series of series_graph_buffer's
// graph_button_id. Uses only the dialog.
void on_graph_series(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// The largest of a(1) .. a(n) when mode >= 1, else the smallest; a value replaces the
// current one only when strictly larger (strictly smaller). With n <= 1 the result is
// a(1). Precondition: a holds at least max(n, 1) values.
double array_extreme(std::span<const double> a, int32_t mode, int32_t n);

// The Y range of a series whose smallest and largest values are vmin and vmax: a fifth of
// each extreme's size beyond it (for values of one sign or zero: vmin - vmin * 0.2 and
// vmax * 0.2 + vmax); a series of zeros gets -1 to 1. The range always holds the values
// and is never empty.
struct SeriesYRange {
    double low;
    double high;
};
SeriesYRange series_y_range(double vmin, double vmax);
