// The meteorological, runtime and VOC parameter dialogs on the scripted platform: the
// refusals of the three menu routines, the texts of the first showing, the checks of the
// OK routines with the report and the dialog shown again, Cancel, and the run title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"
#include "tests/setup/scalar_parameters_fixture.h"

namespace setup_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MenuRoutine = void (*)(bool);

// Adds nothing to SetupDialogTest; the parameterised suites below derive from it so that they and
// the plain tests share one fixture.
class ScalarParametersTest : public SetupDialogTest {};

// ---- Refusals ------------------------------------------------------------------------

struct RefusalCase {
    // Used as the gtest suffix of each instance by the name generator at the end of
    // INSTANTIATE_TEST_SUITE_P, so it must be a valid, unique test name.
    const char* name;
    // The routine under test, called with false; dialog ids and texts differ per routine.
    MenuRoutine menu;
    // These three flags are written into run_control before the call; together they pick which
    // refusal box appears.
    bool setup_dialog_open;
    bool running;
    bool paused;
    const char* text;
    const char* caption;
};

// Expected whenever setup_dialog_open is set. The runtime_dialog_open case also has running set
// and still gets this text, so the open-dialog refusal takes precedence over the running refusal.
constexpr const char* OPEN_TEXT = "Please close open set-up menu\nbefore opening new window";
// The doubled backslash gives a single backslash in the box, as in "<Run\Stop>"; the leading blank
// is part of the compared text.
constexpr const char* RUNNING_TEXT =
    " Model running: cannot change parameters\nPress <Run\\Stop> to terminate";

class MenuRefusalTest : public ScalarParametersTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// Each case sets the flags, calls its menu routine, and expects exactly one exclamation box with
// the given text and caption, no dialog shown, and setup_dialog_open left as the case set it.
TEST_P(MenuRefusalTest, ShowsItsBoxAndOpensNothing) {
    const RefusalCase& c = GetParam();
    run_control.setup_dialog_open = c.setup_dialog_open;
    run_control.running = c.running;
    run_control.paused = c.paused;
    // Only relative_humidity is compared against this copy, as a sample showing that a refusal
    // writes nothing to model_parameters.
    const ModelParameters before = model_parameters;

    c.menu(false);

    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Text and caption are compared after trimming trailing blanks, so padding never decides a
    // case.
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].text), c.text);
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].caption), c.caption);
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_THAT(dialogs().shown(), IsEmpty());
    // setup_dialog_open is read with load(), so it is an atomic flag; a refusal must neither set
    // nor clear it.
    EXPECT_EQ(run_control.setup_dialog_open.load(), c.setup_dialog_open);
    EXPECT_EQ(model_parameters.relative_humidity, before.relative_humidity);
}

