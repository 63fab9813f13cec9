// The series entry on the real Qt dialogs under the offscreen platform, reached from the
// "Enter Data" buttons of a parent dialog that the test shows: a monthly VOC input typed
// into dialog 105 with one bad month, its report and the corrected month; the water
// temperature switched to daily in Time Series Setup and a daily file loaded and graphed
// in dialog 118; then a run that uses both series, compared with the run before them.
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_windowing.h"
#include "platform/qt/text_windows.h"
#include "platform/windowing.h"
#include "shell/setup/series_entry.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::ANSWER_OK;
using namespace std::chrono_literals;

// ---- The parent dialog the test shows ---------------------------------------------------

// One show of parent `id` as its family would show it, with a stand-in OK that closes
// it, queued to the GUI thread so that the script can drive it. The dialog, its routines
// and the promise of the show's end live on the GUI thread; the script only waits on the
// promise's future.
class ParentShow {
public:
    explicit ParentShow(int id) {
        auto ended = std::make_shared<std::promise<void>>();
        ended_ = ended->get_future();
        platform::qt::post_to_gui_thread(&e2e::qt_windowing().frame(), [id, ended] {
            set_parent_routines(id, {.ok = [](platform::Dialog& dialog, int, platform::DialogEvent) {
                                         dialog.set_return_value(1);
                                         dialog.close();
                                     }});
            platform::Dialog parent;
            parent.load(id);
            attach_parent_routines(parent);
            show_series_status(1, SERIES_COUNT, parent);
            parent.show_modal();
            parent.release();
            ended->set_value();
        });
    }

    // Waits until the parent's modal show has returned; false after the timeout.
    bool ended() { return ended_.wait_for(60s) == std::future_status::ready; }

private:
    std::future<void> ended_;
};

// ---- Set-up and runs through the menus ---------------------------------------------------

std::vector<std::string> file_lines(const std::string& path) {
    return test_support::split_lines(test_support::read_file_bytes(path));
}

// The built-in set-up as a parameter file, run for one year.
std::string one_year_set_up() {
    std::string text = test_support::read_file_bytes(UDODA_TEST_DATA_DIR "/files/default_setup.par");
    const std::string years_label = " Total model runtime in years\r\n";
    const std::size_t years = text.find(years_label) + years_label.size();
    text.replace(years, 12, platform::blank_padded("1.000", 12));
    return text;
}

// Column `k` (from 0) of a results line, its values split at blanks.
std::string column(const std::string& line, std::size_t k) {
    std::istringstream values(line);
    std::string value;
    for (std::size_t i = 0; i <= k; ++i) values >> value;
    return value;
}

int drawn_pixels(const QImage& image) {
    int drawn = 0;
    for (int y = 16; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) drawn += image.pixelIndex(x, y) != 0 ? 1 : 0;
    }
    return drawn;
}

constexpr std::size_t EPILIMNION_COLUMN = 1, VOLUME_COLUMN = 3, WATER_TEMPERATURE_COLUMN = 6,
                      INPUT_COLUMN = 10;

class SeriesEntryEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { e2e::start_program_once(); }

    test_support::TemporaryDirectory directory_;
};

