// The meteorological, runtime and VOC parameter dialogs and the solubility dialog on the
// real Qt dialogs under the offscreen platform, reached through the Setup menu: pictures
// of the dialogs as the program fills them at start; held values whose texts are longer
// than their fields through a series entry from dialog 102; then a set-up typed into them
// (one refused value first), written to a parameter file, run, and read back by a fresh
// program, which must hold the same set-up and write the same results file. The typing
// program first passes its built-in set-up through a parameter file, so that the values
// not typed are held to the digits a file keeps, as the fresh program will hold them.
//
// The fresh program is this test program started again on one test, with the paths in
// its environment; that test does nothing when started without them.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "tests/e2e/fresh_program.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace std::chrono_literals;
using platform::ANSWER_OK;

constexpr const char* FRESH_PROGRAM_TEST = "ScalarParametersFreshProgram.ReadsTheFileRunsAndDescribesItsSetUp";
constexpr const char* PARAMETER_FILE_VARIABLE = "UDODA_E2E_PARAMETER_FILE";
constexpr const char* RESULTS_FILE_VARIABLE = "UDODA_E2E_RESULTS_FILE";
constexpr const char* SET_UP_FILE_VARIABLE = "UDODA_E2E_SET_UP_FILE";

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

class ScalarParametersE2e : public ::testing::Test {
protected:
    void SetUp() override { e2e::start_program_once(); }
};

// ---- Pictures at start -----------------------------------------------------------------

TEST_F(ScalarParametersE2e, DialogsAsFilledAtStart) {
    e2e::run_script([] {
        e2e::choose_menu("Me&teorological Parameters");
        ASSERT_TRUE(e2e::next_dialog(103));
        EXPECT_EQ(e2e::text_of(103, 1242), "  70.00");
        EXPECT_EQ(e2e::text_of(103, 1173), "NO");
        e2e::save_picture(103, "dialog_103_meteorological_parameters.png");
        e2e::click(103, 2);

        e2e::choose_menu("&Runtime Parameters");
        ASSERT_TRUE(e2e::next_dialog(110));
        EXPECT_EQ(e2e::text_of(110, 1053), "     0.1000E-07");
        e2e::save_picture(110, "dialog_110_runtime_parameters.png");
        e2e::click(110, 2);

        e2e::choose_menu("&VOC Parameters");
        ASSERT_TRUE(e2e::next_dialog(102));
        EXPECT_EQ(e2e::text_of(102, 1066), "   88.150");
        e2e::save_picture(102, "dialog_102_voc_parameters.png");
        e2e::click(102, 1055);  // Modify D
        ASSERT_TRUE(e2e::next_dialog(113));
        EXPECT_TRUE(e2e::radio_checked(113, 1069));
        EXPECT_EQ(e2e::text_of(113, 1075), "   129.4");
        EXPECT_EQ(e2e::text_of(113, 1236), "1.0");
        e2e::save_picture(113, "dialog_113_diffusivity.png");
        e2e::click(113, 2);
        ASSERT_TRUE(e2e::next_dialog(102));
        e2e::click(102, 1084);  // Modify H
        ASSERT_TRUE(e2e::next_dialog(114));
        EXPECT_TRUE(e2e::radio_checked(114, 1081));
        EXPECT_EQ(e2e::text_of(114, 1082), "   18.40");
        e2e::save_picture(114, "dialog_114_solubility.png");
        e2e::click(114, 2);
        ASSERT_TRUE(e2e::next_dialog(102));
        e2e::click(102, 2);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
    });
}

// ---- Held values of long texts through a series entry -------------------------------------

