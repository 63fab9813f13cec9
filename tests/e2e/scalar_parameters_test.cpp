// The meteorological, runtime and VOC parameter dialogs and the solubility dialog on the
// real Qt dialogs under the offscreen platform, reached through the Setup menu: pictures
// of the dialogs as the program fills them at start; then a set-up typed into them (one
// refused value first), written to a parameter file, run, and read back by a fresh
// program, which must hold the same set-up and write the same results file. The typing
// program first passes its built-in set-up through a parameter file, so that the values
// not typed are held to the digits a file keeps, as the fresh program will hold them.
//
// The fresh program is this test program started again on one test, with the paths in
// its environment; that test does nothing when started without them.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_windowing.h"
#include "platform/windowing.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::ANSWER_OK;

constexpr const char* FRESH_PROGRAM_TEST = "ScalarParametersFreshProgram.ReadsTheFileRunsAndDescribesItsSetUp";
constexpr const char* PARAMETER_FILE_VARIABLE = "UDODA_E2E_PARAMETER_FILE";
constexpr const char* RESULTS_FILE_VARIABLE = "UDODA_E2E_RESULTS_FILE";
constexpr const char* SET_UP_FILE_VARIABLE = "UDODA_E2E_SET_UP_FILE";

platform::qt::QtWindowing& qt_windowing() {
    return dynamic_cast<platform::qt::QtWindowing&>(platform::windowing());
}

template <class Call>
auto gui(Call&& call) {
    return platform::qt::run_on_gui_thread(&qt_windowing().frame(), std::forward<Call>(call));
}

// ---- The user at the dialogs (script thread) -------------------------------------------

QDialog* shown_dialog(int id) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() ||
        dialog->objectName() != platform::QtDialogs::dialog_object_name(id)) {
        return nullptr;
    }
    return dialog;
}

// Waits for a showing of dialog `id` not met before.
void await_dialog(int id) {
    const bool shown = e2e::wait_until([id] {
        return gui([id] {
            QDialog* dialog = shown_dialog(id);
            if (dialog == nullptr || dialog->property("met").isValid()) return false;
            dialog->setProperty("met", true);
            return true;
        });
    });
    ASSERT_TRUE(shown) << "dialog " << id << " was not shown";
}

template <class Widget>
Widget* widget(int id, int control_id) {
    QDialog* dialog = shown_dialog(id);
    return dialog == nullptr ? nullptr
                             : dialog->findChild<Widget*>(
                                   platform::QtDialogs::control_object_name(control_id));
}

// Clicks a button, queued: its routine may show boxes and dialogs of its own.
void press(int id, int control_id) {
    const bool found = gui([&] {
        auto* button = widget<QAbstractButton>(id, control_id);
        if (button == nullptr) return false;
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        return true;
    });
    ASSERT_TRUE(found) << "no button " << control_id << " in dialog " << id;
}

void type(int id, int control_id, const std::string& text) {
    const bool found = gui([&] {
        auto* edit = widget<QLineEdit>(id, control_id);
        if (edit == nullptr) return false;
        edit->setText(QString::fromStdString(text));
        return true;
    });
    ASSERT_TRUE(found) << "no edit " << control_id << " in dialog " << id;
}

std::string shown_text(int id, int control_id) {
    return gui([&] {
        if (auto* edit = widget<QLineEdit>(id, control_id)) return edit->text().toStdString();
        if (auto* label = widget<QLabel>(id, control_id)) return label->text().toStdString();
        return std::string("<no control>");
    });
}

bool radio_checked(int id, int control_id) {
    return gui([&] {
        auto* radio = widget<QRadioButton>(id, control_id);
        return radio != nullptr && radio->isChecked();
    });
}

void save_picture(int id, const std::string& name) {
    const bool saved = gui([&] {
        QDialog* dialog = shown_dialog(id);
        return dialog != nullptr &&
               dialog->grab().save(QString(UDODA_ARTEFACT_DIR) + "/" +
                                   QString::fromStdString(name));
    });
    EXPECT_TRUE(saved) << name;
}

// ---- The set-up as text, for comparing two programs ---------------------------------

