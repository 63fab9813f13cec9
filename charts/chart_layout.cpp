/*
 * Maps axis values to window coordinates. Cartesian and category charts go through a PlotSpan,
 * which holds the axis ends as exponents on logarithmic scales. Polar charts go through
 * polar_point, which uses the R and Theta axes directly.
 */
#include "charts/chart_layout.h"

#include <cmath>
#include <numbers>

#include "platform/numbers.h"

namespace charts {

// A base of 0 tells plot_span that the axis is linear.
double log_base(int scale) {
    switch (scale) {
        case SCALE_LOG10: return 10.0;
        case SCALE_LN: return std::exp(1.0);
        case SCALE_LOG2: return 2.0;
        default: return 0.0;
    }
}

PlotSpan plot_span(const Axis& axis) {
    const double base = log_base(axis.scale);
    if (base == 0.0) return {axis.low, axis.high, 0.0};
    const double ln_base = std::log(base);
    // On a log10 axis from 1 to 1000, lo is 0 and hi is 3. The value 100 then maps to 2, which
    // gives x = 1300 + 7640 × 2/3 ≈ 6393.
    return {static_cast<double>(nearest_integer(std::log(axis.low) / ln_base)),
            static_cast<double>(nearest_integer(std::log(axis.high) / ln_base)), 1.0 / ln_base};
}

double span_value(const PlotSpan& span, double value) {
    return span.inverse_ln_base == 0.0 ? value : std::log(value) * span.inverse_ln_base;
}

double plot_x(const PlotSpan& x_span, double x) {
    return PLOT_LEFT + PLOT_WIDTH * (span_value(x_span, x) - x_span.lo) / (x_span.hi - x_span.lo);
}

double plot_y(const PlotSpan& y_span, double y) {
    // The value is subtracted from PLOT_BOTTOM because window y grows downwards, so axis low lands
    // on the bottom edge.
    return PLOT_BOTTOM -
           PLOT_HEIGHT * (span_value(y_span, y) - y_span.lo) / (y_span.hi - y_span.lo);
}

double theta_start_angle(int position, bool clockwise) {
    constexpr double pi = std::numbers::pi;
    double angle = 0.0;
    switch (position) {
        case POSITION_BOTTOM: angle = 3 * pi / 2; break;
        case POSITION_TOP: angle = pi / 2; break;
        case POSITION_LEFT: angle = pi; break;
        default: break;
    }
    // With y downwards, a counter-clockwise axis needs the negated angle. For example,
    // POSITION_BOTTOM gives 3π/2 clockwise and −3π/2 otherwise.
    return clockwise ? angle : -angle;
}

double polar_radius(const Axis& r_axis, double r) {
    return POLAR_RADIUS * (r - r_axis.low) / (r_axis.high - r_axis.low);
}

platform::WindowPoint polar_point(const Axis& r_axis, const Axis& theta_axis, double r,
                                  double theta) {
    const double radius = polar_radius(r_axis, r);
    double step = 2 * std::numbers::pi / (theta_axis.high - theta_axis.low);
    // A full turn covers low to high, and the step is negated for counter-clockwise travel,
    // matching the sign chosen in theta_start_angle.
    if (!theta_axis.theta_clockwise) step = -step;
    const double angle =
        theta_start_angle(theta_axis.position, theta_axis.theta_clockwise) +
        step * (theta - theta_axis.low);
    return {POLAR_CENTRE_X + radius * std::cos(angle), POLAR_CENTRE_Y + radius * std::sin(angle)};
}

}  // namespace charts
