/*
 * Tests the parameter-file checks on a scratch record: the profile shape test, the final checks
 * and their count of error lines, the 1-to-40-degree positivity tests of the diffusivity and
 * solubility methods, and saving and restoring the method set. passing_scratch gives values that
 * pass every final check, so each test changes only what it probes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/coefficient_rules.h"
#include "files/parameter_file_checks.h"
#include "files/parameter_file_reader.h"
#include "tests/files/files_fixture.h"

namespace {

// Every ordered comparison with a NaN is false, so a check that fails only when a comparison holds
// lets this value through.
const double NOT_A_NUMBER = std::nan("");

ParameterFileScratch passing_scratch() {
    ParameterFileScratch scratch;
    // Two rows, deepest first and ending at level 0.0, with the top level equal to max_lake_depth;
    // the first test relies on this set passing the shape check.
    scratch.profile_points = {{28.0, 9.1e6}, {0.0, 9.1e6}};
    scratch.max_lake_depth = 28.0;
    scratch.initial_concentration = 0.2;
    scratch.molecular_weight = 88.15;
    scratch.total_time_years = 2.0;
    scratch.output_step_days = 1.0;
    scratch.tolerance = 1e-8;
    scratch.humidity_percent = 70.0;
    return scratch;
}

TEST(ProfileShape, NotANumberPassesTheOrderingTestsButNotTheLastDepth) {
    ParameterFileScratch scratch = passing_scratch();
    EXPECT_FALSE(profile_shape_fails(scratch));
    // Only the first row holds NaN, and the last level is still 0.0.
    scratch.profile_points = {{NOT_A_NUMBER, NOT_A_NUMBER}, {5.0, 1e6}, {0.0, 1e6}};
    EXPECT_FALSE(profile_shape_fails(scratch));
    // A NaN last level fails, so the last-depth test is one that NaN cannot pass, unlike the
    // ordering tests.
    scratch.profile_points.back().level = NOT_A_NUMBER;
    EXPECT_TRUE(profile_shape_fails(scratch));
    scratch.profile_points.clear();
    EXPECT_TRUE(profile_shape_fails(scratch));
}

class FinalChecks : public files_test::FilesTest {};

TEST_F(FinalChecks, NotANumberFailsNoneOfThem) {
    ParameterFileScratch scratch = passing_scratch();
    for (double* value : {&scratch.max_lake_depth, &scratch.initial_concentration, &scratch.molecular_weight,
                          &scratch.total_time_years, &scratch.output_step_days, &scratch.tolerance}) {
        *value = NOT_A_NUMBER;
    }
    scratch.humidity_percent = NOT_A_NUMBER;
    make_final_checks(scratch);
    EXPECT_FALSE(scratch.errors_found);
    EXPECT_EQ(scratch.error_lines, 0);
}

TEST_F(FinalChecks, AnAbsentHumidityPassesAndEveryFailureCountsItsLine) {
    ParameterFileScratch scratch = passing_scratch();
    // humidity_percent is optional, and leaving it empty is not an error.
    scratch.humidity_percent.reset();
    make_final_checks(scratch);
    EXPECT_FALSE(scratch.errors_found);
    // Two failing values set errors_found and give a count of 2, one line for each failure.
    scratch.molecular_weight = -1.0;
    scratch.tolerance = -1.0;
    make_final_checks(scratch);
    EXPECT_TRUE(scratch.errors_found);
    EXPECT_EQ(scratch.error_lines, 2);
}

TEST_F(FinalChecks, TheTemperatureTestsCoverOneToFortyDegrees) {
    model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
    model_parameters.schmidt_d0 = 40.5;  // Sc = 40.5 - T: positive up to 40 deg C
    model_parameters.schmidt_d1 = -1.0;
    EXPECT_TRUE(diffusivity_positive_from_1_to_40(SCHMIDT_POLYNOMIAL));
    // With d0 = 39.5, Sc at 40 degrees is -0.5, so the test fails; 40 degrees lies inside the
    // range it checks.
    model_parameters.schmidt_d0 = 39.5;
    EXPECT_FALSE(diffusivity_positive_from_1_to_40(SCHMIDT_POLYNOMIAL));
    // The molar-volume form passes with these Schmidt coefficients in place, so the result follows
    // the method passed as the argument.
    EXPECT_TRUE(diffusivity_positive_from_1_to_40(MOLAR_VOLUME_FORM));
    EXPECT_TRUE(solubility_positive_from_1_to_40(EXP_AB));
    model_parameters.solubility_a = 1000.0;  // exp overflows: H = 0
    EXPECT_FALSE(solubility_positive_from_1_to_40(EXP_AB));
}

TEST_F(FinalChecks, AFailedLoadPutsTheSavedMethodSetBack) {
    const SavedMethodSet saved = save_method_set(model_parameters);
    model_parameters.diffusivity_method = 2;
    model_parameters.ostwald_b3 = 5.0;
    model_parameters.relative_humidity = 0.1;
    // The snapshot taken after the restore is compared with a fresh start-up state, so all three
    // changes must be undone.
    restore_method_set(saved, model_parameters);
    const files_test::SetUpSnapshot now = files_test::SetUpSnapshot::take();
    files_test::FilesTest::SetUp();
    files_test::expect_same_set_up(files_test::SetUpSnapshot::take(), now);
}

}  // namespace
