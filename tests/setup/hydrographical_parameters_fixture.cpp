#include "tests/setup/hydrographical_parameters_fixture.h"

#include <cstring>

#include "engine/lake_geometry.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "files/files_reset.h"
#include "platform/dialog_templates.h"
#include "resources/dialog_resources.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/series_entry.h"

namespace hydro_test {

namespace {

void reset_all_records() {
    reset_engine_data_set();
    reset_files_data();
    reset_run_records();
    reset_run_control();
    reset_entry_error_flags();
    reset_message_buffers();
    reset_series_entry();
    reset_profile_entry();
}

}  // namespace

VolumeTables VolumeTables::current() {
    return {daily_forcing.daily_epilimnion_volume, daily_forcing.daily_hypolimnion_volume};
}

bool VolumeTables::operator==(const VolumeTables& other) const {
    return std::memcmp(epilimnion.data(), other.epilimnion.data(), sizeof(DayTable)) == 0 &&
           std::memcmp(hypolimnion.data(), other.hypolimnion.data(), sizeof(DayTable)) == 0;
}

void HydrographicalTest::SetUp() {
    platform::install_dialog_templates(resources::dialog_template_text);
    platform::install_dialog_backend(&dialogs_);
    restore_start_up_data_set();
}

void HydrographicalTest::restore_start_up_data_set() {
    reset_all_records();
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
}

void HydrographicalTest::TearDown() {
    platform::install_dialog_backend(nullptr);
    reset_all_records();
}

const platform::ScriptedDialogs::ShownDialog* HydrographicalTest::shown(int resource_id,
                                                                        int k) const {
    for (const auto& dialog : dialogs_.shown()) {
        if (dialog.opened.resource_id == resource_id && k-- == 0) return &dialog;
    }
    return nullptr;
}

int HydrographicalTest::times_shown(int resource_id) const {
    int count = 0;
    for (const auto& dialog : dialogs_.shown()) count += dialog.opened.resource_id == resource_id;
    return count;
}

void HydrographicalTest::expect_script_played() {
    EXPECT_TRUE(dialogs_.errors().empty()) << dialogs_.errors().front();
    EXPECT_EQ(dialogs_.unused_showings(), 0u);
}

void HydrographicalTest::set_monthly_lake_depths(const std::vector<double>& months) {
    forcing_series[LAKE_DEPTH].values = months;
    prepare_daily_series(LAKE_DEPTH);
    prepare_daily_series(MIXED_LAYER_DEPTH);
}

void ProfileDialogTest::open_profile_dialog(int n) {
    create_work_profile(n);
    prepare_profile_dialog(dialog_);
}

void ProfileDialogTest::enter_point(std::string_view line) {
    dialog_.user_typed(PROFILE_POINT_COMBO, line);
    dialog_.user_clicked(ENTER_POINT_BUTTON);
}

void ProfileDialogTest::enter_points_and_ok(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) enter_point(line);
    press_ok();
}

void ProfileDialogTest::press_ok() { dialog_.user_clicked(platform::DIALOG_OK); }

}  // namespace hydro_test
