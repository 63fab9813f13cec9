/*
 * Checks how the reader treats the tail of a parameter file, that is the lines after the
 * solubility coefficients: the titles and comments, the two loss-rate blocks and the humidity. The
 * fixture files the built-in set-up with loss rates and a humidity that differ from the fallbacks,
 * then cuts the text after a given count of lines. Each cut should still commit, keeping whatever
 * tail lines read whole and using the fallbacks for the rest. The path tests call the free-format
 * path reads directly to show how one line splits into directory and name.
 */
#include <gtest/gtest.h>

#include "files/free_format_reads.h"
#include "files/parameter_file_format.h"
#include "files/parameter_file_reader.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "tests/files/parameter_file_reader_fixture.h"

namespace {

using files_test::ParameterFileReaderTest;
using files_test::SUCCESS_BOX;

// Stored titles are blank-padded to TITLE_LENGTH, so expected texts must be padded the same way
// before comparing.
std::string padded_title(std::string_view text) { return platform::blank_padded(text, TITLE_LENGTH); }

class ParameterFileTail : public ParameterFileReaderTest {
protected:
    // The built-in file with loss rates of 0.5 and a humidity of 40 %, cut after `count` lines.
    std::string tail_file(std::size_t count) {
        // The loss rate 0.5 and humidity 0.4 differ from the fallbacks 0.0 and 0.7, so each test
        // can tell whether that part of the tail was read.
        const std::string full = file_with([] {
            forcing_series[EPILIMNION_LOSS_RATE].values.assign(12, 0.5);
            forcing_series[HYPOLIMNION_LOSS_RATE].values.assign(12, 0.5);
            model_parameters.relative_humidity = 0.4;
        });
        std::vector<std::string> lines = files_test::split_lines(full);
        // The line constants are zero-based indices, so a count of X + 1 keeps every line up to
        // and including line X.
        lines.resize(count);
        return files_test::join_lines(lines);
    }
    void expect_loss_rates(double value) {
        for (int32_t s : {EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE}) {
            EXPECT_EQ(forcing_series[s].grid_step, MONTHLY);
            EXPECT_EQ(forcing_series[s].values, std::vector<double>(12, value)) << "series " << s;
        }
    }
    // A committed read shows exactly one box, the success box; any warning or failure box would
    // make the list longer or different.
    void expect_committed() { EXPECT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX}); }
};

TEST_F(ParameterFileTail, AFileEndingAfterTheSolubilityCoefficientsLoadsWithTheFallbacks) {
    read_text(tail_file(SOLUBILITY_COEFFICIENTS + 1));
    expect_committed();
    expect_loss_rates(0.0);
    EXPECT_EQ(model_parameters.relative_humidity, 0.7);
    EXPECT_EQ(model_parameters.run_title, padded_title(""));
    EXPECT_EQ(model_parameters.comment_1, padded_title(""));  // no tail read since start
}

// The second read has no tail, so its title comes back blank, while comment 1 and comment 2 keep
// the texts that the first read's tail gave.
TEST_F(ParameterFileTail, TheCommentsOfTheLastTailReadAreKept) {
    const std::string whole = tail_file(HUMIDITY + 1);
    const std::string no_tail = tail_file(SOLUBILITY_COEFFICIENTS + 1);
    read_text(whole);
    read_text(no_tail);
    EXPECT_EQ(model_parameters.run_title, padded_title(""));
    EXPECT_EQ(model_parameters.comment_1, padded_title(DEFAULT_COMMENT_1));
    EXPECT_EQ(model_parameters.comment_2, padded_title(DEFAULT_COMMENT_2));
}

TEST_F(ParameterFileTail, ATailEndingAfterTheCommentsKeepsThem) {
    read_text(tail_file(COMMENT_2 + 1));
    expect_committed();
    EXPECT_EQ(model_parameters.run_title, padded_title(START_RUN_TITLE));
    EXPECT_EQ(model_parameters.comment_2, padded_title(DEFAULT_COMMENT_2));
    expect_loss_rates(0.0);
    EXPECT_EQ(model_parameters.relative_humidity, 0.7);
}

// Cutting after the hypolimnion kind line loses both loss rates, not only the hypolimnion one.
TEST_F(ParameterFileTail, ATailEndingInsideBlock14DropsBlock13Too) {
    read_text(tail_file(HYPOLIMNION_KIND + 1));
    expect_committed();
    expect_loss_rates(0.0);
}

TEST_F(ParameterFileTail, ATailEndingAfterBlock14KeepsBothLossRates) {
    read_text(tail_file(HYPOLIMNION_VALUES + 1));
    expect_committed();
    expect_loss_rates(0.5);
    EXPECT_EQ(model_parameters.relative_humidity, 0.7);
}

TEST_F(ParameterFileTail, AWholeTailGivesTheFiledHumidity) {
    read_text(tail_file(HUMIDITY + 1));
    expect_committed();
    expect_loss_rates(0.5);
    EXPECT_EQ(model_parameters.relative_humidity, 0.4);  // the fraction that was filed
}

// The text "  high" is not a number, yet the read still commits and takes the fallback humidity.
TEST_F(ParameterFileTail, AMalformedHumidityGivesTheFallbackHumidity) {
    read_text(edited([](std::vector<std::string>& l) { l[HUMIDITY] = "  high"; }));
    expect_committed();
    EXPECT_EQ(model_parameters.relative_humidity, 0.7);
}

