// The results chart of runs whose length is not a whole number of major time ticks,
// drawn on the Qt raster surface as in the main window and saved as PNGs in the
// artefact directory: the time axis title lies wholly below the tick labels, and the
// concentration axis title between the frame and its tick labels.

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <string>

#include "charts/results_chart.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "platform/qt/raster_surface.h"
#include "tests/charts/raster_columns.h"
#include "tests/support/scripted_platform.h"

namespace {

constexpr int WIDTH = 640;   // px, the main window's surface
constexpr int HEIGHT = 480;  // px
constexpr int POINTS = 60;   // stored points per curve
constexpr int LABEL_COLOUR = 15;  // the bottom axis's tick colour
constexpr int TITLE_COLOUR = 14;  // the axis title colour

// The chart region (20, 30) to (620, 430): the band below the bottom ticks (window y
// 6272) down to just above the frame, across the plot box (window x 1300 to 8940).
constexpr int BAND_TOP = 30 + 6272 * 401 / 7680 + 1;
constexpr int BAND_BOTTOM = 430 - 3;
constexpr int BAND_LEFT = 20 + 1300 * 601 / 10240;
constexpr int BAND_RIGHT = 20 + 8940 * 601 / 10240;

struct PictureCase {
    const char* name;
    double years;
};

class ResultsChartDrawing : public test_support::ScriptedPlatformTest {
protected:
    ResultsChartDrawing() : raster(WIDTH, HEIGHT) {
        scripted().use_surface(raster);
        reset_results_chart();
        reset_model_run();
    }
    ~ResultsChartDrawing() override {
        reset_results_chart();
        reset_model_run();
        reset_engine_data_set();
    }

    // A whole run's stored curves, redrawn in full as after a rescale.
    void draw_run(double years) {
        model_parameters.total_time_years = years;
        results_chart.y_scale = 1.0;
        results_chart.y_max = 10.0;
        results_chart.declared_ranges = POINTS + 10;
        results_chart.stored_points = POINTS;
        for (int i = 1; i <= POINTS; ++i) {
            const double t = years * (i - 1) / (POINTS - 1);
            for (int k = 1; k <= CURVE_COUNT; ++k) {
                results_chart.plot_time(i, k) = t;
                results_chart.plot_value(i, k) = 2.0 * k * t / years + 1.0;
            }
        }
        results_chart.first_plot = false;
        results_chart.chart_drawn = false;
        const std::array<double, 2> x{(years - 0.1) * 365.0, years * 365.0};
        const std::array<double, 6> y{2.9, 4.9, 6.9, 3.0, 5.0, 7.0};
        plot_results(x, y, 2);
    }

    // The first and last band row holding a pixel of `colour`; {-1, -1} when none.
    std::array<int, 2> rows_of(int colour) const {
        std::array<int, 2> rows{-1, -1};
        for (int y = BAND_TOP; y <= BAND_BOTTOM; ++y) {
            for (int x = BAND_LEFT; x <= BAND_RIGHT; ++x) {
                if (raster.pixel_index(x, y) != colour) continue;
                if (rows[0] < 0) rows[0] = y;
                rows[1] = y;
                break;
            }
        }
        return rows;
    }

    platform::qt::RasterSurface raster;
};

class ResultsChartPicture : public ResultsChartDrawing,
                            public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ResultsChartPicture, TimeTitleLiesBelowTheTickLabels) {
    const PictureCase& c = GetParam();
    draw_run(c.years);
    const QString path = QString::fromStdString(std::string(UDODA_ARTEFACT_DIR) +
                                                "/results_chart_" + c.name + ".png");
    EXPECT_TRUE(raster.save_png(path));

    const std::array<int, 2> labels = rows_of(LABEL_COLOUR);
    const std::array<int, 2> title = rows_of(TITLE_COLOUR);
    ASSERT_GE(labels[0], 0) << "tick labels below the plot box";
    ASSERT_GE(title[0], 0) << "the title below the plot box";
    EXPECT_LT(labels[1], title[0]) << "the lowest label row lies above the title";
}

INSTANTIATE_TEST_SUITE_P(RunLengths, ResultsChartPicture,
                         ::testing::Values(PictureCase{"27_years", 27.0},
                                           PictureCase{"10_5_years", 10.5},
                                           PictureCase{"1_5_years", 1.5},
                                           PictureCase{"26_years", 26.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The concentration labels "10.0" to "0.0" are up to 40 px wide in the 20 px title font,
// wider than the room the title's usual band leaves them. In the left margin, from the
// frame (column 20) to the plot box (column 96), over the plot box's rows (95 to 345)
// and the half labels beyond them, the title shares no column with the frame or the
// labels (the labels, the ticks and the frame in colour 15).
TEST_F(ResultsChartDrawing, ConcentrationTitleStandsBetweenTheFrameAndTheTickLabels) {
    draw_run(27.0);
    charts::testing::expect_y_title_between_frame_and_labels(raster, TITLE_COLOUR, LABEL_COLOUR,
                                                             {20, 85, 95, 355});
}

}  // namespace
