// The series entry around its parent: the showing loop's Cancel, flags the parent's own
// OK raised, nested entries, the rebuilt parents with their kept texts, routines and
// status labels, and the layer volumes that a monthly entry leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "platform/field_format.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "tests/setup/series_entry_fixture.h"

namespace setup_test {
namespace {

int month_edit(int m) { return MONTH_VALUE_EDITS[static_cast<std::size_t>(m - 1)]; }

class ParentsTest : public SeriesEntryTest {
protected:
    // Twelve monthly lake depths of 20 m entered from dialog 112, which is then cancelled.
    void enter_lake_depths_of_20_m_then_cancel() {
        press_in_parent(112, 1063);
        platform::ScriptedShowing& lake = expect(105);
        for (int m = 1; m <= 12; ++m) lake.type(month_edit(m), "20");
        lake.press(platform::DIALOG_OK);
        expect(112).press(platform::DIALOG_CANCEL);
        show_parent(112);
    }
};

TEST_F(ParentsTest, CancelWithoutAnOkLeavesTheSeriesUnchangedAndReportsNothing) {
    const ForcingSeries before = forcing_series[WATER_TEMPERATURE];
    set_message_caption("Left by the parent");
    set_message_text("left by the parent");
    press_in_parent(112, 1062);
    expect(105).type(month_edit(1), "junk").press(platform::DIALOG_CANCEL);
    expect(112).press(platform::DIALOG_CANCEL);
    show_parent(112);
    EXPECT_EQ(shown_ids(), (std::vector<int>{112, 105, 112}));
    EXPECT_EQ(forcing_series[WATER_TEMPERATURE].values, before.values);
    EXPECT_TRUE(scripted().boxes().empty());
    // The series entry starts by blanking the message buffers.
    EXPECT_EQ(message_buffers.message_caption, std::string(MESSAGE_BUFFER_LENGTH, ' '));
    EXPECT_EQ(message_buffers.message_text, std::string(MESSAGE_BUFFER_LENGTH, ' '));
}

// Cancel after a failed OK ends the entry: the series as it was, the flags of that OK
// down, and the parent rebuilt.
TEST_F(ParentsTest, CancelAfterAFailedOkEndsTheEntryWithItsFlagsDown) {
    const std::vector<double> before = forcing_series[AIR_TEMPERATURE].values;
    press_in_parent(103, 1018);
    expect(105).type(month_edit(1), "x").press(platform::DIALOG_OK);
    expect(105)
        .inspect([](const platform::Dialog& dialog) { EXPECT_EQ(dialog.text(month_edit(1)), "x"); })
        .press(platform::DIALOG_CANCEL);
    expect(103).press(platform::DIALOG_CANCEL);
    show_parent(103);
    EXPECT_EQ(shown_ids(), (std::vector<int>{103, 105, 105, 103}));
    EXPECT_EQ(scripted().boxes().size(), 1u);
    EXPECT_EQ(forcing_series[AIR_TEMPERATURE].values, before);
    EXPECT_FALSE(entry_error_flags.any_raised(12));
    EXPECT_FALSE(entry_error_flags.series_store_failed);
    EXPECT_EQ(routine_calls, std::vector<std::string>{"cancel 103"});
}

// The parent's own OK failed before (its report is over, the parent is on show again):
// its flags neither repeat the series entry nor survive it.
TEST_F(ParentsTest, FlagsTheParentsOwnOkRaisedDoNotRepeatTheSeriesEntry) {
    entry_error_flags.invalid(1) = true;
    entry_error_flags.invalid(2) = true;
    press_in_parent(102, 1207);
    expect(105).press(platform::DIALOG_CANCEL);
    expect(102).press(platform::DIALOG_CANCEL);
    show_parent(102);
    EXPECT_EQ(shown_ids(), (std::vector<int>{102, 105, 102}));
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_FALSE(entry_error_flags.any_raised(12));
}

// A mixed-layer depth deeper than the lake fails until a deeper lake depth is entered
// first; each entry goes from the rebuilt parent, one nesting level deeper.
TEST_F(ParentsTest, ADeeperLakeDepthEnteredFirstLetsTheMixedLayerDepthPass) {
    lake_profile.points[0].level = 40.0;
    press_in_parent(112, 1061);
    expect(105).type(month_edit(6), "30").press(platform::DIALOG_OK);
    expect(105).type(month_edit(6), "8").press(platform::DIALOG_OK);
    expect(112).press(1063);
    platform::ScriptedShowing& lake = expect(105);
    for (int m = 1; m <= 12; ++m) lake.type(month_edit(m), "35");
    lake.press(platform::DIALOG_OK);
    expect(112).press(1061);
    expect(105).type(month_edit(6), "30").press(platform::DIALOG_OK);
    expect(112).press(platform::DIALOG_OK);
    show_parent(112);
    EXPECT_EQ(shown_ids(), (std::vector<int>{112, 105, 105, 112, 105, 112, 105, 112}));
    EXPECT_EQ(forcing_series[MIXED_LAYER_DEPTH].values[5], 30.0);
    EXPECT_EQ(forcing_series[LAKE_DEPTH].values, std::vector<double>(12, 35.0));
    EXPECT_EQ(routine_calls, std::vector<std::string>{"ok 112"});
}

// Monthly lake depths are prepared at once, with the mixed-layer depth after them; the
// layer volumes wait for the next rebuild.
TEST_F(ParentsTest, MonthlyLakeDepthsReachTheDayTablesButNotTheLayerVolumes) {
    forcing_series[MIXED_LAYER_DEPTH].values.assign(12, 5.0);
    prepare_daily_series(MIXED_LAYER_DEPTH);
    const DayTable epilimnion = daily_forcing.daily_epilimnion_volume;
    const DayTable hypolimnion = daily_forcing.daily_hypolimnion_volume;
    enter_lake_depths_of_20_m_then_cancel();
    for (int d = 1; d <= DAYS_PER_YEAR; ++d) {
        ASSERT_EQ(daily_value(LAKE_DEPTH, d), 20.0) << d;
        ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, d), 5.0) << d;
    }
    EXPECT_EQ(lake_profile.max_lake_depth, 20.0);
    EXPECT_EQ(daily_forcing.daily_epilimnion_volume, epilimnion);
    EXPECT_EQ(daily_forcing.daily_hypolimnion_volume, hypolimnion);
}

