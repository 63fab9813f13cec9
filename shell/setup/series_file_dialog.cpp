// Dialog 118: its filling, the loader of its "Load Data File" and "OK" buttons and the
// routine of its "Graph Data" button.

#include "shell/setup/series_file_dialog.h"

#include <optional>
#include <string>
#include <string_view>

#include "charts/results_chart.h"
#include "charts/series_graph.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/series_table.h"
#include "files/series_data_file.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/text_files.h"
#include "platform/windowing.h"

// Starts with no button, an empty day table and a blank name of DATA_NAME_LENGTH characters, which
// is what refuse_graph shows until a file has loaded.
SeriesGraphBuffer series_graph_buffer{0, {}, std::string(DATA_NAME_LENGTH, ' ')};

namespace {

constexpr std::size_t GRAPH_REFUSAL_LENGTH = 65;  // characters

// Changes only the dialog; the series keeps its stored file_status, so the next filling of dialog
// 118 shows the earlier status.
void show_file_status(platform::Dialog& dialog, std::string_view status) {
    dialog.set_text(FILE_STATUS_TEXT, platform::blank_padded(status, FILE_STATUS_LENGTH));
}

// Also stores the status in the series, so prepare_series_file_dialog shows it the next time
// dialog 118 opens for that series.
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

// Runs only after check_and_store_series_points has accepted the points. Loading the lake depth
// also prepares the mixed-layer depth series again, and LakeVol runs after every load.
void store_loaded_series(int32_t s, int32_t count, const std::string& directory,
                         const std::string& name) {
    ForcingSeries& series = forcing_series[s];
    series.npoints = count;
    prepare_daily_series(s);
    series.need_entry = false;
    series.data_dir = directory;
    series.data_name = name;
    // The loaded name is recorded only here, on a successful load.
    series_graph_buffer.loaded_file_name = name;
    if (s == LAKE_DEPTH) prepare_daily_series(MIXED_LAYER_DEPTH);
    LakeVol();
}

void refuse_graph(platform::Dialog& dialog, ForcingSeries& series) {
    // The refusal names the file last loaded, blank-padded to DATA_NAME_LENGTH, and the whole text
    // is fitted to 65 characters; it is also stored in file_message, so it shows again the next
    // time the dialog is filled.
    const std::string text = platform::blank_padded(
        "Graph Failed: Load data from file: " +
            platform::blank_padded(series_graph_buffer.loaded_file_name, DATA_NAME_LENGTH),
        GRAPH_REFUSAL_LENGTH);
    dialog.set_text(FILE_INPUT_ERRORS_TEXT, text);
    series.file_message = platform::blank_padded(text, FILE_MESSAGE_LENGTH);
}

// The chart of series s in the main window under " Time Series Data Display", until the
// user's OK in the "Pause" box; then the main window shows the run title again.
void show_series_graph(int32_t s) {
    platform::WindowingBackend& windowing = platform::windowing();
    windowing.main_window_clear();
    windowing.main_window_write_line(" Time Series Data Display");
    // With no main window only the heading is written: no chart, no "Pause" box and no run title
    // afterwards.
    if (!main_window_open()) return;
    draw_series_graph(series_facts(s).graph_title, series_facts(s).graph_unit,
                      series_graph_buffer.graph_values);
    windowing.point_at_main_window_region(results_graph.region_x0, results_graph.region_y0,
                                          results_graph.region_x1, results_graph.region_y1);
    // The modal "Pause" box keeps the chart on screen until its OK; only then is the window
    // cleared and the run title written back.
    windowing.message_box("Press OK to Continue", "Pause", platform::MESSAGE_OK);
    windowing.main_window_clear();
    windowing.main_window_write_line(platform::format_record(
        "(TR1,A72)", {std::string_view(model_parameters.run_title)}));
}

}  // namespace

