#pragma once
// The ids that more than one set-up family names: the resource ids of the parents of the
// series entry and of the dialogs the entry error report has a block for, and the parents'
// controls that the series entry keeps or closes the parent for. A series' own buttons
// and labels are in engine/series_table.h.

#include <cstdint>

inline constexpr int32_t VOC_PARAMETERS_DIALOG = 102;
inline constexpr int32_t METEOROLOGICAL_DIALOG = 103;
inline constexpr int32_t RUNTIME_PARAMETERS_DIALOG = 110;
inline constexpr int32_t HYDROGRAPHICAL_DIALOG = 112;
inline constexpr int32_t RUNTIME_VOC_DIALOG = 116;

// Dialog 110 raises entry error slots 7 to 9 when its title, comment 1 or comment 2 does
// not fit on a line of a parameter file; the report names the text.
inline constexpr int RUNTIME_LINE_END_FIRST_SLOT = 7;

// Dialog 112.
inline constexpr int POINT_COUNT_EDIT = 1193;
inline constexpr int ENTER_PROFILE_BUTTON = 1064;
inline constexpr int VIEW_PROFILE_BUTTON = 1162;
// Dialog 103.
inline constexpr int RELATIVE_HUMIDITY_EDIT = 1242;  // percent
// Dialog 102.
inline constexpr int MOLECULAR_WEIGHT_EDIT = 1066;       // g/mol
inline constexpr int INITIAL_CONCENTRATION_EDIT = 1067;  // ug/L
inline constexpr int MODIFY_DIFFUSIVITY_BUTTON = 1055;
inline constexpr int MODIFY_SOLUBILITY_BUTTON = 1084;
