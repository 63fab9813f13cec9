// The polar layout: a circle about the centre with the R axis along its horizontal
// diameter (grid circles, ticks and labels) and again along its vertical diameter
// (ticks only), and the Theta axis around it (spokes, ticks and labels).

#include <cmath>
#include <numbers>

#include "charts/axis_drawing.h"
#include "charts/chart_layout.h"
#include "charts/chart_text.h"
#include "charts/graph_window.h"

namespace charts {

namespace {

constexpr double LABEL_GAP = 144;  // beyond the tick's outer end
constexpr double TITLE_GAP = 288;  // beyond the label line
// A cosine or sine within this of 0 or of 1 is taken as exactly that.
constexpr double SNAP_TOLERANCE = 2.220446049250313e-16;  // 2^-52

// Grid styles 3 and 5 make polar_axes_consistent reject the axes.
bool zero_line_style(int grid_style) { return grid_style == 3 || grid_style == 5; }

// A polar chart takes one R and one Theta axis, in either order, with ticks to draw.
bool polar_axes_consistent(std::span<const Axis> axes) {
    if (axes.size() != 2) return false;
    const int first = axes[0].axis_type;
    const int second = axes[1].axis_type;
    const bool r_and_theta = (first == AXIS_R && second == AXIS_THETA) ||
                             (first == AXIS_THETA && second == AXIS_R);
    if (!r_and_theta) return false;
    for (const Axis& axis : axes) {
        if (zero_line_style(axis.grid_style)) return false;
        // The negated comparisons also reject NaN, so every step taken from tick_interval is
        // positive and the range has width.
        if (!(axis.tick_interval > 0) || !(axis.high > axis.low)) return false;
    }
    return true;
}

// Drawn before any ticks, so the ticks and grid lines lie on top; the diameters take the R axis
// colour and the circle takes the Theta axis colour.
void draw_circle_and_diameters(const Axis& r_axis, const Axis& theta_axis) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_colour(r_axis.axis_colour);
    draw_styled_line(1, POLAR_CENTRE_X - POLAR_RADIUS, POLAR_CENTRE_Y,
                     POLAR_CENTRE_X + POLAR_RADIUS, POLAR_CENTRE_Y);
    draw_styled_line(1, POLAR_CENTRE_X, POLAR_CENTRE_Y + POLAR_RADIUS, POLAR_CENTRE_X,
                     POLAR_CENTRE_Y - POLAR_RADIUS);
    surface.set_colour(theta_axis.axis_colour);
    draw_styled_circle(POLAR_CENTRE_X, POLAR_CENTRE_Y, POLAR_RADIUS, 1, platform::SHAPE_OUTLINE);
}

double r_axis_sign(const Axis& r_axis) { return r_axis.position == POSITION_TOP ? 1 : -1; }

// Grid circles, ticks either side of the centre and labels right of it.
ChartStatus draw_r_axis(const Axis& r_axis, double sx, double sy) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_colour(r_axis.minor_tick_colour);
    // A font failure returns here, while the circle and diameters stay on the screen.
    if (select_chart_font(r_axis.label_font) < 0) return CHART_FONT_UNAVAILABLE;
    const double d = r_axis_sign(r_axis);
    // If no tick is walked, the title is placed relative to this starting line.
    double label_line = POLAR_CENTRE_Y - LABEL_GAP * d;
    walk_ticks(linear_tick_scale(r_axis), [&](const Tick& tick) {
        const double r = polar_radius(r_axis, tick.value);
        // A grid circle is drawn before its tick, and the minor tick colour is restored
        // afterwards.
        if (wants_grid_line(r_axis.grid_style, tick)) {
            surface.set_colour(r_axis.grid_colour);
            draw_styled_circle(POLAR_CENTRE_X, POLAR_CENTRE_Y, r, r_axis.grid_line_style,
                               platform::SHAPE_OUTLINE);
            surface.set_colour(r_axis.minor_tick_colour);
        }
        double length = MINOR_TICK_LENGTH;
        if (tick.major) {
            length = MAJOR_TICK_LENGTH;
            surface.set_colour(r_axis.tick_colour);
        }
        const TickMark mark = tick_mark(r_axis.tick_type, POLAR_CENTRE_Y, d, length, LABEL_GAP);
        draw_x_tick(POLAR_CENTRE_X + r, mark);
        // The same tick goes on both sides of the centre, but only the right-hand one gets a
        // label.
        draw_x_tick(POLAR_CENTRE_X - r, mark);
        // The last tick's label line is kept, so the title sits beyond the labels.
        label_line = mark.label;
        if (tick.major) {
            const double x = POLAR_CENTRE_X + r;
            draw_text_centred(sx, sy, x, x, label_line, label_line,
                              tick_label(tick.value, r_axis.decimals));
            surface.set_colour(r_axis.minor_tick_colour);
        }
    });
    // The result is ignored; if selection fails, the title uses the font already in force.
    select_chart_font(r_axis.title_font);
    surface.set_colour(r_axis.title_colour);
    const double title_line = label_line - TITLE_GAP * d;
    // The title is centred over the right half of the horizontal diameter, on the same side as the
    // labels.
    draw_text_centred(sx, sy, POLAR_CENTRE_X, POLAR_CENTRE_X + POLAR_RADIUS, title_line,
                      title_line, r_axis.title.view());
    return CHART_OK;
}

