#pragma once
// The graphics surface of a child window: a 16-colour image with the whole drawing state
// of graphics.h. It works on its own (tests render charts on it and save PNGs) and under
// a widget that shows it (surface_widget.h).
//
// Pixels: the image holds palette indices 0..15 (colour 0 black, 15 white). Window units
// map onto viewport pixels by the mapping of window_mapping.h. Lines take one pixel per step of their longer axis and apply the 16-bit line mask
// pixel by pixel, its most significant bit first; the mask starts again at every move and
// mask change and runs on along a chain of line_to calls and along a shape's outline.
// Filled shapes set their interior and outline pixels whose fill-mask bit is set, the
// mask aligned to the image's own pixel grid. Text is drawn without smoothing, in the
// current colour, and leaves the drawing position where it was.
//
// Fonts: the option strings of font_options.h; the faces Courier New, Times New Roman
// and Arial are drawn with their metric twins Liberation Mono, Serif and Sans. The height
// option is the font's cell height, the width option its average character width (the
// face is stretched to it); a missing height is 16 px, a missing width the face's own.
// The six chart fonts get the numbers 1 to 6, any other well-formed string the next free
// number from 7.
//
// Threads: every operation takes the surface's lock, so one thread may draw while another
// reads the image. The change listener is called under that lock after every operation
// that changed pixels, with the changed area in image pixels; it must not call back into
// the surface (a widget posts itself a repaint). Every operation, the constructor too,
// returns with the calling thread's upper vector state clear (vector_state.h): Qt's
// painting leaves it in use, and the run computes on the thread that draws its chart.
//
// The surface needs a Qt GUI application for its fonts: make one before the first surface.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <mutex>
#include <string_view>

#include "platform/font_options.h"
#include "platform/graphics.h"
#include "platform/qt/pixel_line.h"
#include "platform/vector_state.h"
#include "platform/window_mapping.h"

class QPainter;

namespace platform::qt {

class RasterSurface final : public GraphicsSurface {
public:
    using ChangeListener = std::function<void(const QRect& changed)>;

    RasterSurface(int pixel_width, int pixel_height);  // px; all colour 0
    RasterSurface(const RasterSurface&) = delete;
    RasterSurface& operator=(const RasterSurface&) = delete;

    // --- The image ---
    QImage image() const;  // a copy, 8-bit indexed with the palette
    bool save_png(const QString& path) const;
    // Draws the pixels of `area` (image pixels) at the same place on `painter`.
    void paint(QPainter& painter, const QRect& area) const;
    static QRgb palette_colour(int index);  // 0..15
    int pixel_index(int x, int y) const;    // palette index of an image pixel

    // --- What the window around it uses ---
    // New size in px: the pixels kept stay at the top left, new ones are colour 0; the
    // viewport becomes the whole image.
    void resize(int pixel_width, int pixel_height);
    void clear_all();             // every pixel colour 0; the drawing state is kept
    void scroll_up(int pixels);   // the image moves up, the rows freed become colour 0
    // Writes `text` into fixed cells of cell_width x cell_height px from cell (column,
    // row) on: each cell is blanked to colour 0 and its character drawn in `colour`
    // with `font`. Independent of the viewport and of the drawing state.
    void write_cells(int column, int row, std::string_view text, const QFont& font,
                     int cell_width, int cell_height, int colour);
    void set_change_listener(ChangeListener listener);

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
    // The lock of one operation. It clears the upper vector state after it unlocks, so
    // that whatever Qt did under it, the operation returns with the state clear.
    class OperationLock {
    public:
        explicit OperationLock(std::mutex& mutex) : lock_(mutex) {}

    private:
        UpperVectorStateClear clear_on_return_;  // destroyed after the lock
        std::lock_guard<std::mutex> lock_;
    };

    // Drawing primitives; the caller holds the lock.
    ViewportSize viewport_size() const;
    ViewportPosition to_viewport(double x, double y) const;
    LinePixel to_pixel(ViewportPosition position) const;
    PixelRect viewport_clip() const;  // viewport px
    void plot(std::int64_t x, std::int64_t y);  // viewport px, inside the clip
    void draw_line(LinePixel from, LinePixel to, bool continues_chain);
    void draw_outline(std::span<const LinePixel> corners);  // closed
    void fill_rectangle(LinePixel a, LinePixel b);
    template <class PaintShape>
    void fill_shape(const QRect& bounds, PaintShape paint_shape);  // viewport px
    bool fill_bit(std::int64_t image_x, std::int64_t image_y) const;
    void mark_changed(const QRect& image_area);
    void notify_changes();
    void draw_glyphs(const QString& text, const QFont& font, LinePixel corner, bool upwards);

    mutable std::mutex mutex_;
    QImage image_;
    ChangeListener listener_;
    QRect changed_;  // image px changed since the last notification

    QRect viewport_;  // image px, inclusive corners as QRect holds them
    WindowMapping window_;
    int colour_ = 15;
    std::uint16_t line_mask_ = 0xFFFF;
    int mask_phase_ = 0;  // bit of the line mask the next pixel takes, 0 = most significant
    FillMask fill_mask_ = SOLID_FILL;
    ViewportPosition position_;
    bool chain_ = false;  // the last drawing call was line_to

    QFont font_;
    int text_dx_ = 1, text_dy_ = 0;
    int status_ = 0;
    FontNumbering font_numbers_;
};

}  // namespace platform::qt
