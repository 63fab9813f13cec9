#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "tests/files/files_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using files_test::FilesTest;
using files_test::split_lines;

// The index of the line that equals `text`, or -1.
long index_of(const std::vector<std::string>& lines, std::string_view text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == text) return static_cast<long>(i);
    }
    return -1;
}

class ParameterFileWriter : public FilesTest {
protected:
    void write_to(std::string_view name) {
        parameter_write_path = platform::blank_padded(file(name), PARAMETER_PATH_LENGTH);
        write_parameter_file();
    }
    std::vector<std::string> written_lines() { return split_lines(parameter_file_text()); }
};

// The built-in values are the decimals of their fields: the file holds each as its
// field's own text, and reading it gives the records held, bit for bit.
TEST_F(ParameterFileWriter, TheBuiltInSetUpGivesTheGoldenFileThatReadsBackBitForBit) {
    const ModelParameters parameters = model_parameters;
    const ForcingSeriesTable series = forcing_series;
    const LakeProfile profile = lake_profile;
    write_to("default.par");
    EXPECT_EQ(read("default.par"), files_test::fixture_text("default_setup.par"));
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_TRUE(scripted().main_window_lines().empty());
    reset_engine_data_set();
    model_parameters.molecular_weight = 1.0;  // so that a read that kept nothing shows
    forcing_series[WIND_SPEED].values.assign(MONTHS_PER_YEAR, 1.0);
    parameter_read_path = platform::blank_padded(file("default.par"), PARAMETER_PATH_LENGTH);
    read_parameter_file();
    ASSERT_EQ(scripted().boxes().back().text, "Parameter file read successfully");
    EXPECT_EQ(model_parameters, parameters);
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        EXPECT_EQ(forcing_series[s].values, series[s].values) << "series " << s;
    }
    EXPECT_EQ(lake_profile, profile);
}

// Every value of the built-in set-up at the decimals of its field, read from a file: the
// file written again is the same, byte for byte.
TEST_F(ParameterFileWriter, ValuesThatTheirFieldsHoldKeepTheirTextByteForByte) {
    const std::string text = files_test::fixture_text("default_setup.par");
    write("read.par", text);
    parameter_read_path = platform::blank_padded(file("read.par"), PARAMETER_PATH_LENGTH);
    read_parameter_file();
    ASSERT_EQ(scripted().boxes().back().text, "Parameter file read successfully");
    EXPECT_EQ(parameter_file_text(), text);
}

// A number that fills its field keeps the field's text: no blank in front of it where it
// leads its line, one blank where it would run into the number before it.
TEST_F(ParameterFileWriter, ANumberFillingItsFieldGetsABlankOnlyAfterAnother) {
    lake_profile.npoints = 1000;
    lake_profile.points.clear();
    for (int i = 999; i >= 0; --i) lake_profile.points.push_back({0.01 * i, 9.1e6});
    forcing_series[WATER_TEMPERATURE].values[0] = 12345.67;
    forcing_series[WATER_TEMPERATURE].values[1] = 12345.67;
    const std::vector<std::string> lines = written_lines();
    const auto line_after = [&](std::string_view label) {
        return lines[static_cast<std::size_t>(index_of(lines, label)) + 1];
    };
    EXPECT_EQ(line_after(" Number of points in profile"), "1000");
    EXPECT_EQ(line_after(" 1 Monthly Averaged Mixed Layer Temperatures in deg-C").substr(0, 25),
              "12345.67 12345.67   13.90");
}

TEST_F(ParameterFileWriter, AllMonthlyWithValidMethodsHasFiftySixLinesEachEndingInCrLf) {
    const std::string text = parameter_file_text();
    EXPECT_EQ(split_lines(text).size(), 28u + 4u + 2u + 18u + 4u + 2u);
    std::size_t line_ends = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) line_ends += text.compare(i, 2, "\r\n") == 0;
    EXPECT_EQ(line_ends, split_lines(text).size());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(ParameterFileWriter, WeeklyAndDailyBlocksContinueTheKindTextAndUseTheirOwnDirectory) {
    files_test::take_series_from_file(INFLOW_VOLUME, WEEKLY, "/data/inflow/", "in52.dat");
    files_test::take_series_from_file(INFLOW_HEIGHT, DAILY, "C:\\HEIGHTS\\", "h365.dat");
    const std::vector<std::string> lines = written_lines();
    const long weekly = index_of(lines, " 2 Weekly Averaged Lake Inflow data filename");
    ASSERT_GE(weekly, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(weekly) + 1], "/data/inflow/$$$in52.dat" + std::string(17, ' '));
    const long daily = index_of(lines, " 3 Daily Averaged Lake Inflow Height data filename");
    ASSERT_GE(daily, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(daily) + 1], "C:\\HEIGHTS\\$$$h365.dat" + std::string(17, ' '));
    EXPECT_EQ(lines.size(), 58u);  // a file block also takes two lines
}