// Dialog 105 from "Enter Data" 1014 of dialog 102: March typed as a word is reported in
// the message window and a box, shown again as typed, corrected and stored.
void enter_monthly_voc_input() {
    ParentShow parent(VOC_PARAMETERS_DIALOG);
    ASSERT_TRUE(e2e::next_dialog(102));
    e2e::click(102, 1014);
    ASSERT_TRUE(e2e::next_dialog(105));
    EXPECT_EQ(e2e::text_of(105, MONTHLY_TITLE_TEXT), "Direct VOC Input to Epilimnion");
    EXPECT_EQ(e2e::text_of(105, 1020), "        0.00");
    EXPECT_EQ(e2e::text_of(105, 1032), " kg/month");
    for (const int edit : MONTH_VALUE_EDITS) e2e::type(105, edit, "50");
    e2e::type(105, 1029, "fifty");
    e2e::click(105, platform::DIALOG_OK);
    e2e::answer_box(" Error in time series\nCheck error window and re-enter",
                    " PARAMETER SETUP ERROR", ANSWER_OK);
    ASSERT_TRUE(e2e::next_dialog(105));
    EXPECT_EQ(e2e::text_of(105, 1029), "fifty");
    EXPECT_EQ(e2e::text_of(105, 1020), "50");
    const std::string report = e2e::on_gui([] {
        platform::qt::TextWindows& windows = e2e::qt_windowing().text_windows();
        QPlainTextEdit* text = windows.text_of(platform::MESSAGE_WINDOW_UNIT);
        QMdiSubWindow* window = windows.window_of(platform::MESSAGE_WINDOW_UNIT);
        if (text == nullptr || window == nullptr) return std::string();
        return window->windowTitle().toStdString() + "\n" + text->toPlainText().toStdString();
    });
    EXPECT_EQ(report.substr(0, report.find('\n')), "TIME SERIES INPUT ERRORS");
    EXPECT_NE(report.find(" Error reading VOC Input for Month:  3"), std::string::npos) << report;
    EXPECT_NE(report.find(" VOC Input dialog entry:  fifty  is invalid"), std::string::npos);
    e2e::type(105, 1029, "50");
    e2e::click(105, platform::DIALOG_OK);
    ASSERT_TRUE(e2e::next_dialog(102));
    EXPECT_FALSE(e2e::on_gui([] {
        return e2e::qt_windowing().text_windows().window_of(platform::MESSAGE_WINDOW_UNIT) != nullptr;
    }));
    e2e::click(102, platform::DIALOG_OK);
    ASSERT_TRUE(parent.ended());
}

// The water temperature switched to daily in Time Series Setup; then dialog 118 from
// "Enter Data" 1062 of dialog 112: the daily file loaded, graphed, and taken with OK.
void load_and_graph_daily_water_temperature() {
    e2e::choose_menu("&Time Series Setup");
    ASSERT_TRUE(e2e::next_dialog(117));
    e2e::click(117, 1095);  // the water temperature's "Daily" box
    EXPECT_TRUE(e2e::wait_until([] { return e2e::text_of(117, 1109) == "ERR"; }));
    e2e::click(117, platform::DIALOG_OK);
    ParentShow parent(HYDROGRAPHICAL_DIALOG);
    ASSERT_TRUE(e2e::next_dialog(112));
    EXPECT_EQ(e2e::text_of(112, 1147), "Monthly");
    EXPECT_EQ(e2e::text_of(112, 1148), "Daily");
    EXPECT_EQ(e2e::text_of(112, 1150), "YES");
    e2e::click(112, 1062);
    ASSERT_TRUE(e2e::next_dialog(118));
    EXPECT_EQ(e2e::text_of(118, 1185), "Epilimnion Temperature Time Series File Entry");
    EXPECT_EQ(e2e::text_of(118, 1228), "degrees Celsius");
    e2e::type(118, 1164, UDODA_TEST_DATA_DIR "/setup");
    e2e::type(118, 1165, "daily_water_temp.dat");
    e2e::click(118, 1233);
    EXPECT_TRUE(e2e::wait_until(
        [] { return e2e::text_of(118, 1167) == "Data Loaded from File: daily_water_temp.dat"; }));
    e2e::click(118, 1232);
    e2e::ModalWindow box;
    ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, box));
    const QImage graph = e2e::main_window_image();
    EXPECT_TRUE(graph.save(UDODA_ARTEFACT_DIR "/series_graph_from_dialog_118.png"));
    EXPECT_GT(drawn_pixels(graph), 1000) << "no graph drawn";
    EXPECT_EQ(e2e::main_window_rows().at(0), " Time Series Data Display");
    e2e::answer_box("Press OK to Continue", "Pause", ANSWER_OK);
    const std::string title_row =
        " " + std::string(platform::trim_trailing_blanks(model_parameters.run_title));
    EXPECT_TRUE(e2e::wait_until([&] { return e2e::main_window_rows().at(0) == title_row; }));
    EXPECT_EQ(drawn_pixels(e2e::main_window_image()), 0) << "the graph is still shown";
    e2e::click(118, platform::DIALOG_OK);
    ASSERT_TRUE(e2e::next_dialog(112));
    EXPECT_EQ(e2e::text_of(112, 1147), "Daily");
    EXPECT_EQ(e2e::text_of(112, 1150), "NO");
    e2e::click(112, platform::DIALOG_OK);
    ASSERT_TRUE(parent.ended());
}

