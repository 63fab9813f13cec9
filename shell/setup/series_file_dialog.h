#pragma once
// The dialog "Time Series Data File Entry" (resource 118) of one weekly or daily series:
// its filling, the routine of its "Load Data File" and "OK" buttons, which reads the data
// file named in the dialog, tests it by the series' rule (check_and_store_series_points)
// and, on success, stores the points, prepares the series and rebuilds the layer volumes
// at once, and the routine of its "Graph Data" button, which draws the series in the main
// window until the user's OK in a "Pause" box. Only a series whose points came from a data
// file is drawn; any other is refused with a text in the dialog. GUI thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/day_table.h"
#include "platform/dialogs.h"

// ---- Control ids of dialog 118 -------------------------------------------------------

inline constexpr int SERIES_FILE_DIALOG = 118;
inline constexpr int SERIES_FILE_TITLE_TEXT = 1185;  // SERIES_FILE_TEXT_LENGTH characters
inline constexpr int SERIES_FILE_UNIT_TEXT = 1228;   // SERIES_FILE_TEXT_LENGTH characters
inline constexpr int CURRENT_DIRECTORY_EDIT = 1163;  // 260 characters
inline constexpr int DATA_DIRECTORY_EDIT = 1164;     // 260 characters
inline constexpr int DATA_FILENAME_EDIT = 1165;      // 25 characters
inline constexpr int FILE_STATUS_TEXT = 1166;
inline constexpr int FILE_INPUT_ERRORS_TEXT = 1167;  // also the graph's refusal
inline constexpr int GRAPH_DATA_BUTTON = 1232;
inline constexpr int LOAD_DATA_FILE_BUTTON = 1233;

inline constexpr std::size_t SERIES_FILE_TEXT_LENGTH = 72;  // the title and the long unit

// ---- Records -------------------------------------------------------------------------

// The input of the series graph.
struct SeriesGraphBuffer {
    int32_t graph_button_id;       // entry-button id of the series dialog 118 shows: the
                                   // series graphed and the series its files load into
    DayTable graph_values;         // the series' 365 daily values, copied from daily_forcing
    std::string loaded_file_name;  // DATA_NAME_LENGTH: the file last loaded in dialog 118
};

extern SeriesGraphBuffer series_graph_buffer;

// ---- Routines ------------------------------------------------------------------------

// Loads dialog 118 into `child` and fills it for the series whose entry button is
// control_id, which becomes the graph's button id. title and long_unit:
// SERIES_FILE_TEXT_LENGTH.
void prepare_series_file_dialog(platform::Dialog& child, int32_t control_id,
                                std::string_view title, std::string_view long_unit);

// The routine of the "Load Data File" and "OK" buttons of dialog 118: loads the file into
// the series the dialog was prepared for (series_graph_buffer's graph_button_id).
void on_load_series_file(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// Loads the file named in the dialog into the series whose entry button is
// series_button_id. control_id is the button pressed: after a successful load, OK closes
// the dialog with return value 1 and "Load Data File" leaves it open.
void load_series_file_from_dialog(platform::Dialog& dialog, int control_id,
                                  int32_t series_button_id);

// Routine of the "Graph Data" button: copies the day table of the series of
// series_graph_buffer's graph_button_id into graph_values and draws it. Uses only the
// dialog.
void on_graph_series(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// Puts the graph buffer back to its program-start state.
void reset_series_file_dialog();
