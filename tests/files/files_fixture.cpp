/*
 * Builds the fixture and helpers for the files suite: a snapshot of everything a parameter-file
 * load may replace, a member-by-member comparison of two snapshots, the set-up that rebuilds the
 * start-up state, and builders for fixture paths and series data files. SetUpSnapshot::take copies
 * the parameters, series table and profile, then flattens the day tables into one vector so that a
 * single comparison covers them all. Tests take a snapshot, run a load, take a second snapshot and
 * pass both to expect_same_set_up.
 */
#include "tests/files/files_fixture.h"

#include <cstdio>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/run_control.h"
#include "files/files_reset.h"
#include "platform/field_format.h"

namespace files_test {

SetUpSnapshot SetUpSnapshot::take() {
    // The braces fill parameters, series and profile in declaration order from the globals;
    // day_tables starts empty and is filled below.
    SetUpSnapshot snapshot{model_parameters, forcing_series, lake_profile, {}};
    // Series run from 1 to SERIES_COUNT, so entry 0 of the series table is not copied; the day
    // tables are appended in series order and the two volume tables follow.
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        const DayTable& table = daily_forcing.daily_values(s);
        snapshot.day_tables.insert(snapshot.day_tables.end(), table.begin(), table.end());
    }
    for (const DayTable* table : {&daily_forcing.daily_epilimnion_volume, &daily_forcing.daily_hypolimnion_volume}) {
        snapshot.day_tables.insert(snapshot.day_tables.end(), table->begin(), table->end());
    }
    return snapshot;
}

namespace {

void expect_same_parameters(const ModelParameters& e, const ModelParameters& a) {
    EXPECT_EQ(e.total_time_years, a.total_time_years);
    EXPECT_EQ(e.output_step_days, a.output_step_days);
    EXPECT_EQ(e.tolerance, a.tolerance);
    EXPECT_EQ(e.molecular_weight, a.molecular_weight);
    EXPECT_EQ(e.initial_concentration, a.initial_concentration);
    EXPECT_EQ(e.molar_volume, a.molar_volume);
    EXPECT_EQ(e.relative_humidity, a.relative_humidity);
    EXPECT_EQ(e.diffusivity_method, a.diffusivity_method);
    EXPECT_EQ(e.solubility_method, a.solubility_method);
    // The thirteen coefficients are gathered into two vectors so that one EXPECT_EQ covers them; a
    // failure prints both vectors rather than naming the member that differs.
    const std::vector<double> expected{e.schmidt_d0, e.schmidt_d1, e.schmidt_d2, e.schmidt_d3,
                                       e.solubility_a, e.solubility_b, e.ostwald_a0, e.ostwald_a1,
                                       e.ostwald_a2, e.ostwald_b1, e.ostwald_b2, e.ostwald_b3, e.salinity};
    const std::vector<double> actual{a.schmidt_d0, a.schmidt_d1, a.schmidt_d2, a.schmidt_d3,
                                     a.solubility_a, a.solubility_b, a.ostwald_a0, a.ostwald_a1,
                                     a.ostwald_a2, a.ostwald_b1, a.ostwald_b2, a.ostwald_b3, a.salinity};
    EXPECT_EQ(expected, actual) << "method coefficients";
    EXPECT_EQ(e.run_title, a.run_title);
    EXPECT_EQ(e.comment_1, a.comment_1);
    EXPECT_EQ(e.comment_2, a.comment_2);
}

void expect_same_series(const ForcingSeries& e, const ForcingSeries& a, int32_t s,
                        bool compare_file_status) {
    SCOPED_TRACE("series " + std::to_string(s));
    EXPECT_EQ(e.values, a.values);
    EXPECT_EQ(e.grid_step, a.grid_step);
    EXPECT_EQ(e.npoints, a.npoints);
    EXPECT_EQ(e.need_entry, a.need_entry);
    EXPECT_EQ(e.from_file, a.from_file);
    EXPECT_EQ(e.data_dir, a.data_dir);
    EXPECT_EQ(e.data_name, a.data_name);
    // file_message is compared whatever the flag says; only file_status depends on it.
    if (compare_file_status) {
        EXPECT_EQ(e.file_status, a.file_status);
    }
    EXPECT_EQ(e.file_message, a.file_message);
}

}  // namespace