INSTANTIATE_TEST_SUITE_P(
    ScalarMenus, MenuRefusalTest,
    ::testing::Values(
        RefusalCase{"meteorological_dialog_open", on_meteorological_parameters_menu, true,
                    false, false, OPEN_TEXT, "Window Error"},
        RefusalCase{"runtime_dialog_open", on_runtime_parameters_menu, true, true, false,
                    OPEN_TEXT, "Window Error"},
        RefusalCase{"voc_dialog_open_while_paused", on_voc_parameters_menu, true, true, true,
                    OPEN_TEXT, "Window Error"},
        RefusalCase{"meteorological_running", on_meteorological_parameters_menu, false, true,
                    false, RUNNING_TEXT, " PARAMETER SETUP ERROR"},
        RefusalCase{"meteorological_paused", on_meteorological_parameters_menu, false, true,
                    true, RUNNING_TEXT, " PARAMETER SETUP ERROR"},
        RefusalCase{"runtime_running", on_runtime_parameters_menu, false, true, false,
                    RUNNING_TEXT, " PARAMETER SETUP ERROR"},
        RefusalCase{"voc_running", on_voc_parameters_menu, false, true, false, RUNNING_TEXT,
                    " PARAMETER setUP ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

// For each menu an earlier message window is opened and flagged. The inspect step runs while the
// dialog is up, so it proves the window was closed and its flag cleared before the showing, with
// setup_dialog_open set for the duration.
TEST_F(ScalarParametersTest, EveryMenuClosesTheMessageWindowOfAnEarlierReport) {
    // Each menu routine is paired with the dialog id it is expected to open.
    const std::vector<std::pair<MenuRoutine, int>> menus{
        {on_meteorological_parameters_menu, 103},
        {on_runtime_parameters_menu, 110},
        {on_voc_parameters_menu, 102}};
    for (const auto& [menu, dialog_id] : menus) {
        platform::windowing().open_text_window(platform::MESSAGE_WINDOW_UNIT, "EARLIER");
        run_control.message_window_open = true;
        expect(dialog_id)
            .inspect([&](const platform::Dialog&) {
                EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT));
                EXPECT_FALSE(run_control.message_window_open);
                EXPECT_TRUE(run_control.setup_dialog_open);
            })
            .press(platform::DIALOG_CANCEL);
        menu(false);
        // Cancel must clear the flag again, or the next menu in the loop would be refused with
        // OPEN_TEXT.
        EXPECT_FALSE(run_control.setup_dialog_open);
    }
    // All three scripted showings must have been used; no box may appear, because Cancel reports
    // nothing.
    expect_script_played();
    EXPECT_THAT(box_texts(), IsEmpty());
}

// ---- First showing -------------------------------------------------------------------

struct FirstTextCase {
    MenuRoutine menu;
    int dialog;
    int control;
    // Text fields such as the title show their full text here rather than a right-aligned number.
    const char* text;  // as the field holds it (trailing blanks are no part of a text)
};

// Each case clears the record of shown dialogs, so opened(0) is that case's showing. Numbers are
// right-aligned in fixed widths: humidity 0.7 appears as the percent "  70.00" and tolerance 1e-8
// as "     0.1000E-07".
TEST_F(ScalarParametersTest, FirstShowingWritesTheBuiltInValuesRightAligned) {
    const std::vector<FirstTextCase> cases{
        {on_meteorological_parameters_menu, 103, RELATIVE_HUMIDITY_EDIT, "  70.00"},
        {on_runtime_parameters_menu, 110, RUN_LENGTH_EDIT, "       2.000"},
        {on_runtime_parameters_menu, 110, OUTPUT_STEP_EDIT, "      1.0000"},
        {on_runtime_parameters_menu, 110, TOLERANCE_EDIT, "     0.1000E-07"},
        {on_runtime_parameters_menu, 110, RUN_TITLE_EDIT,
         "Lake Varnel MTBE Data; Atmospheric Equilibrium; No Boat Input"},
        {on_runtime_parameters_menu, 110, COMMENT_1_EDIT, "Default Model Data Set-Comment #1"},
        {on_runtime_parameters_menu, 110, COMMENT_2_EDIT, "Default Model Data Set-Comment #2"},
        {on_voc_parameters_menu, 102, MOLECULAR_WEIGHT_EDIT, "   88.150"},
        {on_voc_parameters_menu, 102, INITIAL_CONCENTRATION_EDIT, "   0.200"},
    };
    for (const FirstTextCase& c : cases) {
        dialogs().clear();
        expect(c.dialog).press(platform::DIALOG_CANCEL);
        c.menu(false);
        ASSERT_EQ(dialogs().shown().size(), 1u);
        // The streamed control id identifies which case failed.
        EXPECT_EQ(opened(0).texts.at(c.control), c.text) << "control " << c.control;
    }
    EXPECT_THAT(box_texts(), IsEmpty());
    EXPECT_FALSE(run_control.setup_dialog_open);
}

// Wind speed is set to a weekly grid with entry needed. Dialog 103 then shows the held step
// Monthly, the needed step Weekly and YES, while the untouched air temperature shows NO. The
// second command's dialog is opened(1) because both commands share the record.
TEST_F(ScalarParametersTest, DialogsShowTheStatusOfTheirSeries) {
    forcing_series[WIND_SPEED].grid_step = WEEKLY;
    forcing_series[WIND_SPEED].need_entry = true;
    expect(103).press(platform::DIALOG_CANCEL);
    on_meteorological_parameters_menu(false);
    expect(102).press(platform::DIALOG_CANCEL);
    on_voc_parameters_menu(false);

    EXPECT_EQ(opened(0).texts.at(1172), "Monthly");  // wind speed: held
    EXPECT_EQ(opened(0).texts.at(1169), "Weekly");   // needed
    EXPECT_EQ(opened(0).texts.at(1170), "YES");      // entry needed
    EXPECT_EQ(opened(0).texts.at(1173), "NO");       // air temperature
    EXPECT_EQ(opened(1).texts.at(1212), "Monthly");  // hypolimnion loss rate
    EXPECT_EQ(opened(1).texts.at(1214), "NO");
}

// ---- Dialog 103 ----------------------------------------------------------------------

constexpr double START_HUMIDITY = 0.7;

struct HumidityCase {
    const char* name;
    const char* typed;
    // When false, the script expects a second showing of 103 and cancels it.
    bool accepted;
    double stored;  // relative_humidity afterwards (fraction)
};

class HumidityOkTest : public ScalarParametersTest,
                       public ::testing::WithParamInterface<HumidityCase> {};

// Accepted values are divided by 100, so "55.5" gives 0.555. On failure, 103 is shown again with
// the text as typed and slot 1 raised; Cancel then clears slot 1, keeps the built-in value and
// closes the error window.
TEST_P(HumidityOkTest, StoresPercentOverAHundredOrReportsAndShowsAgain) {
    const HumidityCase& c = GetParam();
    expect(103).type(RELATIVE_HUMIDITY_EDIT, c.typed).press(platform::DIALOG_OK);
    if (!c.accepted) {
        expect(103)
            .inspect([&](const platform::Dialog& dialog) {
                EXPECT_EQ(dialog.text(RELATIVE_HUMIDITY_EDIT),
                          platform::trim_trailing_blanks(c.typed));  // as typed
                EXPECT_TRUE(entry_error_flags.invalid(1));
            })
            .press(platform::DIALOG_CANCEL);
    }
    on_meteorological_parameters_menu(false);

    expect_script_played();
    EXPECT_EQ(model_parameters.relative_humidity, c.stored);
    EXPECT_FALSE(entry_error_flags.invalid(1));
    if (c.accepted) {
        EXPECT_THAT(box_texts(), IsEmpty());
    } else {
        EXPECT_THAT(box_texts(), ElementsAre(" Error in meteorological parameters\n"
                                             "Check error window and re-enter"));
        const auto windows = scripted().closed_text_windows();
        ASSERT_EQ(windows.size(), 1u) << "closed by Cancel or at the command's end";
        EXPECT_EQ(windows[0].title, "METEOROLOGICAL PARAMETER INPUT ERROR");
    }
    // The message window unit is closed at the end on both branches.
    EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT));
}

