/*
 * Drives the time series set-up dialog: the menu routine, once past its refusals, shows the dialog
 * with each SERIES_TABLE row filled from forcing_series, and each grid box click writes the chosen
 * step and need_entry straight into forcing_series. A row's boxes are indexed by grid step minus
 * one.
 */
#include "shell/setup/time_series_setup.h"

#include <array>
#include <cstdint>

#include "engine/model_data.h"
#include "engine/series_table.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

namespace {

bool is_grid_step(int32_t g) { return g >= MONTHLY && g <= DAILY; }

bool points_fit(const ForcingSeries& series, int32_t g) {
    // Points fit a step only when their count equals that step's entry exactly; g must already be
    // a valid grid step to index the table.
    return series.npoints == POINTS_PER_GRID_STEP[static_cast<std::size_t>(g)];
}

// The row's boxes show grid step g, and its status whether the points held fit it.
void show_grid_step(platform::Dialog& dialog, const SeriesFacts& row, int32_t g) {
    for (int32_t box_step = MONTHLY; box_step <= DAILY; ++box_step) {
        dialog.set_checked(row.grid_row.boxes[static_cast<std::size_t>(box_step - 1)], box_step == g);
    }
    dialog.set_text(row.grid_row.status_label, points_fit(forcing_series[row.series], g) ? "OK" : "ERR");
}

// The "Series Data" label names the grid of the points held; a count of no grid leaves
// the template's text.
void show_series_data(platform::Dialog& dialog, const SeriesFacts& row) {
    const int32_t held = grid_step_of_count(forcing_series[row.series].npoints);
    if (held != 0) dialog.set_text(row.grid_row.series_data_label, grid_step_name(held));
}

void fill_row(platform::Dialog& dialog, const SeriesFacts& row) {
    const int32_t g = forcing_series[row.series].grid_step;
    // A stored step outside MONTHLY to DAILY leaves the boxes and status as the template has them,
    // since show_grid_step would index boxes with it.
    if (is_grid_step(g)) show_grid_step(dialog, row, g);
    show_series_data(dialog, row);
    // Every box gets the click routine, also in rows whose stored step was out of range.
    for (const int box : row.grid_row.boxes) dialog.attach(box, on_grid_step_click);
}

}  // namespace

void on_time_series_setup_menu(bool) {
    reset_message_buffers();
    if (!setup_menu_may_start() || refused_for_run_in_progress()) return;
    platform::Dialog dialog;
    show_setup_dialog(dialog, TIME_SERIES_SETUP_DIALOG, [](platform::Dialog& loaded) {
        loaded.attach(platform::DIALOG_OK, on_time_series_setup_ok);
        for (const SeriesFacts& row : SERIES_TABLE) fill_row(loaded, row);
    });
}

void on_time_series_setup_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    close_with_ok(dialog);
}

void on_grid_step_click(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    for (const SeriesFacts& row : SERIES_TABLE) {
        for (int32_t g = MONTHLY; g <= DAILY; ++g) {
            // An id found in no row's boxes changes nothing.
            if (row.grid_row.boxes[static_cast<std::size_t>(g - 1)] != control_id) continue;
            ForcingSeries& series = forcing_series[row.series];
            series.grid_step = g;
            show_grid_step(dialog, row, g);
            // Choosing DAILY for a series whose count matches MONTHLY's entry sets need_entry;
            // choosing MONTHLY again clears it.
            series.need_entry = !points_fit(series, g);
            return;
        }
    }
}
