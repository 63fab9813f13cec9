#pragma once
// The fixed part of a chart: the graph window, the frame with its cut corners, the
// title and subtitle, and every axis with its line, ticks, grid, tick labels and title,
// in the Cartesian, category or polar layout.

#include <span>

#include "charts/chart_records.h"

namespace charts {

// Draws the frame, titles and `axes` (2 to 4 Cartesian axes, or one R and one Theta
// axis on a POLAR graph) and declares that `nranges` data ranges will follow (the
// chart's legend capacity). On success the Graph's axes_drawn grows by 1 and its
// legend_capacity by `nranges`. Status 7 (no axes or nranges below 1), 1 (the window
// cannot take the region), 2 (a title or label font cannot be selected) or 4 (the axes
// do not suit the graph or each other); on failure the Graph is unchanged, while what
// was drawn before the failure stays on the screen.
ChartStatus draw_graph_axes(Graph& graph, std::span<const Axis> axes, int nranges);

// The fewest tick label decimals, no fewer than `fewest`, with which the labels of
// neighbouring major ticks of the linear `axis` differ (its low, high, tick_interval and
// minor_ticks set); `fewest` itself where no count up to 9 tells them apart.
int decimals_telling_labels_apart(const Axis& axis, int fewest);

}  // namespace charts
