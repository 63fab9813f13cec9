// Files that no reader may choke on: a device, a FIFO, a directory, a huge sparse file and
// a huge file of digits, named as the parameter file or as a series data file in one.
// Each is refused at once through the reader's own failure path, and nothing changes. A
// refused file leaves none of its texts behind for a later load.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/run_control.h"
#include "files/parameter_file_format.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "files/series_data_file.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "tests/files/parameter_file_reader_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using files_test::FAILURE_BOX;
using files_test::ParameterFileReaderTest;
using files_test::SetUpSnapshot;
using files_test::SUCCESS_BOX;

class BadReads : public ParameterFileReaderTest {
protected:
    void SetUp() override {
        ParameterFileReaderTest::SetUp();
        bad_files_ = test_support::make_bad_files(directory_);
    }

    // Reads the parameter file `path` and checks that it was refused with exactly
    // `lines` in the message window and the failure box, leaving the set-up as it was.
    void expect_refused(const std::string& path, const std::vector<std::string>& lines,
                        const std::string& label) {
        platform::windowing().close_text_window(platform::MESSAGE_WINDOW_UNIT);
        const std::size_t boxes_before = scripted().boxes().size();
        const SetUpSnapshot before = SetUpSnapshot::take();
        {
            test_support::FifoWatchdog watchdog(file("fifo"));
            parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
            read_parameter_file();
            EXPECT_FALSE(watchdog.fired()) << label << ": the read waited for a writer";
        }
        EXPECT_EQ(error_lines(), lines) << label;
        const std::vector<std::string> boxes = box_texts();
        EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(boxes_before), boxes.end()),
                  std::vector<std::string>{FAILURE_BOX})
            << label;
        EXPECT_TRUE(run_control.message_window_open) << label;
        files_test::expect_same_set_up(before, SetUpSnapshot::take(), false);
    }

    std::vector<test_support::BadFile> bad_files_;
};

// A regular file above the size limit is refused with a line that says so; the others
// with the failure box alone.
TEST_F(BadReads, AsTheParameterFileEachIsRefusedWithTheFailureBox) {
    for (const test_support::BadFile& bad : bad_files_) {
        FilesTest::SetUp();
        const bool too_large = std::filesystem::is_regular_file(bad.path) &&
                               std::filesystem::file_size(bad.path) > PARAMETER_FILE_BYTE_LIMIT;
        expect_refused(bad.path,
                       too_large ? std::vector<std::string>{files_test::FILE_TOO_LARGE_LINE}
                                 : std::vector<std::string>{},
                       bad.label);
    }
}

TEST_F(BadReads, AsTheDataFileOfASeriesEachFailsThatSeries) {
    for (const test_support::BadFile& bad : bad_files_) {
        const std::filesystem::path path(bad.path);
        const std::string text = file_with([&] {
            files_test::take_series_from_file(WIND_SPEED, WEEKLY, path.parent_path().string(),
                                              path.filename().string());
        });
        write("bad_series.par", text);
        expect_refused(file("bad_series.par"),
                       {" Error in Wind Speed Series:  " +
                        platform::blank_padded(FILE_UNREADABLE_MESSAGE, LOADER_MESSAGE_LENGTH)},
                       bad.label);
    }
}

// A data file of lines of digits under the size limit is read only as far as the series
// needs: one record too many tells the file is too long. The line after that record
// cannot be read: a reader that went further would find it.
TEST_F(BadReads, ALongDataFileIsReadOnlyToOneRecordBeyondTheSeries) {
    constexpr int NEEDED = 52;
    const std::string record = "12345 67890\r\n";
    std::string digits = "header\r\n";
    for (int i = 0; i < NEEDED + 1; ++i) digits += record;
    digits += "no record here\r\n";
    while (digits.size() < SERIES_DATA_FILE_BYTE_LIMIT - 30) digits += record;
    write("long.dat", digits);
    const SeriesDataRead read = read_series_data_file(file("long.dat"), NEEDED);
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.count, NEEDED + 1);
    EXPECT_FALSE(read.unreadable_record) << "the read went past the record beyond the series";
}

struct RefusalCase {
    const char* name;
    std::function<void(const std::string& directory)> refused_change;
    bool malformed_tolerance = false;  // the tolerance line holds a word
};

class RefusedThenAccepted : public ParameterFileReaderTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// The refused file holds a comment and a weekly series; the accepted one has no tail and
// keeps that series monthly, so that it commits the texts the scratch holds.
TEST_P(RefusedThenAccepted, LeavesNoTextOfTheRefusedFileInTheSetUp) {
    write("w.dat", files_test::series_data_text(52, 3.0));
    std::string refused = file_with([&] {
        files_test::take_series_from_file(WIND_SPEED, WEEKLY, directory_text(), "w.dat");
        model_parameters.comment_1 = platform::blank_padded("from the refused file", TITLE_LENGTH);
        GetParam().refused_change(directory_text());
    });
    const std::string accepted = first_lines(TITLE - 1);
    if (GetParam().malformed_tolerance) {
        std::vector<std::string> lines = files_test::split_lines(refused);
        const auto label = std::find(lines.begin(), lines.end(), TOLERANCE_LABEL);
        ASSERT_NE(label, lines.end());
        *(label + 1) = "high";
        refused = files_test::join_lines(lines);
    }

    read_text(refused);
    ASSERT_NE(box_texts().empty() ? "" : box_texts().back(), SUCCESS_BOX);
    read_text(accepted);
    ASSERT_EQ(box_texts().back(), SUCCESS_BOX);
    EXPECT_EQ(forcing_series[WIND_SPEED].data_dir, std::string(DATA_DIR_LENGTH, ' '));
    EXPECT_EQ(forcing_series[WIND_SPEED].data_name, std::string(DATA_NAME_LENGTH, ' '));
    EXPECT_EQ(model_parameters.comment_1, std::string(TITLE_LENGTH, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedThenAccepted,
    ::testing::Values(
        RefusalCase{"AFinalCheckFails", [](const std::string&) { model_parameters.total_time_years = 0.0; }},
        RefusalCase{"AnItemCannotBeRead", [](const std::string&) {}, true},
        RefusalCase{"TheLakeDepthEndsTheLoad",
                    [](const std::string& directory) {
                        files_test::take_series_from_file(LAKE_DEPTH, DAILY, directory, "missing.dat");
                    }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
