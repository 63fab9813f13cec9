// "Restore &Default Parameters": the whole data set back to the built-in defaults after
// Yes, nothing after No, the refusals, and a run after a restore as at program start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "engine/results_file.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "files/series_data_file.h"
#include "platform/field_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/restore_defaults.h"
#include "tests/setup/setup_command_fixture.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;

// The text a confirmed restore shows in its Information box; the newline splits the message over
// two lines.
constexpr const char* RESET_TEXT = "Setup parameters reset to\ntheir default values";

// Every record a restore writes, as a whole.
struct DataSet {
    // Each member copies its global record when a DataSet is built, so declaring one snapshots the
    // live data set at that moment; SetUp, expect_data_set and the tests all take their before and
    // after states this way.
    ModelParameters parameters = model_parameters;
    ForcingSeriesTable series = forcing_series;
    LakeProfile profile = lake_profile;
    DailyForcing days = daily_forcing;
};

// The Setup menu fixture, plus a temporary directory for the data and parameter files and a
// snapshot of the program-start data set.
class RestoreDefaultsTest : public setup_test::SetupCommandTest {
protected:
    void SetUp() override {
        SetupCommandTest::SetUp();
        // Taken after the base SetUp, so it holds the records as the program starts;
        // restored_expected builds on it.
        program_start_ = DataSet{};
    }

    // A data file of `count` records "k value" after its header line.
    std::string write_data_file(const std::string& name, int count, double first, double step) {
        // One header line, then CRLF lines; record k holds first + step*k in an 8-wide field with
        // 3 decimals, so wind.dat's first record is 1.5 + 0.02*1 = 1.520.
        std::string text = "header line, never read\r\n";
        for (int k = 1; k <= count; ++k) {
            text += std::to_string(k) + " " + platform::format_fixed(first + step * k, 8, 3) + "\r\n";
        }
        test_support::write_file_bytes(directory_.path() / name, text);
        // Returns the bare name, because from_data_file stores the directory and the name in
        // separate fields.
        return name;
    }

    // Points series s at a data file: its grid step selects the point count in
    // POINTS_PER_GRID_STEP, its values are zero-filled to that count, and the directory and name
    // are blank-padded to their fixed field lengths.
    void from_data_file(SeriesIndex s, int32_t grid_step, const std::string& name) {
        ForcingSeries& series = forcing_series[s];
        series.grid_step = grid_step;
        series.npoints = POINTS_PER_GRID_STEP[static_cast<std::size_t>(grid_step)];
        series.values.assign(static_cast<std::size_t>(series.npoints), 0.0);
        series.data_dir = platform::blank_padded(directory_.path().string(), DATA_DIR_LENGTH);
        series.data_name = platform::blank_padded(name, DATA_NAME_LENGTH);
    }

    // Reads a parameter file of a weekly wind speed, a daily water temperature, a
    // three-row profile, another title and run length.
    void read_weekly_daily_three_row_file() {
        // wind.dat runs from 1.52 to 2.54 over 52 records; water.dat runs from 8.04 to 22.6 over
        // 365.
        from_data_file(WIND_SPEED, WEEKLY, write_data_file("wind.dat", 52, 1.5, 0.02));
        from_data_file(WATER_TEMPERATURE, DAILY, write_data_file("water.dat", 365, 8.0, 0.04));
        lake_profile.npoints = 3;
        lake_profile.points = {{28.0, 9.1e6}, {10.0, 6.0e6}, {0.0, 2.0e6}};
        model_parameters.run_title = platform::blank_padded("Lake of the test", TITLE_LENGTH);
        model_parameters.total_time_years = 1.0;
        // The text is taken before the reset, and the records are then rebuilt from program start,
        // so everything loaded afterwards comes only through the parameter-file reader.
        const std::string text = parameter_file_text();
        setup_test::reset_all_records();
        setup_test::build_program_start_data_set();
        const std::string path = directory_.file("setup.par");
        test_support::write_file_bytes(path, text);
        parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
        read_parameter_file();
        ASSERT_EQ(scripted().boxes().back().text, "Parameter file read successfully");
        ASSERT_EQ(forcing_series[WIND_SPEED].npoints, 52);
        ASSERT_EQ(forcing_series[WATER_TEMPERATURE].npoints, 365);
        ASSERT_EQ(lake_profile.npoints, 3);
        // The read also rebuilt the day tables, so the epilimnion volume table no longer matches
        // program start; a restore must bring it back.
        ASSERT_NE(daily_forcing.daily_epilimnion_volume, program_start_.days.daily_epilimnion_volume);
    }

