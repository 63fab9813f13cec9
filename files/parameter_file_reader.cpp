#include "files/parameter_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coefficient_rules.h"
#include "files/free_format_reads.h"
#include "files/parameter_file_checks.h"
#include "files/parameter_file_format.h"
#include "files/parameter_file_report.h"
#include "files/parameter_file_writer.h"
#include "files/series_data_file.h"
#include "files/series_store.h"
#include "platform/field_format.h"
#include "platform/text_files.h"
#include "platform/windowing.h"

namespace {

using platform::ReadStatus;
using platform::ReadTarget;

// Blocks 1 to 10 are checked in this order once read: the lake depth first, because the
// mixed-layer depths are tested against it.
constexpr std::array<int32_t, 9> CHECK_ORDER_AFTER_LAKE_DEPTH{
    WATER_TEMPERATURE, MIXED_LAYER_DEPTH, INFLOW_VOLUME, OUTFLOW_VOLUME, AIR_TEMPERATURE,
    WIND_SPEED,        ATM_PRESSURE,      VOC_INPUT,     ATM_VOC_CONC};

// The text that starts the message-window line of a failing series, by SeriesIndex.
constexpr std::array<std::string_view, SERIES_COUNT> SERIES_ERROR_TEXTS{
    " Error in Surface Temperature Series:  ", " Error in LakeDepth Series:  ",
    " Error in Mixed-Layer Depth Series:  ",   " Error in Inflow Series:  ",
    " Error in Outflow Series:  ",             " Error in Inflow Height Series:  ",
    " Error in Outflow Height Series:  ",      " Error in Air Temperature Series:  ",
    " Error in Wind Speed Series:  ",          " Error in Atm. Pressure Series:  ",
    " Error in VOC Input Series:  ",           " Error in Atm VOC Conc. Series:  ",
    " Error in Epilimnion Loss Rate Series:  ", " Error in Hypolimnion Loss Rate Series:  "};

constexpr std::string_view FILE_TOO_LARGE_LINE = " Parameter file is larger than 16 MiB: not read";
static_assert(PARAMETER_FILE_BYTE_LIMIT == 16 * 1024 * 1024, "FILE_TOO_LARGE_LINE names the limit");
constexpr std::string_view LOAD_TERMINATED_LINE = " Processing of the parameter file terminated";
constexpr std::string_view PROFILE_TOO_LARGE_LINE =
    " Error in surface area profile.  Number of points in profile must be <= 100000";
constexpr std::string_view PROFILE_SHAPE_TEXT =
    "Error in Lake Area versus Depth profile\nLake Depths must decrease to zero and \n"
    "Lake Areas must stay constant or decrease with depth";
constexpr std::string_view PROFILE_SHAPE_CAPTION = "Error in Lake Area Profile";
constexpr std::string_view DIFFUSIVITY_INDEX_TEXT =
    " Diffusivity parameterization index invalid\nParameter file not read";
constexpr std::string_view SOLUBILITY_INDEX_TEXT =
    " Solubility parameterization index invalid\nParameter file not read";
constexpr std::string_view DIFFUSIVITY_SIGN_TEXT =
    "Calculated diffusivity <= 0.\nCheck coefficients\nParameter file not read";
constexpr std::string_view SOLUBILITY_SIGN_TEXT =
    "Calculated solubility <= 0\nCheck coefficients\nParameter file not read";

// The box of a coefficient that its dialog refuses: the dialog's text, then this line.
constexpr std::string_view FILE_NOT_READ_LINE = "\nParameter file not read";

std::string coefficient_fault_text(std::string_view dialog_text) {
    return std::string(dialog_text) + std::string(FILE_NOT_READ_LINE);
}

// The text of Ostwald coefficients that the solubility dialog refuses before it tests the
// solubility, in the dialog's order; empty when they pass.
std::string_view ostwald_coefficient_fault(const ModelParameters& p) {
    if (ostwald_coefficients_all_zero(p)) return OSTWALD_ALL_ZERO_TEXT;
    if (!salinity_allowed(p.salinity)) return SALINITY_FAULT_TEXT;
    return {};
}

// The title and the two comments in file order.
constexpr std::array<std::string ParameterFileScratch::*, 3> TITLE_MEMBERS{
    &ParameterFileScratch::run_title, &ParameterFileScratch::comment_1,
    &ParameterFileScratch::comment_2};

enum class LoadOutcome {
    COMPLETE,             // every item was read; the final checks decide
    UNREADABLE,           // an item before the tail could not be read
    ENDED_BY_LAKE_DEPTH,  // the lake-depth series failed
};

bool read_ok(ReadStatus status) { return status == ReadStatus::OK; }

// The points of a grid step code of 1 to 3.
std::size_t point_count(int32_t grid_step) {
    return static_cast<std::size_t>(POINTS_PER_GRID_STEP[static_cast<std::size_t>(grid_step)]);
}

// One load of one file: the reads in file order and the checks made along the way.
class ParameterFileLoad {
public:
    ParameterFileLoad(platform::FreeFormatReader& reader, ParameterFileScratch& scratch)
        : reader_(reader), scratch_(scratch) {}

