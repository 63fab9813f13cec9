// "&Time Series Setup": dialog 117 filled from the series, the grid boxes, the two
// refusals, and the blocks that need_entry puts on starting a run and writing a file.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "shell/file_commands.h"
#include "shell/message_buffers.h"
#include "shell/run_commands.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/time_series_setup.h"
#include "tests/setup/setup_command_fixture.h"

namespace {

using platform::Dialog;
using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;

// The controls of a row of dialog 117 that the tests look at.
struct Row {
    // The series the row belongs to; the remaining fields are control ids of dialog 117: the
    // Monthly, Weekly and Daily boxes, the status text and the Series Data text.
    SeriesIndex series;
    int monthly, weekly, daily, status, series_data;
};
// Ids as dialog 117 lays them out; in the hypolimnion row the status id (1224) is higher than the
// Series Data id (1223), unlike the other rows.
constexpr Row WATER_TEMPERATURE_ROW{WATER_TEMPERATURE, 1093, 1094, 1095, 1109, 1131};
constexpr Row LAKE_DEPTH_ROW{LAKE_DEPTH, 1118, 1119, 1120, 1121, 1137};
constexpr Row INFLOW_VOLUME_ROW{INFLOW_VOLUME, 1122, 1123, 1124, 1125, 1138};
constexpr Row WIND_SPEED_ROW{WIND_SPEED, 1099, 1100, 1101, 1111, 1133};
constexpr Row VOC_INPUT_ROW{VOC_INPUT, 1102, 1103, 1104, 1112, 1134};
constexpr Row HYPOLIMNION_ROW{HYPOLIMNION_LOSS_RATE, 1220, 1221, 1222, 1224, 1223};

// Replaces the series by npoints values of 1.0 and sets its grid step but leaves need_entry alone,
// so a test can hold a mismatch between point count and step that the dialog has to find for
// itself.
void hold_points(SeriesIndex s, int32_t npoints, int32_t grid_step) {
    forcing_series[s].values.assign(static_cast<std::size_t>(npoints), 1.0);
    forcing_series[s].npoints = npoints;
    forcing_series[s].grid_step = grid_step;
}

// What a row shows: which box is on (0 for none), the status and the "Series Data".
struct RowView {
    int box_on;
    std::string status;
    std::string series_data;
    bool operator==(const RowView&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RowView& v) {
    return out << "{box " << v.box_on << ", \"" << v.status << "\", \"" << v.series_data << "\"}";
}

// Reads a row's state back from the shown dialog. If more than one box is checked, a failure is
// added and the last checked box is the one returned.
RowView view_of(const Dialog& dialog, const Row& row) {
    int on = 0;
    for (const int box : {row.monthly, row.weekly, row.daily}) {
        if (!dialog.checked(box)) continue;
        EXPECT_EQ(on, 0) << "two boxes on in the row of series " << row.series;
        on = box;
    }
    return {on, std::string(dialog.text(row.status)), std::string(dialog.text(row.series_data))};
}

class TimeSeriesSetupTest : public setup_test::SetupCommandTest {
protected:
    // Opens the dialog from the menu; `script` acts in it and ends it.
    void open_dialog(const std::function<void(platform::ScriptedShowing&)>& script) {
        // The showing is queued before the menu routine runs, because the routine shows dialog 117
        // and plays the queued script during that call.
        script(dialogs().expect(TIME_SERIES_SETUP_DIALOG));
        on_time_series_setup_menu(false);
        expect_script_played();
    }
};

// Series Data names the step the point count fits (12 Monthly, 52 Weekly, 365 Daily), and the
// status is ERR when the checked box differs. For example, lake depth's 12 points held under
// WEEKLY show box 1119, ERR and Monthly.
TEST_F(TimeSeriesSetupTest, OpensWithEachRowShowingItsGridStepPointsAndStatus) {
    hold_points(WIND_SPEED, 52, WEEKLY);
    hold_points(INFLOW_VOLUME, 365, DAILY);
    hold_points(LAKE_DEPTH, 12, WEEKLY);
    hold_points(VOC_INPUT, 52, MONTHLY);
    forcing_series[HYPOLIMNION_LOSS_RATE].grid_step = 0;  // no grid step: no box, no status
    open_dialog([](platform::ScriptedShowing& showing) {
        showing
            .inspect([](const Dialog& d) {
                // The flag is set while dialog 117 is shown; after it closes the flag is clear
                // again.
                EXPECT_TRUE(run_control.setup_dialog_open);
                EXPECT_EQ(view_of(d, WATER_TEMPERATURE_ROW), (RowView{1093, "OK", "Monthly"}));
                EXPECT_EQ(view_of(d, WIND_SPEED_ROW), (RowView{1100, "OK", "Weekly"}));
                EXPECT_EQ(view_of(d, INFLOW_VOLUME_ROW), (RowView{1124, "OK", "Daily"}));
                EXPECT_EQ(view_of(d, LAKE_DEPTH_ROW), (RowView{1119, "ERR", "Monthly"}));
                EXPECT_EQ(view_of(d, VOC_INPUT_ROW), (RowView{1102, "ERR", "Weekly"}));
                EXPECT_EQ(view_of(d, HYPOLIMNION_ROW), (RowView{0, "", "Monthly"}));
            })
            .press(DIALOG_OK);
    });
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_TRUE(scripted().boxes().empty());
}

// Clicking Weekly on the default 12 wind speeds changes only the grid step. The points stay at 12
// and need_entry is set, which blocks both starting a run and writing a parameter file until
// Monthly is clicked again.
TEST_F(TimeSeriesSetupTest, WeeklyOnTwelvePointsNeedsEntryUntilSetBackToMonthly) {
    open_dialog([](platform::ScriptedShowing& showing) {
        showing.press(WIND_SPEED_ROW.weekly)
            .inspect([](const Dialog& d) {
                EXPECT_EQ(view_of(d, WIND_SPEED_ROW), (RowView{1100, "ERR", "Monthly"}));
            })
            .press(DIALOG_OK);
    });
    EXPECT_EQ(forcing_series[WIND_SPEED].grid_step, WEEKLY);
    EXPECT_TRUE(forcing_series[WIND_SPEED].need_entry);
    EXPECT_EQ(forcing_series[WIND_SPEED].npoints, 12);

    // Each refused command adds one box, in call order, and the run does not start.
    on_start_model_menu(false);
    on_write_parameter_file_menu(false);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Check time series setup menu for errors");
    EXPECT_EQ(boxes[0].caption, "Time Series Setup Inconsistency");
    EXPECT_EQ(boxes[1].text,
              "Correct errors in time series before writing parameter file\n"
              "Check time Series Setup Menu");
    EXPECT_EQ(boxes[1].caption, "Time Series Setup Error");
    EXPECT_FALSE(run_control.running);

    open_dialog([](platform::ScriptedShowing& showing) {
        showing.press(WIND_SPEED_ROW.monthly)
            .inspect([](const Dialog& d) {
                EXPECT_EQ(view_of(d, WIND_SPEED_ROW), (RowView{1099, "OK", "Monthly"}));
            })
            .press(DIALOG_OK);
    });
    EXPECT_EQ(forcing_series[WIND_SPEED].grid_step, MONTHLY);
    EXPECT_FALSE(forcing_series[WIND_SPEED].need_entry);
}

// A 365-point series held under MONTHLY fits once Daily is clicked: the status turns OK and
// need_entry stays clear.
TEST_F(TimeSeriesSetupTest, DailySeriesShowsDailyAndFitsOnDaily) {
    hold_points(WATER_TEMPERATURE, 365, MONTHLY);
    open_dialog([](platform::ScriptedShowing& showing) {
        showing.press(WATER_TEMPERATURE_ROW.daily)
            .inspect([](const Dialog& d) {
                EXPECT_EQ(view_of(d, WATER_TEMPERATURE_ROW), (RowView{1095, "OK", "Daily"}));
            })
            .press(DIALOG_OK);
    });
    EXPECT_EQ(forcing_series[WATER_TEMPERATURE].grid_step, DAILY);
    EXPECT_FALSE(forcing_series[WATER_TEMPERATURE].need_entry);
}

// Clicks change the records at once, and Cancel does not undo them. Wind speed keeps its values
// though its step changed, and for the hypolimnion row the last click, Monthly, is what remains.
TEST_F(TimeSeriesSetupTest, CancelKeepsEveryClick) {
    const std::vector<double> wind_points = forcing_series[WIND_SPEED].values;
    open_dialog([](platform::ScriptedShowing& showing) {
        showing.press(WIND_SPEED_ROW.daily)
            .press(VOC_INPUT_ROW.weekly)
            .press(HYPOLIMNION_ROW.daily)
            .press(HYPOLIMNION_ROW.monthly)
            .press(DIALOG_CANCEL);
    });
    EXPECT_EQ(dialogs().shown().back().return_value, DIALOG_CANCEL);
    EXPECT_EQ(forcing_series[WIND_SPEED].grid_step, DAILY);
    EXPECT_TRUE(forcing_series[WIND_SPEED].need_entry);
    EXPECT_EQ(forcing_series[WIND_SPEED].values, wind_points);
    EXPECT_EQ(forcing_series[VOC_INPUT].grid_step, WEEKLY);
    EXPECT_TRUE(forcing_series[VOC_INPUT].need_entry);
    EXPECT_EQ(forcing_series[HYPOLIMNION_LOSS_RATE].grid_step, MONTHLY);
    EXPECT_FALSE(forcing_series[HYPOLIMNION_LOSS_RATE].need_entry);
    EXPECT_FALSE(run_control.setup_dialog_open);
}

// A click on the box already checked evaluates the row again. A mismatch not yet flagged gets ERR
// and need_entry, and a need_entry left on a series that fits is cleared.
TEST_F(TimeSeriesSetupTest, ClickOnTheBoxAlreadyOnEvaluatesAgain) {
    hold_points(LAKE_DEPTH, 52, MONTHLY);  // need_entry not yet set for the mismatch
    forcing_series[WIND_SPEED].need_entry = true;  // set, though 12 points fit monthly
    open_dialog([](platform::ScriptedShowing& showing) {
        showing.press(LAKE_DEPTH_ROW.monthly)
            .press(WIND_SPEED_ROW.monthly)
            .inspect([](const Dialog& d) {
                EXPECT_EQ(view_of(d, LAKE_DEPTH_ROW), (RowView{1118, "ERR", "Weekly"}));
                EXPECT_EQ(view_of(d, WIND_SPEED_ROW), (RowView{1099, "OK", "Monthly"}));
            })
            .press(DIALOG_OK);
    });
    EXPECT_TRUE(forcing_series[LAKE_DEPTH].need_entry);
    EXPECT_FALSE(forcing_series[WIND_SPEED].need_entry);
}

// A message window that is already open is gone by the time dialog 117 shows, and one reported
// while the dialog is shown is closed by OK.
TEST_F(TimeSeriesSetupTest, MenuAndOkCloseTheMessageWindow) {
    entry_error_flags.invalid(1) = true;
    report_setup_entry_errors(1017);
    scripted().queue_answer(platform::ANSWER_OK);
    open_dialog([this](platform::ScriptedShowing& showing) {
        showing
            .inspect([this](const Dialog&) {
                EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
                EXPECT_FALSE(run_control.message_window_open);
                // A window opened while the dialog is shown goes with OK.
                report_setup_entry_errors(1017);
            })
            .press(DIALOG_OK);
    });
    EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
    EXPECT_FALSE(run_control.message_window_open);
    EXPECT_EQ(dialogs().shown().back().return_value, DIALOG_OK);
}

// While a run is in progress the message window opened by the report is closed first. The refusal
// box then follows, no dialog opens and the series table is unchanged.
TEST_F(TimeSeriesSetupTest, RefusedWhileARunIsInProgressAfterClosingTheMessageWindow) {
    entry_error_flags.invalid(1) = true;
    report_setup_entry_errors(1017);
    run_control.running = true;
    const ForcingSeriesTable before = forcing_series;
    on_time_series_setup_menu(false);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);  // the report's, then the refusal
    EXPECT_EQ(boxes[1].text,
              " Model running: cannot change parameters\nPress <Run\\Stop> to terminate");
    EXPECT_EQ(boxes[1].caption, " PARAMETER SETUP ERROR");
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_FALSE(run_control.message_window_open);
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_EQ(forcing_series, before);
}

// Unlike the running case, a refusal because another set-up dialog is open leaves the message
// window and both run_control flags as they were.
TEST_F(TimeSeriesSetupTest, RefusedWhileASetUpDialogIsOpenLeavingTheMessageWindow) {
    entry_error_flags.invalid(1) = true;
    report_setup_entry_errors(1017);
    run_control.setup_dialog_open = true;
    on_time_series_setup_menu(false);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);  // the report's, then the refusal
    EXPECT_EQ(boxes[1].text, "Please close open set-up menu\nbefore opening new window");
    EXPECT_EQ(boxes[1].caption, "Window Error");
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_TRUE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
    EXPECT_TRUE(run_control.message_window_open);
    EXPECT_TRUE(run_control.setup_dialog_open);
}

