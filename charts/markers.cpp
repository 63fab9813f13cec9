/*
 * Draws the marks placed at data points. Markers are built as point lists around their centre and
 * passed to the surface's polygon call, or drawn as lines and circles through the styled-line
 * routines. Each public routine sets its own colour first. draw_marker also forces dash style 1
 * and a solid fill mask, whereas draw_filled_box leaves its style's fill mask (or the solid one)
 * in force afterwards.
 */
#include "charts/markers.h"

#include <array>
#include <vector>

#include "charts/graph_window.h"

namespace charts {

namespace {

// Indexed directly by fill style, so valid styles run from 0 to 6, which set_fill_style checks.
constexpr std::array<platform::FillMask, 7> FILL_MASKS = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x01},
    {0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x80},
    {0x28, 0x50, 0xA0, 0x41, 0x82, 0x05, 0x0A, 0x14},
    {0x14, 0x0A, 0x05, 0x82, 0x41, 0xA0, 0x50, 0x28},
}};
// The only fill style that draws without painting the box in colour 0 first.
constexpr int SOLID_STYLE = 2;

// The square is 96 units across, smaller than the other markers, which are 128.
constexpr double SQUARE_HALF = 48;     // window units
constexpr double MARKER_HALF = 64;     // window units
constexpr double OCTAGON_SLANT = 45.248;  // window units, 64 x cos 45 degrees
constexpr double ERROR_CAP_HALF = 80;  // window units
constexpr int THIN_ERROR_BAR = 1;
constexpr int THICK_ERROR_BAR = 2;
constexpr int THICK_LINE_STYLE = 6;

using Points = std::vector<platform::WindowPoint>;

Points square(double x, double y) {
    const double h = SQUARE_HALF;
    return {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
}

Points triangle(double x, double y) {
    // With y growing downwards, the apex is at the top and the base lies 64 units below the
    // centre.
    const double h = MARKER_HALF;
    return {{x, y - h}, {x + h, y + h}, {x - h, y + h}};
}

Points diamond(double x, double y) {
    const double h = MARKER_HALF;
    return {{x, y + h}, {x + h, y}, {x, y - h}, {x - h, y}};
}

Points octagon(double x, double y) {
    const double h = MARKER_HALF;
    const double s = OCTAGON_SLANT;
    // Eight points at radius 64 spaced 45 degrees apart, starting straight below the centre.
    return {{x, y + h}, {x + s, y + s}, {x + h, y}, {x + s, y - s},
            {x, y - h}, {x - s, y - s}, {x - h, y}, {x - s, y + s}};
}

void draw_polygon(int control, const Points& points) { chart_surface().polygon(control, points); }

// A line in the dash mask already in force.
void draw_plain_line(double x1, double y1, double x2, double y2) {
    // Style 0 never changes the mask and is never thick, so exactly one line is drawn; inside
    // draw_marker the mask in force is style 1's, set just before.
    draw_styled_line(0, x1, y1, x2, y2);
}

}  // namespace

ChartStatus set_fill_style(int style) {
    if (style >= 0 && style < static_cast<int>(FILL_MASKS.size())) {
        chart_surface().set_fill_mask(FILL_MASKS[style]);
    }
    return CHART_OK;
}

ChartStatus draw_filled_box(double x, double y, double width, double height, int style,
                            int colour) {
    platform::GraphicsSurface& surface = chart_surface();
    // Every style except solid first paints the box in colour 0 with a solid mask, so the pattern
    // is laid over colour 0.
    if (style != SOLID_STYLE) {
        surface.set_colour(0);
        surface.set_fill_mask(platform::SOLID_FILL);
        surface.rectangle(platform::SHAPE_FILLED, x, y, x + width, y + height);
    }
    surface.set_colour(colour);
    set_fill_style(style);
    surface.rectangle(platform::SHAPE_FILLED, x, y, x + width, y + height);
    // The outline uses the line mask in force, which this routine does not set.
    surface.rectangle(platform::SHAPE_OUTLINE, x, y, x + width, y + height);
    return CHART_OK;
}

ChartStatus draw_marker(double x, double y, int marker, int colour) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_colour(colour);
    // Style 1 and a solid fill mask stop markers from picking up the dash or fill pattern left by
    // a range's line or box.
    set_line_style(1);
    surface.set_fill_mask(platform::SOLID_FILL);
    const double h = MARKER_HALF;
    switch (marker) {
        case 1: draw_polygon(platform::SHAPE_OUTLINE, square(x, y)); break;
        case 2: draw_polygon(platform::SHAPE_OUTLINE, triangle(x, y)); break;
        case 3: draw_polygon(platform::SHAPE_OUTLINE, diamond(x, y)); break;
        case 4: draw_styled_circle(x, y, h, 1, platform::SHAPE_OUTLINE); break;
        case 5:
            draw_plain_line(x - h, y, x + h, y);
            draw_plain_line(x, y - h, x, y + h);
            break;
        case 6:
            draw_plain_line(x - h, y + h, x + h, y - h);
            draw_plain_line(x + h, y + h, x - h, y - h);
            break;
        case 7: draw_polygon(platform::SHAPE_FILLED, square(x, y)); break;
        case 8: draw_polygon(platform::SHAPE_FILLED, triangle(x, y)); break;
        case 9: draw_polygon(platform::SHAPE_FILLED, diamond(x, y)); break;
        case 10: draw_polygon(platform::SHAPE_FILLED, octagon(x, y)); break;
        // An unknown marker still leaves the colour, line mask and fill mask changed.
        default: break;
    }
    return CHART_OK;
}

ChartStatus draw_error_bar(double x, double y, double end1, double end2, int kind, int colour) {
    chart_surface().set_colour(colour);
    // The colour is set even when the kind is rejected.
    if (kind != THIN_ERROR_BAR && kind != THICK_ERROR_BAR) return CHART_OK;
    const int style = kind == THIN_ERROR_BAR ? 1 : THICK_LINE_STYLE;
    const double cap = ERROR_CAP_HALF;
    // Each half is drawn as a stem from the point followed by its cap; for example, x 1000, y
    // 3000, end1 2800 and end2 3200 give stems to 3200 and 2800 with caps from 920 to 1080.
    draw_styled_line(style, x, y, x, end2);
    draw_styled_line(style, x - cap, end2, x + cap, end2);
    draw_styled_line(style, x, y, x, end1);
    draw_styled_line(style, x - cap, end1, x + cap, end1);
    return CHART_OK;
}

}  // namespace charts
