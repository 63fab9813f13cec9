// The Setup menu of the real program under the offscreen platform: Time Series Setup
// opened from the menu, its boxes clicked and its labels read on the Qt dialog, and
// Restore Default Parameters answered Yes and No.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/windowing.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/e2e/run_program_driver.h"

namespace {

using e2e::on_gui;

// What a row of dialog 117 shows on screen: the box on, the status, the "Series Data".
struct RowOnScreen {
    int box_on = 0;
    std::string status;
    std::string series_data;
    bool operator==(const RowOnScreen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RowOnScreen& row) {
    return out << "{" << row.box_on << ", " << row.status << ", " << row.series_data << "}";
}

// The row as dialog `resource_id` shows it; the dialog is the active modal window.
RowOnScreen row_on_screen(int resource_id, std::array<int, 3> boxes, int status, int series_data) {
    return on_gui([&] {
        RowOnScreen row;
        for (const int box : boxes) {
            if (e2e::control_of<QAbstractButton>(resource_id, box)->isChecked()) row.box_on = box;
        }
        row.status = e2e::control_of<QLabel>(resource_id, status)->text().toStdString();
        row.series_data = e2e::control_of<QLabel>(resource_id, series_data)->text().toStdString();
        return row;
    });
}

std::string title_of(int resource_id) {
    return on_gui([&] { return e2e::active_dialog(resource_id)->windowTitle().toStdString(); });
}

bool dialog_closed(int resource_id) {
    return e2e::wait_until([&] {
        return on_gui([&] {
            QWidget* modal = QApplication::activeModalWidget();
            return (modal == nullptr ||
                    modal->objectName() != platform::QtDialogs::dialog_object_name(resource_id)) &&
                   !run_control.setup_dialog_open;
        });
    });
}

constexpr std::array<int, 3> WIND_BOXES{1099, 1100, 1101};
constexpr int WIND_STATUS = 1111;
constexpr int WIND_SERIES_DATA = 1133;

TEST(SetupMenu, TimeSeriesSetupShowsAndTakesTheGridSteps) {
    e2e::start_program_once();
    e2e::run_script([] {
        e2e::choose_menu("&Time Series Setup");
        ASSERT_TRUE(e2e::dialog_shown(117));
        EXPECT_EQ(title_of(117), "Time Series Setup");
        EXPECT_TRUE(run_control.setup_dialog_open);
        EXPECT_EQ(row_on_screen(117, WIND_BOXES, WIND_STATUS, WIND_SERIES_DATA),
                  (RowOnScreen{1099, "OK", "Monthly"}));
        // The dialog as the program fills it.
        const QImage image = on_gui([] { return e2e::active_dialog(117)->grab().toImage(); });
        EXPECT_TRUE(image.save(QString(UDODA_ARTEFACT_DIR) + "/time_series_setup_117.png"));
        EXPECT_EQ(image.size(), QSize(600, 516));

        e2e::click(117, 1100);  // wind speed weekly
        EXPECT_EQ(row_on_screen(117, WIND_BOXES, WIND_STATUS, WIND_SERIES_DATA),
                  (RowOnScreen{1100, "ERR", "Monthly"}));
        e2e::click(117, platform::DIALOG_OK);
        ASSERT_TRUE(dialog_closed(117));
        EXPECT_TRUE(on_gui([] { return forcing_series[WIND_SPEED].need_entry; }));

        e2e::choose_menu("&Start Model");
        e2e::answer_box("Check time series setup menu for errors",
                        "Time Series Setup Inconsistency", platform::ANSWER_OK);

        // Back to monthly, then Cancel: the click stays.
        e2e::choose_menu("&Time Series Setup");
        ASSERT_TRUE(e2e::dialog_shown(117));
        EXPECT_EQ(row_on_screen(117, WIND_BOXES, WIND_STATUS, WIND_SERIES_DATA),
                  (RowOnScreen{1100, "ERR", "Monthly"}));
        e2e::click(117, 1099);
        EXPECT_EQ(row_on_screen(117, WIND_BOXES, WIND_STATUS, WIND_SERIES_DATA),
                  (RowOnScreen{1099, "OK", "Monthly"}));
        e2e::click(117, platform::DIALOG_CANCEL);
        ASSERT_TRUE(dialog_closed(117));
        EXPECT_EQ(on_gui([] { return forcing_series[WIND_SPEED].grid_step; }), MONTHLY);
        EXPECT_FALSE(on_gui([] { return forcing_series[WIND_SPEED].need_entry; }));
    });
}

TEST(SetupMenu, RestoreDefaultsWithYesAndWithNo) {
    e2e::start_program_once();
    e2e::run_script([] {
        on_gui([] { model_parameters.total_time_years = 3.0; });
        e2e::choose_menu("Restore &Default Parameters");
        ASSERT_TRUE(e2e::dialog_shown(111));
        EXPECT_EQ(title_of(111), "Reset Parameters to Default");
        e2e::click(111, platform::DIALOG_CANCEL);  // No
        // The menu routine runs on the GUI thread: once it has cleared the open-dialog
        // flag, it has returned or is showing its next window.
        ASSERT_TRUE(dialog_closed(111));
        EXPECT_TRUE(on_gui([] { return QApplication::activeModalWidget() == nullptr; }))
            << "a window was shown after No";
        EXPECT_EQ(on_gui([] { return model_parameters.total_time_years; }), 3.0);

        e2e::choose_menu("Restore &Default Parameters");
        ASSERT_TRUE(e2e::dialog_shown(111));
        e2e::click(111, platform::DIALOG_OK);  // Yes
        e2e::answer_box("Setup parameters reset to\ntheir default values", "Information",
                        platform::ANSWER_OK);
        ASSERT_TRUE(dialog_closed(111));
        EXPECT_EQ(on_gui([] { return model_parameters; }), restored_model_parameters());
    });
}

}  // namespace
