/*
 * Implements the hydrographical fixtures. Set-up and tear-down wrap the Setup menu fixture with a
 * reset of the series entry and the profile entry, so each test starts and ends with both at
 * program start. VolumeTables copies the two daily layer-volume tables by value and compares them
 * bytewise. ProfileDialogTest drives dialog 119's routines on its own dialog_ record:
 * open_profile_dialog builds the work profile and then fills the record from it, and enter_point
 * and OK act only through user_typed and user_clicked on that record.
 */
#include "tests/setup/hydrographical_parameters_fixture.h"

#include <cstring>

#include "engine/model_data.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/series_entry.h"

namespace hydro_test {

namespace {

void reset_hydrographical_records() {
    reset_series_entry();
    reset_profile_entry();
}

}  // namespace

VolumeTables VolumeTables::current() {
    // Copies both tables as they are now, so a later snapshot can be compared with this one.
    return {daily_forcing.daily_epilimnion_volume, daily_forcing.daily_hypolimnion_volume};
}

bool VolumeTables::operator==(const VolumeTables& other) const {
    // memcmp compares the bits of the doubles, so the test's "bit for bit" claims hold exactly.
    // +0.0 and -0.0 differ here, and a NaN equals an identical NaN.
    return std::memcmp(epilimnion.data(), other.epilimnion.data(), sizeof(DayTable)) == 0 &&
           std::memcmp(hypolimnion.data(), other.hypolimnion.data(), sizeof(DayTable)) == 0;
}

void HydrographicalTest::SetUp() {
    SetupCommandTest::SetUp();
    // The records are reset after the base set-up, so the base fixture's data set is in place
    // first.
    reset_hydrographical_records();
}

void HydrographicalTest::TearDown() {
    // Tear-down runs in the reverse order of set-up: hydro records first, then the base fixture.
    reset_hydrographical_records();
    SetupCommandTest::TearDown();
}

const platform::ScriptedDialogs::ShownDialog* HydrographicalTest::shown(int resource_id, int k) {
    for (const auto& dialog : dialogs().shown()) {
        // The post-decrement counts only the showings of the matching dialog. With k = 1, the
        // first match gives 1 == 0 (false, k becomes 0) and the second match returns.
        if (dialog.opened.resource_id == resource_id && k-- == 0) return &dialog;
    }
    return nullptr;
}

void HydrographicalTest::restore_start_up_data_set() {
    setup_test::reset_all_records();
    reset_hydrographical_records();
    // Clears all records and the hydro records before rebuilding the start-up data set, so nothing
    // from the test's earlier steps survives.
    setup_test::build_program_start_data_set();
}

void HydrographicalTest::set_monthly_lake_depths(const std::vector<double>& months) {
    forcing_series[LAKE_DEPTH].values = months;
    // The mixed-layer daily series is prepared again as well, after the lake-depth series changes.
    prepare_daily_series(LAKE_DEPTH);
    prepare_daily_series(MIXED_LAYER_DEPTH);
}

void ProfileDialogTest::open_profile_dialog(int n) {
    create_work_profile(n);
    // The work profile must exist before the dialog is filled, because the list items are built
    // from its rows.
    prepare_profile_dialog(dialog_);
}

void ProfileDialogTest::enter_point(std::string_view line) {
    dialog_.user_typed(PROFILE_POINT_COMBO, line);
    dialog_.user_clicked(ENTER_POINT_BUTTON);
}

void ProfileDialogTest::enter_points_and_ok(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) enter_point(line);
    dialog_.user_clicked(platform::DIALOG_OK);
}

std::string ProfileDialogTest::status() const {
    return std::string(dialog_.text(PROFILE_MESSAGE_TEXT));
}

}  // namespace hydro_test