// Both bounds 0 and 100 pass, and blanks around the number are accepted. A decimal comma, a second
// item or trailing text fail, as do values outside 0 to 100; every failure keeps START_HUMIDITY.
INSTANTIATE_TEST_SUITE_P(
    RelativeHumidity, HumidityOkTest,
    ::testing::Values(HumidityCase{"hundred", "100", true, 1.0},
                      HumidityCase{"zero", "0", true, 0.0},
                      HumidityCase{"blanks_around", " 55.5 ", true,
                                   0.555},
                      HumidityCase{"above_hundred", "100.5", false, START_HUMIDITY},
                      HumidityCase{"negative", "-1", false, START_HUMIDITY},
                      HumidityCase{"letters", "abc", false, START_HUMIDITY},
                      HumidityCase{"blank", "", false, START_HUMIDITY},
                      HumidityCase{"text_after_the_number", "5 abc", false, START_HUMIDITY},
                      HumidityCase{"decimal_comma", "1,5", false, START_HUMIDITY},
                      HumidityCase{"two_numbers", "1 2", false, START_HUMIDITY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScalarParametersTest, MeteorologicalCancelAfterAGoodOkOfARebuiltDialogPutsBackTheOpeningValue) {
    // "55" is stored by the OK of the rebuilt dialog; its Cancel after a series entry
    // then puts back the humidity the command opened with.
    const double start = model_parameters.relative_humidity;
    // The failed OK makes the next 103 the shown-again dialog. Its series button 1018 leads to
    // series dialog 105, after which 103 is rebuilt with the typed "55".
    expect(103).type(RELATIVE_HUMIDITY_EDIT, "abc").press(platform::DIALOG_OK);
    expect(103).type(RELATIVE_HUMIDITY_EDIT, "55").press(1018);  // air temperature series
    expect(105).press(platform::DIALOG_CANCEL);
    expect(103)
        .inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(RELATIVE_HUMIDITY_EDIT), "55");
        })
        .press(platform::DIALOG_CANCEL);
    on_meteorological_parameters_menu(false);
    expect_script_played();
    // Cancel restores the humidity the command opened with, not any value stored by an
    // intermediate OK.
    EXPECT_EQ(model_parameters.relative_humidity, start);
    EXPECT_FALSE(entry_error_flags.invalid(1));
}

