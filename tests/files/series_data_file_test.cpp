/*
 * Tests the loading of weekly and daily series data files. build_series_data_path joins a
 * blank-padded directory field and a name field into one path, and may append a separator to the
 * directory field it was passed. read_series_data_file counts the records after the header into
 * series_scratch. load_series_data_file runs both, then checks the record count against the grid
 * step and the values against the range of the series chosen by a control id, reporting a refusal
 * through a padded message and a flag. daily_series_in_range is also tried alone, on the daily
 * preview.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/series_data_file.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/text_files.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::FilesTest;
using files_test::series_data_text;

// Both helpers pad to the fixed field widths, because the loader takes whole fields and not
// trimmed text.
std::string dir_field(std::string_view text) { return platform::blank_padded(text, DATA_DIR_LENGTH); }
std::string name_field(std::string_view text) { return platform::blank_padded(text, DATA_NAME_LENGTH); }

// directory_after is the directory field as the join leaves it, because build_series_data_path
// takes the directory by reference and may append a separator to it.
struct PathCase {
    std::string directory;
    std::string name;
    std::string path;
    std::string directory_after;
};

class SeriesDataPath : public ::testing::TestWithParam<PathCase> {};

// The cases show that a separator is added to the directory field only when the name does not
// start with one: "C:\\DATA" with "\\w.dat" gives "C:\\DATA\\w.dat", and the field stays
// "C:\\DATA".
TEST_P(SeriesDataPath, JoinsDirectoryAndName) {
    std::string directory = dir_field(GetParam().directory);
    const std::optional<std::string> path = build_series_data_path(directory, name_field(GetParam().name));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, GetParam().path);
    EXPECT_EQ(directory, dir_field(GetParam().directory_after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesDataPath,
    ::testing::Values(PathCase{"C:\\DATA", "w.dat", "C:\\DATA\\w.dat", "C:\\DATA\\"},
                      PathCase{"C:\\DATA\\", "\\w.dat", "C:\\DATA\\w.dat", "C:\\DATA\\"},
                      PathCase{"C:\\DATA\\", "w.dat", "C:\\DATA\\w.dat", "C:\\DATA\\"},
                      PathCase{"C:\\DATA", "\\w.dat", "C:\\DATA\\w.dat", "C:\\DATA"},
                      PathCase{"/data/lake", "w.dat", "/data/lake/w.dat", "/data/lake/"},
                      PathCase{"/data/lake/", "/w.dat", "/data/lake/w.dat", "/data/lake/"},
                      PathCase{"/data", "twenty_characters.ab", "/data/twenty_characters.ab", "/data/"}));

// A 251-character directory, a separator and a 20-character name come to 272 characters, so no
// path is returned. A directory that fills its whole field has no room for the separator, so the
// field is left unchanged.
TEST(SeriesDataPath, APathLongerThan260CharactersReachesNoFile) {
    std::string directory = dir_field("/" + std::string(250, 'd'));
    EXPECT_FALSE(build_series_data_path(directory, name_field("a_long_file_name.dat")).has_value());
    std::string full = std::string(DATA_DIR_LENGTH, 'd');
    EXPECT_FALSE(build_series_data_path(full, name_field("w.dat")).has_value());
    EXPECT_EQ(full, std::string(DATA_DIR_LENGTH, 'd'));  // no room for a separator
}

// Wraps load_series_data_file with fields already padded; dir_ keeps the directory field after the
// call, so tests can see the separator the loader appended.
class SeriesDataLoad : public FilesTest {
protected:
    struct Result {
        bool failed;
        std::string message;
    };
    // An empty directory means the fixture's temporary directory. The message is pre-filled with
    // '?' so that a test can tell whether the loader wrote to it at all.
    Result load(int32_t control_id, int32_t grid_step, std::string_view name, std::string directory = "") {
        dir_ = dir_field(directory.empty() ? directory_text() : directory);
        std::string message = std::string(LOADER_MESSAGE_LENGTH, '?');
        bool failed = false;
        load_series_data_file(control_id, grid_step, dir_, name_field(name), message, failed);
        return {failed, message};
    }
    static std::string message(std::string_view text) { return platform::blank_padded(text, LOADER_MESSAGE_LENGTH); }
    std::string dir_;
};

// The value 0.5 × 52 = 26 of the last record lands in raw_points[51]. Control id 1054 sets the
// INFLOW_VOLUME file status but leaves its twelve monthly values alone.
TEST_F(SeriesDataLoad, FiftyTwoWeeklyRecordsLoadAndFillTheScratch) {
    write("w.dat", series_data_text(52, [](int k) { return 0.5 * k; }));
    const Result result = load(1054, WEEKLY, "w.dat");
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.message, std::string(LOADER_MESSAGE_LENGTH, '?'));  // untouched
    EXPECT_EQ(series_scratch.raw_points[51], 26.0);
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].file_status, platform::blank_padded("File Found", FILE_STATUS_LENGTH));
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].values.size(), 12u);  // the series itself is untouched
}

struct CountCase {
    int32_t grid_step;
    int records;
    std::string message;
};

class RecordCount : public SeriesDataLoad, public ::testing::WithParamInterface<CountCase> {};

// A count above or below the grid step's number of points fails with its own message, while a
// monthly grid step is refused as an inconsistent value even with twelve records.
TEST_P(RecordCount, IsTestedForTheGridStep) {
    write("c.dat", series_data_text(GetParam().records, 1.0));
    const Result result = load(1017, GetParam().grid_step, "c.dat");
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, message(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordCount,
                         ::testing::Values(CountCase{WEEKLY, 51, "Not enough data points in data file"},
                                           CountCase{WEEKLY, 53, "Too many data points in file"},
                                           CountCase{DAILY, 364, "Not enough data points in data file"},
                                           CountCase{DAILY, 400, "Too many data points in file"},
                                           CountCase{MONTHLY, 12, "Inconsistent numerical value in data file"}));

// The reading stops at the first record beyond those needed: enough to tell too many.
TEST_F(SeriesDataLoad, FourHundredDailyRecordsStoreOnly365AndAreCountedToOneBeyond) {
    write("d.dat", series_data_text(400, [](int k) { return static_cast<double>(k); }));
    // With a limit of 365, only records 1 to 365 are stored and counting stops at 366, which is
    // enough to tell "too many" without reading all 400.
    const SeriesDataRead read = read_series_data_file(file("d.dat"), 365);
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.count, 366);
    EXPECT_FALSE(read.unreadable_record);
    EXPECT_EQ(series_scratch.raw_points[364], 365.0);
}

// An empty file and a header alone both count zero records, so both give the "not enough" message.
TEST_F(SeriesDataLoad, AnEmptyFileOrAHeaderAloneHasTooFewRecords) {
    write("empty.dat", "");
    write("header.dat", "only a header\r\n");
    for (const char* name : {"empty.dat", "header.dat"}) {
        EXPECT_EQ(read_series_data_file(file(name), 52).count, 0) << name;
        EXPECT_EQ(load(1054, WEEKLY, name).message, message("Not enough data points in data file")) << name;
    }
}

// The record holding a word still counts, giving 52, so the count check passes and the unreadable
// flag alone refuses the file.
TEST_F(SeriesDataLoad, ARecordWithAWordIsCountedAndRefused) {
    std::string text = series_data_text(51, 1.0);
    text += "52 high\r\n";
    write("word.dat", text);
    const SeriesDataRead read = read_series_data_file(file("word.dat"), 52);
    EXPECT_EQ(read.count, 52);
    EXPECT_TRUE(read.unreadable_record);
    EXPECT_EQ(load(1054, WEEKLY, "word.dat").message, message("Inconsistent numerical value in data file"));
}

TEST_F(SeriesDataLoad, ASlashBeforeTheValueMakesARecordUnreadable) {
    std::string text = series_data_text(51, 1.0);
    text += "52 /\r\n";
    write("slash.dat", text);
    // A slash in place of the value flags the record as unreadable, just as the word does.
    EXPECT_TRUE(read_series_data_file(file("slash.dat"), 52).unreadable_record);
}

// Control id 1062 is range-checked as water temperature: -20 is refused, while -15 lies inside and
// the file loads.
TEST_F(SeriesDataLoad, AMinusTwentyDegreeWaterTemperatureIsOutOfRange) {
    write("t.dat", series_data_text(52, -20.0));
    EXPECT_EQ(load(1062, WEEKLY, "t.dat").message, message("Inconsistent numerical value in data file"));
    write("t.dat", series_data_text(52, -15.0));
    EXPECT_FALSE(load(1062, WEEKLY, "t.dat").failed);
}

// The directory is tested before the file, and each has its own message. A missing file leaves the
// INFLOW_VOLUME status at "Unknown".
TEST_F(SeriesDataLoad, MissingDirectoryAndMissingFile) {
    EXPECT_EQ(load(1054, WEEKLY, "w.dat", directory_text() + "nowhere").message,
              message("Directory does not exist"));
    EXPECT_EQ(load(1054, WEEKLY, "w.dat").message, message("Data file not found!"));
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].file_status, platform::blank_padded("Unknown", FILE_STATUS_LENGTH));
}

// The fixture's path has no trailing separator, so the loader appends "/" to the directory field
// it was given.
TEST_F(SeriesDataLoad, TheDirectoryPassedOnEndsWithTheAddedSeparator) {
    write("w.dat", series_data_text(52, 1.0));
    std::string directory = directory_.path().string();
    EXPECT_FALSE(load(1054, WEEKLY, "w.dat", directory).failed);
    EXPECT_EQ(dir_, dir_field(directory + "/"));
}

// Both a successful and a failed load, and directory_exists too, leave the current directory as it
// was. A blank field names no existing directory.
TEST_F(SeriesDataLoad, TheCurrentDirectoryIsTheSameAfterEveryCall) {
    const std::string before = platform::current_directory();
    write("w.dat", series_data_text(52, 1.0));
    load(1054, WEEKLY, "w.dat");
    EXPECT_EQ(platform::current_directory(), before);
    load(1054, WEEKLY, "w.dat", directory_text() + "nowhere");
    EXPECT_EQ(platform::current_directory(), before);
    EXPECT_TRUE(directory_exists(dir_field(directory_text())));
    EXPECT_EQ(platform::current_directory(), before);
    EXPECT_FALSE(directory_exists(dir_field("")));
}

// Loading the lake depth (1063) fills lake_depth_check_table day by day. A mixed layer depth
// (1061) loaded afterwards is checked against that table, so 15 m fails on the days where the
// depth is 10 m, and 10 m everywhere passes.
TEST_F(SeriesDataLoad, TheMixedLayerDepthIsTestedAgainstTheLakeDepthLoadedBeforeIt) {
    write("ld.dat", series_data_text(365, [](int k) { return k < 100 ? 10.0 : 20.0; }));
    ASSERT_FALSE(load(1063, DAILY, "ld.dat").failed);
    EXPECT_EQ(lake_depth_check_table[0], 10.0);
    EXPECT_EQ(lake_depth_check_table[364], 20.0);
    write("mld.dat", series_data_text(365, 15.0));
    EXPECT_TRUE(load(1061, DAILY, "mld.dat").failed);  // above 10 m on days 1 to 99
    write("mld.dat", series_data_text(365, 10.0));
    EXPECT_FALSE(load(1061, DAILY, "mld.dat").failed);
}

struct RangeCase {
    int32_t control_id;
    double value;
    bool ok;
};

class DailyRange : public ::testing::TestWithParam<RangeCase> {};

// Fills lake_depth_check_table with 10 m to bound the mixed layer cases, then clears it so that
// later tests do not inherit it.
TEST_P(DailyRange, FollowsTheRangeOfEachSeries) {
    lake_depth_check_table.fill(10.0);
    series_scratch.daily_preview.fill(GetParam().value);
    EXPECT_EQ(daily_series_in_range(GetParam().control_id), GetParam().ok);
    lake_depth_check_table.fill(0.0);
}

// Edges shown here: 1062 takes -15 and 100 but refuses -15.5 and 100.5. 1063 refuses 0. 1061 takes
// 0 to 10 m against the table. 1018 takes -100 to 100. 1017 takes 0 to 100. 1019 takes 2 but
// refuses 0 and 2.1. 1211 refuses a negative. 1065 and 1151 take the values tried, and NaN is
// refused for 1054.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyRange,
    ::testing::Values(RangeCase{1062, -15.0, true}, RangeCase{1062, -15.5, false},
                      RangeCase{1062, 100.0, true}, RangeCase{1062, 100.5, false},
                      RangeCase{1063, 0.0, false},
                      RangeCase{1063, 1e6, true}, RangeCase{1061, 10.0, true},
                      RangeCase{1061, 10.1, false}, RangeCase{1061, -0.1, false},
                      RangeCase{1018, -100.0, true}, RangeCase{1018, -100.1, false},
                      RangeCase{1018, 100.0, true}, RangeCase{1018, 150.0, false},
                      RangeCase{1017, 0.0, true}, RangeCase{1017, 100.0, true},
                      RangeCase{1017, 101.0, false},
                      RangeCase{1017, -0.1, false}, RangeCase{1019, 2.0, true},
                      RangeCase{1019, 2.1, false},
                      RangeCase{1019, 0.0, false}, RangeCase{1211, -0.1, false},
                      RangeCase{1065, 0.0, true}, RangeCase{1151, -5.0, true},  // not an entry button
                      RangeCase{1054, std::nan(""), false}));

}  // namespace
