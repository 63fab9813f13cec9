#pragma once
// "&Hydrographical Parameters": dialog 112 "Hydrographical Parameters", from which the
// user enters the seven lake series (through the series entry), edits the lake's
// area-depth profile (dialog 119, hydrographical_parameters_profile.h) and lists it in
// the message window. OK rebuilds the daily layer volumes; Cancel closes the dialog and
// leaves the volumes as they were built last.
//
// The point count typed into 1193 is kept in a text of its own, apart from the monthly
// texts of the series entry: "Enter Profile" reads it there, and a count of 0 or below
// (or above MAX_PROFILE_POINTS, or with a further item after it) raises slot 1 of
// entry_error_flags, so that dialog 112 is shown again after the entry error report
// until a later "Enter Profile" reads a valid count.
//
// Everything here runs on the GUI thread, inside the menu routine. The records of this
// family (work_profile, points_entered) and their reset are in the profile header.

#include "platform/dialogs.h"
#include "shell/setup/setup_dialog_ids.h"

// ---- Routines ------------------------------------------------------------------------

// Menu routine: refused while a set-up dialog is open or a run is in progress;
// otherwise shows dialog 112, again after each entry error report of its point count.
void on_hydrographical_parameters_menu(bool checked);

// OK of dialog 112: closes the message window and the dialog, rebuilds the layer volumes.
void on_hydrographical_parameters_ok(platform::Dialog& dialog, int control_id,
                                     platform::DialogEvent event);

// "Enter Profile": reads the point count of 1193 (an unreadable text keeps the current
// row count), refuses a count below 1 or above MAX_PROFILE_POINTS with a box, otherwise
// creates work_profile, shows dialog 119 in place of dialog 112 and rebuilds 112.
void on_enter_profile(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// "View Profile": lists the committed profile in the message window, waits for the
// "Press OK" box, and rebuilds dialog 112 with the point count "Enter Profile" last read.
void on_view_profile(platform::Dialog& dialog, int control_id, platform::DialogEvent event);
