#include "charts/series_graph.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "charts/axes.h"
#include "charts/chart_defaults.h"
#include "charts/data_ranges.h"
#include "charts/program_axis_style.h"
#include "charts/results_chart.h"
#include "platform/numbers.h"

using charts::Axis;
using charts::DataRange;

namespace {

enum AxisSlot : std::size_t { BOTTOM_X = 0, LEFT_Y = 1 };

// The Y range of a series whose smallest and largest values are vmin and vmax: a fifth of
// each extreme's size beyond it (for values of one sign or zero: vmin - vmin * 0.2 and
// vmax * 0.2 + vmax); a series of zeros gets -1 to 1. The range always holds the values
// and is never empty.
struct SeriesYRange {
    double low;
    double high;
};

SeriesYRange series_y_range(double vmin, double vmax) {
    SeriesYRange y{vmin - std::abs(vmin) * 0.2, std::abs(vmax) * 0.2 + vmax};
    if (!(y.low < y.high)) y = {-1.0, 1.0};
    return y;
}

// data(1, d) = d and data(2, d) = the value of day d, for d = 1 to 365.
std::array<double, 2 * DAYS_PER_YEAR> series_graph_data;
DataRange series_graph_range;

void fill_series_graph_data(std::span<const double, DAYS_PER_YEAR> values) {
    double day = 1.0;
    for (std::size_t d = 0; d < DAYS_PER_YEAR; ++d) {
        series_graph_data[2 * d] = day;
        series_graph_data[2 * d + 1] = values[d];
        day += 1.0;
    }
}

void set_up_graph(std::string_view title) {
    charts::default_graph(charts::XY, results_graph);
    results_graph.reset_window = false;
    results_graph.region_x0 = 20;
    results_graph.region_y0 = 30;
    results_graph.region_x1 = 620;
    results_graph.region_y1 = 430;
    results_graph.background_colour = 0;
    results_graph.title = title;
}

void set_up_range() {
    charts::default_data_range(results_graph, DAYS_PER_YEAR, series_graph_data,
                               series_graph_range);
    series_graph_range.title = "11";
    series_graph_range.points = DAYS_PER_YEAR;
    series_graph_range.legend_font = results_graph.title_font;
    series_graph_range.marker = 0;
}

void set_up_day_axis(Axis& axis) {
    charts::default_axis_one_range(results_graph, series_graph_range, charts::AXIS_X,
                                   charts::SCALE_LINEAR, axis);
    axis.title = "Days";
    axis.low = 0.0;
    axis.high = 365.0;
    axis.tick_interval = 40.0;
    axis.decimals = 0;
    axis.minor_ticks = 4;
    axis.tick_colour = 15;
    charts::set_outside_ticks_without_grid(axis);
}

// Defaults the axis from the range; where the values are all equal the range gives no
// automatic axis, and the axis is defaulted over [low, high] instead, so that it never
// keeps the fields of an earlier chart.
void default_value_axis(const SeriesYRange& y, Axis& axis) {
    if (charts::default_axis_one_range(results_graph, series_graph_range, charts::AXIS_Y,
                                       charts::SCALE_LINEAR, axis) == charts::CHART_OK) {
        return;
    }
    DataRange extent = series_graph_range;
    extent.y_lowest = y.low;
    extent.y_highest = y.high;
    charts::default_axis_one_range(results_graph, extent, charts::AXIS_Y, charts::SCALE_LINEAR,
                                   axis);
}

void set_up_value_axis(std::span<const double, DAYS_PER_YEAR> values, std::string_view unit,
                       Axis& axis) {
    const SeriesYRange y = series_y_range(array_extreme(values, Extreme::SMALLEST, DAYS_PER_YEAR),
                                          array_extreme(values, Extreme::LARGEST, DAYS_PER_YEAR));
    default_value_axis(y, axis);
    axis.low = y.low;
    axis.high = y.high;
    axis.tick_interval = (y.high - y.low) * single(0.1f);
    axis.title = unit;
    axis.minor_ticks = 1;
    axis.decimals = charts::decimals_telling_labels_apart(axis, 1);
    charts::set_outside_ticks_without_grid(axis);
}

}  // namespace

void draw_series_graph(std::string_view title, std::string_view unit,
                       std::span<const double, DAYS_PER_YEAR> values) {
    fill_series_graph_data(values);
    set_up_graph(title);
    set_up_range();
    set_up_day_axis(results_axes[BOTTOM_X]);
    set_up_value_axis(values, unit, results_axes[LEFT_Y]);
    charts::draw_graph_axes(results_graph, std::span<const Axis>(results_axes.data(), 2), 1);
    charts::draw_data_range(results_graph, series_graph_data, series_graph_range,
                            results_axes[BOTTOM_X], results_axes[LEFT_Y]);
}

double array_extreme(std::span<const double> a, Extreme which, int32_t n) {
    double extreme = a[0];
    for (int32_t i = 1; i < n; ++i) {
        const double v = a[static_cast<std::size_t>(i)];
        if (which == Extreme::LARGEST ? v > extreme : v < extreme) extreme = v;
    }
    return extreme;
}

