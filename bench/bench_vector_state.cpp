// The engine's maths after Qt has drawn, beside the same maths on a fresh thread. Qt's
// vectorised painting can leave the processor's vector unit in a state in which the
// program's baseline x86-64 code runs several times slower; the platform clears it on
// return from the raster surface's operations and at the start of its worker threads.
// Each benchmark times a fixed number of evaluations of the model equations on the
// built-in data set (manual time: the drawing and the thread start are left out).
//
// Run the benchmarks in the order they are declared: the first one must run before
// anything in the process has touched Qt.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <chrono>
#include <thread>

#include "bench/built_in_data_set.h"
#include "charts/results_chart.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "platform/qt/raster_surface.h"
#include "platform/scripted/scripted_windowing.h"
#include "platform/threads.h"
#include "tests/support/qt/gui_application.h"

namespace {

constexpr int EVALUATIONS = 20000;
constexpr int MAIN_WINDOW_WIDTH = 640, MAIN_WINDOW_HEIGHT = 480;  // px

// The built-in data set with the model's and the run's records at program start.
void prepare_program_start() {
    reset_model_equations();
    reset_run_records();
    reset_results_chart();
    prepare_built_in_data_set();
}

// Seconds taken by EVALUATIONS evaluations of the model equations, two years stepped
// through, on the calling thread.
double time_model_equations() {
    std::array<double, MODEL_STATE_SIZE> y{0.0, 0.0, 2.3e-6, 2.1e-6, 0.0};
    std::array<double, MODEL_STATE_SIZE> f{};
    double t = 0.0;  // days
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < EVALUATIONS; ++i) {
        compute_model_derivatives(t, y, f);
        benchmark::DoNotOptimize(f);
        t = t < 730.0 ? t + 0.037 : 0.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first drawing of a run's chart: frame, titles, four axes and one segment.
void draw_results_chart() {
    results_chart.chart_drawn = false;
    results_chart.y_scale = 1.0;
    results_chart.y_max = 0.3;
    results_chart.declared_ranges = 20;
    results_chart.stored_points = 2;
    const std::array<double, 2> segment_x{100.0, 101.0};  // days
    const std::array<double, 6> segment_y{0.10, 0.12, 0.20, 0.11, 0.13, 0.21};
    plot_results(segment_x, segment_y, 2);
}

// Qt itself painting on the calling thread, as the GUI thread does all the time.
void paint_with_qt() {
    QImage image(MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawLine(0, 0, MAIN_WINDOW_WIDTH - 1, MAIN_WINDOW_HEIGHT - 1);
}

void report(benchmark::State& state) {
    state.counters["evaluations_per_iteration"] = EVALUATIONS;
}

// The reference: a thread started for the maths in a process that has not touched Qt.
void BM_ModelEquationsOnFreshThread(benchmark::State& state) {
    prepare_program_start();
    for (auto _ : state) {
        double seconds = 0.0;
        std::thread([&seconds] { seconds = time_model_equations(); }).join();
        state.SetIterationTime(seconds);
    }
    report(state);
}

// The maths on the thread that has just drawn the results chart on the raster surface
// (the worker thread of a run with its chart).
void BM_ModelEquationsAfterRasterChart(benchmark::State& state) {
    test_support::ensure_gui_application();
    static auto* raster = new platform::qt::RasterSurface(MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    platform::ScriptedWindowing windowing;
    windowing.use_surface(*raster);
    platform::install_windowing_backend(&windowing);
    prepare_program_start();
    for (auto _ : state) {
        draw_results_chart();
        state.SetIterationTime(time_model_equations());
    }
    platform::install_windowing_backend(nullptr);
    report(state);
}

// The maths on a worker thread started by a thread on which Qt has painted (the GUI
// thread starting a run). Leaves the benchmark's own thread in the state Qt left it.
void BM_ModelEquationsOnWorkerAfterQtPainting(benchmark::State& state) {
    prepare_program_start();
    platform::WorkerThread worker;
    for (auto _ : state) {
        paint_with_qt();
        double seconds = 0.0;
        worker.start([&seconds] { seconds = time_model_equations(); });
        worker.join();
        state.SetIterationTime(seconds);
    }
    report(state);
}

BENCHMARK(BM_ModelEquationsOnFreshThread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelEquationsAfterRasterChart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelEquationsOnWorkerAfterQtPainting)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
