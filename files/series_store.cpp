/*
 * Stages new points of a forcing series in series_scratch, spreads them over a periodic 365-day
 * year, and stores them only after both points and days pass the series' tests. The spread is
 * linear, with each point centred in its interval and the year end wrapping back to point 1. The
 * depth rule chooses the day test. Lake depths are tested by their value rule, the lake profile's
 * top level and the current mixed-layer spread. Mixed-layer depths are tested by their value rule
 * and the current lake day table. Any other series uses its value rule alone.
 */
#include "files/series_store.h"

#include <algorithm>
#include <cstddef>

#include <optional>

#include "engine/model_data.h"
#include "engine/series_table.h"

SeriesScratch series_scratch{};

namespace {

// Points are numbered from 1, as in the spread formulas.
double point(const double* points, int32_t k) { return points[k - 1]; }

// Day d of n points spread linearly, x = d * f in point units.
double spread_day(const double* p, int32_t n, double x) {
    // Point i sits at i - 0.5, so x between i - 0.5 and i + 0.5 interpolates from point i towards
    // point i + 1.
    for (int32_t i = 1; i <= n - 1; ++i) {
        if (i - 0.5 <= x && x < i + 0.5) {
            return point(p, i) + (point(p, i + 1) - point(p, i)) * (x - (i - 0.5));
        }
    }
    // Past the last centre the line runs from point n back to point 1. For n = 12 and day 365, x ≈
    // 12.0 gives p12 + 0.5 * (p1 - p12). Day 1 (x ≈ 0.033) falls to the next line: p12 + 0.533 *
    // (p1 - p12), continuing the same segment.
    if (x >= n - 0.5) return point(p, n) + (x - (n - 0.5)) * (point(p, 1) - point(p, n));
    return point(p, n) + (x + 0.5) * (point(p, 1) - point(p, n));
}

// Spreads n points (12, 52 or 365) of `points` onto the 365 days; any other n leaves
// `days` unchanged.
void spread_points(const double* points, int32_t n, DayTable& days) {
    if (n == DAYS_PER_YEAR) {
        std::copy(points, points + DAYS_PER_YEAR, days.begin());
        return;
    }
    if (n != POINTS_PER_GRID_STEP[WEEKLY] && n != POINTS_PER_GRID_STEP[MONTHLY]) return;
    const double f = static_cast<double>(static_cast<float>(n) / static_cast<float>(DAYS_PER_YEAR));
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        days[static_cast<std::size_t>(d - 1)] = spread_day(points, n, d * f);
    }
}

// The current mixed-layer-depth series spread by its own point count.
DayTable spread_mixed_layer_depths() {
    DayTable days{};
    const ForcingSeries& mld = forcing_series[MIXED_LAYER_DEPTH];
    // If npoints exceeds the stored values, nothing is read and every day stays 0.
    if (mld.npoints <= static_cast<int32_t>(mld.values.size())) {
        spread_points(mld.values.data(), mld.npoints, days);
    }
    return days;
}

bool lake_depths_pass(const DayTable& preview) {
    const DayTable mld = spread_mixed_layer_depths();
    // With no profile the bound is -1 m, so only days at or below -1 can pass.
    const double profile_top =
        lake_profile.points.empty() ? -1.0 : lake_profile.points.front().level;  // m
    bool ok = true;
    for (std::size_t d = 0; d < preview.size(); ++d) {
        const double v = preview[d];
        // The negated form also fails a NaN day. The loop checks every day rather than stopping at
        // the first failure.
        if (!(meets_series_value_rule(LAKE_DEPTH, v) && v <= profile_top)) ok = false;
    }
    // The new lake days are checked against the mixed-layer depths already stored, spread afresh.
    return ok && mixed_layer_days_within_lake(mld, preview);
}

template <typename Rule>
bool every_day_passes(const DayTable& preview, Rule rule) {
    return std::all_of(preview.begin(), preview.end(), rule);
}

bool mixed_layer_depths_pass(const DayTable& preview) {
    const bool in_range = every_day_passes(
        preview, [](double v) { return meets_series_value_rule(MIXED_LAYER_DEPTH, v); });
    return in_range &&
           mixed_layer_days_within_lake(preview, daily_forcing.daily_values(LAKE_DEPTH));
}

bool preview_passes(int32_t series, const DayTable& preview) {
    switch (series_facts(series).rule.depth) {
        case DepthTest::MIXED_LAYER_DEPTH:
            return mixed_layer_depths_pass(preview);
        case DepthTest::LAKE_DEPTH:
            return lake_depths_pass(preview);
        case DepthTest::NONE:
            break;
    }
    return every_day_passes(preview,
                            [series](double v) { return meets_series_value_rule(series, v); });
}

}  // namespace

void spread_points_to_days(int32_t n) {
    spread_points(series_scratch.raw_points.data(), n, series_scratch.daily_preview);
}

bool raw_points_in_range(int32_t n, int32_t s) {
    const auto first = series_scratch.raw_points.begin();
    // n is clamped to 0..365; n <= 0 tests no point and gives true.
    return std::all_of(first, first + std::clamp(n, 0, DAYS_PER_YEAR),
                       [s](double v) { return meets_series_value_rule(s, v); });
}

bool check_and_store_series_points(int32_t n, int32_t control_id) {
    const std::optional<int32_t> series = series_of_button(control_id);
    if (!series) return true;
    if (!raw_points_in_range(n, *series)) return false;
    if (!preview_passes(*series, series_scratch.daily_preview)) return false;
    const auto first = series_scratch.raw_points.begin();
    // The values take the size n, so the stored point count follows the last accepted entry.
    forcing_series[*series].values.assign(first, first + std::clamp(n, 0, DAYS_PER_YEAR));
    return true;
}

bool mixed_layer_days_within_lake(const DayTable& mixed_layer_days, const DayTable& lake_days) {
    for (std::size_t d = 0; d < mixed_layer_days.size(); ++d) {
        // Written as a negated <= so that a NaN on either side fails.
        if (!(mixed_layer_days[d] <= lake_days[d])) return false;  // m
    }
    return true;
}

void reset_series_store() { series_scratch = SeriesScratch{}; }