void prepare_series_file_dialog(platform::Dialog& child, int32_t control_id,
                                std::string_view title, std::string_view long_unit) {
    // Recorded even when the id names no series, in which case no dialog is loaded.
    series_graph_buffer.graph_button_id = control_id;
    const std::string directory = platform::blank_padded(platform::current_directory(),
                                                         DATA_DIR_LENGTH);
    const std::optional<int32_t> s = series_of_button(control_id);
    if (!s) return;  // not a series' entry button
    ForcingSeries& series = forcing_series[*s];
    // A series that still needs entry loses from_file, so "Graph Data" refuses it until a file
    // loads.
    if (series.need_entry) series.from_file = false;

    child.load(SERIES_FILE_DIALOG);
    child.set_text(SERIES_FILE_TITLE_TEXT, platform::blank_padded(title, SERIES_FILE_TEXT_LENGTH));
    child.set_text(SERIES_FILE_UNIT_TEXT, platform::blank_padded(long_unit, SERIES_FILE_TEXT_LENGTH));
    child.set_text(CURRENT_DIRECTORY_EDIT, directory);
    const bool no_directory = platform::trim_trailing_blanks(series.data_dir).empty();
    child.set_text(DATA_DIRECTORY_EDIT, no_directory ? directory : series.data_dir);
    child.set_text(DATA_FILENAME_EDIT, series.data_name);
    child.set_text(FILE_STATUS_TEXT, platform::blank_padded(series.file_status, FILE_MESSAGE_LENGTH));
    child.set_text(FILE_INPUT_ERRORS_TEXT, series.file_message);
    child.attach(GRAPH_DATA_BUTTON, on_graph_series);
    child.attach(LOAD_DATA_FILE_BUTTON, on_load_series_file);
    // OK and "Load Data File" share one routine; load_series_file_from_dialog tells them apart by
    // control_id.
    child.attach(platform::DIALOG_OK, on_load_series_file);
}

void load_series_file_from_dialog(platform::Dialog& dialog, int control_id,
                                  int32_t series_button_id) {
    std::string directory = dialog.get_text(DATA_DIRECTORY_EDIT, DATA_DIR_LENGTH);
    // The first three checks change only the dialog's status; from "File Not Found!" on, the
    // status is also stored in the series.
    if (platform::trim_trailing_blanks(directory).empty()) {
        return show_file_status(dialog, "Enter Directory!");
    }
    const std::string name = dialog.get_text(DATA_FILENAME_EDIT, DATA_NAME_LENGTH);
    if (platform::trim_trailing_blanks(name).empty()) return show_file_status(dialog, "Enter Filename!");
    if (!directory_exists(directory)) return show_file_status(dialog, "Directory Does Not Exist!");
    const std::optional<std::string> path = build_series_data_path(directory, name);
    const std::optional<int32_t> s = series_of_button(series_button_id);
    if (!s) return;  // not a series' entry button
    ForcingSeries& series = forcing_series[*s];
    if (!path || !platform::file_exists(*path)) {
        return set_file_status(series, dialog, "File Not Found!");
    }
    set_file_status(series, dialog, "File Found");

    // needed is the point count of the series' grid step. A count short of it or past it is
    // refused with a text in the dialog only, and the stored status stays "File Found".
    const int32_t needed = POINTS_PER_GRID_STEP[static_cast<std::size_t>(series.grid_step)];
    const SeriesDataRead read = read_series_data_file(*path, needed);
    if (read.readable && read.count < needed) {
        return show_input_errors(dialog, "Error Reading File!  Not enough data points.");
    }
    if (read.readable && read.count > needed) {
        return show_input_errors(dialog, "Error Reading File!  Too many data points.");
    }
    bool ok = false;
    // The points are spread over the days before check_and_store_series_points tests them; an
    // unreadable file, an unreadable record or a failed check all give the same "Data Input Error"
    // text with the series' refusal hint.
    if (read.readable && !read.unreadable_record) {
        spread_points_to_days(read.count);
        ok = check_and_store_series_points(read.count, series_button_id);
    }
    if (!ok) {
        return show_file_message(series, dialog,
                                 "Data Input Error, Check File: " + name +
                                     std::string(series_facts(*s).refusal_hint));
    }
    // from_file is set on success, so "Graph Data" draws this series from now on.
    series.from_file = true;
    show_file_message(series, dialog, "Data Loaded from File: " + name);
    store_loaded_series(*s, read.count, directory, name);
    if (control_id == platform::DIALOG_OK) {
        dialog.set_return_value(1);
        dialog.close();
    }
}

void on_load_series_file(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    // Uses the button id that prepare_series_file_dialog recorded, so the dialog must first be
    // prepared for the series.
    load_series_file_from_dialog(dialog, control_id, series_graph_buffer.graph_button_id);
}

void on_graph_series(platform::Dialog& dialog, int /*control_id*/, platform::DialogEvent) {
    const std::optional<int32_t> s = series_of_button(series_graph_buffer.graph_button_id);
    if (!s) return;  // not a series' entry button
    // The day table is copied before the from_file test, so graph_values changes even when the
    // graph is refused.
    series_graph_buffer.graph_values = daily_forcing.daily_values(*s);
    ForcingSeries& series = forcing_series[*s];
    if (!series.from_file) return refuse_graph(dialog, series);
    show_series_graph(*s);
}

void reset_series_file_dialog() {
    series_graph_buffer = SeriesGraphBuffer{0, {}, std::string(DATA_NAME_LENGTH, ' ')};
}
