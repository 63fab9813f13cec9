// "&Hydrographical Parameters" on the real Qt dialogs of the program: a monthly lake
// depth entered through dialog 105, a three-row profile typed point by point into dialog
// 119 (each point entered with Return in the combo box's edit), the profile viewed, OK
// in dialog 112, and a run. Its results file differs from that of the default set-up and
// equals the results of a fresh program (this test program started again in a process
// of its own) that reads a parameter file holding the same set-up. And a mixed layer read
// from a file at the lake depth of a lake deeper in January than after: taken by dialog
// 105 without typing, refused 0.01 m deeper.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/qt/qt_windowing.h"
#include "platform/qt/text_windows.h"
#include "platform/windowing.h"
#include "tests/e2e/fresh_program.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace std::chrono_literals;
using platform::ANSWER_OK;

// The dialogs: Hydrographical Parameters, a monthly series, the lake profile.
constexpr int HYDROGRAPHICAL = 112, MONTHLY = 105, PROFILE = 119;
// Their controls: of dialog 112, of 105, of 119, and the OK of each.
constexpr int LAKE_DEPTH_BUTTON = 1063, MIXED_LAYER_BUTTON = 1061, POINT_COUNT_EDIT = 1193,
              ENTER_PROFILE = 1064, VIEW_PROFILE = 1162;
constexpr int JANUARY_EDIT = 1020, JULY_EDIT = 1022;
constexpr int POINT_COMBO = 1192, POINTS_ENTERED = 1188, PROFILE_MESSAGE = 1235;
constexpr int OK = 1, CANCEL = 2;

// The environment that makes the fresh-program test below do its work.
constexpr const char* FRESH_PARAMETERS = "UDODA_FRESH_PROGRAM_PARAMETERS";
constexpr const char* FRESH_RESULTS = "UDODA_FRESH_PROGRAM_RESULTS";