// The report of dialog 105's failed months as the user meets it: the box, then the
// window's lines, then the dialog with the texts typed.
void expect_wind_speed_report_and_dialog() {
    e2e::answer_box(" Error in time series\nCheck error window and re-enter",
                    " PARAMETER SETUP ERROR", ANSWER_OK);
    ASSERT_TRUE(e2e::next_dialog(105));
    EXPECT_EQ(e2e::text_of(105, 1029), "abc");
    EXPECT_EQ(e2e::text_of(105, 1028), "-1");
    const e2e::TextWindowView report = e2e::text_window_view("TIME SERIES INPUT ERRORS");
    ASSERT_TRUE(report.open);
    const auto has = [&](const std::string& line) {
        return std::find(report.lines.begin(), report.lines.end(), line) != report.lines.end();
    };
    EXPECT_TRUE(has(" Error reading Wind Speed for Month:  3"));
    EXPECT_TRUE(has(" Error reading Wind Speed for Month: 11"));
    EXPECT_TRUE(has(" Wind Speed dialog entry:  -1  is invalid"));
}

// Dialog 105 on the wind speed with March typed as "abc" and November as "-1": OK brings
// the report and the dialog again; Cancel there ends the entry with the series as it
// was, and the next entry opens on the values held; an OK with the months mended
// stores them.
TEST_F(SeriesEntryEndToEnd, CancelAfterAFailedOkEndsTheEntryWithTheSeriesUnchanged) {
    const std::vector<double> before = forcing_series[WIND_SPEED].values;
    e2e::run_script([&] {
        ParentShow parent(METEOROLOGICAL_DIALOG);
        ASSERT_TRUE(e2e::next_dialog(103));
        e2e::click(103, 1017);
        ASSERT_TRUE(e2e::next_dialog(105));
        e2e::type(105, 1029, "abc");
        e2e::type(105, 1028, "-1");
        e2e::click(105, platform::DIALOG_OK);
        expect_wind_speed_report_and_dialog();
        e2e::click(105, platform::DIALOG_CANCEL);
        ASSERT_TRUE(e2e::next_dialog(103));
        EXPECT_EQ(forcing_series[WIND_SPEED].values, before);
        e2e::click(103, 1017);
        ASSERT_TRUE(e2e::next_dialog(105));
        EXPECT_EQ(e2e::text_of(105, 1029),
                  platform::format_fixed_read_back(before[2], 12, 2));
        e2e::type(105, 1029, "3");
        e2e::type(105, 1028, "11");
        e2e::click(105, platform::DIALOG_OK);
        ASSERT_TRUE(e2e::next_dialog(103));
        e2e::click(103, platform::DIALOG_OK);
        ASSERT_TRUE(parent.ended());
    });
    EXPECT_EQ(forcing_series[WIND_SPEED].values[2], 3.0);
    EXPECT_EQ(forcing_series[WIND_SPEED].values[10], 11.0);
}

