#pragma once
// Marks at data points: markers, error bars and filled boxes with their fill patterns.
// Positions and sizes are window units.

#include "charts/chart_records.h"

namespace charts {

// Fill styles 0 to 6 set their 8 x 8 fill mask; any other value keeps the mask in force.
ChartStatus set_fill_style(int style);

// A box with corners (x, y) and (x + width, y + height), blanked first in colour 0
// unless the style is solid (2), then filled in the style and outlined, in `colour`.
ChartStatus draw_filled_box(double x, double y, double width, double height, int style,
                            int colour);

// Marker 1 to 10 centred on (x, y): square, triangle, diamond, circle, plus, cross, and
// filled square, triangle, diamond and octagon. 0 and any other value draw nothing.
ChartStatus draw_marker(double x, double y, int marker, int colour);

// An error bar of kind 1 (thin) or 2 (thick) from (x, y) to each end at window y end1
// and end2, each end with a cap 160 wide. Any other kind draws nothing.
ChartStatus draw_error_bar(double x, double y, double end1, double end2, int kind, int colour);

}  // namespace charts
