/*
 * Finds and reads a weekly or daily series data file from a directory and a file name, checks its
 * point count and values, and spreads the points onto days through series_scratch.
 * load_series_data_file runs its steps in a fixed order: directory, path, existence, read, counts,
 * spreading, ranges. The first step that fails writes a blank-padded message and sets failed. A
 * lake-depth series that loads is kept in lake_depth_check_table, and later mixed-layer depth
 * checks use that table, or its zeroed form after reset.
 */
#include "files/series_data_file.h"

#include <algorithm>
#include <cstddef>

#include "engine/model_data.h"
#include "engine/series_table.h"
#include "files/free_format_reads.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/text_files.h"

// Day values of the last lake-depth file loaded; zeroed by reset_series_data_file.
DayTable lake_depth_check_table{};

namespace {

using platform::ReadStatus;

// Longest path of a series data file (characters).
constexpr std::size_t SERIES_PATH_LENGTH = 260;

bool is_path_separator(char c) { return c == '\\' || c == '/'; }

// Position just past the last non-blank character (0 for an all-blank text).
std::size_t trimmed_length(std::string_view text) {
    return platform::trim_trailing_blanks(text).size();
}

// The separator to add to a directory: the kind its last separator is, '/' when none.
char separator_for(std::string_view directory) {
    // For example, "C:\data" gives '\', and "data", which has no separator, gives '/'.
    const std::size_t last = directory.find_last_of("\\/");
    return last == std::string_view::npos ? '/' : directory[last];
}

// The series whose "Enter Data" button is control_id, or none.
std::optional<int32_t> series_of_enter_button(int32_t control_id) {
    const std::optional<int32_t> series = series_of_button(control_id);
    if (series && series_facts(*series).enter_button == control_id) return series;
    return std::nullopt;
}

void fail(std::string& message, bool& failed, std::string_view text) {
    message = platform::blank_padded(text, LOADER_MESSAGE_LENGTH);
    failed = true;
}

// The header line and then at most `limit` records.
void read_records(platform::FreeFormatReader& reader, int32_t limit, SeriesDataRead& result) {
    // The first line is a header and is skipped; a file with no lines gives count 0.
    if (skip_line(reader) == ReadStatus::END_OF_FILE) return;
    // The caller passes needed + 1 as the limit, so one extra record shows up as count > needed
    // while longer files stop there.
    while (result.count < limit) {
        int index = 0;
        double value = 0.0;
        const ReadStatus status = read_values(reader, {&index, &value});
        if (status == ReadStatus::END_OF_FILE) break;
        // A record that cannot be parsed still counts, but it marks the read unreadable, and the
        // caller rejects that only after the count checks.
        ++result.count;
        if (status != ReadStatus::OK) {
            result.unreadable_record = true;
        } else if (result.count <= DAYS_PER_YEAR) {
            series_scratch.raw_points[static_cast<std::size_t>(result.count - 1)] = value;
        }
    }
}

}  // namespace

bool directory_exists(std::string_view directory) {
    const std::string_view name = platform::trim_trailing_blanks(directory);
    if (name.empty()) return false;
    // The test changes into the directory and then changes back to the saved one.
    const std::string saved = platform::current_directory();
    if (!platform::change_directory(name)) return false;
    platform::change_directory(saved);
    return true;
}

std::optional<std::string> build_series_data_path(std::string& directory,
                                                  std::string_view file_name) {
    // Both lengths ignore trailing blanks; the name's separator test looks only at its first
    // character.
    std::size_t dir_length = trimmed_length(directory);
    const std::size_t name_length = trimmed_length(file_name);
    const bool name_has_separator = !file_name.empty() && is_path_separator(file_name[0]);
    const bool dir_has_separator =
        dir_length > 0 && is_path_separator(directory[dir_length - 1]);
    // Exactly one separator joins the parts. For example, "C:\data\" and "\x.txt" drop the
    // directory's separator, while "C:\data" and "x.txt" get a '\' written into directory itself.
    if (name_has_separator && dir_has_separator) {
        --dir_length;
    } else if (!name_has_separator && !dir_has_separator && dir_length > 0) {
        // The separator is written in place, so a directory with no trailing blank left has no
        // room for it and gives no path.
        if (dir_length >= directory.size()) return std::nullopt;  // no room for it
        directory[dir_length] = separator_for(directory.substr(0, dir_length));
        ++dir_length;
    }
    std::string path = directory.substr(0, dir_length);
    path.append(file_name.substr(0, name_length));
    // Paths longer than 260 characters are refused.
    if (path.size() > SERIES_PATH_LENGTH) return std::nullopt;
    return path;
}

