#pragma once
// The data set the benchmarks start from.

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"

// The built-in data set with its day tables and layer volumes, as after start-up.
inline void prepare_built_in_data_set() {
    reset_engine_data_set();
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
}