// A molecular weight and an initial concentration whose texts are longer than their
// fields (22 and 21 characters) pass "Enter Data" of the VOC input, an OK of dialog 105
// and an OK of the rebuilt dialog 102, none of them typed into: kept bit for bit.
TEST_F(ScalarParametersE2e, HeldValuesOfLongTextsPassASeriesEntryFrom102BitForBit) {
    constexpr double WEIGHT = 1.2345678901234567e-05;         // g/mol
    constexpr double CONCENTRATION = 6.666666666666667e-06;  // ug/L
    const auto [weight_before, concentration_before] = e2e::on_gui([] {
        const std::pair<double, double> held{model_parameters.molecular_weight,
                                             model_parameters.initial_concentration};
        model_parameters.molecular_weight = WEIGHT;
        model_parameters.initial_concentration = CONCENTRATION;
        return held;
    });
    const std::vector<std::string> shown{"1.2345678901234568e-05", "6.666666666666667e-06"};
    const auto texts_of_102 = [] {
        return std::vector<std::string>{e2e::text_of(102, 1066), e2e::text_of(102, 1067)};
    };
    e2e::run_script([&] {
        e2e::choose_menu("&VOC Parameters");
        ASSERT_TRUE(e2e::next_dialog(102));
        ASSERT_EQ(texts_of_102(), shown);
        e2e::click(102, 1014);  // Enter Data of the VOC input
        ASSERT_TRUE(e2e::next_dialog(105));
        e2e::click(105, 1);
        ASSERT_TRUE(e2e::next_dialog(102));
        // The rebuilt dialog is left by Cancel when it does not show them.
        ASSERT_EQ(texts_of_102(), shown) << "the rebuilt dialog";
        e2e::click(102, 1);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
    });
    const auto [weight, concentration] = e2e::on_gui([&] {
        const std::pair<double, double> held{model_parameters.molecular_weight,
                                             model_parameters.initial_concentration};
        model_parameters.molecular_weight = weight_before;
        model_parameters.initial_concentration = concentration_before;
        return held;
    });
    EXPECT_EQ(std::bit_cast<uint64_t>(weight), std::bit_cast<uint64_t>(WEIGHT)) << weight;
    EXPECT_EQ(std::bit_cast<uint64_t>(concentration), std::bit_cast<uint64_t>(CONCENTRATION))
        << concentration;
}

// ---- Typed, written, read back by a fresh program ----------------------------------------

void type_the_set_up() {
    e2e::choose_menu("&Runtime Parameters");
    ASSERT_TRUE(e2e::next_dialog(110));
    e2e::type(110, 1051, "three");  // refused first
    e2e::type(110, 1052, "2");
    e2e::type(110, 1087, "not stored: the OK fails");
    e2e::click(110, 1);
    e2e::answer_box(" Error in runtime parameters\nCheck error window and re-enter",
                    " PARAMETER SETUP ERROR", ANSWER_OK);
    ASSERT_TRUE(e2e::next_dialog(110));
    EXPECT_EQ(e2e::text_of(110, 1051), "three");
    EXPECT_EQ(e2e::text_of(110, 1087), "Lake Varnel MTBE Data; Atmospheric Equilibrium; No Boat Input");
    e2e::type(110, 1051, "3");
    e2e::type(110, 1087, "E2E, typed set-up");
    e2e::click(110, 1);

    e2e::choose_menu("Me&teorological Parameters");
    ASSERT_TRUE(e2e::next_dialog(103));
    e2e::type(103, 1242, "55");
    e2e::click(103, 1);

    e2e::choose_menu("&VOC Parameters");
    ASSERT_TRUE(e2e::next_dialog(102));
    e2e::type(102, 1066, "92.5");
    e2e::click(102, 1084);  // Modify H
    ASSERT_TRUE(e2e::next_dialog(114));
    e2e::click(114, 1076);
    e2e::answer_box("The program assumes the coefficients give solubility as the\n"
                    "dimensionless Ostwald number (converted to mol/m^3-atm internally)\n"
                    "You must modify the coefficients in Wanninkhof (1992) if they give\n"
                    "the solubility as a dimensioned number (e.g. CO2)",
                    "Information message for using Wanninkhof Parameterization", ANSWER_OK);
    e2e::type(114, 1077, "-3.5");
    e2e::type(114, 1080, "0.5");
    e2e::click(114, 1);
    ASSERT_TRUE(e2e::next_dialog(102));
    EXPECT_EQ(e2e::text_of(102, 1066), "92.5");
    e2e::click(102, 1);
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
        e2e::read_parameter_file(directory.file("start.par"));
        type_the_set_up();
        e2e::choose_menu("&Write VOC Parameter File");
        e2e::choose_file("Write Parameter File", parameter_path);
        EXPECT_TRUE(e2e::wait_until([&] { return !file_text(parameter_path).empty(); }));
        e2e::run_into(first_results);
    });
    EXPECT_EQ(model_parameters.total_time_years, 3.0);
    EXPECT_EQ(model_parameters.output_step_days, 2.0);
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("E2E; typed set-up", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.relative_humidity, 0.55);
    EXPECT_EQ(model_parameters.molecular_weight, 92.5);
    EXPECT_EQ(model_parameters.solubility_method, OSTWALD_POLYNOMIAL);
    EXPECT_EQ(model_parameters.ostwald_a0, -3.5);
    EXPECT_EQ(model_parameters.salinity, 0.5);
    const std::string typed_set_up = describe_set_up();

    e2e::run_fresh_program(FRESH_PROGRAM_TEST,
                           {{PARAMETER_FILE_VARIABLE, parameter_path},
                            {RESULTS_FILE_VARIABLE, fresh_results},
                            {SET_UP_FILE_VARIABLE, fresh_set_up}},
                           300s);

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
        e2e::read_parameter_file(parameter_path.toStdString());
        e2e::run_into(qEnvironmentVariable(RESULTS_FILE_VARIABLE).toStdString());
    });
    test_support::write_file_bytes(qEnvironmentVariable(SET_UP_FILE_VARIABLE).toStdString(),
                                   describe_set_up());
}

