/*
 * Draws the run's three curves into the main window through chart records held at file scope.
 * plot_results packs each call's points into x,y pairs. Once results_chart.chart_drawn is set, it
 * draws only those points. Otherwise redraw_chart rebuilds the graph, ranges and four axes, draws
 * the axes, sets chart_drawn, and then draws either that first segment or the stored history.
 * Curve colours are taken at the full redraw and reused by every later draw.
 */
#include "charts/results_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/axes.h"
#include "charts/chart_defaults.h"
#include "charts/data_ranges.h"
#include "charts/program_axis_style.h"
#include "engine/model_data.h"
#include "platform/field_format.h"
#include "platform/numbers.h"
#include "platform/windowing.h"


using charts::Axis;
using charts::DataRange;

charts::Graph results_graph;
std::array<Axis, 4> results_axes;
std::array<int, CURVE_COUNT> curve_colours{};

namespace {

// Positions in results_axes; the ranges are always drawn against BOTTOM_X and LEFT_Y.
enum AxisSlot : std::size_t { BOTTOM_X = 0, LEFT_Y = 1, TOP_X = 2, RIGHT_Y = 3 };

// Ranges of the newest segment; default_results_axis defaults the axes from them, so they must be
// set up before set_up_axes runs.
std::array<DataRange, CURVE_COUNT> segment_ranges;
std::array<DataRange, CURVE_COUNT> history_ranges;

constexpr const char* RANGE_TITLES[CURVE_COUNT] = {"11", "22", "33"};

// data(c, i, k) of n points per curve: c = 1 the time in years, 2 the plotted value.
std::vector<double> segment_data(std::span<const double> segment_x,
                                 std::span<const double> segment_y, int32_t n) {
    // Curve k fills 2n values from 2n(k - 1) as x,y pairs. With n = 2, curve 1 fills 0 to 3, curve
    // 2 fills 4 to 7 and curve 3 fills 8 to 11, so point i = 2 of curve 2 starts at 2 + 4 = 6.
    std::vector<double> data(static_cast<std::size_t>(2 * n * CURVE_COUNT));
    for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
        for (int32_t i = 1; i <= n; ++i) {
            const auto at = static_cast<std::size_t>(2 * (i - 1) + 2 * n * (k - 1));
            data[at] = segment_x[static_cast<std::size_t>(i - 1)] / 365.0;
            data[at + 1] = segment_y[ResultsChart::segment_index(k, i)];
        }
    }
    return data;
}

// The stored points of the three curves, copied from plot_points.
std::vector<double> history_data(int32_t points) {
    std::vector<double> data;
    data.reserve(static_cast<std::size_t>(2 * points * CURVE_COUNT));
    for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
        // Each curve's stored pairs are read as one contiguous run of 2 x points values, so the
        // result has segment_data's layout.
        const auto first = results_chart.plot_points.begin() +
                           static_cast<std::ptrdiff_t>(ResultsChart::plot_index(1, 1, k));
        data.insert(data.end(), first, first + 2 * points);
    }
    return data;
}

// Defaults the three ranges over `data` and gives them the chart's own settings; with
// `take_colours` the defaulted line colours become the curve colours, otherwise the
// curve colours replace them.
void set_up_ranges(int32_t points, const std::vector<double>& data,
                   std::array<DataRange, CURVE_COUNT>& ranges, bool take_colours) {
    charts::default_data_ranges(results_graph, points, data, ranges);
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        DataRange& range = ranges[k];
        range.title = RANGE_TITLES[k];
        range.legend_font = results_graph.title_font;
        range.marker = 0;
        range.points = points;
        // Only the full redraw passes true; later draws get the colours recorded then, so each
        // curve keeps its colour.
        if (take_colours) {
            curve_colours[k] = range.line_colour;
        } else {
            range.line_colour = curve_colours[k];
        }
    }
}

void draw_ranges(const std::vector<double>& data,
                 const std::array<DataRange, CURVE_COUNT>& ranges) {
    charts::draw_data_ranges(results_graph, data, ranges, results_axes[BOTTOM_X],
                             results_axes[LEFT_Y]);
}

void draw_segment(int32_t n, const std::vector<double>& data) {
    set_up_ranges(n, data, segment_ranges, false);
    draw_ranges(data, segment_ranges);
}

void set_up_graph() {
    charts::default_graph(charts::XY, results_graph);
    results_graph.region_x0 = 20;
    results_graph.region_y0 = 30;
    results_graph.region_x1 = 620;
    results_graph.region_y1 = 430;
    results_graph.background_colour = 0;
    results_graph.reset_window = false;
    results_graph.title = "Yel=Epi Whi=Hypo Mag=Equil";
}

// Defaults an axis from the segment ranges. Where the segment gives no usable range (a
// single point, or six equal values) the axis is defaulted over [low, high], the range
// it is then set to, so that it never keeps the fields of an earlier chart.
void default_results_axis(int axis_type, double low, double high, Axis& axis) {
    // Any result other than CHART_OK means the segment gave no usable range, so the axis is
    // defaulted again over an extent built from [low, high].
    if (charts::default_axis(results_graph, segment_ranges, axis_type, charts::SCALE_LINEAR,
                             axis) == charts::CHART_OK) {
        return;
    }
    DataRange extent = segment_ranges[0];
    extent.x_lowest = extent.y_lowest = low;
    // Keeps the extent non-empty: a run of 0 years gives low 0 and high 0, and the extent becomes
    // 0 to 1.
    extent.x_highest = extent.y_highest = high > low ? high : low + 1.0;
    charts::default_axis_one_range(results_graph, extent, axis_type, charts::SCALE_LINEAR,
                                   axis);
}

