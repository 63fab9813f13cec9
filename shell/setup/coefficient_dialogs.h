#pragma once
// The diffusivity and solubility dialogs, children of dialog 102: "Modify D" opens
// dialog 113 "Diffusivity Parameterization", "Modify H" dialog 114 "Solubility
// Parameterization". In each the "Use:" radio buttons choose the pending method and the
// fields hold its coefficients; "Recalculate" previews, for a day of the year, the
// Schmidt number or the solubility of the method in force at that day's water
// temperature; OK makes the pending method the one in force only when its coefficients
// read and it gives a positive value at every whole temperature from 1 to 40 degrees C;
// Cancel puts back what the dialog was opened with. Either way dialog 102 is rebuilt
// with the texts it held when the button was pressed. Errors are shown in boxes while
// the dialog stays open. Everything here runs on the GUI thread.

#include <cstdint>

#include "platform/dialogs.h"

// ---- Control ids -----------------------------------------------------------------------

inline constexpr int32_t DIFFUSIVITY_DIALOG = 113;
inline constexpr int MOLAR_VOLUME_RADIO = 1069;
inline constexpr int SCHMIDT_RADIO = 1070;
inline constexpr int MOLAR_VOLUME_EDIT = 1075;
inline constexpr int SCHMIDT_D0_EDIT = 1071;  // d0 to d3 in 1071 to 1074
inline constexpr int DIFFUSIVITY_TIME_EDIT = 1236;
inline constexpr int DIFFUSIVITY_RECALCULATE_BUTTON = 1238;
inline constexpr int SCHMIDT_NUMBER_TEXT = 1237;

inline constexpr int32_t SOLUBILITY_DIALOG = 114;
inline constexpr int EXP_AB_RADIO = 1081;
inline constexpr int OSTWALD_RADIO = 1076;
inline constexpr int SOLUBILITY_A_EDIT = 1082;
inline constexpr int SOLUBILITY_B_EDIT = 1083;
inline constexpr int OSTWALD_A0_EDIT = 1077;  // a0 to a2 in 1077 to 1079
inline constexpr int OSTWALD_B1_EDIT = 1225;  // B1 to B3 in 1225 to 1227
inline constexpr int SALINITY_EDIT = 1080;
inline constexpr int SOLUBILITY_TIME_EDIT = 1239;
inline constexpr int SOLUBILITY_RECALCULATE_BUTTON = 1241;
inline constexpr int SOLUBILITY_TEXT = 1240;

// The method the "Use:" radio buttons show: set to the method in force when a dialog
// opens, made the method in force only by a successful OK.
extern int32_t pending_diffusivity_method;
extern int32_t pending_solubility_method;

// ---- Routines of dialog 102 ------------------------------------------------------------

void on_modify_diffusivity(platform::Dialog& dialog, int control_id, platform::DialogEvent event);
void on_modify_solubility(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// ---- Routines of dialogs 113 and 114 ---------------------------------------------------

void on_diffusivity_method_click(platform::Dialog& dialog, int control_id,
                                 platform::DialogEvent event);
void on_diffusivity_recalculate(platform::Dialog& dialog, int control_id,
                                platform::DialogEvent event);
void on_diffusivity_ok(platform::Dialog& dialog, int control_id, platform::DialogEvent event);
void on_diffusivity_cancel(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

void on_solubility_method_click(platform::Dialog& dialog, int control_id,
                                platform::DialogEvent event);
void on_solubility_recalculate(platform::Dialog& dialog, int control_id,
                               platform::DialogEvent event);
void on_solubility_ok(platform::Dialog& dialog, int control_id, platform::DialogEvent event);
void on_solubility_cancel(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// Puts the pending methods and the values kept for Cancel back to their program-start
// state. For tests.
void reset_coefficient_dialogs();
