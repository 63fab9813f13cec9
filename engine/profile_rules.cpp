/*
 * Checks a profile's rows against the rules of profile_rules.h; each check scans top to bottom and
 * reports true at the first row or adjacent pair that breaks its rule, so empty or one-row
 * profiles break no pair rule.
 */
#include "engine/profile_rules.h"

#include <algorithm>
#include <cstddef>

namespace {

// Whether `fails` holds for some row and the row below it.
template <typename Pair>
bool some_adjacent_pair(const std::vector<ProfilePoint>& rows, Pair fails) {
    // i + 1 < size rather than i < size - 1, so an empty vector, whose size - 1 would wrap around,
    // runs no pass.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (fails(rows[i], rows[i + 1])) return true;
    }
    return false;
}

}  // namespace

bool some_area_not_allowed(const std::vector<ProfilePoint>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const ProfilePoint& row) { return !profile_area_allowed(row.area); });
}

bool some_area_grows_downwards(const std::vector<ProfilePoint>& rows) {
    return some_adjacent_pair(rows, [](const ProfilePoint& upper, const ProfilePoint& lower) {
        return upper.area < lower.area;
    });
}

bool some_level_does_not_fall(const std::vector<ProfilePoint>& rows) {
    return some_adjacent_pair(rows, [](const ProfilePoint& upper, const ProfilePoint& lower) {
        return upper.level <= lower.level;
    });
}

bool ends_at_level_zero(const std::vector<ProfilePoint>& rows) {
    return !rows.empty() && rows.back().level == 0.0;
}

bool top_area_missing(const std::vector<ProfilePoint>& rows) {
    // Written as !(area > 0) so that a top area that is not a number also counts as missing.
    return !rows.empty() && !(rows.front().area > 0.0);
}