TEST_F(ParameterFileWriter, ABlankDirectoryGivesAPathLineOfOneBlankAndTheMarker) {
    files_test::take_series_from_file(WIND_SPEED, WEEKLY, "", "w.dat");
    const std::vector<std::string> lines = written_lines();
    const long kind = index_of(lines, " 2 Weekly Averaged Wind Speeds Data Filename");
    ASSERT_GE(kind, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(kind) + 1], " $$$w.dat" + std::string(20, ' '));
}

TEST_F(ParameterFileWriter, MethodCodesOutsideOneAndTwoHaveNoCoefficientBlock) {
    model_parameters.diffusivity_method = 3;
    std::vector<std::string> lines = written_lines();
    const long code = index_of(lines, " Diffusivity parameterization (1 for Wilke-Chang, 2 for Wanninkhof)");
    ASSERT_GE(code, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(code) + 1], "    3");
    EXPECT_EQ(lines[static_cast<std::size_t>(code) + 2],
              " Solubility parameterization (1 for exp(-(A-B/T)), 2 for Wanninkhof)");
    EXPECT_EQ(lines.size(), 56u);
    model_parameters.solubility_method = 0;
    lines = written_lines();
    EXPECT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[static_cast<std::size_t>(code) + 3], "    0");
    EXPECT_EQ(lines[static_cast<std::size_t>(code) + 4], " Title for run and two lines of comments, comments not used");
}

TEST_F(ParameterFileWriter, SchmidtAndOstwaldCoefficientLines) {
    files_test::use_wanninkhof_methods();
    model_parameters.salinity = 35.0;
    const std::vector<std::string> lines = written_lines();
    const long schmidt = index_of(lines, " Coefficients for polynomial parameterization of Schmidt number (Wanninkhof (1992))");
    ASSERT_GE(schmidt, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(schmidt) + 1],
              "       0.207310E+04      -0.125620E+03       0.362760E+01      -0.432190E-01");
    const long ostwald = index_of(lines, " Coefficients for polynomial parameterization of Ostwald solubility (Wanninkhof (1992))");
    ASSERT_GE(ostwald, 0);
    const std::string& values = lines[static_cast<std::size_t>(ostwald) + 1];
    EXPECT_EQ(values.size(), 124u);
    EXPECT_EQ(values.substr(114), "    35.000");
}

struct TitleCase {
    std::string title;
    std::string written;
};

class TitleLine : public ParameterFileWriter, public ::testing::WithParamInterface<TitleCase> {};

// A title is one word in at least 72 characters: quoted where it holds a comma, a slash
// or a quote, and then as long as it needs.
TEST_P(TitleLine, IsOneWordOfSeventyTwoCharacters) {
    model_parameters.run_title = platform::blank_padded(GetParam().title, TITLE_LENGTH);
    const std::vector<std::string> lines = written_lines();
    const long label = index_of(lines, " Title for run and two lines of comments, comments not used");
    ASSERT_GE(label, 0);
    const std::string& written = GetParam().written;
    EXPECT_EQ(lines[static_cast<std::size_t>(label) + 1],
              platform::blank_padded(written, std::max(written.size(), TITLE_LENGTH)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleLine,
    ::testing::Values(TitleCase{" Lake run 2", "~Lake~run~2"},
                      TitleCase{"", "~"},  // reads back as the blank text
                      TitleCase{"a~b", "a~b"},
                      TitleCase{std::string(72, 'x'), std::string(72, 'x')},
                      TitleCase{"Lake Varnel, run 2", "'Lake~Varnel,~run~2'"},
                      TitleCase{" 1/2 of a lake", "'~1/2~of~a~lake'"},
                      TitleCase{"Varnel's lake", "'Varnel''s~lake'"},
                      TitleCase{"the \"deep\" lake", "'the~\"deep\"~lake'"},
                      TitleCase{"'", "''''"},
                      TitleCase{std::string(71, 'x') + ",", "'" + std::string(71, 'x') + ",'"}));

TEST_F(ParameterFileWriter, ATildeInTheTitleIsABlankAfterTheWrite) {
    model_parameters.run_title = platform::blank_padded("Run~A title", TITLE_LENGTH);
    write_to("tilde.par");
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("Run A title", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.comment_1, platform::blank_padded(DEFAULT_COMMENT_1, TITLE_LENGTH));
}

// Loss rates are filed to four decimals in the ten characters of their field, so that a
// rate of a VOC (commonly 0.001 to 0.1 per day) survives a write and a read; a rate that
// four decimals do not hold takes the decimals it needs.
TEST_F(ParameterFileWriter, LossRatesAreFiledToFourDecimalsOrThoseTheyNeed) {
    forcing_series[EPILIMNION_LOSS_RATE].values[0] = 0.04;
    forcing_series[EPILIMNION_LOSS_RATE].values[1] = 0.023;
    forcing_series[EPILIMNION_LOSS_RATE].values[2] = 0.00005;
    forcing_series[HYPOLIMNION_LOSS_RATE].values[0] = 9.9999;
    const std::vector<std::string> lines = written_lines();
    const long epilimnion = index_of(lines, " 1 Biochemical degradation rates for epilimnion 1/days");
    const long hypolimnion = index_of(lines, " 1 Biochemical degradation rates for hypolimnion 1/days");
    ASSERT_GE(epilimnion, 0);
    ASSERT_GE(hypolimnion, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(epilimnion) + 1].substr(0, 40),
              "    0.0400    0.0230   0.00005    0.0000");
    EXPECT_EQ(lines[static_cast<std::size_t>(hypolimnion) + 1].substr(0, 10), "    9.9999");
    EXPECT_EQ(lines[static_cast<std::size_t>(hypolimnion) + 1].size(), 120u);
}

TEST_F(ParameterFileWriter, AnExistingFileAndNoLeaveItAsItWas) {
    write("old.par", "old content\r\n");
    scripted().queue_answer(platform::ANSWER_NO);
    write_to("old.par");
    EXPECT_EQ(read("old.par"), "old content\r\n");
    ASSERT_EQ(scripted().boxes().size(), 1u);
    EXPECT_EQ(scripted().boxes()[0].text, " Parameter file already exists!\nOverwrite and continue?");
    EXPECT_EQ(scripted().boxes()[0].caption, " FILE CREATION WARNING");
    EXPECT_EQ(scripted().boxes()[0].style, platform::MESSAGE_YES_NO);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()),
                            std::filesystem::directory_iterator()), 1);
}

