#include "engine/results_file.h"

#include "engine/exchange.h"
#include "engine/forcing_evaluation.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "platform/field_format.h"
#include "platform/text_files.h"
#include "platform/windowing.h"

ResultsFile results_file;

const std::string_view RESULTS_HEADER =
    "   Time    C(Epil)(ug/L) C(Hypol)(ug/L)  VolEpi(m^3)   VolHyp(m^3)"
    "  U(m/s)  Tw    kL(m/d)  MLD    dMLD/dt    Input      Cs            Cair    "
    "  Evap(mm/day)  Case   InHeight      outheight     inflow        outflow  "
    "     iexchange     makeup        makeup_mass     LakeArea";

namespace {

// The open results file; written only by the run.
platform::TextFileWriter writer;
// results_path as it was when the open file was created.
std::string open_file_path(RESULTS_PATH_LENGTH, ' ');

// The lines of the open file: those written, and those that could not be.
struct LineTally {
    int written = 0;
    int lost = 0;
    double first_lost_time = 0.0;  // output time of the first line lost (days)
};
LineTally line_tally;

void write_whole_line(std::string_view line, double t) {
    if (writer.write_record(line) == 0) {
        ++line_tally.written;
        return;
    }
    if (line_tally.lost == 0) line_tally.first_lost_time = t;
    ++line_tally.lost;
}

void show_results_file_error(const std::string& text) {
    platform::windowing().message_box(text, RESULTS_FILE_ERROR_CAPTION,
                                      platform::MESSAGE_EXCLAMATION);
}

// The name of the open file as the user gave it.
std::string_view open_file_name() { return platform::trim_trailing_blanks(open_file_path); }

// Closes the file: 0, or the code of the failure of the flush to the device or of the
// close itself.
int flush_and_close() {
    const int flushed = writer.flush();
    const int closed = writer.close();
    return flushed != 0 ? flushed : closed;
}

// What the closing box tells, if anything: the file removed, a failed write-back, or lines
// that were not written.
std::string closing_trouble(bool still_named, int write_back) {
    if (!still_named) return results_removed_while_written_text(open_file_name());
    if (write_back != 0) return results_write_back_failed_text(line_tally.written);
    if (line_tally.lost != 0) {
        return results_incomplete_text(line_tally.first_lost_time, line_tally.lost);
    }
    return {};
}

// A concentration c (mol/m^3) in ug/L: c x molecular weight x 1000.
double in_micrograms_per_litre(double c) {
    return c * model_parameters.molecular_weight * 1000.0;
}

// Whether the file may be created: no file of that name, or Yes to the overwrite question.
bool may_replace_existing(std::string_view name) {
    if (!platform::file_exists(name)) return true;
    const int answer = platform::windowing().message_box(
        " That file already exists!\nOverwrite and continue?", " ERROR OPENING FILE ",
        platform::MESSAGE_YES_NO);
    return answer == platform::ANSWER_YES;
}

// Deletes an existing file of that name, then creates the file: 0 or the code of the
// step that failed.
int create_results_file(std::string_view name) {
    if (platform::file_exists(name)) {
        const int status = platform::remove_file(name);
        if (status != 0) return status;
    }
    return writer.create_new(name);
}

// After No to replacing a file, a file chosen before stays the one that the next run
// writes; results_path names it again, so that the run's closing box shows that file.
void keep_naming_the_open_file() {
    if (results_file.results_file_open) results_file.results_path = open_file_path;
}

// Time (days) in the 8 characters of F8.2, or with one or no decimal where the time needs
// their room (from 100,000 days, past 273 years of run); from 10^7 days on, whole with a
// blank in front, in the width it needs.
std::string time_field(double t) {
    for (int decimals = 2; decimals >= 0; --decimals) {
        std::string field = platform::format_fixed(t, 8, decimals);
        if (field.front() != '*') return field;
    }
    for (int width = 10;; ++width) {
        std::string field = platform::format_fixed(t, width, 0);
        if (field.front() == ' ') return field;
    }
}

}  // namespace

void open_results_file() {
    const std::string_view name = results_file.results_path;
    if (!may_replace_existing(name)) {
        keep_naming_the_open_file();
        return;
    }
    writer.close();  // an earlier choice not yet written stays empty
    results_file.results_file_open = false;
    line_tally = LineTally{};
    const int status = create_results_file(name);
    if (status != 0) {
        platform::windowing().main_window_write_line(" IERR =" +
                                                     platform::format_integer(status, 3));
        return;
    }
    results_file.results_file_open = true;
    open_file_path = results_file.results_path;
}

