#pragma once
// The fixed layout of a chart in window units (10240 across, 7680 down, y downwards)
// and the mappings of axis values onto it, shared by the axes and the data drawing.

#include "charts/chart_records.h"
#include "platform/graphics.h"

namespace charts {

// The plot box of Cartesian and category charts.
inline constexpr double PLOT_LEFT = 1300;
inline constexpr double PLOT_RIGHT = 8940;
inline constexpr double PLOT_TOP = 1248;
inline constexpr double PLOT_BOTTOM = 6032;
inline constexpr double PLOT_WIDTH = PLOT_RIGHT - PLOT_LEFT;   // 7640
inline constexpr double PLOT_HEIGHT = PLOT_BOTTOM - PLOT_TOP;  // 4784

// The circle of polar charts.
inline constexpr double POLAR_CENTRE_X = 5120;
inline constexpr double POLAR_CENTRE_Y = 3640;
inline constexpr double POLAR_RADIUS = 2560;

// Base of a logarithmic scale (SCALE_LOG10, SCALE_LN, SCALE_LOG2); 0 for a linear one.
double log_base(int scale);

// An axis as the plot mapping sees it: on a logarithmic axis the values are exponents
// of the base and the ends are those of low and high rounded to whole numbers.
struct PlotSpan {
    double lo = 0;
    double hi = 1;
    double inverse_ln_base = 0;  // 1 / ln(base); 0 on a linear axis
};
PlotSpan plot_span(const Axis& axis);
// The value along the span: itself, or ln(value) / ln(base) on a logarithmic axis.
double span_value(const PlotSpan& span, double value);

// Window x of value X on the X axis and window y of value Y on the Y axis.
double plot_x(const PlotSpan& x_span, double x);
double plot_y(const PlotSpan& y_span, double y);

// Angle in radians (window y downwards) at which a Theta axis in `position` starts:
// 1 bottom, 2 top, 3 left, 4 right, counter-clockwise unless `clockwise`.
double theta_start_angle(int position, bool clockwise);

// Distance from the centre of radius r on the R axis.
double polar_radius(const Axis& r_axis, double r);

// Window point of radius r on the R axis and angle theta on the Theta axis.
platform::WindowPoint polar_point(const Axis& r_axis, const Axis& theta_axis, double r,
                                  double theta);

}  // namespace charts