// The mixed-layer depth is prepared again after monthly lake depths, so its fully mixed
// days and their ramps follow its own weekly points (7-day ramps), not the lake depth's
// monthly ones (30 days). Weekly depths of 20 m in weeks 5 to 10 and 30 to 35, 10 m
// otherwise: two runs of fully mixed days under a lake of 20 m, a ramp after the first.
TEST_F(ParentsTest, MonthlyLakeDepthsPrepareTheMixedLayerDepthOnTheNewDepths) {
    ForcingSeries& mixed = forcing_series[MIXED_LAYER_DEPTH];
    mixed.values.clear();
    for (int week = 1; week <= 52; ++week) {
        const bool plateau = (week >= 5 && week <= 10) || (week >= 30 && week <= 35);
        mixed.values.push_back(plateau ? 20.0 : 10.0);
    }
    mixed.npoints = 52;
    mixed.grid_step = WEEKLY;
    prepare_daily_series(MIXED_LAYER_DEPTH);
    enter_lake_depths_of_20_m_then_cancel();
    ASSERT_EQ(forcing_series[LAKE_DEPTH].values, std::vector<double>(12, 20.0));

    const DayTable after_entry = daily_forcing.daily_values(MIXED_LAYER_DEPTH);
    int first_mixed = 1;
    while (first_mixed < DAYS_PER_YEAR && daily_value(MIXED_LAYER_DEPTH, first_mixed) != 0.0) ++first_mixed;
    ASSERT_EQ(daily_value(MIXED_LAYER_DEPTH, first_mixed), 0.0) << "no fully mixed day";
    int e = first_mixed;  // the last day of the first run of fully mixed days
    while (e < DAYS_PER_YEAR && daily_value(MIXED_LAYER_DEPTH, e + 1) == 0.0) ++e;
    ASSERT_LT(e, 100) << "the first run of fully mixed days is not in the first weeks";
    // Seven days grow to the depth of day e + 8; the days after it are no ramp.
    EXPECT_DOUBLE_EQ(daily_value(MIXED_LAYER_DEPTH, e + 7), daily_value(MIXED_LAYER_DEPTH, e + 8));
    EXPECT_DOUBLE_EQ(daily_value(MIXED_LAYER_DEPTH, e + 1), daily_value(MIXED_LAYER_DEPTH, e + 8) / 7.0);
    EXPECT_GT(daily_value(MIXED_LAYER_DEPTH, e + 9), 10.0 * 0.9);
    // The same table as a preparation anew on the new lake depths.
    prepare_daily_series(MIXED_LAYER_DEPTH);
    EXPECT_EQ(after_entry, daily_forcing.daily_values(MIXED_LAYER_DEPTH));
}

