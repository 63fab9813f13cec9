#pragma once
// The drawing layer of the chart library: the graph window with its fixed virtual
// coordinates, lines and circles in eleven line styles, and the six chart fonts.
// Everything draws on the active child window, the main window's drawing state, which
// persists between calls: each routine sets what it needs, except that lines and
// circles are drawn in the colour already set.

#include "charts/chart_records.h"
#include "platform/graphics.h"

namespace charts {

// The virtual window every chart is drawn in, y growing downwards.
inline constexpr double WINDOW_WIDTH = 10240;  // window units
inline constexpr double WINDOW_HEIGHT = 7680;  // window units
// Offset of the two extra copies of a thick line or circle.
inline constexpr double THICK_LINE_OFFSET = 16;  // window units

// The drawing state of the active child window.
platform::GraphicsSurface& chart_surface();

// Window units per pixel of the graph's region, across (sx) and down (sy).
double units_per_pixel_x(const Graph& graph);
double units_per_pixel_y(const Graph& graph);

// Makes the graph's region the drawing surface: resets the window configuration
// before the chart's first drawing when asked, checks that the region fits the window,
// fills it with the background colour and sets the virtual window coordinates. The
// colour is then graph_colour. False (nothing else changed) when the configuration
// cannot be reset or the region does not fit.
bool prepare_graph_window(const Graph& graph);

// Sets the child window's configuration to the run-time's defaults, ignoring the result.
void reset_window_config();

ChartStatus move_to_point(double x, double y);  // window units

// Applies the dash mask of line style 1 to 10; true for the thick styles 6 to 10.
// Style 0 and any other number keep the mask in force and return false.
bool set_line_style(int style);
// A line in the style; a thick style adds copies 16 units to either side.
ChartStatus draw_styled_line(int style, double x1, double y1, double x2, double y2);
// A circle of radius r about (x, y) with control SHAPE_OUTLINE or SHAPE_FILLED; a
// thick style adds a second one of radius r + 16.
ChartStatus draw_styled_circle(double x, double y, double r, int style, int control);

// Selects chart font 1 to 6 (any other number gives font 1); the windowing layer's
// result passes through: the font number, above 0, or a negative value on failure.
int select_chart_font(int font);
// Height of the current font in pixels (16 for an outline font reporting less than 1).
int current_font_height();

}  // namespace charts
