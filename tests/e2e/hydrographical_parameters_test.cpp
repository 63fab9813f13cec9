// "&Hydrographical Parameters" on the real Qt dialogs of the program: a monthly lake
// depth entered through dialog 105, a three-row profile typed point by point into dialog
// 119 (each point entered with Return in the combo box's edit), the profile viewed, OK
// in dialog 112, and a run. Its results file differs from that of the default set-up and
// equals the results of a fresh program (this test program started again in a process
// of its own) that reads a parameter file holding the same set-up.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_windowing.h"
#include "platform/qt/text_windows.h"
#include "platform/windowing.h"
#include "shell/run_commands.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace std::chrono_literals;
using platform::ANSWER_OK;
using platform::QtDialogs;

constexpr int HYDROGRAPHICAL = 112;
constexpr int MONTHLY = 105;
constexpr int PROFILE = 119;
constexpr int LAKE_DEPTH_BUTTON = 1063;
constexpr int JULY_EDIT = 1022;
constexpr int POINT_COUNT_EDIT = 1193;
constexpr int ENTER_PROFILE = 1064;
constexpr int VIEW_PROFILE = 1162;
constexpr int POINT_COMBO = 1192;
constexpr int POINTS_ENTERED = 1188;
constexpr int PROFILE_MESSAGE = 1235;
constexpr int OK = 1;

// The environment that makes the fresh-program test below do its work.
constexpr const char* FRESH_PARAMETERS = "UDODA_FRESH_PROGRAM_PARAMETERS";
constexpr const char* FRESH_RESULTS = "UDODA_FRESH_PROGRAM_RESULTS";

template <class Call>
auto on_gui(Call&& call) {
    return platform::qt::run_on_gui_thread(qApp, std::forward<Call>(call));
}

// The dialog with this resource id when it is the active modal window (GUI thread).
QDialog* active_dialog(int resource_id) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != QtDialogs::dialog_object_name(resource_id)) {
        return nullptr;
    }
    return qobject_cast<QDialog*>(modal);
}

template <class Widget>
Widget* control_of(int resource_id, int control_id) {
    QDialog* dialog = active_dialog(resource_id);
    return dialog == nullptr ? nullptr
                             : dialog->findChild<Widget*>(QtDialogs::control_object_name(control_id));
}

void wait_for_dialog(int resource_id) {
    ASSERT_TRUE(e2e::wait_until([&] { return on_gui([&] { return active_dialog(resource_id) != nullptr; }); }))
        << "dialog " << resource_id << " is not shown";
}

// Presses a button as a click does, queued: its routine may show dialogs of its own.
void press(int resource_id, int control_id) {
    const bool found = on_gui([&] {
        auto* button = control_of<QPushButton>(resource_id, control_id);
        if (button == nullptr) return false;
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        return true;
    });
    ASSERT_TRUE(found) << "no button " << control_id << " in dialog " << resource_id;
}

// Types into a line edit key by key, as a user does, after clearing it.
void type_keys(QLineEdit& edit, const std::string& text) {
    edit.clear();
    for (const char c : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(&edit, &key);
    }
}

void type_into_edit(int resource_id, int control_id, const std::string& text) {
    const bool typed = on_gui([&] {
        auto* edit = control_of<QLineEdit>(resource_id, control_id);
        if (edit == nullptr) return false;
        type_keys(*edit, text);
        return true;
    });
    ASSERT_TRUE(typed) << "no edit " << control_id << " in dialog " << resource_id;
}

