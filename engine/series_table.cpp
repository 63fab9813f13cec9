/*
 * Maps a dialog control id to its forcing series by scanning SERIES_TABLE for a matching Enter
 * Data or nonzero Enter Series button.
 */
#include "engine/series_table.h"

std::optional<int32_t> series_of_button(int32_t control_id) {
    for (const SeriesFacts& facts : SERIES_TABLE) {
        const bool enter_series =
            facts.enter_series_button != 0 && control_id == facts.enter_series_button;
        if (control_id == facts.enter_button || enter_series) {
            return facts.series;
        }
    }
    return std::nullopt;
}