    // Restore Defaults from the menu, answered with `button`.
    void restore_answering(int button) {
        // The check runs while the Restore Defaults dialog is shown and requires the set-up flag
        // to be set then; after either button the flag must be clear again.
        dialogs()
            .expect(RESTORE_DEFAULTS_DIALOG)
            .inspect([](const platform::Dialog&) { EXPECT_TRUE(run_control.setup_dialog_open); })
            .press(button);
        on_restore_defaults_menu(false);
        expect_script_played();
        EXPECT_FALSE(run_control.setup_dialog_open);
    }

    // The program-start data set with the two values that a restore sets apart.
    DataSet restored_expected() const {
        // A restore should give the program-start records except the run title and every series'
        // file message, which take the RESTORED_ texts padded to their field lengths.
        DataSet expected = program_start_;
        expected.parameters.run_title = platform::blank_padded(RESTORED_RUN_TITLE, TITLE_LENGTH);
        for (ForcingSeries& series : expected.series.records) {
            series.file_message = platform::blank_padded(RESTORED_FILE_MESSAGE, FILE_MESSAGE_LENGTH);
        }
        return expected;
    }

    static void expect_data_set(const DataSet& expected) {
        const DataSet now;
        EXPECT_TRUE(now.parameters == expected.parameters) << "ModelParameters";
        // Series indices run from 1 to SERIES_COUNT inclusive.
        for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
            EXPECT_TRUE(now.series[s] == expected.series[s]) << "ForcingSeries " << s;
        }
        EXPECT_TRUE(now.profile == expected.profile) << "LakeProfile";
        for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
            // The day tables are compared series by series first, so a failure names the series
            // before the whole DailyForcing comparison fails.
            EXPECT_EQ(now.days.daily_values(s), expected.days.daily_values(s)) << "day table " << s;
        }
        EXPECT_TRUE(now.days == expected.days) << "DailyForcing";
    }

    test_support::TemporaryDirectory directory_;
    DataSet program_start_;
};

TEST_F(RestoreDefaultsTest, YesAfterAFileReturnsTheProgramStartDataSetThenTheBox) {
    read_weekly_daily_three_row_file();
    const std::size_t boxes_before = scripted().boxes().size();
    // These work tables are copied before the restore; the restore must leave them exactly as the
    // file read left them.
    const DayTable lake_depth_checks = lake_depth_check_table;
    const std::vector<ProfilePoint> scratch_profile = parameter_file_scratch.profile_points;

    restore_answering(DIALOG_OK);

    expect_data_set(restored_expected());
    EXPECT_EQ(lake_depth_check_table, lake_depth_checks);
    EXPECT_EQ(parameter_file_scratch.profile_points, scratch_profile);
    const auto boxes = scripted().boxes();
    // Exactly one new box, the reset notice.
    ASSERT_EQ(boxes.size(), boxes_before + 1);
    EXPECT_EQ(boxes.back().text, RESET_TEXT);
    EXPECT_EQ(boxes.back().caption, "Information");
    EXPECT_EQ(boxes.back().style, platform::MESSAGE_OK);
    EXPECT_EQ(dialogs().shown().back().return_value, DIALOG_OK);
}

// After a restore the set-up written is the built-in file but for the title line the
// restore sets, and it reads back into the restored records.
TEST_F(RestoreDefaultsTest, TheRestoredSetUpWritesTheBuiltInFileButForItsTitle) {
    read_weekly_daily_three_row_file();
    restore_answering(DIALOG_OK);
    const DataSet restored;
    std::string expected =
        test_support::read_file_bytes(UDODA_TEST_DATA_DIR "/files/default_setup.par");
    std::string start_title(START_RUN_TITLE);
    std::string restored_title(RESTORED_RUN_TITLE);
    // In the built-in file, blanks inside the title are written as '~', so "A B" appears as "A~B";
    // the title is found by its text and a following blank, then TITLE_LENGTH characters are
    // overwritten with the padded restored title.
    std::replace(start_title.begin(), start_title.end(), ' ', '~');
    std::replace(restored_title.begin(), restored_title.end(), ' ', '~');
    const std::size_t title = expected.find(start_title + ' ');
    ASSERT_NE(title, std::string::npos);
    expected.replace(title, TITLE_LENGTH, platform::blank_padded(restored_title, TITLE_LENGTH));
    const std::string written = parameter_file_text();
    EXPECT_EQ(written, expected);

    const std::string path = directory_.file("restored.par");
    test_support::write_file_bytes(path, written);
    // The records go back to program start before the read, so the comparison tests what the
    // reader loads and not what was left behind.
    setup_test::reset_all_records();
    setup_test::build_program_start_data_set();
    parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
    read_parameter_file();
    ASSERT_EQ(scripted().boxes().back().text, "Parameter file read successfully");
    EXPECT_TRUE(model_parameters == restored.parameters) << "ModelParameters";
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        // For the series, only the values are compared.
        EXPECT_EQ(forcing_series[s].values, restored.series[s].values) << "series " << s;
    }
    EXPECT_TRUE(lake_profile == restored.profile) << "LakeProfile";
}