// Types a point line into the combo box's edit and presses Return there.
void type_point_and_return(const std::string& line) {
    const bool typed = on_gui([&] {
        auto* combo = control_of<QComboBox>(PROFILE, POINT_COMBO);
        if (combo == nullptr || combo->lineEdit() == nullptr) return false;
        type_keys(*combo->lineEdit(), line);
        QCoreApplication::postEvent(combo->lineEdit(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        return true;
    });
    ASSERT_TRUE(typed) << "no combo box in dialog 119";
}

std::string label_text(int resource_id, int control_id) {
    return on_gui([&] {
        auto* label = control_of<QLabel>(resource_id, control_id);
        return label == nullptr ? std::string("<none>") : label->text().toStdString();
    });
}

std::vector<std::string> combo_items(int resource_id, int control_id) {
    return on_gui([&] {
        std::vector<std::string> items;
        if (auto* combo = control_of<QComboBox>(resource_id, control_id)) {
            for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
        }
        return items;
    });
}

void save_picture(int resource_id, const std::string& name) {
    const bool saved = on_gui([&] {
        QDialog* dialog = active_dialog(resource_id);
        return dialog != nullptr &&
               dialog->grab().save(QString::fromStdString(std::string(UDODA_ARTEFACT_DIR "/") + name));
    });
    EXPECT_TRUE(saved) << name;
}

std::string message_window_text() {
    return on_gui([] {
        auto& windowing = dynamic_cast<platform::qt::QtWindowing&>(platform::windowing());
        const QPlainTextEdit* text = windowing.text_windows().text_of(platform::MESSAGE_WINDOW_UNIT);
        return text == nullptr ? std::string("<closed>") : text->toPlainText().toStdString();
    });
}

// Reads a parameter file and names the results file through the menus.
void read_set_up(const std::string& parameter_path) {
    e2e::choose_menu("&Read VOC Parameter File");
    e2e::choose_file("Read Parameter File", parameter_path);
    e2e::answer_box("Parameter file read successfully", "Operation Status Report", ANSWER_OK);
}

// Names the results file, runs the model to its end and answers its boxes.
void run_into(const std::string& results_path) {
    e2e::choose_menu("&Save DOD Udoda results");
    e2e::choose_file("save model output to file", results_path);
    ASSERT_TRUE(e2e::wait_until([] { return results_file.results_file_open; }));
    e2e::choose_menu("&Start Model");
    e2e::answer_box("Run completed", "Model Status", ANSWER_OK);
    e2e::answer_box(results_path, "Closed Output File", ANSWER_OK);
    ASSERT_TRUE(e2e::wait_until([] { return !run_in_progress(); }));
}

// This test program started again, in a process of its own, with only the fresh-program
// test: it reads `parameter_path` and writes its run into `results_path`.
void run_fresh_program(const std::string& parameter_path, const std::string& results_path) {
    QProcess fresh;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(FRESH_PARAMETERS, QString::fromStdString(parameter_path));
    environment.insert(FRESH_RESULTS, QString::fromStdString(results_path));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    fresh.setProcessEnvironment(environment);
    fresh.setProcessChannelMode(QProcess::MergedChannels);
    fresh.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=FreshProgram.ReadsTheParameterFileAndRuns"});
    ASSERT_TRUE(fresh.waitForFinished(120000)) << "the fresh program did not end";
    EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();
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
        read_set_up(UDODA_TEST_DATA_DIR "/files/default_setup.par");
        run_into(default_results);

        e2e::choose_menu("&Hydrographical Parameters");
        wait_for_dialog(HYDROGRAPHICAL);
        save_picture(HYDROGRAPHICAL, "dialog_112_hydrographical_parameters.png");
        press(HYDROGRAPHICAL, LAKE_DEPTH_BUTTON);
        wait_for_dialog(MONTHLY);
        type_into_edit(MONTHLY, JULY_EDIT, "26.00");
        press(MONTHLY, OK);

        wait_for_dialog(HYDROGRAPHICAL);
        type_into_edit(HYDROGRAPHICAL, POINT_COUNT_EDIT, "3");
        press(HYDROGRAPHICAL, ENTER_PROFILE);
        wait_for_dialog(PROFILE);
        EXPECT_EQ(combo_items(PROFILE, POINT_COMBO).size(), 3u);
        for (std::size_t k = 0; k < PROFILE_LINES.size(); ++k) {
            type_point_and_return(PROFILE_LINES[k]);
            const std::string count = (k + 1 < 10 ? " " : "") + std::to_string(k + 1);
            EXPECT_TRUE(e2e::wait_until([&] { return label_text(PROFILE, POINTS_ENTERED) == count; }, 10s))
                << "Return did not enter " << PROFILE_LINES[k];
            EXPECT_EQ(label_text(PROFILE, PROFILE_MESSAGE), "Point OK");
        }
        EXPECT_EQ(combo_items(PROFILE, POINT_COMBO),
                  (std::vector<std::string>{"m1 30 9.1e6", "m2 12.5 4.75e6", "m3 0 1.5e6"}));
        save_picture(PROFILE, "dialog_119_profile_entered.png");
        // The start of a list item typed: Return still presses "Enter Point" (no
        // completion from the list takes it), which reads the line as it stands.
        type_point_and_return("m2");
        EXPECT_TRUE(e2e::wait_until([&] { return label_text(PROFILE, PROFILE_MESSAGE) != "Point OK"; }, 10s))
            << "Return did not reach Enter Point";
        EXPECT_EQ(label_text(PROFILE, PROFILE_MESSAGE),
                  "Error reading current data point\nvalid format is:\n  pnt#   depth   area");
        EXPECT_EQ(label_text(PROFILE, POINTS_ENTERED), " 3");
        press(PROFILE, OK);

        wait_for_dialog(HYDROGRAPHICAL);
        press(HYDROGRAPHICAL, VIEW_PROFILE);
        e2e::answer_box("Press OK\nto Continue", "Information", ANSWER_OK);
        wait_for_dialog(HYDROGRAPHICAL);
        listing = message_window_text();
        press(HYDROGRAPHICAL, OK);
        ASSERT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));

        run_into(entered_results);
    });

    EXPECT_EQ(listing,
              " Point Number     Depth (m)      Area (m^2)\n"
              "       1             30.000      0.9100E+07\n"
              "       2             12.500      0.4750E+07\n"
              "       3              0.000      0.1500E+07");
    EXPECT_EQ(message_window_text(), "<closed>") << "OK of dialog 112 closes the listing";

    run_fresh_program(UDODA_TEST_DATA_DIR "/setup/three_row_profile.par", fresh_results);
    const std::vector<std::string> entered = results_apart_from_carried_diagnostics(entered_results);
    ASSERT_EQ(entered.size(), 732u) << "the header and t = 0 to 730 days";
    EXPECT_NE(entered, results_apart_from_carried_diagnostics(default_results));
    EXPECT_EQ(entered, results_apart_from_carried_diagnostics(fresh_results));
}

// Does its work only when started by the test above, in a process of its own.
TEST(FreshProgram, ReadsTheParameterFileAndRuns) {
    const QString parameters = qEnvironmentVariable(FRESH_PARAMETERS);
    const QString results = qEnvironmentVariable(FRESH_RESULTS);
    if (parameters.isEmpty() || results.isEmpty()) GTEST_SKIP() << "started by another test";
    e2e::start_program_once();
    e2e::run_script([&] {
        read_set_up(parameters.toStdString());
        run_into(results.toStdString());
    });
}

}  // namespace
