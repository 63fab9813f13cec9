/*
 * Converts between window coordinates and continuous viewport positions, and maps a viewport
 * position to its pixel. A WindowMapping holds the window given to set_window; until one is set,
 * both conversions pass coordinates through unchanged.
 */
#include "platform/window_mapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double FAR_AWAY = 1 << 30;  // px: anything beyond is off the surface

std::int64_t pixel_index(double position, int size) {
    if (std::isnan(position)) return static_cast<std::int64_t>(-FAR_AWAY);
    // Example: on a 640-wide viewport, x = 640 gives pixel 639 rather than 640.
    if (position == size) return size - 1;  // the far edge belongs to the last pixel
    // Clamping to plus or minus 2^30 keeps infinities and huge values within int64 range before
    // the cast.
    return static_cast<std::int64_t>(std::floor(std::clamp(position, -FAR_AWAY, FAR_AWAY)));
}

}  // namespace

bool WindowMapping::set_window(bool invert_y, double x0, double y0, double x1, double y1) {
    // Rejects equal corners, and extents that are infinite or NaN, so the divisions in to_viewport
    // never divide by zero; a NaN corner fails the isfinite tests.
    if (!(x1 != x0 && y1 != y0 && std::isfinite(x1 - x0) && std::isfinite(y1 - y0))) return false;
    set_ = true;
    invert_y_ = invert_y;
    x0_ = x0;
    y0_ = y0;
    x1_ = x1;
    y1_ = y1;
    return true;
}

void WindowMapping::clear_window() { *this = WindowMapping(); }

ViewportPosition WindowMapping::to_viewport(double x, double y, ViewportSize viewport) const {
    if (!set_) return {x, y};
    const double width = viewport.width, height = viewport.height;  // px
    const double across = (x - x0_) * width / (x1_ - x0_);
    const double down = invert_y_ ? (y1_ - y) * height / (y1_ - y0_)
                                  : (y - y0_) * height / (y1_ - y0_);
    return {across, down};
}

WindowPoint WindowMapping::to_window(ViewportPosition position, ViewportSize viewport) const {
    if (!set_) return {position.x, position.y};
    const double across = position.x / viewport.width;  // fraction of the width
    double down = position.y / viewport.height;         // fraction of the height
    if (invert_y_) down = 1 - down;
    return {x0_ + across * (x1_ - x0_), y0_ + down * (y1_ - y0_)};
}

PixelIndex pixel_at(ViewportPosition position, ViewportSize viewport) {
    return {pixel_index(position.x, viewport.width), pixel_index(position.y, viewport.height)};
}

}  // namespace platform