    LoadOutcome run() {
        for (int32_t block = 1; block <= 10; ++block) {
            if (!read_series_block(SERIES_BLOCKS[static_cast<std::size_t>(block - 1)].series)) {
                return LoadOutcome::UNREADABLE;
            }
        }
        if (!check_lake_depth()) return LoadOutcome::ENDED_BY_LAKE_DEPTH;
        for (int32_t s : CHECK_ORDER_AFTER_LAKE_DEPTH) check_series(s);
        if (!read_profile()) return LoadOutcome::UNREADABLE;
        check_profile_shape();
        for (int32_t s : {INFLOW_HEIGHT, OUTFLOW_HEIGHT}) {
            if (!read_series_block(s)) return LoadOutcome::UNREADABLE;
            check_series(s);
        }
        if (!read_scalars() || !read_methods()) return LoadOutcome::UNREADABLE;
        read_tail();
        return LoadOutcome::COMPLETE;
    }

private:
    // The kind line and the values or path line of one series block.
    bool read_series_block(int32_t s) {
        ScratchSeries& series = scratch_.of(s);
        int code = 0;
        std::string word;
        if (!read_ok(read_values(reader_, {&code, &word}))) return false;
        if (code != MONTHLY && code != WEEKLY && code != DAILY) return false;
        series.grid_step = code;
        series.values.assign(point_count(code), 0.0);
        if (code == MONTHLY) return read_monthly_values(series.values);
        std::string item;
        if (!read_ok(read_path_item(reader_, item, PATH_ITEM_LENGTH))) return false;
        split_path_item(item, series.data_dir, series.data_name);
        return true;
    }

    bool read_monthly_values(std::vector<double>& values) {
        std::vector<ReadTarget> targets;
        for (double& value : values) targets.push_back(&value);
        return read_ok(read_values(reader_, targets));
    }

    // Tests series s: a monthly series by its points and their spread, a weekly or daily
    // one by loading its data file. A failing series sets errors_found and writes its line.
    bool check_series(int32_t s) {
        ScratchSeries& series = scratch_.of(s);
        const int32_t id = forcing_series[s].enter_button_id;
        bool failed = false;
        if (series.grid_step == MONTHLY) {
            std::copy(series.values.begin(), series.values.end(), series_scratch.raw_points.begin());
            spread_points_to_days(POINTS_PER_GRID_STEP[MONTHLY]);
            failed = !points_and_days_in_range(id, POINTS_PER_GRID_STEP[MONTHLY]);
        } else {
            load_series_data_file(id, series.grid_step, series.data_dir, series.data_name,
                                  scratch_.loader_message, failed);
            if (!failed) {
                const auto& points = series_scratch.raw_points;
                std::copy_n(points.begin(), series.values.size(), series.values.begin());
            }
        }
        if (failed) {
            scratch_.errors_found = true;
            std::string line(SERIES_ERROR_TEXTS[static_cast<std::size_t>(s - 1)]);
            if (series.grid_step != MONTHLY) line += scratch_.loader_message;
            report_error_line(scratch_, line);
        }
        return !failed;
    }

