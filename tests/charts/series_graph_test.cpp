// The series graph of dialog 118: the refusal of a series not loaded from a file, the
// chart of a daily series on the recording surface, the main window given back its run
// title, the Y range of negative, zero and flat series, and a PNG of a real data file
// drawn on the Qt raster surface, its value axis title clear of the tick labels, and
// each default series drawn there with labels that read apart and no tick past the
// day axis.

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "charts/results_chart.h"
#include "charts/series_graph.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "files/files_reset.h"
#include "files/series_file_dialog.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/numbers.h"
#include "platform/qt/raster_surface.h"
#include "platform/scripted/scripted_dialogs.h"
#include "tests/charts/chart_log.h"
#include "tests/charts/label_ink.h"
#include "tests/charts/raster_columns.h"
#include "tests/support/scripted_platform.h"
#include "tests/support/series_file_template.h"

namespace {

using charts::Axis;

// The plot box in window units.
constexpr double PLOT_X0 = 1300, PLOT_X1 = 8940, PLOT_TOP = 1248, PLOT_BOTTOM = 6032;

class SeriesGraph : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override {
        reset_engine_data_set();
        reset_files_data();
        reset_results_chart();
        fill_day_numbers();
        load_default_series_and_profile();
        prepare_all_daily_series();
        LakeVol();
        platform::install_dialog_templates([](int id) {
            return id == SERIES_FILE_DIALOG ? test_support::SERIES_FILE_TEMPLATE : std::string_view{};
        });
        ASSERT_TRUE(dialog_.load(SERIES_FILE_DIALOG));
    }
    void TearDown() override {
        platform::install_dialog_templates(nullptr);
        reset_results_chart();
        reset_files_data();
        reset_engine_data_set();
    }

    // Series s holds the daily values value(d), d = 1 to 365, as if loaded from a file.
    static void hold_daily_series(int32_t s, const std::function<double(int)>& value) {
        forcing_series[s].from_file = true;
        for (int d = 1; d <= DAYS_PER_YEAR; ++d) set_daily_value(s, value(d), d);
    }

    void graph(int32_t s) {
        series_graph_buffer.graph_button_id = ENTER_BUTTON_IDS[static_cast<std::size_t>(s - 1)];
        on_graph_series(dialog_, GRAPH_DATA_BUTTON_ID, platform::DialogEvent::CLICKED);
    }

    // The lines drawn after the last colour change to `colour`: the curve.
    std::vector<charts::testing::LoggedLine> curve_lines(int colour) {
        const std::vector<std::string> log = surface().log();
        const std::string mark = "colour " + std::to_string(colour);
        const auto last = std::find(log.rbegin(), log.rend(), mark);
        std::vector<charts::testing::LoggedLine> lines;
        for (auto record = last.base(); record != log.end(); ++record) {
            double x0, y0, x1, y1;
            if (std::sscanf(record->c_str(), "line %lf %lf %lf %lf", &x0, &y0, &x1, &y1) == 4) {
                lines.push_back({x0, y0, x1, y1});
            }
        }
        return lines;
    }

    bool drew_text(std::string_view text) {
        const auto texts = charts::testing::logged_texts(surface());
        return std::any_of(texts.begin(), texts.end(),
                           [&](const auto& t) { return t.text == text; });
    }

    static constexpr int GRAPH_DATA_BUTTON_ID = 1232;
    platform::Dialog dialog_;
};

TEST_F(SeriesGraph, ASeriesNotLoadedFromAFileIsRefusedInTheDialogAndNothingIsDrawn) {
    forcing_series[INFLOW_VOLUME].from_file = false;
    series_graph_buffer.loaded_file_name = platform::blank_padded("w52.dat", DATA_NAME_LENGTH);
    graph(INFLOW_VOLUME);
    const std::string refusal = platform::blank_padded(
        "Graph Failed: Load data from file: w52.dat", FILE_MESSAGE_LENGTH);
    EXPECT_EQ(dialog_.text(GRAPH_REFUSAL_TEXT), platform::trim_trailing_blanks(refusal));
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].file_message, refusal);
    EXPECT_EQ(scripted().main_window_clears(), 0);
    EXPECT_TRUE(scripted().main_window_lines().empty());
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_TRUE(surface().log().empty());
}

