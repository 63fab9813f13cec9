// Truncated and mutated copies of parameter files and series data files: whatever a file
// holds, a load either commits a whole, consistent set-up or changes nothing.

#include <gtest/gtest.h>

#include <random>

#include "files/parameter_file_reader.h"
#include "files/series_data_file.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "tests/files/parameter_file_reader_fixture.h"

namespace {

using files_test::SetUpSnapshot;

// A fixed seed gives every run the same sequence of mutations, so a failure reported as "mutation
// i" can be reproduced by index.
constexpr unsigned SEED = 20261215;
// The check at the end of fuzz needs at least one commit and at least one refusal among these 150
// texts.
constexpr int MUTATIONS_PER_FILE = 150;

// One random change of a file: a cut, a changed byte, a lost or doubled line, or a
// separator, slash or digit put in.
std::string mutated(const std::string& text, std::mt19937& random) {
    // Returning early also keeps text.size() - 1 below from wrapping round to the largest size_t
    // for a text of 0 bytes.
    if (text.empty()) return text;
    std::uniform_int_distribution<std::size_t> position(0, text.size() - 1);
    std::string result = text;
    const std::size_t at = position(random);
    // Six changes, each equally likely: 0 cuts the text at `at`, 1 puts a byte from 1 to 255 at
    // `at`, 2 deletes the line holding `at`, 3 doubles it, 4 inserts one character and 5 inserts a
    // signed number of up to five digits.
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0: result.resize(at); break;
        case 1: result[at] = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random)); break;
        case 2: {
            // The line starts just after the last newline at or before `at`, or at 0 on the first
            // line; for "ab\ncd\n" with at = 4, rfind gives 2, so start = 3, end = 5 and the erase
            // leaves "ab\n". When `at` falls on a newline, start = at + 1 and end = at, so 0
            // characters are erased.
            const std::size_t start = result.rfind('\n', at) == std::string::npos ? 0 : result.rfind('\n', at) + 1;
            const std::size_t end = result.find('\n', at);
            // A last line with no newline is erased up to the end of the text.
            result.erase(start, end == std::string::npos ? std::string::npos : end - start + 1);
            break;
        }
        case 3: {
            const std::size_t end = result.find('\n', at);
            const std::size_t start = result.rfind('\n', at) == std::string::npos ? 0 : result.rfind('\n', at) + 1;
            // Only a line ending in a newline is doubled, so the copy keeps the lines apart; when
            // `at` falls on a newline the copy is empty and nothing changes.
            if (end != std::string::npos) result.insert(start, result.substr(start, end - start + 1));
            break;
        }
        // The character is picked by at % 7 from the seven in the string, so at = 10 gives index
        // 3, the double quote.
        case 4: result.insert(at, std::string(1, "/,'\"$ -"[at % 7])); break;
        default: result.insert(at, std::to_string(std::uniform_int_distribution<int>(-99999, 99999)(random))); break;
    }
    return result;
}

// Every committed load must leave each series with a grid step from MONTHLY to DAILY, exactly as
// many values as that step has points and no pending entry. The profile's count must equal its
// rows, with the last row at level 0.
void expect_consistent_set_up() {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        const ForcingSeries& series = forcing_series[s];
        // These two are ASSERTs because the step indexes POINTS_PER_GRID_STEP on the next lines
        // and must not be out of range there.
        ASSERT_GE(series.grid_step, MONTHLY);
        ASSERT_LE(series.grid_step, DAILY);
        EXPECT_EQ(series.npoints, POINTS_PER_GRID_STEP[static_cast<std::size_t>(series.grid_step)]);
        EXPECT_EQ(static_cast<std::size_t>(series.npoints), series.values.size());
        EXPECT_FALSE(series.need_entry);
    }
    EXPECT_EQ(static_cast<std::size_t>(lake_profile.npoints), lake_profile.points.size());
    ASSERT_FALSE(lake_profile.points.empty());
    EXPECT_EQ(lake_profile.points.back().level, 0.0);
}

// A refused file leaves the texts that the scratch keeps from load to load as they were.
void expect_same_persistent_texts(const ParameterFileScratch& before, const ParameterFileScratch& after) {
    for (std::size_t i = 0; i < before.series.size(); ++i) {
        EXPECT_EQ(before.series[i].data_dir, after.series[i].data_dir) << "series " << i + 1;
        EXPECT_EQ(before.series[i].data_name, after.series[i].data_name) << "series " << i + 1;
    }
    EXPECT_EQ(before.comment_1, after.comment_1);
    EXPECT_EQ(before.comment_2, after.comment_2);
}

