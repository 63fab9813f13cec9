#include <gtest/gtest.h>

#include <filesystem>

#include "engine/day_table.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/scripted/scripted_dialogs.h"
#include "platform/text_files.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"
#include "tests/files/files_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/series_file_template.h"

namespace {

using files_test::FilesTest;
using files_test::series_data_text;

class SeriesFileDialog : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        platform::install_dialog_templates([](int id) {
            return id == SERIES_FILE_DIALOG ? test_support::SERIES_FILE_TEMPLATE : std::string_view{};
        });
        platform::install_dialog_backend(&dialogs_);
    }
    void TearDown() override {
        platform::install_dialog_backend(nullptr);
        FilesTest::TearDown();
    }

    // Makes series s wait for points on the grid step, as Time Series Setup leaves it.
    static void switch_grid(int32_t s, int32_t grid_step) {
        forcing_series[s].grid_step = grid_step;
        forcing_series[s].need_entry = true;
    }

    // One showing of dialog 118 for the series of entry button `button`: the actions of `script`,
    // then the dialog's state is handed to `look` before anything else happens.
    int show(int32_t button, const std::function<void(platform::ScriptedShowing&)>& script) {
        platform::Dialog dialog;
        prepare_series_file_dialog(dialog, button, "title", "unit");
        script(dialogs_.expect(SERIES_FILE_DIALOG));
        const int result = dialog.show_modal();
        EXPECT_TRUE(dialogs_.errors().empty()) << dialogs_.errors().front();
        return result;
    }

    // Types directory and name, presses "Load Data File" and records the status texts.
    void load(int32_t button, std::string directory, std::string name) {
        show(button, [&](platform::ScriptedShowing& showing) {
            showing.type(DATA_DIRECTORY_EDIT, directory)
                .type(DATA_FILENAME_EDIT, name)
                .press(LOAD_DATA_FILE_BUTTON)
                .inspect([this](const platform::Dialog& d) {
                    status_ = std::string(d.text(FILE_STATUS_TEXT));
                    errors_ = std::string(d.text(FILE_INPUT_ERRORS_TEXT));
                })
                .press(platform::DIALOG_CANCEL);
        });
    }

    platform::ScriptedDialogs dialogs_;
    std::string status_;
    std::string errors_;
};

TEST_F(SeriesFileDialog, BlankFieldsAndAMissingDirectoryOrFileAreShownAsTheFileStatus) {
    switch_grid(INFLOW_VOLUME, WEEKLY);
    load(1054, "", "w.dat");
    EXPECT_EQ(status_, "Enter Directory!");
    load(1054, directory_text(), "");
    EXPECT_EQ(status_, "Enter Filename!");
    load(1054, directory_text() + "nowhere", "w.dat");
    EXPECT_EQ(status_, "Directory Does Not Exist!");
    load(1054, directory_text(), "w.dat");
    EXPECT_EQ(status_, "File Not Found!");
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].file_status, platform::blank_padded("File Not Found!", FILE_STATUS_LENGTH));
}

struct CountCase {
    int32_t grid_step;
    int records;
    std::string text;
};

