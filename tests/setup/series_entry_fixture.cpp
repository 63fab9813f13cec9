#include "tests/setup/series_entry_fixture.h"

#include <string>

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/run_control.h"
#include "files/files_reset.h"
#include "platform/dialog_templates.h"
#include "platform/windowing.h"
#include "resources/dialog_resources.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"

namespace setup_test {

namespace {

void reset_all_records() {
    reset_engine_data_set();
    reset_files_data();
    reset_run_control();
    reset_results_chart();
    reset_entry_error_flags();
    reset_message_buffers();
    reset_series_entry();
}

}  // namespace

void SeriesEntryTest::SetUp() {
    reset_all_records();
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
    platform::install_dialog_templates(resources::dialog_template_text);
    platform::install_dialog_backend(&dialogs_);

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
    platform::install_dialog_backend(nullptr);
    platform::install_dialog_templates(nullptr);
    reset_all_records();
}

int SeriesEntryTest::show_parent(int id) {
    platform::Dialog parent;
    EXPECT_TRUE(parent.load(id));
    attach_parent_routines(parent);
    const int result = parent.show_modal();
    parent.release();
    for (const std::string& error : dialogs_.errors()) ADD_FAILURE() << "script: " << error;
    EXPECT_EQ(dialogs_.unused_showings(), 0u);
    return result;
}

std::vector<int> SeriesEntryTest::shown_ids() const {
    std::vector<int> ids;
    for (const auto& dialog : shown()) ids.push_back(dialog.opened.resource_id);
    return ids;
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
