// Whole default runs at an output step of 1 day: the engine with the results file, and
// the same with the results chart drawn on the recording surface and on the raster surface
// the program's main window shows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/qt/raster_surface.h"
#include "platform/scripted/scripted_windowing.h"

namespace {

const std::string RESULTS_PATH =
    (std::filesystem::temp_directory_path() / "udoda_bench_results.dat").string();

void prepare_program_start() {
    reset_engine_data_set();
    reset_model_equations();
    reset_run_records();
    reset_results_chart();
    fill_day_numbers();
    prepare_all_daily_series();
    LakeVol();
}

void run_once(platform::ScriptedWindowing& windowing) {
    std::filesystem::remove(RESULTS_PATH);
    results_file.results_path = platform::blank_padded(RESULTS_PATH, RESULTS_PATH_LENGTH);
    open_results_file();
    run_control.running = true;
    run_model();
    windowing.recording_surface().clear_log();
}

constexpr int MAIN_WINDOW_WIDTH = 640, MAIN_WINDOW_HEIGHT = 480;  // px

void run_years(benchmark::State& state, ResultsPlotter plotter,
               platform::GraphicsSurface* surface = nullptr) {
    platform::ScriptedWindowing windowing;
    if (surface != nullptr) windowing.use_surface(*surface);
    platform::install_windowing_backend(&windowing);
    prepare_program_start();
    install_results_plotter(plotter);
    model_parameters.total_time_years = static_cast<double>(state.range(0));
    for (auto _ : state) run_once(windowing);
    state.counters["derivative_evaluations"] =
        static_cast<double>(run_derivative_evaluations());
    state.counters["output_points"] = results_chart.stored_points;
    state.SetComplexityN(state.range(0));
    install_results_plotter(nullptr);
    platform::install_windowing_backend(nullptr);
    std::filesystem::remove(RESULTS_PATH);
}

void BM_RunWithResultsFile(benchmark::State& state) { run_years(state, nullptr); }
void BM_RunWithResultsFileAndChart(benchmark::State& state) { run_years(state, plot_results); }
void BM_RunWithResultsFileAndRasterChart(benchmark::State& state) {
    platform::qt::RasterSurface raster(MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    run_years(state, plot_results, &raster);
}

BENCHMARK(BM_RunWithResultsFile)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RunWithResultsFileAndChart)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RunWithResultsFileAndRasterChart)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
