#pragma once
// Reads a complete set-up from a parameter file (layout: parameter_file_format.h).
//
// A load is all or nothing: the series, the profile, the scalars and the tail are read
// into parameter_file_scratch and checked; only the method codes and coefficients are read
// straight into model_parameters, because the method checks evaluate diffusivity and
// solubility from there; they are saved first and put back when the load fails. Only when
// every check has passed is the scratch committed, every series prepared onto the day
// table and the layer volumes rebuilt.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "files/parameter_file_format.h"  // MAX_PROFILE_POINTS

// The file to read, blank-padded to PARAMETER_PATH_LENGTH; set by the read command.
extern std::string parameter_read_path;

// One series as read from its block.
struct ScratchSeries {
    int32_t grid_step = MONTHLY;  // GridStep code
    std::vector<double> values;   // POINTS_PER_GRID_STEP[grid_step] points, entry units
    std::string data_dir;         // DATA_DIR_LENGTH; written only by a WEEKLY or DAILY block
    std::string data_name;        // DATA_NAME_LENGTH; written only by a WEEKLY or DAILY block
};

// The scratch copy of a load. The texts data_dir, data_name, comment_1 and comment_2 keep
// their content from one load to the next; every other member is set by each load.
struct ParameterFileScratch {
    std::array<ScratchSeries, SERIES_COUNT> series;  // series s at [s - 1]
    int32_t profile_npoints = 0;
    std::vector<ProfilePoint> profile_points;
    double max_lake_depth = 0.0;           // deepest day of the file's lake-depth series (m)
    double initial_concentration = 0.0;    // ug/L
    double molecular_weight = 0.0;         // g/mol
    double total_time_years = 0.0;         // years
    double output_step_days = 0.0;         // days
    double tolerance = 0.0;
    std::string run_title;                 // TITLE_LENGTH; blank when the tail begins
    std::string comment_1;                 // TITLE_LENGTH
    std::string comment_2;                 // TITLE_LENGTH
    std::optional<double> humidity_percent;  // relative humidity from the tail (%)
    std::string loader_message;            // LOADER_MESSAGE_LENGTH: reason of the last load failure
    bool errors_found = false;             // set by every failed check
    int32_t error_lines = 0;               // lines written to the message window by this load

    ScratchSeries& of(int32_t s) { return series[static_cast<std::size_t>(s - 1)]; }
};

extern ParameterFileScratch parameter_file_scratch;

// Loads parameter_read_path. The outcome is shown to the user (boxes and the message
// window "PARAMETER FILE INPUT ERRORS") and is either the whole new set-up or the set-up
// as it was.
void read_parameter_file();

// Puts parameter_read_path and the scratch back to their program-start state.
void reset_parameter_file_reader();
