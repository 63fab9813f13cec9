#include "engine/day_table.h"

#include <vector>

#include "engine/model_data.h"

DailyForcing daily_forcing{};
bool mld_prepared = false;
int32_t mld_ramp_days = 0;

namespace {

constexpr int32_t WIND_MEAN_DAYS = 3;        // window of the wind's running mean (days)
constexpr int32_t MONTHLY_RAMP_DAYS = 30;    // mixed-layer ramp after a monthly series (days)
constexpr int32_t WEEKLY_RAMP_DAYS = 7;      // mixed-layer ramp after a weekly series (days)

// A day number moved into 1 to 365 by whole years (0 becomes 365).
int32_t wrap_day(int32_t day) {
    int32_t wrapped = day % DAYS_PER_YEAR;
    if (wrapped <= 0) wrapped += DAYS_PER_YEAR;
    return wrapped;
}

// Day d (1 to 365) of a table.
double& day_entry(DayTable& table, int32_t d) { return table[static_cast<std::size_t>(d - 1)]; }
double day_entry(const DayTable& table, int32_t d) { return table[static_cast<std::size_t>(d - 1)]; }

bool is_step_series(int32_t s) { return s >= INFLOW_VOLUME && s <= OUTFLOW_HEIGHT; }

// n/365 as a 32-bit real, widened (points per day).
double points_per_day(int32_t n) {
    return static_cast<double>(static_cast<float>(n) / static_cast<float>(DAYS_PER_YEAR));
}

void copy_daily_points(int32_t s) {
    const std::vector<double>& values = forcing_series[s].values;
    DayTable& table = daily_forcing.daily_values(s);
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        day_entry(table, d) = values[static_cast<std::size_t>(d - 1)];
    }
}

void scale_day_table(int32_t s, double factor) {
    for (double& value : daily_forcing.daily_values(s)) value *= factor;
}

void interpolate_points_onto_days(int32_t s, int32_t n) {
    const double f = points_per_day(n);
    interpolate_series_to_days(1.0, n, s, f);
    if (s == WIND_SPEED) apply_running_mean(WIND_SPEED, WIND_MEAN_DAYS);
    if (s == VOC_INPUT) scale_day_table(VOC_INPUT, f);  // amount per month or week -> per day
}

void update_max_lake_depth() {
    double deepest = 0.0;  // m
    for (double depth : daily_forcing.daily_values(LAKE_DEPTH)) {
        if (depth > deepest) deepest = depth;
    }
    lake_profile.max_lake_depth = deepest;
}

// Ramp length for a series of n points: 30 days after monthly, 7 after weekly points,
// none (0) after daily points.
int32_t ramp_days_for_points(int32_t n) {
    if (n == POINTS_PER_GRID_STEP[MONTHLY]) return MONTHLY_RAMP_DAYS;
    if (n == POINTS_PER_GRID_STEP[WEEKLY]) return WEEKLY_RAMP_DAYS;
    return 0;
}

// Days in increasing order, held without allocating.
struct DayList {
    std::array<int32_t, DAYS_PER_YEAR> days;
    std::size_t count = 0;
};

// Sets the mixed-layer depth of every fully mixed day (equal to that day's lake depth)
// to 0.0 and returns those days in increasing order.
DayList zero_fully_mixed_days() {
    const DayTable& lake = daily_forcing.daily_values(LAKE_DEPTH);
    DayTable& mixed = daily_forcing.daily_values(MIXED_LAYER_DEPTH);
    DayList list;
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        if (day_entry(mixed, d) == day_entry(lake, d)) {
            list.days[list.count++] = d;
            day_entry(mixed, d) = 0.0;
        }
    }
    return list;
}

// After a run of fully mixed days ending on day e, the L following days grow linearly
// to the mixed-layer depth of day e + L + 1.
void ramp_after_run(int32_t e, int32_t ramp_days) {
    DayTable& mixed = daily_forcing.daily_values(MIXED_LAYER_DEPTH);
    const double target = day_entry(mixed, wrap_day(e + ramp_days + 1));  // m
    for (int32_t j = 1; j <= ramp_days; ++j) {
        day_entry(mixed, wrap_day(e + j)) =
            (static_cast<double>(j) / static_cast<double>(ramp_days)) * target;
    }
}

