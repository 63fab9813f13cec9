// Dialog 110 "Runtime Parameters": run length, output step and integrator tolerance, the
// test that the run stays within the chart's output points, and the run title and two
// comments, which only an OK without errors stores and which must fit on a line of the
// parameter file.
#include <algorithm>
#include <array>
#include <string>

#include "engine/constants.h"
#include "engine/model_data.h"
#include "files/parameter_file_format.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/scalar_parameters_shared.h"
#include "shell/setup/setup_dialog.h"
#include "shell/setup/setup_refusals.h"

using namespace scalar_parameters;

namespace {

constexpr int RUN_LENGTH_SLOT = 1;
constexpr int OUTPUT_STEP_SLOT = 2;
constexpr int TOLERANCE_SLOT = 3;
constexpr int OUTPUT_POINTS_SLOT = 4;  // no field of its own; also the title's text
constexpr int LAST_TEXT_SLOT = 6;
constexpr int LAST_SLOT = RUNTIME_LINE_END_FIRST_SLOT + 2;  // slots 7 to 9: line ends

// The three texts, their fields and the members they become, in slots 4 to 6.
struct TextField {
    int control_id;
    std::string ModelParameters::*member;
};
constexpr std::array<TextField, 3> TEXT_FIELDS{{
    {RUN_TITLE_EDIT, &ModelParameters::run_title},
    {COMMENT_1_EDIT, &ModelParameters::comment_1},
    {COMMENT_2_EDIT, &ModelParameters::comment_2},
}};
constexpr std::array<int, LAST_TEXT_SLOT> FIELD_OF_SLOT{
    RUN_LENGTH_EDIT, OUTPUT_STEP_EDIT, TOLERANCE_EDIT, RUN_TITLE_EDIT, COMMENT_1_EDIT,
    COMMENT_2_EDIT};

void fill_first_showing_texts() {
    const ModelParameters& p = model_parameters;
    const std::array<std::string, LAST_TEXT_SLOT> texts{
        platform::format_fixed_read_back(p.total_time_years, 12, 3),
        platform::format_fixed_read_back(p.output_step_days, 12, 4),
        platform::format_exponent_read_back(p.tolerance, 15, 4),
        p.run_title,
        p.comment_1,
        p.comment_2};
    for (int k = 1; k <= LAST_TEXT_SLOT; ++k) {
        entry_error_flags.keep_text(k, texts[static_cast<std::size_t>(k - 1)]);
    }
}

void show_runtime_dialog(platform::Dialog& dialog, bool first_showing) {
    show_setup_dialog(dialog, RUNTIME_PARAMETERS_DIALOG, [&](platform::Dialog& loaded) {
        loaded.attach(platform::DIALOG_OK, on_runtime_parameters_ok);
        loaded.attach(platform::DIALOG_CANCEL, on_runtime_parameters_cancel);
        if (first_showing) fill_first_showing_texts();
        for (int k = 1; k <= LAST_TEXT_SLOT; ++k) {
            loaded.set_text(FIELD_OF_SLOT[static_cast<std::size_t>(k - 1)], entry_error_flags.text(k));
        }
    });
}

// Reads the field of a slot: a real above 0 becomes the member, anything else raises
// the slot.
void read_positive(const platform::Dialog& dialog, int slot, double& member) {
    const int field = FIELD_OF_SLOT[static_cast<std::size_t>(slot - 1)];
    if (const std::optional<double> value =
            read_slot_passing(dialog, field, slot, [](double v) { return v > 0.0; })) {
        member = *value;
    }
}

// Raises the slot of each text that does not fit on a line of a parameter file.
void check_title_and_comments(const platform::Dialog& dialog) {
    for (std::size_t i = 0; i < TEXT_FIELDS.size(); ++i) {
        entry_error_flags.invalid(RUNTIME_LINE_END_FIRST_SLOT + static_cast<int>(i)) =
            !platform::fits_on_a_line(dialog.get_text(TEXT_FIELDS[i].control_id, SCALAR_FIELD_LENGTH));
    }
}

void store_title_and_comments(const platform::Dialog& dialog) {
    for (std::size_t i = 0; i < TEXT_FIELDS.size(); ++i) {
        std::string& text = entry_error_flags.text(OUTPUT_POINTS_SLOT + static_cast<int>(i));
        text = dialog.get_text(TEXT_FIELDS[i].control_id, SCALAR_FIELD_LENGTH);
        std::string& member = model_parameters.*TEXT_FIELDS[i].member;
        member = platform::blank_padded(text, TITLE_LENGTH);
        commas_to_semicolons(member, TITLE_LENGTH);
    }
}

}  // namespace

void commas_to_semicolons(std::string& text, std::size_t length) {
    const std::size_t checked = std::min(length, text.size());
    if (checked == 0) return;
    const std::size_t last = text.find_last_not_of(' ', checked - 1);
    if (last == std::string::npos) return;
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(last) + 1, ',', ';');
}

void on_runtime_parameters_menu(bool) {
    if (!setup_menu_may_start()) return;
    cancel_values.total_time_years = model_parameters.total_time_years;
    cancel_values.output_step_days = model_parameters.output_step_days;
    cancel_values.tolerance = model_parameters.tolerance;
    if (!refused_for_run_in_progress()) {
        platform::Dialog dialog;
        show_until_entries_pass(
            LAST_SLOT, [&](bool first) { show_runtime_dialog(dialog, first); },
            [] { report_setup_entry_errors(RUNTIME_PARAMETERS_DIALOG); });
    }
    close_message_window();
}

void on_runtime_parameters_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    ModelParameters& p = model_parameters;
    read_positive(dialog, RUN_LENGTH_SLOT, p.total_time_years);
    read_positive(dialog, OUTPUT_STEP_SLOT, p.output_step_days);
    read_positive(dialog, TOLERANCE_SLOT, p.tolerance);
    // With the values now held: a field that failed keeps its earlier value here.
    entry_error_flags.invalid(OUTPUT_POINTS_SLOT) =
        p.total_time_years * DAYS_PER_YEAR / p.output_step_days > MAX_OUTPUT_POINTS;
    check_title_and_comments(dialog);
    if (!entry_error_flags.any_raised(LAST_SLOT)) store_title_and_comments(dialog);
    close_with_ok(dialog);
}

void on_runtime_parameters_cancel(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    model_parameters.total_time_years = cancel_values.total_time_years;
    model_parameters.output_step_days = cancel_values.output_step_days;
    model_parameters.tolerance = cancel_values.tolerance;
    clear_slots(RUN_LENGTH_SLOT, LAST_SLOT);
    close_with_ok(dialog);
}