// Button 1019 leads to 105. The third showing, opened(2), carries the typed text with its leading
// blanks, and its OK reads "  42.5" as 0.425.
TEST_F(ScalarParametersTest, RebuiltMeteorologicalDialogKeepsItsTextAndStoresByItsOwnOk) {
    expect(103).type(RELATIVE_HUMIDITY_EDIT, "  42.5").press(1019);  // atmospheric pressure
    expect(105).press(platform::DIALOG_CANCEL);
    expect(103).press(platform::DIALOG_OK);
    on_meteorological_parameters_menu(false);

    expect_script_played();
    EXPECT_EQ(opened(2).texts.at(RELATIVE_HUMIDITY_EDIT), "  42.5");
    EXPECT_EQ(opened(2).texts.at(1175), "NO");  // status labels of the rebuilt dialog
    EXPECT_EQ(model_parameters.relative_humidity, 0.425);
    EXPECT_FALSE(run_control.setup_dialog_open);
}

// ---- Dialog 110 ----------------------------------------------------------------------

struct RuntimeCase {
    const char* name;
    // The texts typed into the run-length, output-step and tolerance fields before the first OK.
    const char* run_length;
    const char* output_step;
    const char* tolerance;
    std::vector<int> raised;      // slots 1 to 4 raised by the OK
    double years_held, step_held;  // after the OK, before the Cancel
};

class RuntimeOkTest : public ScalarParametersTest,
                      public ::testing::WithParamInterface<RuntimeCase> {};

// The inspect step runs on the shown-again dialog. It records the stored years and step, and which
// of slots 1 to 4 are raised. The cases show slot 1 as run length, 2 as output step, 3 as
// tolerance and 4 as the point count.
TEST_P(RuntimeOkTest, StoresWhatPassesAndRaisesTheSlotsThatFail) {
    const RuntimeCase& c = GetParam();
    // A case fails exactly when it lists raised slots; an empty list means the first OK closes the
    // dialog and no inspect runs.
    const bool fails = !c.raised.empty();
    expect(110)
        .type(RUN_LENGTH_EDIT, c.run_length)
        .type(OUTPUT_STEP_EDIT, c.output_step)
        .type(TOLERANCE_EDIT, c.tolerance)
        .press(platform::DIALOG_OK);
    double years_held = 0.0, step_held = 0.0;
    std::vector<int> raised;
    if (fails) {
        expect(110)
            .inspect([&](const platform::Dialog& dialog) {
                years_held = model_parameters.total_time_years;
                step_held = model_parameters.output_step_days;
                // Only slots 1 to 4 are polled, matching the four checks of this dialog.
                for (int k = 1; k <= 4; ++k) {
                    if (entry_error_flags.invalid(k)) raised.push_back(k);
                }
                EXPECT_EQ(dialog.text(RUN_LENGTH_EDIT), c.run_length);  // kept as typed
            })
            .press(platform::DIALOG_CANCEL);
    }
    on_runtime_parameters_menu(false);

    expect_script_played();
    if (fails) {
        EXPECT_EQ(raised, c.raised);
        // The held values show that a field passing its own check is stored at the OK even if
        // another slot fails. For example, thirty_years_daily holds 30.0 while slot 4 is raised.
        EXPECT_EQ(years_held, c.years_held);
        EXPECT_EQ(step_held, c.step_held);
        // Cancel puts back the values the command opened with.
        EXPECT_EQ(model_parameters.total_time_years, 2.0);
        EXPECT_EQ(model_parameters.output_step_days, 1.0);
        EXPECT_EQ(model_parameters.tolerance, 1e-8);
        EXPECT_THAT(box_texts(), ElementsAre(" Error in runtime parameters\n"
                                             "Check error window and re-enter"));
    } else {
        EXPECT_EQ(model_parameters.total_time_years, c.years_held);
        EXPECT_EQ(model_parameters.output_step_days, c.step_held);
        EXPECT_THAT(box_texts(), IsEmpty());
    }
    // On both branches, no slot from 1 to 4 is left raised once the command ends.
    EXPECT_FALSE(entry_error_flags.any_raised(4));
}

