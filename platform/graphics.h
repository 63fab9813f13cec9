#pragma once
// The drawing state of one child window: viewport, window coordinates, colour, masks,
// drawing position, fonts and text direction, with the drawing operations on it.
//
// Coordinates: the viewport is given in pixels of the child window (inclusive corners);
// the window coordinates map (x0, y0)-(x1, y1) onto the viewport, x1 at the right edge of
// the viewport's last pixel column and y1 at the bottom edge of its last pixel row, so
// one pixel is (x1 - x0) / (viewport width) window units across. Without inversion y grows
// downwards. Every drawing operation clips to the viewport.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Control codes of rectangle, ellipse and polygon.
inline constexpr int SHAPE_OUTLINE = 2;
inline constexpr int SHAPE_FILLED = 3;

inline constexpr int PALETTE_SIZE = 16;

struct PixelPoint {
    int x = 0;  // px from the viewport's left edge
    int y = 0;  // px from the viewport's top edge
};

struct WindowPoint {
    double x = 0;  // window units
    double y = 0;  // window units
};

struct FontInfo {
    int type = 0;          // 0 for a bitmap font, 1 for a scalable outline font
    int pixel_width = 0;   // px, average character width
    int pixel_height = 0;  // px, cell height
};

// Eight rows of eight pixels, the most significant bit at the left; a set bit is drawn
// in the current colour, a clear bit leaves the pixel as it was.
using FillMask = std::array<std::uint8_t, 8>;
inline constexpr FillMask SOLID_FILL = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

class GraphicsSurface {
public:
    virtual ~GraphicsSurface() = default;

    // Size of the child window's drawing area in pixels.
    virtual int pixel_width() const = 0;
    virtual int pixel_height() const = 0;

    virtual void set_viewport(int x0, int y0, int x1, int y1) = 0;  // px, inclusive
    virtual void set_window(bool invert_y, double x0, double y0, double x1, double y1) = 0;
    virtual void clear_viewport() = 0;  // fills the viewport with palette colour 0

    virtual void set_colour(int palette_index) = 0;  // 0..15
    virtual int colour() const = 0;
    // 16-bit dash pattern, most significant bit first, repeated along every line
    virtual void set_line_mask(std::uint16_t mask) = 0;
    virtual std::uint16_t line_mask() const = 0;
    virtual void set_fill_mask(const FillMask& mask) = 0;

    virtual void move_to(double x, double y) = 0;  // window units
    virtual void move_to_pixel(int x, int y) = 0;  // viewport px
    virtual void line_to(double x, double y) = 0;  // window units; moves the position there
    virtual PixelPoint current_position() const = 0;  // viewport px

    // Shapes in window units; control is SHAPE_OUTLINE or SHAPE_FILLED (fill mask applied).
    virtual void rectangle(int control, double x0, double y0, double x1, double y1) = 0;
    virtual void ellipse(int control, double x0, double y0, double x1, double y1) = 0;
    virtual void polygon(int control, std::span<const WindowPoint> points) = 0;

    // Fonts. init_fonts returns the number of fonts available (negative on failure);
    // select_font takes an option string such as "t'Arial'h24w12" (trailing blanks are
    // ignored) and returns the font's number, above 0, or a negative value on failure.
    virtual int init_fonts() = 0;
    virtual int select_font(std::string_view options) = 0;
    virtual FontInfo font_info() const = 0;
    virtual int text_extent(std::string_view text) const = 0;  // px along the text
    // Draws the text with its upper-left corner (before rotation) at the drawing position.
    virtual void out_text(std::string_view text) = 0;
    // (1, 0) runs across, (0, 1) runs upwards; anything else is refused.
    virtual void set_text_direction(int dx, int dy) = 0;
    // Non-zero right after a text-direction change that cannot be drawn; 0 otherwise.
    virtual int graphics_status() const = 0;
};

}  // namespace platform