TEST_F(SeriesGraph, ADailySeriesOfTenToTwentyIsDrawnAgainstEightToTwentyFour) {
    hold_daily_series(WATER_TEMPERATURE, [](int d) { return 10.0 + 10.0 * (d - 1) / 364.0; });
    graph(WATER_TEMPERATURE);

    const Axis& x = results_axes[0];
    EXPECT_EQ(x.low, 0.0);
    EXPECT_EQ(x.high, 365.0);
    EXPECT_EQ(x.tick_interval, 40.0);
    EXPECT_EQ(x.minor_ticks, 4);
    EXPECT_EQ(x.decimals, 0);
    const Axis& y = results_axes[1];
    EXPECT_EQ(y.low, 8.0);
    EXPECT_EQ(y.high, 24.0);
    EXPECT_EQ(y.tick_interval, 16.0 * single(0.1f));
    EXPECT_EQ(y.decimals, 1);
    EXPECT_EQ(y.minor_ticks, 1);
    EXPECT_EQ(std::string(y.title.view()), platform::blank_padded("deg-C", 25));
    EXPECT_EQ(std::string(results_graph.title.view()),
              platform::blank_padded("Epilimnion Temp.", 40));

    // The recording surface: the chart in the region (20, 30) to (620, 430) of the main
    // window on background 0, the titles, the tick labels of both axes and the curve.
    const std::vector<std::string> log = surface().log();
    EXPECT_EQ(log.at(0), "viewport 20 30 620 430");
    const auto background = std::find(log.begin(), log.end(), "rect 3 0 0 10240 7680");
    ASSERT_NE(background, log.end());
    EXPECT_EQ(*std::prev(background), "colour 0");
    EXPECT_TRUE(drew_text("Epilimnion Temp."));
    EXPECT_TRUE(drew_text("Days"));
    EXPECT_TRUE(drew_text("deg-C"));
    for (const char* label : {"0.", "40.", "200.", "360."}) EXPECT_TRUE(drew_text(label)) << label;
    for (const char* label : {"8.0", "9.6", "16.0", "24.0"}) EXPECT_TRUE(drew_text(label)) << label;
    EXPECT_FALSE(drew_text("400."));
    const auto curve = curve_lines(15);
    ASSERT_EQ(curve.size(), 364u);
    const double per_day = (PLOT_X1 - PLOT_X0) / 365.0;
    const double per_unit = (PLOT_BOTTOM - PLOT_TOP) / 16.0;
    EXPECT_NEAR(curve.front().x0, PLOT_X0 + 1 * per_day, 1.0);
    EXPECT_NEAR(curve.front().y0, PLOT_BOTTOM - 2.0 * per_unit, 1.0);  // 10 is 2 above 8
    EXPECT_NEAR(curve.back().x1, PLOT_X0 + 365 * per_day, 1.0);
    EXPECT_NEAR(curve.back().y1, PLOT_TOP + 4.0 * per_unit, 1.0);  // 20 is 4 below 24
}

TEST_F(SeriesGraph, AfterThePauseBoxTheMainWindowHoldsOnlyTheRunTitle) {
    hold_daily_series(WIND_SPEED, [](int d) { return 1.0 + d % 7; });
    scripted().main_window_write_line(" an earlier run");
    graph(WIND_SPEED);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Pause");
    EXPECT_EQ(boxes[0].text, "Press OK to Continue");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_OK);
    EXPECT_EQ(scripted().main_window_clears(), 2);
    const std::vector<std::string> lines = scripted().main_window_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], " Time Series Data Display");
    EXPECT_EQ(scripted().main_window_visible_lines(),
              std::vector<std::string>{" " + model_parameters.run_title});
    EXPECT_EQ(model_parameters.run_title.size(), TITLE_LENGTH);
}

TEST_F(SeriesGraph, AMainWindowThatCannotBeQueriedStopsTheProgramBeforeAnyDrawing) {
    test_support::ClosedMainWindow closed;
    platform::install_windowing_backend(&closed);
    hold_daily_series(WIND_SPEED, [](int d) { return 1.0 + d % 7; });
    graph(WIND_SPEED);
    platform::install_windowing_backend(&scripted());
    EXPECT_TRUE(closed.stopped());
    EXPECT_EQ(closed.stop_message(), "Window Not Open");
    EXPECT_TRUE(closed.boxes().empty());
    EXPECT_TRUE(closed.recording_surface().log().empty());
}

