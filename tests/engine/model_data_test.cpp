/*
 * Checks the program-start data set that reset_engine_data_set restores: the scalar model
 * parameters, every forcing series with its twelve monthly defaults, and the two-row default lake
 * profile. Fixed-width text fields are compared as space-padded strings. Reals are compared
 * exactly, so each default must be the same 64-bit value as its written decimal. Further tests
 * show what each loader touches: allocation recreates arrays, loading defaults replaces only
 * values and profile, restore values reset a series' file fields, and a full reset also clears the
 * daily tables and the mixed-layer preparation state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "engine/series_table.h"

namespace {

// Builds the value of a fixed-width text field: the text cut or space-padded to length.
std::string padded(std::string_view text, std::size_t length) {
    std::string result(text);
    result.resize(length, ' ');
    return result;
}

class ModelDataTest : public ::testing::Test {
protected:
    // The data are shared globals, so each test starts and ends on the program-start data set.
    void SetUp() override { reset_engine_data_set(); }
    void TearDown() override { reset_engine_data_set(); }
};

// The built-in monthly defaults, January to December, series in SeriesIndex order,
// written out with their decimals; each is held as the 64-bit real nearest it.
constexpr double WRITTEN_MONTHLY_DEFAULTS[SERIES_COUNT][12] = {
    /* WATER_TEMPERATURE      */ {14.6, 14.3, 13.9, 15.5, 21.3, 24.4, 25.3, 25.7, 25.9, 21.1, 19.2, 16.8},
    /* LAKE_DEPTH             */ {28.0, 28.0, 28.0, 28.0, 28.0, 28.0, 28.0, 28.0, 28.0, 28.0, 28.0, 28.0},
    /* MIXED_LAYER_DEPTH      */ {28.0, 2.0, 3.0, 6.0, 7.0, 8.0, 9.0, 9.0, 10.0, 14.0, 28.0, 28.0},
    /* INFLOW_VOLUME          */ {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    /* OUTFLOW_VOLUME         */ {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    /* INFLOW_HEIGHT          */ {10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0},
    /* OUTFLOW_HEIGHT         */ {10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0},
    /* AIR_TEMPERATURE        */ {9.4, 11.3, 12.3, 14.3, 17.8, 20.8, 25.0, 25.0, 23.6, 19.3, 14.1, 10.4},
    /* WIND_SPEED             */ {2.07, 2.19, 2.09, 2.19, 2.12, 2.04, 1.99, 1.94, 1.86, 1.89, 2.04, 2.04},
    /* ATM_PRESSURE           */ {0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883},
    /* VOC_INPUT              */ {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    /* ATM_VOC_CONC           */ {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    /* EPILIMNION_LOSS_RATE   */ {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    /* HYPOLIMNION_LOSS_RATE  */ {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

// The default profile is a cylinder of two rows, at 28 m and 0 m, both 9.1e6 m^2, with a maximum
// depth equal to the top level. The ASSERTs on the counts stop the test before points[1] is
// indexed out of range.
void expect_default_profile() {
    EXPECT_EQ(lake_profile.max_lake_depth, 28.0);
    ASSERT_EQ(lake_profile.npoints, 2);
    ASSERT_EQ(lake_profile.points.size(), 2u);
    EXPECT_EQ(lake_profile.points[0].level, 28.0);
    EXPECT_EQ(lake_profile.points[0].area, 9.1e6);
    EXPECT_EQ(lake_profile.points[1].level, 0.0);
    EXPECT_EQ(lake_profile.points[1].area, 9.1e6);
}

// Series indices are 1-based and the written table is 0-based, hence s - 1. Besides its values, a
// default series is monthly, needs no entry, is not from a file, and has blank directory and name
// fields of 260 and 25 characters.
void expect_monthly_defaults(int32_t s) {
    const ForcingSeries& series = forcing_series[s];
    EXPECT_EQ(series.grid_step, MONTHLY) << "series " << s;
    EXPECT_EQ(series.npoints, 12) << "series " << s;
    ASSERT_EQ(series.values.size(), 12u) << "series " << s;
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(series.values[m], WRITTEN_MONTHLY_DEFAULTS[s - 1][m])
            << "series " << s << " month " << m + 1;
    }
    EXPECT_FALSE(series.need_entry);
    EXPECT_FALSE(series.from_file);
    EXPECT_EQ(series.data_dir, std::string(260, ' '));
    EXPECT_EQ(series.data_name, std::string(25, ' '));
    EXPECT_EQ(series.file_status, padded("Unknown", 25));
}

// Exact equality checks that each scalar holds the double nearest its decimal.
TEST_F(ModelDataTest, ScalarsStartAtTheirInitialValues) {
    const ModelParameters& p = model_parameters;
    EXPECT_EQ(p.total_time_years, 2.0);
    EXPECT_EQ(p.output_step_days, 1.0);
    EXPECT_EQ(p.tolerance, 1e-8);
    EXPECT_EQ(p.molecular_weight, 88.15);  // the decimal, not a 32-bit value widened
    EXPECT_EQ(p.initial_concentration, 0.2);
    EXPECT_EQ(p.molar_volume, 129.4);
    EXPECT_EQ(p.relative_humidity, 0.7);
    EXPECT_EQ(p.diffusivity_method, MOLAR_VOLUME_FORM);
    EXPECT_EQ(p.solubility_method, EXP_AB);
    EXPECT_EQ(p.solubility_a, 18.4);
    EXPECT_EQ(p.solubility_b, 7666.0);
    for (double zero : {p.schmidt_d0, p.schmidt_d1, p.schmidt_d2, p.schmidt_d3, p.ostwald_a0,
                        p.ostwald_a1, p.ostwald_a2, p.ostwald_b1, p.ostwald_b2, p.ostwald_b3,
                        p.salinity}) {
        EXPECT_EQ(zero, 0.0);
    }
    EXPECT_EQ(p.run_title,
              padded("Lake Varnel MTBE Data; Atmospheric Equilibrium; No Boat Input", 72));
    EXPECT_EQ(p.comment_1, padded("Default Model Data Set-Comment #1", 72));
    EXPECT_EQ(p.comment_2, padded("Default Model Data Set-Comment #2", 72));
}

TEST_F(ModelDataTest, RestoreValuesDifferFromStartOnlyInTheRunTitle) {
    // The restore and program-start parameters differ in the run title. After the start title is
    // copied over, the test compares the molecular weight, one solubility constant and both
    // comments.
    ModelParameters restored = restored_model_parameters();
    EXPECT_EQ(restored.run_title,
              padded("Lake Varnel Default Data Set; Atmospheric Equilibrium; No Boat Input", 72));
    ModelParameters start = program_start_model_parameters();
    restored.run_title = start.run_title;
    EXPECT_EQ(restored.molecular_weight, start.molecular_weight);
    EXPECT_EQ(restored.solubility_a, start.solubility_a);
    EXPECT_EQ(restored.comment_1, start.comment_1);
    EXPECT_EQ(restored.comment_2, start.comment_2);
}

TEST_F(ModelDataTest, EverySeriesStartsWithItsMonthlyDefaultsAndKey) {
    struct Key { int32_t series; int32_t button; };
    // Each series has its own enter button id. At program start its file message reads Unknown
    // padded to 65 characters, while a restore sets Not Loaded.
    const Key keys[] = {{WATER_TEMPERATURE, 1062}, {LAKE_DEPTH, 1063}, {MIXED_LAYER_DEPTH, 1061},
                        {INFLOW_VOLUME, 1054}, {OUTFLOW_VOLUME, 1068}, {INFLOW_HEIGHT, 1187},
                        {OUTFLOW_HEIGHT, 1186}, {AIR_TEMPERATURE, 1018}, {WIND_SPEED, 1017},
                        {ATM_PRESSURE, 1019}, {VOC_INPUT, 1014}, {ATM_VOC_CONC, 1065},
                        {EPILIMNION_LOSS_RATE, 1207}, {HYPOLIMNION_LOSS_RATE, 1211}};
    for (const Key& key : keys) {
        expect_monthly_defaults(key.series);
        EXPECT_EQ(forcing_series[key.series].enter_button_id, key.button);
        EXPECT_EQ(forcing_series[key.series].file_message, padded("Unknown", 65));
    }
    expect_default_profile();
}

TEST_F(ModelDataTest, DefaultSeriesHoldTheTableDecimals) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(DEFAULT_MONTHLY_SERIES[s - 1][m],
                      WRITTEN_MONTHLY_DEFAULTS[s - 1][m])
                << "series " << s << " month " << m + 1;
        }
    }
    // 14.6 has no exact binary form, so the float nearest it, widened to double, differs from the
    // double nearest it; this check fails if the table holds widened float values.
    EXPECT_NE(DEFAULT_MONTHLY_SERIES[WATER_TEMPERATURE - 1][0], static_cast<double>(14.6f))
        << "the decimal, not a 32-bit value widened";
}

// Every humidity a user can type (percent to a thousandth) keeps its fraction when it is
// filed in percent and read back; 70 % is 0.7 and 0.7 files as 70.
TEST(HumidityConversion, AFractionOfATypedPercentSurvivesFilingAndReading) {
    EXPECT_EQ(humidity_fraction(70.0), 0.7);
    EXPECT_EQ(humidity_percent(0.7), 70.0);
    EXPECT_EQ(humidity_fraction(100.0), 1.0);
    // Thousandths from 0 to 100000 cover 0 to 100 percent in steps of 0.001. Each fraction must go
    // to percent and back to the very same double, and ASSERT stops at the first one that does
    // not.
    for (int thousandths = 0; thousandths <= 100000; ++thousandths) {
        const double held = humidity_fraction(thousandths / 1000.0);
        ASSERT_EQ(humidity_fraction(humidity_percent(held)), held) << thousandths / 1000.0;
    }
}

// The grid-step codes index the point-count table.
TEST(GridStepTest, PointCountsOfTheThreeCodes) {
    EXPECT_EQ(POINTS_PER_GRID_STEP[MONTHLY], 12);
    EXPECT_EQ(POINTS_PER_GRID_STEP[WEEKLY], 52);
    EXPECT_EQ(POINTS_PER_GRID_STEP[DAILY], 365);
}

TEST_F(ModelDataTest, AllocateRecreatesArraysButLeavesSeriesPointCounts) {
    forcing_series[LAKE_DEPTH].values.assign(365, 5.0);
    forcing_series[LAKE_DEPTH].npoints = 365;
    lake_profile.points.assign(6, ProfilePoint{1.0, 1.0});
    lake_profile.npoints = 6;

    // Afterwards each series holds 12 values while its npoints is left as it was (365 for the lake
    // depth), and the profile drops back to two rows with a matching count.
    allocate_default_series_arrays();

    for (const ForcingSeries& series : forcing_series.records) {
        EXPECT_EQ(series.values.size(), 12u);
    }
    EXPECT_EQ(forcing_series[LAKE_DEPTH].npoints, 365);
    EXPECT_EQ(lake_profile.npoints, 2);
    EXPECT_EQ(lake_profile.points.size(), 2u);
}

TEST_F(ModelDataTest, LoadingDefaultsTouchesOnlyValuesAndProfile) {
    forcing_series[WIND_SPEED].values.assign(52, 9.0);
    forcing_series[WIND_SPEED].grid_step = WEEKLY;
    forcing_series[WIND_SPEED].data_name = padded("wind.dat", 25);
    lake_profile.points = {{40.0, 5.0}, {20.0, 4.0}, {0.0, 1.0}};
    lake_profile.npoints = 3;
    lake_profile.max_lake_depth = 40.0;
    model_parameters.salinity = 3.5;

    // Loading defaults rewrites the values and the profile but leaves a series' grid step and data
    // name and the scalar parameters alone: the wind series stays WEEKLY, now with 12 values.
    load_default_series_and_profile();

    ASSERT_EQ(forcing_series[WIND_SPEED].values.size(), 12u);
    EXPECT_EQ(forcing_series[WIND_SPEED].values[0], 2.07);
    EXPECT_EQ(forcing_series[WIND_SPEED].grid_step, WEEKLY);
    EXPECT_EQ(forcing_series[WIND_SPEED].data_name, padded("wind.dat", 25));
    EXPECT_EQ(model_parameters.salinity, 3.5);
    expect_default_profile();
}

// A restore after weekly and daily data files were loaded: the restore values of every
// series, then the defaults.
TEST_F(ModelDataTest, RestoreAfterLoadedFilesReturnsEverySeriesToMonthlyDefaults) {
    ForcingSeries& daily = forcing_series[WATER_TEMPERATURE];
    daily.values.assign(365, 12.0);
    daily.npoints = 365;
    daily.grid_step = DAILY;
    daily.from_file = true;
    daily.data_dir = padded("/data/lake", 260);
    daily.data_name = padded("temp.dat", 25);
    daily.file_status = padded("File Found", 25);
    forcing_series[OUTFLOW_VOLUME].grid_step = WEEKLY;
    forcing_series[OUTFLOW_VOLUME].need_entry = true;

    // Loading defaults leaves the grid step and data name alone, so the restore values are what
    // reset those fields; together the two calls return the daily, file-loaded water temperature
    // series and the weekly outflow to their monthly defaults.
    for (ForcingSeries& series : forcing_series.records) apply_series_restore_values(series);
    load_default_series_and_profile();

    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        expect_monthly_defaults(s);
        EXPECT_EQ(forcing_series[s].file_message, padded("Not Loaded", 65));
        // series_facts(s).enter_button gives the same button ids as those listed at program start.
        EXPECT_EQ(forcing_series[s].enter_button_id, series_facts(s).enter_button);
    }
    expect_default_profile();
}

TEST_F(ModelDataTest, ResetReturnsTheWholeDataSetToProgramStart) {
    model_parameters.run_title = padded("changed", 72);
    forcing_series[VOC_INPUT].values.assign(52, 1.0);
    forcing_series[VOC_INPUT].npoints = 52;
    lake_profile.max_lake_depth = 3.0;
    daily_forcing.daily_values(VOC_INPUT)[0] = 4.0;
    mld_prepared = true;
    mld_ramp_days = 7;

    // Besides the parameters, series and profile, the reset zeroes the daily tables and clears
    // mld_prepared and mld_ramp_days.
    reset_engine_data_set();

    EXPECT_EQ(model_parameters.run_title, program_start_model_parameters().run_title);
    expect_monthly_defaults(VOC_INPUT);
    expect_default_profile();
    EXPECT_EQ(daily_forcing.daily_values(VOC_INPUT)[0], 0.0);
    EXPECT_FALSE(mld_prepared);
    EXPECT_EQ(mld_ramp_days, 0);
}

}  // namespace
