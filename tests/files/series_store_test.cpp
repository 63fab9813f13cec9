#include <gtest/gtest.h>

#include <algorithm>

#include "engine/day_table.h"
#include "files/series_store.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::FilesTest;

void set_raw_points(int32_t n, double (*value)(int32_t k)) {
    for (int32_t k = 1; k <= n; ++k) series_scratch.raw_points[static_cast<std::size_t>(k - 1)] = value(k);
}

double preview(int32_t day) { return series_scratch.daily_preview[static_cast<std::size_t>(day - 1)]; }

TEST(SpreadPoints, TwelveEqualPointsGiveThatValueOnEveryDay) {
    set_raw_points(12, [](int32_t) { return 3.7; });
    spread_points_to_days(12);
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) ASSERT_EQ(preview(d), 3.7) << "day " << d;
}

TEST(SpreadPoints, WeeklyPointsWrapOverTheYearEnd) {
    set_raw_points(52, [](int32_t k) { return static_cast<double>(k); });
    spread_points_to_days(52);
    // Day 1 at x = 0.14246576 takes p(52) + 0.64246576 (p(1) - p(52)).
    EXPECT_NEAR(preview(1), 52.0 + 0.64246576 * (1.0 - 52.0), 1e-6);
    // Day 365 just above x = 52 takes p(52) + 0.5000007 (p(1) - p(52)).
    EXPECT_NEAR(preview(365), 52.0 + 0.5000007 * (1.0 - 52.0), 1e-5);
    // Day 4 at x = 0.5698 lies between weeks 1 and 2.
    const double x = 4 * static_cast<double>(52.0f / 365.0f);
    EXPECT_DOUBLE_EQ(preview(4), 1.0 + (2.0 - 1.0) * (x - 0.5));
}

TEST(SpreadPoints, MonthlyWrapCoversDaysOneToFifteenAndFromDay350) {
    set_raw_points(12, [](int32_t k) { return k == 12 ? 12.0 : (k == 1 ? 0.0 : 100.0); });
    spread_points_to_days(12);
    const double f = static_cast<double>(12.0f / 365.0f);
    EXPECT_DOUBLE_EQ(preview(15), 12.0 + (15 * f + 0.5) * (0.0 - 12.0));
    EXPECT_DOUBLE_EQ(preview(16), 0.0 + (100.0 - 0.0) * (16 * f - 0.5));
    EXPECT_DOUBLE_EQ(preview(350), 12.0 + (350 * f - 11.5) * (0.0 - 12.0));
}

TEST(SpreadPoints, DailyPointsAreCopiedAndOtherCountsChangeNothing) {
    set_raw_points(365, [](int32_t k) { return k * 0.5; });
    spread_points_to_days(365);
    EXPECT_EQ(preview(200), 100.0);
    series_scratch.daily_preview.fill(-1.0);
    spread_points_to_days(13);
    EXPECT_EQ(preview(1), -1.0);
}

class CheckAndStore : public FilesTest {
protected:
    // Spreads n points of one value and checks them for the series of control_id.
    bool check_constant(int32_t control_id, int32_t n, double value) {
        std::fill_n(series_scratch.raw_points.begin(), n, value);
        spread_points_to_days(n);
        return check_and_store_series_points(n, control_id);
    }
};

struct RuleCase {
    int32_t control_id;
    double value;
    bool passes;
};

class SeriesRule : public CheckAndStore, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SeriesRule, DecidesByTheSeriesRule) {
    EXPECT_EQ(check_constant(GetParam().control_id, 12, GetParam().value), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesRule,
    ::testing::Values(RuleCase{1062, -15.0, true},   // water temperature: -15 to 100
                      RuleCase{1062, -50.0, false},
                      RuleCase{1018, 100.0, true},   // air temperature: -100 to 100
                      RuleCase{1018, 500.0, false},
                      RuleCase{1017, 100.5, false},  // wind: at most 100
                      RuleCase{1019, 2.5, false},    // pressure: at most 2
                      RuleCase{1061, 28.0, true},    // MLD equal to the lake depth
                      RuleCase{1061, 0.0, true},     // MLD of 0
                      RuleCase{1061, 28.01, false},  // MLD above the lake depth
                      RuleCase{1061, -0.01, false},
                      RuleCase{1063, 0.0, false},    // a lake depth of 0
                      RuleCase{1063, 28.5, false},   // deeper than the profile's first row
                      RuleCase{1019, 0.0, false},    // a pressure of 0
                      RuleCase{1019, 1e-9, true},
                      RuleCase{1017, 0.0, true},     // wind: v >= 0
                      RuleCase{1054, -1e-9, false},  // inflow
                      RuleCase{1151, -1.0, false},   // the runtime VOC input button
                      RuleCase{1089, 0.0, true}));   // the runtime atm. VOC button

TEST_F(CheckAndStore, AcceptedPointsReplaceTheValuesButNotTheCountOrDayTable) {
    const DayTable day_table = daily_forcing.daily_values(WIND_SPEED);
    ASSERT_TRUE(check_constant(1017, 52, 4.0));
    EXPECT_EQ(forcing_series[WIND_SPEED].values, std::vector<double>(52, 4.0));
    EXPECT_EQ(forcing_series[WIND_SPEED].npoints, 12);
    EXPECT_EQ(daily_forcing.daily_values(WIND_SPEED), day_table);
}

TEST_F(CheckAndStore, ARefusedSeriesKeepsItsPointsAndCount) {
    const std::vector<double> before = forcing_series[INFLOW_VOLUME].values;
    EXPECT_FALSE(check_constant(1054, 365, -5.0));
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].values, before);
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].npoints, 12);
}

TEST_F(CheckAndStore, AnUnknownControlIdPassesAndStoresNothing) {
    const files_test::SetUpSnapshot before = files_test::SetUpSnapshot::take();
    EXPECT_TRUE(check_constant(4711, 12, -1.0));
    files_test::expect_same_set_up(before, files_test::SetUpSnapshot::take());
}

TEST_F(CheckAndStore, LakeDepthIsTestedAgainstTheMonthlyMixedLayerDepthsSpreadOnTheirOwnCount) {
    // The default mixed-layer depth is 28 m in January, November and December.
    EXPECT_TRUE(check_constant(1063, 52, 28.0));
    set_raw_points(52, [](int32_t k) { return k == 3 ? 27.0 : 28.0; });
    spread_points_to_days(52);
    EXPECT_FALSE(check_and_store_series_points(52, 1063));  // week 3 lies in January, where the mixed layer is about 28 m deep
    set_raw_points(52, [](int32_t k) { return k == 26 ? 27.0 : 28.0; });
    spread_points_to_days(52);
    EXPECT_TRUE(check_and_store_series_points(52, 1063));   // midsummer: the mixed layer is 9 m deep
    EXPECT_EQ(forcing_series[LAKE_DEPTH].values[25], 27.0);  // the entered points are stored
}

TEST_F(CheckAndStore, LakeDepthBelowAWeeklyMixedLayerSeriesFails) {
    forcing_series[MIXED_LAYER_DEPTH].values.assign(52, 20.0);
    forcing_series[MIXED_LAYER_DEPTH].npoints = 52;
    EXPECT_FALSE(check_constant(1063, 12, 19.0));
    EXPECT_TRUE(check_constant(1063, 12, 20.0));
}

}  // namespace
