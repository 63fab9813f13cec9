// The parent dialogs of the series entry and of the other child dialogs: which button
// closes which parent, the texts kept while a child is shown, the rebuild with the
// parent family's routines, and the status labels of each series.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "platform/field_format.h"
#include "shell/setup/series_entry.h"

std::array<std::string, 2> kept_parent_texts{std::string(KEPT_TEXT_LENGTH, ' '),
                                             std::string(KEPT_TEXT_LENGTH, ' ')};

namespace {

constexpr int NO_EDIT = 0;

// Names of the grid steps MONTHLY, WEEKLY and DAILY at [code - 1].
constexpr std::array<std::string_view, 3> GRID_STEP_NAMES{"Monthly", "Weekly", "Daily"};

struct ParentRow {
    int32_t dialog;                  // resource id of the parent
    std::vector<int32_t> closed_by;  // the buttons that close it for a child dialog
    std::vector<int32_t> series_buttons;
    std::array<int, 2> kept_edits;   // the edits kept in kept_parent_texts 1 and 2
    int32_t first_series;            // status labels rebuilt: series first to last
    int32_t last_series;
    ParentRoutines routines;         // installed by the parent's family
};

std::array<ParentRow, 4> parent_rows{{
    {HYDROGRAPHICAL_DIALOG,
     {1054, 1061, 1062, 1063, 1064, 1068, 1162, 1186, 1187},
     {1061, 1062, 1063, 1054, 1068, 1187, 1186},
     {1193, NO_EDIT}, WATER_TEMPERATURE, OUTFLOW_HEIGHT, {}},
    {RUNTIME_VOC_DIALOG, {1151, 1089}, {1151, 1089}, {NO_EDIT, NO_EDIT}, VOC_INPUT,
     HYPOLIMNION_LOSS_RATE, {}},
    {METEOROLOGICAL_DIALOG, {1017, 1018, 1019}, {1018, 1017, 1019}, {1242, NO_EDIT},
     AIR_TEMPERATURE, ATM_PRESSURE, {}},
    {VOC_PARAMETERS_DIALOG, {1014, 1065, 1055, 1084, 1207, 1211}, {1014, 1065, 1207, 1211},
     {1066, 1067}, VOC_INPUT, HYPOLIMNION_LOSS_RATE, {}},
}};

ParentRow* row_of_dialog(int32_t dialog) {
    const auto found = std::find_if(parent_rows.begin(), parent_rows.end(),
                                    [&](const ParentRow& row) { return row.dialog == dialog; });
    return found == parent_rows.end() ? nullptr : &*found;
}

ParentRow* row_closed_by(int32_t control_id) {
    const auto found = std::find_if(parent_rows.begin(), parent_rows.end(), [&](const ParentRow& row) {
        return std::find(row.closed_by.begin(), row.closed_by.end(), control_id) !=
               row.closed_by.end();
    });
    return found == parent_rows.end() ? nullptr : &*found;
}

void attach_if_set(platform::Dialog& dialog, int control_id, const platform::DialogRoutine& routine) {
    if (routine) dialog.attach(control_id, routine);
}

// ---- Status labels ---------------------------------------------------------------------

struct StatusLabels {
    int current_data;
    int data_needed;
    int entry_needed;
};

// By SeriesIndex.
constexpr std::array<StatusLabels, SERIES_COUNT> STATUS_LABELS{{
    {1147, 1148, 1150}, {1178, 1153, 1154}, {1177, 1146, 1180}, {1182, 1155, 1156},
    {1161, 1157, 1158}, {1201, 1200, 1199}, {1204, 1203, 1202}, {1174, 1171, 1173},
    {1172, 1169, 1170}, {1145, 1176, 1175}, {1183, 1149, 1181}, {1168, 1179, 1152},
    {1210, 1209, 1208}, {1212, 1213, 1214},
}};

void show_one_series_status(int32_t s, platform::Dialog& dialog) {
    const ForcingSeries& series = forcing_series[s];
    const StatusLabels& labels = STATUS_LABELS[static_cast<std::size_t>(s - 1)];
    const int32_t held = grid_step_of_count(series.npoints);
    if (held == 0) return;
    dialog.set_text(labels.current_data, grid_step_name(held));
    if (series.grid_step == held) {
        dialog.set_text(labels.data_needed, grid_step_name(held));
        dialog.set_text(labels.entry_needed, "NO");
        return;
    }
    dialog.set_text(labels.entry_needed, "YES");
    if (series.grid_step >= MONTHLY && series.grid_step <= DAILY) {
        dialog.set_text(labels.data_needed, grid_step_name(series.grid_step));
    }
}

}  // namespace

int32_t grid_step_of_count(int32_t n) {
    for (int32_t code = MONTHLY; code <= DAILY; ++code) {
        if (POINTS_PER_GRID_STEP[static_cast<std::size_t>(code)] == n) return code;
    }
    return 0;
}

std::string_view grid_step_name(int32_t code) {
    return GRID_STEP_NAMES[static_cast<std::size_t>(code - 1)];
}

bool set_parent_routines(int32_t parent_id, ParentRoutines routines) {
    ParentRow* row = row_of_dialog(parent_id);
    if (row == nullptr) return false;
    row->routines = std::move(routines);
    return true;
}

void attach_parent_routines(platform::Dialog& parent) {
    const ParentRow* row = row_of_dialog(parent.resource_id());
    if (row == nullptr) return;
    attach_if_set(parent, platform::DIALOG_OK, row->routines.ok);
    attach_if_set(parent, platform::DIALOG_CANCEL, row->routines.cancel);
    for (const auto& [control_id, routine] : row->routines.buttons) {
        attach_if_set(parent, control_id, routine);
    }
    for (const int32_t button : row->series_buttons) parent.attach(button, on_enter_series_data);
}

void close_parent_dialog(platform::Dialog& parent, int32_t control_id) {
    if (const ParentRow* row = row_closed_by(control_id)) {
        for (std::size_t k = 0; k < kept_parent_texts.size(); ++k) {
            if (row->kept_edits[k] != NO_EDIT) {
                kept_parent_texts[k] = parent.get_text(row->kept_edits[k], KEPT_TEXT_LENGTH);
            }
        }
    }
    parent.close();
    parent.release();
}

void reopen_parent_dialog(platform::Dialog& parent) {
    const ParentRow* row = row_closed_by(pressed_button_id);
    if (row == nullptr) return;
    parent.load(row->dialog);
    attach_parent_routines(parent);
    for (std::size_t k = 0; k < kept_parent_texts.size(); ++k) {
        if (row->kept_edits[k] != NO_EDIT) parent.set_text(row->kept_edits[k], kept_parent_texts[k]);
    }
    show_series_status(row->first_series, row->last_series, parent);
    parent.show_modal();
}

void show_series_status(int32_t first, int32_t last, platform::Dialog& dialog) {
    for (int32_t s = std::max<int32_t>(first, 1); s <= std::min<int32_t>(last, SERIES_COUNT); ++s) {
        show_one_series_status(s, dialog);
    }
}

void reset_series_entry() {
    for (ParentRow& row : parent_rows) row.routines = ParentRoutines{};
    for (std::string& text : kept_parent_texts) text.assign(KEPT_TEXT_LENGTH, ' ');
}
