#pragma once
// The legend under the plot: a box of up to 8 cells, 2500 x 360 window units each, in
// one row for 1 to 4 entries, two rows of 3 for 5 and 6, two rows of 4 for 7 and 8.

#include "charts/chart_records.h"

namespace charts {

// Legend entry `entry` (from 1) of a legend laid out for `entries`: the box outline in
// `graph_colour`, the range's line sample and marker (or its fill box when it has a
// fill style) and its title in its colour, in the font in force. sx and sy are the
// window units per pixel. Nothing is drawn when entries exceeds 8 or entry lies outside
// 1 to entries.
ChartStatus draw_legend_entry(double sx, double sy, int entry, int entries,
                              const DataRange& range, int graph_colour);

}  // namespace charts