// Every record that a parameter file carries: of the two parameterisations, only the
// coefficients of the method in force.
std::string describe_set_up() {
    const ModelParameters& p = model_parameters;
    std::ostringstream out;
    out.precision(17);
    out << "years " << p.total_time_years << " step " << p.output_step_days << " tolerance "
        << p.tolerance << " weight " << p.molecular_weight << " concentration "
        << p.initial_concentration << " humidity " << p.relative_humidity << "\ndiffusivity "
        << p.diffusivity_method << ':';
    if (p.diffusivity_method == SCHMIDT_POLYNOMIAL) {
        out << ' ' << p.schmidt_d0 << ' ' << p.schmidt_d1 << ' ' << p.schmidt_d2 << ' '
            << p.schmidt_d3;
    } else {
        out << ' ' << p.molar_volume;
    }
    out << "\nsolubility " << p.solubility_method << ':';
    if (p.solubility_method == OSTWALD_POLYNOMIAL) {
        out << ' ' << p.ostwald_a0 << ' ' << p.ostwald_a1 << ' ' << p.ostwald_a2 << ' '
            << p.ostwald_b1 << ' ' << p.ostwald_b2 << ' ' << p.ostwald_b3 << " salinity "
            << p.salinity;
    } else {
        out << ' ' << p.solubility_a << ' ' << p.solubility_b;
    }
    out << "\ntitle [" << p.run_title << "]\ncomment 1 [" << p.comment_1 << "]\ncomment 2 ["
        << p.comment_2 << "]\n";
    for (int s = 1; s <= SERIES_COUNT; ++s) {
        const ForcingSeries& series = forcing_series[s];
        out << "series " << s << " grid " << series.grid_step << " points " << series.npoints
            << " need " << series.need_entry << ':';
        for (double v : series.values) out << ' ' << v;
        out << '\n';
    }
    for (const ProfilePoint& point : lake_profile.points) {
        out << "profile " << point.level << ' ' << point.area << '\n';
    }
    return out.str();
}

std::string file_text(const std::string& path) { return test_support::read_file_bytes(path); }

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A run through the menus into `results_path`, to its end.
void run_into(const std::string& results_path) {
    e2e::choose_menu("&Save DOD Udoda results");
    e2e::choose_file("save model output to file", results_path);
    ASSERT_TRUE(e2e::wait_until([] { return results_file.results_file_open; }));
    e2e::choose_menu("&Start Model");
    e2e::answer_box("Run completed", "Model Status", ANSWER_OK);
    e2e::answer_box(results_path, "Closed Output File", ANSWER_OK);
    EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
}

class ScalarParametersE2e : public ::testing::Test {
protected:
    void SetUp() override { e2e::start_program_once(); }
};

// ---- Pictures at start -----------------------------------------------------------------

TEST_F(ScalarParametersE2e, DialogsAsFilledAtStart) {
    e2e::run_script([] {
        e2e::choose_menu("Me&teorological Parameters");
        await_dialog(103);
        EXPECT_EQ(shown_text(103, 1242), "  70.00");
        EXPECT_EQ(shown_text(103, 1173), "NO");
        save_picture(103, "dialog_103_meteorological_parameters.png");
        press(103, 2);

        e2e::choose_menu("&Runtime Parameters");
        await_dialog(110);
        EXPECT_EQ(shown_text(110, 1053), "     0.1000E-07");
        save_picture(110, "dialog_110_runtime_parameters.png");
        press(110, 2);

        e2e::choose_menu("&VOC Parameters");
        await_dialog(102);
        EXPECT_EQ(shown_text(102, 1066), "   88.150");
        save_picture(102, "dialog_102_voc_parameters.png");
        press(102, 1055);  // Modify D
        await_dialog(113);
        EXPECT_TRUE(radio_checked(113, 1069));
        EXPECT_EQ(shown_text(113, 1075), "   129.4");
        EXPECT_EQ(shown_text(113, 1236), "1.0");
        save_picture(113, "dialog_113_diffusivity.png");
        press(113, 2);
        await_dialog(102);
        press(102, 1084);  // Modify H
        await_dialog(114);
        EXPECT_TRUE(radio_checked(114, 1081));
        EXPECT_EQ(shown_text(114, 1082), "   18.40");
        save_picture(114, "dialog_114_solubility.png");
        press(114, 2);
        await_dialog(102);
        press(102, 2);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
    });
}

// ---- Typed, written, read back by a fresh program ----------------------------------------