TEST_F(ParameterFileWriter, AnExistingFileAndYesHoldOnlyTheNewSetUp) {
    write("old.par", std::string(20000, 'x'));
    scripted().queue_answer(platform::ANSWER_YES);
    write_to("old.par");
    EXPECT_EQ(read("old.par"), files_test::fixture_text("default_setup.par"));
    EXPECT_EQ(scripted().unanswered_questions(), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()),
                            std::filesystem::directory_iterator()), 1);
}

// A set-up kept behind a symbolic link (for instance one name for the set-up in use) is
// replaced where the link leads; the link stays.
TEST_F(ParameterFileWriter, ASymbolicLinkIsWrittenThrough) {
    std::filesystem::create_directory(file("kept"));
    write("kept/lake.par", "old content\r\n");
    std::filesystem::create_symlink("kept/lake.par", file("current.par"));
    scripted().queue_answer(platform::ANSWER_YES);
    write_to("current.par");
    EXPECT_EQ(scripted().boxes().size(), 1u);  // the overwrite question
    EXPECT_TRUE(std::filesystem::is_symlink(file("current.par")));
    EXPECT_EQ(read("kept/lake.par"), files_test::fixture_text("default_setup.par"));
    EXPECT_TRUE(scripted().main_window_lines().empty());
}

TEST_F(ParameterFileWriter, AMissingDirectoryGivesTheErrorLineAndNoFile) {
    write_to("no_such_directory/new.par");
    ASSERT_EQ(scripted().main_window_lines().size(), 1u);
    const std::string line = scripted().main_window_lines()[0];
    EXPECT_EQ(line.substr(0, 7), " IERR =");
    ASSERT_EQ(line.size(), 10u);
    EXPECT_GT(std::stoi(line.substr(7)), 0);
    EXPECT_FALSE(std::filesystem::exists(file("no_such_directory")));
}

// A write that fails after the file was created (here: the process may not write more
// than a few bytes, as on a full disk) reports the error and keeps the old file.
TEST_F(ParameterFileWriter, AWriteThatFailsAfterCreationKeepsTheOldFile) {
    write("old.par", "old content\r\n");
    scripted().queue_answer(platform::ANSWER_YES);
    {
        const test_support::FileSizeLimit full(100);  // bytes
        write_to("old.par");
    }
    EXPECT_EQ(read("old.par"), "old content\r\n");
    ASSERT_EQ(scripted().main_window_lines().size(), 1u);
    EXPECT_EQ(scripted().main_window_lines()[0].substr(0, 7), " IERR =");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()),
                            std::filesystem::directory_iterator()), 1);
}

TEST_F(ParameterFileWriter, WritingTheSameSetUpTwiceGivesIdenticalFiles) {
    files_test::take_series_from_file(LAKE_DEPTH, DAILY, "/lake/", "ld.dat");
    write_to("first.par");
    write_to("second.par");
    EXPECT_EQ(read("first.par"), read("second.par"));
    EXPECT_FALSE(read("first.par").empty());
}

}  // namespace
