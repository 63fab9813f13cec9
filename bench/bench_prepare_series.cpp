// Preparing all fourteen forcing series onto the day table, for each grid step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"

namespace {

// Gives every series n points (12, 52 or 365) of a smooth annual cycle.
void give_every_series_points(int32_t n) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        std::vector<double> values(static_cast<std::size_t>(n));
        for (int32_t k = 0; k < n; ++k) values[static_cast<std::size_t>(k)] = 10.0 + (k % 7) + s;
        forcing_series[s].values = values;
        forcing_series[s].npoints = n;
    }
    forcing_series[LAKE_DEPTH].values.assign(static_cast<std::size_t>(n), 28.0);
    forcing_series[MIXED_LAYER_DEPTH].values[0] = 28.0;  // a fully mixed start of the year
}

void BM_PrepareAllSeries(benchmark::State& state) {
    reset_engine_data_set();
    fill_day_numbers();
    give_every_series_points(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        prepare_all_daily_series();
        benchmark::DoNotOptimize(daily_forcing);
    }
    reset_engine_data_set();
}

void BM_PrepareDefaultSeries(benchmark::State& state) {
    reset_engine_data_set();
    fill_day_numbers();
    for (auto _ : state) {
        load_default_series_and_profile();
        prepare_all_daily_series();
        benchmark::DoNotOptimize(daily_forcing);
    }
}

}  // namespace

BENCHMARK(BM_PrepareAllSeries)->Arg(12)->Arg(52)->Arg(365);
BENCHMARK(BM_PrepareDefaultSeries);
