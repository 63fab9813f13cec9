#pragma once
// "&Time Series Setup": dialog 117, in which the user chooses the grid step of each of
// the fourteen series (monthly, weekly or daily). Each row shows the grid step chosen
// (three self-switching check boxes), the grid of the points the series holds ("Series
// Data") and whether the two agree ("Status": "OK" or "ERR"). A click takes effect at
// once in forcing_series: it sets grid_step and need_entry; neither OK nor Cancel undoes
// anything. GUI thread only.

#include "platform/dialogs.h"

inline constexpr int TIME_SERIES_SETUP_DIALOG = 117;

// The menu routine: refused while a set-up dialog is open or a run is in progress;
// closes the message window, then shows dialog 117 filled from forcing_series.
void on_time_series_setup_menu(bool checked);
// OK of dialog 117: closes the message window and ends the dialog with 1.
void on_time_series_setup_ok(platform::Dialog& dialog, int control_id,
                             platform::DialogEvent event);
// Any of the 42 grid boxes: the series takes the box's grid step, its row's boxes and
// status show it, and need_entry says whether its points no longer fit it.
void on_grid_step_click(platform::Dialog& dialog, int control_id, platform::DialogEvent event);