void type_the_set_up() {
    e2e::choose_menu("&Runtime Parameters");
    await_dialog(110);
    type(110, 1051, "three");  // refused first
    type(110, 1052, "2");
    type(110, 1087, "not stored: the OK fails");
    press(110, 1);
    e2e::answer_box(" Error in runtime parameters\nCheck error window and re-enter",
                    " PARAMETER SETUP ERROR", ANSWER_OK);
    await_dialog(110);
    EXPECT_EQ(shown_text(110, 1051), "three");
    EXPECT_EQ(shown_text(110, 1087), "Lake Varnel MTBE Data; Atmospheric Equilibrium; No Boat Input");
    type(110, 1051, "3");
    type(110, 1087, "E2E, typed set-up");
    press(110, 1);

    e2e::choose_menu("Me&teorological Parameters");
    await_dialog(103);
    type(103, 1242, "55");
    press(103, 1);

    e2e::choose_menu("&VOC Parameters");
    await_dialog(102);
    type(102, 1066, "92.5");
    press(102, 1084);  // Modify H
    await_dialog(114);
    press(114, 1076);
    e2e::answer_box("The program assumes the coefficients give solubility as the\n"
                    "dimensionless Ostwald number (converted to mol/m^3-atm internally)\n"
                    "You must modify the coefficients in Wanninkhof (1992) if they give\n"
                    "the solubility as a dimensioned number (e.g. CO2)",
                    "Information message for using Wanninkhof Parameterization", ANSWER_OK);
    type(114, 1077, "-3.5");
    type(114, 1080, "0.5");
    press(114, 1);
    await_dialog(102);
    EXPECT_EQ(shown_text(102, 1066), "92.5");
    press(102, 1);
    EXPECT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
}

TEST_F(ScalarParametersE2e, ASetUpTypedWrittenAndReadBackByAFreshProgramIsTheSame) {
    test_support::TemporaryDirectory directory;
    const std::string parameter_path = directory.file("typed.par");
    const std::string first_results = directory.file("first.dat");
    const std::string fresh_results = directory.file("fresh.dat");
    const std::string fresh_set_up = directory.file("fresh_set_up.txt");

    e2e::run_script([&] {
        e2e::choose_menu("&Write VOC Parameter File");
        e2e::choose_file("Write Parameter File", directory.file("start.par"));
        ASSERT_TRUE(e2e::wait_until([&] { return !file_text(directory.file("start.par")).empty(); }));
        e2e::choose_menu("&Read VOC Parameter File");
        e2e::choose_file("Read Parameter File", directory.file("start.par"));
        e2e::answer_box("Parameter file read successfully", "Operation Status Report",
                        ANSWER_OK);
        type_the_set_up();
        e2e::choose_menu("&Write VOC Parameter File");
        e2e::choose_file("Write Parameter File", parameter_path);
        EXPECT_TRUE(e2e::wait_until([&] { return !file_text(parameter_path).empty(); }));
        run_into(first_results);
    });
    EXPECT_EQ(model_parameters.total_time_years, 3.0);
    EXPECT_EQ(model_parameters.output_step_days, 2.0);
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("E2E; typed set-up", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.relative_humidity, 55.0 * static_cast<double>(0.01f));
    EXPECT_EQ(model_parameters.molecular_weight, 92.5);
    EXPECT_EQ(model_parameters.solubility_method, OSTWALD_POLYNOMIAL);
    EXPECT_EQ(model_parameters.ostwald_a0, -3.5);
    EXPECT_EQ(model_parameters.salinity, 0.5);
    const std::string typed_set_up = describe_set_up();

    QProcess fresh;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PARAMETER_FILE_VARIABLE, QString::fromStdString(parameter_path));
    environment.insert(RESULTS_FILE_VARIABLE, QString::fromStdString(fresh_results));
    environment.insert(SET_UP_FILE_VARIABLE, QString::fromStdString(fresh_set_up));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    fresh.setProcessEnvironment(environment);
    fresh.setProcessChannelMode(QProcess::MergedChannels);
    fresh.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=") + FRESH_PROGRAM_TEST});
    ASSERT_TRUE(fresh.waitForFinished(300000)) << "the fresh program did not end";
    EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();

    EXPECT_EQ(file_text(fresh_set_up), typed_set_up);
    const std::string first = file_text(first_results);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1 + 548) << "days 0 to 1094 by 2";
    EXPECT_EQ(file_text(fresh_results), first);
}

// Started by the test above as a program of its own.
TEST(ScalarParametersFreshProgram, ReadsTheFileRunsAndDescribesItsSetUp) {
    const QString parameter_path = qEnvironmentVariable(PARAMETER_FILE_VARIABLE);
    if (parameter_path.isEmpty()) GTEST_SKIP() << "started by the round-trip test only";
    e2e::start_program_once();
    e2e::run_script([&] {
        e2e::choose_menu("&Read VOC Parameter File");
        e2e::choose_file("Read Parameter File", parameter_path.toStdString());
        e2e::answer_box("Parameter file read successfully", "Operation Status Report",
                        ANSWER_OK);
        run_into(qEnvironmentVariable(RESULTS_FILE_VARIABLE).toStdString());
    });
    write_text(qEnvironmentVariable(SET_UP_FILE_VARIABLE).toStdString(), describe_set_up());
}

}  // namespace
