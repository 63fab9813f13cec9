/*
 * Rasterises a straight segment between two pixel centres by stepping along the axis with the
 * larger distance and rounding the other coordinate with a closed-form offset, so any step's pixel
 * is computed directly. The constructor turns the end points into a major/minor start, signs and
 * spans; at() and visible_steps() read only those fields. visible_steps() cuts the step range to
 * the clip's major bounds arithmetically, then narrows it with two binary searches, because the
 * signed minor position never decreases with the step.
 */
#include "platform/qt/pixel_line.h"

#include <algorithm>
#include <cstdlib>

namespace platform::qt {

namespace {

// With both ends within ±2^29 the spans stay within 2^30, so the largest product in minor_offset,
// 2 * step * minor_span_, is at most 2^61 and fits in int64.
constexpr std::int64_t COORDINATE_LIMIT = std::int64_t{1} << 29;  // px

std::int64_t limited(std::int64_t value) {
    return std::clamp(value, -COORDINATE_LIMIT, COORDINATE_LIMIT);
}

int sign_of(std::int64_t value) { return value < 0 ? -1 : 1; }

// The first step in [lo, hi] at which the non-decreasing `value` reaches `bound`; hi + 1
// when it never does.
template <class Value>
std::int64_t first_step_reaching(std::int64_t lo, std::int64_t hi, std::int64_t bound,
                                 Value value) {
    // A hit records mid and searches lower, a miss searches higher; this is only correct when
    // value never decreases over [lo, hi].
    std::int64_t result = hi + 1;
    while (lo <= hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (value(mid) >= bound) {
            result = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return result;
}

}  // namespace

PixelLine::PixelLine(LinePixel start, LinePixel end) {
    start = {limited(start.x), limited(start.y)};
    end = {limited(end.x), limited(end.y)};
    const std::int64_t dx = end.x - start.x;
    const std::int64_t dy = end.y - start.y;
    // A tie, such as a diagonal, makes x the major axis.
    x_major_ = std::llabs(dx) >= std::llabs(dy);
    major_start_ = x_major_ ? start.x : start.y;
    minor_start_ = x_major_ ? start.y : start.x;
    major_sign_ = sign_of(x_major_ ? dx : dy);
    minor_sign_ = sign_of(x_major_ ? dy : dx);
    steps_ = std::llabs(x_major_ ? dx : dy);
    minor_span_ = std::llabs(x_major_ ? dy : dx);
}

std::int64_t PixelLine::minor_offset(std::int64_t step) const {
    if (steps_ == 0) return 0;
    // E.g. steps_ 4 and minor_span_ 1: step 1 gives (2 + 4) / 8 = 0, step 2 gives 8 / 8 = 1, step
    // 3 gives 10 / 8 = 1; adding steps_, half the divisor, rounds halves up.
    return (2 * step * minor_span_ + steps_) / (2 * steps_);  // rounded to nearest
}

LinePixel PixelLine::at(std::int64_t step) const {
    const std::int64_t major = major_start_ + major_sign_ * step;
    const std::int64_t minor = minor_start_ + minor_sign_ * minor_offset(step);
    return x_major_ ? LinePixel{major, minor} : LinePixel{minor, major};
}

std::pair<std::int64_t, std::int64_t> PixelLine::visible_steps(const PixelRect& clip) const {
    const std::int64_t major_lo = x_major_ ? clip.x0 : clip.y0;
    const std::int64_t major_hi = x_major_ ? clip.x1 : clip.y1;
    const std::int64_t minor_lo = x_major_ ? clip.y0 : clip.x0;
    const std::int64_t minor_hi = x_major_ ? clip.y1 : clip.x1;

    // Along the major axis the signed position grows by one per step.
    const std::int64_t signed_start = major_sign_ * major_start_;
    // Negating the start and bounds turns a backward line into a forward one: major_start_ 10 with
    // sign -1 and a clip of 0..5 gives start -10 and bounds -5..0, so steps 5 to 10.
    const std::int64_t lo_bound = major_sign_ > 0 ? major_lo : -major_hi;
    const std::int64_t hi_bound = major_sign_ > 0 ? major_hi : -major_lo;
    std::int64_t first = std::max<std::int64_t>(0, lo_bound - signed_start);
    std::int64_t last = std::min<std::int64_t>(steps_, hi_bound - signed_start);
    if (first > last) return {1, 0};

    // Along the minor axis the signed position never decreases with the step.
    auto signed_minor = [this](std::int64_t step) {
        return minor_sign_ * minor_start_ + minor_offset(step);
    };
    const std::int64_t minor_lo_bound = minor_sign_ > 0 ? minor_lo : -minor_hi;
    const std::int64_t minor_hi_bound = minor_sign_ > 0 ? minor_hi : -minor_lo;
    // Both searches stay within the major-visible steps; the second finds the first step past the
    // minor upper bound, so one less is the last step inside, and first ends above last when the
    // minor range is never reached.
    first = first_step_reaching(first, last, minor_lo_bound, signed_minor);
    last = first_step_reaching(first, last, minor_hi_bound + 1, signed_minor) - 1;
    return {first, last};
}

}  // namespace platform::qt
