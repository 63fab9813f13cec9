#pragma once
// Automatic axis scaling: the range of a new axis covering the extents of the chart's
// data ranges, rounded outwards to round values, with a major tick interval, minor
// ticks and label decimals that suit it. Used by default_axis.

#include <span>

#include "charts/chart_records.h"

namespace charts {

struct AxisScaling {
    double low = 0;            // axis units
    double high = 0;           // axis units
    double tick_interval = 0;  // axis units (one decade on logarithmic axes)
    int minor_ticks = 0;
    int decimals = 0;
};

// The scaling of an axis of `axis_type` and `scale` over `ranges` (at least one). Only
// graph_type of `graph` is read, to recognise POLAR. Returns CHART_OK, or
// CHART_EMPTY_RANGE when the data give no usable range (then `result` is unchanged).
ChartStatus scale_axis(const Graph& graph, std::span<const DataRange> ranges, int axis_type,
                       int scale, AxisScaling& result);

}  // namespace charts
