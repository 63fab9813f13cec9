/*
 * Tests the text encodings of the parameter file: tildes for blanks inside titles, the path line
 * that joins a directory and a file name with a $$$ marker, the split of such an item back into
 * blank-padded fields, and the order of the series blocks in the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/parameter_file_format.h"
#include "platform/field_format.h"

namespace {

// Titles are compared at their full TITLE_LENGTH, blank-padded, because the encoding works on the
// padded field.
std::string title(std::string_view text) { return platform::blank_padded(text, TITLE_LENGTH); }

TEST(TitleEncoding, BlanksUpToTheLastWordBecomeTildesAndBack) {
    // The leading blank also becomes a tilde; only the blanks after the last word stay, so the
    // length is unchanged.
    std::string text = title(" Lake run 2");
    blanks_to_tildes(text);
    EXPECT_EQ(text, title("~Lake~run~2"));
    EXPECT_EQ(text.size(), TITLE_LENGTH);
    tildes_to_blanks(text);
    EXPECT_EQ(text, title(" Lake run 2"));
}

TEST(TitleEncoding, ATildeInTheTextComesBackAsABlank) {
    // The round trip loses information: a tilde already in the text decodes to a blank.
    std::string text = title("a~b c");
    blanks_to_tildes(text);
    EXPECT_EQ(text, title("a~b~c"));
    tildes_to_blanks(text);
    EXPECT_EQ(text, title("a b c"));
}

TEST(TitleEncoding, AnAllBlankTextStaysBlank) {
    std::string text = title("");
    blanks_to_tildes(text);
    EXPECT_EQ(text, title(""));
    tildes_to_blanks(text);
    EXPECT_EQ(text, title(""));
}

TEST(TitleEncoding, TildesAfterTheLastNonBlankAreImpossibleAndTrailingTildeIsDecoded) {
    // A trailing tilde decodes to a blank like any other tilde, giving "abc" padded.
    std::string text = title("abc~");
    tildes_to_blanks(text);
    EXPECT_EQ(text, title("abc"));
}

TEST(PathLine, DirectoryUpToItsLastCharacterMarkerAndTheNameInFull) {
    // The directory is cut after its last non-blank character, then $$$ and the name at full width
    // follow; "wt52.dat" has 8 characters and 17 blanks follow, a width of 25.
    const std::string line = format_path_line(platform::blank_padded("C:\\DATA\\", DATA_DIR_LENGTH),
                                              platform::blank_padded("wt52.dat", DATA_NAME_LENGTH));
    EXPECT_EQ(line, "C:\\DATA\\$$$wt52.dat" + std::string(17, ' '));
}

TEST(PathLine, ABlankDirectoryIsWrittenAsOneBlank) {
    // A blank directory is written as one blank before the marker, so the line never starts with
    // $$$; "w.dat" plus 20 blanks is again 25 characters.
    const std::string line = format_path_line(std::string(DATA_DIR_LENGTH, ' '),
                                              platform::blank_padded("w.dat", DATA_NAME_LENGTH));
    EXPECT_EQ(line, " $$$w.dat" + std::string(20, ' '));
}

struct SplitCase {
    std::string item;
    std::string directory;
    std::string name;
};

class PathItemSplit : public ::testing::TestWithParam<SplitCase> {};

// Both outputs come back blank-padded to their field widths, so the expected texts are padded
// before the comparison.
TEST_P(PathItemSplit, GivesDirectoryAndName) {
    std::string directory;
    std::string name;
    split_path_item(GetParam().item, directory, name);
    EXPECT_EQ(directory, platform::blank_padded(GetParam().directory, DATA_DIR_LENGTH));
    EXPECT_EQ(name, platform::blank_padded(GetParam().name, DATA_NAME_LENGTH));
}

// Only the first $$$ splits; without a marker, "abc.dat" gives the name "c.dat" and "ab" gives
// none, and a name of 30 characters keeps its first 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathItemSplit,
    ::testing::Values(SplitCase{"C:\\DATA\\$$$wt52.dat", "C:\\DATA\\", "wt52.dat"},
                      SplitCase{"/data/lake/$$$w.dat", "/data/lake/", "w.dat"},
                      SplitCase{"$$$w.dat", "", "w.dat"},            // empty directory
                      SplitCase{"abc.dat", "", "c.dat"},             // no marker
                      SplitCase{"/d/$$$", "/d/", ""},                // no name
                      SplitCase{"ab", "", ""},                       // too short for a name
                      SplitCase{"/d/$$$a$$$b", "/d/", "a$$$b"},      // the first marker counts
                      SplitCase{"/d/$$$" + std::string(30, 'n'), "/d/", std::string(25, 'n')}));

// SERIES_BLOCKS follows the order of the file, not SeriesIndex order: the mixed layer depth comes
// second.
TEST(SeriesBlocks, FileOrderPutsTheMixedLayerDepthBeforeTheLakeDepth) {
    const std::array<int32_t, SERIES_BLOCK_COUNT> expected{
        WATER_TEMPERATURE, MIXED_LAYER_DEPTH, LAKE_DEPTH,    INFLOW_VOLUME,        OUTFLOW_VOLUME,
        AIR_TEMPERATURE,   WIND_SPEED,        ATM_PRESSURE,  VOC_INPUT,            ATM_VOC_CONC,
        INFLOW_HEIGHT,     OUTFLOW_HEIGHT,    EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE};
    for (std::size_t b = 0; b < expected.size(); ++b) EXPECT_EQ(SERIES_BLOCKS[b].series, expected[b]);
    EXPECT_EQ(SERIES_BLOCKS[13].file_label, SERIES_BLOCKS[3].file_label);  // hypolimnion as inflow
}

}  // namespace
