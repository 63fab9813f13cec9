// The parent dialogs of the series entry and of the other child dialogs: which button
// closes which parent, the texts kept while a child is shown, the rebuild with the
// parent family's routines, and the status labels of each series.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/series_table.h"
#include "platform/field_format.h"
#include "shell/setup/series_entry.h"

// Set by the button that closes a parent, before close_parent_dialog; reopen_parent_dialog finds
// the parent to rebuild from it alone, so it must still name that button when the rebuild starts.
int32_t pressed_button_id = 0;
// Both start as KEPT_TEXT_LENGTH blanks, so a rebuild before any text was kept fills full-length
// blank fields.
std::array<std::string, 2> kept_parent_texts{std::string(KEPT_TEXT_LENGTH, ' '),
                                             std::string(KEPT_TEXT_LENGTH, ' ')};

namespace {

// A kept_edits slot holding NO_EDIT is skipped both when keeping and when restoring, so that slot
// of kept_parent_texts keeps whatever it held before.
constexpr int NO_EDIT = 0;

// Names of the grid steps MONTHLY, WEEKLY and DAILY at [code - 1].
constexpr std::array<std::string_view, 3> GRID_STEP_NAMES{"Monthly", "Weekly", "Daily"};

// The series buttons of a parent: the "Enter Data" buttons of its series, or for dialog
// 116 the "Enter Series" buttons of those that have one.
enum class SeriesButtons { ENTER_DATA, ENTER_SERIES };

// One parent of the rebuild table: all that close_parent_dialog and reopen_parent_dialog need to
// find a parent by a pressed button and build it again.
struct ParentRow {
    int32_t dialog;                      // resource id of the parent
    SeriesButtons series_buttons;
    std::vector<int32_t> child_buttons;  // the family's buttons that close it for a child
    std::array<int, 2> kept_edits;       // the edits kept in kept_parent_texts 1 and 2
    int32_t first_series;                // its series, first to last (and status labels)
    int32_t last_series;
    ParentRoutines routines;             // installed by the parent's family
};

// row_of_dialog and row_closed_by search in this order and take the first match, so a control id
// that several rows would accept always rebuilds the earliest of them.
std::array<ParentRow, 4> parent_rows{{
    {HYDROGRAPHICAL_DIALOG, SeriesButtons::ENTER_DATA, {ENTER_PROFILE_BUTTON, VIEW_PROFILE_BUTTON},
     {POINT_COUNT_EDIT, NO_EDIT}, WATER_TEMPERATURE, OUTFLOW_HEIGHT, {}},
    {RUNTIME_VOC_DIALOG, SeriesButtons::ENTER_SERIES, {}, {NO_EDIT, NO_EDIT}, VOC_INPUT,
     HYPOLIMNION_LOSS_RATE, {}},
    {METEOROLOGICAL_DIALOG, SeriesButtons::ENTER_DATA, {}, {RELATIVE_HUMIDITY_EDIT, NO_EDIT},
     AIR_TEMPERATURE, ATM_PRESSURE, {}},
    {VOC_PARAMETERS_DIALOG, SeriesButtons::ENTER_DATA,
     {MODIFY_DIFFUSIVITY_BUTTON, MODIFY_SOLUBILITY_BUTTON},
     {MOLECULAR_WEIGHT_EDIT, INITIAL_CONCENTRATION_EDIT}, VOC_INPUT, HYPOLIMNION_LOSS_RATE, {}},
}};

// The series buttons of the row, in series order.
std::vector<int32_t> series_buttons_of(const ParentRow& row) {
    std::vector<int32_t> buttons;
    for (int32_t s = row.first_series; s <= row.last_series; ++s) {
        const SeriesFacts& facts = series_facts(s);
        const int32_t button = row.series_buttons == SeriesButtons::ENTER_DATA
                                   ? facts.enter_button
                                   : facts.enter_series_button;
        // A series without that kind of button has id 0 and is left out, so dialog 116 gets only
        // the series that have an "Enter Series" button.
        if (button != 0) buttons.push_back(button);
    }
    return buttons;
}

bool closes_for_child(const ParentRow& row, int32_t control_id) {
    // True for a series button of the row or for one of the family buttons that open a child; any
    // other control id matches no row.
    const std::vector<int32_t> series = series_buttons_of(row);
    return std::find(series.begin(), series.end(), control_id) != series.end() ||
           std::find(row.child_buttons.begin(), row.child_buttons.end(), control_id) !=
               row.child_buttons.end();
}

ParentRow* row_of_dialog(int32_t dialog) {
    const auto found = std::find_if(parent_rows.begin(), parent_rows.end(),
                                    [&](const ParentRow& row) { return row.dialog == dialog; });
    return found == parent_rows.end() ? nullptr : &*found;
}

ParentRow* row_closed_by(int32_t control_id) {
    const auto found = std::find_if(parent_rows.begin(), parent_rows.end(),
                                    [&](const ParentRow& row) { return closes_for_child(row, control_id); });
    return found == parent_rows.end() ? nullptr : &*found;
}

void attach_if_set(platform::Dialog& dialog, int control_id, const platform::DialogRoutine& routine) {
    if (routine) dialog.attach(control_id, routine);
}

// ---- Status labels ---------------------------------------------------------------------

void show_one_series_status(int32_t s, platform::Dialog& dialog) {
    const ForcingSeries& series = forcing_series[s];
    const SeriesStatusLabels& labels = series_facts(s).status_labels;
    // The held grid step comes from the point count alone; a count that matches no grid step
    // leaves all three labels as the dialog already shows them.
    const int32_t held = grid_step_of_count(series.npoints);
    if (held == 0) return;
    dialog.set_text(labels.current_data, grid_step_name(held));
    // Example: points held at the weekly count with a grid step of DAILY give "Weekly", "Daily"
    // and "YES"; the same points with a grid step of WEEKLY give "Weekly", "Weekly" and "NO".
    if (series.grid_step == held) {
        dialog.set_text(labels.data_needed, grid_step_name(held));
        dialog.set_text(labels.entry_needed, "NO");
        return;
    }
    dialog.set_text(labels.entry_needed, "YES");
    // A grid step outside MONTHLY..DAILY still sets "YES" but leaves the data-needed label as it
    // was, since grid_step_name takes only those three codes.
    if (series.grid_step >= MONTHLY && series.grid_step <= DAILY) {
        dialog.set_text(labels.data_needed, grid_step_name(series.grid_step));
    }
}

}  // namespace