    bool check_lake_depth() {
        if (!check_series(LAKE_DEPTH)) {
            report_error_line(scratch_, "");
            report_error_line(scratch_, LOAD_TERMINATED_LINE);
            return false;
        }
        const ScratchSeries& series = scratch_.of(LAKE_DEPTH);
        if (series.grid_step == MONTHLY) lake_depth_check_table = series_scratch.daily_preview;
        // The deepest day the points spread to, as the run reads them and as the dialogs
        // test the lake against the profile: a point above the profile whose days stay
        // within it is taken.
        scratch_.max_lake_depth = 0.0;
        for (double depth : lake_depth_check_table) {
            if (depth > scratch_.max_lake_depth) scratch_.max_lake_depth = depth;
        }
        return true;
    }

    bool read_profile() {
        skip_line(reader_);
        skip_line(reader_);
        int count = 0;
        if (!read_ok(read_values(reader_, {&count}))) return false;
        scratch_.profile_npoints = count;
        if (count > MAX_PROFILE_POINTS) {
            scratch_.errors_found = true;
            report_error_line(scratch_, PROFILE_TOO_LARGE_LINE);
            return false;
        }
        skip_line(reader_);
        scratch_.profile_points.clear();
        for (int32_t row = 1; row <= count; ++row) {
            ProfilePoint point{0.0, 0.0};
            if (!read_ok(read_values(reader_, {&point.level, &point.area}))) return false;
            scratch_.profile_points.push_back(point);
        }
        return true;
    }

    void check_profile_shape() {
        if (!profile_shape_fails(scratch_)) return;
        scratch_.errors_found = true;
        platform::windowing().message_box(PROFILE_SHAPE_TEXT, PROFILE_SHAPE_CAPTION,
                                          platform::MESSAGE_EXCLAMATION);
    }

    bool read_scalars() {
        for (double* value : {&scratch_.initial_concentration, &scratch_.molecular_weight,
                              &scratch_.total_time_years, &scratch_.output_step_days,
                              &scratch_.tolerance}) {
            skip_line(reader_);
            if (!read_ok(read_values(reader_, {value}))) return false;
        }
        return true;
    }

    // A method code, straight into model_parameters, between two skipped lines.
    bool read_method_code(int32_t& code) {
        skip_line(reader_);
        const bool ok = read_ok(read_values(reader_, {&code}));
        skip_line(reader_);
        return ok;
    }

    void method_fault(std::string_view text) {
        scratch_.errors_found = true;
        show_parameter_input_error(text);
    }

    bool read_methods() {
        bool diffusivity_fault = false;
        return read_diffusivity(diffusivity_fault) && read_solubility(diffusivity_fault);
    }

    // The diffusivity code and coefficients; a molar volume the diffusivity dialog refuses,
    // or a diffusivity not above 0, is a fault.
    bool read_diffusivity(bool& fault) {
        ModelParameters& p = model_parameters;
        if (!read_method_code(p.diffusivity_method)) return false;
        const int32_t code = p.diffusivity_method;
        if (code != MOLAR_VOLUME_FORM && code != SCHMIDT_POLYNOMIAL) {
            method_fault(DIFFUSIVITY_INDEX_TEXT);
            return true;
        }
        const ReadStatus status =
            code == MOLAR_VOLUME_FORM
                ? read_values(reader_, {&p.molar_volume})
                : read_values(reader_, {&p.schmidt_d0, &p.schmidt_d1, &p.schmidt_d2, &p.schmidt_d3});
        if (!read_ok(status)) return false;
        fault = true;
        if (code == MOLAR_VOLUME_FORM && !molar_volume_allowed(p.molar_volume)) {
            method_fault(coefficient_fault_text(MOLAR_VOLUME_FAULT_TEXT));
        } else if (!diffusivity_positive_from_1_to_40(code)) {
            method_fault(DIFFUSIVITY_SIGN_TEXT);
        } else {
            fault = false;
        }
        return true;
    }

