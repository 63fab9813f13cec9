// Where the inflow or outflow height meets the thermocline height within a half day.

#include <gtest/gtest.h>

#include "engine/day_table.h"
#include "engine/flow_case_changes.h"
#include "engine/model_data.h"

namespace {

constexpr double MARGIN = 1e-9;                                // days
constexpr double FIRST = 9.5 + MARGIN, LAST = 10.5 - MARGIN;  // between days 10 and 11

class FlowCaseChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_engine_data_set();
        fill_day_numbers();
        for (int32_t d = 1; d <= 365; ++d) {
            set_daily_value(LAKE_DEPTH, 28.0, d);
            set_daily_value(INFLOW_HEIGHT, 27.0, d);
            set_daily_value(OUTFLOW_HEIGHT, 1.0, d);
        }
    }
    void TearDown() override { reset_engine_data_set(); }

    // Mixed-layer depths (m) of days 10 and 11, and flow heights (m) on both days.
    static void set_days(double mld_10, double mld_11, double in_height, double out_height) {
        set_daily_value(MIXED_LAYER_DEPTH, mld_10, 10);
        set_daily_value(MIXED_LAYER_DEPTH, mld_11, 11);
        for (const int32_t d : {10, 11}) {
            set_daily_value(INFLOW_HEIGHT, in_height, d);
            set_daily_value(OUTFLOW_HEIGHT, out_height, d);
        }
    }
};

TEST_F(FlowCaseChangeTest, TheThermoclinePassingAHeightEndsThePiece) {
    set_days(8.0, 10.0, 19.0, 25.0);  // thermocline from 20 to 18 m, inflow at 19 m
    EXPECT_NEAR(next_flow_case_change(FIRST, LAST), 10.0, 1e-12);
}

TEST_F(FlowCaseChangeTest, TheEarlierOfTheTwoHeights) {
    set_days(8.0, 10.0, 18.5, 19.0);  // the outflow is passed at 10.0, the inflow at 10.25
    const double outflow_passed = next_flow_case_change(FIRST, LAST);
    EXPECT_NEAR(outflow_passed, 10.0, 1e-12);
    EXPECT_NEAR(next_flow_case_change(outflow_passed + MARGIN, LAST), 10.25, 1e-12);
}

TEST_F(FlowCaseChangeTest, AfterAFullyMixedDayTheThermoclineStartsAtTheSurface) {
    // Day 10 fully mixed (0): within the half days the thermocline falls from 28 to 24 m.
    set_days(0.0, 4.0, 26.0, 1.0);
    EXPECT_NEAR(next_flow_case_change(FIRST, LAST), 10.0, 1e-12);
}

TEST_F(FlowCaseChangeTest, HeightsThatStayOnTheirSideGiveNone) {
    set_days(8.0, 10.0, 27.0, 1.0);
    EXPECT_EQ(next_flow_case_change(FIRST, LAST), LAST);
    set_days(0.0, 0.0, 0.0, 28.0);  // mixed throughout: thermocline on the bottom
    EXPECT_EQ(next_flow_case_change(FIRST, LAST), LAST);
}

}  // namespace