// The R ticks again, above and below the centre.
ChartStatus draw_vertical_r_ticks(const Axis& r_axis) {
    platform::GraphicsSurface& surface = chart_surface();
    surface.set_colour(r_axis.minor_tick_colour);
    if (select_chart_font(r_axis.label_font) < 0) return CHART_FONT_UNAVAILABLE;
    const double d = r_axis_sign(r_axis);
    walk_ticks(linear_tick_scale(r_axis), [&](const Tick& tick) {
        const double r = polar_radius(r_axis, tick.value);
        double length = MINOR_TICK_LENGTH;
        if (tick.major) {
            length = MAJOR_TICK_LENGTH;
            surface.set_colour(r_axis.tick_colour);
        }
        // A label gap of 0, because the vertical pass draws no labels.
        const TickMark mark = tick_mark(r_axis.tick_type, POLAR_CENTRE_X, d, length, 0);
        draw_y_tick(POLAR_CENTRE_Y + r, mark);
        draw_y_tick(POLAR_CENTRE_Y - r, mark);
        if (tick.major) surface.set_colour(r_axis.minor_tick_colour);
    });
    return CHART_OK;
}

// For example, cos(pi / 2) comes out near 6e-17 and snaps to 0, so the spoke at 90 degrees is
// exactly vertical.
double snapped(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < SNAP_TOLERANCE) return 0;
    if (std::fabs(magnitude - 1) < SNAP_TOLERANCE) return value < 0 ? -1 : 1;
    return value;
}

// Radial extent of a Theta tick and the radius of its label.
struct ThetaTick {
    bool drawn = false;
    double inner = 0;
    double outer = 0;
    double label = 0;
};

// Type 1 puts the tick inside the circle, type 2 outside, and type 3 across it. Any other type
// draws no tick but still places the label at radius + length.
ThetaTick theta_tick(int tick_type, double length) {
    switch (tick_type) {
        case 1: return {true, POLAR_RADIUS - length, POLAR_RADIUS, POLAR_RADIUS + length};
        case 2: return {true, POLAR_RADIUS, POLAR_RADIUS + length, POLAR_RADIUS + 2 * length};
        case 3:
            return {true, POLAR_RADIUS - length, POLAR_RADIUS + length, POLAR_RADIUS + 2 * length};
        default: return {false, 0, 0, POLAR_RADIUS + length};
    }
}

// Major ticks get spokes under every grid style except 0 and 3; minor ticks get them only under 2
// and 5.
bool wants_spoke(int grid_style, bool major) {
    if (!major) return grid_style == 2 || grid_style == 5;
    return grid_style != 0 && grid_style != 3;
}

