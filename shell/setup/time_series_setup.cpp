#include "shell/setup/time_series_setup.h"

#include <array>
#include <cstdint>

#include "engine/model_data.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

namespace {

// The controls of one series' row in dialog 117.
struct GridBoxRow {
    SeriesIndex series;
    std::array<int, 3> boxes;  // [g - 1]: the box of grid step g (Monthly, Weekly, Daily)
    int status_label;          // "OK" or "ERR"
    int series_data_label;     // the grid of the points held
};

constexpr std::array<GridBoxRow, SERIES_COUNT> GRID_BOX_ROWS{{
    {WATER_TEMPERATURE, {1093, 1094, 1095}, 1109, 1131},
    {LAKE_DEPTH, {1118, 1119, 1120}, 1121, 1137},
    {MIXED_LAYER_DEPTH, {1090, 1091, 1092}, 1108, 1130},
    {INFLOW_VOLUME, {1122, 1123, 1124}, 1125, 1138},
    {OUTFLOW_VOLUME, {1126, 1127, 1128}, 1129, 1139},
    {INFLOW_HEIGHT, {1194, 1195, 1196}, 1197, 1198},
    {OUTFLOW_HEIGHT, {1140, 1141, 1142}, 1143, 1206},
    {AIR_TEMPERATURE, {1096, 1097, 1098}, 1110, 1132},
    {WIND_SPEED, {1099, 1100, 1101}, 1111, 1133},
    {ATM_PRESSURE, {1114, 1115, 1116}, 1117, 1136},
    {VOC_INPUT, {1102, 1103, 1104}, 1112, 1134},
    {ATM_VOC_CONC, {1105, 1106, 1107}, 1113, 1135},
    {EPILIMNION_LOSS_RATE, {1215, 1216, 1217}, 1219, 1218},
    {HYPOLIMNION_LOSS_RATE, {1220, 1221, 1222}, 1224, 1223},
}};

bool is_grid_step(int32_t g) { return g >= MONTHLY && g <= DAILY; }

bool points_fit(const ForcingSeries& series, int32_t g) {
    return series.npoints == POINTS_PER_GRID_STEP[static_cast<std::size_t>(g)];
}

// The row's boxes show grid step g, and its status whether the points held fit it.
void show_grid_step(platform::Dialog& dialog, const GridBoxRow& row, int32_t g) {
    for (int32_t box_step = MONTHLY; box_step <= DAILY; ++box_step) {
        dialog.set_checked(row.boxes[static_cast<std::size_t>(box_step - 1)], box_step == g);
    }
    dialog.set_text(row.status_label, points_fit(forcing_series[row.series], g) ? "OK" : "ERR");
}

// The "Series Data" label names the grid of the points held; a count of no grid leaves
// the template's text.
void show_series_data(platform::Dialog& dialog, const GridBoxRow& row) {
    const int32_t held = grid_step_of_count(forcing_series[row.series].npoints);
    if (held != 0) dialog.set_text(row.series_data_label, grid_step_name(held));
}

void fill_row(platform::Dialog& dialog, const GridBoxRow& row) {
    const int32_t g = forcing_series[row.series].grid_step;
    if (is_grid_step(g)) show_grid_step(dialog, row, g);
    show_series_data(dialog, row);
    for (const int box : row.boxes) dialog.attach(box, on_grid_step_click);
}

}  // namespace

void on_time_series_setup_menu(bool) {
    reset_message_buffers();
    if (!setup_menu_may_start() || refused_for_run_in_progress()) return;
    platform::Dialog dialog;
    show_setup_dialog(dialog, TIME_SERIES_SETUP_DIALOG, [](platform::Dialog& loaded) {
        loaded.attach(platform::DIALOG_OK, on_time_series_setup_ok);
        for (const GridBoxRow& row : GRID_BOX_ROWS) fill_row(loaded, row);
    });
}

void on_time_series_setup_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    close_with_ok(dialog);
}

void on_grid_step_click(platform::Dialog& dialog, int control_id, platform::DialogEvent) {
    for (const GridBoxRow& row : GRID_BOX_ROWS) {
        for (int32_t g = MONTHLY; g <= DAILY; ++g) {
            if (row.boxes[static_cast<std::size_t>(g - 1)] != control_id) continue;
            ForcingSeries& series = forcing_series[row.series];
            series.grid_step = g;
            show_grid_step(dialog, row, g);
            series.need_entry = !points_fit(series, g);
            return;
        }
    }
}