// These cases place the slot 4 limit. 27 × 365 = 9855 points passes and 30 × 365 = 10950 fails;
// 10000 years at a 365-day step gives exactly 10000 points and passes.
INSTANTIATE_TEST_SUITE_P(
    RuntimeParameters, RuntimeOkTest,
    ::testing::Values(
        RuntimeCase{"thirty_years_daily", "30", "1", "1e-8", {4}, 30.0, 1.0},
        RuntimeCase{"twenty_seven_years_daily", "27", "1", "1e-8", {}, 27.0, 1.0},
        RuntimeCase{"exactly_ten_thousand_points", "10000", "365", "1e-8", {}, 10000.0, 365.0},
        // The failed run length keeps 2 years for the test of slot 4: 2 x 365 / 0.05 =
        // 14600 points (0 years would give none).
        RuntimeCase{"zero_years_keeps_old_value_in_point_test", "0", "0.05", "1e-8", {1, 4},
                    2.0, 0.05},
        RuntimeCase{"negative_step", "3", "-1", "1e-8", {2}, 3.0, 1.0},
        RuntimeCase{"letters_as_tolerance", "2", "1", "tight", {3}, 2.0, 1.0},
        RuntimeCase{"zero_tolerance", "2", "1", "0", {3}, 2.0, 1.0},
        RuntimeCase{"all_three_blank", "", "", "", {1, 2, 3}, 2.0, 1.0},
        RuntimeCase{"further_items_fail_each_field", "1 2", "5 abc", "1,5", {1, 2, 3}, 2.0,
                    1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Title and comments are stored blank-padded to 72 characters with commas changed to semicolons.
// The next command's dialog, opened(1), shows the converted title trimmed, and its Cancel leaves
// the stored title as it was.
TEST_F(ScalarParametersTest, ATitleIsStoredWithItsCommasAsSemicolonsAndShownSoNextTime) {
    expect(110)
        .type(RUN_TITLE_EDIT, "Run 1, lake A")
        .type(COMMENT_1_EDIT, "a,b")
        .type(COMMENT_2_EDIT, "")
        .press(platform::DIALOG_OK);
    on_runtime_parameters_menu(false);
    expect(110).press(platform::DIALOG_CANCEL);
    on_runtime_parameters_menu(false);

    expect_script_played();
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("Run 1; lake A", 72));
    EXPECT_EQ(model_parameters.comment_1, platform::blank_padded("a;b", 72));
    // An empty comment is stored as 72 blanks.
    EXPECT_EQ(model_parameters.comment_2, std::string(72, ' '));
    EXPECT_EQ(opened(1).texts.at(RUN_TITLE_EDIT), "Run 1; lake A");
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("Run 1; lake A", 72))
        << "Cancel leaves the title alone";
}

// Run length "long" fails, so the title and comment typed in the same OK are not stored. The
// shown-again dialog offers the stored texts, while the failed field keeps its typed text and a
// passing field shows its formatted value.
TEST_F(ScalarParametersTest, ErrorsLeaveTitleAndCommentsAsTheyWereAndOfferThemAgain) {
    const ModelParameters before = model_parameters;
    expect(110)
        .type(RUN_LENGTH_EDIT, "long")
        .type(RUN_TITLE_EDIT, "Edited title")
        .type(COMMENT_1_EDIT, "Edited comment")
        .press(platform::DIALOG_OK);
    expect(110)
        .inspect([&](const platform::Dialog& dialog) {
            EXPECT_EQ(model_parameters.run_title, before.run_title);
            EXPECT_EQ(model_parameters.comment_1, before.comment_1);
            EXPECT_EQ(dialog.text(RUN_TITLE_EDIT),
                      platform::trim_trailing_blanks(before.run_title));
            EXPECT_EQ(dialog.text(COMMENT_1_EDIT),
                      platform::trim_trailing_blanks(before.comment_1));
            EXPECT_EQ(dialog.text(RUN_LENGTH_EDIT), "long");
            EXPECT_EQ(dialog.text(OUTPUT_STEP_EDIT), "      1.0000");
        })
        .type(RUN_LENGTH_EDIT, "5")
        .press(platform::DIALOG_OK);
    // The second OK, with run length "5", passes; it stores 5 years and the unchanged title that
    // was offered again.
    on_runtime_parameters_menu(false);

    expect_script_played();
    EXPECT_EQ(model_parameters.total_time_years, 5.0);
    EXPECT_EQ(model_parameters.run_title, before.run_title) << "the second OK stored the title "
                                                                "shown again";
    const auto windows = scripted().closed_text_windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].title, "RUNTIME PARAMETER INPUT ERRORS");
}