// The rebuilt dialog shows each typed text whole, up to all that its OK reads.
TEST_F(ParentsTest, DialogVocParametersKeepsItsTypedTextsWhole) {
    const std::string all_read = "1234567890" + std::string(52, ' ') + "1234567890";  // 72
    const std::string small = "  0.000000000000000000005";  // 25 characters
    expect(102).type(1066, all_read + "beyond").type(1067, small).press(1014);
    expect(105).press(platform::DIALOG_CANCEL);
    expect(102)
        .inspect([&](const platform::Dialog& dialog) {
            EXPECT_EQ(dialog.text(1066), all_read);
            EXPECT_EQ(dialog.text(1067), small);
        })
        .press(platform::DIALOG_OK);
    show_parent(102);
    EXPECT_EQ(kept_parent_texts[0], all_read);
    EXPECT_EQ(kept_parent_texts[1], platform::blank_padded(small, KEPT_TEXT_LENGTH));
    EXPECT_EQ(routine_calls, std::vector<std::string>{"ok 102"});
}

TEST_F(ParentsTest, TheHumidityOfDialog103AndThePointCountOfDialog112AreKept) {
    expect(103).type(1242, "55").press(1017);
    expect(105).press(platform::DIALOG_CANCEL);
    expect(103)
        .inspect([](const platform::Dialog& dialog) { EXPECT_EQ(dialog.text(1242), "55"); })
        .press(platform::DIALOG_CANCEL);
    show_parent(103);
    expect(112).type(1193, "4").press(1186);
    expect(105).press(platform::DIALOG_CANCEL);
    expect(112)
        .inspect([](const platform::Dialog& dialog) { EXPECT_EQ(dialog.text(1193), "4"); })
        .press(platform::DIALOG_CANCEL);
    show_parent(112);
}

// Enter Series 1151 enters the VOC input as Enter Data 1014 does; the rebuilt dialog 116
// has its OK and both series buttons again.
TEST_F(ParentsTest, EnterSeriesOfDialog116EntersTheVocInputAndRebuildsTheDialog) {
    press_in_parent(116, 1151);
    expect(105).type(month_edit(1), "3").type(month_edit(2), "-3").press(platform::DIALOG_OK);
    expect(105).type(month_edit(2), "4").press(platform::DIALOG_OK);
    expect(116).press(1089);
    expect(105).type(month_edit(12), "0.25").press(platform::DIALOG_OK);
    expect(116).press(platform::DIALOG_OK);
    show_parent(116);
    EXPECT_EQ(shown_ids(), (std::vector<int>{116, 105, 105, 116, 105, 116}));
    const auto& voc = shown().at(1).opened;
    EXPECT_EQ(voc.texts.at(MONTHLY_TITLE_TEXT), "Direct VOC Input to Epilimnion");
    EXPECT_EQ(voc.texts.at(MONTH_UNIT_LABELS[0]), " kg/month");
    EXPECT_EQ(shown().at(4).opened.texts.at(MONTHLY_TITLE_TEXT), "Atmospheric VOC Concentration");
    EXPECT_EQ(forcing_series[VOC_INPUT].values[0], 3.0);
    EXPECT_EQ(forcing_series[VOC_INPUT].values[1], 4.0);
    EXPECT_EQ(forcing_series[ATM_VOC_CONC].values[11], 0.25);
    // The report of the failed month named the VOC input.
    const auto closed = scripted().closed_text_windows();
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.front().lines.at(0), " Error reading VOC Input for Month:  2");
    EXPECT_EQ(routine_calls, std::vector<std::string>{"ok 116"});
}

