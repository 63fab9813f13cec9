#pragma once
// The curve lines of the results chart as the recording surface logged them: the lines
// drawn after the chart's last text (the axes end with their titles), each with the
// colour it was drawn in, and the lines that the stored points of the three curves
// should give.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "charts/results_chart.h"
#include "engine/model_run.h"
#include "platform/scripted/recording_surface.h"

namespace run_tests {

struct ChartLine {
    int colour = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window units
};

inline std::vector<ChartLine> lines_after_the_axes(const platform::RecordingSurface& surface) {
    std::vector<ChartLine> lines;
    int colour = 0;
    for (const std::string& record : surface.log()) {
        ChartLine line;
        if (std::sscanf(record.c_str(), "colour %d", &colour) == 1) continue;
        if (record.rfind("text ", 0) == 0) lines.clear();
        if (std::sscanf(record.c_str(), "line %lf %lf %lf %lf", &line.x0, &line.y0, &line.x1,
                        &line.y1) == 4) {
            line.colour = colour;
            lines.push_back(line);
        }
    }
    return lines;
}

// The lines joining the stored points 1 to results_chart.stored_points, curve by curve in
// the curve colours, mapped on the chart's bottom X and left Y axes.
inline std::vector<ChartLine> stored_point_lines() {
    const auto x = [](double years) { return 1300 + 7640 * years / results_axes[0].high; };
    const auto y = [](double value) { return 6032 - 4784 * value / results_axes[1].high; };
    std::vector<ChartLine> lines;
    for (int k = 1; k <= CURVE_COUNT; ++k) {
        for (int i = 2; i <= results_chart.stored_points; ++i) {
            lines.push_back({curve_colours[static_cast<std::size_t>(k - 1)],
                             x(results_chart.plot_time(i - 1, k)), y(results_chart.plot_value(i - 1, k)),
                             x(results_chart.plot_time(i, k)), y(results_chart.plot_value(i, k))});
        }
    }
    return lines;
}

inline void expect_same_lines(const std::vector<ChartLine>& drawn,
                              const std::vector<ChartLine>& expected) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        EXPECT_EQ(drawn[n].colour, expected[n].colour) << "line " << n;
        EXPECT_NEAR(drawn[n].x0, expected[n].x0, 1e-6) << "line " << n;
        EXPECT_NEAR(drawn[n].y0, expected[n].y0, 1e-6) << "line " << n;
        EXPECT_NEAR(drawn[n].x1, expected[n].x1, 1e-6) << "line " << n;
        EXPECT_NEAR(drawn[n].y1, expected[n].y1, 1e-6) << "line " << n;
    }
}

}  // namespace run_tests
