// Fonts and text of the raster surface.
#include <QFontMetrics>
#include <QPainter>

#include "platform/field_format.h"
#include "platform/font_options.h"
#include "platform/qt/raster_fonts.h"
#include "platform/qt/raster_surface.h"
#include "platform/qt/texts.h"

namespace platform::qt {

// Reports how many fonts CHART_FONTS lists, read under the surface lock.
int RasterSurface::init_fonts() {
    const OperationLock lock(mutex_);
    return static_cast<int>(CHART_FONTS.size());
}

int RasterSurface::select_font(std::string_view options) {
    const OperationLock lock(mutex_);
    // Options that differ only in trailing blanks select the same font and get the same number
    // from font_numbers_.
    const std::string trimmed(trim_trailing_blanks(options));
    const std::optional<QFont> font = font_for_options(trimmed);
    // Options that font_for_options rejects leave font_ as it was and give -1.
    if (!font) return -1;
    font_ = *font;
    return font_numbers_.number_for(trimmed);
}

FontInfo RasterSurface::font_info() const {
    const OperationLock lock(mutex_);
    // The first field is always 1; width and height are measured from the current font_.
    return {1, font_average_width(font_), font_cell_height(font_)};
}

int RasterSurface::text_extent(std::string_view text) const {
    const OperationLock lock(mutex_);
    return font_text_width(font_, text);
}

void RasterSurface::set_text_direction(int dx, int dy) {
    const OperationLock lock(mutex_);
    // Only (1, 0), across, and (0, 1), upwards, are accepted; any other pair keeps the old
    // direction and sets status_ to 1.
    const bool across = dx == 1 && dy == 0;
    const bool upwards = dx == 0 && dy == 1;
    if (across || upwards) {
        text_dx_ = dx;
        text_dy_ = dy;
        status_ = 0;
    } else {
        status_ = 1;
    }
}

// Renders the text on a transparent scratch image and sets the pixels its glyphs cover.
// `corner` is the upper-left corner of the text before rotation (viewport px); upwards
// text turns a quarter counter-clockwise about it, so it runs up from the corner and
// its glyph tops face left.
void RasterSurface::draw_glyphs(const QString& text, const QFont& font, LinePixel corner,
                                bool upwards) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text), height = metrics.height();
    if (width <= 0 || height <= 0) return;
    QImage glyphs(width, height, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
        QPainter painter(&glyphs);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
    }
    const PixelRect clip = viewport_clip();
    for (int v = 0; v < height; ++v) {
        const auto* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(v));
        for (int u = 0; u < width; ++u) {
            // Only pixels at least half covered are set, so antialiased edges become hard.
            if (qAlpha(row[u]) < 128) continue;
            // Upwards, scratch column u runs up from the corner and scratch row v runs right: with
            // corner (10, 50), u = 5, v = 0 lands on (10, 44).
            const std::int64_t x = upwards ? corner.x + v : corner.x + u;
            const std::int64_t y = upwards ? corner.y - 1 - u : corner.y + v;
            if (x >= clip.x0 && x <= clip.x1 && y >= clip.y0 && y <= clip.y1) plot(x, y);
        }
    }
    // The box is in viewport px, hence the shift; upwards with width 30 it spans rows corner.y -
    // 30 to corner.y - 1.
    const QRect box = upwards ? QRect(int(corner.x), int(corner.y) - width, height, width)
                              : QRect(int(corner.x), int(corner.y), width, height);
    mark_changed(box.translated(viewport_.topLeft()));
}

void RasterSurface::out_text(std::string_view text) {
    const OperationLock lock(mutex_);
    draw_glyphs(to_qstring(text), font_, to_pixel(position_), text_dy_ == 1);
    notify_changes();
}

void RasterSurface::write_cells(int column, int row, std::string_view text, const QFont& font,
                                int cell_width, int cell_height, int colour) {
    const OperationLock lock(mutex_);
    const QRect saved_viewport = viewport_;
    const int saved_colour = colour_;
    // With the viewport as the whole image, cells are placed and clipped in image px; viewport and
    // colour are restored below.
    viewport_ = image_.rect();
    colour_ = std::clamp(colour, 0, PALETTE_SIZE - 1);
    const QString characters = to_qstring(text);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // One cell per UTF-16 unit of the text: with column 2 and cell_width 8, the second unit
        // starts at x = 24.
        const QRect cell(static_cast<int>(column + i) * cell_width, row * cell_height,
                         cell_width, cell_height);
        const QRect blank = cell.intersected(image_.rect());
        // The cell's part inside the image is filled with 0 before drawing, so the previous
        // character does not show through.
        for (int y = blank.top(); y <= blank.bottom(); ++y) {
            std::fill_n(image_.scanLine(y) + blank.left(), blank.width(), 0);
        }
        draw_glyphs(QString(characters[i]), font, {cell.left(), cell.top()}, false);
        mark_changed(cell);
    }
    viewport_ = saved_viewport;
    colour_ = saved_colour;
    notify_changes();
}

}  // namespace platform::qt
