#pragma once
// One model run on the worker thread: the run set-up (title line, first concentration
// scale, initial state, results header), the integration by the driver, and the output
// handler that the driver calls at time 0 and at every output time. The handler stores
// the three concentration curves in results_chart, rescales them when they outgrow the
// concentration axis, has the results chart draw the newest segment, writes the results
// line, waits while the run is paused and ends the run when a stop was requested.
//
// The engine does not link the charts: the run draws through the routine installed by
// install_results_plotter (the program installs plot_results of charts/results_chart.h
// at start-up). With none installed nothing is drawn.
//
// Threads: run_model and handle_output_point run on the worker thread; they read
// run_control.running and run_control.paused once per output point.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/integrator_driver.h"
#include "engine/model_equations.h"

// Slots of each curve in ResultsChart::plot_points (points).
inline constexpr int32_t PLOT_POINT_SLOTS = 10000;
// The three curves, in this order in every array of the chart.
inline constexpr int32_t CURVE_COUNT = 3;
enum ResultsCurve : int32_t {
    HYPOLIMNION_CURVE = 1,
    EPILIMNION_CURVE = 2,
    EQUILIBRIUM_CURVE = 3,
};

// The results chart's data, filled by the run and drawn by the results chart.
// Indices are those of the chart library's data arrays, from 1, first index fastest:
// plot_points (c, i, k) with c = 1 time, 2 value; point i; curve k.
struct ResultsChart {
    // (c, i, k) at [(c - 1) + 2 (i - 1) + 2 PLOT_POINT_SLOTS (k - 1)]: c = 1 the time
    // (years), c = 2 the concentration (ug/L) multiplied by y_scale.
    std::array<double, 2 * PLOT_POINT_SLOTS * CURVE_COUNT> plot_points{};
    int32_t stored_points = 0;    // points of the current run held in plot_points
    int32_t declared_ranges = 0;  // data ranges declared to the axes: output count + 10,
                                  // one less for every segment drawn
    double y_scale = 0.0;         // power of ten multiplying every plotted value (ug/L)
    double y_max = 0.0;           // top of the concentration axis (plotted units)
    bool chart_drawn = false;     // false: the next drawing redraws the whole chart
    bool first_plot = false;      // true: the next full redraw checks the main window
    std::array<double, 2> segment_x{};  // model times (days) of the previous and current point
    // (k, i) at [(k - 1) + 3 (i - 1)]: i = 1 the previous, 2 the current plotted value
    // of curve k.
    std::array<double, 2 * CURVE_COUNT> segment_y{};

    double& plot_time(int32_t i, int32_t k) { return plot_points[plot_index(1, i, k)]; }
    double& plot_value(int32_t i, int32_t k) { return plot_points[plot_index(2, i, k)]; }
    double& segment_value(int32_t k, int32_t i) { return segment_y[segment_index(k, i)]; }
    double plot_time(int32_t i, int32_t k) const { return plot_points[plot_index(1, i, k)]; }
    double plot_value(int32_t i, int32_t k) const { return plot_points[plot_index(2, i, k)]; }
    double segment_value(int32_t k, int32_t i) const { return segment_y[segment_index(k, i)]; }

    static std::size_t plot_index(int32_t c, int32_t i, int32_t k) {
        return static_cast<std::size_t>((c - 1) + 2 * (i - 1) + 2 * PLOT_POINT_SLOTS * (k - 1));
    }
    static std::size_t segment_index(int32_t k, int32_t i) {
        return static_cast<std::size_t>((k - 1) + CURVE_COUNT * (i - 1));
    }
};

// The integrated state of the run and the chart's data, one instance each.
extern ModelState model_state;
extern ResultsChart results_chart;

// plot_results(segment_x, segment_y, n): n times (days) and 3 x n plotted values in the
// layout of ResultsChart::segment_y.
using ResultsPlotter = void (*)(std::span<const double> segment_x,
                                std::span<const double> segment_y, int32_t n);
// Installs the routine that draws the results chart (nullptr: draw nothing).
void install_results_plotter(ResultsPlotter plotter);

// Evaluations of the model equations by the integration of the current or last run.
int64_t run_derivative_evaluations();
// Right-hand sides the integrator asked for in the current or last run after its model
// stopped being sound: each one held at 0, so that the state stands still until the next
// output point ends the run.
int64_t run_held_evaluations();

// The worker thread's routine: run_model; the thread then ends.
void run_model_thread();

// One run from model time 0 to total_time_years x 365 days.
void run_model();

// The state a run starts from: the layer volumes at time 0 and both layers at the
// initial concentration of the set-up.
ModelState initial_model_state();

// The driver's output routine. t: on entry the output time (days), on return the next
// output time wanted. y: the five state values at t. STOP when the run was stopped.
OutputAction handle_output_point(double& t, std::span<const double> y);

// The run's first concentration scale from the day tables and the set-up: sets
// results_chart.y_scale and y_max.
void set_first_concentration_scale();

// Puts model_state, results_chart and the handler's previous point back to their
// program-start values; the installed plotter stays. For tests.
void reset_model_run();

// reset_model_run, reset_results_file and reset_run_control together: every record the
// run owns back to program start. For tests.
void reset_run_records();