    // The solubility code and coefficients; Ostwald coefficients the solubility dialog
    // refuses are a fault, and so is a solubility not above 0, tested only after a
    // diffusivity without fault.
    bool read_solubility(bool diffusivity_fault) {
        ModelParameters& p = model_parameters;
        if (!read_method_code(p.solubility_method)) return false;
        const int32_t code = p.solubility_method;
        if (code != EXP_AB && code != OSTWALD_POLYNOMIAL) {
            method_fault(SOLUBILITY_INDEX_TEXT);
            return true;
        }
        const ReadStatus status =
            code == EXP_AB
                ? read_values(reader_, {&p.solubility_a, &p.solubility_b})
                : read_values(reader_, {&p.ostwald_a0, &p.ostwald_a1, &p.ostwald_a2, &p.ostwald_b1,
                                        &p.ostwald_b2, &p.ostwald_b3, &p.salinity});
        if (!read_ok(status)) return false;
        const std::string_view ostwald_fault = code == OSTWALD_POLYNOMIAL ? ostwald_coefficient_fault(p)
                                                                          : std::string_view{};
        if (!ostwald_fault.empty()) {
            method_fault(coefficient_fault_text(ostwald_fault));
        } else if (!diffusivity_fault && !solubility_positive_from_1_to_40(code)) {
            method_fault(SOLUBILITY_SIGN_TEXT);
        }
        return true;
    }

    // One title or comment: a text item of up to 72 characters, decoded. A read that
    // finds no item leaves the text as it was. A text that cannot stand on a line of the
    // file (it holds a CR or a NUL) is refused with its field and line.
    bool read_title_text(std::size_t field) {
        std::string& text = scratch_.*TITLE_MEMBERS[field];
        std::string item(platform::trim_trailing_blanks(text));
        if (!read_ok(reader_.read({&item}))) return false;
        if (!platform::fits_on_a_line(item)) refuse_title_text(field);
        text = platform::blank_padded(item, TITLE_LENGTH);
        tildes_to_blanks(text);
        return true;
    }

    // The text was read from the line that the reader has just passed.
    void refuse_title_text(std::size_t field) {
        scratch_.errors_found = true;
        report_error_line(scratch_, std::string(" Error in ") + std::string(TITLE_FIELD_NAMES[field]) +
                                        " on line " + std::to_string(reader_.lines_consumed()) +
                                        std::string(TITLE_LINE_END_RULE));
    }

    bool read_title_texts() {
        for (std::size_t field = 0; field < TITLE_MEMBERS.size(); ++field) {
            if (!read_title_text(field)) return false;
        }
        return true;
    }

    void read_tail() {
        scratch_.run_title.assign(TITLE_LENGTH, ' ');
        scratch_.humidity_percent.reset();
        skip_line(reader_);
        const bool blocks_read = read_title_texts() && read_series_block(EPILIMNION_LOSS_RATE) &&
                                 read_series_block(HYPOLIMNION_LOSS_RATE);
        if (!blocks_read) return fall_back_to_default_tail();
        for (int32_t s : {EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE}) check_series(s);
        skip_line(reader_);
        double percent = 0.0;
        if (read_ok(read_values(reader_, {&percent}))) scratch_.humidity_percent = percent;
    }

    void fall_back_to_default_tail() {
        for (int32_t s : {EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE}) {
            scratch_.of(s).grid_step = MONTHLY;
            scratch_.of(s).values.assign(point_count(MONTHLY), 0.0);
        }
        scratch_.humidity_percent.reset();
    }