TEST_F(RestoreDefaultsTest, NoChangesNothingAndShowsNothing) {
    read_weekly_daily_three_row_file();
    // Snapshot of the state loaded from the file; Cancel must leave it unchanged and show no box.
    const DataSet loaded;
    const std::size_t boxes_before = scripted().boxes().size();

    restore_answering(DIALOG_CANCEL);

    expect_data_set(loaded);
    EXPECT_EQ(scripted().boxes().size(), boxes_before);
}

TEST_F(RestoreDefaultsTest, LeavesTheMessageWindowAsItWas) {
    // Reports an invalid entry, which opens the message window; a restore must keep its lines and
    // leave it open.
    entry_error_flags.invalid(2) = true;
    report_setup_entry_errors(1017);
    const auto window = scripted().text_window(platform::MESSAGE_WINDOW_UNIT);
    restore_answering(DIALOG_OK);
    const auto after = scripted().text_window(platform::MESSAGE_WINDOW_UNIT);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->lines, window->lines);
    EXPECT_TRUE(scripted().closed_text_windows().empty());
    EXPECT_TRUE(run_control.message_window_open);
}

TEST_F(RestoreDefaultsTest, RefusedWhileASetUpDialogIsOpen) {
    // Moves the data set away from the defaults, so a restore that went ahead would show in
    // expect_data_set.
    model_parameters.total_time_years = 5.0;
    const DataSet before;
    // With a set-up dialog marked open, the command refuses with a box before showing any dialog.
    run_control.setup_dialog_open = true;
    on_restore_defaults_menu(false);
    expect_one_box("Please close open set-up menu\nbefore opening new window", "Window Error",
                   platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(dialogs().shown().empty());
    expect_data_set(before);
}

TEST_F(RestoreDefaultsTest, RefusedWhileARunIsInProgress) {
    model_parameters.total_time_years = 5.0;
    const DataSet before;
    // A running model gets its own refusal, and the set-up flag stays clear because no dialog
    // opens.
    run_control.running = true;
    on_restore_defaults_menu(false);
    expect_one_box(" Model running: cannot change parameters\nPress <Run\\Stop> to terminate",
                   " PARAMETER SETUP ERROR", platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_FALSE(run_control.setup_dialog_open);
    expect_data_set(before);
}

// A program that has not run before: its first run writes `name`.
class FirstRunAfterRestoreTest : public RestoreDefaultsTest {
protected:
    // Opens the results file at `name` in the temporary directory, runs the model on this thread
    // with `running` set, and returns the file's bytes.
    std::string first_run_results(const std::string& name) {
        results_file.results_path =
            platform::blank_padded(directory_.file(name), RESULTS_PATH_LENGTH);
        open_results_file();
        EXPECT_TRUE(results_file.results_file_open);
        run_control.running = true;
        run_model();
        return test_support::read_file_bytes(directory_.path() / name);
    }
};

TEST_F(FirstRunAfterRestoreTest, ResultsFileEqualsThatOfAFirstRunAtProgramStart) {
    const std::string at_start = first_run_results("at_start.dat");
    // The size check ensures the first run wrote a full results file, not an empty or truncated
    // one.
    ASSERT_GT(at_start.size(), 100000u);

    // The records go back to program start, then are changed by a file read and restored, so the
    // second run starts only from what the restore produced.
    setup_test::reset_all_records();
    setup_test::build_program_start_data_set();
    read_weekly_daily_three_row_file();
    restore_answering(DIALOG_OK);
    const std::string after_restore = first_run_results("after_restore.dat");

    // The two files are compared byte for byte, so any record the run reads that differs after a
    // restore shows up here.
    EXPECT_TRUE(after_restore == at_start) << "the results files differ";
}

}  // namespace
