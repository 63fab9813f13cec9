/*
 * Checks the forcing evaluators, which turn a model time in days into a value read from the
 * 365-entry daily tables. Times are first folded into the year: month_of_year and day_of_year keep
 * only the fractional part of t / 365, so a time and the same time whole years later read the same
 * entries, and negative times stay negative. Values are read linearly between day midpoints, so
 * time j - 0.5 gives entry j exactly. mixed_layer_depth_rate differs: it differences neighbouring
 * entries with day j at position j, and it caches its last result. Each test starts from the
 * program-start data set with the day-number table filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"

namespace {

class ForcingEvaluationTest : public ::testing::Test {
protected:
    // The engine data are globals, so each test resets them first; fill_day_numbers loads the
    // table that DayNumberTableGivesTheMidpointPosition reads.
    void SetUp() override {
        reset_engine_data_set();
        fill_day_numbers();
    }
    void TearDown() override { reset_engine_data_set(); }

    // Fills all 365 days of series s from value_of_day, which is called with 1-based day numbers.
    static void fill_table(int32_t s, double (*value_of_day)(int32_t)) {
        for (int32_t d = 1; d <= 365; ++d) set_daily_value(s, value_of_day(d), d);
    }
};

// day_number has slope one, so any forward difference of it is 1; day_squared gives every day a
// different value and a changing slope, so reading the wrong neighbour or using the wrong weight
// changes the result.
double day_number(int32_t d) { return d; }
double day_squared(int32_t d) { return static_cast<double>(d) * d; }

// Example: 365 + 91.25 is 1.25 years; a quarter of twelve months gives 3.
TEST_F(ForcingEvaluationTest, MonthOfYearOfAModelTime) {
    EXPECT_EQ(month_of_year(0.0), 0.0);
    EXPECT_DOUBLE_EQ(month_of_year(182.5), 6.0);
    EXPECT_DOUBLE_EQ(month_of_year(365.0 + 91.25), 3.0);
    EXPECT_DOUBLE_EQ(month_of_year(-91.25), -3.0);  // trunc goes toward zero
}

TEST_F(ForcingEvaluationTest, DayOfYearOfAModelTime) {
    EXPECT_EQ(day_of_year(0.0), 0.0);
    EXPECT_EQ(day_of_year(365.0), 0.0);  // a whole year starts the next one at 0
    EXPECT_DOUBLE_EQ(day_of_year(100.25), 100.25);
    EXPECT_NEAR(day_of_year(2 * 365.0 + 1.5), 1.5, 1e-12);  // t / 365 rounds
    EXPECT_DOUBLE_EQ(day_of_year(-10.0), -10.0);  // trunc goes toward zero
}

// The day-number table holds j in entry j, so each result is the position being read, which is t +
// 0.5. At t = 364.75 the position 365.25 lies a quarter of the way from entry 365 to entry 1,
// giving 365 - 91 = 274.
TEST_F(ForcingEvaluationTest, DayNumberTableGivesTheMidpointPosition) {
    const DayTable& days = daily_forcing.day_numbers;
    struct Case { double t; double expected; };
    const Case cases[] = {{0.0, 183.0},  {0.5, 1.0},      {1.0, 1.5},     {100.25, 100.75},
                          {200.0, 200.5}, {364.4, 364.9}, {364.75, 274.0}};  // (365 + 1) / 2; wrap
    for (const Case& c : cases) {
        EXPECT_NEAR(interpolate_daily_table(days, month_of_year(c.t), 365), c.expected, 1e-9)
            << "t = " << c.t;
    }
}

// Time j - 0.5 is the midpoint of day j, where the neighbouring entry has zero weight; the
// tolerance covers rounding in the position arithmetic.
TEST_F(ForcingEvaluationTest, MiddleOfDayJReadsEntryJ) {
    fill_table(WATER_TEMPERATURE, day_squared);
    for (int32_t j : {1, 2, 37, 183, 364, 365}) {
        EXPECT_NEAR(series_value_at(WATER_TEMPERATURE, j - 0.5), day_squared(j), 1e-7) << j;
    }
}

TEST_F(ForcingEvaluationTest, HalfDayPositionsRoundAwayFromZero) {
    // d = 1.5 falls to k = 2: the value of day 2 exactly.
    fill_table(AIR_TEMPERATURE, day_squared);
    // The second argument is a month-of-year value, so the time of 1.5 days is converted the way
    // month_of_year converts it.
    const double m = 1.5 * 12.0 / 365.0;
    EXPECT_NEAR(interpolate_daily_table(daily_forcing.daily_values(AIR_TEMPERATURE), m, 365), 4.0,
                1e-9);
}

struct Evaluator {
    const char* name;
    double (*evaluate)(double);
};

TEST_F(ForcingEvaluationTest, EveryEvaluatorRepeatsEveryYear) {
    // Preparing builds the daily tables from the series values, so it runs before the sine values
    // are written; otherwise it would replace them.
    prepare_all_daily_series();
    for (int32_t s : {INFLOW_VOLUME, OUTFLOW_VOLUME, INFLOW_HEIGHT, OUTFLOW_HEIGHT, VOC_INPUT,
                      EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE}) {
        // The sine makes neighbouring days differ, and the offset s gives each series its own
        // values.
        for (int32_t d = 1; d <= 365; ++d) set_daily_value(s, std::sin(d * 0.05 + s), d);
    }
    const Evaluator evaluators[] = {
        {"voc_input_rate", voc_input_rate},         {"mixed_layer_depth", mixed_layer_depth},
        {"lake_depth", lake_depth},                 {"epilimnion_loss_rate", epilimnion_loss_rate},
        {"hypolimnion_loss_rate", hypolimnion_loss_rate}, {"inflow_rate", inflow_rate},
        {"outflow_rate", outflow_rate},             {"inflow_height", inflow_height},
        {"outflow_height", outflow_height},         {"mixed_layer_depth_rate", mixed_layer_depth_rate},
    };
    for (const Evaluator& e : evaluators) {
        for (double t : {0.0, 0.3, 20.7, 100.0, 250.5, 364.9}) {
            // Matching both one and three years later shows that the folding holds over several
            // whole years, not only the first.
            EXPECT_NEAR(e.evaluate(t), e.evaluate(t + 365.0), 1e-9) << e.name << " t = " << t;
            EXPECT_NEAR(e.evaluate(t), e.evaluate(t + 3 * 365.0), 1e-9) << e.name << " t = " << t;
        }
    }
}

TEST_F(ForcingEvaluationTest, EvaluatorsReadTheirOwnSeries) {
    struct Case { int32_t series; double (*evaluate)(double); };
    const Case cases[] = {{MIXED_LAYER_DEPTH, mixed_layer_depth},
                          {LAKE_DEPTH, lake_depth},
                          {EPILIMNION_LOSS_RATE, epilimnion_loss_rate},
                          {HYPOLIMNION_LOSS_RATE, hypolimnion_loss_rate},
                          {INFLOW_VOLUME, inflow_rate},
                          {OUTFLOW_VOLUME, outflow_rate},
                          {INFLOW_HEIGHT, inflow_height},
                          {OUTFLOW_HEIGHT, outflow_height}};
    for (const Case& c : cases) {
        for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
            // Every series is set to -1 except the one under test, which is set to 7. A constant
            // table interpolates to that constant at any time, so exactly 7 shows the evaluator
            // reads that series and no other.
            for (int32_t d = 1; d <= 365; ++d) set_daily_value(s, s == c.series ? 7.0 : -1.0, d);
        }
        EXPECT_EQ(c.evaluate(123.4), 7.0) << "series " << c.series;
    }
}

// A step between days 15 and 16 of the inflow table is read as a one-day ramp.
TEST_F(ForcingEvaluationTest, StepTablesAreReadLinearlyBetweenDayMidpoints) {
    // Twelve monthly values: January and December are 0, and the months between them are 100.
    forcing_series[INFLOW_VOLUME].values = {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 0};
    prepare_daily_series(INFLOW_VOLUME);
    ASSERT_EQ(daily_value(INFLOW_VOLUME, 15), 0.0);
    ASSERT_EQ(daily_value(INFLOW_VOLUME, 16), 100.0);
    // 14.5 is the midpoint of day 15 and 15.5 the midpoint of day 16; between them the value rises
    // linearly, so 15.25, three quarters of the way, gives 75.
    EXPECT_NEAR(inflow_rate(14.5), 0.0, 1e-9);
    EXPECT_NEAR(inflow_rate(15.0), 50.0, 1e-9);
    EXPECT_NEAR(inflow_rate(15.25), 75.0, 1e-9);
    EXPECT_NEAR(inflow_rate(15.5), 100.0, 1e-9);
}

TEST_F(ForcingEvaluationTest, VocInputRateIsInMolPerDay) {
    const double weight = model_parameters.molecular_weight;
    // A daily value equal to the molecular weight gives exactly 1000 at every time.
    for (int32_t d = 1; d <= 365; ++d) set_daily_value(VOC_INPUT, weight, d);
    for (double t : {0.0, 17.3, 364.8}) EXPECT_DOUBLE_EQ(voc_input_rate(t), 1000.0) << t;
}

// The rate places day j at position j and returns entry(k + 1) - entry(k) across the whole
// interval from k to k + 1. Times below position 1, such as 0, 0.99 and negative times, use entry
// 1 minus entry 365. Example: t = 100.7 gives 101² - 100² = 201.
TEST_F(ForcingEvaluationTest, MixedLayerDepthRatePlacesDayJAtPositionJ) {
    fill_table(MIXED_LAYER_DEPTH, day_squared);
    const double across_year_end = day_squared(1) - day_squared(365);
    struct Case { double t; double expected; };
    const Case cases[] = {
        {1.0, day_squared(2) - day_squared(1)},     {0.99, across_year_end},
        {0.2, across_year_end},                      {0.0, across_year_end},
        {364.5, day_squared(365) - day_squared(364)}, {100.7, day_squared(101) - day_squared(100)},
        {365.0 + 100.7, day_squared(101) - day_squared(100)}, {365.0, across_year_end},
        {-10.0, across_year_end},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mixed_layer_depth_rate(c.t), c.expected) << "t = " << c.t;
    }
}

// A NaN time returns the last computed rate without reading the table: changing day 51 after the
// call at 50.5 leaves the answer at 1.0. Only reset_forcing_evaluation clears it back to 0.
TEST_F(ForcingEvaluationTest, MixedLayerDepthRateKeepsItsLastResultForNotANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(mixed_layer_depth_rate(nan), 0.0);  // nothing computed yet
    fill_table(MIXED_LAYER_DEPTH, day_number);
    EXPECT_EQ(mixed_layer_depth_rate(50.5), 1.0);
    set_daily_value(MIXED_LAYER_DEPTH, 99.0, 51);
    EXPECT_EQ(mixed_layer_depth_rate(nan), 1.0);
    reset_forcing_evaluation();
    EXPECT_EQ(mixed_layer_depth_rate(nan), 0.0);
}

}  // namespace
