// The data-file dialog 118 reached from a parent's series button: what it shows for a
// series, the from_file flag of a series that waits for its points, a file loaded with
// "Load Data File" and kept after Cancel, and "Graph Data" on the loaded series.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model_data.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/text_files.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"
#include "tests/support/temporary_directory.h"
#include "tests/setup/series_entry_fixture.h"

namespace setup_test {
namespace {

using FileDialogTest = SeriesEntryTest;

// Series s is to take its points on grid step g, as Time Series Setup leaves it.
void switch_grid(int32_t s, int32_t g) {
    forcing_series[s].grid_step = g;
    forcing_series[s].need_entry = true;
}

std::string series_file(int count, double value) {
    std::string text = "week value\r\n";
    for (int k = 1; k <= count; ++k) {
        text += std::to_string(k) + " " + std::to_string(value + k) + "\r\n";
    }
    return text;
}

struct VocUnitCase {
    int32_t grid_step;
    const char* unit;
};

class VocInputFileDialog : public SeriesEntryTest, public ::testing::WithParamInterface<VocUnitCase> {};

TEST_P(VocInputFileDialog, ShowsItsTitleAndTheUnitOfItsGridStep) {
    switch_grid(VOC_INPUT, GetParam().grid_step);
    press_in_parent(102, 1014);
    expect(118).press(platform::DIALOG_CANCEL);
    expect(102).press(platform::DIALOG_CANCEL);
    show_parent(102);
    const auto& opened = shown().at(1).opened;
    EXPECT_EQ(opened.texts.at(1185), "VOC Input Time Series File Entry");
    EXPECT_EQ(opened.texts.at(1228), GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(Cases, VocInputFileDialog,
                         ::testing::Values(VocUnitCase{DAILY, "kilograms per day"},
                                           VocUnitCase{WEEKLY, "kilograms per week"}));

// 12 points held on a weekly grid: the parent says so, and the dialog opens with
// from_file cleared, so that "Graph Data" refuses until a file is loaded.
TEST_F(FileDialogTest, ASeriesWaitingForItsPointsOpensWithFromFileCleared) {
    switch_grid(WIND_SPEED, WEEKLY);
    forcing_series[WIND_SPEED].from_file = true;
    series_graph_buffer.loaded_file_name = platform::blank_padded("old.dat", DATA_NAME_LENGTH);
    expect(103).press(1017);
    expect(118)
        .inspect([](const platform::Dialog&) { EXPECT_FALSE(forcing_series[WIND_SPEED].from_file); })
        .press(GRAPH_DATA_BUTTON)
        .inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(1167), "Graph Failed: Load data from file: old.dat");
        })
        .press(platform::DIALOG_CANCEL);
    expect(103)
        .inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(1172), "Monthly");
            EXPECT_EQ(dialog.text(1169), "Weekly");
            EXPECT_EQ(dialog.text(1170), "YES");
        })
        .press(platform::DIALOG_CANCEL);
    show_parent(103);
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_EQ(scripted().main_window_clears(), 0);
}

TEST_F(FileDialogTest, ShowsTheDirectoriesNameAndStatusTextsOfTheSeries) {
    switch_grid(OUTFLOW_VOLUME, DAILY);
    ForcingSeries& series = forcing_series[OUTFLOW_VOLUME];
    const std::string current = platform::current_directory();
    // No directory of its own: the current directory stands in.
    press_in_parent(112, 1068);
    expect(118).press(platform::DIALOG_CANCEL);
    expect(112).press(platform::DIALOG_CANCEL);
    show_parent(112);
    const auto& first = shown().at(1).opened;
    EXPECT_EQ(first.texts.at(1185), "Lake Outflow Volume Time Series File Entry");
    EXPECT_EQ(first.texts.at(1228), "cubic meters per day");
    EXPECT_EQ(first.texts.at(1163), current);
    EXPECT_EQ(first.texts.at(1164), current);
    EXPECT_EQ(first.texts.at(1166), "Unknown");
    EXPECT_EQ(first.texts.at(1167), "Unknown");

    series.data_dir = platform::blank_padded("/data/lake/", DATA_DIR_LENGTH);
    series.data_name = platform::blank_padded("out.dat", DATA_NAME_LENGTH);
    series.file_status = platform::blank_padded("File Found", FILE_STATUS_LENGTH);
    series.file_message = platform::blank_padded("Data Loaded from File: out.dat", FILE_MESSAGE_LENGTH);
    press_in_parent(112, 1068);
    expect(118).press(platform::DIALOG_CANCEL);
    expect(112).press(platform::DIALOG_CANCEL);
    show_parent(112);
    const auto& second = shown().at(4).opened;
    EXPECT_EQ(second.texts.at(1164), "/data/lake/");
    EXPECT_EQ(second.texts.at(1165), "out.dat");
    EXPECT_EQ(second.texts.at(1166), "File Found");
    EXPECT_EQ(second.texts.at(1167), "Data Loaded from File: out.dat");
}

// "Load Data File" stores the file at once; Cancel afterwards keeps it, and the rebuilt
// parent shows the new status. "Graph Data" then draws the loaded series.
TEST_F(FileDialogTest, AFileLoadedWithLoadDataFileStaysStoredAfterCancel) {
    switch_grid(INFLOW_VOLUME, WEEKLY);
    test_support::write_file_bytes(directory_.file("in52.dat"), series_file(52, 100.0));
    const std::string directory = directory_.path().string();
    press_in_parent(112, 1054);
    expect(118)
        .type(1164, directory)
        .type(1165, "in52.dat")
        .press(1233)
        .inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(1167), "Data Loaded from File: in52.dat");
        })
        .press(GRAPH_DATA_BUTTON)
        .press(platform::DIALOG_CANCEL);
    expect(112)
        .inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(1182), "Weekly");
            EXPECT_EQ(dialog.text(1155), "Weekly");
            EXPECT_EQ(dialog.text(1156), "NO");
        })
        .press(platform::DIALOG_CANCEL);
    show_parent(112);
    const ForcingSeries& series = forcing_series[INFLOW_VOLUME];
    EXPECT_EQ(series.npoints, 52);
    EXPECT_EQ(series.values.at(51), 152.0);
    EXPECT_TRUE(series.from_file);
    EXPECT_FALSE(series.need_entry);
    EXPECT_EQ(platform::trim_trailing_blanks(series.data_dir), directory + "/");
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Pause");
    EXPECT_EQ(scripted().main_window_visible_lines(),
              std::vector<std::string>{" " + model_parameters.run_title});
}

}  // namespace
}  // namespace setup_test
