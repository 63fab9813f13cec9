#include "tests/setup/series_entry_fixture.h"

#include <string>

#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"

namespace setup_test {

void SeriesEntryTest::SetUp() {
    SetupCommandTest::SetUp();
    // The entry state is cleared here and again in TearDown, so none of it passes from one test to
    // the next.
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
    // The dialog is released before the script is checked.
    parent.release();
    expect_script_played();
    return result;
}

std::vector<std::string> SeriesEntryTest::message_window_lines() {
    auto& windowing = scripted();
    // An open message window is preferred; with none open the last closed one is used, and with
    // none at all the result is empty.
    if (const auto open = windowing.text_window(platform::MESSAGE_WINDOW_UNIT)) return open->lines;
    const auto closed = windowing.closed_text_windows();
    return closed.empty() ? std::vector<std::string>{} : closed.back().lines;
}

bool SeriesEntryTest::filed_and_read_into_a_fresh_set_up() {
    // The text is taken before reset_all_records, so it holds the set-up as it stood.
    const std::string text = parameter_file_text();
    reset_all_records();
    build_program_start_data_set();
    test_support::write_file_bytes(directory_.file("filed.par"), text);
    // The reader takes its path blank-padded to PARAMETER_PATH_LENGTH.
    parameter_read_path = platform::blank_padded(directory_.file("filed.par"), PARAMETER_PATH_LENGTH);
    read_parameter_file();
    // Success is judged only by the text of the last box shown.
    return !scripted().boxes().empty() &&
           scripted().boxes().back().text == "Parameter file read successfully";
}

std::string SeriesEntryTest::load_in_file_dialog(int parent, int button, const std::string& name,
                                                 bool refusal) {
    press_in_parent(parent, button);
    platform::ScriptedShowing& file_dialog = expect(SERIES_FILE_DIALOG)
                                                 .type(DATA_DIRECTORY_EDIT, directory_.path().string())
                                                 .type(DATA_FILENAME_EDIT, name)
                                                 .press(platform::DIALOG_OK);
    std::string shown;
    // On a refusal the file dialog stays open, so the same showing goes on to read the error text
    // and then cancel.
    if (refusal) {
        file_dialog
            .inspect([&](const platform::Dialog& dialog) {
                shown = std::string(dialog.text(FILE_INPUT_ERRORS_TEXT));
            })
            .press(platform::DIALOG_CANCEL);
    }
    // The rebuilt parent opens after the file dialog closes, so its showing is queued last.
    expect(parent).press(platform::DIALOG_OK);
    show_parent(parent);
    return shown;
}

std::vector<std::string> SeriesEntryTest::box_captions() {
    std::vector<std::string> captions;
    for (const auto& box : scripted().boxes()) {
        captions.push_back(box.caption);
    }
    return captions;
}

}  // namespace setup_test
