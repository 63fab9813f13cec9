#pragma once
// "Restore &Default Parameters": asks in dialog 111 and, on Yes, returns the whole data
// set (the scalars and texts, the fourteen series, the lake profile, the day and volume
// tables) to the built-in defaults. GUI thread only.

#include "platform/dialogs.h"

inline constexpr int RESTORE_DEFAULTS_DIALOG = 111;

// The menu routine: refused while a set-up dialog is open or a run is in progress;
// shows dialog 111 and, after Yes, the box that the parameters were reset.
void on_restore_defaults_menu(bool checked);
// Yes of dialog 111: restores the defaults, then ends the dialog with 1.
void on_restore_defaults_yes(platform::Dialog& dialog, int control_id,
                             platform::DialogEvent event);
