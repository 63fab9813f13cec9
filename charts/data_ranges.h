#pragma once
// The data side of a chart, drawn after its axes: x-y and polar ranges as lines,
// markers and error bars, category ranges as grouped bars or lines with markers, and
// their legend entries under the plot.
//
// The data array holds data(values per point, points, ranges) as data_element_index
// describes, read with each range's own points and values_per_point. On success the
// Graph's legend_entries counts the entries drawn; the ranges and axes are only read.
// A legend failure (3 or 2) comes after the lines and markers were drawn: they stay on
// the screen and the Graph is unchanged.

#include <span>
#include <string_view>

#include "charts/chart_records.h"

namespace charts {

// X-y data on the X and Y axes (on a POLAR graph: the R and Theta axes). Legend entries
// for the ranges with in_legend. Status 8 (no axes drawn yet), 2 (a font cannot be
// selected), 6 (a range without points, with values_per_point other than 2 or 3, or
// beyond the data array) or 3 (more legend entries than the chart declared).
ChartStatus draw_data_ranges(Graph& graph, std::span<const double> data,
                             std::span<const DataRange> ranges, const Axis& x_axis,
                             const Axis& y_axis);
ChartStatus draw_data_range(Graph& graph, std::span<const double> data, const DataRange& range,
                            const Axis& x_axis, const Axis& y_axis);

// Category data: bars on a BAR graph, lines with markers (and error bars on a
// LINE_ERROR_BARS graph) otherwise; one label per category under the X axis, and a
// legend entry for every range. The ranges share the points of range 1, and the X
// axis must run linearly from 0 to that count in steps of 1. Statuses as
// draw_data_ranges, and 7 (no ranges) or 4 (an X axis that does not suit).
ChartStatus draw_category_ranges(Graph& graph, std::span<const std::string_view> labels,
                                 std::span<const double> data,
                                 std::span<const DataRange> ranges, const Axis& x_axis,
                                 const Axis& y_axis);
ChartStatus draw_category_range(Graph& graph, std::span<const std::string_view> labels,
                                std::span<const double> data, const DataRange& range,
                                const Axis& x_axis, const Axis& y_axis);

}  // namespace charts
