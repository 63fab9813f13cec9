#include "files/series_store.h"

#include <algorithm>
#include <cstddef>

#include "engine/model_data.h"
#include "platform/field_format.h"

SeriesScratch series_scratch{};
SeriesGraphBuffer series_graph_buffer{0, {}, std::string(DATA_NAME_LENGTH, ' ')};

namespace {

// Entry control ids that are not a series' enter_button_id: the "Enter Series" buttons of
// the runtime VOC dialog.
constexpr int32_t RUNTIME_VOC_INPUT_BUTTON = 1151;
constexpr int32_t RUNTIME_ATM_VOC_BUTTON = 1089;

double point(const double* points, int32_t k) { return points[k - 1]; }

// Day d of n points spread linearly, x = d * f in point units.
double spread_day(const double* p, int32_t n, double x) {
    for (int32_t i = 1; i <= n - 1; ++i) {
        if (i - 0.5 <= x && x < i + 0.5) {
            return point(p, i) + (point(p, i + 1) - point(p, i)) * (x - (i - 0.5));
        }
    }
    if (x >= n - 0.5) return point(p, n) + (x - (n - 0.5)) * (point(p, 1) - point(p, n));
    return point(p, n) + (x + 0.5) * (point(p, 1) - point(p, n));
}

// The current mixed-layer-depth series spread by its own point count.
DayTable spread_mixed_layer_depths() {
    DayTable days{};
    const ForcingSeries& mld = forcing_series[MIXED_LAYER_DEPTH];
    if (mld.npoints <= static_cast<int32_t>(mld.values.size())) {
        spread_points(mld.values.data(), mld.npoints, days);
    }
    return days;
}

bool lake_depths_pass(const DayTable& preview) {
    const DayTable mld = spread_mixed_layer_depths();
    const double profile_top =
        lake_profile.points.empty() ? -1.0 : lake_profile.points.front().level;  // m
    bool ok = true;
    for (std::size_t d = 0; d < preview.size(); ++d) {
        const double v = preview[d];
        if (!(v > 0.0 && mld[d] <= v && v <= profile_top)) ok = false;
    }
    return ok;
}

bool mixed_layer_depths_pass(const DayTable& preview) {
    const DayTable& lake = daily_forcing.daily_values(LAKE_DEPTH);
    bool ok = true;
    for (std::size_t d = 0; d < preview.size(); ++d) {
        if (!(0.0 <= preview[d] && preview[d] <= lake[d])) ok = false;
    }
    return ok;
}

template <typename Rule>
bool every_day_passes(const DayTable& preview, Rule rule) {
    return std::all_of(preview.begin(), preview.end(), rule);
}

bool preview_passes(int32_t series, const DayTable& preview) {
    switch (series) {
        case MIXED_LAYER_DEPTH:
            return mixed_layer_depths_pass(preview);
        case LAKE_DEPTH:
            return lake_depths_pass(preview);
        default:
            return every_day_passes(
                preview, [series](double v) { return meets_series_value_rule(series, v); });
    }
}

}  // namespace

bool meets_series_value_rule(int32_t series, double v) {
    switch (series) {
        case WATER_TEMPERATURE:
        case AIR_TEMPERATURE:
            return true;
        case LAKE_DEPTH:
        case ATM_PRESSURE:
            return v > 0.0;
        default:
            return v >= 0.0;
    }
}

bool spread_points(const double* points, int32_t n, DayTable& days) {
    if (n == DAYS_PER_YEAR) {
        std::copy(points, points + DAYS_PER_YEAR, days.begin());
        return true;
    }
    if (n != POINTS_PER_GRID_STEP[WEEKLY] && n != POINTS_PER_GRID_STEP[MONTHLY]) return false;
    const double f = static_cast<double>(static_cast<float>(n) / static_cast<float>(DAYS_PER_YEAR));
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        days[static_cast<std::size_t>(d - 1)] = spread_day(points, n, d * f);
    }
    return true;
}

void spread_points_to_days(int32_t n) {
    spread_points(series_scratch.raw_points.data(), n, series_scratch.daily_preview);
}

std::optional<int32_t> series_for_control(int32_t control_id) {
    if (control_id == RUNTIME_VOC_INPUT_BUTTON) return VOC_INPUT;
    if (control_id == RUNTIME_ATM_VOC_BUTTON) return ATM_VOC_CONC;
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        if (ENTER_BUTTON_IDS[static_cast<std::size_t>(s - 1)] == control_id) return s;
    }
    return std::nullopt;
}

void select_series_for_control(int32_t control_id, int32_t& series) {
    const std::optional<int32_t> found = series_for_control(control_id);
    if (!found) return;
    series = *found;
    series_graph_buffer.graph_values = daily_forcing.daily_values(series);
}

void check_and_store_series_points(int32_t n, int32_t control_id, bool& ok) {
    ok = true;
    const std::optional<int32_t> series = series_for_control(control_id);
    if (!series) return;
    ok = preview_passes(*series, series_scratch.daily_preview);
    if (!ok) return;
    const auto first = series_scratch.raw_points.begin();
    forcing_series[*series].values.assign(first, first + std::clamp(n, 0, DAYS_PER_YEAR));
}

void reset_series_store() {
    series_scratch = SeriesScratch{};
    series_graph_buffer = SeriesGraphBuffer{0, {}, std::string(DATA_NAME_LENGTH, ' ')};
}
