// The series entry of one series: the loop that shows its child dialog (105 for monthly
// points, 118 for a data file) until the monthly values pass, the monthly dialog with its
// OK and the rules of every series, and the filling of the data-file dialog.

#include "shell/setup/series_entry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "charts/series_graph.h"
#include "engine/constants.h"
#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "platform/numbers.h"
#include "platform/text_files.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"

namespace {

constexpr std::size_t SHOWN_ENTRY_LENGTH = 25;  // characters of a kept text in an edit

// The child dialog of the series entry, whichever it is; apart from every parent's record.
platform::Dialog series_child_dialog;

// One blank and the short unit of the series being entered, beside every month.
std::string monthly_units_text;

// The series entry starts with every flag down: what the parent's own OK raised before
// is checked again by the rebuilt parent, and never repeats the monthly dialog.
void clear_entry_flags() {
    entry_error_flags.entry_invalid.fill(false);
    entry_error_flags.series_store_failed = false;
}

bool monthly_ok_failed() {
    return entry_error_flags.any_raised(MONTHS_PER_YEAR) || entry_error_flags.series_store_failed;
}

// Mid-month model time of month m (days).
double mid_month_time(int32_t m) { return m * single(30.416666f) - single(15.208333f); }

// The rule a typed value v of month m must meet for series s.
bool month_value_passes(int32_t s, int32_t m, double v) {
    switch (s) {
    case LAKE_DEPTH:
        return v > 0.0 && v <= lake_profile.points.front().level;
    case MIXED_LAYER_DEPTH:
        return v >= 0.0 && v <= lake_depth(mid_month_time(m));
    default:
        return meets_series_value_rule(s, v);
    }
}

// Reads and checks month m; raises its flag when it holds no number or breaks the rule.
void check_month(int32_t s, int32_t m) {
    entry_error_flags.invalid(m) = false;
    double& v = series_scratch.raw_points[static_cast<std::size_t>(m - 1)];
    if (platform::read_value(entry_error_flags.text(m), v) != platform::ReadStatus::OK ||
        !month_value_passes(s, m, v)) {
        entry_error_flags.invalid(m) = true;
    }
}

void store_monthly_points(int32_t s) {
    bool ok = false;
    spread_points_to_days(MONTHS_PER_YEAR);
    check_and_store_series_points(MONTHS_PER_YEAR, pressed_button_id, ok);
    if (!ok) {
        entry_error_flags.series_store_failed = true;
        return;
    }
    forcing_series[s].npoints = MONTHS_PER_YEAR;
    prepare_daily_series(s);
    if (s == LAKE_DEPTH) prepare_daily_series(MIXED_LAYER_DEPTH);
    forcing_series[s].need_entry = false;
}

// Prepares the child dialog of series s for this showing; true for the monthly dialog.
bool prepare_child_dialog(int32_t s, int32_t showing, int32_t control_id) {
    const SeriesEntryRow& row = series_entry_row(s);
    if (forcing_series[s].grid_step == MONTHLY) {
        monthly_units_text = " " + std::string(row.short_unit);
        prepare_monthly_series_dialog(series_child_dialog, showing, forcing_series[s].values,
                                      row.monthly_title);
        return true;
    }
    prepare_series_file_dialog(series_child_dialog, control_id, row.file_title,
                               series_long_unit(s));
    return false;
}

void enter_series(int32_t s, int32_t control_id) {
    for (int32_t showing = 1;; ++showing) {
        const bool monthly = prepare_child_dialog(s, showing, control_id);
        series_child_dialog.show_modal();
        series_child_dialog.release();
        if (!monthly || !monthly_ok_failed()) return;
        report_setup_entry_errors(control_id);
    }
}

}  // namespace

void on_enter_series_data(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    reset_message_buffers();
    pressed_button_id = control_id;
    close_parent_dialog(dialog, control_id);
    close_message_window();
    clear_entry_flags();
    if (const std::optional<int32_t> s = series_for_control(control_id)) {
        enter_series(*s, control_id);
    }
    close_message_window();
    reopen_parent_dialog(dialog);
}

void prepare_monthly_series_dialog(platform::Dialog& child, int32_t showing,
                                   const std::vector<double>& values, std::string_view title) {
    child.load(MONTHLY_SERIES_DIALOG);
    child.set_text(MONTHLY_TITLE_TEXT, platform::blank_padded(title, CHILD_TEXT_LENGTH));
    child.attach(platform::DIALOG_OK, on_monthly_series_ok);
    for (int32_t m = 1; m <= MONTHS_PER_YEAR; ++m) {
        const auto slot = static_cast<std::size_t>(m - 1);
        if (showing == 1) {
            entry_error_flags.keep_text(m, platform::format_fixed_read_back(values[slot], 12, 2));
        }
        child.set_text(MONTH_VALUE_EDITS[slot],
                       std::string_view(entry_error_flags.text(m)).substr(0, SHOWN_ENTRY_LENGTH));
        child.set_text(MONTH_UNIT_LABELS[slot], monthly_units_text);
    }
}

void on_monthly_series_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    for (int32_t m = 1; m <= MONTHS_PER_YEAR; ++m) {
        entry_error_flags.keep_text(m, dialog.get_text(MONTH_VALUE_EDITS[static_cast<std::size_t>(m - 1)],
                                                       ENTRY_TEXT_LENGTH));
    }
    entry_error_flags.series_store_failed = false;
    const std::optional<int32_t> s = series_for_control(pressed_button_id);
    if (s) {
        for (int32_t m = 1; m <= MONTHS_PER_YEAR; ++m) check_month(*s, m);
        if (!entry_error_flags.any_raised(MONTHS_PER_YEAR)) store_monthly_points(*s);
    }
    dialog.set_return_value(1);
    dialog.close();
}

void prepare_series_file_dialog(platform::Dialog& child, int32_t control_id,
                                std::string_view title, std::string_view long_unit) {
    series_graph_buffer.graph_button_id = control_id;
    const std::string directory = platform::blank_padded(platform::current_directory(),
                                                         DATA_DIR_LENGTH);
    int32_t s = 0;
    select_series_for_control(pressed_button_id, s);
    if (s == 0) return;  // not a series' entry button
    ForcingSeries& series = forcing_series[s];
    if (series.need_entry) series.from_file = false;

    child.load(SERIES_FILE_DIALOG);
    child.set_text(SERIES_FILE_TITLE_TEXT, platform::blank_padded(title, CHILD_TEXT_LENGTH));
    child.set_text(SERIES_FILE_UNIT_TEXT, platform::blank_padded(long_unit, CHILD_TEXT_LENGTH));
    child.set_text(CURRENT_DIRECTORY_EDIT, directory);
    const bool no_directory = platform::trim_trailing_blanks(series.data_dir).empty();
    child.set_text(DATA_DIRECTORY_EDIT, no_directory ? directory : series.data_dir);
    child.set_text(DATA_FILENAME_EDIT, series.data_name);
    child.set_text(FILE_STATUS_TEXT, platform::blank_padded(series.file_status, FILE_MESSAGE_LENGTH));
    child.set_text(FILE_INPUT_ERRORS_TEXT, series.file_message);
    child.attach(GRAPH_DATA_BUTTON, on_graph_series);
    child.attach(LOAD_DATA_FILE_BUTTON, on_load_series_file);
    child.attach(platform::DIALOG_OK, on_load_series_file);
}
