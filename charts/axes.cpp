/*
 * Draws a chart's outer frame, its title and subtitle and its axes onto the chart surface.
 * draw_graph_axes checks its counts, prepares the graph window and derives the window units per
 * pixel in x and y, which the titles and axes use to place their text. It then draws the frame,
 * the titles and either polar or cartesian axes, in that order. Any status other than CHART_OK
 * returns at once and leaves what is already drawn in place. The graph's axes_drawn and
 * legend_capacity counters change only when every step succeeds.
 */
#include "charts/axes.h"

#include "charts/axis_drawing.h"
#include "charts/chart_text.h"
#include "charts/graph_window.h"

namespace charts {

namespace {

constexpr double CORNER_CUT = 128;      // window units
constexpr double TITLE_CENTRE_Y = 192;  // window units
constexpr double SUBTITLE_OFFSET = 128; // window units below the title's centre line
constexpr double HALF_PIXEL_SCALE = 8;  // window units per pixel of half a font height

// The outer frame, its corners cut by a quarter circle each.
void draw_frame(const Graph& graph) {
    platform::GraphicsSurface& surface = chart_surface();
    const double w = WINDOW_WIDTH;
    const double h = WINDOW_HEIGHT;
    const double c = CORNER_CUT;
    surface.rectangle(platform::SHAPE_OUTLINE, 0, 0, w, h);
    // Outlining the four corner squares in the background colour overdraws the frame's corners.
    surface.set_colour(graph.background_colour);
    surface.rectangle(platform::SHAPE_OUTLINE, 0, 0, c, c);
    surface.rectangle(platform::SHAPE_OUTLINE, w, 0, w - c, c);
    surface.rectangle(platform::SHAPE_OUTLINE, w, h, w - c, h - c);
    surface.rectangle(platform::SHAPE_OUTLINE, 0, h, c, h - c);
    surface.set_colour(graph.graph_colour);
    // Each ellipse is centred on a window corner with radius c, so its quarter inside the window
    // is the arc across the square cut above.
    surface.ellipse(platform::SHAPE_OUTLINE, -c, -c, c, c);
    surface.ellipse(platform::SHAPE_OUTLINE, w + c, -c, w - c, c);
    surface.ellipse(platform::SHAPE_OUTLINE, w + c, h + c, w - c, h - c);
    surface.ellipse(platform::SHAPE_OUTLINE, -c, h + c, c, h - c);
}

ChartStatus draw_titles(const Graph& graph, double sx, double sy) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.init_fonts();
    surface.set_text_direction(1, 0);

    // Failing to select a font ends the drawing before any text in that font is drawn. A subtitle
    // failure leaves the title already drawn.
    if (select_chart_font(graph.title_font) <= 0) return CHART_FONT_UNAVAILABLE;
    const int title_height = current_font_height();  // px
    surface.set_colour(graph.title_colour);
    draw_text_centred(sx, sy, 0, WINDOW_WIDTH, TITLE_CENTRE_Y, TITLE_CENTRE_Y,
                      graph.title.view());

    if (select_chart_font(graph.subtitle_font) <= 0) return CHART_FONT_UNAVAILABLE;
    surface.set_colour(graph.subtitle_colour);
    // The subtitle sits below the title by its font height. For example, a 20 px title gives 8 *
    // 20 + 192 + 128 = 480 window units.
    const double y = HALF_PIXEL_SCALE * title_height + TITLE_CENTRE_Y + SUBTITLE_OFFSET;
    draw_text_centred(sx, sy, 0, WINDOW_WIDTH, y, y, graph.subtitle.view());
    return CHART_OK;
}

}  // namespace

ChartStatus draw_graph_axes(Graph& graph, std::span<const Axis> axes, int nranges) {
    // An empty axis list or a range count below one returns before anything is drawn.
    if (axes.empty() || nranges < 1) return CHART_COUNT_BELOW_ONE;
    if (!prepare_graph_window(graph)) return CHART_WINDOW_UNUSABLE;
    const double sx = units_per_pixel_x(graph);
    const double sy = units_per_pixel_y(graph);

    draw_frame(graph);
    const ChartStatus titles = draw_titles(graph, sx, sy);
    if (titles != CHART_OK) return titles;
    chart_surface().set_colour(graph.graph_colour);

    // Only the cartesian axes take the graph itself.
    const ChartStatus status = graph.graph_type == POLAR
                                   ? draw_polar_axes(axes, sx, sy)
                                   : draw_cartesian_axes(graph, axes, sx, sy);
    if (status != CHART_OK) return status;
    // These counters change only after the axes are drawn.
    graph.axes_drawn += 1;
    graph.legend_capacity += nranges;
    return CHART_OK;
}

}  // namespace charts