void expect_same_set_up(const SetUpSnapshot& expected, const SetUpSnapshot& actual,
                        bool compare_file_status) {
    expect_same_parameters(expected.parameters, actual.parameters);
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        expect_same_series(expected.series[s], actual.series[s], s, compare_file_status);
    }
    EXPECT_EQ(expected.profile.npoints, actual.profile.npoints);
    // ASSERT ends the comparison when the row counts differ, so the loop below never indexes past
    // the shorter points vector.
    ASSERT_EQ(expected.profile.points.size(), actual.profile.points.size());
    for (std::size_t i = 0; i < expected.profile.points.size(); ++i) {
        EXPECT_EQ(expected.profile.points[i].level, actual.profile.points[i].level) << "row " << i + 1;
        EXPECT_EQ(expected.profile.points[i].area, actual.profile.points[i].area) << "row " << i + 1;
    }
    EXPECT_EQ(expected.profile.max_lake_depth, actual.profile.max_lake_depth);
    // Comparing with == inside EXPECT_TRUE means a mismatch of these long vectors does not print
    // every value.
    EXPECT_TRUE(expected.day_tables == actual.day_tables) << "day tables differ";
}

// The three resets clear what an earlier test left, and the calls after them rebuild the defaults;
// tests that call FilesTest::SetUp again partway through, as BadReads and FinalChecks do, get this
// same state back.
void FilesTest::SetUp() {
    reset_engine_data_set();
    reset_run_control();
    reset_files_data();
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
}

// The resets are repeated without the rebuild, so the shared globals are left reset for whatever
// runs next.
void FilesTest::TearDown() {
    reset_engine_data_set();
    reset_run_control();
    reset_files_data();
}

std::string FilesTest::directory_text() const { return directory_.path().string() + "/"; }

void FilesTest::write(std::string_view name, std::string_view bytes) const {
    test_support::write_file_bytes(directory_.path() / std::string(name), bytes);
}

std::string FilesTest::read(std::string_view name) const {
    return test_support::read_file_bytes(directory_.path() / std::string(name));
}

// npoints comes from the grid step table and values gets that many 1.0s; for WEEKLY that is
// POINTS_PER_GRID_STEP[WEEKLY] values.
void take_series_from_file(int32_t s, int32_t grid_step, std::string_view directory, std::string_view name) {
    ForcingSeries& series = forcing_series[s];
    series.grid_step = grid_step;
    // grid_step indexes POINTS_PER_GRID_STEP directly, so it must be one of the grid step
    // constants such as WEEKLY or DAILY.
    series.npoints = POINTS_PER_GRID_STEP[static_cast<std::size_t>(grid_step)];
    series.values.assign(static_cast<std::size_t>(series.npoints), 1.0);
    series.data_dir = platform::blank_padded(directory, DATA_DIR_LENGTH);
    series.data_name = platform::blank_padded(name, DATA_NAME_LENGTH);
}

// Only the two method choices and their coefficients are set; solubility_a, solubility_b and
// salinity keep whatever they held.
void use_wanninkhof_methods() {
    ModelParameters& p = model_parameters;
    p.diffusivity_method = SCHMIDT_POLYNOMIAL;
    p.schmidt_d0 = 2073.1;
    p.schmidt_d1 = -125.62;
    p.schmidt_d2 = 3.6276;
    p.schmidt_d3 = -0.043219;
    p.solubility_method = OSTWALD_POLYNOMIAL;
    p.ostwald_a0 = -58.0931;
    p.ostwald_a1 = 90.5069;
    p.ostwald_a2 = 22.294;
    p.ostwald_b1 = 0.027766;
    p.ostwald_b2 = -0.025888;
    p.ostwald_b3 = 0.0050578;
}

std::string fixture_path(std::string_view name) {
    // UDODA_TEST_DATA_DIR must be defined by the build; the name is joined below its files
    // subdirectory.
    return std::string(UDODA_TEST_DATA_DIR) + "/files/" + std::string(name);
}

std::string fixture_text(std::string_view name) {
    return test_support::read_file_bytes(fixture_path(name));
}

// Each record is the index right-aligned in four columns, a blank and up to ten significant
// digits, ending in CRLF; for count 2 and value(k) = k, the records after the header are "   1
// 1\r\n" and "   2 2\r\n".
std::string series_data_text(int count, double (*value)(int k)) {
    std::string text = "header line of a series data file\r\n";
    char record[64];
    for (int k = 1; k <= count; ++k) {
        std::snprintf(record, sizeof record, "%4d %.10g\r\n", k, value(k));
        text += record;
    }
    return text;
}

// Unlike the overload above, this one writes a shorter header, comma-separated records and bare LF
// endings; count 52 with 3.0 gives the lines "1, 3" through "52, 3".
std::string series_data_text(int count, double constant) {
    std::string text = "header\r\n";
    char record[64];
    for (int k = 1; k <= count; ++k) {
        std::snprintf(record, sizeof record, "%d, %.10g\n", k, constant);
        text += record;
    }
    return text;
}

}  // namespace files_test