// Ticks of the time axes by the run length Y (years).
void set_time_ticks(double years, Axis& axis) {
    // With 20 years, ticks fall every 2 years; with 5 years, every year; with 0.5 years, every 0.1
    // year with 2 decimals.
    if (years > 10.0) {
        axis.tick_interval = 2.0;
        axis.minor_ticks = 4;
        axis.decimals = 0;
    } else if (years > 1.0) {
        axis.tick_interval = 1.0;
        axis.minor_ticks = 2;
        axis.decimals = 0;
    } else {
        axis.tick_interval = years / 5.0;
        axis.minor_ticks = 2;
        axis.decimals = 2;
    }
}

void set_time_axis(Axis& axis, std::string_view title) {
    const double years = model_parameters.total_time_years;
    axis.title = title;
    axis.low = 0.0;
    axis.high = years;
    set_time_ticks(years, axis);
    axis.decimals = charts::decimals_telling_labels_apart(axis, axis.decimals);
    charts::set_outside_ticks_without_grid(axis);
}

void set_concentration_axis(Axis& axis, std::string_view title, int decimals) {
    axis.title = title;
    axis.low = 0.0;
    axis.high = results_chart.y_max;
    // A tenth of y_max, so ten intervals span 0 to y_max.
    axis.tick_interval = results_chart.y_max * single(0.1f);
    axis.minor_ticks = 1;
    axis.decimals = charts::decimals_telling_labels_apart(axis, decimals);
    charts::set_outside_ticks_without_grid(axis);
}

void set_up_axes() {
    const double years = model_parameters.total_time_years;
    const double y_max = results_chart.y_max;
    // All four axes are defaulted before any field is set, so the settings below land on freshly
    // defaulted axes.
    default_results_axis(charts::AXIS_X, 0.0, years, results_axes[BOTTOM_X]);
    default_results_axis(charts::AXIS_Y, 0.0, y_max, results_axes[LEFT_Y]);
    default_results_axis(charts::AXIS_X, 0.0, years, results_axes[TOP_X]);
    default_results_axis(charts::AXIS_Y, 0.0, y_max, results_axes[RIGHT_Y]);
    set_time_axis(results_axes[BOTTOM_X], "Time(Years)");
    results_axes[BOTTOM_X].tick_colour = 15;
    set_concentration_axis(results_axes[LEFT_Y],
                           concentration_axis_title(results_chart.y_scale), 1);
    set_time_axis(results_axes[TOP_X], "");
    set_concentration_axis(results_axes[RIGHT_Y], "", 2);
}

void redraw_chart(int32_t n, const std::vector<double>& segment) {
    // first_plot is cleared only once the window is known to be open; otherwise nothing is drawn
    // and first_plot stays set.
    const bool first_drawing = results_chart.first_plot;
    if (first_drawing) {
        if (!main_window_open()) return;
        results_chart.first_plot = false;
    }
    set_up_graph();
    // Passing true records this redraw's colours in curve_colours.
    set_up_ranges(n, segment, segment_ranges, true);
    set_up_axes();
    charts::draw_graph_axes(results_graph, results_axes, results_chart.declared_ranges);
    // From here on, plot_results draws only new segments until chart_drawn is cleared.
    results_chart.chart_drawn = true;
    if (first_drawing) {
        draw_segment(n, segment);
        return;
    }
    const int32_t points = std::min(results_chart.stored_points, PLOT_POINT_SLOTS);
    const std::vector<double> history = history_data(points);
    set_up_ranges(points, history, history_ranges, false);
    draw_ranges(history, history_ranges);
}

}  // namespace

bool main_window_open() {
    platform::WindowConfig main_window_config;
    if (platform::windowing().read_window_config(main_window_config)) return true;
    platform::windowing().stop("Window Not Open");
    return false;
}

std::string concentration_axis_title(double y_scale) {
    const double decades = std::log10(y_scale);
    // log10 of 0 or of a negative scale is not finite, and e is then 0. With y_scale 1000, log10
    // gives 3 and e is -3.
    const long long e = std::isfinite(decades) ? -nearest_integer(decades) : 0;
    return "[VOC] (x10^" + platform::format_integer(e, 2) + " ug/L)";
}

void plot_results(std::span<const double> segment_x, std::span<const double> segment_y,
                  int32_t n) {
    // n may exceed neither the times held nor a third of the values held. With 10 times and 24
    // values, held is 8, so n = 12 becomes 8 and n = -1 becomes 0.
    const auto held = std::min(segment_x.size(), segment_y.size() / CURVE_COUNT);
    constexpr std::size_t LARGEST = INT32_MAX / (2 * CURVE_COUNT);  // points, data size fits
    n = std::clamp<int32_t>(n, 0, static_cast<int32_t>(std::min(held, LARGEST)));
    const std::vector<double> segment = segment_data(segment_x, segment_y, n);
    if (results_chart.chart_drawn) {
        draw_segment(n, segment);
    } else {
        redraw_chart(n, segment);
    }
}

void reset_results_chart() {
    // Only this file's records are reset; results_chart's first_plot and chart_drawn keep their
    // values.
    results_graph = charts::Graph{};
    results_axes.fill(Axis{});
    segment_ranges.fill(DataRange{});
    history_ranges.fill(DataRange{});
    curve_colours.fill(0);
}