struct RangeCase {
    const char* name;
    double first, last;  // the series runs linearly from first to last
    double low, high;    // the Y axis
};

class SeriesGraphYRange : public SeriesGraph, public ::testing::WithParamInterface<RangeCase> {};

// Every curve lies inside the axis and the axis never keeps fields of an earlier chart:
// the Y axis record starts out as garbage from "an earlier chart".
TEST_P(SeriesGraphYRange, HoldsTheCurveInANonEmptyAxis) {
    const RangeCase& c = GetParam();
    results_axes[1].axis_type = charts::AXIS_X;
    results_axes[1].position = charts::POSITION_TOP;
    results_axes[1].scale = charts::SCALE_LOG10;
    hold_daily_series(AIR_TEMPERATURE,
                      [&](int d) { return c.first + (c.last - c.first) * (d - 1) / 364.0; });
    graph(AIR_TEMPERATURE);
    const Axis& y = results_axes[1];
    EXPECT_DOUBLE_EQ(y.low, c.low);
    EXPECT_DOUBLE_EQ(y.high, c.high);
    EXPECT_EQ(y.axis_type, charts::AXIS_Y);
    EXPECT_EQ(y.position, charts::POSITION_LEFT);
    EXPECT_EQ(y.scale, charts::SCALE_LINEAR);
    EXPECT_GT(y.tick_interval, 0.0);
    const auto curve = curve_lines(15);
    ASSERT_EQ(curve.size(), 364u);
    for (const auto& line : curve) {
        for (double v : {line.y0, line.y1}) {
            ASSERT_GE(v, PLOT_TOP);
            ASSERT_LE(v, PLOT_BOTTOM);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesGraphYRange,
    ::testing::Values(RangeCase{"positive", 10.0, 20.0, 8.0, 24.0},
                      RangeCase{"negative", -10.0, -5.0, -12.0, -4.0},
                      RangeCase{"both_signs", -10.0, 20.0, -12.0, 24.0},
                      RangeCase{"zeros", 0.0, 0.0, -1.0, 1.0},
                      RangeCase{"flat_positive", 5.0, 5.0, 4.0, 6.0},
                      RangeCase{"flat_negative", -5.0, -5.0, -6.0, -4.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrayExtreme, TakesOnlyStrictlyLargerOrSmallerValuesAndTheFirstForShortArrays) {
    const std::vector<double> a{3.0, -1.0, 7.0, 7.0, -1.0};
    EXPECT_EQ(array_extreme(a, 1, 5), 7.0);
    EXPECT_EQ(array_extreme(a, 2, 5), 7.0);
    EXPECT_EQ(array_extreme(a, 0, 5), -1.0);
    EXPECT_EQ(array_extreme(a, -1, 5), -1.0);
    EXPECT_EQ(array_extreme(a, 1, 2), 3.0);  // only the first n count
    EXPECT_EQ(array_extreme(a, -1, 1), 3.0);
    EXPECT_EQ(array_extreme(a, -1, 0), 3.0);
    // Equal values do not replace: the first of +0 and -0 stays.
    const std::vector<double> zeros{0.0, -0.0};
    EXPECT_FALSE(std::signbit(array_extreme(zeros, 1, 2)));
    EXPECT_FALSE(std::signbit(array_extreme(zeros, -1, 2)));
}

// A real daily data file loaded through the dialog's loader and drawn on the raster
// surface.
class SeriesGraphPicture : public SeriesGraph {
protected:
    void graph_daily_water_temperature_file() {
        scripted().use_surface(ink);
        forcing_series[WATER_TEMPERATURE].grid_step = DAILY;
        forcing_series[WATER_TEMPERATURE].need_entry = true;
        pressed_button_id = 1062;
        dialog_.set_text(DATA_DIRECTORY_EDIT, std::string(UDODA_TEST_DATA_DIR) + "/setup");
        dialog_.set_text(DATA_FILENAME_EDIT, "daily_water_temp.dat");
        load_series_file_from_dialog(dialog_, LOAD_DATA_FILE_BUTTON, 1062);
        ASSERT_TRUE(forcing_series[WATER_TEMPERATURE].from_file)
            << dialog_.text(FILE_STATUS_TEXT) << " / " << dialog_.text(FILE_INPUT_ERRORS_TEXT);
        graph(WATER_TEMPERATURE);
    }

    charts::testing::InkTracingSurface ink{640, 480};
    const platform::qt::RasterSurface& raster = ink.raster();
};

// The picture goes to the artefact directory.
TEST_F(SeriesGraphPicture, APngOfADailyDataFile) {
    ASSERT_NO_FATAL_FAILURE(graph_daily_water_temperature_file());
    EXPECT_NEAR(results_axes[1].low, 4.0 * 0.8, 0.05);
    EXPECT_NEAR(results_axes[1].high, 24.0 * 1.2, 0.05);
    const QString path = QString(UDODA_ARTEFACT_DIR) + "/series_graph_daily_water_temperature.png";
    ASSERT_TRUE(raster.save_png(path));
    // Inside the plot box (px 96..544 across, 95..344 down, the axes on its edges) only
    // the curve is drawn: in colour 15, in nearly every column, on the background 0.
    int curve_columns = 0;
    for (int x = 100; x <= 540; ++x) {
        bool curve = false;
        for (int y = 99; y <= 340; ++y) curve = curve || raster.pixel_index(x, y) == 15;
        curve_columns += curve ? 1 : 0;
    }
    EXPECT_GE(curve_columns, 430);
    EXPECT_EQ(raster.pixel_index(110, 330), 0);
}

// The value axis's labels, "28.8" and the like, are 40 px wide in the 20 px title font:
// wider than the room the title's usual band leaves them. The title (colour 14) stands
// between the frame (column 20, the region's left edge) and the labels (colour 15, as the
// ticks and the frame), sharing no column with either. The left margin runs from the
// frame to the plot box (column 96), over the plot box's rows (95 to 345) and the half
// labels beyond them, clear of the frame's cut corners.
TEST_F(SeriesGraphPicture, TheValueAxisTitleStandsBetweenTheFrameAndTheTickLabels) {
    ASSERT_NO_FATAL_FAILURE(graph_daily_water_temperature_file());
    charts::testing::expect_y_title_between_frame_and_labels(raster, 14, 15,
                                                             {20, 85, 95, 355});
}

// The plot box (window 1300..8940 across, 1248..6032 down) in the region's px, the
// frame's left column and the 10 px character width of the labels' font, font 1.
constexpr charts::testing::ChartBox CHART_BOX{96, 95, 544, 345, 20, 10};

class DefaultSeriesGraph : public SeriesGraphPicture,
                           public ::testing::WithParamInterface<int32_t> {};

// Each of the default series drawn on the raster surface: on both axes neighbouring
// tick labels differ and their ink stands apart, the value axis title leaves the labels
// at least the gap it leaves the frame, "Days" lies below the day labels, and no tick
// passes the end of the day axis (window x 8940, px 544).
TEST_P(DefaultSeriesGraph, LabelsReadApart) {
    const int32_t s = GetParam();
    scripted().use_surface(ink);
    forcing_series[s].from_file = true;
    graph(s);
    const std::string what = "series " + std::to_string(s);
    if (s == WATER_TEMPERATURE) {
        const QString path = QString(UDODA_ARTEFACT_DIR) + "/series_graph_default_water_temperature.png";
        EXPECT_TRUE(raster.save_png(path));
    }
    const auto& texts = ink.texts();
    charts::testing::expect_labels_read_apart(texts, CHART_BOX, what);
    const std::string title(platform::trim_trailing_blanks(results_axes[1].title.view()));
    charts::testing::expect_left_title_clear(texts, CHART_BOX, title, what);
    charts::testing::expect_bottom_title_clear(texts, CHART_BOX, "Days", what);
    for (int x = CHART_BOX.right + 1; x < CHART_BOX.right + 20; ++x) {
        for (int y = CHART_BOX.bottom + 2; y <= CHART_BOX.bottom + 8; ++y) {  // tick rows
            EXPECT_EQ(raster.pixel_index(x, y), 0) << what << ": a tick at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, DefaultSeriesGraph, ::testing::Range(1, SERIES_COUNT + 1));

}  // namespace
