#pragma once
// The window-to-pixel mapping of a drawing surface, as graphics.h describes it: the one
// mapping every surface uses, so that what a test reads off the recording surface is
// where the raster surface draws.
//
// A viewport position is continuous: (0, 0) is the top-left corner of the viewport's
// first pixel, (width, height) the bottom-right corner of its last. A position falls in
// the pixel below and to the right of it; a position exactly on the right or bottom edge
// belongs to the last pixel column or row. On a 640 x 480 viewport under the window
// (0, 0)-(10240, 7680) with y upwards, window (0, 0) is pixel (0, 479) and (10240, 0)
// pixel (639, 479).

#include <cstdint>

#include "platform/graphics.h"

namespace platform {

struct ViewportPosition {
    double x = 0;  // px from the viewport's left edge
    double y = 0;  // px from the viewport's top edge
};

// A pixel of the viewport, or of its plane any distance beyond it.
struct PixelIndex {
    std::int64_t x = 0;  // px
    std::int64_t y = 0;  // px
};

struct ViewportSize {
    int width = 0;   // px
    int height = 0;  // px
};

class WindowMapping {
public:
    // Window units are viewport pixels until a window is set.
    WindowMapping() = default;
    // The window (x0, y0)-(x1, y1) across the viewport, y upwards when inverted; false,
    // and the mapping kept, when the window has no finite extent on either axis.
    bool set_window(bool invert_y, double x0, double y0, double x1, double y1);
    void clear_window();  // window units are viewport pixels again

    ViewportPosition to_viewport(double x, double y, ViewportSize viewport) const;
    WindowPoint to_window(ViewportPosition position, ViewportSize viewport) const;

private:
    bool set_ = false;
    bool invert_y_ = false;
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // window units
};

// The pixel a viewport position falls in; NaN lies far off the viewport.
PixelIndex pixel_at(ViewportPosition position, ViewportSize viewport);

}  // namespace platform
