#pragma once
// The results chart: the three concentration curves of a run (hypolimnion, epilimnion,
// equilibrium) against time in years, drawn in the main window as the run goes. A call
// normally adds the newest segment to the chart on the screen; when chart_drawn is false
// it draws frame, titles and four axes anew and then the first segment (the first
// drawing of a run) or every stored point (after a rescale).
//
// Reads results_chart (engine/model_run.h), which the run fills; runs on the worker
// thread. Every ChartStatus of the library is ignored.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "charts/chart_records.h"
#include "engine/model_run.h"

// The chart's records, kept for the whole process. results_graph and the first two
// axes are also the series graph's.
extern charts::Graph results_graph;
// Bottom X, left Y, top X and right Y axis, in this order.
extern std::array<charts::Axis, 4> results_axes;
// The line colours the three curves received at the last full redraw (palette).
extern std::array<int, CURVE_COUNT> curve_colours;

// Draws n points per curve: segment_x holds n times (days), segment_y 3 x n plotted
// values, (k, i) at [(k - 1) + 3 (i - 1)]. A negative n counts as 0; n is cut to what
// the arrays hold. At the first full redraw of a run a main window whose configuration
// cannot be read stops the program with "Window Not Open".
void plot_results(std::span<const double> segment_x, std::span<const double> segment_y,
                  int32_t n);

// Before a chart is drawn: false, and the program stopped with "Window Not Open", when
// the main window's configuration cannot be read.
bool main_window_open();

// The left axis title "[VOC] (x10^ e ug/L)" with e = -NINT(log10 y_scale) as I2.
std::string concentration_axis_title(double y_scale);

// Puts the chart's records back to their program-start values. For tests.
void reset_results_chart();
