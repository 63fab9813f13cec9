/*
 * Maps a model time to a year fraction, then to a month position, then to a day position m * 365 /
 * 12. It reads the day tables there by linear interpolation between day midpoints, wrapping over
 * the year end. series_value_at is the shared path, and the named evaluators wrap it.
 * mixed_layer_depth_rate instead scans day_numbers and keeps its last result in file state, which
 * reset_forcing_evaluation clears.
 */
#include "engine/forcing_evaluation.h"

#include <cmath>
#include <cstddef>

#include "engine/model_data.h"
#include "platform/numbers.h"

namespace {

double last_mixed_layer_depth_rate = 0.0;  // m/day

double table_day(const DayTable& table, long long day) {
    return table[static_cast<std::size_t>(day - 1)];
}

// Fraction of the model year that t has reached: t/365 - trunc(t/365).
double year_fraction(double t) {
    const double years = t / DAYS_PER_YEAR;
    // trunc rounds toward zero. Example: t = 400 gives 1.09589 years, fraction 0.09589, month
    // position 1.15068, day position 35.0.
    return years - std::trunc(years);
}

}  // namespace

double interpolate_daily_table(const DayTable& table, double m, int32_t n) {
    const double d = m * 365.0 / 12.0;  // day-of-year position
    // The upper bound keeps k + 1 at most 365. Example: d = 35.0 gives k = 35, and the weight 35.0
    // - 34.5 = 0.5 lands halfway between days 35 and 36.
    if (0.5 <= d && d < 364.5) {
        const long long k = nearest_integer(d);
        return table_day(table, k) + (d - (k - 0.5)) * (table_day(table, k + 1) - table_day(table, k));
    }
    const double last = table_day(table, n);
    const double first = table_day(table, 1);
    // From position 364.5 the value runs from the last day toward day 1.
    if (d >= 364.5) return last + (d - 364.5) * (first - last);
    // Below 0.5, the distance is measured from position -0.5, where the last day sits a year
    // earlier. d = 0 gives the mean of the last and first days.
    return last + (d + 0.5) * (first - last);
}

double month_of_year(double t) { return 12 * year_fraction(t); }

double day_of_year(double t) { return DAYS_PER_YEAR * year_fraction(t); }

double series_value_at(int32_t s, double t) {
    return interpolate_daily_table(daily_forcing.daily_values(s), month_of_year(t), DAYS_PER_YEAR);
}

double voc_input_rate(double t) {
    return series_value_at(VOC_INPUT, t) * 1000.0 / model_parameters.molecular_weight;
}

double mixed_layer_depth(double t) { return series_value_at(MIXED_LAYER_DEPTH, t); }
double lake_depth(double t) { return series_value_at(LAKE_DEPTH, t); }
double epilimnion_loss_rate(double t) { return series_value_at(EPILIMNION_LOSS_RATE, t); }
double hypolimnion_loss_rate(double t) { return series_value_at(HYPOLIMNION_LOSS_RATE, t); }
double inflow_rate(double t) { return series_value_at(INFLOW_VOLUME, t); }
double outflow_rate(double t) { return series_value_at(OUTFLOW_VOLUME, t); }
double inflow_height(double t) { return series_value_at(INFLOW_HEIGHT, t); }
double outflow_height(double t) { return series_value_at(OUTFLOW_HEIGHT, t); }

double mixed_layer_depth_rate(double t) {
    const DayTable& days = daily_forcing.day_numbers;
    const DayTable& depth = daily_forcing.daily_values(MIXED_LAYER_DEPTH);
    const double y = day_of_year(t);
    // Uses the wrap interval. With day_numbers filled, its width is 1 + 365 - 365 = 1 day.
    if (y >= DAYS_PER_YEAR || y < 1) {
        last_mixed_layer_depth_rate = (table_day(depth, 1) - table_day(depth, DAYS_PER_YEAR)) /
                                      (table_day(days, 1) + DAYS_PER_YEAR - table_day(days, DAYS_PER_YEAR));
        return last_mixed_layer_depth_rate;
    }
    // A linear scan of up to 364 intervals on every call.
    for (long long k = 1; k <= DAYS_PER_YEAR - 1; ++k) {
        if (table_day(days, k) <= y && y < table_day(days, k + 1)) {
            last_mixed_layer_depth_rate = (table_day(depth, k + 1) - table_day(depth, k)) /
                                          (table_day(days, k + 1) - table_day(days, k));
            return last_mixed_layer_depth_rate;
        }
    }
    return last_mixed_layer_depth_rate;
}

void reset_forcing_evaluation() { last_mixed_layer_depth_rate = 0.0; }
