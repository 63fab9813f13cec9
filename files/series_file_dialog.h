#pragma once
// The loader of the dialog "Time Series Data File Entry" (resource 118): the routine of
// its "Load Data File" and "OK" buttons reads the data file named in the dialog for one
// series, tests it by the series' rule (check_and_store_series_points) and, on success,
// stores the points, prepares the series and rebuilds the layer volumes at once.

#include <cstdint>

#include "platform/dialogs.h"

// Control ids of dialog 118 that the loader uses.
inline constexpr int SERIES_FILE_DIALOG = 118;
inline constexpr int DATA_DIRECTORY_EDIT = 1164;  // 260 characters
inline constexpr int DATA_FILENAME_EDIT = 1165;   // 25 characters
inline constexpr int FILE_STATUS_TEXT = 1166;
inline constexpr int FILE_INPUT_ERRORS_TEXT = 1167;
inline constexpr int LOAD_DATA_FILE_BUTTON = 1233;

// The control id of the button whose routine closed a set-up dialog to show a child
// dialog: for dialog 118 the entry button of the series being loaded. Set by the series
// entry dialogs; declared here because the loader below reads it. 0 at program start.
extern int32_t pressed_button_id;

// The routine of the "Load Data File" and "OK" buttons of dialog 118: loads the file into
// the series named by pressed_button_id.
void on_load_series_file(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// Loads the file named in the dialog into the series whose entry button is
// series_button_id. control_id is the button pressed: after a successful load, OK closes
// the dialog with return value 1 and "Load Data File" leaves it open.
void load_series_file_from_dialog(platform::Dialog& dialog, int control_id,
                                  int32_t series_button_id);
