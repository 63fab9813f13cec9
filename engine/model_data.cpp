/*
 * Builds the engine's global data set from the built-in defaults when the program starts, and
 * supplies the routines that restore or reset it. The restore parameters are the base set-up, and
 * the program-start set-up changes only its run title. Each series gets its monthly defaults, then
 * the restore values, then a start file message. The profile starts as a two-row lake with
 * vertical walls, topped at the deepest default lake depth. reset_engine_data_set rebuilds all
 * three records from these builders and also resets the day tables and the forcing evaluation.
 */
#include "engine/model_data.h"

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/series_table.h"
#include "platform/field_format.h"

// Rows: series 1 to 14 in SeriesIndex order; columns: January to December. Each value is
// the 64-bit real nearest its decimal, so that the set-up shows and files as these texts.
const std::array<std::array<double, MONTHS_PER_YEAR>, SERIES_COUNT> DEFAULT_MONTHLY_SERIES{{
    {14.6, 14.3, 13.9, 15.5, 21.3, 24.4, 25.3, 25.7, 25.9, 21.1, 19.2, 16.8},
    {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {28, 2, 3, 6, 7, 8, 9, 9, 10, 14, 28, 28},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {9.4, 11.3, 12.3, 14.3, 17.8, 20.8, 25, 25, 23.6, 19.3, 14.1, 10.4},
    {2.07, 2.19, 2.09, 2.19, 2.12, 2.04, 1.99, 1.94, 1.86, 1.89, 2.04, 2.04},
    {0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883, 0.9883,
     0.9883},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

ModelParameters restored_model_parameters() {
    // Value-initialized, so the Schmidt and Ostwald coefficients and the salinity, which are not
    // set below, stay 0.0.
    ModelParameters p{};
    p.total_time_years = 2.0;
    p.output_step_days = 1.0;
    p.tolerance = 1e-8;
    p.molecular_weight = 88.15;
    p.initial_concentration = 0.2;
    p.molar_volume = 129.4;
    p.relative_humidity = DEFAULT_RELATIVE_HUMIDITY;
    p.diffusivity_method = MOLAR_VOLUME_FORM;
    p.solubility_method = EXP_AB;
    p.solubility_a = 18.4;
    p.solubility_b = 7666.0;
    p.run_title = platform::blank_padded(RESTORED_RUN_TITLE, TITLE_LENGTH);
    p.comment_1 = platform::blank_padded(DEFAULT_COMMENT_1, TITLE_LENGTH);
    p.comment_2 = platform::blank_padded(DEFAULT_COMMENT_2, TITLE_LENGTH);
    return p;
}

ModelParameters program_start_model_parameters() {
    // Run title aside, this matches the restore set-up, so changing a default in
    // restored_model_parameters changes both.
    ModelParameters p = restored_model_parameters();
    p.run_title = platform::blank_padded(START_RUN_TITLE, TITLE_LENGTH);
    return p;
}

void apply_series_restore_values(ForcingSeries& series) {
    series.need_entry = false;
    series.from_file = false;
    series.grid_step = MONTHLY;
    series.npoints = MONTHS_PER_YEAR;
    series.file_status = platform::blank_padded(DEFAULT_FILE_STATUS, FILE_STATUS_LENGTH);
    series.file_message = platform::blank_padded(RESTORED_FILE_MESSAGE, FILE_MESSAGE_LENGTH);
    series.data_name = std::string(DATA_NAME_LENGTH, ' ');
    series.data_dir = std::string(DATA_DIR_LENGTH, ' ');
}

namespace {

// The largest of 0.0 and the twelve lake-depth defaults, by a running maximum (m).
double deepest_default_lake_depth() {
    double deepest = 0.0;
    for (double depth : DEFAULT_MONTHLY_SERIES[LAKE_DEPTH - 1]) {
        if (depth > deepest) deepest = depth;
    }
    return deepest;
}

std::vector<ProfilePoint> default_profile_rows(double max_lake_depth) {
    // Two rows with the same area form one cylindrical segment from max_lake_depth down to 0. If
    // max_lake_depth is 0.0, both levels are 0, so no segment holds any lake depth.
    return {{max_lake_depth, DEFAULT_PROFILE_AREA}, {0.0, DEFAULT_PROFILE_AREA}};
}

std::vector<double> default_values(int32_t s) {
    const auto& defaults = DEFAULT_MONTHLY_SERIES[static_cast<std::size_t>(s - 1)];
    return {defaults.begin(), defaults.end()};
}

ForcingSeriesTable program_start_forcing_series() {
    ForcingSeriesTable table;
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        ForcingSeries& series = table[s];
        series.values = default_values(s);
        apply_series_restore_values(series);
        // Must come after apply_series_restore_values, which writes "Not Loaded". This line
        // replaces it with the start message "Unknown".
        series.file_message = platform::blank_padded(START_FILE_MESSAGE, FILE_MESSAGE_LENGTH);
        series.enter_button_id = series_facts(s).enter_button;
    }
    return table;
}

LakeProfile program_start_lake_profile() {
    const double deepest = deepest_default_lake_depth();
    // npoints 2 matches the two rows. With lake-depth defaults of 28 in every month, the rows lie
    // at levels 28 and 0.
    return LakeProfile{2, default_profile_rows(deepest), deepest};
}

}  // namespace

// These are initialized in declaration order and depend only on DEFAULT_MONTHLY_SERIES and on the
// builders above.
ModelParameters model_parameters = program_start_model_parameters();
ForcingSeriesTable forcing_series = program_start_forcing_series();
LakeProfile lake_profile = program_start_lake_profile();

void allocate_default_series_arrays() {
    for (ForcingSeries& series : forcing_series.records) {
        series.values.assign(MONTHS_PER_YEAR, 0.0);
    }
    // Sets only the profile's row count. The series' npoints and grid_step keep their old values
    // even though values now holds 12 entries.
    lake_profile.points.assign(2, ProfilePoint{0.0, 0.0});
    lake_profile.npoints = 2;
}

void load_default_series_and_profile() {
    allocate_default_series_arrays();
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        forcing_series[s].values = default_values(s);
    }
    lake_profile.max_lake_depth = deepest_default_lake_depth();
    // max_lake_depth is set before the rows are built from it, so the top row's level always
    // equals the stored maximum.
    lake_profile.points = default_profile_rows(lake_profile.max_lake_depth);
}

// Whole-record assignment drops any values loaded from files, including the vectors' previous
// sizes.
void reset_engine_data_set() {
    model_parameters = program_start_model_parameters();
    forcing_series = program_start_forcing_series();
    lake_profile = program_start_lake_profile();
    reset_day_tables();
    reset_forcing_evaluation();
}
