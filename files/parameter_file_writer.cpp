/*
 * Builds the parameter-file text from forcing_series, lake_profile and model_parameters, and
 * writes it through a replacement file that is committed only after the whole text is written. The
 * text is gathered in a FileText buffer in a fixed order: series blocks 1 to 10, the profile,
 * blocks 11 and 12, the scalars and methods, the titles, blocks 13 and 14, then the humidity.
 * write_parameter_file asks before replacing an existing file and puts the first failing code from
 * create, write or commit in the main window.
 */
#include "files/parameter_file_writer.h"

#include <algorithm>
#include <vector>

#include "engine/model_data.h"
#include "files/parameter_file_format.h"
#include "platform/field_format.h"
#include "platform/text_files.h"
#include "platform/windowing.h"

// Starts as 255 blanks; trailing blanks are trimmed before the path is used.
std::string parameter_write_path(PARAMETER_PATH_LENGTH, ' ');

namespace {

constexpr std::string_view OVERWRITE_TEXT = " Parameter file already exists!\nOverwrite and continue?";
constexpr std::string_view OVERWRITE_CAPTION = " FILE CREATION WARNING";
constexpr std::string_view CREATION_ERROR_TEXT = " IERR =";

// The file text, one record after another.
class FileText {
public:
    // Every record ends with CR LF, whatever the platform.
    void record(std::string_view text) {
        text_.append(text);
        text_.append("\r\n");
    }
    // Used for a weekly or daily kind text, which then shares its line with the block's file
    // label.
    void text_without_line_end(std::string_view text) { text_.append(text); }
    void record(std::string_view format, std::initializer_list<platform::FieldValue> values) {
        record(platform::format_separated_record(format, values));
    }
    // The label takes one line and the value takes the next line alone.
    void labelled(std::string_view label, std::string_view format, platform::FieldValue value) {
        record(label);
        record(format, {value});
    }
    // Moves the buffer out, so call it once, at the end.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

void write_series_block(FileText& out, const SeriesBlockLayout& block) {
    const ForcingSeries& series = forcing_series[block.series];
    // A MONTHLY series is written inline as its label and one record of all its values. WEEKLY and
    // DAILY series file only the directory and name of their data file. Any other code leaves no
    // lines for the block.
    switch (series.grid_step) {
        case MONTHLY: {
            out.record(block.monthly_label);
            // Each double becomes one FieldValue, so the whole series goes out as a single
            // formatted record.
            const std::vector<platform::FieldValue> values(series.values.begin(), series.values.end());
            out.record(platform::format_separated_record(block.value_format, values));
            break;
        }
        case WEEKLY:
        case DAILY:
            out.text_without_line_end(series.grid_step == WEEKLY ? WEEKLY_KIND_TEXT : DAILY_KIND_TEXT);
            out.record(block.file_label);
            out.record(format_path_line(series.data_dir, series.data_name));
            break;
        default:
            break;  // no block form for any other code
    }
}

void write_series_blocks(FileText& out, int first_block, int last_block) {
    // Block numbers start at 1: block b uses SERIES_BLOCKS[b - 1].
    for (int block = first_block; block <= last_block; ++block) {
        write_series_block(out, SERIES_BLOCKS[static_cast<std::size_t>(block - 1)]);
    }
}

void write_profile(FileText& out) {
    out.record(PROFILE_LABEL);
    // A count above PROFILE_COUNT_FIELD_MAX gets the wider field.
    const std::string_view count_format = lake_profile.npoints <= PROFILE_COUNT_FIELD_MAX
                                              ? PROFILE_COUNT_FORMAT
                                              : PROFILE_COUNT_WIDE_FORMAT;
    out.labelled(PROFILE_COUNT_LABEL, count_format, lake_profile.npoints);
    out.record(PROFILE_ROWS_LABEL);
    // One level and area record is written for each stored point, whatever npoints says.
    for (const ProfilePoint& row : lake_profile.points) {
        out.record(PROFILE_ROW_FORMAT, {row.level, row.area});
    }
}

void write_diffusivity(FileText& out, const ModelParameters& p) {
    out.labelled(DIFFUSIVITY_METHOD_LABEL, METHOD_FORMAT, p.diffusivity_method);
    // Coefficients follow only for these two methods; any other code is filed alone.
    if (p.diffusivity_method == SCHMIDT_POLYNOMIAL) {
        out.record(SCHMIDT_LABEL);
        out.record(SCHMIDT_FORMAT, {p.schmidt_d0, p.schmidt_d1, p.schmidt_d2, p.schmidt_d3});
    } else if (p.diffusivity_method == MOLAR_VOLUME_FORM) {
        out.labelled(MOLAR_VOLUME_LABEL, MOLAR_VOLUME_FORMAT, p.molar_volume);
    }
}

void write_solubility(FileText& out, const ModelParameters& p) {
    out.labelled(SOLUBILITY_METHOD_LABEL, METHOD_FORMAT, p.solubility_method);
    // Coefficients follow only for these two methods; any other code is filed alone.
    if (p.solubility_method == OSTWALD_POLYNOMIAL) {
        out.record(OSTWALD_LABEL);
        out.record(OSTWALD_FORMAT, {p.ostwald_a0, p.ostwald_a1, p.ostwald_a2, p.ostwald_b1,
                                    p.ostwald_b2, p.ostwald_b3, p.salinity});
    } else if (p.solubility_method == EXP_AB) {
        out.record(EXP_AB_LABEL);
        out.record(EXP_AB_FORMAT, {p.solubility_a, p.solubility_b});
    }
}

void write_scalars_and_methods(FileText& out, const ModelParameters& p) {
    out.labelled(INITIAL_CONCENTRATION_LABEL, INITIAL_CONCENTRATION_FORMAT, p.initial_concentration);
    out.labelled(MOLECULAR_WEIGHT_LABEL, MOLECULAR_WEIGHT_FORMAT, p.molecular_weight);
    out.labelled(TOTAL_TIME_LABEL, TOTAL_TIME_FORMAT, p.total_time_years);
    out.labelled(OUTPUT_STEP_LABEL, OUTPUT_STEP_FORMAT, p.output_step_days);
    out.labelled(TOLERANCE_LABEL, TOLERANCE_FORMAT, p.tolerance);
    write_diffusivity(out, p);
    write_solubility(out, p);
}

// A title or comment as one word. An all-blank text is filed as a single '~', which
// reads back as the blank text (a line of blanks would be passed over by the reader).
// A word that the reader would not take back whole as it stands (one with a tab, a
// comma, a slash or a quote) is filed in quotes. The texts fit on a line: the dialog and
// the reader refuse those that do not.
std::string title_line(std::string text) {
    // Padding first keeps the plain line at full width and makes text[0] exist even for an empty
    // title.
    text = platform::blank_padded(text, TITLE_LENGTH);
    blanks_to_tildes(text);
    // For example, a title of TITLE_LENGTH blanks trims to empty and is filed as '~' followed by
    // blanks.
    if (platform::trim_trailing_blanks(text).empty()) text[0] = '~';
    const std::string_view word = platform::trim_trailing_blanks(text);
    if (!platform::needs_quotes(word)) return text;
    const std::string quoted = platform::quoted_text(word);
    // A quoted word may be longer than TITLE_LENGTH, so the pad width is the larger of the two and
    // nothing is cut.
    return platform::blank_padded(quoted, std::max(quoted.size(), TITLE_LENGTH));
}

void write_titles(FileText& out, const ModelParameters& p) {
    out.record(TITLE_LABEL);
    // There are always three lines, in this order: run title, comment 1, comment 2.
    for (const std::string* text : {&p.run_title, &p.comment_1, &p.comment_2}) {
        out.record(title_line(*text));
    }
}

void write_humidity(FileText& out, const ModelParameters& p) {
    out.labelled(HUMIDITY_LABEL, HUMIDITY_FORMAT, humidity_percent(p.relative_humidity));
}

}  // namespace

std::string parameter_file_text() {
    const ModelParameters& p = model_parameters;
    FileText out;
    // The calls below must keep this order, because the order of the calls is the layout of the
    // file.
    write_series_blocks(out, 1, 10);
    write_profile(out);
    write_series_blocks(out, 11, 12);
    write_scalars_and_methods(out, p);
    write_titles(out, p);
    write_series_blocks(out, 13, 14);
    write_humidity(out, p);
    return out.take();
}

void write_parameter_file() {
    // The padded path, minus its trailing blanks, is the file name.
    const std::string name(platform::trim_trailing_blanks(parameter_write_path));
    // Any answer other than Yes returns with nothing written and no message.
    if (platform::file_exists(name) &&
        platform::windowing().message_box(OVERWRITE_TEXT, OVERWRITE_CAPTION,
                                          platform::MESSAGE_YES_NO) != platform::ANSWER_YES) {
        return;
    }
    platform::TextFileWriter writer;
    // Each later step runs only while the code is 0, so the first nonzero code is the one
    // reported.
    int code = writer.create_replacement(name);
    if (code == 0) {
        // The tilde pass below runs whatever write_text returns.
        code = writer.write_text(parameter_file_text());
        // A filed '~' comes back as a blank, as after the encoding and decoding in place.
        for (std::string* text : {&model_parameters.run_title, &model_parameters.comment_1,
                                  &model_parameters.comment_2}) {
            tildes_to_blanks(*text);
        }
    }
    // Skipped after a failed create or write, so no replacement is committed.
    if (code == 0) code = writer.commit();
    if (code != 0) {
        // For example, code 5 gives " IERR =  5" (width 3).
        platform::windowing().main_window_write_line(std::string(CREATION_ERROR_TEXT) +
                                                     platform::format_integer(code, 3));
    }
}

// Back to 255 blanks, the program-start value.
void reset_parameter_file_writer() { parameter_write_path.assign(PARAMETER_PATH_LENGTH, ' '); }
