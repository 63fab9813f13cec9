#pragma once
// The axis style that the program's two charts, the results chart and the series graph,
// give every axis after its defaults.

#include "charts/chart_records.h"

namespace charts {

// Ticks outside the frame, no grid, and tick labels in the axis title's font.
inline void set_outside_ticks_without_grid(Axis& axis) {
    axis.tick_type = 2;  // outside
    axis.grid_style = 0;
    axis.grid_line_style = 0;
    axis.label_font = axis.title_font;
}

}  // namespace charts
