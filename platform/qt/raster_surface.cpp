/*
 * Keeps an 8-bit indexed image and the drawing state, and turns each public operation into pixel
 * writes made under the surface's lock. An operation takes an OperationLock and writes through
 * plot or whole scan lines. It gathers the touched image area in changed_ through mark_changed,
 * then calls notify_changes once, which passes the union to the listener and resets it. Window
 * coordinates go through window_ to viewport positions and then to integer pixels. Lines are
 * clipped to the visible part of the viewport before plotting. The mask phase and the chain flag
 * persist between calls, so a dashed pattern runs on across chained lines.
 */
#include "platform/qt/raster_surface.h"

#include "platform/qt/raster_fonts.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace platform::qt {

namespace {

// The 16 colours of the palette, the classic VGA text colours.
constexpr std::array<QRgb, PALETTE_SIZE> PALETTE = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
    0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
    0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

QImage blank_image(int width, int height) {
    // Requested sizes below 1 become 1, so the image is never empty.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(PALETTE.begin(), PALETTE.end()));
    // Index 0 is the blank colour used throughout: resize, clear_all and scroll_up all write 0.
    image.fill(0);
    return image;
}

}  // namespace

RasterSurface::RasterSurface(int pixel_width, int pixel_height)
    : image_(blank_image(pixel_width, pixel_height)), viewport_(image_.rect()) {
    const UpperVectorStateClear clear_on_return;  // making the font leaves it in use
    font_ = cell_font();
}

// --- The image ---

QImage RasterSurface::image() const {
    const OperationLock lock(mutex_);
    // copy() makes a deep copy, so later drawing does not change the caller's image.
    return image_.copy();
}

bool RasterSurface::save_png(const QString& path) const { return image().save(path, "PNG"); }

void RasterSurface::paint(QPainter& painter, const QRect& area) const {
    QImage pixels;
    QRect shown;
    {
        const OperationLock lock(mutex_);
        shown = area.intersected(image_.rect());
        // Only the copy is made under the lock; the copy is limited to the part of the area inside
        // the image.
        pixels = image_.copy(shown);
    }
    // Converted and drawn outside the lock, so that a drawing thread does not wait for it.
    painter.drawImage(shown.topLeft(), pixels);
}

QRgb RasterSurface::palette_colour(int index) {
    // The index wraps modulo 16: 17 gives 1, and -1, cast to size_t, gives 15.
    return PALETTE[static_cast<std::size_t>(index) % PALETTE.size()];
}

int RasterSurface::pixel_index(int x, int y) const {
    const OperationLock lock(mutex_);
    // Coordinates outside the image give -1 rather than an index.
    return image_.valid(x, y) ? image_.pixelIndex(x, y) : -1;
}

void RasterSurface::resize(int pixel_width, int pixel_height) {
    const OperationLock lock(mutex_);
    QImage resized = blank_image(pixel_width, pixel_height);
    // The kept part is the overlap at the top left: 100 x 80 resized to 60 x 120 keeps 60 x 80.
    const QRect kept = resized.rect().intersected(image_.rect());
    for (int y = 0; y < kept.height(); ++y) {
        // Indexed8 has one byte per pixel, so kept.width() bytes are one row's pixels.
        std::copy_n(image_.constScanLine(y), kept.width(), resized.scanLine(y));
    }
    image_ = resized;
    // Any earlier viewport is dropped along with the old size.
    viewport_ = image_.rect();
    mark_changed(image_.rect());
    notify_changes();
}

void RasterSurface::clear_all() {
    const OperationLock lock(mutex_);
    image_.fill(0);
    mark_changed(image_.rect());
    notify_changes();
}

void RasterSurface::scroll_up(int pixels) {
    const OperationLock lock(mutex_);
    // A negative count becomes 0, and any count above the height clears the whole image.
    pixels = std::clamp(pixels, 0, image_.height());
    for (int y = 0; y + pixels < image_.height(); ++y) {
        // Rows are copied top-down; each source row lies below its destination, so it is read
        // before it can be overwritten.
        std::copy_n(image_.constScanLine(y + pixels), image_.width(), image_.scanLine(y));
    }
    for (int y = image_.height() - pixels; y < image_.height(); ++y) {
        std::fill_n(image_.scanLine(y), image_.width(), 0);
    }
    mark_changed(image_.rect());
    notify_changes();
}

void RasterSurface::set_change_listener(ChangeListener listener) {
    const OperationLock lock(mutex_);
    listener_ = std::move(listener);
}

void RasterSurface::mark_changed(const QRect& image_area) {
    // The union is trimmed to the image, so the listener only ever gets image pixels.
    changed_ |= image_area.intersected(image_.rect());
}

void RasterSurface::notify_changes() {
    // With nothing changed the listener is not called; after a call the area starts empty again.
    if (changed_.isEmpty()) return;
    if (listener_) listener_(changed_);
    changed_ = QRect();
}

// --- State ---

int RasterSurface::pixel_width() const {
    const OperationLock lock(mutex_);
    return image_.width();
}

int RasterSurface::pixel_height() const {
    const OperationLock lock(mutex_);
    return image_.height();
}

