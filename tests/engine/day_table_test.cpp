/*
 * Tests how prepare_daily_series turns the points of a forcing series into a 365-day table, as the
 * tests show it: 12 or 52 points are interpolated between interval midpoints, 365 points are
 * copied, the flow and height series take steps, monthly wind gets a running mean, VOC input
 * becomes a per-day amount, and the mixed-layer series has its fully mixed days zeroed and ramps
 * added after them. Each test writes points into forcing_series, prepares the series and reads the
 * result back with daily_value. All of this lives in global engine state, so SetUp and TearDown
 * both reset it. The order of preparation matters: preparing the lake depth reruns the mixed-layer
 * step on the existing table only once the mixed-layer series has itself been prepared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"

namespace {

// The tests expect the engine to use the factors rounded to single precision. With the exact
// double 12/365 the EXPECT_DOUBLE_EQ checks below would miss by far more than four ulps.
constexpr double MONTHLY_FACTOR = 0.03287671133875847;  // 12/365 as a 32-bit real
constexpr double WEEKLY_FACTOR = 0.1424657553434372;    // 52/365 as a 32-bit real

class DayTableTest : public ::testing::Test {
protected:
    // fill_day_numbers runs after the reset because the reset alone does not give the day numbers
    // that DayNumbersRunFromOneTo365 checks.
    void SetUp() override {
        reset_engine_data_set();
        fill_day_numbers();
    }
    void TearDown() override { reset_engine_data_set(); }

    // npoints is taken from the vector, and the tests use its value (12, 52 or 365) to choose
    // monthly, weekly or daily handling.
    static void set_points(int32_t s, std::vector<double> values) {
        forcing_series[s].npoints = static_cast<int32_t>(values.size());
        forcing_series[s].values = std::move(values);
    }
    static void set_constant_points(int32_t s, int32_t n, double value) {
        set_points(s, std::vector<double>(static_cast<std::size_t>(n), value));
    }
    // Month numbers run from 1. For example, months({{3, 31.5}}, 25.0) gives eleven values of 25.0
    // and 31.5 at index 2.
    static std::vector<double> months(std::initializer_list<std::pair<int, double>> changes,
                                      double others = 0.0) {
        std::vector<double> values(12, others);
        for (auto [month, value] : changes) values[static_cast<std::size_t>(month - 1)] = value;
        return values;
    }
    // Preparing LAKE_DEPTH sets lake_profile.max_lake_depth, and once mld_prepared is set it also
    // reruns the mixed-layer step on the current table.
    static void prepare_lake(int32_t depth_series_points, double depth) {
        set_constant_points(LAKE_DEPTH, depth_series_points, depth);
        prepare_daily_series(LAKE_DEPTH);
    }
};

// Monthly positions: the fraction of the way from the left point to the right point.
TEST_F(DayTableTest, MonthlyDaysSitBetweenIntervalMidpoints) {
    // Day d sits at d times MONTHLY_FACTOR in month units, and month k's point at k minus 0.5. Day
    // 16 is at 0.526, which is 0.026 past January's point at 0.5. Day 15 is at 0.493, which is
    // still before January, so it is measured from December at minus 0.5, giving 0.993.
    struct Case { int32_t day; int left_month; int right_month; double fraction; };
    const Case cases[] = {
        {15, 12, 1, 15 * MONTHLY_FACTOR + 0.5},    // 0.993, December to January
        {16, 1, 2, 16 * MONTHLY_FACTOR - 0.5},     // 0.026, January to February
        {365, 12, 1, 365 * MONTHLY_FACTOR - 11.5}, // 0.49999964, December to January
        {200, 7, 8, 200 * MONTHLY_FACTOR - 6.5},
    };
    // These check the worked fractions themselves, so the case table cannot drift from its
    // comments.
    EXPECT_NEAR(cases[0].fraction, 0.993, 5e-4);
    EXPECT_NEAR(cases[1].fraction, 0.026, 5e-4);
    EXPECT_NEAR(cases[2].fraction, 0.49999964, 5e-9);
    for (const Case& c : cases) {
        // With 10 on the left point and 11 on the right, the daily value is 10 plus the fraction.
        set_points(AIR_TEMPERATURE, months({{c.left_month, 10.0}, {c.right_month, 11.0}}));
        prepare_daily_series(AIR_TEMPERATURE);
        EXPECT_DOUBLE_EQ(daily_value(AIR_TEMPERATURE, c.day), 10.0 + c.fraction) << "day " << c.day;
    }
}

TEST_F(DayTableTest, WeeklyPointsUseTheWeeklyFactor) {
    std::vector<double> weeks(52, 0.0);
    weeks[0] = 1.0;  // week 1 at 0.5; day 1 at 52/365 lies between week 52 and week 1
    set_points(WATER_TEMPERATURE, weeks);
    prepare_daily_series(WATER_TEMPERATURE);
    // Day 1 is at 0.1425 weeks, 0.6425 past week 52 at minus 0.5, rising from 0 to 1. Day 7 is at
    // 0.997, which is past week 1 at 0.5, so the value falls towards week 2's 0.
    EXPECT_DOUBLE_EQ(daily_value(WATER_TEMPERATURE, 1), WEEKLY_FACTOR + 0.5);
    EXPECT_DOUBLE_EQ(daily_value(WATER_TEMPERATURE, 7), 1.0 - (7 * WEEKLY_FACTOR - 0.5));
}

TEST_F(DayTableTest, ConstantMonthlySeriesGivesTheConstantOnEveryDay) {
    // Equal points must give back the float-rounded constant exactly. ASSERT_EQ catches any
    // rounding that the interpolation adds.
    set_constant_points(ATM_PRESSURE, 12, static_cast<double>(0.9883f));
    prepare_daily_series(ATM_PRESSURE);
    for (int32_t d = 1; d <= 365; ++d) {
        ASSERT_EQ(daily_value(ATM_PRESSURE, d), static_cast<double>(0.9883f)) << "day " << d;
    }
}

// A per-point amount is spread over days: times 12/365 for monthly points, times 52/365 for weekly
// points, and unchanged for daily points.
TEST_F(DayTableTest, VocInputBecomesAnAmountPerDay) {
    struct Case { int32_t n; double per_point; double per_day; };
    const Case cases[] = {{12, 30.0, 30.0 * MONTHLY_FACTOR}, {52, 7.0, 7.0 * WEEKLY_FACTOR},
                          {365, 2.5, 2.5}};
    EXPECT_NEAR(cases[0].per_day, 0.98630, 5e-6);
    for (const Case& c : cases) {
        set_constant_points(VOC_INPUT, c.n, c.per_point);
        prepare_daily_series(VOC_INPUT);
        for (int32_t d = 1; d <= 365; ++d) {
            ASSERT_EQ(daily_value(VOC_INPUT, d), c.per_day) << c.n << " points, day " << d;
        }
    }
}

// The four flow and height series take the right-hand point of each pair.
TEST_F(DayTableTest, FlowAndHeightSeriesAreSteps) {
    for (int32_t s : {INFLOW_VOLUME, OUTFLOW_VOLUME, INFLOW_HEIGHT, OUTFLOW_HEIGHT}) {
        // Points are 0, 100 and 200 for January to March and 50 for December. Day 46 is at 1.512
        // months, past February's midpoint, so it takes March's 200. Day 365 is at 12.0, past
        // December's midpoint, so it takes January's 0.
        set_points(s, months({{1, 0.0}, {2, 100.0}, {3, 200.0}, {12, 50.0}}));
        prepare_daily_series(s);
        for (int32_t d = 1; d <= 15; ++d) EXPECT_EQ(daily_value(s, d), 0.0) << s << " day " << d;
        for (int32_t d = 16; d <= 45; ++d) EXPECT_EQ(daily_value(s, d), 100.0) << s << " day " << d;
        EXPECT_EQ(daily_value(s, 46), 200.0) << s;
        EXPECT_EQ(daily_value(s, 365), 0.0) << s;  // the pair December-January takes January
    }
}

TEST_F(DayTableTest, MonthlyWindGetsAThreeDayRunningMeanWrappingOverTheYearEnd) {
    const std::vector<double> points =
        months({{1, 1.0}, {2, 4.0}, {3, 2.0}, {6, 8.0}, {11, 3.0}, {12, 6.0}}, 5.0);
    // AIR_TEMPERATURE gets no running mean, so it serves as the raw interpolation of the same
    // points.
    set_points(AIR_TEMPERATURE, points);  // the same interpolation without the mean
    prepare_daily_series(AIR_TEMPERATURE);
    set_points(WIND_SPEED, points);
    prepare_daily_series(WIND_SPEED);

    auto raw = [](int32_t d) { return daily_value(AIR_TEMPERATURE, d); };
    const double day_1 = daily_value(WIND_SPEED, 1);
    // Day 1 averages the raw values of days 365, 1 and 2. Day 2 also uses the raw day 1, but day
    // 365 reaches forward into the averaged day 1.
    EXPECT_DOUBLE_EQ(day_1, (raw(365) + raw(1) + raw(2)) / 3);
    EXPECT_DOUBLE_EQ(daily_value(WIND_SPEED, 2), (raw(1) + raw(2) + raw(3)) / 3);
    EXPECT_DOUBLE_EQ(daily_value(WIND_SPEED, 180), (raw(179) + raw(180) + raw(181)) / 3);
    EXPECT_DOUBLE_EQ(daily_value(WIND_SPEED, 365), (raw(364) + raw(365) + day_1) / 3);
    // The points change sharply around January, so this shows that the mean took effect.
    EXPECT_NE(day_1, raw(1));
}

TEST_F(DayTableTest, RunningMeanOverAWiderWindow) {
    // The argument order is series, value, day. Each day holds its own number.
    for (int32_t d = 1; d <= 365; ++d) set_daily_value(ATM_VOC_CONC, d * 1.0, d);
    apply_running_mean(ATM_VOC_CONC, 5);
    EXPECT_DOUBLE_EQ(daily_value(ATM_VOC_CONC, 1), (364.0 + 365.0 + 1.0 + 2.0 + 3.0) / 5);
    // On linear values, a centred five-day mean gives back the middle day.
    EXPECT_DOUBLE_EQ(daily_value(ATM_VOC_CONC, 100), 100.0);
    // Days 364 and 365 take the averaged days 1 and 2 as their newest days.
    const double day_1 = daily_value(ATM_VOC_CONC, 1);
    const double day_2 = daily_value(ATM_VOC_CONC, 2);
    EXPECT_DOUBLE_EQ(daily_value(ATM_VOC_CONC, 364), (362.0 + 363.0 + 364.0 + 365.0 + day_1) / 5);
    EXPECT_DOUBLE_EQ(daily_value(ATM_VOC_CONC, 365), (363.0 + 364.0 + 365.0 + day_1 + day_2) / 5);
}

TEST_F(DayTableTest, DailySeriesAreCopiedUnchanged) {
    std::vector<double> days(365);
    // Quadratic values would show any interpolation or averaging. WIND_SPEED is in the list
    // because daily wind gets no running mean.
    for (int32_t d = 1; d <= 365; ++d) days[d - 1] = 0.1 * d * d;
    for (int32_t s : {WIND_SPEED, VOC_INPUT, INFLOW_VOLUME, WATER_TEMPERATURE}) {
        set_points(s, days);
        prepare_daily_series(s);
        for (int32_t d = 1; d <= 365; ++d) ASSERT_EQ(daily_value(s, d), days[d - 1]) << s;
    }
}

TEST_F(DayTableTest, LakeDepthPreparationSetsTheMaximumDepth) {
    // The peak lies between the March and April midpoints, so the interpolated maximum is only
    // near 31.5, within 0.05.
    set_points(LAKE_DEPTH, months({{3, 31.5}, {4, 30.0}}, 25.0));
    prepare_daily_series(LAKE_DEPTH);
    const DayTable& depths = daily_forcing.daily_values(LAKE_DEPTH);
    EXPECT_EQ(lake_profile.max_lake_depth, *std::max_element(depths.begin(), depths.end()));
    EXPECT_NEAR(lake_profile.max_lake_depth, 31.5, 0.05);

    // Negative depths leave the maximum at 0.0, not at minus 2.
    set_constant_points(LAKE_DEPTH, 365, -2.0);  // never below 0.0
    prepare_daily_series(LAKE_DEPTH);
    EXPECT_EQ(lake_profile.max_lake_depth, 0.0);
}

TEST_F(DayTableTest, DefaultMixedLayerTableIsFullyMixedWithAThirtyDayRamp) {
    // The default data set has a lake depth of 28 m and a 30-day ramp. Days 1 to 15 and 320 to 365
    // are fully mixed, so they are zeroed.
    prepare_all_daily_series();
    EXPECT_EQ(lake_profile.max_lake_depth, 28.0);
    EXPECT_EQ(mld_ramp_days, 30);
    for (int32_t d = 1; d <= 15; ++d) EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    for (int32_t d = 320; d <= 365; ++d) EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    const double day_46 = daily_value(MIXED_LAYER_DEPTH, 46);
    EXPECT_NEAR(day_46, 2.0123, 5e-5);
    for (int32_t j = 1; j <= 30; ++j) {
        // Ramp day j after the run ending on day 15 takes j/30 of day 46, the first day after the
        // ramp (15 + 31). Day 16 is 2.0123 / 30, which is 0.0671.
        EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 15 + j), (j / 30.0) * day_46) << 15 + j;
    }
    EXPECT_NEAR(daily_value(MIXED_LAYER_DEPTH, 16), 0.0671, 5e-5);
    EXPECT_NEAR(daily_value(MIXED_LAYER_DEPTH, 45), 2.0123, 5e-5);
    EXPECT_GT(daily_value(MIXED_LAYER_DEPTH, 319), 14.0);  // interpolated, October-November
}

TEST_F(DayTableTest, LakeDepthRunsNoMixedLayerStepBeforeTheFirstMixedLayerPreparation) {
    // The table holds 28 on day 10 without any preparation, so mld_prepared is still false.
    set_constant_points(MIXED_LAYER_DEPTH, 12, 28.0);
    set_daily_value(MIXED_LAYER_DEPTH, 28.0, 10);
    prepare_lake(12, 28.0);
    EXPECT_FALSE(mld_prepared);
    EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 10), 28.0);

    // Rebuilding from constant 28 m points makes every day fully mixed, so day 10 becomes 0.
    prepare_daily_series(MIXED_LAYER_DEPTH);
    EXPECT_TRUE(mld_prepared);
    EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 10), 0.0);
}

TEST_F(DayTableTest, MixedLayerThatNeverReachesTheBottomStaysAsInterpolated) {
    prepare_lake(12, 28.0);
    // The 12 m maximum never reaches the 28 m bottom. AIR_TEMPERATURE, with the same points, shows
    // the table is left as plain interpolation.
    set_points(MIXED_LAYER_DEPTH, months({{6, 12.0}}, 5.0));
    set_points(AIR_TEMPERATURE, months({{6, 12.0}}, 5.0));
    prepare_daily_series(MIXED_LAYER_DEPTH);
    prepare_daily_series(AIR_TEMPERATURE);
    for (int32_t d = 1; d <= 365; ++d) {
        ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), daily_value(AIR_TEMPERATURE, d)) << d;
    }
}

TEST_F(DayTableTest, DailyMixedLayerGetsZerosButNoRamp) {
    prepare_lake(12, 28.0);
    std::vector<double> days(365, 10.0);
    for (int32_t d : {1, 2, 3, 200}) days[d - 1] = 28.0;
    set_points(MIXED_LAYER_DEPTH, days);
    // A daily series does not set mld_ramp_days, so the preset 7 survives, and it adds no ramp
    // either.
    mld_ramp_days = 7;
    prepare_daily_series(MIXED_LAYER_DEPTH);
    for (int32_t d = 1; d <= 365; ++d) {
        const bool mixed = d <= 3 || d == 200;
        ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), mixed ? 0.0 : 10.0) << d;
    }
    EXPECT_EQ(mld_ramp_days, 7);
}

// Runs of fully mixed days written straight into the day table, then a monthly lake depth
// of 28 m prepared: the step runs on the existing table with 30-day ramps.
TEST_F(DayTableTest, RampsFollowEveryRunButTheLast) {
    struct Case {
        const char* name;
        std::vector<int32_t> mixed_days;
        // expected: day -> value, as (day, ramp step j of a ramp towards target_day)
        struct Ramp { int32_t first_day; int32_t last_day; int32_t run_end; };
        std::vector<Ramp> ramps;
        std::vector<int32_t> zero_days;
    };
    const Case cases[] = {
        {"single mid-year day", {100, 300, 301}, {{101, 130, 100}}, {100, 300, 301}},
        {"ramp overwrites the next run's zero", {100, 110, 200},
         {{101, 110, 100}, {111, 140, 110}}, {100, 200}},
        {"ramp wraps over the year end", {340, 350},
         {{341, 365, 340}, {1, 5, 340}}, {}},
        {"single run", {50, 51, 52}, {}, {50, 51, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare_lake(12, 28.0);
        // Preparing the series first sets mld_prepared. The table is then overwritten with
        // distinct values below 28, so only the chosen days are fully mixed.
        set_constant_points(MIXED_LAYER_DEPTH, 12, 10.0);
        prepare_daily_series(MIXED_LAYER_DEPTH);
        for (int32_t d = 1; d <= 365; ++d) set_daily_value(MIXED_LAYER_DEPTH, 5.0 + d * 0.01, d);
        for (int32_t d : c.mixed_days) set_daily_value(MIXED_LAYER_DEPTH, 28.0, d);
        std::vector<double> before(365);
        for (int32_t d = 1; d <= 365; ++d) before[d - 1] = daily_value(MIXED_LAYER_DEPTH, d);

        prepare_lake(12, 28.0);

        std::vector<double> expected = before;
        for (int32_t d : c.mixed_days) expected[d - 1] = 0.0;
        for (const auto& ramp : c.ramps) {
            // The target is the day 31 days after the run end, wrapping over the year: 100 gives
            // 131, and 340 gives (370 % 365) + 1, which is 6.
            const int32_t target = (ramp.run_end + 31 - 1) % 365 + 1;
            for (int32_t d = ramp.first_day; d <= ramp.last_day; ++d) {
                // j counts the days since run_end across the year end. For run_end 340, day 1
                // gives j = 26.
                const int32_t j = (d - ramp.run_end + 365) % 365;
                expected[d - 1] = (j / 30.0) * before[target - 1];
            }
        }
        // This checks that the case's zero days are not overwritten by any of its ramps.
        for (int32_t d : c.zero_days) EXPECT_EQ(expected[d - 1], 0.0) << d;
        for (int32_t d = 1; d <= 365; ++d) {
            ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), expected[d - 1]) << "day " << d;
        }
        EXPECT_EQ(mld_ramp_days, 30);
    }
}

// A weekly mixed-layer series gets 7-day ramps; a monthly lake depth prepared afterwards
// runs the step on the existing table with 30-day ramps; preparing the mixed-layer series
// again rebuilds it from its own points with 7-day ramps.
TEST_F(DayTableTest, WeeklyRampsAfterMonthlyLakeDepthRamps) {
    std::vector<double> weeks(52, 20.0);
    for (int k = 1; k <= 4; ++k) weeks[k - 1] = 28.0;
    for (int k = 5; k <= 10; ++k) weeks[k - 1] = 10.0;
    for (int k = 21; k <= 25; ++k) weeks[k - 1] = 10.0;
    weeks[51] = 28.0;  // days 362 to 365: the last run, which gets no ramp
    prepare_lake(12, 28.0);
    set_points(MIXED_LAYER_DEPTH, weeks);
    prepare_daily_series(MIXED_LAYER_DEPTH);

    EXPECT_EQ(mld_ramp_days, 7);
    // Weeks 1 to 4 at 28 m make days 1 to 24 fully mixed. The 7-day ramp on days 25 to 31 rises
    // towards day 32, which holds 10.
    for (int32_t d = 1; d <= 24; ++d) ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    for (int32_t d = 362; d <= 365; ++d) ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, 32), 10.0);
    for (int32_t j = 1; j <= 7; ++j) {
        EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 24 + j), (j / 7.0) * 10.0) << 24 + j;
    }
    EXPECT_NE(daily_value(MIXED_LAYER_DEPTH, 25), 0.0);

    // Days 31 to 66 and 144 to 171 now hold exactly 10 m: fully mixed at a 10 m lake depth.
    std::vector<double> before(365);
    for (int32_t d = 1; d <= 365; ++d) before[d - 1] = daily_value(MIXED_LAYER_DEPTH, d);
    // A 10 m lake depth makes the days that hold exactly 10 m fully mixed.
    prepare_lake(12, 10.0);
    EXPECT_EQ(mld_ramp_days, 30);
    for (int32_t d = 31; d <= 66; ++d) ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    for (int32_t d = 144; d <= 171; ++d) ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    for (int32_t j = 1; j <= 30; ++j) {
        // The target is before[96], day 97, which is 31 days after the run end on day 66.
        EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 66 + j), (j / 30.0) * before[96]) << 66 + j;
    }
    EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 172), before[171]);  // the last run: no ramp

    // This rebuilds from the weekly points. Day 31 ends the old 7-day ramp, and days 32 to 66 are
    // fully mixed at the 10 m depth now stored.
    prepare_daily_series(MIXED_LAYER_DEPTH);
    EXPECT_EQ(mld_ramp_days, 7);
    EXPECT_NE(daily_value(MIXED_LAYER_DEPTH, 31), 0.0);
    for (int32_t d = 32; d <= 66; ++d) ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 0.0) << d;
    const double target = daily_value(MIXED_LAYER_DEPTH, 74);
    for (int32_t j = 1; j <= 7; ++j) {
        EXPECT_EQ(daily_value(MIXED_LAYER_DEPTH, 66 + j), (j / 7.0) * target) << 66 + j;
    }
}

TEST_F(DayTableTest, DayNumbersRunFromOneTo365) {
    // The day numbers come from fill_day_numbers in SetUp and are stored as doubles.
    for (int32_t d = 1; d <= 365; ++d) ASSERT_EQ(daily_forcing.day_numbers[d - 1], d * 1.0);
}

}  // namespace