class ParameterFileFuzz : public files_test::ParameterFileReaderTest {
protected:
    void fuzz(const std::string& original) {
        // Each test reseeds, so the texts of one test do not depend on the order the tests run in.
        std::mt19937 random(SEED);
        int commits = 0;
        for (int i = 0; i < MUTATIONS_PER_FILE; ++i) {
            // For i = 0, 3, 6, ... the original gets one change; for the other i it gets two,
            // because the inner call runs first as the outer call's argument.
            const std::string text = mutated(i % 3 == 0 ? original : mutated(original, random), random);
            SCOPED_TRACE("mutation " + std::to_string(i));
            // The data set goes back to its start-up state, so each mutation is read over the same
            // set-up and not over what an earlier mutation committed.
            FilesTest::SetUp();
            const SetUpSnapshot before = SetUpSnapshot::take();
            const ParameterFileScratch scratch_before = parameter_file_scratch;
            // Boxes stay recorded from earlier loads, so only those added after this count belong
            // to this read.
            const std::size_t boxes_before = scripted().boxes().size();
            read_text(text);
            const std::vector<platform::RecordedBox> boxes = scripted().boxes();
            // No box at all: the load was ended by the lake-depth series.
            if (boxes.size() > boxes_before && boxes.back().text == files_test::SUCCESS_BOX) {
                // A commit must add exactly one box, the success box.
                ASSERT_EQ(boxes.size(), boxes_before + 1);
                expect_consistent_set_up();
                ++commits;
            } else {
                // Any other outcome, a failure box or no box at all, must leave the set-up and the
                // kept scratch texts as the snapshots taken before the read.
                files_test::expect_same_set_up(before, SetUpSnapshot::take(), false);
                expect_same_persistent_texts(scratch_before, parameter_file_scratch);
            }
            // Stops at the first failing mutation, so one fault does not repeat across the
            // remaining texts.
            if (HasFailure()) return;
        }
        // Both outcomes occur, so both were checked.
        EXPECT_GT(commits, 0);
        EXPECT_LT(commits, MUTATIONS_PER_FILE);
    }
};

TEST_F(ParameterFileFuzz, TheBuiltInFile) { fuzz(files_test::fixture_text("default_setup.par")); }

// Mutations here also hit the data-file directory and name lines, the weekly and daily kind codes
// and the coefficient lines of the Wanninkhof methods.
TEST_F(ParameterFileFuzz, AFileWithDataFilesAndOtherMethods) {
    write("ld.dat", files_test::series_data_text(365, 28.0));
    write("w.dat", files_test::series_data_text(52, [](int k) { return 1.0 + 0.01 * k; }));
    fuzz(file_with([this] {
        // The test directory's path is filed, so the unmutated file finds ld.dat and w.dat.
        files_test::take_series_from_file(LAKE_DEPTH, DAILY, directory_.path().string(), "ld.dat");
        files_test::take_series_from_file(WIND_SPEED, WEEKLY, directory_.path().string(), "w.dat");
        files_test::take_series_from_file(EPILIMNION_LOSS_RATE, WEEKLY, directory_.path().string(), "w.dat");
        files_test::use_wanninkhof_methods();
    }));
}

TEST_F(ParameterFileFuzz, SeriesDataFilesNeverReachBeyondTheScratch) {
    const std::string original = files_test::series_data_text(365, [](int k) { return 0.1 * k; });
    std::mt19937 random(SEED);
    for (int i = 0; i < MUTATIONS_PER_FILE; ++i) {
        // Each iteration overwrites d.dat with a twice-mutated copy of a 365-point file.
        write("d.dat", mutated(mutated(original, random), random));
        const SetUpSnapshot before = SetUpSnapshot::take();
        // The directory and the name are passed blank-padded to the fixed lengths the loader
        // takes.
        std::string directory = platform::blank_padded(directory_text(), DATA_DIR_LENGTH);
        std::string message(LOADER_MESSAGE_LENGTH, ' ');
        bool failed = false;
        // The loader reports through `message` and `failed` only.
        load_series_data_file(1054, DAILY, directory, platform::blank_padded("d.dat", DATA_NAME_LENGTH), message,
                              failed);
        // A failure must come with a non-blank message and a success with a blank one.
        EXPECT_EQ(failed, platform::trim_trailing_blanks(message) != "") << "mutation " << i;
        // Whether it fails or passes, loading a data file must leave the committed set-up as it
        // was.
        files_test::expect_same_set_up(before, SetUpSnapshot::take(), false);
        if (HasFailure()) return;
    }
}

}  // namespace
