// Rectangles, ellipses and polygons of the raster surface, outlined or filled.
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/qt/raster_surface.h"

namespace platform::qt {

namespace {

// Segments of an ellipse outline: about one per pixel of its circumference.
int ellipse_segments(double radius_x, double radius_y) {
    // The circumference uses the larger radius as an upper bound: rx = 10 and ry = 5 give 2π·10 ≈
    // 62.8, which is 63 segments, kept within 8..4096.
    const double circumference = 2 * std::numbers::pi * std::max(radius_x, radius_y);
    return static_cast<int>(std::clamp(std::ceil(circumference), 8.0, 4096.0));
}

QRect bounding_rect(std::span<const LinePixel> corners) {
    // The span must not be empty: rectangle and ellipse pass two corners, and polygon returns on
    // an empty list before calling this.
    std::int64_t x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const LinePixel& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return QRect(QPoint(int(x0), int(y0)), QPoint(int(x1), int(y1)));
}

// The area of `bounds` (viewport px) that can be seen, or an empty rectangle.
QRect visible_part(const QRect& bounds, const PixelRect& clip) {
    return bounds.intersected(QRect(QPoint(int(clip.x0), int(clip.y0)),
                                    QPoint(int(clip.x1), int(clip.y1))));
}

}  // namespace

void RasterSurface::draw_outline(std::span<const LinePixel> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo links the last corner back to the first. Every line after the first is
        // chained, so its start pixel, which the previous line plotted, is skipped and the mask
        // phase runs on.
        draw_line(corners[i], corners[(i + 1) % corners.size()], i > 0);
    }
}

bool RasterSurface::fill_bit(std::int64_t image_x, std::int64_t image_y) const {
    // The row is chosen by image y mod 8 and the bit by 7 - x mod 8, so image x = 0 takes the
    // row's most significant bit and x = 10 takes bit 5.
    return (fill_mask_[static_cast<std::size_t>(image_y & 7)] >> (7 - (image_x & 7))) & 1;
}

void RasterSurface::fill_rectangle(LinePixel a, LinePixel b) {
    // Mask bits are looked up at image coordinates, with the viewport offset added, so the pattern
    // stays aligned to the image grid wherever the viewport is.
    const QRect area = visible_part(bounding_rect(std::array{a, b}), viewport_clip());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (fill_bit(x + viewport_.left(), y + viewport_.top())) plot(x, y);
        }
    }
    // mark_changed expects image px, so the viewport area is shifted back.
    mark_changed(area.translated(viewport_.topLeft()));
}

// Paints the shape in opaque black, interior and outline, on a transparent scratch
// image over the visible part of `bounds`; the pixels it covers take the colour where
// the fill mask allows. paint_shape draws in viewport px, pixel centres at n + 0.5.
template <class PaintShape>
void RasterSurface::fill_shape(const QRect& bounds, PaintShape paint_shape) {
    const QRect area = visible_part(bounds, viewport_clip());
    if (area.isEmpty()) return;
    // The scratch image covers only the visible part, so the painter never works on clipped
    // pixels.
    QImage coverage(area.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // This shift lets paint_shape draw in viewport px while the scratch starts at the visible
        // area's corner.
        painter.translate(-area.left(), -area.top());
        // A zero-width cosmetic pen makes the outline pixels count as covered too.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::black);
        paint_shape(painter);
    }
    for (int y = 0; y < area.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const int vx = area.left() + x, vy = area.top() + y;
            // With antialiasing off, an alpha of at least 128 marks a pixel the shape covers.
            if (qAlpha(row[x]) >= 128 && fill_bit(vx + viewport_.left(), vy + viewport_.top())) {
                plot(vx, vy);
            }
        }
    }
    mark_changed(area.translated(viewport_.topLeft()));
}

void RasterSurface::rectangle(int control, double x0, double y0, double x1, double y1) {
    const OperationLock lock(mutex_);
    const LinePixel a = to_pixel(to_viewport(x0, y0)), b = to_pixel(to_viewport(x1, y1));
    if (control == SHAPE_FILLED) {
        fill_rectangle(a, b);
    } else if (control == SHAPE_OUTLINE) {
        // Each outline starts the line mask afresh.
        mask_phase_ = 0;
        // The corners are visited in order around the rectangle: (a.x,a.y), (b.x,a.y), (b.x,b.y),
        // (a.x,b.y).
        draw_outline(std::array{a, LinePixel{b.x, a.y}, b, LinePixel{a.x, b.y}});
    }
    notify_changes();
}

void RasterSurface::ellipse(int control, double x0, double y0, double x1, double y1) {
    const OperationLock lock(mutex_);
    const LinePixel a = to_pixel(to_viewport(x0, y0)), b = to_pixel(to_viewport(x1, y1));
    const QRect box = bounding_rect(std::array{a, b});
    if (control == SHAPE_FILLED) {
        fill_shape(box, [&box](QPainter& painter) {
            // The ellipse passes through the centres of the box's edge pixels: for a box from 0 to
            // 10, width() is 11, giving QRectF(0.5, 0.5, 10, 10).
            painter.drawEllipse(QRectF(box.left() + 0.5, box.top() + 0.5, box.width() - 1.0,
                                       box.height() - 1.0));
        });
    } else if (control == SHAPE_OUTLINE) {
        const double cx = (box.left() + box.right()) / 2.0, cy = (box.top() + box.bottom()) / 2.0;
        // The box is inclusive, so a box from 0 to 10 gives centre 5 and radius 5.
        const double rx = (box.right() - box.left()) / 2.0, ry = (box.bottom() - box.top()) / 2.0;
        const int segments = ellipse_segments(rx, ry);
        std::vector<LinePixel> corners;
        corners.reserve(static_cast<std::size_t>(segments));
        for (int i = 0; i < segments; ++i) {
            const double angle = 2 * std::numbers::pi * i / segments;
            // Vertices are rounded to whole pixels; the outline joins them with straight lines.
            corners.push_back({std::llround(cx + rx * std::cos(angle)),
                               std::llround(cy + ry * std::sin(angle))});
        }
        mask_phase_ = 0;
        draw_outline(corners);
    }
    notify_changes();
}

void RasterSurface::polygon(int control, std::span<const WindowPoint> points) {
    const OperationLock lock(mutex_);
    // An empty list returns before any state changes, so there is nothing to notify.
    if (points.empty()) return;
    std::vector<LinePixel> corners;
    corners.reserve(points.size());
    for (const WindowPoint& p : points) corners.push_back(to_pixel(to_viewport(p.x, p.y)));
    if (control == SHAPE_FILLED) {
        fill_shape(bounding_rect(corners), [&corners](QPainter& painter) {
            QPolygonF shape;
            for (const LinePixel& p : corners) shape << QPointF(p.x + 0.5, p.y + 0.5);
            // With OddEvenFill, the regions of a self-crossing polygon alternate between filled
            // and unfilled.
            painter.drawPolygon(shape, Qt::OddEvenFill);
        });
    } else if (control == SHAPE_OUTLINE) {
        mask_phase_ = 0;
        draw_outline(corners);
    }
    notify_changes();
}

}  // namespace platform::qt