// Types a point line into the combo box's edit and presses Return there.
void type_point_and_return(const std::string& line) {
    const bool typed = e2e::on_gui([&] {
        auto* combo = e2e::control_of<QComboBox>(PROFILE, POINT_COMBO);
        if (combo == nullptr || combo->lineEdit() == nullptr) return false;
        e2e::send_keys(*combo->lineEdit(), line);
        QCoreApplication::postEvent(combo->lineEdit(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        return true;
    });
    ASSERT_TRUE(typed) << "no combo box in dialog 119";
}

std::vector<std::string> combo_items(int resource_id, int control_id) {
    return e2e::on_gui([&] {
        std::vector<std::string> items;
        if (auto* combo = e2e::control_of<QComboBox>(resource_id, control_id)) {
            for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
        }
        return items;
    });
}

std::string message_window_text() {
    return e2e::on_gui([] {
        const QPlainTextEdit* text =
            e2e::qt_windowing().text_windows().text_of(platform::MESSAGE_WINDOW_UNIT);
        return text == nullptr ? std::string("<closed>") : text->toPlainText().toStdString();
    });
}

// A results file with the water-balance columns 15 to 22 of its time-0 line taken out:
// they show what the last evaluation of the model equations left, which at time 0 is
// the previous run's (0 only in a program's first run).
std::vector<std::string> results_apart_from_carried_diagnostics(const std::string& path) {
    std::vector<std::string> lines = test_support::split_lines(test_support::read_file_bytes(path));
    if (lines.size() < 2) return lines;
    std::istringstream fields(lines[1]);
    std::string field;
    std::string kept;
    for (int column = 1; fields >> field; ++column) {
        kept += column >= 15 && column <= 22 ? std::string(" -") : " " + field;
    }
    lines[1] = kept;
    return lines;
}

const std::vector<std::string> PROFILE_LINES = {"1 30 9.1e6", "2 12.5 4.75e6", "3 0 1.5e6"};

TEST(HydrographicalParameters, SetUpEnteredThroughTheDialogsRunsAsTheSameSetUpReadFromAFile) {
    e2e::start_program_once();
    test_support::TemporaryDirectory directory;
    const std::string default_results = directory.file("default.dat");
    const std::string entered_results = directory.file("entered.dat");
    const std::string fresh_results = directory.file("fresh.dat");
    std::string listing;

    e2e::run_script([&] {
        e2e::read_parameter_file(UDODA_TEST_DATA_DIR "/files/default_setup.par");
        e2e::run_into(default_results);

        e2e::choose_menu("&Hydrographical Parameters");
        ASSERT_TRUE(e2e::dialog_shown(HYDROGRAPHICAL));
        e2e::save_picture(HYDROGRAPHICAL, "dialog_112_hydrographical_parameters.png");
        e2e::click(HYDROGRAPHICAL, LAKE_DEPTH_BUTTON);
        ASSERT_TRUE(e2e::dialog_shown(MONTHLY));
        e2e::type_keys(MONTHLY, JULY_EDIT, "26.00");
        e2e::click(MONTHLY, OK);

        ASSERT_TRUE(e2e::dialog_shown(HYDROGRAPHICAL));
        e2e::type_keys(HYDROGRAPHICAL, POINT_COUNT_EDIT, "3");
        e2e::click(HYDROGRAPHICAL, ENTER_PROFILE);
        ASSERT_TRUE(e2e::dialog_shown(PROFILE));
        EXPECT_EQ(combo_items(PROFILE, POINT_COMBO).size(), 3u);
        for (std::size_t k = 0; k < PROFILE_LINES.size(); ++k) {
            type_point_and_return(PROFILE_LINES[k]);
            const std::string count = (k + 1 < 10 ? " " : "") + std::to_string(k + 1);
            EXPECT_TRUE(e2e::wait_until([&] { return e2e::text_of(PROFILE, POINTS_ENTERED) == count; }, 10s))
                << "Return did not enter " << PROFILE_LINES[k];
            EXPECT_EQ(e2e::text_of(PROFILE, PROFILE_MESSAGE), "Point OK");
        }
        EXPECT_EQ(combo_items(PROFILE, POINT_COMBO),
                  (std::vector<std::string>{"m1 30 9.1e6", "m2 12.5 4.75e6", "m3 0 1.5e6"}));
        e2e::save_picture(PROFILE, "dialog_119_profile_entered.png");
        // The start of a list item typed: Return still presses "Enter Point" (no
        // completion from the list takes it), which reads the line as it stands.
        type_point_and_return("m2");
        EXPECT_TRUE(e2e::wait_until([&] { return e2e::text_of(PROFILE, PROFILE_MESSAGE) != "Point OK"; }, 10s))
            << "Return did not reach Enter Point";
        EXPECT_EQ(e2e::text_of(PROFILE, PROFILE_MESSAGE),
                  "Error reading current data point\nvalid format is:\n  pnt#   depth   area");
        EXPECT_EQ(e2e::text_of(PROFILE, POINTS_ENTERED), " 3");
        e2e::click(PROFILE, OK);

        ASSERT_TRUE(e2e::dialog_shown(HYDROGRAPHICAL));
        e2e::click(HYDROGRAPHICAL, VIEW_PROFILE);
        e2e::answer_box("Press OK\nto Continue", "Information", ANSWER_OK);
        ASSERT_TRUE(e2e::dialog_shown(HYDROGRAPHICAL));
        listing = message_window_text();
        e2e::click(HYDROGRAPHICAL, OK);
        ASSERT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));

        e2e::run_into(entered_results);
    });

    EXPECT_EQ(listing,
              " Point Number     Depth (m)      Area (m^2)\n"
              "       1             30.000      0.9100E+07\n"
              "       2             12.500      0.4750E+07\n"
              "       3              0.000      0.1500E+07");
    EXPECT_EQ(message_window_text(), "<closed>") << "OK of dialog 112 closes the listing";

    e2e::run_fresh_program("FreshProgram.ReadsTheParameterFileAndRuns",
                           {{FRESH_PARAMETERS, UDODA_TEST_DATA_DIR "/setup/three_row_profile.par"},
                            {FRESH_RESULTS, fresh_results}},
                           120s);
    const std::vector<std::string> entered = results_apart_from_carried_diagnostics(entered_results);
    ASSERT_EQ(entered.size(), 732u) << "the header and t = 0 to 730 days";
    EXPECT_NE(entered, results_apart_from_carried_diagnostics(default_results));
    EXPECT_EQ(entered, results_apart_from_carried_diagnostics(fresh_results));
}