bool results_file_still_there() {
    if (writer.still_named()) return true;
    show_results_file_error(results_removed_before_run_text(open_file_name()));
    writer.close();
    results_file.results_file_open = false;
    line_tally = LineTally{};
    return false;
}

void write_results_header() { write_whole_line(RESULTS_HEADER, 0.0); }

ResultsLineFields results_line_fields(double t, std::span<const double> y) {
    using platform::format_exponent;
    using platform::format_fixed;
    const StepDiagnostics& d = step_diagnostics();
    return {
        time_field(t),                                                  // Time (days)
        format_exponent(in_micrograms_per_litre(y[C_EPI]), 14, 4),      // C(Epil) (ug/L)
        format_exponent(in_micrograms_per_litre(y[C_HYP]), 14, 4),      // C(Hypol) (ug/L)
        format_exponent(y[V_EPI], 14, 4),                               // VolEpi (m^3)
        format_exponent(y[V_HYP], 14, 4),                               // VolHyp (m^3)
        format_fixed(series_value_at(WIND_SPEED, t), 8, 2),             // U (m/s)
        format_fixed(series_value_at(WATER_TEMPERATURE, t), 8, 2),      // Tw (degrees C)
        format_fixed(transfer_velocity(t), 9, 4),                       // kL (m/day)
        format_fixed(mixed_layer_depth(t), 6, 1),                       // MLD (m)
        format_exponent(mixed_layer_depth_rate(t), 11, 3),              // dMLD/dt (m/day)
        format_exponent(voc_input_rate(t), 11, 3),                      // Input (mol/day)
        format_exponent(in_micrograms_per_litre(equilibrium_concentration(t)), 11, 3),  // Cs
        format_exponent(series_value_at(ATM_VOC_CONC, t), 12, 3),       // Cair (ppbv)
        format_exponent(evaporation_rate(t), 14, 4),                    // Evap (mm/day)
        platform::format_integer(d.flow_case, 5),                       // Case
        format_exponent(d.in_height, 14, 4),                            // InHeight (m)
        format_exponent(d.out_height, 14, 4),                           // outheight (m)
        format_exponent(d.inflow, 14, 4),                               // inflow (m^3/day)
        format_exponent(d.outflow, 14, 4),                              // outflow (m^3/day)
        format_exponent(d.iexchange, 14, 4),                            // iexchange (m^3/day)
        format_exponent(d.makeup, 14, 4),                               // makeup (m^3/day)
        format_exponent(d.makeup_mass, 14, 4),                          // makeup_mass (mol/day)
        format_exponent(la_func(t), 14, 4),                             // LakeArea (m^2)
    };
}

void write_results_line(double t, std::span<const double> y) {
    std::string line;
    line.reserve(RESULTS_LINE_LENGTH);
    for (const std::string& field : results_line_fields(t, y)) line += field;
    write_whole_line(line, t);
}

std::string results_incomplete_text(double first_time, int missing_lines) {
    std::string time = platform::format_fixed(first_time, 12, 2);
    time.erase(0, time.find_first_not_of(' '));
    return " Results file is incomplete!\nWriting failed from time " + time +
           " days\n" + std::to_string(missing_lines) +
           (missing_lines == 1 ? " line was not written" : " lines were not written");
}

std::string results_write_back_failed_text(int written_lines) {
    return " Results file is incomplete!\nWriting to the disk failed at the close\n" +
           (written_lines == 1 ? std::string("The 1 line written may be lost")
                               : "Any of the " + std::to_string(written_lines) +
                                     " lines written may be lost");
}

std::string results_removed_before_run_text(std::string_view path) {
    return " Results file was removed since it was named!\nNo results can be written to\n" +
           std::string(path);
}

std::string results_removed_while_written_text(std::string_view path) {
    return " Results file was removed while it was written!\nThe results are not in\n" +
           std::string(path);
}

bool close_results_file() {
    if (!writer.is_open()) {
        results_file.results_file_open = false;
        return false;
    }
    const bool still_named = writer.still_named();
    const int write_back = flush_and_close();
    results_file.results_file_open = false;
    const std::string trouble = closing_trouble(still_named, write_back);
    line_tally = LineTally{};
    if (!trouble.empty()) show_results_file_error(trouble);
    return still_named;
}

void reset_results_file() {
    writer.close();
    line_tally = LineTally{};
    results_file = ResultsFile{};
    open_file_path = results_file.results_path;
}
