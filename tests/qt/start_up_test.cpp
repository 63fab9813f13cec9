/*
 * Checks program start-up against a scripted platform. set_up_frame_and_menus must place the frame
 * and append the 26 menu entries in the order of MENU_BAR, and it must stop at the first refused
 * append. main_program_start_up must configure the main window, write one window config and load
 * the built-in data set. RefusingWindowing wraps the scripted windowing so that appends fail from
 * one given entry on, and it counts any append tried after that.
 */
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "shell/menu_table.h"
#include "tests/support/scripted_platform.h"

namespace {

using platform::PredefinedCommand;

struct ExpectedEntry {
    int menu;
    const char* text;
    PredefinedCommand command;  // NONE for titles and the program's commands
};

// The menu bar in append order.
const std::vector<ExpectedEntry> MENU_BAR = {
    {1, "&File", PredefinedCommand::NONE},
    {1, "&Read VOC Parameter File", PredefinedCommand::NONE},
    {1, "&Write VOC Parameter File", PredefinedCommand::NONE},
    {1, "&Save DOD Udoda results", PredefinedCommand::NONE},
    {1, "&Print...", PredefinedCommand::PRINT},
    {1, "E&xit", PredefinedCommand::NONE},
    {2, "&Setup", PredefinedCommand::NONE},
    {2, "&Time Series Setup", PredefinedCommand::NONE},
    {2, "&VOC Parameters", PredefinedCommand::NONE},
    {2, "Me&teorological Parameters", PredefinedCommand::NONE},
    {2, "&Hydrographical Parameters", PredefinedCommand::NONE},
    {2, "&Runtime Parameters", PredefinedCommand::NONE},
    {2, "Restore &Default Parameters", PredefinedCommand::NONE},
    {3, "&Run", PredefinedCommand::NONE},
    {3, "&Start Model", PredefinedCommand::NONE},
    {3, "&Pause Model", PredefinedCommand::NONE},
    {3, "&Continue After Pause", PredefinedCommand::NONE},
    {3, "S&top Model", PredefinedCommand::NONE},
    {4, "&Window", PredefinedCommand::NONE},
    {4, "&Full Screen", PredefinedCommand::FULL_SCREEN},
    {4, "&Size to Fit", PredefinedCommand::SIZE_TO_FIT},
    {4, "&Cascade", PredefinedCommand::CASCADE},
    {4, "&Tile", PredefinedCommand::TILE},
    {4, "&Arrange Icons", PredefinedCommand::ARRANGE_ICONS},
    {5, "&Help", PredefinedCommand::NONE},
    {5, "&About DOD Udoda", PredefinedCommand::ABOUT},
};

class StartUp : public test_support::ScriptedPlatformTest {
protected:
    // Resets in both the constructor and the destructor, so data loaded by main_program_start_up
    // neither leaks into a later test nor depends on an earlier one.
    StartUp() { reset_engine_data_set(); }
    ~StartUp() override { reset_engine_data_set(); }
};

TEST_F(StartUp, FrameIsPlacedAndTheTwentySixEntriesAppendedInOrder) {
    ASSERT_TRUE(set_up_frame_and_menus());
    ASSERT_TRUE(scripted().frame_geometry().has_value());
    const platform::FrameGeometry frame = *scripted().frame_geometry();
    // The frame sits at (50, 50) and is 700 by 600.
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.top, 50);
    EXPECT_EQ(frame.width, 700);
    EXPECT_EQ(frame.height, 600);

    const std::vector<platform::RecordedMenuEntry> entries = scripted().menu_entries();
    ASSERT_EQ(entries.size(), MENU_BAR.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].menu, MENU_BAR[i].menu) << i;
        EXPECT_EQ(entries[i].state, 4) << i;
        EXPECT_EQ(entries[i].text, MENU_BAR[i].text) << i;
        // A failed command check names the entry by its text rather than by its index.
        EXPECT_EQ(entries[i].command, MENU_BAR[i].command) << entries[i].text;
    }
}

TEST_F(StartUp, TableRowsMatchWhatTheyAppend) {
    for (const MenuEntry& entry : MENU_ENTRIES) {
        // A PLATFORM row must name a predefined command, and only PROGRAM rows may carry a
        // routine.
        EXPECT_TRUE(entry.kind != MenuEntryKind::PLATFORM || entry.command != PredefinedCommand::NONE)
            << entry.text;
        EXPECT_TRUE(entry.kind == MenuEntryKind::PROGRAM || entry.routine == nullptr) << entry.text;
    }
}

