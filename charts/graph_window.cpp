/*
 * Implements the drawing layer on the main window's surface, whose mask, window coordinates and
 * colour persist from one call to the next. prepare_graph_window can first write a default window
 * configuration, then checks the region against the configured pixel size, sets and clears the
 * viewport, fills it with the background and leaves graph_colour current. The line and circle
 * routines turn a style number into a dash mask and, for thick styles, draw extra offset copies in
 * whatever colour is already set. Font selection maps chart font numbers onto the platform's
 * option strings, padded to a fixed length.
 */
#include "charts/graph_window.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/field_format.h"
#include "platform/font_options.h"
#include "platform/windowing.h"

namespace charts {

namespace {

// Every bit is set, so every pixel along a line is drawn; prepare_graph_window restores this mask
// so each chart starts with solid lines.
constexpr std::uint16_t SOLID_LINE = 0xFFFF;
constexpr int FIRST_THICK_STYLE = 6;
constexpr int LAST_LINE_STYLE = 10;
// Dash masks of styles 1 to 5; styles 6 to 10 repeat them thick.
constexpr std::array<std::uint16_t, 5> DASH_MASKS = {0xFFFF, 0xEEEE, 0xECEC, 0xECCC, 0xAAAA};

// Length to which a font option string is blank-padded before it goes to select_font.
constexpr std::size_t FONT_OPTION_LENGTH = 50;
constexpr int FALLBACK_FONT_HEIGHT = 16;  // px

bool is_thick(int style) { return style >= FIRST_THICK_STYLE && style <= LAST_LINE_STYLE; }

// -1 in the five size fields and the font size asks for the run-time's defaults.
platform::WindowConfig default_config(const platform::WindowConfig& current) {
    platform::WindowConfig config;
    config.title = current.title;
    return config;
}

bool write_default_config() {
    platform::WindowConfig current;
    // The read's result is ignored: if the read fails, the defaults of current (and its title) are
    // what get written.
    platform::windowing().read_window_config(current);
    return platform::windowing().write_window_config(default_config(current));
}

bool region_fits(const Graph& graph) {
    platform::WindowConfig config;
    if (!platform::windowing().read_window_config(config)) return false;
    // Both corners must lie inside the configured pixel size, with x1 and y1 allowed to equal it;
    // for example, a window 640 pixels high accepts y1 = 640. A failed read counts as not fitting.
    return graph.region_y1 <= config.pixel_height && graph.region_x1 <= config.pixel_width &&
           graph.region_x0 >= 0 && graph.region_y0 >= 0;
}

void draw_line(double x1, double y1, double x2, double y2) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.move_to(x1, y1);
    surface.line_to(x2, y2);
}

}  // namespace

platform::GraphicsSurface& chart_surface() { return platform::windowing().main_window_surface(); }

double units_per_pixel_x(const Graph& graph) {
    // The region's bounds are inclusive, hence the + 1; for example, x0 = 0 and x1 = 639 give 640
    // pixels and 10240 / 640 = 16 units per pixel.
    return WINDOW_WIDTH / (graph.region_x1 - graph.region_x0 + 1);
}

double units_per_pixel_y(const Graph& graph) {
    // For example, y0 = 0 and y1 = 479 give 480 pixels and 7680 / 480 = 16 units per pixel.
    return WINDOW_HEIGHT / (graph.region_y1 - graph.region_y0 + 1);
}

bool prepare_graph_window(const Graph& graph) {
    // The reset happens only when the graph asks for it and no axes have been drawn yet. A failed
    // write returns before anything is drawn.
    if (graph.reset_window && graph.axes_drawn == 0 && !write_default_config()) return false;
    if (!region_fits(graph)) return false;

    platform::GraphicsSurface& surface = chart_surface();
    surface.set_viewport(graph.region_x0, graph.region_y0, graph.region_x1, graph.region_y1);
    surface.clear_viewport();
    // Solid masks here, so the clear and the background fill are not patterned by whatever an
    // earlier chart left in force.
    surface.set_line_mask(SOLID_LINE);
    surface.set_fill_mask(platform::SOLID_FILL);
    // The window coordinates come before the background fill, so that the fill covers
    // the viewport from its upper-left to its lower-right corner in window units.
    surface.set_window(false, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT);
    surface.set_colour(graph.background_colour);
    surface.rectangle(platform::SHAPE_FILLED, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT);
    // Callers rely on graph_colour being current when this returns true.
    surface.set_colour(graph.graph_colour);
    return true;
}

void reset_window_config() { write_default_config(); }

ChartStatus move_to_point(double x, double y) {
    chart_surface().move_to(x, y);
    return CHART_OK;
}

bool set_line_style(int style) {
    if (style < 1 || style > LAST_LINE_STYLE) return false;
    // Styles 6 to 10 reuse the masks of 1 to 5; for example, style 7 gives index 1, the same dash
    // as style 2.
    chart_surface().set_line_mask(DASH_MASKS[(style - 1) % DASH_MASKS.size()]);
    return is_thick(style);
}

ChartStatus draw_styled_line(int style, double x1, double y1, double x2, double y2) {
    const bool thick = set_line_style(style);
    draw_line(x1, y1, x2, y2);
    if (!thick) return CHART_OK;
    // A line wider than it is tall gets copies shifted up and down, and a steeper one gets copies
    // shifted sideways; a line at exactly 45 degrees takes the vertical shift. For example, (0, 0)
    // to (100, 40) gets copies at y ± 16.
    if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
        draw_line(x1, y1 + THICK_LINE_OFFSET, x2, y2 + THICK_LINE_OFFSET);
        draw_line(x1, y1 - THICK_LINE_OFFSET, x2, y2 - THICK_LINE_OFFSET);
    } else {
        draw_line(x1 + THICK_LINE_OFFSET, y1, x2 + THICK_LINE_OFFSET, y2);
        draw_line(x1 - THICK_LINE_OFFSET, y1, x2 - THICK_LINE_OFFSET, y2);
    }
    return CHART_OK;
}

ChartStatus draw_styled_circle(double x, double y, double r, int style, int control) {
    const bool thick = set_line_style(style);
    platform::GraphicsSurface& surface = chart_surface();
    surface.ellipse(control, x - r, y - r, x + r, y + r);
    if (thick) {
        // Only one outer circle is added; nothing is drawn inside r.
        const double grown = r + THICK_LINE_OFFSET;
        surface.ellipse(control, x - grown, y - grown, x + grown, y + grown);
    }
    return CHART_OK;
}

int select_chart_font(int font) {
    const bool known = font >= 1 && font <= static_cast<int>(platform::CHART_FONTS.size());
    // Unknown numbers fall back to the first entry, so both 0 and 7 select the same font as 1.
    const std::string_view options = platform::CHART_FONTS[known ? font - 1 : 0];
    return chart_surface().select_font(platform::blank_padded(options, FONT_OPTION_LENGTH));
}

int current_font_height() {
    const platform::FontInfo info = chart_surface().font_info();
    // A font of type 0 returns its reported height unchanged, even when it is below 1; only a
    // nonzero type reporting less than 1 gets the fallback.
    if (info.type == 0 || info.pixel_height >= 1) return info.pixel_height;
    return FALLBACK_FONT_HEIGHT;
}

}  // namespace charts
