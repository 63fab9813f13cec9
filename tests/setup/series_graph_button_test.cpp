// The "Graph Data" button of dialog 118: the refusal of a series not loaded from a file,
// the chart of the day table of the series its button names, the main window given back
// its run title, and a main window that cannot be queried.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/series_table.h"
#include "platform/field_format.h"
#include "platform/scripted/scripted_dialogs.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"
#include "tests/support/scripted_platform.h"
#include "tests/support/series_file_template.h"

namespace {

class SeriesGraph : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override {
        reset_engine_data_set();
        reset_series_entry();
        reset_series_file_dialog();
        reset_results_chart();
        fill_day_numbers();
        load_default_series_and_profile();
        prepare_all_daily_series();
        LakeVol();
        platform::install_dialog_templates([](int id) {
            return id == SERIES_FILE_DIALOG ? test_support::SERIES_FILE_TEMPLATE : std::string_view{};
        });
        ASSERT_TRUE(dialog_.load(SERIES_FILE_DIALOG));
    }
    void TearDown() override {
        platform::install_dialog_templates(nullptr);
        reset_results_chart();
        reset_series_entry();
        reset_series_file_dialog();
        reset_engine_data_set();
    }

    // Series s holds the daily values value(d), d = 1 to 365, as if loaded from a file.
    static void hold_daily_series(int32_t s, const std::function<double(int)>& value) {
        forcing_series[s].from_file = true;
        for (int d = 1; d <= DAYS_PER_YEAR; ++d) set_daily_value(s, value(d), d);
    }

    void graph(int32_t s) {
        series_graph_buffer.graph_button_id = series_facts(s).enter_button;
        on_graph_series(dialog_, GRAPH_DATA_BUTTON, platform::DialogEvent::CLICKED);
    }

    platform::Dialog dialog_;
};

TEST_F(SeriesGraph, ASeriesNotLoadedFromAFileIsRefusedInTheDialogAndNothingIsDrawn) {
    forcing_series[INFLOW_VOLUME].from_file = false;
    series_graph_buffer.loaded_file_name = platform::blank_padded("w52.dat", DATA_NAME_LENGTH);
    graph(INFLOW_VOLUME);
    const std::string refusal = platform::blank_padded(
        "Graph Failed: Load data from file: w52.dat", FILE_MESSAGE_LENGTH);
    EXPECT_EQ(dialog_.text(FILE_INPUT_ERRORS_TEXT), platform::trim_trailing_blanks(refusal));
    EXPECT_EQ(forcing_series[INFLOW_VOLUME].file_message, refusal);
    EXPECT_EQ(scripted().main_window_clears(), 0);
    EXPECT_TRUE(scripted().main_window_lines().empty());
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_TRUE(surface().log().empty());
}

// The button draws the day table of the series its entry button names, under the
// series' graph title and unit; the runtime dialog's "Enter Series" buttons name theirs.
TEST_F(SeriesGraph, DrawsTheDayTableOfTheSeriesItsButtonNames) {
    hold_daily_series(WATER_TEMPERATURE, [](int d) { return 10.0 + 10.0 * (d - 1) / 364.0; });
    graph(WATER_TEMPERATURE);
    EXPECT_EQ(series_graph_buffer.graph_values, daily_forcing.daily_values(WATER_TEMPERATURE));
    EXPECT_EQ(results_axes[1].low, 8.0);
    EXPECT_EQ(results_axes[1].high, 24.0);
    EXPECT_EQ(std::string(results_axes[1].title.view()), platform::blank_padded("deg-C", 25));
    EXPECT_EQ(std::string(results_graph.title.view()),
              platform::blank_padded("Epilimnion Temp.", 40));

    hold_daily_series(ATM_VOC_CONC, [](int) { return 5.0; });
    series_graph_buffer.graph_button_id = 1089;
    on_graph_series(dialog_, GRAPH_DATA_BUTTON, platform::DialogEvent::CLICKED);
    EXPECT_EQ(series_graph_buffer.graph_values, daily_forcing.daily_values(ATM_VOC_CONC));
    EXPECT_EQ(results_axes[1].low, 4.0);
    EXPECT_EQ(results_axes[1].high, 6.0);
    EXPECT_EQ(std::string(results_graph.title.view()),
              platform::blank_padded("Atmos. VOC Conc.", 40));
}

// An id of no series draws nothing and leaves the dialog as it was.
TEST_F(SeriesGraph, AButtonOfNoSeriesDoesNothing) {
    const std::string shown(dialog_.text(FILE_INPUT_ERRORS_TEXT));
    series_graph_buffer.graph_button_id = 1064;
    on_graph_series(dialog_, GRAPH_DATA_BUTTON, platform::DialogEvent::CLICKED);
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_TRUE(surface().log().empty());
    EXPECT_EQ(dialog_.text(FILE_INPUT_ERRORS_TEXT), shown);
}

TEST_F(SeriesGraph, AfterThePauseBoxTheMainWindowHoldsOnlyTheRunTitle) {
    hold_daily_series(WIND_SPEED, [](int d) { return 1.0 + d % 7; });
    scripted().main_window_write_line(" an earlier run");
    graph(WIND_SPEED);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Pause");
    EXPECT_EQ(boxes[0].text, "Press OK to Continue");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_OK);
    EXPECT_EQ(scripted().main_window_clears(), 2);
    const std::vector<std::string> lines = scripted().main_window_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], " Time Series Data Display");
    EXPECT_EQ(scripted().main_window_visible_lines(),
              std::vector<std::string>{" " + model_parameters.run_title});
    EXPECT_EQ(model_parameters.run_title.size(), TITLE_LENGTH);
}

TEST_F(SeriesGraph, AMainWindowThatCannotBeQueriedStopsTheProgramBeforeAnyDrawing) {
    test_support::ClosedMainWindow closed;
    platform::install_windowing_backend(&closed);
    hold_daily_series(WIND_SPEED, [](int d) { return 1.0 + d % 7; });
    graph(WIND_SPEED);
    platform::install_windowing_backend(&scripted());
    EXPECT_TRUE(closed.stopped());
    EXPECT_EQ(closed.stop_message(), "Window Not Open");
    EXPECT_TRUE(closed.boxes().empty());
    EXPECT_TRUE(closed.recording_surface().log().empty());
}

}  // namespace
