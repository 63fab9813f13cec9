#include "charts/chart_text.h"

#include "charts/graph_window.h"
#include "platform/field_format.h"

namespace charts {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return platform::trim_trailing_blanks(text.substr(first));
}

namespace {

void draw_text_at(double x, double y, std::string_view text) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.move_to(x, y);
    surface.out_text(text);
}

// Start (left or upper edge) that centres `size` pixels between low and high.
double centred_start(double scale, double low, double high, int size) {
    return low + ((high - low) - size * scale) / 2;
}

// Writes the trimmed text across, centred between y1 and y2; `left` gives its left edge
// from its width in pixels.
template <typename Left>
void draw_across(double sy, double y1, double y2, std::string_view text, Left left) {
    const std::string_view shown = trimmed(text);
    if (shown.empty()) return;
    const int width = chart_surface().text_extent(shown);
    const int height = current_font_height();
    draw_text_at(left(width), centred_start(sy, y1, y2, height), shown);
}

// Writes the trimmed text upwards from its lower end, or stacked downwards from its top when
// the window refuses to rotate text, and returns the direction to horizontal.
// `band_left` gives the left edge of the text's band from the font height in pixels.
template <typename BandLeft>
void draw_upwards(double sy, double y1, double y2, std::string_view text, BandLeft band_left) {
    const std::string_view shown = trimmed(text);
    if (shown.empty()) return;
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_text_direction(0, 1);
    const bool stacked = surface.graphics_status() != 0;
    const int length = vertical_text_length(shown, true, stacked);
    const int height = current_font_height();
    const double y0 = y1 + ((y2 - y1) + length * sy) / 2;
    const double x0 = band_left(height);
    surface.move_to(x0, y0);
    if (stacked) {
        surface.move_to(x0, y0 - length * sy);
        draw_stacked_text(shown);
    } else {
        surface.out_text(shown);
    }
    surface.set_text_direction(1, 0);
}

}  // namespace

int vertical_text_length(std::string_view text, bool /*vertical*/, bool stacked) {
    if (stacked) {
        const auto characters = static_cast<int>(platform::trim_trailing_blanks(text).size());
        return characters * chart_surface().font_info().pixel_height;
    }
    return chart_surface().text_extent(text);
}

ChartStatus draw_text_centred(double sx, double sy, double x1, double x2, double y1,
                              double y2, std::string_view text) {
    draw_across(sy, y1, y2, text, [&](int width) { return centred_start(sx, x1, x2, width); });
    return CHART_OK;
}

ChartStatus draw_text_aligned(double sx, double sy, double x, bool right, double y1,
                              double y2, std::string_view text) {
    draw_across(sy, y1, y2, text, [&](int width) { return right ? x - width * sx : x; });
    return CHART_OK;
}

ChartStatus draw_vertical_text_centred(double sx, double sy, double x1, double x2, double y1,
                                       double y2, std::string_view text) {
    draw_upwards(sy, y1, y2, text, [&](int height) { return centred_start(sx, x1, x2, height); });
    return CHART_OK;
}

ChartStatus draw_vertical_text_aligned(double sx, double sy, double x, bool right, double y1,
                                       double y2, std::string_view text) {
    draw_upwards(sy, y1, y2, text, [&](int height) { return right ? x - height * sx : x; });
    return CHART_OK;
}

void draw_stacked_text(std::string_view text) {
    platform::GraphicsSurface& surface = chart_surface();
    const platform::PixelPoint start = surface.current_position();
    const platform::FontInfo font = surface.font_info();
    int y = start.y;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view character = text.substr(i, 1);
        const int width = surface.text_extent(character);
        surface.move_to_pixel(start.x + (font.pixel_width - width) / 2, y);
        surface.out_text(character);
        y += font.pixel_height;
    }
    surface.move_to_pixel(start.x, y);
}

}  // namespace charts