// A title or comment that a line of the parameter file cannot hold (a CR, an LF or a NUL)
// fails the OK with its field named; the texts are not stored and the dialog offers them
// as it first showed them. A tab is a text like any other and is stored.
TEST_F(ScalarParametersTest, ATitleOrCommentWithALineEndFailsTheOkWithItsFieldNamed) {
    const ModelParameters before = model_parameters;
    const std::string rule = ".  Text must hold no CR, LF or NUL";
    // In the first OK, the CR in the title and the LF in comment 2 fail. The tab in comment 1
    // passes its own check, but it is not stored because the OK as a whole failed.
    expect(110)
        .type(RUN_TITLE_EDIT, "a\rb")
        .type(COMMENT_1_EDIT, "tab\tstored")
        .type(COMMENT_2_EDIT, "two\nlines")
        .press(platform::DIALOG_OK);
    expect(110)
        .inspect([&](const platform::Dialog& dialog) {
            EXPECT_EQ(model_parameters.run_title, before.run_title);
            EXPECT_EQ(model_parameters.comment_1, before.comment_1);
            EXPECT_EQ(model_parameters.comment_2, before.comment_2);
            EXPECT_EQ(dialog.text(RUN_TITLE_EDIT), platform::trim_trailing_blanks(before.run_title));
        })
        .type(RUN_TITLE_EDIT, "Run\t1")
        .type(COMMENT_1_EDIT, std::string("nul\0", 4))
        .press(platform::DIALOG_OK);
    // The third OK passes, and every field is stored blank-padded to TITLE_LENGTH.
    expect(110)
        .type(RUN_TITLE_EDIT, "Run\t1")
        .type(COMMENT_1_EDIT, "\t")
        .type(COMMENT_2_EDIT, "")
        .press(platform::DIALOG_OK);
    on_runtime_parameters_menu(false);

    expect_script_played();
    const auto windows = scripted().closed_text_windows();
    // Each failed OK gives one error window listing only that OK's failing fields, with each error
    // line preceded by a blank line.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].title, "RUNTIME PARAMETER INPUT ERRORS");
    EXPECT_THAT(windows[0].lines, ElementsAre("", " Error reading SIMULATION TITLE" + rule, "",
                                              " Error reading COMMENT LINE 2" + rule));
    EXPECT_THAT(windows[1].lines, ElementsAre("", " Error reading COMMENT LINE 1" + rule));
    EXPECT_THAT(box_texts(), ElementsAre(" Error in runtime parameters\nCheck error window and re-enter",
                                         " Error in runtime parameters\nCheck error window and re-enter"));
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("Run\t1", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.comment_1, platform::blank_padded("\t", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.comment_2, std::string(TITLE_LENGTH, ' '));
    // No entry slot of any kind is left raised.
    EXPECT_FALSE(entry_error_flags.any_raised(ENTRY_SLOT_COUNT));
}

// The first OK stores 4 years but fails on step "x"; the second stores step 2 but fails on
// tolerance -3. Cancel still restores 2 years, 1 day and 1e-8, the values the command opened with.
TEST_F(ScalarParametersTest, RuntimeCancelPutsBackTheValuesOfTheFirstShowingAfterTwoFailedOks) {
    expect(110).type(RUN_LENGTH_EDIT, "4").type(OUTPUT_STEP_EDIT, "x").press(platform::DIALOG_OK);
    expect(110).type(OUTPUT_STEP_EDIT, "2").type(TOLERANCE_EDIT, "-3").press(platform::DIALOG_OK);
    expect(110).press(platform::DIALOG_CANCEL);
    on_runtime_parameters_menu(false);

    expect_script_played();
    EXPECT_EQ(model_parameters.total_time_years, 2.0);
    EXPECT_EQ(model_parameters.output_step_days, 1.0);
    EXPECT_EQ(model_parameters.tolerance, 1e-8);
}

// ---- Dialog 102 ----------------------------------------------------------------------

constexpr double START_WEIGHT = 88.15;
constexpr double START_CONCENTRATION = 0.2;

struct VocCase {
    const char* name;
    const char* weight;
    const char* concentration;
    // Slot 1 belongs to molecular weight and slot 2 to initial concentration.
    bool weight_raised, concentration_raised;
    double weight_held, concentration_held;  // after the OK
};

class VocOkTest : public ScalarParametersTest, public ::testing::WithParamInterface<VocCase> {};

// A zero weight fails while a zero concentration passes, and "1e2" is read as 100. Unlike the
// runtime dialog, Cancel restores the values the last showing opened with, so anything a failed OK
// stored survives.
TEST_P(VocOkTest, StoresWhatPassesAndCancelPutsBackWhatTheLastShowingOpenedWith) {
    const VocCase& c = GetParam();
    const bool fails = c.weight_raised || c.concentration_raised;
    expect(102)
        .type(MOLECULAR_WEIGHT_EDIT, c.weight)
        .type(INITIAL_CONCENTRATION_EDIT, c.concentration)
        .press(platform::DIALOG_OK);
    bool weight_raised = false, concentration_raised = false;
    // These start values are only compared when a case passes and no inspect runs; the raised
    // flags then stay false.
    double weight_held = model_parameters.molecular_weight;
    double concentration_held = model_parameters.initial_concentration;
    if (fails) {
        expect(102)
            .inspect([&](const platform::Dialog&) {
                weight_raised = entry_error_flags.invalid(1);
                concentration_raised = entry_error_flags.invalid(2);
                weight_held = model_parameters.molecular_weight;
                concentration_held = model_parameters.initial_concentration;
            })
            .press(platform::DIALOG_CANCEL);
    }
    on_voc_parameters_menu(false);

    expect_script_played();
    EXPECT_EQ(weight_raised, c.weight_raised);
    EXPECT_EQ(concentration_raised, c.concentration_raised);
    if (fails) {
        EXPECT_EQ(weight_held, c.weight_held);
        EXPECT_EQ(concentration_held, c.concentration_held);
    }
    // The kept values are taken anew at each showing: what passed stays after Cancel.
    EXPECT_EQ(model_parameters.molecular_weight, c.weight_held);
    EXPECT_EQ(model_parameters.initial_concentration, c.concentration_held);
    EXPECT_FALSE(entry_error_flags.any_raised(2));
}

INSTANTIATE_TEST_SUITE_P(
    VocParameters, VocOkTest,
    ::testing::Values(
        VocCase{"zero_weight_zero_concentration", "0", "0", true, false, START_WEIGHT, 0.0},
        VocCase{"negative_concentration", "92.1", "-0.5", false, true, 92.1,
                START_CONCENTRATION},
        VocCase{"both_unreadable", "-4", "x", true, true, START_WEIGHT, START_CONCENTRATION},
        VocCase{"both_pass", "1e2", "3.25", false, false, 100.0, 3.25},
        VocCase{"further_items_fail", "1,5", "5 abc", true, true, START_WEIGHT,
                START_CONCENTRATION}),
    [](const auto& info) { return std::string(info.param.name); });

// Weight 50 is typed, then series button 1014 opens 105. The rebuilt 102 keeps the typed "50" and
// the untouched concentration in its original format, and its OK stores 50.
TEST_F(ScalarParametersTest, VocCancelOfTheFirstShowingPutsBackTheStoredValues) {
    const double weight = model_parameters.molecular_weight;
    expect(102).type(MOLECULAR_WEIGHT_EDIT, "50").press(1014);  // the VOC input series
    expect(105).press(platform::DIALOG_CANCEL);
    expect(102)
        .inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(MOLECULAR_WEIGHT_EDIT), "50");
            EXPECT_EQ(dialog.text(INITIAL_CONCENTRATION_EDIT), "   0.200");
        })
        .press(platform::DIALOG_OK);
    expect(102).press(platform::DIALOG_CANCEL);  // a later command
    on_voc_parameters_menu(false);
    EXPECT_EQ(model_parameters.molecular_weight, 50.0);
    on_voc_parameters_menu(false);

    expect_script_played();
    // Makes sure the starting weight differs from 50, so the stored 50 can be told apart from it.
    EXPECT_NE(weight, 50.0);
    // The next command's showing, opened(3), shows the stored weight formatted as "   50.000"; its
    // Cancel keeps 50.
    EXPECT_EQ(opened(3).texts.at(MOLECULAR_WEIGHT_EDIT), "   50.000");
    EXPECT_EQ(model_parameters.molecular_weight, 50.0);
}

