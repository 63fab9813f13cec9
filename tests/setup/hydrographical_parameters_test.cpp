// "&Hydrographical Parameters" from the menu on the scripted dialogs: its refusals, the
// point count and its entry error report, dialog 119 opened from dialog 112 and dialog
// 112 rebuilt afterwards, the profile listing, and the layer volumes that OK of dialog
// 112 and of dialog 119 rebuild.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/series_table.h"
#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/hydrographical_parameters.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/series_entry.h"
#include "tests/setup/hydrographical_parameters_fixture.h"
#include "tests/support/temporary_directory.h"

namespace hydro_test {
namespace {

using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;
using platform::MESSAGE_EXCLAMATION;
using platform::MESSAGE_WINDOW_UNIT;

// Short names for the two dialog ids used throughout.
constexpr int HYDRO = HYDROGRAPHICAL_DIALOG;
constexpr int PROFILE = PROFILE_ENTRY_DIALOG;

// Shared by the listing test and the file comparison test; its top depth of 30 m sets
// max_lake_depth to 30.
const std::vector<std::string> THREE_ROW_POINTS = {"1 30 9.1e6", "2 12.5 4.75e6",
                                                   "3 0 1.5e6"};

// A scripted message box reduced to text, caption and style, comparable as a whole.
struct Box {
    std::string text;
    std::string caption;
    int style;
    bool operator==(const Box&) const = default;
};

// Prints a Box readably in gtest failure messages.
void PrintTo(const Box& box, std::ostream* out) {
    *out << "{\"" << box.text << "\", \"" << box.caption << "\", " << box.style << "}";
}

class HydrographicalMenuTest : public HydrographicalTest {
protected:
    // Copies the scripted boxes in the order they were shown.
    std::vector<Box> boxes() {
        std::vector<Box> seen;
        for (const auto& box : scripted().boxes()) {
            seen.push_back({box.text, box.caption, box.style});
        }
        return seen;
    }
    // Only queues the typing and the "Enter Point" press on the showing's script; nothing runs
    // until the dialog is shown.
    static void enter_points(platform::ScriptedShowing& showing,
                             const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            showing.type(PROFILE_POINT_COMBO, line).press(ENTER_POINT_BUTTON);
        }
    }
    void run_menu() { on_hydrographical_parameters_menu(false); }
};

// ---- Refusals ------------------------------------------------------------------------

TEST_F(HydrographicalMenuTest, RefusedWhileASetUpDialogIsOpen) {
    // With a set-up dialog open, the handler refuses with a box, shows no dialog and leaves the
    // flag raised.
    run_control.setup_dialog_open = true;
    run_menu();
    EXPECT_EQ(boxes(), (std::vector<Box>{{"Please close open set-up menu\nbefore opening new window",
                                          "Window Error", MESSAGE_EXCLAMATION}}));
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_TRUE(run_control.setup_dialog_open);
}

TEST_F(HydrographicalMenuTest, RefusedDuringARunAfterClosingTheMessageWindow) {
    // An open message window and a running model: the handler closes the window and clears its
    // flag, then refuses with the running box.
    platform::windowing().open_text_window(MESSAGE_WINDOW_UNIT, "TIME SERIES INPUT ERRORS");
    run_control.message_window_open = true;
    run_control.running = true;
    run_menu();
    EXPECT_EQ(boxes(), (std::vector<Box>{{" Model running: cannot change parameters\n"
                                          "Press <Run\\Stop> to terminate",
                                          " PARAMETER SETUP ERROR", MESSAGE_EXCLAMATION}}));
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_FALSE(scripted().text_window(MESSAGE_WINDOW_UNIT).has_value());
    EXPECT_FALSE(run_control.message_window_open);
}

// ---- Dialog 112 ----------------------------------------------------------------------

TEST_F(HydrographicalMenuTest, FirstShowingHoldsTheRowCountAsI5AndSetsTheOpenFlag) {
    forcing_series[INFLOW_VOLUME].grid_step = WEEKLY;  // 12 points held, 52 needed
    bool open_while_shown = false;
    // The inspect step reads the flag while dialog 112 is shown: it is raised during the showing
    // and lowered when the command ends.
    dialogs().expect(HYDRO).inspect([&](const platform::Dialog&) {
        open_while_shown = run_control.setup_dialog_open;
    }).press(DIALOG_CANCEL);
    const VolumeTables before = VolumeTables::current();
    run_menu();
    expect_script_played();
    ASSERT_NE(shown(HYDRO), nullptr);
    // The built-in count of 2 is shown right-aligned in five characters.
    EXPECT_EQ(shown(HYDRO)->opened.texts.at(POINT_COUNT_EDIT), "    2");
    EXPECT_EQ(shown(HYDRO)->opened.texts.at(1182), "Monthly");
    EXPECT_EQ(shown(HYDRO)->opened.texts.at(1155), "Weekly");
    EXPECT_EQ(shown(HYDRO)->opened.texts.at(1156), "YES");
    EXPECT_TRUE(open_while_shown);
    EXPECT_FALSE(run_control.setup_dialog_open);
    EXPECT_TRUE(boxes().empty());
    // Cancel of dialog 112 leaves the volume tables as they were.
    EXPECT_TRUE(VolumeTables::current() == before);
}

TEST_F(HydrographicalMenuTest, OkClosesTheMessageWindowAndRebuildsTheVolumes) {
    // Tables that LakeVol would not give, so that a rebuild shows.
    daily_forcing.daily_epilimnion_volume.fill(1.0);
    daily_forcing.daily_hypolimnion_volume.fill(2.0);
    const VolumeTables stale = VolumeTables::current();
    dialogs().expect(HYDRO).press(VIEW_PROFILE_BUTTON);
    // View Profile closes dialog 112 and shows it again, so the OK is pressed on the second
    // showing, whose return is 1.
    dialogs().expect(HYDRO).press(DIALOG_OK);
    run_menu();
    expect_script_played();
    EXPECT_EQ(shown(HYDRO, 1)->return_value, 1);
    EXPECT_FALSE(VolumeTables::current() == stale);
    const VolumeTables rebuilt = VolumeTables::current();
    // A fresh LakeVol gives the same tables, so OK rebuilt them with LakeVol.
    LakeVol();
    EXPECT_TRUE(VolumeTables::current() == rebuilt);
    EXPECT_FALSE(scripted().text_window(MESSAGE_WINDOW_UNIT).has_value());
}

TEST_F(HydrographicalMenuTest, Dialog112RebuiltAfterASeriesEntryKeepsItsThreeRoutines) {
    daily_forcing.daily_epilimnion_volume.fill(1.0);
    const VolumeTables stale = VolumeTables::current();
    // "4" is typed, then the water-temperature series is entered from dialog 112. The rebuilt
    // dialog shows the "4" again, and its Enter Profile reads it, so dialog 119 opens with 4 rows.
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "4").press(series_facts(WATER_TEMPERATURE).enter_button);
    dialogs().expect(MONTHLY_SERIES_DIALOG).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(ENTER_PROFILE_BUTTON);
    dialogs().expect(PROFILE).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(VIEW_PROFILE_BUTTON);
    dialogs().expect(HYDRO).press(DIALOG_OK);
    run_menu();
    expect_script_played();
    EXPECT_EQ(shown_ids(),
              (std::vector<int>{HYDRO, MONTHLY_SERIES_DIALOG, HYDRO, PROFILE, HYDRO, HYDRO}));
    EXPECT_EQ(shown(HYDRO, 1)->opened.texts.at(POINT_COUNT_EDIT), "4") << "the kept text";
    EXPECT_EQ(shown(PROFILE)->opened.items.at(PROFILE_POINT_COMBO).size(), 4u);
    // Only View Profile shows a box; the series entry and the profile Cancel show none.
    EXPECT_EQ(boxes(), (std::vector<Box>{{"Press OK\nto Continue", "Information", 0}}));
    // Index 3 is the fourth showing of dialog 112, the one closed with OK.
    EXPECT_EQ(shown(HYDRO, 3)->return_value, 1);
    EXPECT_FALSE(VolumeTables::current() == stale) << "the rebuilt dialog's OK rebuilds them";
    EXPECT_FALSE(scripted().text_window(MESSAGE_WINDOW_UNIT).has_value());
}