int32_t grid_step_of_count(int32_t n) {
    // Tries MONTHLY, WEEKLY and DAILY in that order and returns the first whose point count equals
    // n.
    for (int32_t code = MONTHLY; code <= DAILY; ++code) {
        if (POINTS_PER_GRID_STEP[static_cast<std::size_t>(code)] == n) return code;
    }
    return 0;
}

std::string_view grid_step_name(int32_t code) {
    // code must be MONTHLY (index 0), WEEKLY or DAILY; the index is not range-checked here.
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
    // Series buttons get on_enter_series_data whatever the family installed, attached after the
    // family's own buttons.
    for (const int32_t button : series_buttons_of(*row)) parent.attach(button, on_enter_series_data);
}

void close_parent_dialog(platform::Dialog& parent, int32_t control_id) {
    // The texts are read before close and release, while the parent still holds them; a control id
    // that closes no row keeps nothing, but the parent is still closed and released.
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
    // The row is chosen by pressed_button_id, not by the dialog's own id, because
    // close_parent_dialog released the parent's record.
    const ParentRow* row = row_closed_by(pressed_button_id);
    if (row == nullptr) return;
    parent.load(row->dialog);
    attach_parent_routines(parent);
    for (std::size_t k = 0; k < kept_parent_texts.size(); ++k) {
        if (row->kept_edits[k] != NO_EDIT) parent.set_text(row->kept_edits[k], kept_parent_texts[k]);
    }
    show_series_status(row->first_series, row->last_series, parent);
    // Blocks until the rebuilt parent closes; releasing it is left to the caller.
    parent.show_modal();
}

void show_series_status(int32_t first, int32_t last, platform::Dialog& dialog) {
    // Clamped to series 1..SERIES_COUNT, so a first of 0 or a last past the table still reaches
    // only existing series.
    for (int32_t s = std::max<int32_t>(first, 1); s <= std::min<int32_t>(last, SERIES_COUNT); ++s) {
        show_one_series_status(s, dialog);
    }
}

void reset_series_entry() {
    for (ParentRow& row : parent_rows) row.routines = ParentRoutines{};
    for (std::string& text : kept_parent_texts) text.assign(KEPT_TEXT_LENGTH, ' ');
    pressed_button_id = 0;
}
