#pragma once
// Series data files ("*.dat"): one header line, never interpreted, then records of an
// integer (the week or day number, ignored) and a value, read free-format; exactly 52 for
// a weekly and 365 for a daily series. Values are the series' points in entry units.
//
// load_series_data_file serves the parameter-file reader; the dialog's loader is
// on_load_series_file (shell/setup/series_file_dialog.h). Both build the path and read
// the file the same way. Directories and file names are blank-padded fields; '\' and '/' both count
// as a directory separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/day_table.h"

// Largest series data file read (bytes): far more than 366 records with their comments
// need. A larger file is refused as one that cannot be read.
inline constexpr std::size_t SERIES_DATA_FILE_BYTE_LIMIT = 1024 * 1024;
// Length of a loader message (characters).
inline constexpr std::size_t LOADER_MESSAGE_LENGTH = 72;

// Messages of load_series_data_file.
inline constexpr std::string_view DIRECTORY_MISSING_MESSAGE = "Directory does not exist";
inline constexpr std::string_view FILE_MISSING_MESSAGE = "Data file not found!";
inline constexpr std::string_view FILE_UNREADABLE_MESSAGE = "Data file cannot be read";
inline constexpr std::string_view TOO_FEW_POINTS_MESSAGE = "Not enough data points in data file";
inline constexpr std::string_view TOO_MANY_POINTS_MESSAGE = "Too many data points in file";
inline constexpr std::string_view INCONSISTENT_VALUE_MESSAGE =
    "Inconsistent numerical value in data file";

// The daily lake depths (m) of the last lake-depth series that passed its range check in a
// parameter-file load; mixed-layer depths of the same load are tested against it.
extern DayTable lake_depth_check_table;

// The directory test: true when the directory (trailing blanks dropped) can be made the
// current directory. The current directory is the same afterwards as before.
bool directory_exists(std::string_view directory);

// The path of a data file in `directory` (260 characters, in and out). When neither the
// name begins nor the directory ends with a separator, one is written into the directory
// text after its last non-blank character (the kind the directory already uses, '/' when
// it holds none). None when the path would be longer than 260 characters, or the
// directory has no room for the separator: no file of that name can be reached.
std::optional<std::string> build_series_data_path(std::string& directory,
                                                  std::string_view file_name);

// What reading a data file for a series of `needed` points found. Values go to
// series_scratch.raw_points in record order, at most 365; the reading stops after
// needed + 1 records, as many as tell a file of too many records. A file that is no
// regular file, is larger than SERIES_DATA_FILE_BYTE_LIMIT or fails to read is not
// readable.
struct SeriesDataRead {
    bool readable = false;          // the file could be opened and read
    int32_t count = 0;              // records read, unreadable ones included
    bool unreadable_record = false; // a record whose integer or value failed to read
};
SeriesDataRead read_series_data_file(const std::string& path, int32_t needed);

// Loads the data file of one series of a parameter file into series_scratch: directory
// test, path, file status "File Found", read, count test for the grid step (WEEKLY 52,
// DAILY 365), spread and points_and_days_in_range. On success failed is false and message
// untouched (for LAKE_DEPTH, lake_depth_check_table holds the daily values); on failure
// failed is true and message holds the reason, blank-padded to LOADER_MESSAGE_LENGTH.
void load_series_data_file(int32_t control_id, int32_t grid_step, std::string& directory,
                           const std::string& file_name, std::string& message, bool& failed);

// The range check of the parameter-file path: true when every day of
// series_scratch.daily_preview lies in the file range of the series whose "Enter Data"
// button is control_id (the mixed-layer depth also against lake_depth_check_table); true
// for any other id.
bool daily_series_in_range(int32_t control_id);

// The range check of the parameter-file path for n points (12, 52 or 365): each of
// series_scratch.raw_points 1 to n in its series' range (raw_points_in_range) and
// daily_series_in_range, spread from them just before. True for an id of no series.
bool points_and_days_in_range(int32_t control_id, int32_t n);

// Puts lake_depth_check_table back to its program-start zeros.
void reset_series_data_file();
