#pragma once
// The resource ids of the set-up dialogs that more than one family names: the parents of
// the series entry and the dialogs the entry error report has a block for.

#include <cstdint>

inline constexpr int32_t VOC_PARAMETERS_DIALOG = 102;
inline constexpr int32_t METEOROLOGICAL_DIALOG = 103;
inline constexpr int32_t RUNTIME_PARAMETERS_DIALOG = 110;
inline constexpr int32_t HYDROGRAPHICAL_DIALOG = 112;
inline constexpr int32_t RUNTIME_VOC_DIALOG = 116;