// The built-in set-up with the lake 28.00 m deep in January and 27.90 m in the other
// months, and the mixed layer at the lake depth from November to January.
std::string winter_lake_set_up() {
    std::string text = test_support::read_file_bytes(UDODA_TEST_DATA_DIR "/files/default_setup.par");
    const auto replace_line_after = [&text](const std::string& label, const std::string& line) {
        const std::size_t start = text.find(label + "\r\n") + label.size() + 2;
        text.replace(start, text.find("\r\n", start) - start, line);
    };
    replace_line_after(" 1 Monthly Averaged Mixed Layer Depths in meters",
                       "   28.00    2.00    3.00    6.00    7.00    8.00    9.00    9.00"
                       "   10.00   14.00   27.90   27.90");
    replace_line_after(" 1 Monthly Averaged Lake Depths in meters",
                       "   28.00   27.90   27.90   27.90   27.90   27.90   27.90   27.90"
                       "   27.90   27.90   27.90   27.90");
    return text;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// That set-up read from a file: dialog 105 of the mixed layer closed by OK without
// typing takes it as read. January typed 0.01 m deeper lies above the lake on the days
// before mid-January: refused with the report of the splined series, and Cancel goes
// back to dialog 112 with the mixed layer as read.
TEST(HydrographicalParameters, AMixedLayerReadFromAFilePassesDialog105AndOneDeeperIsRefused) {
    e2e::start_program_once();
    test_support::TemporaryDirectory directory;
    const std::string path = directory.file("winter_lake.par");
    test_support::write_file_bytes(path, winter_lake_set_up());
    std::vector<double> read;
    e2e::run_script([&] {
        e2e::read_parameter_file(path);
        read = e2e::on_gui([] { return forcing_series[MIXED_LAYER_DEPTH].values; });
        e2e::choose_menu("&Hydrographical Parameters");
        ASSERT_TRUE(e2e::next_dialog(HYDROGRAPHICAL));
        e2e::click(HYDROGRAPHICAL, MIXED_LAYER_BUTTON);
        ASSERT_TRUE(e2e::next_dialog(MONTHLY));
        EXPECT_EQ(e2e::text_of(MONTHLY, JANUARY_EDIT), "       28.00");
        e2e::click(MONTHLY, OK);
        ASSERT_TRUE(e2e::next_dialog(HYDROGRAPHICAL)) << "an OK without typing was refused";
        EXPECT_FALSE(e2e::text_window_view("TIME SERIES INPUT ERRORS").open);

        e2e::click(HYDROGRAPHICAL, MIXED_LAYER_BUTTON);
        ASSERT_TRUE(e2e::next_dialog(MONTHLY));
        e2e::type_keys(MONTHLY, JANUARY_EDIT, "28.01");
        e2e::click(MONTHLY, OK);
        e2e::answer_box(" Error in time series\nCheck error window and re-enter",
                        " PARAMETER SETUP ERROR", ANSWER_OK);
        ASSERT_TRUE(e2e::next_dialog(MONTHLY));
        EXPECT_EQ(e2e::text_of(MONTHLY, JANUARY_EDIT), "28.01");
        const e2e::TextWindowView report = e2e::text_window_view("TIME SERIES INPUT ERRORS");
        EXPECT_TRUE(has_line(report.lines, " Error in splined Mixed Layer Depth time series"));
        EXPECT_TRUE(has_line(report.lines, "  LD >= MLD"));
        EXPECT_FALSE(has_line(report.lines, " Error reading Mixed-Layer Depth for Month:  1"));
        e2e::click(MONTHLY, CANCEL);
        ASSERT_TRUE(e2e::next_dialog(HYDROGRAPHICAL)) << "Cancel did not end the entry";
        e2e::click(HYDROGRAPHICAL, OK);
        ASSERT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
    });
    EXPECT_EQ(read[0], 28.0);
    EXPECT_EQ(read[10], 27.9);
    EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values, read);
}

// Does its work only when started by the test above, in a process of its own.
TEST(FreshProgram, ReadsTheParameterFileAndRuns) {
    const QString parameters = qEnvironmentVariable(FRESH_PARAMETERS);
    const QString results = qEnvironmentVariable(FRESH_RESULTS);
    if (parameters.isEmpty() || results.isEmpty()) GTEST_SKIP() << "started by another test";
    e2e::start_program_once();
    e2e::run_script([&] {
        e2e::read_parameter_file(parameters.toStdString());
        e2e::run_into(results.toStdString());
    });
}

}  // namespace
