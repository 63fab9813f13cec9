// The results chart drawn on the Qt raster surface as in the main window, some of it
// saved as PNGs in the artefact directory: the time axis title lies wholly below the
// tick labels, and the concentration axis title between the frame and its tick labels;
// and over run lengths and peak concentrations, the labels of all four axes read apart.

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "charts/results_chart.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "platform/field_format.h"
#include "platform/numbers.h"
#include "tests/charts/label_ink.h"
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
    ResultsChartDrawing() : ink(WIDTH, HEIGHT), raster(ink.raster()) {
        scripted().use_surface(ink);
        reset_results_chart();
        reset_model_run();
    }
    ~ResultsChartDrawing() override {
        reset_results_chart();
        reset_model_run();
        reset_engine_data_set();
    }

    // A whole run's stored curves, redrawn in full as after a rescale.
    void draw_run(double years, double y_scale = 1.0, double y_max = 10.0) {
        model_parameters.total_time_years = years;
        results_chart.y_scale = y_scale;
        results_chart.y_max = y_max;
        results_chart.declared_ranges = POINTS + 10;
        results_chart.stored_points = POINTS;
        for (int i = 1; i <= POINTS; ++i) {
            const double t = years * (i - 1) / (POINTS - 1);
            for (int k = 1; k <= CURVE_COUNT; ++k) {
                results_chart.plot_time(i, k) = t;
                results_chart.plot_value(i, k) = y_max * (0.1 * k + 0.2 * k * t / years);
            }
        }
        results_chart.first_plot = false;
        results_chart.chart_drawn = false;
        const std::array<double, 2> x{(years - 0.1) * 365.0, years * 365.0};
        const std::array<double, 6> y{0.29 * y_max, 0.49 * y_max, 0.69 * y_max,
                                       0.3 * y_max,  0.5 * y_max,  0.7 * y_max};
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

    charts::testing::InkTracingSurface ink;
    const platform::qt::RasterSurface& raster;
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

// A run of `years` whose concentrations peak at `peak` ug/L, scaled as at a run's start:
// by the power of ten that brings the peak's leading digit before the point (times 1
// for 0.45, 10 for 0.06, 0.001 for 4500).
struct LabelCase {
    double years;
    double peak;  // ug/L
};

std::string case_name(const LabelCase& c) {
    std::string name = platform::format_fixed(c.years, 8, 1) + "_years_peak_" +
                       platform::format_fixed(c.peak, 10, 2);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

std::vector<LabelCase> label_cases() {
    std::vector<LabelCase> cases;
    for (double years : {1.0, 1.5, 2.0, 10.5, 26.0, 27.0}) {
        for (double peak : {0.06, 0.45, 0.6, 7.0, 4500.0}) cases.push_back({years, peak});
    }
    return cases;
}

class ResultsChartLabels : public ResultsChartDrawing,
                           public ::testing::WithParamInterface<LabelCase> {};

// The plot box (window 1300..8940 across, 1248..6032 down) in the region's px, the
// frame's left column and the 10 px character width of the labels' font, font 1.
constexpr charts::testing::ChartBox CHART_BOX{96, 95, 544, 345, 20, 10};

// On all four axes neighbouring tick labels differ and their ink stands apart; the
// concentration title leaves the labels at least the gap it leaves the frame, and the
// time title lies below its labels. The 2- and 27-year charts of a 0.45 ug/L peak are
// saved as PNGs.
TEST_P(ResultsChartLabels, ReadApartOnEveryAxis) {
    const LabelCase& c = GetParam();
    const int n = static_cast<int>(std::trunc(std::log10(c.peak)));
    const double y_scale = n <= 0 ? std::pow(10.0, -n) : std::pow(single(0.1f), n);
    draw_run(c.years, y_scale, c.peak * y_scale);
    const std::string what = case_name(c);
    if (c.peak == 0.45 && (c.years == 2.0 || c.years == 27.0)) {
        const QString path = QString::fromStdString(std::string(UDODA_ARTEFACT_DIR) +
                                                    "/results_chart_labels_" + what + ".png");
        EXPECT_TRUE(raster.save_png(path));
    }
    const auto& texts = ink.texts();
    charts::testing::expect_labels_read_apart(texts, CHART_BOX, what);
    const std::string title(
        platform::trim_trailing_blanks(concentration_axis_title(results_chart.y_scale)));
    charts::testing::expect_left_title_clear(texts, CHART_BOX, title, what);
    charts::testing::expect_bottom_title_clear(texts, CHART_BOX, "Time(Years)", what);
}

INSTANTIATE_TEST_SUITE_P(RunLengthsAndPeaks, ResultsChartLabels,
                         ::testing::ValuesIn(label_cases()),
                         [](const auto& info) { return case_name(info.param); });

}  // namespace
