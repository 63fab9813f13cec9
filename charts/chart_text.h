#pragma once
// Texts on a chart: centred, aligned, written upwards or stacked character by
// character. Positions are window units; sx and sy are the window units per pixel of
// the graph's region (units_per_pixel_x / _y), used to turn the font layer's pixel
// sizes into window units. Leading and trailing blanks of a text are not drawn, and an
// all-blank text draws nothing. The text is drawn in the colour and font in force.

#include <string_view>

#include "charts/chart_records.h"

namespace charts {

// The text from its first to its last non-blank character: what of it is drawn.
std::string_view trimmed(std::string_view text);

// Length in pixels of the text along its direction: stacked, its characters without
// trailing blanks times the font height; otherwise the text extent. `vertical` is
// always true for the chart library's own calls.
int vertical_text_length(std::string_view text, bool vertical, bool stacked);

// Centred between x1 and x2 and between y1 and y2 (on a point when they are equal).
ChartStatus draw_text_centred(double sx, double sy, double x1, double x2, double y1,
                              double y2, std::string_view text);
// Starting at x, or ending at x when `right` is true; centred between y1 and y2.
ChartStatus draw_text_aligned(double sx, double sy, double x, bool right, double y1,
                              double y2, std::string_view text);
// Written upwards, centred between y1 and y2, its band of one font height centred
// between x1 and x2; stacked when the window cannot rotate text.
ChartStatus draw_vertical_text_centred(double sx, double sy, double x1, double x2, double y1,
                                       double y2, std::string_view text);
// As draw_vertical_text_centred, its band starting at x (ending at x when `right`).
ChartStatus draw_vertical_text_aligned(double sx, double sy, double x, bool right, double y1,
                                       double y2, std::string_view text);
// One character under the other from the drawing position down, each centred in the
// font's pixel width; leaves the position below the last character.
void draw_stacked_text(std::string_view text);

}  // namespace charts