// ---- The point count -----------------------------------------------------------------

struct RefusedCount {
    const char* name;
    std::string typed;
    std::string box_text;
    int closed_with;  // the button that closes dialog 112 after the refusal
};

class RefusedCountTest : public HydrographicalMenuTest,
                         public ::testing::WithParamInterface<RefusedCount> {};

TEST_P(RefusedCountTest, BoxThenReportAndDialog112AgainUntilAValidCountIsRead) {
    const RefusedCount& c = GetParam();
    // Starts at 99 so that an inspect step that never ran would show.
    std::size_t rows_after_refusal = 99;
    // On the first showing the count is refused while the dialog stays open; the inspect step then
    // reads the work profile, and the case's button closes the dialog. Either button leads to
    // dialog 112 being shown again.
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, c.typed).press(ENTER_PROFILE_BUTTON)
        .inspect([&](const platform::Dialog&) { rows_after_refusal = work_profile.points.size(); })
        .press(c.closed_with);
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    dialogs().expect(PROFILE).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(DIALOG_CANCEL);
    run_menu();
    expect_script_played();

    EXPECT_EQ(shown_ids(), (std::vector<int>{HYDRO, HYDRO, PROFILE, HYDRO}))
        << "dialog 119 only after the valid count; closing 112 then ends the command";
    // Each refusal shows two boxes: the input-error box, then the entry error report's box
    // carrying the same text as the caller's summary.
    EXPECT_EQ(boxes(), (std::vector<Box>{
                           {c.box_text, "Parameter Input Error", MESSAGE_EXCLAMATION},
                           {c.box_text, " PARAMETER SETUP ERROR", MESSAGE_EXCLAMATION},
                       }));
    EXPECT_EQ(rows_after_refusal, 0u) << "no work profile created for a refused count";
    // The second showing holds the refused text as it was typed.
    EXPECT_EQ(shown(HYDRO, 1)->opened.texts.at(POINT_COUNT_EDIT), c.typed)
        << "shown again with the count read last";
    EXPECT_EQ(shown(PROFILE)->opened.items.at(PROFILE_POINT_COMBO).size(), 3u);
    EXPECT_EQ(shown(HYDRO, 2)->opened.texts.at(POINT_COUNT_EDIT), "3") << "the kept text";
    EXPECT_EQ(lake_profile.npoints, 2);
    // The report leaves slot 1 lowered after the refusal.
    EXPECT_FALSE(entry_error_flags.invalid(1));
    EXPECT_FALSE(scripted().text_window(MESSAGE_WINDOW_UNIT).has_value())
        << "the report of dialog 112 opens no window";
}