// A family's own child button (here Enter Profile, standing in) closes and rebuilds its
// parent through the same two services.
TEST_F(ParentsTest, AFamilyButtonClosesAndRebuildsItsParentThroughTheServices) {
    set_parent_routines(112, {.ok = {}, .cancel = {}, .buttons = {{1064, [this](platform::Dialog& dialog, int id, platform::DialogEvent) {
        routine_calls.push_back("profile");
        pressed_button_id = id;
        close_parent_dialog(dialog, id);
        reopen_parent_dialog(dialog);
    }}}});
    expect(112).type(1193, "3").press(1064);
    expect(112)
        .inspect([](const platform::Dialog& dialog) { EXPECT_EQ(dialog.text(1193), "3"); })
        .press(platform::DIALOG_OK);
    show_parent(112);
    EXPECT_EQ(shown_ids(), (std::vector<int>{112, 112}));
    EXPECT_EQ(routine_calls, std::vector<std::string>{"profile"});
}

TEST_F(ParentsTest, ReopenOfAnIdThatClosedNoParentDoesNothing) {
    pressed_button_id = 1233;
    platform::Dialog parent;
    reopen_parent_dialog(parent);
    EXPECT_FALSE(parent.loaded());
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(set_parent_routines(105, {}));
}

struct StatusCase {
    int32_t npoints;
    int32_t grid_step;
    const char* current;  // the three labels afterwards
    const char* needed;
    const char* entry;
};

class SeriesStatus : public SeriesEntryTest, public ::testing::WithParamInterface<StatusCase> {};

// The inflow volume's labels 1182, 1155, 1156 in dialog 112; the template shows
// "Monthly", "Monthly", "NO" and the labels start from "?" here.
TEST_P(SeriesStatus, NamesTheDataHeldTheDataNeededAndWhetherEntryIsNeeded) {
    const StatusCase& c = GetParam();
    forcing_series[INFLOW_VOLUME].npoints = c.npoints;
    forcing_series[INFLOW_VOLUME].grid_step = c.grid_step;
    platform::Dialog dialog;
    ASSERT_TRUE(dialog.load(112));
    for (int label : {1182, 1155, 1156}) dialog.set_text(label, "?");
    show_series_status(1, 7, dialog);
    EXPECT_EQ(dialog.text(1182), c.current);
    EXPECT_EQ(dialog.text(1155), c.needed);
    EXPECT_EQ(dialog.text(1156), c.entry);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesStatus,
                         ::testing::Values(StatusCase{12, MONTHLY, "Monthly", "Monthly", "NO"},
                                           StatusCase{12, WEEKLY, "Monthly", "Weekly", "YES"},
                                           StatusCase{52, DAILY, "Weekly", "Daily", "YES"},
                                           StatusCase{365, DAILY, "Daily", "Daily", "NO"},
                                           StatusCase{365, MONTHLY, "Daily", "Monthly", "YES"},
                                           StatusCase{12, 7, "Monthly", "?", "YES"},
                                           StatusCase{40, MONTHLY, "?", "?", "?"}));

TEST_F(ParentsTest, StatusLabelsGoToTheSeriesOfEachParentAndDialog116HasNone) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) forcing_series[s].grid_step = WEEKLY;
    platform::Dialog dialog;
    ASSERT_TRUE(dialog.load(102));
    show_series_status(11, 14, dialog);
    for (int label : {1181, 1152, 1208, 1214}) EXPECT_EQ(dialog.text(label), "YES") << label;
    ASSERT_TRUE(dialog.load(103));
    show_series_status(8, 10, dialog);
    for (int label : {1173, 1170, 1175}) EXPECT_EQ(dialog.text(label), "YES") << label;
    ASSERT_TRUE(dialog.load(112));
    show_series_status(1, 7, dialog);
    for (int label : {1150, 1154, 1180, 1156, 1158, 1199, 1202}) {
        EXPECT_EQ(dialog.text(label), "YES") << label;
    }
    ASSERT_TRUE(dialog.load(116));
    show_series_status(11, 14, dialog);  // no such labels: nothing happens
}

}  // namespace
}  // namespace setup_test
