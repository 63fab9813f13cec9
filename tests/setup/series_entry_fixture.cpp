#include "tests/setup/series_entry_fixture.h"

#include <string>

#include "platform/windowing.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"

namespace setup_test {

void SeriesEntryTest::SetUp() {
    SetupCommandTest::SetUp();
    reset_series_entry();
    reset_series_file_dialog();

    // Stand-ins for the parents' own routines: each records its call and closes.
    auto stand_in = [this](std::string name, int return_value) {
        return [this, name, return_value](platform::Dialog& dialog, int, platform::DialogEvent) {
            routine_calls.push_back(name + " " + std::to_string(dialog.resource_id()));
            dialog.set_return_value(return_value);
            dialog.close();
        };
    };
    set_parent_routines(HYDROGRAPHICAL_DIALOG,
                        {.ok = stand_in("ok", 1),
                         .buttons = {{1064, stand_in("1064", 1064)}, {1162, stand_in("1162", 1162)}}});
    set_parent_routines(RUNTIME_VOC_DIALOG, {.ok = stand_in("ok", 1)});
    set_parent_routines(METEOROLOGICAL_DIALOG,
                        {.ok = stand_in("ok", 1), .cancel = stand_in("cancel", 2)});
    set_parent_routines(VOC_PARAMETERS_DIALOG,
                        {.ok = stand_in("ok", 1),
                         .cancel = stand_in("cancel", 2),
                         .buttons = {{1055, stand_in("1055", 1055)}, {1084, stand_in("1084", 1084)}}});
}

void SeriesEntryTest::TearDown() {
    SetupCommandTest::TearDown();
    reset_series_entry();
    reset_series_file_dialog();
}

int SeriesEntryTest::show_parent(int id) {
    platform::Dialog parent;
    EXPECT_TRUE(parent.load(id));
    attach_parent_routines(parent);
    const int result = parent.show_modal();
    parent.release();
    expect_script_played();
    return result;
}

std::vector<std::string> SeriesEntryTest::message_window_lines() {
    auto& windowing = scripted();
    if (const auto open = windowing.text_window(platform::MESSAGE_WINDOW_UNIT)) return open->lines;
    const auto closed = windowing.closed_text_windows();
    return closed.empty() ? std::vector<std::string>{} : closed.back().lines;
}

std::vector<std::string> SeriesEntryTest::box_captions() {
    std::vector<std::string> captions;
    for (const auto& box : scripted().boxes()) {
        captions.push_back(box.caption);
    }
    return captions;
}

}  // namespace setup_test