    platform::FreeFormatReader& reader_;
    ParameterFileScratch& scratch_;
};

// A file refused for its size (larger than PARAMETER_FILE_BYTE_LIMIT, or grown beyond it
// while it was read) says so in the message window.
void report_if_too_large(int code, ParameterFileScratch& scratch) {
    if (code != EFBIG) return;
    scratch.errors_found = true;
    report_error_line(scratch, FILE_TOO_LARGE_LINE);
}

// A file that could not be read to the end of what the load needs (a failure to read,
// or a file that grew beyond the limit while it was read) is unreadable, whatever the
// items read before held.
LoadOutcome load_file(const std::string& name, ParameterFileScratch& scratch) {
    platform::FreeFormatReader reader;
    if (const int code = platform::open_for_reading(name, reader, PARAMETER_FILE_BYTE_LIMIT)) {
        report_if_too_large(code, scratch);
        return LoadOutcome::UNREADABLE;
    }
    const LoadOutcome outcome = ParameterFileLoad(reader, scratch).run();
    if (reader.error() == 0) return outcome;
    report_if_too_large(reader.error(), scratch);
    return LoadOutcome::UNREADABLE;
}

// The scratch texts that persist from one load to the next.
struct PersistentTexts {
    std::array<std::string, SERIES_COUNT> data_dirs;
    std::array<std::string, SERIES_COUNT> data_names;
    std::string comment_1;
    std::string comment_2;
};

PersistentTexts save_persistent_texts(const ParameterFileScratch& scratch) {
    PersistentTexts texts{{}, {}, scratch.comment_1, scratch.comment_2};
    for (std::size_t i = 0; i < scratch.series.size(); ++i) {
        texts.data_dirs[i] = scratch.series[i].data_dir;
        texts.data_names[i] = scratch.series[i].data_name;
    }
    return texts;
}

void restore_persistent_texts(const PersistentTexts& texts, ParameterFileScratch& scratch) {
    for (std::size_t i = 0; i < scratch.series.size(); ++i) {
        scratch.series[i].data_dir = texts.data_dirs[i];
        scratch.series[i].data_name = texts.data_names[i];
    }
    scratch.comment_1 = texts.comment_1;
    scratch.comment_2 = texts.comment_2;
}

ParameterFileScratch program_start_scratch() {
    ParameterFileScratch scratch;
    for (ScratchSeries& series : scratch.series) {
        series.data_dir.assign(DATA_DIR_LENGTH, ' ');
        series.data_name.assign(DATA_NAME_LENGTH, ' ');
    }
    scratch.run_title.assign(TITLE_LENGTH, ' ');
    scratch.comment_1.assign(TITLE_LENGTH, ' ');
    scratch.comment_2.assign(TITLE_LENGTH, ' ');
    scratch.loader_message.assign(LOADER_MESSAGE_LENGTH, ' ');
    return scratch;
}

}  // namespace

std::string parameter_read_path(PARAMETER_PATH_LENGTH, ' ');
ParameterFileScratch parameter_file_scratch = program_start_scratch();

void read_parameter_file() {
    const std::string name(platform::trim_trailing_blanks(parameter_read_path));
    if (!platform::file_exists(name)) return show_file_missing_box();
    const SavedMethodSet saved = save_method_set(model_parameters);
    ParameterFileScratch& scratch = parameter_file_scratch;
    // A refused file leaves no text behind for a later load to commit.
    const PersistentTexts texts_before = save_persistent_texts(scratch);
    scratch.errors_found = false;
    scratch.error_lines = 0;
    const LoadOutcome outcome = load_file(name, scratch);
    if (outcome == LoadOutcome::COMPLETE) make_final_checks(scratch);
    if (outcome == LoadOutcome::COMPLETE && !scratch.errors_found) {
        commit_parameter_file(scratch);
        return show_load_succeeded_box();
    }
    restore_persistent_texts(texts_before, scratch);
    if (outcome == LoadOutcome::ENDED_BY_LAKE_DEPTH) return mark_message_window_open();
    show_load_failed_box();
    mark_message_window_open();
    restore_method_set(saved, model_parameters);
}

void reset_parameter_file_reader() {
    parameter_read_path.assign(PARAMETER_PATH_LENGTH, ' ');
    parameter_file_scratch = program_start_scratch();
}
