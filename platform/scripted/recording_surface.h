#pragma once
// A graphics surface for tests: it keeps the whole drawing state and records every
// operation as one line of text, so that drawing code can be checked against small
// golden logs without pixels.
//
// Log format, one record per operation; coordinates are window units printed in the
// shortest form that reads back exactly (1300, 1234.5, 0.1), pixels as integers:
//   viewport X0 Y0 X1 Y1            set_viewport (px, inclusive)
//   window I X0 Y0 X1 Y1            set_window, I = 1 when y is inverted, else 0
//   clear                           clear_viewport
//   colour N                        set_colour
//   linemask HHHH                   set_line_mask, four upper-case hex digits
//   fillmask HHHHHHHHHHHHHHHH       set_fill_mask, the eight rows in hex, first row first
//   move X Y                        move_to
//   movepixel X Y                   move_to_pixel (px)
//   line X0 Y0 X1 Y1                line_to, from the drawing position to the new one
//   rect C X0 Y0 X1 Y1              rectangle with control code C
//   ellipse C X0 Y0 X1 Y1           ellipse with control code C
//   polygon C X,Y X,Y ...           polygon with control code C
//   initfonts -> N                  init_fonts and its result
//   font OPTIONS -> N               select_font (trailing blanks dropped) and its result
//   text X Y "TEXT"                 out_text at the drawing position
//   direction DX DY                 set_text_direction; " failed" is appended when the
//                                   change leaves the graphics status non-zero
// Queries (colour(), font_info(), text_extent(), ...) are not recorded.
//
// Behaviour: window units map onto viewport pixels by the mapping of window_mapping.h,
// the raster surface's own; before set_window the window units are the viewport's pixels. Fonts are parsed from their option string
// ("t'Name'hNwN", the t, h and w options in any order, each at most once; a missing
// height is 16 px, a missing width 8 px); the six chart fonts get the numbers 1 to 6 and
// any other well-formed string the next free number from 7, kept for the surface's
// life; an ill-formed string gives -1 and leaves the font as it was. Fonts are fixed
// pitch: a text's extent is its characters times the font's width, in either direction.
// Text output leaves the drawing position where it was. Thread-safe: every operation
// takes the surface's lock.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_options.h"
#include "platform/graphics.h"
#include "platform/window_mapping.h"

namespace platform {

class RecordingSurface : public GraphicsSurface {
public:
    explicit RecordingSurface(int pixel_width = 640, int pixel_height = 480);

    // --- What the test sets ---
    // Resizes the drawing area; the viewport and window are reset to the whole area.
    void set_pixel_size(int width, int height);
    // The type reported by font_info() (0 bitmap, 1 outline; default 1).
    void set_font_type(int type);
    // When on, font_info() reports a pixel height of 0 for every font.
    void set_zero_font_height(bool zero);
    // When on, set_text_direction(0, 1) fails: graphics_status() is non-zero until the
    // direction is set back to (1, 0).
    void set_rotation_fails(bool fails);
    // The value init_fonts() returns (default 6).
    void set_init_fonts_result(int result);

    // --- What the test reads ---
    std::vector<std::string> log() const;
    std::string log_text() const;  // the records joined, each ended by "\n"
    // The records of one kind: the first word of the record, e.g. "line" or "text".
    std::vector<std::string> records(std::string_view kind) const;
    void clear_log();

    struct Viewport {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // px, inclusive
    };
    Viewport viewport() const;
    FillMask fill_mask() const;
    WindowPoint window_position() const;  // the drawing position in window units
    int current_font() const;             // 0 before the first font is selected
    int direction_x() const;
    int direction_y() const;
    // Viewport pixel of a point in window units.
    PixelPoint to_pixel(double x, double y) const;

    // --- GraphicsSurface ---
    int pixel_width() const override;
    int pixel_height() const override;
    void set_viewport(int x0, int y0, int x1, int y1) override;
    void set_window(bool invert_y, double x0, double y0, double x1, double y1) override;
    void clear_viewport() override;
    void set_colour(int palette_index) override;
    int colour() const override;
    void set_line_mask(std::uint16_t mask) override;
    std::uint16_t line_mask() const override;
    void set_fill_mask(const FillMask& mask) override;
    void move_to(double x, double y) override;
    void move_to_pixel(int x, int y) override;
    void line_to(double x, double y) override;
    PixelPoint current_position() const override;
    void rectangle(int control, double x0, double y0, double x1, double y1) override;
    void ellipse(int control, double x0, double y0, double x1, double y1) override;
    void polygon(int control, std::span<const WindowPoint> points) override;
    int init_fonts() override;
    int select_font(std::string_view options) override;
    FontInfo font_info() const override;
    int text_extent(std::string_view text) const override;
    void out_text(std::string_view text) override;
    void set_text_direction(int dx, int dy) override;
    int graphics_status() const override;

private:
    struct Font {
        int number = 0;
        int width = 8;    // px
        int height = 16;  // px
    };

    void record(std::string line);
    void reset_mapping();
    ViewportSize viewport_size() const;
    PixelPoint pixel_of(ViewportPosition position) const;

    mutable std::mutex mutex_;
    std::vector<std::string> log_;

    int pixel_width_;
    int pixel_height_;
    Viewport viewport_;
    WindowMapping window_;
    int colour_ = 15;
    std::uint16_t line_mask_ = 0xFFFF;
    FillMask fill_mask_ = SOLID_FILL;
    WindowPoint position_;            // the drawing position in window units, as logged
    ViewportPosition pixel_position_;  // the same in viewport px, as drawn
    Font font_;
    int direction_x_ = 1;
    int direction_y_ = 0;
    int status_ = 0;

    int font_type_ = 1;
    bool zero_font_height_ = false;
    bool rotation_fails_ = false;
    int init_fonts_result_ = 6;
    FontNumbering font_numbers_;
};

// The shortest decimal text of a value that reads back exactly, as the log prints it.
std::string log_number(double value);

}  // namespace platform
