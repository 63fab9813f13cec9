/*
 * Finishes a parameter-file load: the checks that weigh several items of the scratch together, and
 * the copy of an accepted scratch into the run's set-up. make_final_checks does not stop at the
 * first failure: each failing check sets errors_found and adds its line, so one load lists every
 * fault. read_parameter_file calls commit_parameter_file only after a complete load with no error
 * found. save_method_set and restore_method_set bracket a load, because the reader writes the
 * method codes and coefficients straight into model_parameters and must give them back when the
 * load is refused.
 */
#include "files/parameter_file_checks.h"

#include <string_view>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/profile_rules.h"
#include "files/parameter_file_format.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_report.h"
#include "platform/field_format.h"

namespace {

// A final check: the line is written when `fails` holds.
void final_check(ParameterFileScratch& scratch, bool fails, std::string_view line) {
    // A passing check does nothing, so make_final_checks can run every check as one unconditional
    // sequence.
    if (!fails) return;
    scratch.errors_found = true;
    report_error_line(scratch, line);
}

// forcing_series is indexed by SeriesIndex from 1 to SERIES_COUNT while the scratch array starts
// at 0, hence s - 1; the first pass copies every series, the second prepares each one and sets its
// status texts.
void commit_series(const ParameterFileScratch& scratch) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        const ScratchSeries& from = scratch.series[static_cast<std::size_t>(s - 1)];
        ForcingSeries& series = forcing_series[s];
        series.values = from.values;
        // npoints is taken from the copied vector, so the count always matches the values.
        series.npoints = static_cast<int32_t>(from.values.size());
        series.grid_step = from.grid_step;
        series.data_dir = from.data_dir;
        series.data_name = from.data_name;
    }
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        ForcingSeries& series = forcing_series[s];
        prepare_daily_series(s);
        // A monthly series keeps its twelve values in the parameter file itself, so it gets
        // "Unknown" and "Not Loaded" rather than the loaded-file texts.
        const bool from_file = series.grid_step == WEEKLY || series.grid_step == DAILY;
        series.need_entry = false;
        series.from_file = from_file;
        series.file_status = platform::blank_padded(from_file ? "File Loaded" : "Unknown",
                                                    FILE_STATUS_LENGTH);
        series.file_message = platform::blank_padded(from_file ? "Data OK" : "Not Loaded",
                                                     FILE_MESSAGE_LENGTH);
    }
}

}  // namespace

// Aggregate initialisation: the values must stay in the declaration order of SavedMethodSet's
// members, or same-typed fields would be swapped without any compiler error.
SavedMethodSet save_method_set(const ModelParameters& p) {
    return {p.diffusivity_method, p.solubility_method, p.solubility_a, p.solubility_b,
            p.ostwald_a0,         p.ostwald_a1,        p.ostwald_a2,   p.ostwald_b1,
            p.ostwald_b2,         p.ostwald_b3,        p.salinity,     p.schmidt_d0,
            p.schmidt_d1,         p.schmidt_d2,        p.schmidt_d3,   p.molar_volume,
            p.relative_humidity};
}

// Must name the same seventeen members as save_method_set; a member left out here would keep the
// refused file's value.
void restore_method_set(const SavedMethodSet& saved, ModelParameters& p) {
    p.diffusivity_method = saved.diffusivity_method;
    p.solubility_method = saved.solubility_method;
    p.solubility_a = saved.solubility_a;
    p.solubility_b = saved.solubility_b;
    p.ostwald_a0 = saved.ostwald_a0;
    p.ostwald_a1 = saved.ostwald_a1;
    p.ostwald_a2 = saved.ostwald_a2;
    p.ostwald_b1 = saved.ostwald_b1;
    p.ostwald_b2 = saved.ostwald_b2;
    p.ostwald_b3 = saved.ostwald_b3;
    p.salinity = saved.salinity;
    p.schmidt_d0 = saved.schmidt_d0;
    p.schmidt_d1 = saved.schmidt_d1;
    p.schmidt_d2 = saved.schmidt_d2;
    p.schmidt_d3 = saved.schmidt_d3;
    p.molar_volume = saved.molar_volume;
    p.relative_humidity = saved.relative_humidity;
}

bool profile_shape_fails(const ParameterFileScratch& scratch) {
    const std::vector<ProfilePoint>& rows = scratch.profile_points;
    return some_level_does_not_fall(rows) || some_area_grows_downwards(rows) ||
           !ends_at_level_zero(rows);
}

void make_final_checks(ParameterFileScratch& s) {
    // Depths fall down the rows, so the first row is the deepest: a first row at 10 m against a
    // lake-depth day of 12.5 m fails. An empty profile skips this test; the shape test made during
    // the load refuses it.
    final_check(s, !s.profile_points.empty() && s.profile_points.front().level < s.max_lake_depth,
                " Error in surface area profile.  Maximum profile depth must be >= maximum lake depth ");
    final_check(s, top_area_missing(s.profile_points),
                " Error in surface area profile.  Surface area at top of profile must be >0");
    final_check(s, some_area_not_allowed(s.profile_points),
                " Error in surface area profile.  Surface areas must be >=0");
    final_check(s, s.total_time_years <= 0.0, " Error in TOTAL RUNTIME.  Runtime must be >0");
    final_check(s, s.output_step_days <= 0.0, " Error in OUTPUT TIMESTEP.  Timestep must be >0");
    final_check(s, s.total_time_years * DAYS_PER_YEAR / s.output_step_days > MAX_OUTPUT_POINTS,
                "TOTAL TIME/TIME STEP exceeds 10,000 data points.  "
                "Modify TOTAL TIME and TIME STEP accordingly");
    final_check(s, s.molecular_weight <= 0.0, " Error in MOLECULAR WEIGHT.  Weight must be >0");
    final_check(s, s.initial_concentration < 0.0,
                " Error in INITIAL VOC CONC.  Concentration must be >0");
    final_check(s, s.tolerance <= 0.0, " Error in TOLERANCE.  TOLERANCE must be >0");
    // The humidity is tested only when the file's tail held one; both bounds, 0 and 100 percent,
    // are allowed.
    final_check(s, s.humidity_percent && (*s.humidity_percent < 0.0 || *s.humidity_percent > 100.0),
                " Error in RELATIVE HUMIDITY.  R.H. must be  <=100 and >=0");
}

// The profile must be in lake_profile before LakeVol, which rebuilds the layer volumes from it;
// the method codes are not copied here because the load already wrote them into model_parameters.
void commit_parameter_file(const ParameterFileScratch& scratch) {
    commit_series(scratch);
    lake_profile.npoints = static_cast<int32_t>(scratch.profile_points.size());
    lake_profile.points = scratch.profile_points;
    lake_profile.max_lake_depth = scratch.max_lake_depth;
    LakeVol();
    ModelParameters& p = model_parameters;
    p.total_time_years = scratch.total_time_years;
    p.output_step_days = scratch.output_step_days;
    p.molecular_weight = scratch.molecular_weight;
    p.initial_concentration = scratch.initial_concentration;
    p.tolerance = scratch.tolerance;
    // The file holds percent; humidity_fraction converts it, and a tail without a humidity line
    // gives DEFAULT_RELATIVE_HUMIDITY.
    p.relative_humidity = scratch.humidity_percent
                              ? humidity_fraction(*scratch.humidity_percent)
                              : DEFAULT_RELATIVE_HUMIDITY;
    p.run_title = scratch.run_title;
    p.comment_1 = scratch.comment_1;
    p.comment_2 = scratch.comment_2;
}
