#pragma once
// The rules a lake profile's rows meet wherever they are entered or read: a point typed
// into dialog 119, dialog 119's OK and a parameter file's profile. Rows run from the top
// down, row i at rows[i - 1]. The places that refuse a profile give their own texts.

#include <vector>

#include "engine/model_data.h"

// An area a row may hold (m^2): 0 or more. A cone ends in a row of area 0; a negative
// area (or one that is not a number) has no radius for the layer volumes.
constexpr bool profile_area_allowed(double area) { return area >= 0.0; }

// Some row holds an area that profile_area_allowed refuses.
bool some_area_not_allowed(const std::vector<ProfilePoint>& rows);

// Some row's area is less than the area of the row below it.
bool some_area_grows_downwards(const std::vector<ProfilePoint>& rows);

// Some row's level is at or below the level of the row below it; a level that is not a
// number passes.
bool some_level_does_not_fall(const std::vector<ProfilePoint>& rows);

// The last row lies at level exactly 0.0; a profile of no row does not.
bool ends_at_level_zero(const std::vector<ProfilePoint>& rows);

// The profile has a first row, and its area is not above 0: the lake has no surface.
bool top_area_missing(const std::vector<ProfilePoint>& rows);