// An unreadable weight is reported in the VOC window, with the typed text quoted in the line for
// MOLECULAR WEIGHT.
TEST_F(ScalarParametersTest, VocErrorReportIsTheVocBlock) {
    expect(102).type(MOLECULAR_WEIGHT_EDIT, "heavy").press(platform::DIALOG_OK);
    expect(102).press(platform::DIALOG_CANCEL);
    on_voc_parameters_menu(false);

    EXPECT_THAT(box_texts(),
                ElementsAre(" Error in VOC parameters\nCheck error window and re-enter"));
    const auto windows = scripted().closed_text_windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].title, "VOC PARAMETER INPUT ERRORS");
    EXPECT_THAT(windows[0].lines,
                ::testing::Contains(" MOLECULAR WEIGHT dialog entry:  heavy  is invalid"));
}

// ---- commas_to_semicolons ------------------------------------------------------------

struct CommaCase {
    std::string text;
    // The number of leading characters the conversion may touch.
    std::size_t length;
    std::string expected;
};

// The length bounds the conversion: with length 3, only the first comma of "a,b,c" changes. Length
// 0, an empty string and an all-blank string are left unchanged.
TEST(CommasToSemicolons, ChangesEveryCommaUpToTheLastNonBlankWithinTheLength) {
    const std::vector<CommaCase> cases{
        {"Run 1, lake A", 13, "Run 1; lake A"},
        {platform::blank_padded(",a,,b,", 72), 72, platform::blank_padded(";a;;b;", 72)},
        {"a,b,c", 3, "a;b,c"},
        {"no commas", 72, "no commas"},
        {std::string(72, ' '), 72, std::string(72, ' ')},
        {"", 72, ""},
        {"a,b", 0, "a,b"},
    };
    // The case is taken by value, so each call edits its own copy of the text.
    for (CommaCase c : cases) {
        commas_to_semicolons(c.text, c.length);
        EXPECT_EQ(c.text, c.expected);
    }
}

}  // namespace
}  // namespace setup_test
