/*
 * Loads the series data file named in dialog 118 into one forcing series. The steps run in a fixed
 * order: the directory and name fields are checked, the path is built, the records are read, and
 * their count is compared with the grid step's need. The points are then spread and tested through
 * series_store and, on success, stored. Status and error texts go to the dialog's two text
 * controls. Once the series is known, they are also kept in its file_status and file_message
 * fields. pressed_button_id ties the dialog to the series whose entry button opened it.
 */
#include "files/series_file_dialog.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "files/series_data_file.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/text_files.h"

int32_t pressed_button_id = 0;

namespace {

// The hint that follows a refusal, by SeriesIndex.
constexpr std::array<std::string_view, SERIES_COUNT> REFUSAL_HINTS{
    "\nPossible errors are non-numeric data",
    "\nPossible errors are LD<MLD, LD<0, non-numeric data"
    "\nIt is possible you need to reset MLD before LD",
    "\nPossible errors are MLD<0, LD<MLD, non-numeric data",
    "\nPossible errors are Inflow<0, non-numeric data",
    "\nPossible errors are Outflow<0, non-numeric data",
    "\nPossible errors are Inflow Height<0, non-numeric data",
    "\nPossible errors are Outflow Height<0, non-numeric data",
    "\nPossible errors are non-numeric data",
    "\nPossible errors are wind speed<0, non-numeric data",
    "\nPossible errors are Atm. Pressure<0, non-numeric data",
    "\nPossible errors are VOC Input<0, non-numeric data",
    "\nPossible errors are Atm. VOC Concentration<0, non-numeric data",
    "\nPossible errors are epilimnion degradation rate<0, non-numeric data",
    "\nPossible errors are hypolimnion degradation rate<0, non-numeric data"};

// Writes only to the dialog, so it serves the early refusals made before any series has been
// chosen.
void show_file_status(platform::Dialog& dialog, std::string_view status) {
    dialog.set_text(FILE_STATUS_TEXT, platform::blank_padded(status, FILE_STATUS_LENGTH));
}

// Keeps the series' file_status, padded to FILE_STATUS_LENGTH, and the dialog's status text the
// same.
void set_file_status(ForcingSeries& series, platform::Dialog& dialog, std::string_view status) {
    series.file_status = platform::blank_padded(status, FILE_STATUS_LENGTH);
    show_file_status(dialog, status);
}

void show_input_errors(platform::Dialog& dialog, std::string_view text) {
    dialog.set_text(FILE_INPUT_ERRORS_TEXT, text);
}

// The text goes to "File Input Errors" and its first 65 characters to file_message.
void show_file_message(ForcingSeries& series, platform::Dialog& dialog, const std::string& text) {
    show_input_errors(dialog, text);
    series.file_message = platform::blank_padded(text, FILE_MESSAGE_LENGTH);
}

// Commits a load that passed every test: point count, need_entry cleared, directory and name kept,
// then the daily series prepared. A lake-depth load also prepares MIXED_LAYER_DEPTH again before
// the volumes are rebuilt.
void store_loaded_series(int32_t s, int32_t count, const std::string& directory,
                         const std::string& name) {
    ForcingSeries& series = forcing_series[s];
    series.npoints = count;
    prepare_daily_series(s);
    series.need_entry = false;
    series.data_dir = directory;
    series.data_name = name;
    series_graph_buffer.loaded_file_name = name;
    if (s == LAKE_DEPTH) prepare_daily_series(MIXED_LAYER_DEPTH);
    LakeVol();
}

}  // namespace

void load_series_file_from_dialog(platform::Dialog& dialog, int control_id,
                                  int32_t series_button_id) {
    // directory is later passed by reference to build_series_data_path, which may write a
    // separator into it, so data_dir is stored in that separator-ended form.
    std::string directory = dialog.get_text(DATA_DIRECTORY_EDIT, DATA_DIR_LENGTH);
    if (platform::trim_trailing_blanks(directory).empty()) {
        return show_file_status(dialog, "Enter Directory!");
    }
    const std::string name = dialog.get_text(DATA_FILENAME_EDIT, DATA_NAME_LENGTH);
    if (platform::trim_trailing_blanks(name).empty()) return show_file_status(dialog, "Enter Filename!");
    if (!directory_exists(directory)) return show_file_status(dialog, "Directory Does Not Exist!");
    const std::optional<std::string> path = build_series_data_path(directory, name);
    int32_t s = 0;
    select_series_for_control(series_button_id, s);
    if (s == 0) return;  // not a series' entry button
    ForcingSeries& series = forcing_series[s];
    // A path too long to build is reported as a missing file, since no file of that name can be
    // reached.
    if (!path || !platform::file_exists(*path)) {
        return set_file_status(series, dialog, "File Not Found!");
    }
    set_file_status(series, dialog, "File Found");

    // The needed count comes from the series' grid step, e.g. 52 for WEEKLY and 365 for DAILY.
    const int32_t needed = POINTS_PER_GRID_STEP[static_cast<std::size_t>(series.grid_step)];
    const SeriesDataRead read = read_series_data_file(*path, needed);
    // The count tests apply only to a readable file; an unreadable file keeps ok false and gets
    // the refusal hint. The reading stops after needed + 1 records, so any count above needed
    // means too many.
    if (read.readable && read.count < needed) {
        return show_input_errors(dialog, "Error Reading File!  Not enough data points.");
    }
    if (read.readable && read.count > needed) {
        return show_input_errors(dialog, "Error Reading File!  Too many data points.");
    }
    bool ok = false;
    // The spread must come first: the check tests daily_preview as spread from these points just
    // before.
    if (read.readable && !read.unreadable_record) {
        spread_points_to_days(read.count);
        check_and_store_series_points(read.count, series_button_id, ok);
    }
    if (!ok) {
        // REFUSAL_HINTS is indexed from 0 while series numbers start at 1, hence s - 1.
        return show_file_message(series, dialog,
                                 "Data Input Error, Check File: " + name +
                                     std::string(REFUSAL_HINTS[static_cast<std::size_t>(s - 1)]));
    }
    series.from_file = true;
    show_file_message(series, dialog, "Data Loaded from File: " + name);
    store_loaded_series(s, read.count, directory, name);
    // Only OK closes the dialog, with return value 1; "Load Data File" leaves it open for another
    // load.
    if (control_id == platform::DIALOG_OK) {
        dialog.set_return_value(1);
        dialog.close();
    }
}

void on_load_series_file(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    load_series_file_from_dialog(dialog, control_id, pressed_button_id);
}
