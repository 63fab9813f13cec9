/*
 * Edits the lake's area-depth profile through a working copy, so that lake_profile changes only on
 * a sound OK. create_work_profile must run before prepare_profile_dialog, because the list items
 * are read from work_profile's rows. Each "Enter Point" parses one line, stores its values in
 * work_profile and puts the line back as that row's list item with the entered mark. OK runs
 * profile_check_failure and, only when it returns empty, commits the copy, empties it and rebuilds
 * the volumes. The listing reads lake_profile, so it shows only committed rows.
 */
#include "shell/setup/hydrographical_parameters_profile.h"

#include <algorithm>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/profile_rules.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "platform/windowing.h"

WorkProfile work_profile;
int32_t points_entered = 0;

namespace {

constexpr std::string_view LIST_ITEM_FORMAT = "(TR1,I4,TR3,F8.2,E12.3)";
constexpr std::string_view LISTING_TITLE = "Lake Area versus Depth Profile";
constexpr std::string_view LISTING_HEADER = " Point Number     Depth (m)      Area (m^2)";
constexpr std::string_view LISTING_LINE_FORMAT = "(TR5,I3,TR9,F10.3,G16.4)";
// On reading, a leading mark is turned back into a blank, so a marked list item entered again
// reads as the same point line.
constexpr char ENTERED_MARK = 'm';
// Characters of a point line: room for a row whose values need more digits than its item
// format has (TR1, I4, TR3, then up to 33 and 25 characters).
constexpr std::size_t POINT_LINE_LENGTH = 72;
constexpr std::string_view POINT_OK_TEXT = "Point OK";

// ---- The point line ------------------------------------------------------------------

std::string_view left_adjusted(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Splits off the text before the first blank of `rest`, which keeps what follows it.
std::string_view take_field(std::string_view& rest) {
    // Leading blanks are skipped and the field runs to the next blank or the end; e.g. " 3  12.5
    // 4e5" gives "3" and leaves "  12.5 4e5".
    rest = left_adjusted(rest);
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    const std::string_view field = rest.substr(0, blank);
    rest.remove_prefix(blank);
    return field;
}

// The three blank-separated fields of a point line.
struct PointFields {
    std::string_view point;
    std::string_view depth;
    std::string_view area;
};

PointFields split_point_line(std::string_view line) {
    PointFields fields;
    fields.point = take_field(line);
    fields.depth = take_field(line);
    // The area is everything after the depth, left-adjusted, not a single field.
    fields.area = left_adjusted(line);
    return fields;
}

// The line as entered: a leading blank becomes the mark, otherwise the line moves one
// place right (its last character falls off) behind the mark.
std::string marked_line(const std::string& line) {
    // The caller has already refused a blank line, so front() has a character. Either branch keeps
    // the line's length: one character is replaced or one is dropped.
    if (line.front() == ' ') return ENTERED_MARK + line.substr(1);
    return ENTERED_MARK + line.substr(0, line.size() - 1);
}

void show_status(platform::Dialog& dialog, std::string_view text) {
    dialog.set_text(PROFILE_MESSAGE_TEXT, text);
}

// Stores the values of a read point in its row; a negative depth, or an area the profile
// may not hold, leaves the row's own.
void store_point(ProfilePoint& row, double depth, double area) {
    // Each value is checked on its own, so a point may update its depth and keep its old area.
    if (depth >= 0.0) row.level = depth;
    if (profile_area_allowed(area)) row.area = area;
}

// ---- The checks of OK ----------------------------------------------------------------

bool shallower_than_some_lake_depth(double first_depth) {
    // Returns at the first day whose lake depth exceeds the profile's first depth.
    for (int32_t d = 1; d <= DAYS_PER_YEAR; ++d) {
        if (first_depth < daily_value(LAKE_DEPTH, d)) return true;
    }
    return false;
}

void commit_work_profile() {
    lake_profile.npoints = work_profile.npoints;
    lake_profile.points = work_profile.points;
    // Relies on work_profile holding at least one row. max_lake_depth is only raised here, never
    // lowered.
    const double first_depth = work_profile.points.front().level;
    if (first_depth > lake_profile.max_lake_depth) lake_profile.max_lake_depth = first_depth;
    // The working copy is emptied, so only a later create_work_profile starts a new edit.
    work_profile = WorkProfile{};
}

}  // namespace

void create_work_profile(int32_t n) {
    WorkProfile fresh;
    fresh.npoints = n;
    // Every row starts at 0.0 and 0.0 before the copy. For n=5 with 3 stored rows, rows 1-3 are
    // copied and 4-5 stay zero; for n=2, only the first two rows are copied.
    fresh.points.assign(static_cast<std::size_t>(n), ProfilePoint{0.0, 0.0});
    const auto kept = std::min(fresh.points.size(), lake_profile.points.size());
    std::copy_n(lake_profile.points.begin(), kept, fresh.points.begin());
    work_profile = std::move(fresh);
}

std::string profile_list_item(int32_t i) {
    // Row i is at points[i - 1]; i runs from 1.
    const ProfilePoint& row = work_profile.points[static_cast<std::size_t>(i - 1)];
    // With the digits that hold the row, so that entering the item keeps it.
    return platform::format_separated_record(LIST_ITEM_FORMAT, {i, row.level, row.area});
}

void prepare_profile_dialog(platform::Dialog& dialog) {
    dialog.load(PROFILE_ENTRY_DIALOG);
    dialog.set_text(POINTS_ENTERED_TEXT, "0");
    dialog.set_text(PROFILE_MESSAGE_TEXT, "");
    dialog.attach(ENTER_POINT_BUTTON, on_enter_profile_point);
    dialog.attach(platform::DIALOG_OK, on_profile_ok);
    // One list item per row, numbered from 1 like the rows.
    dialog.set_item_count(PROFILE_POINT_COMBO, work_profile.npoints);
    for (int32_t i = 1; i <= work_profile.npoints; ++i) {
        dialog.set_item_text(PROFILE_POINT_COMBO, i, profile_list_item(i));
    }
}

void on_enter_profile_point(platform::Dialog& dialog, int, platform::DialogEvent) {
    std::string line = dialog.get_text(PROFILE_POINT_COMBO, POINT_LINE_LENGTH);
    // A blank line leaves even the status text unchanged.
    if (left_adjusted(line).empty()) return;
    if (line.front() == ENTERED_MARK) line.front() = ' ';

    const PointFields fields = split_point_line(line);
    int point = 0;
    if (platform::read_value(fields.point, point) != platform::ReadStatus::OK) {
        show_status(dialog, POINT_READ_ERROR_TEXT);
        return;
    }
    // The range checks come before the depth and area are read, so a line out of range reports the
    // range even if its values are bad.
    if (point > work_profile.npoints) {
        show_status(dialog, POINT_ABOVE_COUNT_TEXT);
        return;
    }
    if (point < 1) {
        show_status(dialog, POINT_BELOW_ONE_TEXT);
        return;
    }
    double depth = 0.0;
    double area = 0.0;
    if (platform::read_value(fields.depth, depth) != platform::ReadStatus::OK ||
        platform::read_value(fields.area, area) != platform::ReadStatus::OK) {
        show_status(dialog, POINT_READ_ERROR_TEXT);
        return;
    }

    // The point is still stored after the warning; the warning takes the place of "Point OK" in
    // the status.
    const bool warned = point == 1 && depth < lake_profile.max_lake_depth;
    if (warned) show_status(dialog, FIRST_DEPTH_WARNING_TEXT);
    store_point(work_profile.points[static_cast<std::size_t>(point - 1)], depth, area);
    dialog.set_item_text(PROFILE_POINT_COMBO, point, marked_line(line));
    // Every successful entry counts, including a row entered again, and the count is shown two
    // characters wide.
    ++points_entered;
    dialog.set_text(POINTS_ENTERED_TEXT, platform::format_integer(points_entered, 2));
    if (!warned) show_status(dialog, POINT_OK_TEXT);
}

// Each check that fails overwrites the text, so the last failing check in this order wins; e.g.
// growing areas and a non-zero final depth report the final depth.
std::string_view profile_check_failure() {
    const std::vector<ProfilePoint>& rows = work_profile.points;
    std::string_view failure;
    if (!rows.empty() && shallower_than_some_lake_depth(rows.front().level)) {
        failure = PROFILE_TOO_SHALLOW_TEXT;
    }
    if (some_area_grows_downwards(rows)) failure = PROFILE_AREA_GROWS_TEXT;
    if (some_area_not_allowed(rows)) failure = PROFILE_NEGATIVE_AREA_TEXT;
    if (top_area_missing(rows)) failure = PROFILE_NO_AREA_TEXT;
    if (some_level_does_not_fall(rows)) failure = PROFILE_DEPTH_NOT_FALLING_TEXT;
    if (!ends_at_level_zero(rows)) failure = PROFILE_FINAL_DEPTH_TEXT;
    return failure;
}

void on_profile_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    const std::string_view failure = profile_check_failure();
    // On any failure the dialog stays open and nothing is committed.
    if (!failure.empty()) {
        show_status(dialog, failure);
        return;
    }
    // The commit comes before LakeVol, so the volumes are built from the new rows.
    commit_work_profile();
    dialog.set_return_value(1);
    dialog.close();
    LakeVol();
}

void write_profile_listing() {
    platform::WindowingBackend& windowing = platform::windowing();
    windowing.open_text_window(platform::MESSAGE_WINDOW_UNIT, LISTING_TITLE);
    // The flag is set once the window is opened, so close_message_window knows there is one to
    // close.
    run_control.message_window_open = true;
    windowing.write_text_window(platform::MESSAGE_WINDOW_UNIT, LISTING_HEADER);
    for (int32_t i = 1; i <= lake_profile.npoints; ++i) {
        const ProfilePoint& row = lake_profile.points[static_cast<std::size_t>(i - 1)];
        windowing.write_text_window(
            platform::MESSAGE_WINDOW_UNIT,
            platform::format_record(LISTING_LINE_FORMAT, {i, row.level, row.area}));
    }
}

void reset_profile_entry() {
    work_profile = WorkProfile{};
    points_entered = 0;
}