// The text for a count above the limit of 100000 rows.
const std::string TOO_MANY =
    "Too Many Profile Points\nNumber of points in profile must be <= 100000";

// A count too large for an integer is refused as too many. Its negative, or the same digits
// followed by text, is refused as invalid instead.
INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedCountTest,
    ::testing::Values(
        RefusedCount{"Zero", "0", "Invalid Number of Profile Points", DIALOG_CANCEL},
        RefusedCount{"Negative", "-3", "Invalid Number of Profile Points", DIALOG_OK},
        RefusedCount{"HugeNegative", "-99999999999", "Invalid Number of Profile Points",
                     DIALOG_CANCEL},
        RefusedCount{"AboveTheLimit", "100001", TOO_MANY, DIALOG_CANCEL},
        RefusedCount{"BeyondAnInteger", "99999999999", TOO_MANY, DIALOG_OK},
        RefusedCount{"BeyondAnIntegerThenText", "99999999999 abc",
                     "Invalid Number of Profile Points", DIALOG_CANCEL},
        RefusedCount{"DecimalComma", "1,5", "Invalid Number of Profile Points", DIALOG_CANCEL},
        RefusedCount{"TextAfterTheCount", "5 abc", "Invalid Number of Profile Points",
                     DIALOG_OK},
        RefusedCount{"TwoCounts", "1 2", "Invalid Number of Profile Points", DIALOG_CANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptedCount {
    const char* name;
    std::string typed;
    std::size_t rows;  // of work_profile and of the list
};

class AcceptedCountTest : public HydrographicalMenuTest,
                          public ::testing::WithParamInterface<AcceptedCount> {};

TEST_P(AcceptedCountTest, OpensDialog119WithThatManyRows) {
    const AcceptedCount& c = GetParam();
    // The typed count is read when Enter Profile is pressed, and dialog 119 opens with that many
    // rows.
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, c.typed).press(ENTER_PROFILE_BUTTON);
    dialogs().expect(PROFILE).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(DIALOG_CANCEL);
    run_menu();
    expect_script_played();
    ASSERT_NE(shown(PROFILE), nullptr);
    EXPECT_EQ(shown(PROFILE)->opened.items.at(PROFILE_POINT_COMBO).size(), c.rows);
    EXPECT_EQ(work_profile.points.size(), c.rows);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(lake_profile.npoints, 2) << "Cancel of dialog 119 commits nothing";
}

// Up to 100000 rows are accepted. An unreadable word, a real number or a blank is not refused but
// keeps the built-in count of 2.
INSTANTIATE_TEST_SUITE_P(
    Counts, AcceptedCountTest,
    ::testing::Values(AcceptedCount{"Larger", "5", 5}, AcceptedCount{"Smaller", "1", 1},
                      AcceptedCount{"TheLimit", "100000", 100000},
                      AcceptedCount{"UnreadableWord", "many", 2},
                      AcceptedCount{"UnreadableReal", "2.5", 2},
                      AcceptedCount{"Blank", "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Dialog 119 from dialog 112 ------------------------------------------------------

TEST_F(HydrographicalMenuTest, Dialog119OpensFreshAndCancelLeavesTheProfile) {
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    auto& profile = dialogs().expect(PROFILE);
    // The rows typed into dialog 119 are discarded by its Cancel.
    enter_points(profile, {"1 40 9.1e6", "2 10 5e6", "3 0 1e6"});
    profile.press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(DIALOG_OK);
    const VolumeTables before = VolumeTables::current();
    run_menu();
    expect_script_played();

    const auto& opened = shown(PROFILE)->opened;
    EXPECT_EQ(opened.texts.at(POINTS_ENTERED_TEXT), "0");
    EXPECT_EQ(opened.texts.at(PROFILE_MESSAGE_TEXT), "");
    // Dialog 119 opens fresh: the two built-in rows and a zero third row, whatever was typed in an
    // earlier showing.
    EXPECT_EQ(opened.items.at(PROFILE_POINT_COMBO),
              (std::vector<std::string>{"    1      28.00   0.910E+07",
                                        "    2       0.00   0.910E+07",
                                        "    3       0.00   0.000E+00"}));
    // The count shown at closing is " 3": the three entries counted before the Cancel.
    EXPECT_EQ(shown(PROFILE)->closed.texts.at(POINTS_ENTERED_TEXT), " 3");
    EXPECT_EQ(lake_profile.npoints, 2);
    EXPECT_EQ(lake_profile.points[0].level, 28.0);
    EXPECT_EQ(lake_profile.points[1].area, 9.1e6);
    EXPECT_EQ(lake_profile.max_lake_depth, 28.0);
    // The data set still holds the built-in profile, so the rebuild by OK of dialog 112 gives the
    // tables seen before.
    EXPECT_TRUE(VolumeTables::current() == before) << "OK of 112 rebuilds the same tables";
}

TEST_F(HydrographicalMenuTest, RefusedProfileKeepsDialog119OpenAndTheDataSetAsItWas) {
    std::vector<double> depths(12, 20.0);
    // July's depth of 27 m is deeper than the 25 m top of the profile entered below, so OK of
    // dialog 119 is refused.
    depths[6] = 27.0;
    set_monthly_lake_depths(depths);
    LakeVol();
    const VolumeTables before = VolumeTables::current();
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    auto& profile = dialogs().expect(PROFILE);
    enter_points(profile, {"1 25 9e6", "2 10 5e6", "3 0 1e6"});
    // OK is refused and the dialog stays open for the queued Cancel.
    profile.press(DIALOG_OK).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(DIALOG_CANCEL);
    run_menu();
    expect_script_played();
    EXPECT_EQ(shown(PROFILE)->closed.texts.at(PROFILE_MESSAGE_TEXT),
              "Error in Lake Area profile\n Max. Depth < Lake Depth");
    EXPECT_EQ(lake_profile.npoints, 2);
    EXPECT_EQ(lake_profile.points[0].level, 28.0);
    EXPECT_TRUE(VolumeTables::current() == before);
}

// ---- View Profile --------------------------------------------------------------------

const std::vector<std::string> BUILT_IN_LISTING = {
    " Point Number     Depth (m)      Area (m^2)",
    "       1             28.000      0.9100E+07",
    "       2              0.000      0.9100E+07",
};

TEST_F(HydrographicalMenuTest, ViewListsTheProfileWaitsForOkAndRebuilds112) {
    std::vector<std::string> listed;
    // The count "7" is typed but View Profile does not read it. The listing shows the built-in
    // rows, and the next showing holds "    2" again.
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "7").press(VIEW_PROFILE_BUTTON);
    dialogs().expect(HYDRO).inspect([&](const platform::Dialog&) {
        // The window is read while dialog 112 is shown again, before the command ends and closes
        // it.
        const auto window = scripted().text_window(MESSAGE_WINDOW_UNIT);
        if (window) listed = window->lines;
    }).press(DIALOG_CANCEL);
    run_menu();
    expect_script_played();

    EXPECT_EQ(listed, BUILT_IN_LISTING);
    EXPECT_EQ(boxes(), (std::vector<Box>{{"Press OK\nto Continue", "Information", 0}}));
    EXPECT_EQ(shown(HYDRO, 1)->opened.texts.at(POINT_COUNT_EDIT), "    2")
        << "a count typed but not read by Enter Profile is dropped";
    const auto closed = scripted().closed_text_windows();
    // The listing window is closed once, when the command ends, and its title is the profile's.
    ASSERT_EQ(closed.size(), 1u) << "closed when the command ends";
    EXPECT_EQ(closed[0].title, "Lake Area versus Depth Profile");
    EXPECT_FALSE(run_control.message_window_open);
}

// The count read by Enter Profile outlives a monthly entry from dialog 112, whose
// January value must not take its place.
TEST_F(HydrographicalMenuTest, ThePointCountIsKeptAfterAMonthlyEntry) {
    // The count 3 read here must survive the monthly entry of water temperature below.
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    dialogs().expect(PROFILE).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(series_facts(WATER_TEMPERATURE).enter_button);
    dialogs().expect(MONTHLY_SERIES_DIALOG).type(MONTH_VALUE_EDITS[0], "5").press(DIALOG_OK);
    dialogs().expect(HYDRO).press(VIEW_PROFILE_BUTTON);
    dialogs().expect(HYDRO).press(ENTER_PROFILE_BUTTON);
    dialogs().expect(PROFILE).press(DIALOG_CANCEL);
    dialogs().expect(HYDRO).press(DIALOG_CANCEL);
    run_menu();
    expect_script_played();
    // The monthly OK stored January's water temperature of 5.
    ASSERT_EQ(forcing_series[WATER_TEMPERATURE].values[0], 5.0);
    // Trailing blanks are trimmed, so only the count itself is compared.
    EXPECT_EQ(platform::trim_trailing_blanks(shown(HYDRO, 3)->opened.texts.at(POINT_COUNT_EDIT)),
              "3")
        << "View Profile shows the count Enter Profile read";
    // The second dialog 119, opened from the fourth showing of dialog 112, again has 3 rows.
    EXPECT_EQ(shown(PROFILE, 1)->opened.items.at(PROFILE_POINT_COMBO).size(), 3u);
}

TEST_F(HydrographicalMenuTest, SecondViewReplacesTheListingStillOpen) {
    dialogs().expect(HYDRO).press(VIEW_PROFILE_BUTTON);
    dialogs().expect(HYDRO).press(VIEW_PROFILE_BUTTON);
    std::vector<std::string> listed;
    dialogs().expect(HYDRO).inspect([&](const platform::Dialog&) {
        // value() requires the listing window to be open while dialog 112 is shown again.
        listed = scripted().text_window(MESSAGE_WINDOW_UNIT).value().lines;
    }).press(DIALOG_OK);
    run_menu();
    expect_script_played();
    EXPECT_EQ(listed, BUILT_IN_LISTING);
    // Each View Profile shows its own box.
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(HydrographicalMenuTest, CommittedProfileIsListedAndSurvivesTheRebuild) {
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    auto& profile = dialogs().expect(PROFILE);
    enter_points(profile, THREE_ROW_POINTS);
    // OK commits the three rows; the listing below shows them, and max_lake_depth becomes 30.
    profile.press(DIALOG_OK);
    std::vector<std::string> listed;
    dialogs().expect(HYDRO).press(VIEW_PROFILE_BUTTON);
    dialogs().expect(HYDRO).inspect([&](const platform::Dialog&) {
        listed = scripted().text_window(MESSAGE_WINDOW_UNIT).value().lines;
    }).press(DIALOG_OK);
    run_menu();
    expect_script_played();
    EXPECT_EQ(shown(PROFILE)->return_value, 1);
    // The count read by Enter Profile stays in the rebuilt dialog.
    EXPECT_EQ(shown(HYDRO, 1)->opened.texts.at(POINT_COUNT_EDIT), "3");
    EXPECT_EQ(listed, (std::vector<std::string>{
                          " Point Number     Depth (m)      Area (m^2)",
                          "       1             30.000      0.9100E+07",
                          "       2             12.500      0.4750E+07",
                          "       3              0.000      0.1500E+07",
                      }));
    EXPECT_EQ(lake_profile.max_lake_depth, 30.0);
}

// ---- The volume tables against a parameter file --------------------------------------

TEST_F(HydrographicalMenuTest, EnteredProfileGivesTheVolumesOfTheSameProfileReadFromAFile) {
    // The set-up of the file: July's lake depth 26 m and a three-row profile.
    std::vector<double> depths = forcing_series[LAKE_DEPTH].values;
    depths[6] = 26.0;
    set_monthly_lake_depths(depths);
    dialogs().expect(HYDRO).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    auto& profile = dialogs().expect(PROFILE);
    enter_points(profile, THREE_ROW_POINTS);
    profile.press(DIALOG_OK);
    dialogs().expect(HYDRO).press(DIALOG_OK);
    run_menu();
    expect_script_played();
    const VolumeTables entered = VolumeTables::current();
    const std::vector<ProfilePoint> entered_rows = lake_profile.points;

    // The start-up data set is restored before the file is read, so only the file can set the same
    // rows and volumes.
    restore_start_up_data_set();
    const VolumeTables built_in = VolumeTables::current();
    // The path is padded with blanks to the reader's fixed length.
    parameter_read_path = platform::blank_padded(
        UDODA_TEST_DATA_DIR "/setup/three_row_profile.par", PARAMETER_PATH_LENGTH);
    read_parameter_file();
    // The last box must be the reader's success box before any row is compared.
    ASSERT_EQ(boxes().back().text, "Parameter file read successfully");
    ASSERT_EQ(lake_profile.points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lake_profile.points[i].level, entered_rows[i].level) << "row " << i + 1;
        EXPECT_EQ(lake_profile.points[i].area, entered_rows[i].area) << "row " << i + 1;
    }
    // The file's rows equal the entered ones exactly, and the volumes must match bit for bit.
    EXPECT_TRUE(VolumeTables::current() == entered) << "bit for bit";
    EXPECT_FALSE(VolumeTables::current() == built_in);
}

// ---- Lake series entered from dialog 112 ---------------------------------------------

TEST_F(HydrographicalMenuTest, CancelAfterMonthlyLakeDepthsKeepsThemButNotNewVolumes) {
    const VolumeTables before = VolumeTables::current();
    dialogs().expect(HYDRO).press(series_facts(LAKE_DEPTH).enter_button);
    auto& monthly = dialogs().expect(MONTHLY_SERIES_DIALOG);
    // July is index 6; the monthly OK stores 26 and prepares the daily table.
    monthly.type(MONTH_VALUE_EDITS[6], "26.00").press(DIALOG_OK);
    dialogs().expect(HYDRO).press(DIALOG_CANCEL);
    run_menu();
    expect_script_played();
    EXPECT_EQ(forcing_series[LAKE_DEPTH].values[6], 26.0);
    // Day 197 falls in July when counted from 1 January of a 365-day year; its depth is now below
    // the old 28 m.
    EXPECT_LT(daily_value(LAKE_DEPTH, 197), 28.0) << "the day table holds the new depths";
    // Cancel of dialog 112 does not rebuild the volumes, although the series was stored.
    EXPECT_TRUE(VolumeTables::current() == before) << "Cancel rebuilds no volumes";

    // Clears the first run's script and showings, so the second run is checked on its own.
    dialogs().clear();
    dialogs().expect(HYDRO).press(DIALOG_OK);
    run_menu();
    expect_script_played();
    // The second run's OK rebuilds the volumes from the stored depths, and a fresh LakeVol
    // confirms them.
    EXPECT_FALSE(VolumeTables::current() == before) << "OK of dialog 112 rebuilds them";
    const VolumeTables rebuilt = VolumeTables::current();
    LakeVol();
    EXPECT_TRUE(VolumeTables::current() == rebuilt);
}

}  // namespace
}  // namespace hydro_test
