#include "shell/setup/hydrographical_parameters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

namespace {

constexpr int POINT_COUNT_SLOT = 1;  // slot of entry_error_flags
constexpr std::size_t POINT_COUNT_TEXT_LENGTH = 72;  // characters read from 1193
static_assert(POINT_COUNT_TEXT_LENGTH <= KEPT_TEXT_LENGTH,
              "a rebuilt dialog 112 shows all of the count text that Enter Profile reads");

constexpr std::string_view INVALID_POINT_COUNT_TEXT = "Invalid Number of Profile Points";
constexpr std::string_view POINT_COUNT_CAPTION = "Parameter Input Error";
constexpr std::string_view VIEW_PROFILE_TEXT = "Press OK\nto Continue";
constexpr std::string_view VIEW_PROFILE_CAPTION = "Information";

// The point-count text of 1193 (POINT_COUNT_TEXT_LENGTH characters), apart from the
// kept texts of entry_error_flags, which a monthly series entry from dialog 112 rewrites.
std::string point_count_text;

void keep_point_count_text(std::string_view typed) {
    point_count_text = platform::blank_padded(typed, POINT_COUNT_TEXT_LENGTH);
}
constexpr int32_t FIRST_LAKE_SERIES = WATER_TEMPERATURE;
constexpr int32_t LAST_LAKE_SERIES = OUTFLOW_HEIGHT;

// A whole number alone in the text; one beyond the range of int is the bound of its sign.
std::optional<int> whole_number(std::string_view text) {
    int number = 0;
    if (platform::read_whole_number(text, number) == platform::ReadStatus::BAD_VALUE) {
        return std::nullopt;
    }
    return number;
}

// The whole number typed as the point count; nothing when the text holds none. A whole
// number beyond the range of int counts as the bound of its sign, so that it is refused
// as too large or too small instead of being ignored; a whole number with a further item
// after it counts as 0, so that it is refused as invalid instead of being cut short.
std::optional<int> typed_point_count(std::string_view text) {
    if (const std::optional<int> count = whole_number(text)) return count;
    std::string first_item;
    platform::FreeFormatReader({std::string(text)}).read({&first_item});
    if (whole_number(first_item)) return 0;
    return std::nullopt;
}

// The box text of a count outside 1 to MAX_PROFILE_POINTS: above it, the text names the
// limit.
std::string refused_count_text(int count) {
    if (count < 1) return std::string(INVALID_POINT_COUNT_TEXT);
    return "Too Many Profile Points\nNumber of points in profile must be <= " +
           std::to_string(MAX_PROFILE_POINTS);
}

// Refuses a typed count outside 1 to MAX_PROFILE_POINTS: raises the count's entry error
// and shows its box. True when refused.
bool refused_point_count(int count) {
    if (count >= 1 && count <= MAX_PROFILE_POINTS) return false;
    entry_error_flags.invalid(POINT_COUNT_SLOT) = true;
    show_message(refused_count_text(count), POINT_COUNT_CAPTION, platform::MESSAGE_EXCLAMATION);
    return true;
}

// The entry error report of dialog 112, which has no block of its own: the box of the
// count that "Enter Profile" refused last, the one the kept text still holds.
void report_refused_point_count() {
    const int count = typed_point_count(point_count_text).value_or(0);
    report_setup_entry_errors(HYDROGRAPHICAL_DIALOG, refused_count_text(count));
}

void show_profile_entry_dialog() {
    platform::Dialog profile_dialog;
    prepare_profile_dialog(profile_dialog);
    profile_dialog.show_modal();
    profile_dialog.release();
}

// One showing of dialog 112 with the kept point-count text and the series status.
void show_hydrographical_parameters_dialog() {
    platform::Dialog dialog;
    show_setup_dialog(dialog, HYDROGRAPHICAL_DIALOG, [](platform::Dialog& loaded) {
        loaded.set_text(POINT_COUNT_EDIT, point_count_text);
        show_series_status(FIRST_LAKE_SERIES, LAST_LAKE_SERIES, loaded);
    });
}

// Installs the routines of dialog 112 (OK, "Enter Profile", "View Profile") in its row
// of the parent rebuild table of the series entry.
void install_hydrographical_parameters_routines() {
    set_parent_routines(HYDROGRAPHICAL_DIALOG,
                        {.ok = on_hydrographical_parameters_ok,
                         .cancel = {},
                         .buttons = {{ENTER_PROFILE_BUTTON, on_enter_profile},
                                     {VIEW_PROFILE_BUTTON, on_view_profile}}});
}

// Shows dialog 112, again after an entry error report as long as its point count is
// refused when it closes.
void show_until_point_count_valid() {
    install_hydrographical_parameters_routines();
    keep_point_count_text(platform::format_integer(lake_profile.npoints, 5));
    show_until_entries_pass(
        POINT_COUNT_SLOT, [](bool) { show_hydrographical_parameters_dialog(); },
        report_refused_point_count);
}

}  // namespace

void on_hydrographical_parameters_menu(bool) {
    if (!setup_menu_may_start()) return;
    if (!refused_for_run_in_progress()) show_until_point_count_valid();
    close_message_window();
}

void on_hydrographical_parameters_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    close_with_ok(dialog);
    LakeVol();
}

void on_enter_profile(platform::Dialog& dialog, int, platform::DialogEvent) {
    points_entered = 0;
    entry_error_flags.invalid(POINT_COUNT_SLOT) = false;
    keep_point_count_text(dialog.get_text(POINT_COUNT_EDIT, POINT_COUNT_TEXT_LENGTH));
    const std::optional<int> count = typed_point_count(point_count_text);
    if (count && refused_point_count(*count)) return;
    create_work_profile(count.value_or(lake_profile.npoints));

    pressed_button_id = ENTER_PROFILE_BUTTON;
    close_parent_dialog(dialog, ENTER_PROFILE_BUTTON);
    show_profile_entry_dialog();
    close_message_window();
    reopen_parent_dialog(dialog);
}

void on_view_profile(platform::Dialog& dialog, int, platform::DialogEvent) {
    pressed_button_id = VIEW_PROFILE_BUTTON;
    // A count typed but not read by "Enter Profile" is dropped.
    dialog.set_text(POINT_COUNT_EDIT, point_count_text);
    close_parent_dialog(dialog, VIEW_PROFILE_BUTTON);
    write_profile_listing();
    show_message(VIEW_PROFILE_TEXT, VIEW_PROFILE_CAPTION, platform::MESSAGE_OK);
    reopen_parent_dialog(dialog);
}