TEST_F(ParameterFileTail, ATailBlockWithABadCodeFallsBack) {
    read_text(edited([](std::vector<std::string>& l) { l[EPILIMNION_KIND] = " 7 Biochemical"; }));
    expect_committed();
    expect_loss_rates(0.0);
    EXPECT_EQ(model_parameters.run_title, padded_title(START_RUN_TITLE));
}

// The 72-blank title line is skipped, so each text is taken one line late: the title gets comment
// 1's text and comment 1 gets comment 2's.
TEST_F(ParameterFileTail, ABlankTitleLineTakesTheTitleFromTheNextLine) {
    read_text(edited([](std::vector<std::string>& l) { l[TITLE] = std::string(72, ' '); }));
    expect_committed();
    EXPECT_EQ(model_parameters.run_title, padded_title(DEFAULT_COMMENT_1));
    EXPECT_EQ(model_parameters.comment_1, padded_title(DEFAULT_COMMENT_2));
    expect_loss_rates(0.0);  // the blocks are read a line late and fail
}

// Unlike a typed blank title line, a blank title filed by the program's own writer reads back
// blank, and the lines after it are not shifted.
TEST_F(ParameterFileTail, AnAllBlankTitleWrittenByTheProgramReadsBackBlank) {
    read_text(file_with([] { model_parameters.run_title = padded_title(""); }));
    expect_committed();
    EXPECT_EQ(model_parameters.run_title, padded_title(""));
    EXPECT_EQ(model_parameters.comment_1, padded_title(DEFAULT_COMMENT_1));
}

TEST_F(ParameterFileTail, AWeeklyLossRateIsLoadedFromItsDataFile) {
    write("loss.dat", files_test::series_data_text(52, 0.25));
    read_text(file_with(
        [this] { files_test::take_series_from_file(HYPOLIMNION_LOSS_RATE, WEEKLY, directory_text(), "loss.dat"); }));
    expect_committed();
    EXPECT_EQ(forcing_series[HYPOLIMNION_LOSS_RATE].values, std::vector<double>(52, 0.25));
    EXPECT_TRUE(forcing_series[HYPOLIMNION_LOSS_RATE].from_file);
}

struct PathLineCase {
    std::string name;
    std::string line;
    std::string directory;
    std::string file_name;
};

class PathLine : public ParameterFileReaderTest, public ::testing::WithParamInterface<PathLineCase> {};

// The path line read as the reader reads it, after a line that is all blank.
TEST_P(PathLine, IsSplitIntoDirectoryAndName) {
    // The blank first line is skipped, and a count of 2 consumed lines shows that "next" is left
    // unread.
    platform::FreeFormatReader reader({"   ", GetParam().line, "next"});
    std::string item;
    ASSERT_EQ(read_path_item(reader, item, PATH_ITEM_LENGTH), platform::ReadStatus::OK);
    std::string data_dir;
    std::string data_name;
    split_path_item(item, data_dir, data_name);
    EXPECT_EQ(data_dir, platform::blank_padded(GetParam().directory, DATA_DIR_LENGTH));
    EXPECT_EQ(data_name, platform::blank_padded(GetParam().file_name, DATA_NAME_LENGTH));
    EXPECT_EQ(reader.lines_consumed(), 2);
}

// Without the $$$ marker the directory is empty and the first three characters are dropped, so
// "abc.dat" gives "c.dat" and "/my" gives "y". The last case has 1 + 249 + 3 = 253 characters
// before "wind.dat", so a cut at 255 leaves the name "wi".
INSTANTIATE_TEST_SUITE_P(
    Cases, PathLine,
    ::testing::Values(
        PathLineCase{"EmptyDirectory", " $$$w.dat                    ", "", "w.dat"},
        PathLineCase{"NoMarker", "abc.dat", "", "c.dat"},
        PathLineCase{"SlashesSeparateDirectories", "/data/lake/$$$w.dat", "/data/lake/", "w.dat"},
        PathLineCase{"WindowsDirectory", "C:\\DATA\\$$$wt52.dat", "C:\\DATA\\", "wt52.dat"},
        PathLineCase{"BlankCutsTheDirectory", "/my data/$$$w.dat", "", "y"},
        PathLineCase{"CommaCutsTheName", "/d/$$$a,b.dat", "/d/", "a"},
        PathLineCase{"NameCutTo25", "/d/$$$" + std::string(30, 'n'), "/d/", std::string(25, 'n')},
        PathLineCase{"LineCutTo255", "/" + std::string(249, 'd') + "$$$wind.dat", "/" + std::string(249, 'd'), "wi"}),
    [](const ::testing::TestParamInfo<PathLineCase>& info) { return info.param.name; });

// A kind line holding only its code takes its word from the next line, which is the values line,
// so that line is lost and the read fails.
TEST_F(ParameterFileTail, AKindLineOfOnlyTheCodeTakesItsWordFromTheNextLine) {
    read_text(edited([](std::vector<std::string>& l) { l[INFLOW_HEIGHT_KIND] = " 1"; }));
    EXPECT_EQ(box_texts(), std::vector<std::string>{files_test::FAILURE_BOX});  // the values line is lost
}

}  // namespace