void RasterSurface::set_viewport(int x0, int y0, int x1, int y1) {
    const OperationLock lock(mutex_);
    // A single pixel (x0 == x1) is accepted; only reversed corners are refused.
    if (x1 < x0 || y1 < y0) return;  // an empty viewport is refused
    viewport_ = QRect(QPoint(x0, y0), QPoint(x1, y1));
}

void RasterSurface::set_window(bool invert_y, double x0, double y0, double x1, double y1) {
    const OperationLock lock(mutex_);
    window_.set_window(invert_y, x0, y0, x1, y1);
}

void RasterSurface::clear_viewport() {
    const OperationLock lock(mutex_);
    const QRect area = viewport_.intersected(image_.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::fill_n(image_.scanLine(y) + area.left(), area.width(), 0);
    }
    mark_changed(area);
    notify_changes();
}

void RasterSurface::set_colour(int palette_index) {
    const OperationLock lock(mutex_);
    // An index outside 0..15 is ignored and the current colour stays.
    if (palette_index >= 0 && palette_index < PALETTE_SIZE) colour_ = palette_index;
}

int RasterSurface::colour() const {
    const OperationLock lock(mutex_);
    return colour_;
}

void RasterSurface::set_line_mask(std::uint16_t mask) {
    const OperationLock lock(mutex_);
    line_mask_ = mask;
    mask_phase_ = 0;
}

std::uint16_t RasterSurface::line_mask() const {
    const OperationLock lock(mutex_);
    return line_mask_;
}

void RasterSurface::set_fill_mask(const FillMask& mask) {
    const OperationLock lock(mutex_);
    fill_mask_ = mask;
}

// --- Positions and lines ---

ViewportSize RasterSurface::viewport_size() const {
    return {viewport_.width(), viewport_.height()};
}

ViewportPosition RasterSurface::to_viewport(double x, double y) const {
    return window_.to_viewport(x, y, viewport_size());
}

LinePixel RasterSurface::to_pixel(ViewportPosition position) const {
    return pixel_at(position, viewport_size());
}

PixelRect RasterSurface::viewport_clip() const {
    // The clip is relative to the viewport's corner: viewport (-10,-10)-(50,50) on a 40 x 40 image
    // gives the clip (10,10)-(49,49).
    const QRect visible = viewport_.intersected(image_.rect());
    return {visible.left() - viewport_.left(), visible.top() - viewport_.top(),
            visible.right() - viewport_.left(), visible.bottom() - viewport_.top()};
}

void RasterSurface::plot(std::int64_t x, std::int64_t y) {
    // The viewport offset is added back to reach image px; the caller keeps (x, y) inside
    // viewport_clip().
    image_.scanLine(static_cast<int>(y) + viewport_.top())[x + viewport_.left()] =
        static_cast<uchar>(colour_);
}

void RasterSurface::draw_line(LinePixel from, LinePixel to, bool continues_chain) {
    const PixelLine line(from, to);
    // A chained line skips step 0, which the previous line already plotted.
    const std::int64_t first_step = continues_chain ? 1 : 0;  // shared with the last line
    auto [first, last] = line.visible_steps(viewport_clip());
    first = std::max(first, first_step);
    for (std::int64_t step = first; step <= last; ++step) {
        // The bit counts from the line's first step, so steps clipped off still use up mask bits:
        // with phase 3, unchained, a first visible step 5 takes bit 8.
        const int bit = static_cast<int>((mask_phase_ + step - first_step) % 16);
        if ((line_mask_ >> (15 - bit)) & 1) {
            const LinePixel pixel = line.at(step);
            plot(pixel.x, pixel.y);
        }
    }
    // When no step is visible, no area is marked.
    if (first <= last) {
        const LinePixel a = line.at(first), b = line.at(last);
        mark_changed(QRect(QPoint(int(std::min(a.x, b.x)), int(std::min(a.y, b.y))),
                           QPoint(int(std::max(a.x, b.x)), int(std::max(a.y, b.y))))
                         .translated(viewport_.topLeft()));
    }
    // The phase advances by every pixel the line covers, visible or not: an unchained line with
    // steps() = 9 covers 10 pixels, taking phase 0 to 10.
    mask_phase_ = static_cast<int>((mask_phase_ + line.steps() + 1 - first_step) % 16);
}

void RasterSurface::move_to(double x, double y) {
    const OperationLock lock(mutex_);
    // The position is kept in viewport units and is converted to pixels only when used.
    position_ = to_viewport(x, y);
    chain_ = false;
    mask_phase_ = 0;
}

void RasterSurface::move_to_pixel(int x, int y) {
    const OperationLock lock(mutex_);
    // The pixel coordinates are stored as a viewport position.
    position_ = {double(x), double(y)};
    chain_ = false;
    mask_phase_ = 0;
}

void RasterSurface::line_to(double x, double y) {
    const OperationLock lock(mutex_);
    const ViewportPosition end = to_viewport(x, y);
    // chain_ tells draw_line whether the start pixel is shared with the previous line.
    draw_line(to_pixel(position_), to_pixel(end), chain_);
    position_ = end;
    chain_ = true;
    notify_changes();
}

PixelPoint RasterSurface::current_position() const {
    const OperationLock lock(mutex_);
    // The position is rounded to a pixel the same way lines round their ends.
    const LinePixel pixel = to_pixel(position_);
    return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
}

int RasterSurface::graphics_status() const {
    const OperationLock lock(mutex_);
    return status_;
}

}  // namespace platform::qt
