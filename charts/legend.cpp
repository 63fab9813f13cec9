/*
 * Draws one legend entry per call. Each call works out the grid from the total entry count,
 * outlines the whole box, then places the entry's sample and title in its own cell. Calling it for
 * every entry with the same count redraws the same outline each time. The sy argument converts a
 * fixed pixel gap and the font height into window units.
 */
#include "charts/legend.h"

#include "charts/chart_layout.h"
#include "charts/graph_window.h"
#include "charts/markers.h"

namespace charts {

namespace {

constexpr int MAX_ENTRIES = 8;
constexpr double CELL_WIDTH = 2500;       // window units
constexpr double CELL_HEIGHT = 360;       // window units
constexpr double CENTRING_LEFT = 1925;    // the box is centred on x 5120:
constexpr double CENTRING_WIDTH = 6390;   // 1925 + 6390 / 2
constexpr double BOX_GAP = 720;           // window units below the plot box
constexpr double BOX_GAP_PIXELS = 16;     // px further down
constexpr double SAMPLE_INSET = 160;      // window units from the cell's left edge
constexpr double LINE_SAMPLE_LENGTH = 272;
constexpr double MARKER_SAMPLE_OFFSET = 120;
constexpr double FILL_SAMPLE_SIZE = 160;
constexpr double FILL_SAMPLE_RAISE = 90;  // window units above the centre line
constexpr double TEXT_OFFSET = 240;

}  // namespace

ChartStatus draw_legend_entry(double /*sx*/, double sy, int entry, int entries,
                              const DataRange& range, int graph_colour) {
    // Out-of-range arguments draw nothing but still report CHART_OK.
    if (entries > MAX_ENTRIES || entry < 1 || entry > entries) return CHART_OK;
    const int rows = (entries - 1) / 4 + 1;
    // For example, 5 entries give rows = 2 and columns = 4 / 2 + 1 = 3, while 7 entries give 2
    // rows of 6 / 2 + 1 = 4.
    const int columns = (entries - 1) / rows + 1;
    const int row = (entry - 1) / columns + 1;
    const int column = (entry - 1) % columns;

    platform::GraphicsSurface& surface = chart_surface();
    const double width = CELL_WIDTH * columns;
    const double height = CELL_HEIGHT * rows;
    // The box is centred on x 5120; for example, 3 columns make it 7500 wide with left = 1925 +
    // (6390 - 7500) / 2 = 1370.
    const double left = CENTRING_LEFT + (CENTRING_WIDTH - width) / 2;
    const double top = PLOT_BOTTOM + BOX_GAP + BOX_GAP_PIXELS * sy;
    surface.set_colour(graph_colour);
    surface.rectangle(platform::SHAPE_OUTLINE, left, top, left + width, top + height);

    const double x = left + CELL_WIDTH * column + SAMPLE_INSET;
    // This is the middle of the entry's row; row 1 lies 180 units below the top.
    const double y = top + CELL_HEIGHT * (row - 0.5);
    if (range.fill_style == 0) {
        surface.set_colour(range.line_colour);
        draw_styled_line(range.line_style, x, y, x + LINE_SAMPLE_LENGTH, y);
        draw_marker(x + MARKER_SAMPLE_OFFSET, y, range.marker, range.marker_colour);
    } else {
        // The fill sample is raised so that its 160-unit height spans y - 90 to y + 70 around the
        // centre line.
        draw_filled_box(x, y - FILL_SAMPLE_RAISE, FILL_SAMPLE_SIZE, FILL_SAMPLE_SIZE,
                        range.fill_style, range.fill_colour);
    }
    surface.set_colour(range.colour);
    // Moving up half the font height centres the text on the sample's line; for example, a
    // 16-pixel font with sy = 16 moves it up 128 units.
    surface.move_to(x + TEXT_OFFSET, y - current_font_height() * sy / 2);
    surface.out_text(range.title.view());
    return CHART_OK;
}

}  // namespace charts
