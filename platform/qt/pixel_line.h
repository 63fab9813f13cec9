#pragma once
// The pixels of a straight line between two pixel centres, one pixel per step along the
// major axis (the axis with the larger distance), the other coordinate rounded to the
// nearest pixel. Steps run from 0 at the start to steps() at the end, so a line has
// steps() + 1 pixels. The visible steps inside a clip rectangle are found without
// walking the line, so far-away end points cost nothing.

#include <cstdint>
#include <utility>

#include "platform/window_mapping.h"

namespace platform::qt {

using LinePixel = PixelIndex;

struct PixelRect {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // px, inclusive
};

class PixelLine {
public:
    // End points are limited to +-2^29 px so that the step arithmetic cannot overflow.
    PixelLine(LinePixel start, LinePixel end);

    std::int64_t steps() const { return steps_; }
    LinePixel at(std::int64_t step) const;
    // The first and last step whose pixel lies inside `clip`; first > last when none does.
    std::pair<std::int64_t, std::int64_t> visible_steps(const PixelRect& clip) const;

private:
    std::int64_t minor_offset(std::int64_t step) const;  // >= 0, grows with the step

    bool x_major_ = true;
    std::int64_t major_start_ = 0, minor_start_ = 0;  // px
    int major_sign_ = 1, minor_sign_ = 1;
    std::int64_t steps_ = 0;     // distance along the major axis (px)
    std::int64_t minor_span_ = 0;  // distance along the minor axis (px)
};

}  // namespace platform::qt
