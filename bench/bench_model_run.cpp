// Whole runs at an output step of 1 day: the default run with the results file, the same
// with the results chart drawn on the recording surface and on the raster surface the
// program's main window shows, and a run with 5e4 m^3/day entering at the bottom and
// leaving at the top, through the hypolimnion whenever the lake is stratified.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/integrator_driver.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/qt/raster_surface.h"
#include "platform/scripted/scripted_windowing.h"
#include "tests/support/qt/gui_application.h"

namespace {

const std::string RESULTS_PATH =
    (std::filesystem::temp_directory_path() / "udoda_bench_results.dat").string();

enum class Lake { BUILT_IN, HYPOLIMNION_FLOWS };

void set_hypolimnion_flows() {
    forcing_series[INFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, 5e4);   // m^3/day
    forcing_series[INFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, 0.0);   // m
    forcing_series[OUTFLOW_VOLUME].values.assign(MONTHS_PER_YEAR, 5e4);
    forcing_series[OUTFLOW_HEIGHT].values.assign(MONTHS_PER_YEAR, 28.0);
}

void prepare_program_start(Lake lake) {
    reset_engine_data_set();
    reset_model_equations();
    reset_run_records();
    reset_results_chart();
    fill_day_numbers();
    if (lake == Lake::HYPOLIMNION_FLOWS) set_hypolimnion_flows();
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
               platform::GraphicsSurface* surface = nullptr, Lake lake = Lake::BUILT_IN) {
    platform::ScriptedWindowing windowing;
    if (surface != nullptr) windowing.use_surface(*surface);
    platform::install_windowing_backend(&windowing);
    prepare_program_start(lake);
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
    test_support::ensure_gui_application();
    platform::qt::RasterSurface raster(MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    run_years(state, plot_results, &raster);
}

void BM_HypolimnionFlowRunWithResultsFile(benchmark::State& state) {
    run_years(state, nullptr, nullptr, Lake::HYPOLIMNION_FLOWS);
}

// The same integration as one rkm_integrate call of the unscaled model from 0 to the end,
// with daily output and nothing written: the run as first specified, the measure of the
// run's cost. Arguments: years, lake (0 built-in, 1 hypolimnion flows).
void BM_OneCallOfTheModel(benchmark::State& state) {
    const Lake lake = state.range(1) == 0 ? Lake::BUILT_IN : Lake::HYPOLIMNION_FLOWS;
    prepare_program_start(lake);
    const double x_end = static_cast<double>(state.range(0)) * 365.0;
    int64_t evaluations = 0;
    auto model = [&](double t, std::span<double> y, std::span<double> f) {
        ++evaluations;
        compute_model_derivatives(t, y, f);
    };
    auto daily = [](double& t, std::span<const double> values) {
        benchmark::DoNotOptimize(values.data());
        t += 1.0;
        return OutputAction::CONTINUE;
    };
    IntegratorWorkspace workspace(static_cast<int>(MODEL_STATE_SIZE));
    int ifail = 0;
    for (auto _ : state) {
        ModelState y = initial_model_state();
        double x = 0.0;
        evaluations = 0;
        ifail = 1;
        rkm_integrate(x, x_end, static_cast<int>(MODEL_STATE_SIZE), y.values,
                      model_parameters.tolerance, MIXED, model, daily, workspace, ifail);
    }
    state.counters["derivative_evaluations"] = static_cast<double>(evaluations);
    state.counters["ifail"] = ifail;
}

BENCHMARK(BM_RunWithResultsFile)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RunWithResultsFileAndChart)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RunWithResultsFileAndRasterChart)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_HypolimnionFlowRunWithResultsFile)->Arg(2)->Arg(27)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_OneCallOfTheModel)->ArgsProduct({{2, 27}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
