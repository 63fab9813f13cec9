// Dialog 119 "Lake Area/Depth Profile Entry" driven through its own routines: the work
// profile and its list items, "Enter Point" on every kind of point line, and the checks
// and the commit of OK.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "tests/setup/hydrographical_parameters_fixture.h"

namespace hydro_test {
namespace {

// Profile rows as (depth, area) pairs, compared exactly.
using Rows = std::vector<std::pair<double, double>>;

// Turns a profile row into a (depth, area) pair for exact comparison.
std::pair<double, double> pair_of(const ProfilePoint& row) { return {row.level, row.area}; }

Rows rows_of(const std::vector<ProfilePoint>& points) {
    Rows rows;
    for (const ProfilePoint& row : points) rows.push_back(pair_of(row));
    return rows;
}

// Combo items are numbered from 1 up to item_count.
std::vector<std::string> list_items(const platform::Dialog& dialog) {
    std::vector<std::string> items;
    for (int i = 1; i <= dialog.item_count(PROFILE_POINT_COMBO); ++i) {
        items.emplace_back(dialog.item_text(PROFILE_POINT_COMBO, i));
    }
    return items;
}

// ---- The work profile and its list ---------------------------------------------------

TEST_F(ProfileDialogTest, BuiltInProfileListsTwoItemsInTheItemFormat) {
    // The items have a fixed layout: the point number five wide, the depth eleven wide with two
    // decimals, and the area twelve wide in E form with three digits. That gives 5 + 11 + 12 = 28
    // characters.
    open_profile_dialog(2);
    EXPECT_EQ(list_items(dialog_), (std::vector<std::string>{
                                       "    1      28.00   0.910E+07",
                                       "    2       0.00   0.910E+07",
                                   }));
    // A fresh dialog shows "0" entered and an empty message; after an entry the count appears two
    // wide, as " 1".
    EXPECT_EQ(dialog_.text(POINTS_ENTERED_TEXT), "0");
    EXPECT_EQ(dialog_.text(PROFILE_MESSAGE_TEXT), "");
    EXPECT_EQ(profile_list_item(1).size(), 28u);
}

TEST_F(ProfileDialogTest, LargerCountKeepsTheRowsOnTopAndAddsZeroRows) {
    open_profile_dialog(4);
    // The two built-in rows are copied on top, and each row beyond them starts as (0, 0).
    EXPECT_EQ(rows_of(work_profile.points), (Rows{{28.0, 9.1e6}, {0.0, 9.1e6}, {0.0, 0.0}, {0.0, 0.0}}));
    EXPECT_EQ(work_profile.npoints, 4);
    ASSERT_EQ(dialog_.item_count(PROFILE_POINT_COMBO), 4);
    EXPECT_EQ(dialog_.item_text(PROFILE_POINT_COMBO, 3), "    3       0.00   0.000E+00");
    EXPECT_EQ(dialog_.item_text(PROFILE_POINT_COMBO, 4), "    4       0.00   0.000E+00");
}

TEST_F(ProfileDialogTest, SmallerCountKeepsOnlyTheFirstRows) {
    // The four-row profile is set directly; a count of 2 keeps only its first two rows.
    lake_profile.points = {{30.0, 9e6}, {20.0, 8e6}, {10.0, 7e6}, {0.0, 6e6}};
    lake_profile.npoints = 4;
    open_profile_dialog(2);
    EXPECT_EQ(rows_of(work_profile.points), (Rows{{30.0, 9e6}, {20.0, 8e6}}));
    EXPECT_EQ(list_items(dialog_), (std::vector<std::string>{
                                       "    1      30.00   0.900E+07",
                                       "    2      20.00   0.800E+07",
                                   }));
}

TEST_F(ProfileDialogTest, ANewWorkProfileReplacesTheOldOne) {
    open_profile_dialog(3);
    // Row 3 is changed by the entry, but create_work_profile rebuilds the rows from lake_profile,
    // so the entered point is dropped.
    enter_point("3 1 1");
    create_work_profile(3);
    EXPECT_EQ(rows_of(work_profile.points), (Rows{{28.0, 9.1e6}, {0.0, 9.1e6}, {0.0, 0.0}}));
}

// ---- Enter Point ---------------------------------------------------------------------

struct PointCase {
    const char* name;
    int count;                 // rows of the work profile
    std::string line;          // typed into the combo's edit
    std::string status;        // 1235 afterwards
    int row;                   // the row to look at
    std::pair<double, double> row_after;  // its depth and area afterwards
    std::string item_after;    // its list item afterwards
    std::string entered;       // 1188 afterwards
};

const std::string BUILT_IN_ITEM_1 = "    1      28.00   0.910E+07";
const std::string BUILT_IN_ITEM_2 = "    2       0.00   0.910E+07";
const std::string ZERO_ITEM_3 = "    3       0.00   0.000E+00";
// The text shown for a line that cannot be read as point, depth and area.
const std::string READ_ERROR(POINT_READ_ERROR_TEXT);

// After a stored point the item becomes "m" plus the typed line, and the entered count becomes "
// 1"; a refused line leaves the row, the item and the count as they were. A negative depth or area
// is not stored, but the other value is and the entry still counts. In the full-line case the
// 72-character line leaves an item of "m" plus its first 71 characters.
const std::vector<PointCase> POINT_CASES = {
    {"StoredAndMarked", 5, "3 25.5 1.45e6", "Point OK", 3, {25.5, 1450000.0},
     "m3 25.5 1.45e6", " 1"},
    {"MarkDroppedBeforeReading", 5, "m3 25.5 1.45e6", "Point OK", 3, {25.5, 1450000.0},
     "m3 25.5 1.45e6", " 1"},
    {"CommasDoNotSeparate", 5, "3,25.5,1.45e6", READ_ERROR, 3, {0.0, 0.0}, ZERO_ITEM_3, "0"},
    {"FirstDepthBelowMaximumWarnsAndIsStored", 2, "1 20 9.1e6",
     std::string(FIRST_DEPTH_WARNING_TEXT), 1, {20.0, 9.1e6}, "m1 20 9.1e6", " 1"},
    {"FirstDepthAtMaximumIsOk", 2, "1 28 8e6", "Point OK", 1, {28.0, 8e6}, "m1 28 8e6", " 1"},
    {"NegativeDepthKeepsTheOldDepth", 2, "2 -1 5e6", "Point OK", 2, {0.0, 5e6}, "m2 -1 5e6",
     " 1"},
    {"NegativeAreaKeepsTheOldArea", 2, "2 3 -5", "Point OK", 2, {3.0, 9.1e6}, "m2 3 -5", " 1"},
    {"PointAboveTheCount", 2, "3 1 1", std::string(POINT_ABOVE_COUNT_TEXT), 2,
     {0.0, 9.1e6}, BUILT_IN_ITEM_2, "0"},
    {"PointZero", 2, "0 1 1", std::string(POINT_BELOW_ONE_TEXT), 1, {28.0, 9.1e6},
     BUILT_IN_ITEM_1, "0"},
    {"PointNegative", 2, "-1 1 1", std::string(POINT_BELOW_ONE_TEXT), 1, {28.0, 9.1e6},
     BUILT_IN_ITEM_1, "0"},
    {"PointNotAWholeNumber", 2, "1.5 1 1", READ_ERROR, 1, {28.0, 9.1e6}, BUILT_IN_ITEM_1, "0"},
    {"PointAWord", 2, "one 1 1", READ_ERROR, 1, {28.0, 9.1e6}, BUILT_IN_ITEM_1, "0"},
    {"DepthAWord", 2, "2 deep 1", READ_ERROR, 2, {0.0, 9.1e6}, BUILT_IN_ITEM_2, "0"},
    {"AreaMissing", 2, "2 5", READ_ERROR, 2, {0.0, 9.1e6}, BUILT_IN_ITEM_2, "0"},
    {"BlankLineDoesNothing", 2, "", "", 2, {0.0, 9.1e6}, BUILT_IN_ITEM_2, "0"},
    {"TextAfterTheAreaRefused", 2, "  2   10   5e6  m^2", READ_ERROR, 2, {0.0, 9.1e6},
     BUILT_IN_ITEM_2, "0"},
    {"FourthNumberRefused", 2, "2 10 5e6 7", READ_ERROR, 2, {0.0, 9.1e6}, BUILT_IN_ITEM_2, "0"},
    {"DecimalCommaRefused", 2, "2 1,5 5e6", READ_ERROR, 2, {0.0, 9.1e6}, BUILT_IN_ITEM_2, "0"},
    {"ListItemChosenAndEntered", 2, BUILT_IN_ITEM_1, "Point OK", 1, {28.0, 9.1e6},
     "m   1      28.00   0.910E+07", " 1"},
    {"FullLineLosesItsLastCharacter", 2, "1 28" + std::string(63, ' ') + "9.1e6",
     "Point OK", 1, {28.0, 9.1e6}, "m1 28" + std::string(63, ' ') + "9.1e", " 1"},
};

class EnterPointTest : public ProfileDialogTest,
                       public ::testing::WithParamInterface<PointCase> {};

TEST_P(EnterPointTest, StoresMarksCountsAndReports) {
    const PointCase& c = GetParam();
    open_profile_dialog(c.count);
    // Only the one line is entered, so every outcome below comes from a single Enter Point.
    enter_point(c.line);
    EXPECT_EQ(status(), c.status);
    // Rows are numbered from 1 in the case and in the combo, but from 0 in points.
    EXPECT_EQ(pair_of(work_profile.points[static_cast<std::size_t>(c.row - 1)]), c.row_after);
    EXPECT_EQ(dialog_.item_text(PROFILE_POINT_COMBO, c.row), c.item_after);
    EXPECT_EQ(dialog_.text(POINTS_ENTERED_TEXT), c.entered);
    // The global count must agree with the shown text: 0 for "0", and 1 after one counted entry.
    EXPECT_EQ(points_entered, c.entered == "0" ? 0 : 1);
    // Entering a point never adds or removes list items; the count fixed at opening stays.
    EXPECT_EQ(dialog_.item_count(PROFILE_POINT_COMBO), c.count);
}

INSTANTIATE_TEST_SUITE_P(Lines, EnterPointTest, ::testing::ValuesIn(POINT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A depth of 20 for the first row warns but is stored. Each entry that stores counts, even one
// that repeats a row, so three stored entries give " 3". Nothing reaches lake_profile before OK.
TEST_F(ProfileDialogTest, EveryEntryCountsAndAWarningGivesWayToPointOk) {
    open_profile_dialog(2);
    enter_point("1 20 9.1e6");
    EXPECT_EQ(status(), FIRST_DEPTH_WARNING_TEXT);
    enter_point("2 0 9e6");
    EXPECT_EQ(status(), "Point OK");
    enter_point("2 0 8e6");  // the same row again counts again
    enter_point("x");        // a refused line does not count
    EXPECT_EQ(dialog_.text(POINTS_ENTERED_TEXT), " 3");
    EXPECT_EQ(points_entered, 3);
    EXPECT_EQ(rows_of(work_profile.points), (Rows{{20.0, 9.1e6}, {0.0, 8e6}}));
    EXPECT_EQ(rows_of(lake_profile.points), (Rows{{28.0, 9.1e6}, {0.0, 9.1e6}})) << "not yet committed";
}

TEST_F(ProfileDialogTest, EnteringAMarkedItemAgainKeepsOneMark) {
    open_profile_dialog(5);
    enter_point("3 25.5 1.45e6");
    // Types the marked item "m3 25.5 1.45e6" back into the edit; the mark is dropped before
    // reading, so the new item carries a single mark.
    dialog_.user_typed(PROFILE_POINT_COMBO, dialog_.item_text(PROFILE_POINT_COMBO, 3));
    dialog_.user_clicked(ENTER_POINT_BUTTON);
    EXPECT_EQ(status(), "Point OK");
    EXPECT_EQ(dialog_.item_text(PROFILE_POINT_COMBO, 3), "m3 25.5 1.45e6");
    EXPECT_EQ(pair_of(work_profile.points[2]), std::make_pair(25.5, 1450000.0));
}

// ---- OK: the checks ------------------------------------------------------------------

struct CheckCase {
    const char* name;
    std::vector<std::string> lines;  // entered into a work profile of `count` rows
    int count;
    std::string failure;             // empty: the profile is committed
};

// An empty failure means a commit. "AddedRowNeverEntered" leaves rows 2 and 3 both at depth 0, so
// the depths do not fall. "OneRow" keeps only the top row, at 28 m, which is not a final depth of
// 0. Depth 27.9 is refused as shallower than the start-up lake depth of 28.
const std::vector<CheckCase> CHECK_CASES = {
    {"ThreeRowsSound", {"1 28 9.1e6", "2 14 5e6", "3 0 1e6"}, 3, ""},
    {"EqualAreasSound", {"1 30 9e6", "2 10 9e6", "3 0 9e6"}, 3, ""},
    {"LastDepthNotZero", {"1 28 9e6", "2 0.0001 8e6"}, 2, std::string(PROFILE_FINAL_DEPTH_TEXT)},
    {"FirstDepthBelowTheLakeDepth", {"1 27.9 9.1e6"}, 2, std::string(PROFILE_TOO_SHALLOW_TEXT)},
    {"AreaGrowsDownwards", {"1 28 5e6", "2 0 6e6"}, 2, std::string(PROFILE_AREA_GROWS_TEXT)},
    {"DepthRisesDownwards", {"1 28 9e6", "2 30 8e6", "3 0 7e6"}, 3,
     std::string(PROFILE_DEPTH_NOT_FALLING_TEXT)},
    {"TwoEqualDepths", {"1 28 9e6", "2 10 8e6", "3 10 7e6", "4 0 6e6"}, 4,
     std::string(PROFILE_DEPTH_NOT_FALLING_TEXT)},
    {"AddedRowNeverEntered", {}, 3, std::string(PROFILE_DEPTH_NOT_FALLING_TEXT)},
    {"OneRow", {}, 1, std::string(PROFILE_FINAL_DEPTH_TEXT)},
    {"NoAreaAtTheTop", {"1 28 0", "2 0 0"}, 2, std::string(PROFILE_NO_AREA_TEXT)},
    // Several checks fail: the text of the last in the order of the checks.
    {"ShallowAndAreaGrows", {"1 20 5e6", "2 0 6e6"}, 2, std::string(PROFILE_AREA_GROWS_TEXT)},
    {"ShallowAndLastDepthNotZero", {"1 20 9e6", "2 1 8e6"}, 2,
     std::string(PROFILE_FINAL_DEPTH_TEXT)},
    {"AreaGrowsAndDepthRises", {"1 28 8e6", "2 30 9e6", "3 0 7e6"}, 3,
     std::string(PROFILE_DEPTH_NOT_FALLING_TEXT)},
};

// Runs each CheckCase through the scripted dialog so that OK goes through show_modal.
class ProfileOkTest : public ProfileDialogTest,
                      public ::testing::WithParamInterface<CheckCase> {};

// OK is pressed, then Cancel: a refused OK leaves the dialog open for the Cancel, a
// commit closes it before (the Cancel is then a step left over).
TEST_P(ProfileOkTest, RefusesWithTheLastFailingTextOrCommits) {
    const CheckCase& c = GetParam();
    // The whole script is queued before the dialog is shown; the showing then plays it in order.
    platform::ScriptedShowing& showing = dialogs().expect(PROFILE_ENTRY_DIALOG);
    for (const std::string& line : c.lines) {
        showing.type(PROFILE_POINT_COMBO, line).press(ENTER_POINT_BUTTON);
    }
    showing.press(platform::DIALOG_OK).press(platform::DIALOG_CANCEL);
    // Volumes are snapshotted before the work profile is made, so only OK's commit could change
    // them.
    const VolumeTables volumes_before = VolumeTables::current();
    create_work_profile(c.count);
    prepare_profile_dialog(dialog_);
    const int returned = dialog_.show_modal();

    ASSERT_EQ(dialogs().shown().size(), 1u);
    const auto& closed = dialogs().shown()[0].closed;
    if (c.failure.empty()) {
        // A committed OK returns 1. The queued Cancel then has no dialog to act on, and the script
        // records exactly one error for it.
        EXPECT_EQ(returned, 1);
        EXPECT_EQ(dialogs().errors().size(), 1u) << "the Cancel after the commit is left over";
        EXPECT_EQ(lake_profile.npoints, c.count);
        EXPECT_EQ(lake_profile.points.size(), static_cast<std::size_t>(c.count));
        // The commit empties the work profile, down to zero rows.
        EXPECT_EQ(work_profile.npoints, 0) << "discarded";
        EXPECT_FALSE(VolumeTables::current() == volumes_before) << "volumes rebuilt";
    } else {
        // A refused OK keeps the dialog open, so the queued Cancel closes it and its return is
        // DIALOG_CANCEL. The failure text is read from the record as it was at closing.
        EXPECT_EQ(returned, platform::DIALOG_CANCEL);
        EXPECT_TRUE(dialogs().errors().empty());
        EXPECT_EQ(closed.texts.at(PROFILE_MESSAGE_TEXT), c.failure);
        EXPECT_EQ(rows_of(lake_profile.points), (Rows{{28.0, 9.1e6}, {0.0, 9.1e6}}));
        EXPECT_EQ(lake_profile.npoints, 2);
        EXPECT_EQ(lake_profile.max_lake_depth, 28.0);
        EXPECT_TRUE(VolumeTables::current() == volumes_before);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileOkTest, ::testing::ValuesIn(CHECK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileDialogTest, CommitReplacesTheRowsAndRebuildsTheVolumesFromThem) {
    open_profile_dialog(3);
    enter_points_and_ok({"1 28 9.1e6", "2 14 5e6", "3 0 1e6"});
    EXPECT_EQ(rows_of(lake_profile.points), (Rows{{28.0, 9.1e6}, {14.0, 5e6}, {0.0, 1e6}}));
    EXPECT_EQ(lake_profile.max_lake_depth, 28.0);
    const VolumeTables committed = VolumeTables::current();
    // LakeVol on the committed rows gives the same tables, so the commit rebuilt the volumes from
    // the new rows.
    LakeVol();
    EXPECT_TRUE(VolumeTables::current() == committed) << "the tables are those of the new rows";
}

// A cone: the area falls to nothing at the bottom. Its volumes are less than those of the
// lake with vertical walls it replaces, and none is lost to a division by its zero area.
TEST_F(ProfileDialogTest, AConeWithNoAreaAtTheBottomIsCommittedWithItsVolumes) {
    // The built-in profile has the same area, 9.1e6 m^2, at 28 m and at 0 m: vertical walls.
    const VolumeTables walls = VolumeTables::current();
    open_profile_dialog(2);
    enter_points_and_ok({"1 28 9.1e6", "2 0 0"});
    EXPECT_EQ(rows_of(lake_profile.points), (Rows{{28.0, 9.1e6}, {0.0, 0.0}}));
    const VolumeTables cone = VolumeTables::current();
    // Every day must give finite, non-negative layer volumes, with a total above zero and below
    // that of the walls.
    for (std::size_t d = 0; d < cone.epilimnion.size(); ++d) {
        const double total = cone.epilimnion[d] + cone.hypolimnion[d];  // m^3
        ASSERT_TRUE(std::isfinite(total)) << "day " << d + 1;
        ASSERT_GE(cone.epilimnion[d], 0.0) << "day " << d + 1;
        ASSERT_GE(cone.hypolimnion[d], 0.0) << "day " << d + 1;
        ASSERT_GT(total, 0.0) << "day " << d + 1;
        ASSERT_LT(total, walls.epilimnion[d] + walls.hypolimnion[d]) << "day " << d + 1;
    }
}

// Rows with areas below 0, held as a reader that took them from a file would leave them:
// an untouched OK refuses them, and so does an OK after every list item is entered again
// (an area below 0 typed is not stored). Nothing is committed, the volumes stay.
TEST_F(ProfileDialogTest, AreasBelowZeroHeldAreRefusedByAnUntouchedOk) {
    // Rows are set directly on lake_profile, bypassing entry, which would not store a negative
    // area.
    lake_profile.points = {{28.0, 9.1e6}, {14.0, -1.0}, {0.0, -2.0}};
    lake_profile.npoints = 3;
    const VolumeTables before = VolumeTables::current();
    open_profile_dialog(3);
    dialog_.user_clicked(platform::DIALOG_OK);
    EXPECT_EQ(status(), PROFILE_NEGATIVE_AREA_TEXT);
    // Each item is entered again. The typed negative areas are not stored, so the work rows keep
    // the negative areas they were copied with.
    for (int32_t i = 1; i <= 3; ++i) enter_point(dialog_.item_text(PROFILE_POINT_COMBO, i));
    EXPECT_EQ(rows_of(work_profile.points), (Rows{{28.0, 9.1e6}, {14.0, -1.0}, {0.0, -2.0}}));
    dialog_.user_clicked(platform::DIALOG_OK);
    EXPECT_EQ(status(), PROFILE_NEGATIVE_AREA_TEXT);
    EXPECT_EQ(rows_of(lake_profile.points), (Rows{{28.0, 9.1e6}, {14.0, -1.0}, {0.0, -2.0}}));
    EXPECT_EQ(work_profile.npoints, 3) << "still being edited";
    // No commit took place, so the volume tables are unchanged.
    EXPECT_TRUE(VolumeTables::current() == before);
}

TEST_F(ProfileDialogTest, DeeperFirstDepthRaisesTheMaximumLakeDepth) {
    open_profile_dialog(2);
    // Only row 1 is entered, at 40 m. Row 2 keeps depth 0, so the profile passes and the commit
    // raises the maximum lake depth from 28 to 40.
    enter_points_and_ok({"1 40 9.1e6"});
    EXPECT_EQ(lake_profile.points.front().level, 40.0);
    EXPECT_EQ(lake_profile.max_lake_depth, 40.0);
}

TEST_F(ProfileDialogTest, ProfileShallowerThanOneDaysLakeDepthNeverReachesTheDataSet) {
    std::vector<double> depths(12, 20.0);
    // Months are indexed from 0, so index 6 is July; its 27 m exceeds the 25 m top of the profile
    // entered below.
    depths[6] = 27.0;  // July
    set_monthly_lake_depths(depths);
    LakeVol();
    const VolumeTables before = VolumeTables::current();
    open_profile_dialog(3);
    enter_points_and_ok({"1 25 9e6", "2 10 5e6", "3 0 1e6"});
    // The refusal text shows in the dialog, and the data set and volumes stay as they were.
    EXPECT_EQ(status(), "Error in Lake Area profile\n Max. Depth < Lake Depth");
    EXPECT_EQ(rows_of(lake_profile.points), (Rows{{28.0, 9.1e6}, {0.0, 9.1e6}}));
    EXPECT_TRUE(VolumeTables::current() == before);
    EXPECT_EQ(work_profile.npoints, 3) << "still being edited";
}

}  // namespace
}  // namespace hydro_test
