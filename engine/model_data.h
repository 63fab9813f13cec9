#pragma once
// The model's one global data set: the scalar set-up (ModelParameters), the fourteen
// forcing series in their entry form (ForcingSeries) and the lake's area-depth profile
// (LakeProfile), with their program-start and restore values and the built-in defaults.
//
// Indexing: series are numbered by SeriesIndex, 1 to 14, and forcing_series[s] takes that
// number directly. Inside a record, arrays are 0-based: values[k - 1] holds point k and
// points[i - 1] holds profile row i.
//
// Fixed-length texts: every blank-padded text field is a std::string of exactly its
// field length (TITLE_LENGTH, DATA_DIR_LENGTH, ...), padded with blanks on the right.
// Writers keep that length (platform::blank_padded); readers trim trailing blanks where
// the blanks are not part of the meaning.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constants.h"

// ---- Codes -------------------------------------------------------------------------

// The fixed order of the fourteen series, used by every per-series table, dialog and file.
enum SeriesIndex : int32_t {
    WATER_TEMPERATURE = 1,      // degrees C
    LAKE_DEPTH = 2,             // m
    MIXED_LAYER_DEPTH = 3,      // m
    INFLOW_VOLUME = 4,          // m^3/day
    OUTFLOW_VOLUME = 5,         // m^3/day
    INFLOW_HEIGHT = 6,          // m above the lake bottom
    OUTFLOW_HEIGHT = 7,         // m above the lake bottom
    AIR_TEMPERATURE = 8,        // degrees C
    WIND_SPEED = 9,             // m/s
    ATM_PRESSURE = 10,          // atm
    VOC_INPUT = 11,             // kg per month, per week or per day, by grid_step
    ATM_VOC_CONC = 12,          // ppbv
    EPILIMNION_LOSS_RATE = 13,  // 1/day
    HYPOLIMNION_LOSS_RATE = 14, // 1/day
};

// Grid step of a series, as chosen in Time Series Setup.
enum GridStep : int32_t {
    MONTHLY = 1,  // 12 points
    WEEKLY = 2,   // 52 points
    DAILY = 3,    // 365 points
};

// Point count of each grid-step code: POINTS_PER_GRID_STEP[code] for code 1 to 3
// (slot 0 is unused and holds 0).
inline constexpr std::array<int32_t, 4> POINTS_PER_GRID_STEP{0, 12, 52, DAYS_PER_YEAR};

enum DiffusivityMethod : int32_t {
    MOLAR_VOLUME_FORM = 1,   // Wilke-Chang molar-volume form
    SCHMIDT_POLYNOMIAL = 2,  // Sc = d0 + d1*T + d2*T^2 + d3*T^3
};

enum SolubilityMethod : int32_t {
    EXP_AB = 1,              // H = exp(A - B/T)
    OSTWALD_POLYNOMIAL = 2,  // Ostwald-coefficient polynomial with salinity
};

// ---- Fixed text lengths (characters) -----------------------------------------------

inline constexpr std::size_t TITLE_LENGTH = 72;         // run_title, comment_1, comment_2
inline constexpr std::size_t DATA_DIR_LENGTH = 260;     // ForcingSeries::data_dir
inline constexpr std::size_t DATA_NAME_LENGTH = 25;     // ForcingSeries::data_name
inline constexpr std::size_t FILE_STATUS_LENGTH = 25;   // ForcingSeries::file_status
inline constexpr std::size_t FILE_MESSAGE_LENGTH = 65;  // ForcingSeries::file_message

// ---- Texts at program start and after a restore (unpadded) --------------------------

inline constexpr std::string_view START_RUN_TITLE =
    "Lake Varnel MTBE Data; Atmospheric Equilibrium; No Boat Input";
inline constexpr std::string_view RESTORED_RUN_TITLE =
    "Lake Varnel Default Data Set; Atmospheric Equilibrium; No Boat Input";
inline constexpr std::string_view DEFAULT_COMMENT_1 = "Default Model Data Set-Comment #1";
inline constexpr std::string_view DEFAULT_COMMENT_2 = "Default Model Data Set-Comment #2";
inline constexpr std::string_view DEFAULT_FILE_STATUS = "Unknown";
inline constexpr std::string_view START_FILE_MESSAGE = "Unknown";
inline constexpr std::string_view RESTORED_FILE_MESSAGE = "Not Loaded";

// ---- Records -----------------------------------------------------------------------

// The scalar set-up of a run.
struct ModelParameters {
    double total_time_years;       // run length (years); the run ends at years x 365 days
    double output_step_days;       // days between output points (days)
    double tolerance;              // integrator tolerance (dimensionless)
    double molecular_weight;       // of the compound (g/mol)
    double initial_concentration;  // in both layers at time 0 (ug/L)
    double molar_volume;           // used by MOLAR_VOLUME_FORM (ml/mol)
    double relative_humidity;      // a fraction 0..1 (entered and filed in percent, see
                                   // humidity_fraction and humidity_percent)
    int32_t diffusivity_method;    // a DiffusivityMethod code
    double schmidt_d0;             // coefficients of Sc = d0 + d1*T + d2*T^2 + d3*T^3
    double schmidt_d1;
    double schmidt_d2;
    double schmidt_d3;
    int32_t solubility_method;     // a SolubilityMethod code
    double solubility_a;           // A of H = exp(A - B/T) (dimensionless)
    double solubility_b;           // B of H = exp(A - B/T) (K)
    double ostwald_a0;             // a0, a1, a2 of the Ostwald solubility form
    double ostwald_a1;
    double ostwald_a2;
    double ostwald_b1;             // B1, B2, B3 of the Ostwald solubility form
    double ostwald_b2;
    double ostwald_b3;
    double salinity;               // used by OSTWALD_POLYNOMIAL (per mille)
    std::string run_title;         // TITLE_LENGTH characters, shown above the results chart
    std::string comment_1;         // TITLE_LENGTH characters
    std::string comment_2;         // TITLE_LENGTH characters