TEST_F(SeriesEntryEndToEnd, SeriesEnteredInTheDialogsDriveTheNextRun) {
    const std::string parameter_path = directory_.file("one_year.par");
    const std::string before_path = directory_.file("before.dat");
    const std::string after_path = directory_.file("after.dat");
    test_support::write_file_bytes(parameter_path, one_year_set_up());
    e2e::run_script([&] {
        e2e::read_parameter_file(parameter_path);
        e2e::run_into(before_path);
        enter_monthly_voc_input();
        load_and_graph_daily_water_temperature();
        e2e::run_into(after_path);
    });

    EXPECT_EQ(forcing_series[VOC_INPUT].values, std::vector<double>(12, 50.0));
    EXPECT_TRUE(forcing_series[WATER_TEMPERATURE].from_file);
    const std::vector<std::string> before = file_lines(before_path);
    const std::vector<std::string> after = file_lines(after_path);
    ASSERT_EQ(before.size(), 367u);  // the header and t = 0 to 365 days
    ASSERT_EQ(after.size(), before.size());
    // Day 200 (line 202): the input and the water temperature come from the new series,
    // the epilimnion concentration follows; the layer volumes stay as they were.
    const std::string& was = before[201];
    const std::string& is = after[201];
    EXPECT_EQ(column(is, 0), "200.00");
    EXPECT_NE(column(is, INPUT_COLUMN), column(was, INPUT_COLUMN));
    EXPECT_NE(column(is, WATER_TEMPERATURE_COLUMN), column(was, WATER_TEMPERATURE_COLUMN));
    EXPECT_NE(column(is, EPILIMNION_COLUMN), column(was, EPILIMNION_COLUMN));
    EXPECT_EQ(column(is, VOLUME_COLUMN), column(was, VOLUME_COLUMN));
}

// Dialog 105 on the built-in set-up shows each value in the digits it is held with: the
// pressure, the water temperature and the wind in their usual texts; a value whose text
// is longer than its edit shows the text's first characters. Pictures of the three.
struct ShownSeries {
    int parent;
    int button;
    const char* january;  // the January edit's text
    const char* picture;
};

void show_monthly_dialogs_on_the_built_in_set_up() {
    e2e::read_parameter_file(UDODA_TEST_DATA_DIR "/files/default_setup.par");
    const int january = MONTH_VALUE_EDITS[0];
    for (const ShownSeries& c :
         {ShownSeries{METEOROLOGICAL_DIALOG, 1019, "      0.9883", "dialog_105_pressure.png"},
          ShownSeries{HYDROGRAPHICAL_DIALOG, 1062, "       14.60", "dialog_105_water_temperature.png"},
          ShownSeries{METEOROLOGICAL_DIALOG, 1017, "        2.07", "dialog_105_wind.png"}}) {
        ParentShow parent(c.parent);
        ASSERT_TRUE(e2e::next_dialog(c.parent));
        e2e::click(c.parent, c.button);
        ASSERT_TRUE(e2e::next_dialog(105));
        EXPECT_EQ(e2e::text_of(105, january), c.january) << c.picture;
        e2e::save_picture(105, c.picture);
        e2e::click(105, platform::DIALOG_OK);
        ASSERT_TRUE(e2e::next_dialog(c.parent));
        e2e::click(c.parent, platform::DIALOG_OK);
        ASSERT_TRUE(parent.ended());
    }

    const std::vector<double> held = forcing_series[AIR_TEMPERATURE].values;
    e2e::on_gui([] { forcing_series[AIR_TEMPERATURE].values.assign(12, -1.2345678901234567e-123); });
    ParentShow parent(METEOROLOGICAL_DIALOG);
    ASSERT_TRUE(e2e::next_dialog(METEOROLOGICAL_DIALOG));
    e2e::click(METEOROLOGICAL_DIALOG, 1018);
    ASSERT_TRUE(e2e::next_dialog(105));
    EXPECT_EQ(e2e::text_of(105, january), "-1.2345678901234567e-123");
    const int cursor = e2e::on_gui([] {
        const QLineEdit* edit = e2e::control_of<QLineEdit>(105, january);
        return edit == nullptr ? -1 : edit->cursorPosition();
    });
    EXPECT_EQ(cursor, 0) << "the edit shows the text from its first character";
    e2e::save_picture(105, "dialog_105_long_text.png");
    e2e::click(105, platform::DIALOG_CANCEL);
    ASSERT_TRUE(e2e::next_dialog(METEOROLOGICAL_DIALOG));
    e2e::click(METEOROLOGICAL_DIALOG, platform::DIALOG_OK);
    ASSERT_TRUE(parent.ended());
    e2e::on_gui([held] { forcing_series[AIR_TEMPERATURE].values = held; });
}

TEST_F(SeriesEntryEndToEnd, MonthlyDialogShowsTheBuiltInValuesAndLongTextsFromTheirStart) {
    e2e::run_script(show_monthly_dialogs_on_the_built_in_set_up);
}

}  // namespace