// Refuses every append from the entry with the given text on.
class RefusingWindowing : public platform::ScriptedWindowing {
public:
    explicit RefusingWindowing(std::string refused) : refused_(std::move(refused)) {}
    bool append_menu_entry(int menu, int state, std::string_view text,
                           platform::MenuRoutine routine) override {
        // Both overloads go through refuse, so entries appended with a routine and entries
        // appended with a command are refused alike.
        return refuse(text) ? false : ScriptedWindowing::append_menu_entry(menu, state, text, routine);
    }
    bool append_menu_entry(int menu, int state, std::string_view text,
                           PredefinedCommand command) override {
        return refuse(text) ? false : ScriptedWindowing::append_menu_entry(menu, state, text, command);
    }
    // Counts appends tried after the refused one; the refused append itself is not counted.
    int attempts_after_refusal = 0;

private:
    bool refuse(std::string_view text) {
        // The count comes before refusing_ is set, so the append with the refused text is not
        // counted.
        if (refusing_) ++attempts_after_refusal;
        // Once set, refusing_ stays true, so every later append fails whatever its text.
        refusing_ = refusing_ || text == refused_;
        return refusing_;
    }
    std::string refused_;
    bool refusing_ = false;
};

TEST(StartUpFailure, StopsAtTheFirstFailedAppend) {
    RefusingWindowing windowing("&Pause Model");
    // The backend is taken out again before any assertion, since a failed ASSERT returns early and
    // would leave it pointing at a destroyed local.
    platform::install_windowing_backend(&windowing);
    const bool done = set_up_frame_and_menus();
    platform::install_windowing_backend(nullptr);

    EXPECT_FALSE(done);
    const std::vector<platform::RecordedMenuEntry> entries = windowing.menu_entries();
    // Six File entries, seven Setup entries, then the Run title and Start Model make 15; Pause
    // Model is refused.
    ASSERT_EQ(entries.size(), 15u) << "File, Setup, and the Run title with Start Model";
    EXPECT_EQ(entries[13].text, "&Run");
    EXPECT_EQ(entries[14].text, "&Start Model");
    // Zero means start-up gives up at the refusal instead of going on to the remaining entries.
    EXPECT_EQ(windowing.attempts_after_refusal, 0) << "no later entry is tried";
}

TEST_F(StartUp, MainProgramConfiguresTheWindowAndPreparesTheBuiltInDataSet) {
    main_program_start_up();

    EXPECT_TRUE(scripted().unlocked_text_io());
    ASSERT_TRUE(scripted().main_window_size().has_value());
    // The main window is set to 80 columns by 28 rows.
    EXPECT_EQ(*scripted().main_window_size(), std::make_pair(80, 28));

    const std::vector<platform::WindowConfig> configs = scripted().written_window_configs();
    ASSERT_EQ(configs.size(), 1u);
    const platform::WindowConfig& config = configs[0];
    for (int field : {config.pixel_width, config.pixel_height, config.text_columns, config.text_rows,
                      config.colours, config.font_size}) {
        EXPECT_EQ(field, -1);
    }
    // The title is padded with 48 trailing spaces.
    EXPECT_EQ(config.title, "Time Series of VOC Concentration" + std::string(48, ' '));

    // Day numbers run from 1 to 365, stored from index 0.
    for (int d = 1; d <= 365; ++d) ASSERT_EQ(daily_forcing.day_numbers[d - 1], d);
    // forcing_series is indexed from 1 to SERIES_COUNT, and no series needs entry once the
    // built-in data set is prepared.
    for (int s = 1; s <= SERIES_COUNT; ++s) EXPECT_FALSE(forcing_series[s].need_entry) << s;
    EXPECT_GT(lake_profile.max_lake_depth, 0.0);
    EXPECT_GT(daily_forcing.daily_epilimnion_volume[0] + daily_forcing.daily_hypolimnion_volume[0], 0.0);

    const std::string about = scripted().about_text();
    EXPECT_EQ(about, ABOUT_TEXT);
    // Four newlines make five lines, and the first line is the program's name.
    EXPECT_EQ(std::count(about.begin(), about.end(), '\n'), 4) << "five lines";
    EXPECT_EQ(about.substr(0, about.find('\n')), "DOD Udoda");
}

}  // namespace