SeriesDataRead read_series_data_file(const std::string& path, int32_t needed) {
    SeriesDataRead result;
    platform::FreeFormatReader reader;
    if (platform::open_for_reading(path, reader, SERIES_DATA_FILE_BYTE_LIMIT) != 0) return result;
    read_records(reader, needed + 1, result);
    // Readability comes from the reader's error state after the last read, not from the count.
    result.readable = reader.error() == 0;
    return result;
}

void load_series_data_file(int32_t control_id, int32_t grid_step, std::string& directory,
                           const std::string& file_name, std::string& message, bool& failed) {
    failed = false;
    if (!directory_exists(directory)) return fail(message, failed, DIRECTORY_MISSING_MESSAGE);
    const std::optional<std::string> path = build_series_data_path(directory, file_name);
    if (!path || !platform::file_exists(*path)) {
        return fail(message, failed, FILE_MISSING_MESSAGE);
    }
    const std::optional<int32_t> series = series_of_button(control_id);
    if (series) {
        // The status is set as soon as the file is found, even if a later check fails.
        forcing_series[*series].file_status = platform::blank_padded("File Found", FILE_STATUS_LENGTH);
    }
    const bool known_step = grid_step == WEEKLY || grid_step == DAILY;
    // Any other step still reads up to DAYS_PER_YEAR records, so an unreadable file is reported
    // before the inconsistent-step message.
    const int32_t needed =
        known_step ? POINTS_PER_GRID_STEP[static_cast<std::size_t>(grid_step)] : DAYS_PER_YEAR;
    const SeriesDataRead read = read_series_data_file(*path, needed);
    if (!read.readable) return fail(message, failed, FILE_UNREADABLE_MESSAGE);
    if (!known_step) return fail(message, failed, INCONSISTENT_VALUE_MESSAGE);
    if (read.count < needed) return fail(message, failed, TOO_FEW_POINTS_MESSAGE);
    if (read.count > needed) return fail(message, failed, TOO_MANY_POINTS_MESSAGE);
    // Spreading comes before the range check because the spread daily values are checked too.
    spread_points_to_days(needed);
    if (!points_and_days_in_range(control_id, needed) || read.unreadable_record) {
        return fail(message, failed, INCONSISTENT_VALUE_MESSAGE);
    }
    // Compares the optional with LAKE_DEPTH; it is false when the button maps to no series.
    if (series == LAKE_DEPTH) lake_depth_check_table = series_scratch.daily_preview;
}

bool daily_series_in_range(int32_t control_id) {
    const std::optional<int32_t> series = series_of_enter_button(control_id);
    // A control that is not an Enter Data button passes.
    if (!series) return true;  // not a series
    const DayTable& days = series_scratch.daily_preview;
    // Every day must meet the series' value rule, and a mixed-layer depth series must also stay
    // within lake_depth_check_table.
    const bool in_range = std::all_of(days.begin(), days.end(), [&](double v) {
        return meets_series_value_rule(*series, v);
    });
    const bool within_lake = series_facts(*series).rule.depth != DepthTest::MIXED_LAYER_DEPTH ||
                             mixed_layer_days_within_lake(days, lake_depth_check_table);
    return in_range && within_lake;
}

bool points_and_days_in_range(int32_t control_id, int32_t n) {
    const std::optional<int32_t> series = series_of_enter_button(control_id);
    // Raw points are checked only for a series; days are checked through daily_series_in_range,
    // which also passes non-series controls.
    const bool points_in_range = !series || raw_points_in_range(n, *series);
    return points_in_range && daily_series_in_range(control_id);
}

void reset_series_data_file() { lake_depth_check_table = DayTable{}; }
