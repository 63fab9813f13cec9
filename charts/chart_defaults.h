#pragma once
// The default routines that fill a chart's records. Order of use: default_graph first,
// then the range defaults, then one default_axis per axis (every axis sees the ranges'
// extents), then the caller's own field changes, then the drawing.
//
// Every routine checks before it changes anything: a call that fails leaves the Graph,
// the ranges and the axis exactly as they were. The range and axis defaults count what
// they default in the Graph's bookkeeping, which drives the titles, the colour, marker
// and fill cycles and the axis positions.
//
// The data array holds data(values per point, points, ranges) as data_element_index
// describes; it must hold at least points x values per point x ranges values.

#include <span>
#include <string_view>

#include "charts/chart_records.h"

namespace charts {

// Fills `graph` with the built-in template and the given type; resets the bookkeeping.
ChartStatus default_graph(int graph_type, Graph& graph);

// X-y ranges (any type but BAR, LINE and LINE_ERROR_BARS): titles, colours, markers,
// line styles and the data extents. Status 7 (points or ranges below 1), 3 (a category
// graph) or 6 (a data array too short for the ranges).
ChartStatus default_data_ranges(Graph& graph, int points, std::span<const double> data,
                                std::span<DataRange> ranges);
ChartStatus default_data_range(Graph& graph, int points, std::span<const double> data,
                               DataRange& range);

// Category ranges (BAR, LINE and LINE_ERROR_BARS only); `labels` are not read here.
ChartStatus default_category_ranges(Graph& graph, int points,
                                    std::span<const std::string_view> labels,
                                    std::span<const double> data, std::span<DataRange> ranges);
ChartStatus default_category_range(Graph& graph, int points,
                                   std::span<const std::string_view> labels,
                                   std::span<const double> data, DataRange& range);

// An axis of the given type (AXIS_*) and scale (SCALE_*) covering the extents of
// `ranges`. Status 7 (no ranges), 4 (a type or scale that does not suit the graph) or
// 5 (the data give no usable range).
ChartStatus default_axis(Graph& graph, std::span<const DataRange> ranges, int axis_type,
                         int scale, Axis& axis);
ChartStatus default_axis_one_range(Graph& graph, const DataRange& range, int axis_type,
                                   int scale, Axis& axis);

}  // namespace charts
