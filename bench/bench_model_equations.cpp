// One evaluation of the model equations on the built-in data set, the domain check of the
// exchange made at each evaluation of a run beside the whole chain it stands for, and the
// daily layer volumes on area-depth profiles of many rows.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <optional>

#include "bench/built_in_data_set.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/run_fault.h"
#include "platform/scripted/scripted_windowing.h"

namespace {

// The built-in data set with its day tables and layer volumes, as after start-up.
void prepare_default_data_set() {
    reset_model_equations();
    prepare_built_in_data_set();
}

void BM_ModelDerivatives(benchmark::State& state) {
    platform::ScriptedWindowing windowing;
    platform::install_windowing_backend(&windowing);
    prepare_default_data_set();
    std::array<double, MODEL_STATE_SIZE> y{0.0, 0.0, 2.3e-6, 2.1e-6, 0.0};
    std::array<double, MODEL_STATE_SIZE> f{};
    double t = 0.0;  // days, stepping through two years
    for (auto _ : state) {
        compute_model_derivatives(t, y, f);
        benchmark::DoNotOptimize(f);
        t = t < 730.0 ? t + 0.37 : 0.0;
    }
    platform::install_windowing_backend(nullptr);
}
BENCHMARK(BM_ModelDerivatives);

// The built-in data set with the diffusivity method of the benchmark's argument (1
// Wilke-Chang, 2 the Schmidt polynomial 1000).
void prepare_diffusivity_method(const benchmark::State& state) {
    prepare_default_data_set();
    model_parameters.diffusivity_method = static_cast<int32_t>(state.range(0));
    model_parameters.schmidt_d0 = 1000.0;
}

// A domain check at the times BM_ModelDerivatives evaluates the model.
template <class Check>
void check_over_two_years(benchmark::State& state, Check check) {
    double t = 0.0;  // days
    for (auto _ : state) {
        std::optional<RunFault> fault = check(t);
        benchmark::DoNotOptimize(fault);
        t = t < 730.0 ? t + 0.37 : 0.0;
    }
}

void BM_RunsDomainCheck(benchmark::State& state) {
    prepare_diffusivity_method(state);
    const ExchangeDomainCheck check;
    check_over_two_years(state, [&check](double t) { return check.fault(t); });
}
BENCHMARK(BM_RunsDomainCheck)->Arg(MOLAR_VOLUME_FORM)->Arg(SCHMIDT_POLYNOMIAL);

void BM_WholeExchangeChain(benchmark::State& state) {
    prepare_diffusivity_method(state);
    check_over_two_years(state, [](double t) { return exchange_domain_fault(t); });
}
BENCHMARK(BM_WholeExchangeChain)->Arg(MOLAR_VOLUME_FORM)->Arg(SCHMIDT_POLYNOMIAL);

// A bowl of `rows` rows from 28 m down to 0 m, the area shrinking with depth.
void give_profile_rows(int rows) {
    lake_profile.points.clear();
    for (int i = 0; i < rows; ++i) {
        const double fraction = static_cast<double>(rows - 1 - i) / (rows - 1);  // 1 at the top
        lake_profile.points.push_back({28.0 * fraction, 9.1e6 * fraction * fraction + 1e5});
    }
    lake_profile.npoints = rows;
}

void BM_LakeVol(benchmark::State& state) {
    prepare_default_data_set();
    give_profile_rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LakeVol();
        benchmark::DoNotOptimize(daily_forcing.daily_epilimnion_volume);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LakeVol)->RangeMultiplier(8)->Range(2, 4096)->Complexity();

}  // namespace
