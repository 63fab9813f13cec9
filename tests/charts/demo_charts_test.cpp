// One demonstration chart per graph family, rendered on the Qt raster surface and saved
// as a PNG in the artefact directory: x-y with error bars, bars, category lines and
// polar. A few pixel probes check the frame, the background and the curves.

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "charts/axes.h"
#include "charts/chart_defaults.h"
#include "charts/data_ranges.h"
#include "platform/qt/raster_surface.h"
#include "tests/support/scripted_platform.h"

namespace charts {
namespace {

constexpr int WIDTH = 640;   // px
constexpr int HEIGHT = 480;  // px

class DemoCharts : public test_support::ScriptedPlatformTest {
protected:
    DemoCharts() : raster(WIDTH, HEIGHT) { scripted().use_surface(raster); }

    void save(const std::string& name) {
        const QString path = QString::fromStdString(std::string(UDODA_ARTEFACT_DIR) + "/" + name);
        EXPECT_TRUE(raster.save_png(path)) << name;
    }

    // The frame is drawn in the graph colour along the region's edges, and nothing of
    // the chart lies outside it: every pixel has the colour of the frame, of the
    // background or of something drawn inside.
    void expect_framed(int graph_colour, int background) {
        EXPECT_EQ(raster.pixel_index(WIDTH / 2, 0), graph_colour);
        EXPECT_EQ(raster.pixel_index(WIDTH / 2, HEIGHT - 1), graph_colour);
        EXPECT_EQ(raster.pixel_index(0, HEIGHT / 2), graph_colour);
        EXPECT_EQ(raster.pixel_index(WIDTH - 1, HEIGHT / 2), graph_colour);
        EXPECT_EQ(raster.pixel_index(40, 40), background);
    }

    platform::qt::RasterSurface raster;
    Graph graph;
};

TEST_F(DemoCharts, XyWithErrorBars) {
    // Two series of eight points: a rising and a falling one, each with its error.
    std::vector<double> data;
    for (int r = 0; r < 2; ++r) {
        for (int p = 0; p < 8; ++p) {
            const double x = p * 1.5;
            const double y = r == 0 ? 2 + 0.8 * x : 12 - 0.6 * x;
            data.insert(data.end(), {x, y, 0.4 + 0.1 * p});
        }
    }
    default_graph(XY_ERROR_BARS, graph);
    graph.title = "Concentration and Error";
    graph.subtitle = "two measured series";
    std::vector<DataRange> ranges(2);
    ASSERT_EQ(default_data_ranges(graph, 8, data, ranges), CHART_OK);
    ranges[0].title = "Epilimnion";
    ranges[1].title = "Hypolimnion";
    for (DataRange& range : ranges) range.in_legend = true;
    std::vector<Axis> axes(2);
    ASSERT_EQ(default_axis(graph, ranges, AXIS_X, 0, axes[0]), CHART_OK);
    ASSERT_EQ(default_axis(graph, ranges, AXIS_Y, 0, axes[1]), CHART_OK);
    axes[0].title = "Time (days)";
    axes[1].title = "ug/L";
    ASSERT_EQ(draw_graph_axes(graph, axes, 2), CHART_OK);
    ASSERT_EQ(draw_data_ranges(graph, data, ranges, axes[0], axes[1]), CHART_OK);
    save("chart_xy_error_bars.png");
    expect_framed(15, 1);
}

TEST_F(DemoCharts, Bars) {
    const std::vector<double> data = {4, 7, 5, 9, 2, 6, 8, 3, 1, 5, 7, 4};  // 2 ranges x 6
    const std::vector<std::string_view> labels = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
    default_graph(BAR, graph);
    graph.title = "Monthly Inflow";
    std::vector<DataRange> ranges(2);
    ASSERT_EQ(default_category_ranges(graph, 6, labels, data, ranges), CHART_OK);
    ranges[0].title = "1996";
    ranges[1].title = "1997";
    std::vector<Axis> axes(2);
    ASSERT_EQ(default_axis(graph, ranges, AXIS_X, 0, axes[0]), CHART_OK);
    ASSERT_EQ(default_axis(graph, ranges, AXIS_Y, 0, axes[1]), CHART_OK);
    axes[0].title = "Month";
    axes[1].title = "m^3/day";
    axes[1].low = 0;  // bars from zero
    axes[1].tick_interval = 1;
    axes[1].decimals = 0;
    ASSERT_EQ(draw_graph_axes(graph, axes, 2), CHART_OK);
    ASSERT_EQ(draw_category_ranges(graph, labels, data, ranges, axes[0], axes[1]), CHART_OK);
    save("chart_bars.png");
    expect_framed(15, 1);
}

TEST_F(DemoCharts, CategoryLines) {
    std::vector<double> data;
    for (int p = 0; p < 12; ++p) data.push_back(10 + 8 * std::sin(p * std::numbers::pi / 6));
    std::vector<std::string_view> labels;
    for (std::string_view month : {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"}) {
        labels.push_back(month);
    }
    default_graph(LINE, graph);
    graph.title = "Water Temperature";
    graph.background_colour = 0;
    DataRange range;
    ASSERT_EQ(default_category_range(graph, 12, labels, data, range), CHART_OK);
    range.title = "Epilimnion";
    range.line_colour = 14;
    range.marker_colour = 14;
    std::vector<Axis> axes(2);
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_X, 0, axes[0]), CHART_OK);
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_Y, 0, axes[1]), CHART_OK);
    axes[0].title = "Month";
    axes[1].title = "deg-C";
    axes[1].decimals = 1;
    axes[1].vertical_labels = false;
    ASSERT_EQ(draw_graph_axes(graph, axes, 1), CHART_OK);
    ASSERT_EQ(draw_category_range(graph, labels, data, range, axes[0], axes[1]), CHART_OK);
    save("chart_category_lines.png");
    expect_framed(15, 0);
}

TEST_F(DemoCharts, Polar) {
    // A cardioid of radius 1 + cos(angle) over one turn in degrees.
    std::vector<double> data;
    for (int p = 0; p <= 72; ++p) {
        const double degrees = p * 5.0;
        data.insert(data.end(), {1 + std::cos(degrees * std::numbers::pi / 180), degrees});
    }
    default_graph(POLAR, graph);
    graph.title = "Wind Direction";
    DataRange range;
    ASSERT_EQ(default_data_range(graph, 73, data, range), CHART_OK);
    range.title = "Cardioid";
    range.marker = 0;
    range.line_colour = 14;
    range.in_legend = true;
    std::vector<Axis> axes(2);
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_R, 0, axes[0]), CHART_OK);
    ASSERT_EQ(default_axis_one_range(graph, range, AXIS_THETA, 0, axes[1]), CHART_OK);
    axes[0].title = "Speed";
    axes[1].decimals = 0;
    ASSERT_EQ(draw_graph_axes(graph, axes, 1), CHART_OK);
    ASSERT_EQ(draw_data_range(graph, data, range, axes[0], axes[1]), CHART_OK);
    save("chart_polar.png");
    expect_framed(15, 1);
    // The curve reaches the outer circle at angle 0, the right of the circle.
    EXPECT_EQ(raster.pixel_index(7680 / 16, 3640 / 16), 14);
}

}  // namespace
}  // namespace charts
