#pragma once
// The series entry: the "Enter Data" buttons of the set-up dialogs 112, 103 and 102 and
// the "Enter Series" buttons of dialog 116 close their dialog (the parent), show the
// child dialog of one series (105 "Enter Monthly Time Series" for a monthly series, 118
// "Time Series Data File Entry" for a weekly or daily one) and rebuild the parent with
// the texts the user had typed into it. Also the two services the set-up dialogs share:
// closing a parent around any child dialog and rebuilding it afterwards, and the three
// status labels of each series in its parent.
//
// How a parent family uses it (dialogs 112, 103, 102, 116):
//   1. Before it shows its dialog the first time, the family installs its own routines
//      in its row of the rebuild table:
//          set_parent_routines(102, {.ok = on_voc_parameters_ok,
//                                    .cancel = on_voc_parameters_cancel,
//                                    .buttons = {{1055, on_modify_diffusivity},
//                                                {1084, on_modify_solubility}}});
//      and builds its dialog with attach_parent_routines(dialog), which attaches those
//      routines and on_enter_series_data to the series buttons, exactly as a rebuild
//      does. The row keeps the routines until they are set again (or the table is reset).
//   2. A family button that opens a child dialog of its own ("Enter Profile", "View
//      Profile", "Modify D", "Modify H") sets pressed_button_id to its control id, calls
//      close_parent_dialog(dialog, control_id), shows its child, then calls
//      reopen_parent_dialog(dialog), which returns when the rebuilt parent is closed.
//   3. After its own modal show returns, the menu command releases the record (which
//      now may hold a rebuilt parent) and tests its entry error flags as usual.
// The series entry clears every entry error flag when it starts, so flags that the
// parent's own OK raised earlier never repeat the child dialog; the rebuilt parent
// checks its fields again on its next OK.
//
// Everything here runs on the GUI thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/setup_dialog_ids.h"

// ---- Dialog and control ids ----------------------------------------------------------

inline constexpr int32_t MONTHLY_SERIES_DIALOG = 105;

// Dialog 105.
inline constexpr int MONTHLY_TITLE_TEXT = 1229;
inline constexpr std::array<int, 12> MONTH_VALUE_EDITS{1020, 1024, 1029, 1030, 1031, 1021,
                                                       1022, 1023, 1027, 1026, 1028, 1025};
inline constexpr std::array<int, 12> MONTH_UNIT_LABELS{1032, 1042, 1043, 1033, 1034, 1035,
                                                       1037, 1036, 1038, 1040, 1039, 1041};

// Dialog 118's are in shell/setup/series_file_dialog.h.

// Length of a kept parent text (characters): a whole entry text, all that the parent's
// OK and "Enter Profile" read from the field, so that a rebuilt parent shows every
// character that counts.
inline constexpr std::size_t KEPT_TEXT_LENGTH = ENTRY_TEXT_LENGTH;
// Length of a title or unit passed to a child (characters).
inline constexpr std::size_t CHILD_TEXT_LENGTH = 72;

// ---- Records -------------------------------------------------------------------------

// The control id of the button whose routine closed a set-up dialog to show a child
// dialog: during a series entry the entry button of the series, which dialog 105's OK
// reads (dialog 118 is handed it). 0 at program start.
extern int32_t pressed_button_id;


// The parent's typed edit texts, KEPT_TEXT_LENGTH characters each, kept while a child
// dialog is shown.
extern std::array<std::string, 2> kept_parent_texts;

// The routines a parent family attaches to its dialog; an empty routine attaches
// nothing (OK and Cancel then close the dialog by themselves).
struct ParentRoutines {
    platform::DialogRoutine ok{};                      // OK (1)
    platform::DialogRoutine cancel{};                  // Cancel (2)
    std::map<int, platform::DialogRoutine> buttons{};  // the family's other buttons by id
};

// Installs the routines of the parent with this resource id (112, 103, 102 or 116) in
// its row of the rebuild table; false (and nothing stored) for any other id.
bool set_parent_routines(int32_t parent_id, ParentRoutines routines);

// Attaches to a loaded parent dialog the routines of its row and on_enter_series_data
// to its series buttons. Does nothing for a dialog that is no parent.
void attach_parent_routines(platform::Dialog& parent);

// ---- Routines ------------------------------------------------------------------------

// Routine of the sixteen series buttons: closes the parent, shows the series' child
// dialog (again after each failed monthly OK, with an entry error report between, until
// an OK passes or Cancel ends the entry), and rebuilds the parent; returns when the
// rebuilt parent has been closed.
void on_enter_series_data(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// Keeps the parent's typed texts named by control_id in kept_parent_texts, then ends the
// parent's modal show and releases the record.
void close_parent_dialog(platform::Dialog& parent, int32_t control_id);

// Rebuilds the parent named by pressed_button_id into `parent` (routines of its row,
// kept texts, status labels) and shows it modally; returns when it is closed. The
// record is not released here. Any other pressed_button_id does nothing.
void reopen_parent_dialog(platform::Dialog& parent);

// The grid step (MONTHLY, WEEKLY or DAILY) whose point count is n, or 0 for a count of
// no grid step.
int32_t grid_step_of_count(int32_t n);
// "Monthly", "Weekly" or "Daily" for grid step MONTHLY, WEEKLY or DAILY.
std::string_view grid_step_name(int32_t code);

// Fills the three status labels (data held, data needed, entry needed) of the series
// first to last in `dialog`.
void show_series_status(int32_t first, int32_t last, platform::Dialog& dialog);

// Puts kept_parent_texts, every row's routines and pressed_button_id back to their
// program-start state. For tests.
void reset_series_entry();