    bool operator==(const ModelParameters&) const = default;
};

// One forcing series in its entry form.
struct ForcingSeries {
    std::vector<double> values;  // npoints points in entry units, first month/week/day first
    int32_t grid_step;           // a GridStep code
    int32_t npoints;             // points held in values: 12, 52 or 365 (== values.size())
    bool need_entry;             // the points held do not match grid_step; a run cannot start
    bool from_file;              // values came from a series data file
    int32_t enter_button_id;     // control id of the series' "Enter Data" button (constant,
                                 // from series_table.h)
    std::string data_dir;        // DATA_DIR_LENGTH: directory of the data file; blank if none
    std::string data_name;       // DATA_NAME_LENGTH: name of the series data file
    std::string file_status;     // FILE_STATUS_LENGTH: "File Status" line of the file dialog
    std::string file_message;    // FILE_MESSAGE_LENGTH: "File Input Errors" line

    bool operator==(const ForcingSeries&) const = default;
};

// The fourteen series, indexed by SeriesIndex 1 to 14.
struct ForcingSeriesTable {
    std::array<ForcingSeries, SERIES_COUNT> records;

    // Precondition: 1 <= s <= SERIES_COUNT.
    ForcingSeries& operator[](int32_t s) { return records[static_cast<std::size_t>(s - 1)]; }
    const ForcingSeries& operator[](int32_t s) const {
        return records[static_cast<std::size_t>(s - 1)];
    }
    bool operator==(const ForcingSeriesTable&) const = default;
};

// One row of the area-depth profile.
struct ProfilePoint {
    double level;  // water level above the lake bottom ("Depth (m)") (m)
    double area;   // lake surface area at that level (m^2)

    bool operator==(const ProfilePoint&) const = default;
};

// The lake's area-depth profile: rows from the top down, levels decreasing to 0.0 in the
// last row, areas not increasing downwards.
struct LakeProfile {
    int32_t npoints;                   // number of rows (== points.size())
    std::vector<ProfilePoint> points;  // row i at points[i - 1]
    double max_lake_depth;             // largest value of the lake-depth series (m)

    bool operator==(const LakeProfile&) const = default;
};

// Built-in monthly defaults, DEFAULT_MONTHLY_SERIES[s - 1][m - 1] for series s and
// month m (January first), each the 64-bit real nearest the table's decimal.
extern const std::array<std::array<double, MONTHS_PER_YEAR>, SERIES_COUNT>
    DEFAULT_MONTHLY_SERIES;

// Area of both rows of the default profile, a lake with vertical walls (m^2).
inline constexpr double DEFAULT_PROFILE_AREA = 9.1e6;

// ---- The global data set -----------------------------------------------------------

extern ModelParameters model_parameters;
extern ForcingSeriesTable forcing_series;
extern LakeProfile lake_profile;

// ---- Relative humidity -------------------------------------------------------------

// The relative humidity is typed and filed in percent and held as a fraction. These are
// the two conversions every dialog and file uses: 70 % is held as 0.7 and 0.7 shows as 70.
// A fraction held as humidity_fraction(p), filed as humidity_percent of it and read
// back through humidity_fraction, is the same fraction again.
inline constexpr double PERCENT_PER_FRACTION = 100.0;
inline constexpr double humidity_fraction(double percent) { return percent / PERCENT_PER_FRACTION; }
inline constexpr double humidity_percent(double fraction) { return fraction * PERCENT_PER_FRACTION; }

// The relative humidity of the built-in set-up and of a parameter file without one.
inline constexpr double DEFAULT_RELATIVE_HUMIDITY = 0.7;

// ---- Defaults ----------------------------------------------------------------------

// The scalar set-up at program start (run_title START_RUN_TITLE) and after a restore
// (run_title RESTORED_RUN_TITLE); texts padded to TITLE_LENGTH. The values a user sees
// (molecular weight 88.15, initial concentration 0.2, molar volume 129.4, humidity 0.7,
// solubility A 18.4) are the 64-bit reals nearest their decimals.
ModelParameters program_start_model_parameters();
ModelParameters restored_model_parameters();

// Writes the members of one series that a restore returns to their defaults: need_entry
// and from_file false, grid_step MONTHLY, npoints 12, file_status "Unknown", file_message
// "Not Loaded", data_dir and data_name blank. values and enter_button_id are left alone.
void apply_series_restore_values(ForcingSeries& series);

// Discards the values of all fourteen series and the profile rows, then re-creates each
// values with 12 entries (0.0) and the profile with 2 rows (0.0), and sets
// lake_profile.npoints to 2. The series' npoints are not touched (callers set them).
void allocate_default_series_arrays();

// allocate_default_series_arrays, then fills every series from DEFAULT_MONTHLY_SERIES,
// sets max_lake_depth to the largest lake-depth default (and at least 0.0) and the profile
// to (max_lake_depth, 9.1e6) and (0.0, 9.1e6). Prepares no day table.
void load_default_series_and_profile();

// Puts every record of the engine's data set back to its program-start value: the three
// records above (series holding their monthly defaults), the day tables and preparation
// state (day_table.h) and the remembered rate of forcing_evaluation.h. For tests.
void reset_engine_data_set();