// Zeros on fully mixed days, then a ramp after every run of them except the run that
// reaches the end of the list; series s (LAKE_DEPTH or MIXED_LAYER_DEPTH) sets the ramp.
void apply_mixed_layer_step(int32_t s) {
    const DayList mixed = zero_fully_mixed_days();
    const int32_t npoints = forcing_series[s].npoints;
    if (npoints == DAYS_PER_YEAR) return;
    mld_ramp_days = ramp_days_for_points(npoints);
    if (mld_ramp_days == 0) return;
    for (std::size_t i = 0; i + 1 < mixed.count; ++i) {
        const bool run_ends_here = mixed.days[i + 1] - mixed.days[i] != 1;
        if (run_ends_here) ramp_after_run(mixed.days[i], mld_ramp_days);
    }
}

}  // namespace

void prepare_daily_series(int32_t s) {
    const int32_t npoints = forcing_series[s].npoints;
    if (npoints == DAYS_PER_YEAR) {
        copy_daily_points(s);
    } else if (npoints == POINTS_PER_GRID_STEP[WEEKLY] || npoints == POINTS_PER_GRID_STEP[MONTHLY]) {
        interpolate_points_onto_days(s, npoints);
    }
    if (s == LAKE_DEPTH) update_max_lake_depth();
    if (s == MIXED_LAYER_DEPTH) mld_prepared = true;
    if ((s == LAKE_DEPTH || s == MIXED_LAYER_DEPTH) && mld_prepared) apply_mixed_layer_step(s);
}

void prepare_all_daily_series() {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) prepare_daily_series(s);
}

void interpolate_series_to_days(double scale, int32_t n, int32_t s, double f) {
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        const double x = static_cast<double>(d) * scale * f;  // position in point units
        int32_t found = 0;
        for (int32_t k = 1; k <= n - 1 && found == 0; ++k) {
            if (k - 0.5 <= x && x < k + 0.5) found = k;
        }
        if (found != 0) {
            interpolate_day_value(found, found + 1, d, s, x, found - 0.5);
        } else if (x >= n - 0.5) {
            interpolate_day_value(n, 1, d, s, x, n - 0.5);   // into the next year
        } else {
            interpolate_day_value(n, 1, d, s, x, -0.5);      // from the previous year
        }
    }
}

void interpolate_day_value(int32_t i1, int32_t i2, int32_t d, int32_t s, double x, double x1) {
    const std::vector<double>& values = forcing_series[s].values;
    const double a = values[static_cast<std::size_t>(i1 - 1)];
    const double b = values[static_cast<std::size_t>(i2 - 1)];
    double& day = day_entry(daily_forcing.daily_values(s), d);
    day = is_step_series(s) ? b : a + (x - x1) * (b - a);
}

void apply_running_mean(int32_t s, int32_t w) {
    DayTable& table = daily_forcing.daily_values(s);
    const int32_t h = w / 2;
    std::vector<double> ring(static_cast<std::size_t>(w));  // slot j at ring[j - 1]
    for (int32_t j = 1; j <= w - 1; ++j) {
        ring[static_cast<std::size_t>(j - 1)] = day_entry(table, wrap_day(1 - h + j - 1));
    }
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        int32_t slot = (w + d - 1) % w;
        if (slot == 0) slot = w;
        ring[static_cast<std::size_t>(slot - 1)] = day_entry(table, wrap_day(h + d));
        double sum = 0.0;
        for (double value : ring) sum += value;
        day_entry(table, d) = sum / static_cast<double>(w);
    }
}

double daily_value(int32_t s, int32_t d) {
    return day_entry(daily_forcing.daily_values(s), d);
}

void set_daily_value(int32_t s, double v, int32_t d) {
    day_entry(daily_forcing.daily_values(s), d) = v;
}

void fill_day_numbers() {
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        day_entry(daily_forcing.day_numbers, d) = static_cast<double>(d);
    }
}

void reset_day_tables() {
    daily_forcing = DailyForcing{};
    mld_prepared = false;
    mld_ramp_days = 0;
}