// ---- A tab typed into the title -----------------------------------------------------------

// Dialog 110 refuses a comment pasted as two lines, naming it, and takes a title and a
// comment with tabs; the file holds them in quotes and the reader gives them back.
TEST_F(ScalarParametersE2e, TabsTypedInTheTitleAndACommentAreWrittenAndReadBackAsTyped) {
    test_support::TemporaryDirectory directory;
    const std::string path = directory.file("tabs.par");
    std::vector<std::string> report;
    e2e::run_script([&] {
        e2e::choose_menu("&Runtime Parameters");
        ASSERT_TRUE(e2e::next_dialog(110));
        e2e::type(110, 1087, "Lake\tA");
        e2e::type(110, 1085, "two\nlines");
        e2e::click(110, 1);
        e2e::ModalWindow box;
        ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, box));
        report = e2e::text_window_view("RUNTIME PARAMETER INPUT ERRORS").lines;
        e2e::answer_box(" Error in runtime parameters\nCheck error window and re-enter",
                        " PARAMETER SETUP ERROR", ANSWER_OK);
        ASSERT_TRUE(e2e::next_dialog(110));
        e2e::type(110, 1087, "Lake\tA");
        e2e::type(110, 1085, "\t");
        e2e::click(110, 1);
        ASSERT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
        e2e::choose_menu("&Write VOC Parameter File");
        e2e::choose_file("Write Parameter File", path);
        ASSERT_TRUE(e2e::wait_until([&] { return !file_text(path).empty(); }));
        e2e::on_gui([] {
            model_parameters.run_title.assign(TITLE_LENGTH, ' ');
            model_parameters.comment_1.assign(TITLE_LENGTH, ' ');
        });
        e2e::read_parameter_file(path);
    });
    EXPECT_NE(std::find(report.begin(), report.end(),
                        " Error reading COMMENT LINE 1.  Text must hold no CR, LF or NUL"),
              report.end());
    EXPECT_NE(file_text(path).find("\r\n'Lake\tA'" + std::string(TITLE_LENGTH - 8, ' ') +
                                   "\r\n'\t'" + std::string(TITLE_LENGTH - 3, ' ') + "\r\n"),
              std::string::npos);
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("Lake\tA", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.comment_1, platform::blank_padded("\t", TITLE_LENGTH));
}

}  // namespace