class DialogRecordCount : public SeriesFileDialog, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DialogRecordCount, IsReportedInFileInputErrors) {
    switch_grid(WIND_SPEED, GetParam().grid_step);
    write("c.dat", series_data_text(GetParam().records, 2.0));
    load(1017, directory_text(), "c.dat");
    EXPECT_EQ(status_, "File Found");
    EXPECT_EQ(errors_, GetParam().text);
    EXPECT_EQ(forcing_series[WIND_SPEED].npoints, 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogRecordCount,
                         ::testing::Values(CountCase{WEEKLY, 51, "Error Reading File!  Not enough data points."},
                                           CountCase{WEEKLY, 53, "Error Reading File!  Too many data points."},
                                           CountCase{DAILY, 400, "Error Reading File!  Too many data points."}));

TEST_F(SeriesFileDialog, AnAcceptedFileIsStoredPreparedAndTheDialogStaysOpen) {
    switch_grid(INFLOW_VOLUME, WEEKLY);
    const bool others_from_file = forcing_series[OUTFLOW_VOLUME].from_file;
    write("in52.dat", series_data_text(52, [](int k) { return 100.0 * k; }));
    const std::string directory = directory_.path().string();  // no separator at its end
    load(1054, directory, "in52.dat");
    const ForcingSeries& series = forcing_series[INFLOW_VOLUME];
    EXPECT_EQ(errors_, "Data Loaded from File: in52.dat");
    EXPECT_EQ(series.file_message, platform::blank_padded("Data Loaded from File: in52.dat", FILE_MESSAGE_LENGTH));
    EXPECT_TRUE(series.from_file);
    EXPECT_FALSE(series.need_entry);
    EXPECT_EQ(series.npoints, 52);
    EXPECT_EQ(series.values[51], 5200.0);
    EXPECT_EQ(series.data_dir, platform::blank_padded(directory + "/", DATA_DIR_LENGTH));
    EXPECT_EQ(series.data_name, platform::blank_padded("in52.dat", DATA_NAME_LENGTH));
    EXPECT_EQ(series_graph_buffer.loaded_file_name, series.data_name);
    EXPECT_EQ(daily_forcing.daily_values(INFLOW_VOLUME)[0], 100.0);  // prepared as steps
    EXPECT_EQ(daily_forcing.daily_values(INFLOW_VOLUME)[10], 300.0);
    EXPECT_EQ(forcing_series[OUTFLOW_VOLUME].from_file, others_from_file);
    EXPECT_EQ(dialogs_.shown().back().return_value, platform::DIALOG_CANCEL);  // closed by Cancel
}

TEST_F(SeriesFileDialog, OkLoadsAndClosesTheDialogWithOne) {
    switch_grid(VOC_INPUT, DAILY);
    write("voc.dat", series_data_text(365, 1.5));
    const int result = show(1014, [&](platform::ScriptedShowing& showing) {
        showing.type(DATA_DIRECTORY_EDIT, directory_text()).type(DATA_FILENAME_EDIT, "voc.dat").press(platform::DIALOG_OK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(daily_forcing.daily_values(VOC_INPUT)[100], 1.5);  // daily: no per-day factor
}

TEST_F(SeriesFileDialog, TheRuntimeEnterSeriesButtonLoadsTheAtmosphericVocSeries) {
    switch_grid(ATM_VOC_CONC, WEEKLY);
    write("air.dat", series_data_text(52, 2.5));
    load(1089, directory_text(), "air.dat");
    EXPECT_EQ(errors_, "Data Loaded from File: air.dat");
    EXPECT_EQ(forcing_series[ATM_VOC_CONC].values, std::vector<double>(52, 2.5));
    EXPECT_DOUBLE_EQ(daily_forcing.daily_values(ATM_VOC_CONC)[30], 2.5);
}

TEST_F(SeriesFileDialog, ARefusedFileShowsTheSeriesHintAndKeepsThePoints) {
    switch_grid(INFLOW_VOLUME, WEEKLY);
    const std::vector<double> before = forcing_series[INFLOW_VOLUME].values;
    write("bad.dat", series_data_text(52, -1.0));
    load(1054, directory_text(), "bad.dat");
    const std::string expected = "Data Input Error, Check File: " + platform::blank_padded("bad.dat", DATA_NAME_LENGTH) +
                                 "\nPossible errors are Inflow<0, non-numeric data";
    EXPECT_EQ(errors_, expected);
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].file_message, expected.substr(0, FILE_MESSAGE_LENGTH));
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].values, before);
    EXPECT_TRUE(forcing_series[INFLOW_VOLUME].need_entry);
    EXPECT_FALSE(forcing_series[INFLOW_VOLUME].from_file);
}

// A device, a FIFO, a directory, a huge sparse file or a huge file of digits is refused
// at once with the series' refusal text, and the series keeps its points.
TEST_F(SeriesFileDialog, FilesThatCannotBeReadAreRefusedWithTheHint) {
    switch_grid(WIND_SPEED, WEEKLY);
    const ForcingSeries before = forcing_series[WIND_SPEED];
    for (const test_support::BadFile& bad : test_support::make_bad_files(directory_)) {
        const std::filesystem::path path(bad.path);
        {
            test_support::FifoWatchdog watchdog(file("fifo"));
            load(1017, path.parent_path().string() + "/", path.filename().string());
            EXPECT_FALSE(watchdog.fired()) << bad.label << ": the load waited for a writer";
        }
        EXPECT_EQ(status_, "File Found") << bad.label;
        EXPECT_EQ(errors_, "Data Input Error, Check File: " +
                               platform::blank_padded(path.filename().string(), DATA_NAME_LENGTH) +
                               "\nPossible errors are wind speed<0, non-numeric data")
            << bad.label;
        EXPECT_EQ(forcing_series[WIND_SPEED].values, before.values) << bad.label;
        EXPECT_TRUE(forcing_series[WIND_SPEED].need_entry) << bad.label;
        EXPECT_FALSE(forcing_series[WIND_SPEED].from_file) << bad.label;
    }
}

