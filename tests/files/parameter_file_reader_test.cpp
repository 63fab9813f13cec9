/*
 * Tests the parameter-file reader from end to end. Each text comes from the writer, either after
 * the set-up is changed and reset (file_with) or with written lines edited by 0-based index
 * (edited). It is then read through read_text. Outcomes are checked through the recorded boxes and
 * the lines of the error window, and through the set-up after the read. A refused file must leave
 * a snapshot of the set-up unchanged, and a committed one must rebuild the day tables and volumes.
 * The refused and passing tables sit at both sides of each limit, e.g. 10,000 output points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/day_table.h"
#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "files/series_data_file.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "tests/files/parameter_file_reader_fixture.h"

namespace {

using files_test::FAILURE_BOX;
using files_test::ParameterFileReaderTest;
using files_test::SetUpSnapshot;
using files_test::SUCCESS_BOX;
using files_test::series_data_text;

// Titles and comments are stored blank-padded to TITLE_LENGTH, so expected values are padded the
// same way.
std::string padded_title(std::string_view text) { return platform::blank_padded(text, TITLE_LENGTH); }
// A loader message appears in an error line blank-padded to 72 characters, straight after the
// series label.
std::string loader_message(std::string_view text) { return platform::blank_padded(text, 72); }

// A lake of 27.9 m but in June (m), with a mixed layer of 5 m.
void lake_with_june_at(double june) {
    // Index 5 is June among the 12 monthly values.
    forcing_series[LAKE_DEPTH].values.assign(12, 27.9);
    forcing_series[LAKE_DEPTH].values[5] = june;
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 5.0);
}

// A set-up unlike the built-in one in every part the file holds.
void change_whole_set_up(const std::string& directory) {
    // The test writes wind52.dat into directory_text() before calling this.
    files_test::take_series_from_file(WIND_SPEED, WEEKLY, directory, "wind52.dat");
    forcing_series[EPILIMNION_LOSS_RATE].values.assign(12, 0.5);
    forcing_series[EPILIMNION_LOSS_RATE].values[0] = 0.023;   // 1/day
    forcing_series[HYPOLIMNION_LOSS_RATE].values.assign(12, 0.0005);
    forcing_series[WATER_TEMPERATURE].values[6] = 31.25;
    // The count is set along with the rows, since the writer files npoints.
    lake_profile.npoints = 3;
    lake_profile.points = {{30.0, 9.5e6}, {12.5, 4.25e6}, {0.0, 1.0e6}};
    ModelParameters& p = model_parameters;
    p.total_time_years = 5.0;
    p.output_step_days = 0.5;
    p.tolerance = 1e-6;
    p.molecular_weight = 92.14;
    p.initial_concentration = 1.5;
    p.relative_humidity = 0.55;
    files_test::use_wanninkhof_methods();
    p.ostwald_a0 = -10.0;
    p.salinity = 35.0;
    // The leading blank must survive the round trip.
    p.run_title = padded_title(" Lake run 2");
    p.comment_1 = padded_title("first comment");
    p.comment_2 = padded_title("second");
}

class ParameterFileReader : public ParameterFileReaderTest {};

TEST_F(ParameterFileReader, WriteReadWriteGivesIdenticalFilesAndCommitsWhatWasWritten) {
    write("wind52.dat", series_data_text(52, 3.0));
    // file_with resets the data set after writing, so every value checked below can only come from
    // the read.
    const std::string written = file_with([&] { change_whole_set_up(directory_text()); });
    read_text(written);
    ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    EXPECT_EQ(scripted().boxes()[0].caption, "Operation Status Report");
    EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
    // A clean read opens no error window and leaves the window flag closed.
    EXPECT_FALSE(run_control.message_window_open);
    // Writing the committed set-up again must give the read text byte for byte.
    EXPECT_EQ(parameter_file_text(), written);

    const ForcingSeries& wind = forcing_series[WIND_SPEED];
    EXPECT_EQ(wind.grid_step, WEEKLY);
    EXPECT_EQ(wind.values, std::vector<double>(52, 3.0));
    EXPECT_TRUE(wind.from_file);
    EXPECT_EQ(wind.file_status, platform::blank_padded("File Loaded", FILE_STATUS_LENGTH));
    EXPECT_EQ(wind.file_message, platform::blank_padded("Data OK", FILE_MESSAGE_LENGTH));
    const ForcingSeries& temperature = forcing_series[WATER_TEMPERATURE];
    EXPECT_EQ(temperature.values[6], 31.25);
    // The built-in value must read back exactly after being filed with two decimals.
    EXPECT_EQ(temperature.values[0], 14.6);  // the default, filed as 14.60
    // A series not taken from a file keeps the status "Unknown" and the message "Not Loaded".
    EXPECT_EQ(temperature.file_status, platform::blank_padded("Unknown", FILE_STATUS_LENGTH));
    EXPECT_EQ(temperature.file_message, platform::blank_padded("Not Loaded", FILE_MESSAGE_LENGTH));
    std::vector<double> epilimnion_rates(12, 0.5);
    epilimnion_rates[0] = 0.023;
    EXPECT_EQ(forcing_series[EPILIMNION_LOSS_RATE].values, epilimnion_rates);
    EXPECT_EQ(forcing_series[HYPOLIMNION_LOSS_RATE].values, std::vector<double>(12, 0.0005));
    ASSERT_EQ(lake_profile.npoints, 3);
    EXPECT_EQ(lake_profile.points[1].level, 12.5);
    EXPECT_EQ(lake_profile.points[1].area, 4.25e6);
    // 28 m comes from the lake-depth days, not from the 30 m top of the profile; the test of a
    // point above the profile shows the same link.
    EXPECT_EQ(lake_profile.max_lake_depth, 28.0);
    const ModelParameters& p = model_parameters;
    EXPECT_EQ(p.total_time_years, 5.0);
    EXPECT_EQ(p.output_step_days, 0.5);
    EXPECT_EQ(p.tolerance, 1e-6);
    EXPECT_EQ(p.molecular_weight, 92.14);
    EXPECT_EQ(p.relative_humidity, 0.55);  // filed as the percent that reads back to it
    EXPECT_EQ(p.diffusivity_method, SCHMIDT_POLYNOMIAL);
    EXPECT_EQ(p.schmidt_d3, -0.043219);
    EXPECT_EQ(p.solubility_method, OSTWALD_POLYNOMIAL);
    EXPECT_EQ(p.salinity, 35.0);
    EXPECT_EQ(p.run_title, padded_title(" Lake run 2"));
    EXPECT_EQ(p.comment_1, padded_title("first comment"));
    // The day tables and volumes are rebuilt from the committed set-up.
    EXPECT_DOUBLE_EQ(daily_forcing.daily_values(WIND_SPEED)[100], 3.0);
    // The expected day-1 value takes its fraction from 12/365 rounded to float and widened: 0.0329
    // + 0.5 = 0.5329 times -2.2 gives about 15.628.
    EXPECT_EQ(daily_forcing.daily_values(WATER_TEMPERATURE)[0],
              16.8 + (1 * static_cast<double>(12.0f / 365.0f) + 0.5) * (14.6 - 16.8));
    // Index 200 is day 201; the rebuilt profile must give it a hypolimnion volume above 0.
    EXPECT_GT(daily_forcing.daily_hypolimnion_volume[200], 0.0);
}

// A profile of more rows than four digits count (the dialogs and the reader take up to
// MAX_PROFILE_POINTS) is written so that it reads back whole.
TEST_F(ParameterFileReader, AProfileOfMoreThan9999RowsReadsBackWhole) {
    // 9999 fits in four digits, 10000 needs five, and MAX_PROFILE_POINTS is the largest count the
    // reader takes.
    for (const int32_t rows : {9999, 10000, MAX_PROFILE_POINTS}) {
        const std::string written = file_with([&] {
            lake_profile.npoints = rows;
            lake_profile.points.resize(static_cast<std::size_t>(rows));
            for (int32_t i = 0; i < rows; ++i) {
                // With 10000 rows the first level is 0.01 x 9999 = 99.99 m and the last is 0.
                const double level = 0.01 * (rows - 1 - i);  // m, falling to 0 by 1 cm a row
                lake_profile.points[static_cast<std::size_t>(i)] = {level, 2.0e6};
            }
        });
        read_text(written);
        // Boxes from earlier iterations stay recorded, so only the last box belongs to this read.
        ASSERT_EQ(box_texts().back(), SUCCESS_BOX) << rows << " rows";
        EXPECT_EQ(lake_profile.npoints, rows);
        EXPECT_EQ(parameter_file_text(), written) << rows << " rows";
    }
}

TEST_F(ParameterFileReader, TheBuiltInFileCommitsTheBuiltInSetUp) {
    const ModelParameters built_in = model_parameters;
    const ForcingSeriesTable built_in_series = forcing_series;
    // The parameters and every series are set away from their built-in values, so the comparisons
    // below pass only if the read restores them.
    model_parameters.relative_humidity = 0.1;
    model_parameters.molar_volume = 1.0;
    for (ForcingSeries& series : forcing_series.records) series.values.assign(12, 3.0);
    read_text(files_test::fixture_text("default_setup.par"));
    ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    EXPECT_EQ(parameter_file_text(), files_test::fixture_text("default_setup.par"));
    // 0.7 must come out exactly, with no rounding error from the division.
    EXPECT_EQ(model_parameters.relative_humidity, 0.7);  // 70 % read as 70 / 100
    EXPECT_EQ(model_parameters, built_in);
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        EXPECT_EQ(forcing_series[s].values, built_in_series[s].values) << "series " << s;
    }
}

// The box is the only output: a caption, OK style, no error window, and no change even to the
// parts the fuzz tests leave out of the comparison.
TEST_F(ParameterFileReader, AMissingFileShowsItsBoxAndChangesNothing) {
    const SetUpSnapshot before = SetUpSnapshot::take();
    parameter_read_path = platform::blank_padded(file("missing.par"), PARAMETER_PATH_LENGTH);
    read_parameter_file();
    ASSERT_EQ(box_texts(), std::vector<std::string>{" Parameter file does not exist!\nRe-enter filename"});
    EXPECT_EQ(scripted().boxes()[0].caption, " ERROR OPENING FILE ");
    EXPECT_EQ(scripted().boxes()[0].style, platform::MESSAGE_OK);
    EXPECT_FALSE(run_control.message_window_open);
    files_test::expect_same_set_up(before, SetUpSnapshot::take());
}

// A refused file: the lines of its message window, its boxes, and the set-up unchanged.
struct RefusedCase {
    // Shows as the test's name.
    std::string name;
    // Builds the text from the fixture the test runs in.
    std::function<std::string(ParameterFileReaderTest&)> file;
    // The lines expected in the error window; empty when no window is expected.
    std::vector<std::string> lines;
    // The boxes expected in order; each must have exclamation style.
    std::vector<std::string> boxes;
};

// The helpers are made public so the cases' lambdas, which get a base reference, can call them
// after a static_cast; the cast is sound because each case runs in a RefusedFile.
class RefusedFile : public ParameterFileReaderTest, public ::testing::WithParamInterface<RefusedCase> {
public:
    std::string make_file() { return GetParam().file(*this); }
    using ParameterFileReaderTest::edited;
    using ParameterFileReaderTest::file_with;
    using ParameterFileReaderTest::first_lines;
};

TEST_P(RefusedFile, ReportsAndLeavesTheSetUpUnchanged) {
    const std::string text = make_file();
    const SetUpSnapshot before = SetUpSnapshot::take();
    read_text(text);
    EXPECT_EQ(error_lines(), GetParam().lines);
    EXPECT_EQ(box_texts(), GetParam().boxes);
    for (const platform::RecordedBox& box : scripted().boxes()) {
        EXPECT_EQ(box.style, platform::MESSAGE_EXCLAMATION) << box.text;
    }
    // The window flag must be open for every refused case, including those that expect no lines.
    EXPECT_TRUE(run_control.message_window_open);
    files_test::expect_same_set_up(before, SetUpSnapshot::take(), false);
}

using Lines = std::vector<std::string>;
using Edit = std::vector<std::string>&;
// Its trailing blanks are part of the line; a loader message, when there is one, follows it
// directly.
const std::string LAKE_DEPTH_LINE = " Error in LakeDepth Series:  ";
const std::string TERMINATED = " Processing of the parameter file terminated";
const std::string PROFILE_BOX = "Error in Lake Area versus Depth profile\nLake Depths must decrease to zero and \n"
                                "Lake Areas must stay constant or decrease with depth";
const std::string DIFFUSIVITY_BOX = "Calculated diffusivity <= 0.\nCheck coefficients\nParameter file not read";
const std::string DIFFUSIVITY_INDEX_BOX = " Diffusivity parameterization index invalid\nParameter file not read";
const std::string SOLUBILITY_BOX = "Calculated solubility <= 0\nCheck coefficients\nParameter file not read";
const std::string AREAS_BELOW_ZERO_LINE = " Error in surface area profile.  Surface areas must be >=0";
const std::string MOLAR_VOLUME_BOX =
    "Error reading molar volume\nVolume must be >0 and numeric\nParameter file not read";

RefusedCase refused(std::string name, std::function<std::string(ParameterFileReaderTest&)> file, Lines lines,
                    Lines boxes) {
    return {std::move(name), std::move(file), std::move(lines), std::move(boxes)};
}

// Cases whose file is sound in form but whose values fail the reader's checks; they are built by
// changing the set-up before writing, and expect the failure box alone unless told otherwise.
RefusedCase final_check(std::string name, std::function<void()> change, Lines lines,
                        Lines boxes = {FAILURE_BOX}) {
    return refused(std::move(name), [change](ParameterFileReaderTest& t) {
        return static_cast<RefusedFile&>(t).file_with(change);
    }, std::move(lines), std::move(boxes));
}

// Indices follow the built-in file: 5 is the lake-depth values, 22 the profile count, 24 the first
// profile row, 41 the diffusivity code, 47 the solubility coefficients and 57 the humidity.
RefusedCase edited_file(std::string name, std::function<void(Edit)> edit, Lines lines, Lines boxes) {
    return refused(std::move(name), [edit](ParameterFileReaderTest& t) {
        return static_cast<RefusedFile&>(t).edited(edit);
    }, std::move(lines), std::move(boxes));
}

// The lake-depth cases, LakeDepthNegative and LakeDepthFileMissing, end the read with a blank line
// and the termination line and show no box; the other refusals show the failure box.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    ::testing::Values(
        refused("EarlyEndBeforeTheTail",
                [](ParameterFileReaderTest& t) { return static_cast<RefusedFile&>(t).first_lines(40); }, {},
                {FAILURE_BOX}),
        edited_file("BadKindCode", [](Edit l) { l[6] = " 4 Monthly averaged Lake Inflow"; }, {}, {FAILURE_BOX}),
        edited_file("KindCodeNotAnInteger", [](Edit l) { l[6] = " Monthly"; }, {}, {FAILURE_BOX}),
        edited_file("SlashInAValueList", [](Edit l) { l[7] = "  0.0 0.0 / 0.0"; }, {}, {FAILURE_BOX}),
        edited_file("LakeDepthNegative", [](Edit l) { l[5].replace(0, 8, "   -1.00"); },
                    {LAKE_DEPTH_LINE, "", TERMINATED}, {}),
        final_check("LakeDepthFileMissing",
                    [] { files_test::take_series_from_file(LAKE_DEPTH, WEEKLY, "/", "no_such.dat"); },
                    {LAKE_DEPTH_LINE + loader_message("Data file not found!"), "", TERMINATED}, {}),
        final_check("TwoFailingSeries",
                    [] {
                        // Both faulty series are reported, so the series checks go on after the
                        // first failure.
                        forcing_series[WIND_SPEED].values[3] = -0.5;
                        forcing_series[ATM_PRESSURE].values[3] = -1.0;
                    },
                    {" Error in Wind Speed Series:  ", " Error in Atm. Pressure Series:  "}),
        final_check("MixedLayerBelowTheLake", [] { forcing_series[MIXED_LAYER_DEPTH].values[5] = 28.5; },
                    {" Error in Mixed-Layer Depth Series:  "}),
        final_check("InflowHeightNegative", [] { forcing_series[INFLOW_HEIGHT].values[0] = -1.0; },
                    {" Error in Inflow Height Series:  "}),
        edited_file("ProfileDepthsEqual",
                    [](Edit l) {
                        // The count becomes 3; the two edited rows share a depth of 28, and the
                        // inserted row supplies the 0 at the bottom.
                        l[22] = "   3";
                        l[24] = "     28.00         5000000.00";
                        l[25] = "     28.00         4000000.00";
                        l.insert(l.begin() + 26, "      0.00         3000000.00");
                    },
                    {}, {PROFILE_BOX, FAILURE_BOX}),
        edited_file("ProfileLastDepthNotZero", [](Edit l) { l[25] = "      0.0001         9100000.00"; }, {},
                    {PROFILE_BOX, FAILURE_BOX}),
        edited_file("ProfileAreaGrowingDownwards", [](Edit l) { l[25] = "      0.00         9100001.00"; }, {},
                    {PROFILE_BOX, FAILURE_BOX}),
        edited_file("ProfileOfNoRow",
                    [](Edit l) {
                        // A count of 0 with both rows removed is refused by the profile test, not
                        // by parsing.
                        l[22] = "   0";
                        l.erase(l.begin() + 24, l.begin() + 26);
                    },
                    {}, {PROFILE_BOX, FAILURE_BOX}),
        edited_file("ProfileCountAbsurd", [](Edit l) { l[22] = "2000000000"; },
                    {" Error in surface area profile.  Number of points in profile must be <= 100000"},
                    {FAILURE_BOX}),
        // The coefficient label stays, its value line is gone: the solubility is still tested.
        edited_file("DiffusivityCode3",
                    [](Edit l) {
                        l[41] = "    3";
                        l.erase(l.begin() + 43);
                    },
                    {}, {DIFFUSIVITY_INDEX_BOX, FAILURE_BOX}),
        // exp(A - B/T) overflows: H = 0 fails the solubility test, which is still made.
        edited_file("DiffusivityCode3AndZeroSolubility",
                    [](Edit l) {
                        l[41] = "    3";
                        l.erase(l.begin() + 43);
                        // After the erase the solubility coefficients are at 46, not 47. With A =
                        // 1000 and B = 7666 at about 300 K, A - B/T is near 974, above the largest
                        // exponent a double can take, about 709.8.
                        l[46] = "       0.100000E+04       0.766600E+04";
                    },
                    {}, {DIFFUSIVITY_INDEX_BOX, SOLUBILITY_BOX, FAILURE_BOX}),
        final_check("ZeroSolubility", [] { model_parameters.solubility_a = 1000.0; }, {},
                    {SOLUBILITY_BOX, FAILURE_BOX}),
        final_check("SolubilityCode0", [] { model_parameters.solubility_method = 0; }, {},
                    {" Solubility parameterization index invalid\nParameter file not read", FAILURE_BOX}),
        // One diffusivity box; the solubility, which would fail, is not tested.
        final_check("SchmidtNegativeAt30Degrees",
                    [] {
                        model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
                        model_parameters.schmidt_d0 = 30.0;  // Sc = 30 - T
                        model_parameters.schmidt_d1 = -1.0;
                        // This would fail the solubility test, so the single diffusivity box shows
                        // that a diffusivity fault skips that test.
                        model_parameters.solubility_a = 1000.0;
                    },
                    {}, {DIFFUSIVITY_BOX, FAILURE_BOX}),
        // Sc = 1e307 T - 5.8e305 T^2 is above 0 up to 17 deg C and not a number from 18 deg C
        // on (its terms overflow to infinities of both signs): no diffusivity above 0 there.
        edited_file("SchmidtNotANumberFrom18Degrees",
                    [](Edit l) {
                        l[41] = "    2";
                        // At 17 deg C, 1.7e308 - 1.676e308 is finite and above 0; at 18 deg C,
                        // 1.8e308 and 5.8e305 x 324 = 1.879e308 both overflow, and inf - inf is
                        // not a number.
                        l[43] = "    0.0    1.0e307    -5.8e305    0.0";
                    },
                    {}, {DIFFUSIVITY_BOX, FAILURE_BOX}),
        // inf - inf in the salinity term, as dialog 114's OK refuses it: a solubility that is
        // not a number is none above 0.
        edited_file("OstwaldSolubilityNotANumber",
                    [](Edit l) {
                        l[45] = "    2";
                        // No line is erased here, so the coefficients are still at 47, two lines
                        // below the code at 45.
                        l[47] = "    1.0    0.0    0.0    0.0    -1e308    1e308    1.0";
                    },
                    {}, {SOLUBILITY_BOX, FAILURE_BOX}),
        // The coefficients that the diffusivity and solubility dialogs refuse on their OK.
        final_check("MolarVolumeZero", [] { model_parameters.molar_volume = 0.0; }, {},
                    {MOLAR_VOLUME_BOX, FAILURE_BOX}),
        // Refused before the temperature test, which it would pass (the powers are not numbers).
        final_check("MolarVolumeNegative", [] { model_parameters.molar_volume = -129.4; }, {},
                    {MOLAR_VOLUME_BOX, FAILURE_BOX}),
        final_check("OstwaldCoefficientsAllZero",
                    [] {
                        model_parameters.solubility_method = OSTWALD_POLYNOMIAL;
                        // Only the method and the salinity change, so the Ostwald coefficients
                        // keep their built-in values, which the expected box reports as all zero.
                        model_parameters.salinity = 35.0;
                    },
                    {}, {"Error:  All coefficients cannot = 0.0\nParameter file not read", FAILURE_BOX}),
        final_check("SalinityNegative",
                    [] {
                        files_test::use_wanninkhof_methods();
                        // The smallest negative the salinity field can hold at three decimals.
                        model_parameters.salinity = -0.001;
                    },
                    {}, {"Error reading salinity\nParameter file not read", FAILURE_BOX}),
        // A molar volume fault skips the solubility test, as a diffusivity fault does.
        final_check("MolarVolumeZeroAndZeroSolubility",
                    [] {
                        model_parameters.molar_volume = 0.0;
                        // The zero solubility this gives goes unreported, because the molar volume
                        // fault skips the solubility test.
                        model_parameters.solubility_a = 1000.0;
                    },
                    {}, {MOLAR_VOLUME_BOX, FAILURE_BOX}),
        final_check("ProfileShallowerThanTheLake",
                    [] { lake_profile.points = {{27.9, 9.1e6}, {0.0, 9.1e6}}; },
                    {" Error in surface area profile.  Maximum profile depth must be >= maximum lake depth "}),
        final_check("LakeDayBelowTheProfile", [] { lake_with_june_at(28.002); },
                    {" Error in surface area profile.  Maximum profile depth must be >= maximum lake depth "}),
        final_check("ProfileWithNoArea", [] { lake_profile.points = {{28.0, 0.0}, {0.0, 0.0}}; },
                    {" Error in surface area profile.  Surface area at top of profile must be >0"}),
        // Areas that do not grow downwards but fall below 0: no row may hold one.
        edited_file("ProfileAreasBelowZero",
                    [](Edit l) {
                        l[22] = "   3";
                        l[25] = "     14.00              -1.00";
                        // The areas fall downwards, 9.1e6 then -1 then -2, so only the test of
                        // negative areas can refuse them.
                        l.insert(l.begin() + 26, "      0.00              -2.00");
                    },
                    {AREAS_BELOW_ZERO_LINE}, {FAILURE_BOX}),
        edited_file("ProfileLastAreaBelowZero", [](Edit l) { l[25] = "      0.00       -0.01"; },
                    {AREAS_BELOW_ZERO_LINE}, {FAILURE_BOX}),
        edited_file("ProfileTopAreaBelowZero",
                    [](Edit l) {
                        l[24] = "     28.00          -5.00";
                        // The top area of -5 breaks both rules, so both lines appear, the top test
                        // first.
                        l[25] = "      0.00          -5.00";
                    },
                    {" Error in surface area profile.  Surface area at top of profile must be >0",
                     AREAS_BELOW_ZERO_LINE},
                    {FAILURE_BOX}),
        final_check("RuntimeZero", [] { model_parameters.total_time_years = 0.0; },
                    {" Error in TOTAL RUNTIME.  Runtime must be >0"}),
        final_check("TimestepZero", [] { model_parameters.output_step_days = 0.0; },
                    {" Error in OUTPUT TIMESTEP.  Timestep must be >0",
                     "TOTAL TIME/TIME STEP exceeds 10,000 data points.  Modify TOTAL TIME and TIME STEP accordingly"}),
        final_check("TooManyOutputPoints",
                    [] {
                        model_parameters.total_time_years = 10.0;
                        // 10 years of 365 days over 0.36 days gives 3650 / 0.36 = 10139 points,
                        // above 10,000.
                        model_parameters.output_step_days = 0.36;
                    },
                    {"TOTAL TIME/TIME STEP exceeds 10,000 data points.  Modify TOTAL TIME and TIME STEP accordingly"}),
        final_check("MolecularWeightZero", [] { model_parameters.molecular_weight = 0.0; },
                    {" Error in MOLECULAR WEIGHT.  Weight must be >0"}),
        final_check("InitialConcentrationNegative", [] { model_parameters.initial_concentration = -0.001; },
                    {" Error in INITIAL VOC CONC.  Concentration must be >0"}),
        final_check("ToleranceZero", [] { model_parameters.tolerance = 0.0; },
                    {" Error in TOLERANCE.  TOLERANCE must be >0"}),
        final_check("HumidityAbove100", [] { model_parameters.relative_humidity = 1.005; },
                    {" Error in RELATIVE HUMIDITY.  R.H. must be  <=100 and >=0"}),
        final_check("TailLossRateFileMissing",
                    [] { files_test::take_series_from_file(EPILIMNION_LOSS_RATE, DAILY, "/", "x.dat"); },
                    {" Error in Epilimnion Loss Rate Series:  " + loader_message("Data file not found!")})),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(ParameterFileReader, TheSchmidtBoxIsShownOnceAndTheMethodsAreRestored) {
    const std::string text = file_with([] {
        model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
        model_parameters.schmidt_d0 = 30.0;
        model_parameters.schmidt_d1 = -1.0;
    });
    read_text(text);
    ASSERT_EQ(box_texts(), (std::vector<std::string>{DIFFUSIVITY_BOX, FAILURE_BOX}));
    EXPECT_EQ(scripted().boxes()[0].caption, " PARAMETER INPUT ERROR");
    // A refusal commits nothing, so the method and coefficient stay at their built-in values,
    // which file_with restored after writing.
    EXPECT_EQ(model_parameters.diffusivity_method, MOLAR_VOLUME_FORM);
    EXPECT_EQ(model_parameters.schmidt_d0, 0.0);
}

struct PassingCase {
    std::string name;
    std::function<void()> change;
};

class PassingFile : public ParameterFileReaderTest, public ::testing::WithParamInterface<PassingCase> {};

TEST_P(PassingFile, Commits) {
    read_text(file_with(GetParam().change));
    EXPECT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    EXPECT_TRUE(error_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassingFile,
    ::testing::Values(
        PassingCase{"ExactlyTenThousandPoints",
                    [] {
                        model_parameters.total_time_years = 10.0;
                        // 3650 / 0.365 = 10000 exactly, the largest count accepted.
                        model_parameters.output_step_days = 0.365;
                    }},
        PassingCase{"InitialConcentrationZero", [] { model_parameters.initial_concentration = 0.0; }},
        PassingCase{"HumidityZero", [] { model_parameters.relative_humidity = 0.0; }},
        PassingCase{"HumidityHundred", [] { model_parameters.relative_humidity = 1.0; }},
        PassingCase{"ProfileAsDeepAsTheLake", [] { lake_profile.points = {{28.0, 9.1e6}, {0.0, 9.1e6}}; }},
        PassingCase{"ProfileEqualAreas",
                    [] { lake_profile.points = {{30.0, 5e6}, {5.0, 5e6}, {0.0, 3e6}}; lake_profile.npoints = 3; }},
        PassingCase{"MinusFiftyDegreesAirIsInRange", [] { forcing_series[AIR_TEMPERATURE].values[0] = -50.0; }},
        PassingCase{"SmallMolarVolume", [] { model_parameters.molar_volume = 0.001; }},
        PassingCase{"SalinityZeroAndOneOstwaldCoefficient",
                    [] {
                        model_parameters.solubility_method = OSTWALD_POLYNOMIAL;
                        // With a salinity of 0, a non-zero b coefficient adds no term, yet it
                        // still counts as a coefficient that is not 0.
                        model_parameters.ostwald_b3 = 0.0050578;  // no term with a salinity of 0
                    }}),
    [](const ::testing::TestParamInfo<PassingCase>& info) { return info.param.name; });

// A cone, its area falling to nothing at the bottom, is a sound profile: committed as
// filed, with layer volumes built from it.
TEST_F(ParameterFileReader, AConeWithNoAreaAtTheBottomIsCommitted) {
    // The bottom area of 0 passes; only areas below 0 and a top area of 0 are refused.
    read_text(file_with([] { lake_profile.points = {{28.0, 9.1e6}, {0.0, 0.0}}; }));
    ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    ASSERT_EQ(lake_profile.points.size(), 2u);
    EXPECT_EQ(lake_profile.points[0].level, 28.0);
    EXPECT_EQ(lake_profile.points[0].area, 9.1e6);
    EXPECT_EQ(lake_profile.points[1].level, 0.0);
    EXPECT_EQ(lake_profile.points[1].area, 0.0);
    // Both volume tables are rebuilt for each day; every total must be finite and above 0, even
    // with no area at the bottom.
    for (std::size_t d = 0; d < daily_forcing.daily_epilimnion_volume.size(); ++d) {
        const double total =
            daily_forcing.daily_epilimnion_volume[d] + daily_forcing.daily_hypolimnion_volume[d];
        ASSERT_TRUE(std::isfinite(total) && total > 0.0) << "day " << d + 1 << ": " << total;
    }
}

// The profile is tested against the days the lake-depth points spread to, as the run
// reads them and as dialogs 105 and 118 test it: a June point 0.5 mm above the 28 m profile
// between months of 27.9 m spreads to days of at most 27.9995 m (one 2 mm above it, to a day
// of 28.001 m, is refused: LakeDayBelowTheProfile).
TEST_F(ParameterFileReader, ALakePointAboveTheProfileWhoseDaysStayWithinItIsCommitted) {
    read_text(file_with([] { lake_with_june_at(28.0005); }));
    ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    EXPECT_EQ(forcing_series[LAKE_DEPTH].values[5], 28.0005);
    const DayTable& days = daily_forcing.daily_values(LAKE_DEPTH);
    EXPECT_EQ(lake_profile.max_lake_depth, *std::max_element(days.begin(), days.end()));
    // The deepest day, at most 27.9995 m, stays below the 28 m profile top, though the June point
    // is above it.
    EXPECT_LT(lake_profile.max_lake_depth, 28.0);
    // The monthly entry takes the same points over the same profile.
    std::copy_n(forcing_series[LAKE_DEPTH].values.begin(), 12, series_scratch.raw_points.begin());
    spread_points_to_days(12);
    EXPECT_TRUE(check_and_store_series_points(12, forcing_series[LAKE_DEPTH].enter_button_id));
}

TEST_F(ParameterFileReader, HundredPercentHumidityIsStoredAsOne) {
    read_text(file_with([] { model_parameters.relative_humidity = 1.0; }));
    // 100 % read as 100 / 100 must be exactly 1.0.
    EXPECT_EQ(model_parameters.relative_humidity, 1.0);
}

TEST_F(ParameterFileReader, ADailyMixedLayerFileIsTestedAgainstTheFileLakeDepths) {
    write("ld.dat", series_data_text(365, 15.0));
    write("mld.dat", series_data_text(365, 16.0));
    const std::string text = file_with([&] {
        files_test::take_series_from_file(LAKE_DEPTH, DAILY, directory_text(), "ld.dat");
        files_test::take_series_from_file(MIXED_LAYER_DEPTH, DAILY, directory_text(), "mld.dat");
    });
    read_text(text);
    // The 16 m mixed-layer days are tested against the 15 m days of ld.dat, not the built-in 28 m
    // lake.
    EXPECT_EQ(error_lines(), std::vector<std::string>{" Error in Mixed-Layer Depth Series:  " +
                                                      loader_message("Inconsistent numerical value in data file")});
    // After the refusal the check table still holds the days loaded from ld.dat.
    EXPECT_EQ(lake_depth_check_table[0], 15.0);
}

}  // namespace
