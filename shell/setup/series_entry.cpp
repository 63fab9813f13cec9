// The series entry of one series: the loop that shows its child dialog (105 for monthly
// points, 118 for a data file) until the monthly values pass, and the monthly dialog with
// its OK and the rules of every series.

#include "shell/setup/series_entry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/constants.h"
#include "engine/day_table.h"
#include "engine/model_data.h"
#include "engine/series_table.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_file_dialog.h"

namespace {

// The child dialog of the series entry, whichever it is; apart from every parent's record.
platform::Dialog series_child_dialog;

// One blank and the short unit of the series being entered, beside every month.
std::string monthly_units_text;

// The series entry starts with every flag down: what the parent's own OK raised before
// is checked again by the rebuilt parent, and never repeats the monthly dialog. A Cancel
// that ends the entry puts the flags of its failed OK down as well.
void clear_entry_flags() {
    entry_error_flags.entry_invalid.fill(false);
    entry_error_flags.series_store_failed = false;
}

bool monthly_ok_failed() {
    return entry_error_flags.any_raised(MONTHS_PER_YEAR) || entry_error_flags.series_store_failed;
}

// The VOC input's points are amounts per grid step.
constexpr std::string_view DAILY_VOC_INPUT_UNIT = "kilograms per day";

// The rule a typed value v of a month must meet for series s. The mixed-layer depth meets
// the lake on the days the months spread to, in the 365-day check of the store, as a
// parameter file and a data file meet it.
bool month_value_passes(int32_t s, double v) {
    if (!meets_series_value_rule(s, v)) return false;
    if (series_facts(s).rule.depth == DepthTest::LAKE_DEPTH) {
        return v <= lake_profile.points.front().level;
    }
    return true;
}

// Reads and checks month m; raises its flag when it holds no number or breaks the rule.
void check_month(int32_t s, int32_t m) {
    entry_error_flags.invalid(m) = false;
    double& v = series_scratch.raw_points[static_cast<std::size_t>(m - 1)];
    if (platform::read_value(entry_error_flags.text(m), v) != platform::ReadStatus::OK ||
        !month_value_passes(s, v)) {
        entry_error_flags.invalid(m) = true;
    }
}

void store_monthly_points(int32_t s) {
    spread_points_to_days(MONTHS_PER_YEAR);
    if (!check_and_store_series_points(MONTHS_PER_YEAR, pressed_button_id)) {
        entry_error_flags.series_store_failed = true;
        return;
    }
    forcing_series[s].npoints = MONTHS_PER_YEAR;
    prepare_daily_series(s);
    if (s == LAKE_DEPTH) prepare_daily_series(MIXED_LAYER_DEPTH);
    forcing_series[s].need_entry = false;
}

// The long unit shown in dialog 118 for series s on its current grid step.
std::string_view series_long_unit(int32_t s) {
    if (s == VOC_INPUT && forcing_series[s].grid_step == DAILY) return DAILY_VOC_INPUT_UNIT;
    return series_facts(s).long_unit;
}

// Routine of OK in dialog 105: reads and checks the twelve months of the series named by
// pressed_button_id, stores them when every month and the 365-day check pass, raises the
// entry error flags otherwise; closes the dialog with return value 1 in every case.
void on_monthly_series_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    for (int32_t m = 1; m <= MONTHS_PER_YEAR; ++m) {
        entry_error_flags.keep_text(m, dialog.get_text(MONTH_VALUE_EDITS[static_cast<std::size_t>(m - 1)],
                                                       ENTRY_TEXT_LENGTH));
    }
    entry_error_flags.series_store_failed = false;
    const std::optional<int32_t> s = series_of_button(pressed_button_id);
    if (s) {
        for (int32_t m = 1; m <= MONTHS_PER_YEAR; ++m) check_month(*s, m);
        if (!entry_error_flags.any_raised(MONTHS_PER_YEAR)) store_monthly_points(*s);
    }
    dialog.set_return_value(1);
    dialog.close();
}

// Loads dialog 105 into `child` and fills it: on the first showing (showing 1) the
// first twelve `values` written into entry_texts as F12.2, or with the more decimals (or
// the wider text) that read back to the value held, so that an OK without typing stores
// every value unchanged; on every showing the edits from the whole of entry_texts (so
// that a month typed long and shown again after a report reads as typed), the title,
// and the units text.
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
        child.set_text(MONTH_VALUE_EDITS[slot], entry_error_flags.text(m));
        child.set_text(MONTH_UNIT_LABELS[slot], monthly_units_text);
    }
}

// Prepares the child dialog of series s for this showing; true for the monthly dialog.
bool prepare_child_dialog(int32_t s, int32_t showing, int32_t control_id) {
    const SeriesFacts& facts = series_facts(s);
    if (forcing_series[s].grid_step == MONTHLY) {
        monthly_units_text = " " + std::string(facts.short_unit);
        prepare_monthly_series_dialog(series_child_dialog, showing, forcing_series[s].values,
                                      facts.monthly_title);
        return true;
    }
    prepare_series_file_dialog(series_child_dialog, control_id, facts.file_title,
                               series_long_unit(s));
    return false;
}

// Shows the child dialog of series s until it closes without a failed monthly OK. Cancel
// of the monthly dialog ends the entry at once, also after a failed OK: the series keeps
// its points and the flags of that OK go down with it.
void enter_series(int32_t s, int32_t control_id) {
    for (int32_t showing = 1;; ++showing) {
        const bool monthly = prepare_child_dialog(s, showing, control_id);
        const int closed_with = series_child_dialog.show_modal();
        series_child_dialog.release();
        if (!monthly) return;
        if (closed_with != platform::DIALOG_OK) {
            clear_entry_flags();
            return;
        }
        if (!monthly_ok_failed()) return;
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
    if (const std::optional<int32_t> s = series_of_button(control_id)) {
        enter_series(*s, control_id);
    }
    close_message_window();
    reopen_parent_dialog(dialog);
}