// Spokes, ticks and labels around the circle from the start angle of its position.
ChartStatus draw_theta_axis(const Axis& theta, double sx, double sy) {
    platform::GraphicsSurface& surface = chart_surface();
    if (select_chart_font(theta.label_font) < 0) return CHART_FONT_UNAVAILABLE;
    surface.set_colour(theta.minor_tick_colour);
    const int m = theta.minor_ticks;
    // For example, low 0, high 360, tick_interval 90 and minor_ticks 3 give a step of 30, 12 ticks
    // and a turn of 2 pi / 12.
    const double step = theta.tick_interval / m;
    const double start = theta_start_angle(theta.position, theta.theta_clockwise);
    double turn = 2 * std::numbers::pi / ((theta.high - theta.low) / step);
    // With y growing downwards, a positive turn moves clockwise on screen, so counter-clockwise
    // axes negate it.
    if (!theta.theta_clockwise) turn = -turn;
    // No tick is drawn at high, because after a full turn it would fall on the tick at low; 0 to
    // 360 in steps of 30 therefore draws 12 ticks, not 13.
    const long long ticks = whole_count(std::round((theta.high - theta.low) / step));

    double angle = start;
    double value = theta.low;
    int minor_index = 0;
    for (long long j = 0; j < ticks; ++j) {
        const double cx = snapped(std::cos(angle));
        const double cy = snapped(std::sin(angle));
        const auto point = [&](double t) {
            return platform::WindowPoint{POLAR_CENTRE_X + t * cx, POLAR_CENTRE_Y + t * cy};
        };
        // The first tick and every m-th one after it are major.
        const bool major = minor_index == 0;
        double length = MINOR_TICK_LENGTH;
        if (major) {
            length = MAJOR_TICK_LENGTH;
            surface.set_colour(theta.tick_colour);
        }
        if (wants_spoke(theta.grid_style, major)) {
            surface.set_colour(theta.grid_colour);
            const platform::WindowPoint rim = point(POLAR_RADIUS);
            draw_styled_line(theta.grid_line_style, POLAR_CENTRE_X, POLAR_CENTRE_Y, rim.x, rim.y);
            // After the spoke, the colour goes back to the tick's own colour: minor, or the major
            // tick colour.
            surface.set_colour(theta.minor_tick_colour);
            if (major) surface.set_colour(theta.tick_colour);
        }
        const ThetaTick tick = theta_tick(theta.tick_type, length);
        if (tick.drawn) {
            const platform::WindowPoint from = point(tick.inner);
            const platform::WindowPoint to = point(tick.outer);
            draw_styled_line(1, from.x, from.y, to.x, to.y);
        }
        if (major) {
            // The label radius comes from theta_tick even when the tick type draws no tick.
            const platform::WindowPoint at = point(tick.label);
            draw_text_centred(sx, sy, at.x, at.x, at.y, at.y, tick_label(value, theta.decimals));
            surface.set_colour(theta.minor_tick_colour);
        }
        angle += turn;
        value += step;
        if (++minor_index == m) {
            minor_index = 0;
            // At each major tick the angle is recomputed from start, so repeated additions of turn
            // cannot drift.
            angle = start + static_cast<double>(j + 1) * turn;
        }
    }
    return CHART_OK;
}

}  // namespace

ChartStatus draw_polar_axes(std::span<const Axis> axes, double sx, double sy) {
    if (!polar_axes_consistent(axes)) return CHART_INCONSISTENT_AXIS;
    // Axes are accepted in either order; this picks out the R axis and the Theta axis.
    const bool r_first = axes[0].axis_type == AXIS_R;
    const Axis& r_axis = r_first ? axes[0] : axes[1];
    const Axis& theta_axis = r_first ? axes[1] : axes[0];

    // The drawing order is circle, R labels and grid, vertical R ticks, then Theta. The first
    // failure stops the sequence, and whatever was drawn before it stays.
    draw_circle_and_diameters(r_axis, theta_axis);
    ChartStatus status = draw_r_axis(r_axis, sx, sy);
    if (status == CHART_OK) status = draw_vertical_r_ticks(r_axis);
    if (status == CHART_OK) status = draw_theta_axis(theta_axis, sx, sy);
    return status;
}

}  // namespace charts
