// A whole integration of a smooth five-component system over two 365-day years with daily
// output points, as a run integrates the lake model.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <span>

#include "engine/integrator_driver.h"

namespace {

// Two prescribed volumes with an annual cycle, two coupled decaying concentrations driven by
// a seasonal input, and a budget: smooth, like the lake model.
void smooth_system(double t, std::span<double> y, std::span<double> f) {
    const double season = 2.0 * 3.141592653589793 / 365.0;
    y[0] = 1.0e6 * (1.0 + 0.2 * std::sin(season * t));
    y[1] = 4.0e6 - y[0];
    f[0] = 1.0e6 * 0.2 * season * std::cos(season * t);
    f[1] = -f[0];
    f[2] = -0.05 * y[2] + 0.01 * (y[3] - y[2]) + 1.0e-3 * (1.0 + std::sin(season * t));
    f[3] = -0.01 * y[3] + 0.01 * (y[2] - y[3]);
    f[4] = y[0] * f[2] + y[1] * f[3];
}

void BM_IntegrateTwoYearsDailyOutput(benchmark::State& state) {
    IntegratorWorkspace workspace(5);
    const double tol = 1.0 / std::pow(10.0, static_cast<double>(state.range(0)));
    int outputs = 0;
    for (auto _ : state) {
        std::array<double, 5> y{1.0e6, 3.0e6, 0.01, 0.01, 0.0};
        double x = 0.0;
        int ifail = 1;
        auto output = [&](double& x_out, std::span<const double> values) {
            benchmark::DoNotOptimize(values.data());
            ++outputs;
            x_out += 1.0;
            return OutputAction::CONTINUE;
        };
        rkm_integrate(x, 730.0, 5, y, tol, MIXED, smooth_system, output, workspace, ifail);
        benchmark::DoNotOptimize(y);
    }
    state.counters["outputs"] = benchmark::Counter(outputs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IntegrateTwoYearsDailyOutput)->Arg(4)->Arg(6)->Arg(8);

}  // namespace