TEST_F(SeriesFileDialog, AWordAsValueIsRefusedWithTheHint) {
    switch_grid(AIR_TEMPERATURE, WEEKLY);
    std::string text = series_data_text(51, 10.0);
    text += "52 warm\r\n";
    write("word.dat", text);
    load(1018, directory_text(), "word.dat");
    EXPECT_EQ(errors_, "Data Input Error, Check File: " + platform::blank_padded("word.dat", DATA_NAME_LENGTH) +
                           "\nPossible errors are non-numeric data");
}

// The dialog takes a water temperature in the range every reader of the series applies,
// -15 to 100 deg C, and refuses one below it.
TEST_F(SeriesFileDialog, MinusTwentyDegreesIsRefusedMinusFifteenTaken) {
    switch_grid(WATER_TEMPERATURE, WEEKLY);
    const std::vector<double> before = forcing_series[WATER_TEMPERATURE].values;
    write("cold.dat", series_data_text(52, -20.0));
    load(1062, directory_text(), "cold.dat");
    EXPECT_EQ(errors_.substr(0, 40), "Data Input Error, Check File: cold.dat  ");
    EXPECT_EQ(forcing_series[WATER_TEMPERATURE].values, before);
    write("cool.dat", series_data_text(52, -15.0));
    load(1062, directory_text(), "cool.dat");
    EXPECT_EQ(errors_, "Data Loaded from File: cool.dat");
    EXPECT_EQ(forcing_series[WATER_TEMPERATURE].values, std::vector<double>(52, -15.0));
}

TEST_F(SeriesFileDialog, ANewLakeDepthPreparesTheMixedLayerDepthAndTheVolumes) {
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 20.0);
    prepare_daily_series(MIXED_LAYER_DEPTH);
    ASSERT_EQ(daily_forcing.daily_values(MIXED_LAYER_DEPTH)[0], 20.0);
    switch_grid(LAKE_DEPTH, DAILY);
    write("ld.dat", series_data_text(365, 20.0));
    load(1063, directory_text(), "ld.dat");
    EXPECT_EQ(errors_, "Data Loaded from File: ld.dat");
    EXPECT_EQ(daily_forcing.daily_values(LAKE_DEPTH)[200], 20.0);
    // Every day is now fully mixed, and the volumes are rebuilt on it.
    EXPECT_EQ(daily_forcing.daily_values(MIXED_LAYER_DEPTH)[200], 0.0);
    EXPECT_EQ(daily_forcing.daily_hypolimnion_volume[200], 0.0);
    EXPECT_DOUBLE_EQ(daily_forcing.daily_epilimnion_volume[200], 20.0 * 9.1e6);
    EXPECT_EQ(scripted().boxes().size(), 0u);
}

TEST_F(SeriesFileDialog, ALakeDepthBelowTheMixedLayerDepthIsRefused) {
    switch_grid(LAKE_DEPTH, DAILY);
    write("ld.dat", series_data_text(365, 20.0));  // the January mixed layer is 28 m deep
    load(1063, directory_text(), "ld.dat");
    EXPECT_EQ(errors_, "Data Input Error, Check File: " + platform::blank_padded("ld.dat", DATA_NAME_LENGTH) +
                           "\nPossible errors are LD<MLD, LD<0, non-numeric data"
                           "\nIt is possible you need to reset MLD before LD");
    EXPECT_EQ(daily_forcing.daily_values(LAKE_DEPTH)[200], 28.0);
}

TEST_F(SeriesFileDialog, TheCurrentDirectoryIsUnchanged) {
    switch_grid(INFLOW_VOLUME, WEEKLY);
    const std::string before = platform::current_directory();
    load(1054, directory_text() + "nowhere", "w.dat");
    write("w.dat", series_data_text(52, 1.0));
    load(1054, directory_text(), "w.dat");
    EXPECT_EQ(platform::current_directory(), before);
}

}  // namespace
