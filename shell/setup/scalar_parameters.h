#pragma once
// The scalar set-up dialogs of the Setup menu:
//   "Me&teorological Parameters"  dialog 103: the relative humidity and the air
//                                 temperature, wind speed and pressure series;
//   "&Runtime Parameters"         dialog 110: run length, output step, tolerance, the run
//                                 title and two comments;
//   "&VOC Parameters"             dialog 102: molecular weight, initial concentration, the
//                                 four VOC series and the diffusivity and solubility
//                                 dialogs; while a run is paused, dialog 116 instead, in
//                                 which the VOC input and atmospheric VOC series are
//                                 entered again before the run continues.
//
// Each OK routine stores the fields that pass and raises the entry error flag of each
// that fails; the menu routine then has the errors reported and shows the dialog again
// until no error is left or Cancel puts back the values the dialog was opened with.
// Everything here runs on the GUI thread.

#include <cstddef>
#include <string>

#include "engine/series_table.h"
#include "platform/dialogs.h"
#include "shell/setup/setup_dialog_ids.h"

// ---- Control ids -----------------------------------------------------------------------

// Dialogs 103 and 102 share theirs with the series entry (setup_dialog_ids.h).
// Dialog 110.
inline constexpr int RUN_LENGTH_EDIT = 1051;         // years
inline constexpr int OUTPUT_STEP_EDIT = 1052;        // days
inline constexpr int TOLERANCE_EDIT = 1053;
inline constexpr int RUN_TITLE_EDIT = 1087;
inline constexpr int COMMENT_1_EDIT = 1085;
inline constexpr int COMMENT_2_EDIT = 1088;
// Dialog 116.
inline constexpr int RUNTIME_VOC_INPUT_BUTTON = series_facts(VOC_INPUT).enter_series_button;
inline constexpr int RUNTIME_ATM_VOC_BUTTON = series_facts(ATM_VOC_CONC).enter_series_button;

// ---- Menu routines ---------------------------------------------------------------------

void on_meteorological_parameters_menu(bool checked);
void on_runtime_parameters_menu(bool checked);
// Dialog 102 while no run is in progress, dialog 116 while the run is paused (once its
// worker waits at its output point), refused otherwise.
void on_voc_parameters_menu(bool checked);

// ---- Dialog routines -------------------------------------------------------------------

void on_meteorological_parameters_ok(platform::Dialog& dialog, int control_id,
                                     platform::DialogEvent event);
void on_meteorological_parameters_cancel(platform::Dialog& dialog, int control_id,
                                         platform::DialogEvent event);
void on_runtime_parameters_ok(platform::Dialog& dialog, int control_id,
                              platform::DialogEvent event);
void on_runtime_parameters_cancel(platform::Dialog& dialog, int control_id,
                                  platform::DialogEvent event);
void on_voc_parameters_ok(platform::Dialog& dialog, int control_id, platform::DialogEvent event);
void on_voc_parameters_cancel(platform::Dialog& dialog, int control_id,
                              platform::DialogEvent event);
void on_runtime_voc_changes_ok(platform::Dialog& dialog, int control_id,
                               platform::DialogEvent event);

// ---- Texts -----------------------------------------------------------------------------

// In place: every ',' among the first `length` characters up to the last non-blank one
// becomes ';'.
void commas_to_semicolons(std::string& text, std::size_t length);

// Puts the values kept for Cancel back to their program-start state and installs the
// three dialogs' routines in the series entry's rebuild table again. For tests.
void reset_scalar_parameters();