// Opening the menu fills both message buffers with blanks to MESSAGE_BUFFER_LENGTH, whatever an
// earlier command left in them.
TEST_F(TimeSeriesSetupTest, MenuBlanksTheMessageBuffers) {
    set_message_text("left by an earlier command");
    set_message_caption("Earlier");
    open_dialog([](platform::ScriptedShowing& showing) { showing.press(DIALOG_OK); });
    EXPECT_EQ(message_buffers.message_text, std::string(MESSAGE_BUFFER_LENGTH, ' '));
    EXPECT_EQ(message_buffers.message_caption, std::string(MESSAGE_BUFFER_LENGTH, ' '));
}

// Calls the click handler directly on a loaded dialog. Neither 1131 (water temperature's Series
// Data) nor OK is a grid box, so no series changes and wind speed's status text, 1111, stays
// empty.
TEST_F(TimeSeriesSetupTest, ClickOnAControlOutsideTheGridChangesNothing) {
    Dialog dialog;
    ASSERT_TRUE(dialog.load(TIME_SERIES_SETUP_DIALOG));
    const ForcingSeriesTable before = forcing_series;
    on_grid_step_click(dialog, 1131, platform::DialogEvent::CLICKED);
    on_grid_step_click(dialog, DIALOG_OK, platform::DialogEvent::CLICKED);
    EXPECT_EQ(forcing_series, before);
    EXPECT_EQ(dialog.text(1111), "");
}

}  // namespace
