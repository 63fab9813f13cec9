// The output-point handler alone: stored points, rescale rule, drawing, pause and stop,
// and a whole run paused, continued and stopped from another thread.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "charts/results_chart.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "tests/run/chart_lines.h"
#include "tests/run/run_fixture.h"

namespace run_tests {
namespace {

using ::testing::ElementsAre;

class OutputPointTest : public RunTest {
protected:
    OutputPointTest() {
        run_control.running = true;
        results_chart.y_scale = 1.0;
        results_chart.first_plot = true;
        results_chart.declared_ranges = 100;
        model_parameters.molecular_weight = 1.0;  // 1 mol/m^3 plots as 1000 x y_scale
    }
    // A state whose layers plot as epi and hyp (plotted units at y_scale 1).
    static std::array<double, MODEL_STATE_SIZE> state(double epi, double hyp) {
        return {1e6, 1e6, epi / 1000.0, hyp / 1000.0, 0.0};
    }
    OutputAction output(double t, double epi, double hyp) {
        const auto y = state(epi, hyp);
        return handle_output_point(t, y);
    }
    double equilibrium(double t) { return equilibrium_concentration(t) * 1000.0; }
};

TEST_F(OutputPointTest, StoresPointsAndAsksForTheNextOutputTime) {
    results_chart.y_max = 100.0;
    double t = 0.0;
    const auto y = state(1.0, 2.0);
    EXPECT_EQ(handle_output_point(t, y), OutputAction::CONTINUE);
    EXPECT_EQ(t, 1.0);
    EXPECT_EQ(results_chart.stored_points, 1);
    EXPECT_EQ(results_chart.plot_value(1, HYPOLIMNION_CURVE), 2.0);
    EXPECT_EQ(results_chart.plot_value(1, EPILIMNION_CURVE), 1.0);
    EXPECT_EQ(results_chart.plot_value(1, EQUILIBRIUM_CURVE), equilibrium(0.0));
    EXPECT_EQ(results_chart.declared_ranges, 100);  // nothing drawn at time 0
    EXPECT_TRUE(surface().log().empty());

    handle_output_point(t, y);
    EXPECT_EQ(results_chart.segment_x, (std::array<double, 2>{0.0, 1.0}));
    EXPECT_EQ(results_chart.segment_value(HYPOLIMNION_CURVE, 1), 2.0);
    EXPECT_EQ(results_chart.segment_value(HYPOLIMNION_CURVE, 2), 2.0);
    EXPECT_EQ(results_chart.declared_ranges, 99);
    EXPECT_TRUE(results_chart.chart_drawn);
}

TEST_F(OutputPointTest, RiseAboveTheTopThatReachesTenScalesEverythingByOneTenth) {
    results_chart.y_max = 6.0;
    output(0.0, 3.0, 2.0);
    results_chart.chart_drawn = true;
    output(1.0, 8.0, 2.0);
    const double tenth = single(0.1f);
    EXPECT_EQ(results_chart.y_max, 12.0 * tenth);
    EXPECT_EQ(results_chart.y_scale, tenth);
    EXPECT_EQ(results_chart.plot_value(1, EPILIMNION_CURVE), 3.0 * tenth);
    EXPECT_EQ(results_chart.plot_value(2, EPILIMNION_CURVE), 8.0 * tenth);
    EXPECT_EQ(results_chart.segment_value(EPILIMNION_CURVE, 1), 3.0 * tenth);
    EXPECT_EQ(results_chart.segment_value(EPILIMNION_CURVE, 2), 8.0 * tenth);
    EXPECT_TRUE(results_chart.chart_drawn);  // redrawn in full by this point's drawing
    EXPECT_EQ(results_axes[1].high, 12.0 * tenth);
    EXPECT_EQ(results_axes[1].title.view().substr(0, 19), "[VOC] (x10^ 1 ug/L)");
}

TEST_F(OutputPointTest, RiseBelowTenRaisesTheTopWithoutScaling) {
    results_chart.y_max = 4.0;
    output(0.0, 3.0, 2.0);
    output(1.0, 5.0, 2.0);
    EXPECT_EQ(results_chart.y_max, 7.5);
    EXPECT_EQ(results_chart.y_scale, 1.0);
    EXPECT_EQ(results_chart.plot_value(2, EPILIMNION_CURVE), 5.0);
}

TEST_F(OutputPointTest, AtMostOneTenthPerPoint) {
    results_chart.y_max = 1.0;
    output(0.0, 1000.0, 0.0);
    EXPECT_EQ(results_chart.y_max, 1500.0 * single(0.1f));
    EXPECT_EQ(results_chart.y_scale, single(0.1f));
}

TEST_F(OutputPointTest, RescaleRedrawsTheWholeChartFromTheStoredPoints) {
    results_chart.y_max = 100.0;
    for (int32_t i = 1; i <= 5; ++i) {  // the times a run of daily output points sets
        for (int32_t k = 1; k <= CURVE_COUNT; ++k) results_chart.plot_time(i, k) = (i - 1) / 365.0;
    }
    for (int day = 0; day <= 3; ++day) output(day, 1.0, 1.0);
    const std::size_t frames_before = surface().records("clear").size() +
                                      surface().records("rect").size();
    surface().clear_log();
    output(4.0, 200.0, 1.0);  // above the top: a full redraw
    const std::size_t frame_records =
        surface().records("rect").size() + surface().records("clear").size();
    EXPECT_GT(frame_records, 0u);
    EXPECT_GT(frames_before, 0u);
    // The history ranges join the five stored points of each curve, rescaled: four
    // lines each, the epilimnion's last one rising to 200 (scaled) at day 4.
    ASSERT_EQ(results_chart.stored_points, 5);
    const std::vector<ChartLine> drawn = lines_after_the_axes(surface());
    expect_same_lines(drawn, stored_point_lines());
    ASSERT_EQ(drawn.size(), 12u);
    const double scale = results_chart.y_scale;
    EXPECT_NEAR(drawn[7].x1, 1300 + 7640 * (4.0 / 365) / 2, 1e-9);
    EXPECT_NEAR(drawn[7].y1, 6032 - 4784 * 200 * scale / results_axes[1].high, 1e-9);
    EXPECT_NEAR(drawn[7].y0, 6032 - 4784 * 1 * scale / results_axes[1].high, 1e-9);
}

TEST_F(OutputPointTest, PointBeyondTheLastSlotIsLeftOutButStillDrawnAndWritten) {
    results_chart.y_max = 100.0;
    output(0.0, 1.0, 1.0);
    output(1.0, 1.0, 1.0);  // the first drawing
    results_chart.stored_points = PLOT_POINT_SLOTS;
    choose_results_file("beyond.dat");
    surface().clear_log();
    output(2.0, 1.0, 1.0);
    EXPECT_EQ(results_chart.stored_points, PLOT_POINT_SLOTS);
    EXPECT_EQ(results_chart.segment_value(EPILIMNION_CURVE, 2), 1.0);
    EXPECT_EQ(results_chart.declared_ranges, 98);
    const std::vector<ChartLine> drawn = lines_after_the_axes(surface());
    ASSERT_EQ(drawn.size(), 3u) << "one segment per curve";
    for (const ChartLine& line : drawn) {
        EXPECT_NEAR(line.x0, 1300 + 7640 * (1.0 / 365) / 2, 1e-9);
        EXPECT_NEAR(line.x1, 1300 + 7640 * (2.0 / 365) / 2, 1e-9);
    }
    close_results_file();
    const auto lines = file_lines("beyond.dat");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 271u);
    EXPECT_EQ(lines[0].substr(0, 22), "    2.00    0.1000E+01");
}

// Round-off below zero in either layer reaches neither the chart nor the results line;
// a value that is not a number is shown as it is.
TEST_F(OutputPointTest, ConcentrationBelowZeroIsShownAsZero) {
    results_chart.y_max = 100.0;
    choose_results_file("negative.dat");
    output(0.0, 1.0, -1.1e-9);
    output(1.0, -0.0, 2.0);
    output(2.0, 1.0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(results_chart.plot_value(1, HYPOLIMNION_CURVE), 0.0);
    EXPECT_FALSE(std::signbit(results_chart.plot_value(2, EPILIMNION_CURVE)));
    EXPECT_TRUE(std::isnan(results_chart.plot_value(3, HYPOLIMNION_CURVE)));
    close_results_file();
    const auto lines = file_lines("negative.dat");
    ASSERT_EQ(lines.size(), 3u);
    const std::string zero = platform::format_exponent(0.0, 14, 4);
    EXPECT_EQ(lines[0].substr(22, 14), zero);
    EXPECT_EQ(lines[1].substr(8, 14), zero);
    EXPECT_EQ(lines[2].substr(22, 14),
              platform::format_exponent(std::numeric_limits<double>::quiet_NaN(), 14, 4));
}

TEST_F(OutputPointTest, RescaleAtAPointBeyondTheLastSlotDrawsItsSegmentOnTheRedraw) {
    // Lines drawn by a rescaling point that finds `stored` points before it.
    const auto lines_of_redraw = [this](int32_t stored) {
        results_chart.y_scale = 1.0;
        results_chart.y_max = 100.0;
        results_chart.first_plot = true;
        results_chart.chart_drawn = false;
        results_chart.stored_points = 0;
        output(0.0, 1.0, 1.0);
        output(1.0, 1.0, 1.0);  // the first drawing
        results_chart.stored_points = stored;
        surface().clear_log();
        output(2.0, 500.0, 1.0);  // above the top: a full redraw
        return surface().records("line").size();
    };
    const std::size_t with_slot = lines_of_redraw(PLOT_POINT_SLOTS - 1);
    const std::size_t without_slot = lines_of_redraw(PLOT_POINT_SLOTS);
    EXPECT_EQ(results_chart.stored_points, PLOT_POINT_SLOTS);
    EXPECT_EQ(without_slot, with_slot + 3);  // the same history, then the point's segment
}

TEST_F(OutputPointTest, StopShowsItsBoxesAndClosesTheResultsFile) {
    results_chart.y_max = 100.0;
    choose_results_file("stopped.dat");
    run_control.running = false;
    run_control.setup_dialog_open = true;
    EXPECT_EQ(output(0.0, 1.0, 1.0), OutputAction::STOP);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Run stopped by user");
    EXPECT_EQ(boxes[0].caption, "Model Status");
    EXPECT_EQ(boxes[1].text, "Closed data output file");
    EXPECT_EQ(boxes[1].caption, " FILE I/O STATUS UPDATE ");
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_FALSE(results_file.results_file_open);
    EXPECT_FALSE(run_control.setup_dialog_open);
    const auto lines = file_lines("stopped.dat");
    ASSERT_EQ(lines.size(), 1u);  // the handler alone writes no header
    EXPECT_EQ(lines[0].substr(0, 8), "    0.00");
}

TEST_F(OutputPointTest, ParkedRunWaitsForContinueAndThenRedrawsInFull) {
    results_chart.y_max = 100.0;
    output(0.0, 1.0, 1.0);
    output(1.0, 1.0, 1.0);
    ASSERT_TRUE(results_chart.chart_drawn);
    run_control.paused = true;
    std::atomic<bool> continued{false};
    std::thread gui([&continued] {
        while (!run_control.worker_parked) std::this_thread::yield();
        continued = true;
        run_control.paused = false;  // Continue
    });
    EXPECT_EQ(output(2.0, 1.0, 1.0), OutputAction::CONTINUE);
    EXPECT_TRUE(continued);  // the point waited, parked, until Continue
    gui.join();
    EXPECT_FALSE(results_chart.chart_drawn);  // the series graph may have drawn meanwhile
}

// ---- A whole run on a worker thread ----------------------------------------------

class ThreadedRunTest : public RunTest {
protected:
    ~ThreadedRunTest() override {
        run_control.paused = false;
        if (worker_.joinable()) worker_.join();
    }
    void start() {
        run_control.running = true;
        worker_ = std::thread(run_model_thread);
    }
    std::thread worker_;
};

TEST_F(ThreadedRunTest, PauseContinueAndStopAtOutputPoints) {
    choose_results_file("threaded.dat");
    start();
    // Pause once the first segment is on the chart: the worker parks at its next point.
    for (int i = 0; i < 2000 && surface().records("line").empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run_control.paused = true;
    // A run that ended before it saw the pause fails here instead of waiting for ever.
    while (!run_control.worker_parked && run_control.running) std::this_thread::yield();
    ASSERT_TRUE(run_control.worker_parked);
    const auto drawn_when_parked = surface().log().size();
    const auto results_when_parked = file_lines("threaded.dat").size();
    EXPECT_EQ(surface().log().size(), drawn_when_parked);  // no progress while parked
    EXPECT_EQ(file_lines("threaded.dat").size(), results_when_parked);

    run_control.running = false;  // stop while paused: seen after Continue
    run_control.paused = false;
    worker_.join();

    EXPECT_THAT(box_texts(), ElementsAre("Run stopped by user", "Closed data output file"));
    const auto lines = file_lines("threaded.dat");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_LT(lines.size(), 732u);
    EXPECT_EQ(lines.back().size(), RESULTS_LINE_LENGTH);
    EXPECT_EQ(lines.back().substr(0, 8),
              platform::format_fixed(double(lines.size() - 2), 8, 2));
    EXPECT_EQ(results_chart.stored_points, static_cast<int>(lines.size()) - 1);
    EXPECT_FALSE(results_file.results_file_open);
}

TEST_F(ThreadedRunTest, ContinuedRunCompletes) {
    run_control.paused = true;  // the run clears it at its start
    scripted().queue_answer(platform::ANSWER_YES);
    start();
    worker_.join();
    EXPECT_THAT(box_texts(),
                ElementsAre("Model output will not be saved to data file\nContinue run?",
                            "Run completed"));
    EXPECT_EQ(results_chart.stored_points, 731);
}

}  // namespace
}  // namespace run_tests
