#pragma once
// The lake's area-depth profile edited point by point in dialog 119 "Lake Area/Depth
// Profile Entry", and its listing in the message window.
//
// "Enter Profile" of dialog 112 creates work_profile, a working copy of n rows, and
// shows dialog 119 on it: one list item per row, a point line typed (or chosen from the
// list) into the combo box's edit and entered with "Enter Point". Dialog 119's OK checks
// the working copy and, when it is sound, replaces the rows of lake_profile with it and
// rebuilds the daily layer volumes; Cancel leaves lake_profile as it was.
//
// Everything here runs on the GUI thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model_data.h"
#include "files/parameter_file_reader.h"  // MAX_PROFILE_POINTS
#include "platform/dialogs.h"

// ---- Dialog 119 ----------------------------------------------------------------------

inline constexpr int32_t PROFILE_ENTRY_DIALOG = 119;
inline constexpr int PROFILE_POINT_COMBO = 1192;   // list of rows; its edit is the point line
inline constexpr int ENTER_POINT_BUTTON = 1191;
inline constexpr int POINTS_ENTERED_TEXT = 1188;
inline constexpr int PROFILE_MESSAGE_TEXT = 1235;  // status and error text

// ---- Texts of control 1235 -----------------------------------------------------------

inline constexpr std::string_view POINT_READ_ERROR_TEXT =
    "Error reading current data point\nvalid format is:\n  pnt#   depth   area";
inline constexpr std::string_view POINT_ABOVE_COUNT_TEXT =
    "Error:  Point Number > Max Points\nPoint ignored";
inline constexpr std::string_view POINT_BELOW_ONE_TEXT =
    "Error:  Point Number < 1\nPoint ignored";
inline constexpr std::string_view FIRST_DEPTH_WARNING_TEXT =
    "Lake Area Depth > Current Max Depth\nPossible data error";
inline constexpr std::string_view PROFILE_TOO_SHALLOW_TEXT =
    "Error in Lake Area profile\n Max. Depth < Lake Depth";
inline constexpr std::string_view PROFILE_AREA_GROWS_TEXT =
    "Error in Lake Area profile\nLake Area(i) >= Lake Area(i+1)\n"
    "(i.e., areas decrease with depth)";
inline constexpr std::string_view PROFILE_NEGATIVE_AREA_TEXT =
    "Error in Lake Area profile\nLake Area(i) >= 0\n(i.e., no area below zero)";
inline constexpr std::string_view PROFILE_NO_AREA_TEXT =
    "Error in Lake Area profile\nLake Area(1) > 0\n(i.e., the lake has a surface)";
inline constexpr std::string_view PROFILE_DEPTH_NOT_FALLING_TEXT =
    "Error in Lake Area profile\nDepth(i) > Depth(i+1)\n(i.e., depths decrease to zero)";
inline constexpr std::string_view PROFILE_FINAL_DEPTH_TEXT =
    "Error in Lake Area profile\nFinal Depth must equal zero";

// ---- Records -------------------------------------------------------------------------

// The profile being edited in dialog 119: npoints rows from the top down, row i at
// points[i - 1]. Empty (0 rows) when no profile is being edited.
struct WorkProfile {
    int32_t npoints = 0;               // n, the point count read in dialog 112
    std::vector<ProfilePoint> points;  // depth (m above the bottom) and area (m^2)
};

extern WorkProfile work_profile;

// Successful "Enter Point" actions since "Enter Profile" started; the same row entered
// twice counts twice.
extern int32_t points_entered;

// ---- Routines ------------------------------------------------------------------------

// Replaces work_profile with n rows (1 <= n <= MAX_PROFILE_POINTS, the limit of
// a parameter file's profile too): the first
// min(n, lake_profile.npoints) rows copied from lake_profile, every further row at
// depth 0.0 and area 0.0 until a point is entered for it.
void create_work_profile(int32_t n);

// The list item of row i of work_profile: point number, depth and area written
// (TR1,I4,TR3,F8.2,E12.3), 28 characters; a depth or area that its field's text does not
// hold gets the further digits that do (platform::format_separated_record), so that the
// item entered as a point line keeps the row.
std::string profile_list_item(int32_t i);

// Loads dialog 119 into `dialog` and fills it from work_profile: 1188 "0", 1235 blank,
// one list item per row, "Enter Point" and OK attached.
void prepare_profile_dialog(platform::Dialog& dialog);

// "Enter Point": reads the point line "pnt# depth area" (blank-separated) from the
// combo's edit, stores the depth and area that are not negative in that row of
// work_profile, marks the line with a leading "m" as the row's list item, counts the
// point in 1188 and reports in 1235. A line that does not read, or names no row, changes
// nothing but 1235; a blank line does nothing.
void on_enter_profile_point(platform::Dialog& dialog, int control_id,
                            platform::DialogEvent event);

// The text of the last check that work_profile fails, in the order: first depth below
// some day's lake depth, an area growing downwards, an area below 0, no area at the top,
// a depth not falling strictly down the rows, a last depth not exactly 0. Empty when
// every check passes.
std::string_view profile_check_failure();

// OK of dialog 119: a profile that fails a check is refused with its text in 1235 and the
// dialog stays open; a sound one replaces the rows of lake_profile (raising
// max_lake_depth to its first depth when that is deeper), is discarded, closes the dialog
// with return value 1 and rebuilds the layer volumes.
void on_profile_ok(platform::Dialog& dialog, int control_id, platform::DialogEvent event);

// Writes the committed profile into the message window "Lake Area versus Depth Profile"
// (a header, then one line per row written (TR5,I3,TR9,F10.3,G16.4)), replacing a listing
// still open there, and sets message_window_open.
void write_profile_listing();

// work_profile empty, points_entered 0: the program-start state. For tests.
void reset_profile_entry();
