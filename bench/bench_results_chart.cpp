// The results chart on the recording surface: one segment on a drawn chart, and a full
// redraw from a full set of stored points.

#include <benchmark/benchmark.h>

#include <array>

#include "charts/results_chart.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "platform/scripted/scripted_windowing.h"

namespace {

const std::array<double, 2> SEGMENT_X{100.0, 101.0};                 // days
const std::array<double, 6> SEGMENT_Y{0.10, 0.12, 0.20, 0.11, 0.13, 0.21};

// Resets the chart and run records and sets a 27-year run with a fixed y range of 0 to 0.3. It
// then fills stored_points points for every curve.
void prepare_chart(int32_t stored_points) {
    reset_results_chart();
    reset_model_run();
    model_parameters = program_start_model_parameters();
    model_parameters.total_time_years = 27.0;
    results_chart.y_scale = 1.0;
    results_chart.y_max = 0.3;
    results_chart.declared_ranges = 9865;
    results_chart.stored_points = stored_points;
    for (int32_t i = 1; i <= stored_points; ++i) {
        for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
            // Times are in years, one day apart. For example, i = 366 gives 1.0.
            results_chart.plot_time(i, k) = (i - 1) / 365.0;
            // Curves are offset by 0.01 each and rise by 1e-6 per point. For example, i = 366 and
            // k = 2 give 0.120366.
            results_chart.plot_value(i, k) = 0.1 + 0.01 * k + 1e-6 * i;
        }
    }
}

void BM_Segment(benchmark::State& state) {
    platform::ScriptedWindowing windowing;
    platform::install_windowing_backend(&windowing);
    prepare_chart(2);
    // This drawing is untimed, so each timed call draws a segment on a chart that is already
    // drawn.
    plot_results(SEGMENT_X, SEGMENT_Y, 2);  // the first drawing
    for (auto _ : state) {
        plot_results(SEGMENT_X, SEGMENT_Y, 2);
        // Clearing the recording surface's log is kept out of the timing, and it stops the log
        // from growing across iterations.
        state.PauseTiming();
        windowing.recording_surface().clear_log();
        state.ResumeTiming();
    }
    platform::install_windowing_backend(nullptr);
}

void BM_FullRedraw(benchmark::State& state) {
    platform::ScriptedWindowing windowing;
    platform::install_windowing_backend(&windowing);
    prepare_chart(static_cast<int32_t>(state.range(0)));
    results_chart.first_plot = false;
    for (auto _ : state) {
        // Marking the chart as undrawn makes each call redraw it from all the stored points.
        results_chart.chart_drawn = false;
        plot_results(SEGMENT_X, SEGMENT_Y, 2);
        state.PauseTiming();
        windowing.recording_surface().clear_log();
        state.ResumeTiming();
    }
    // N is the number of stored points, so the oN fit relates redraw time to points.
    state.SetComplexityN(state.range(0));
    platform::install_windowing_backend(nullptr);
}

BENCHMARK(BM_Segment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
