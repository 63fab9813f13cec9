/*
 * Builds and shows the report of invalid entries in a set-up dialog or a time series.
 * entry_error_flags holds, slot by slot, the invalid flags and the typed texts the report quotes.
 * report_setup_entry_errors picks a block by dialog or button id and writes its lines into a
 * freshly opened message window. It then shows a box whose text is the block's summary, or the
 * caller's summary when the id has no block. close_message_window closes that window and clears
 * the run_control flag the report sets.
 */
#include "shell/setup/entry_error_report.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "engine/series_table.h"
#include "files/parameter_file_format.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/setup/setup_dialog_ids.h"
#include "shell/setup/setup_refusals.h"

// The one set of flags and texts the report reads. reset_entry_error_flags puts it back to its
// default.
EntryErrorFlags entry_error_flags;

std::array<std::string, ENTRY_SLOT_COUNT> EntryErrorFlags::blank_texts() {
    std::array<std::string, ENTRY_SLOT_COUNT> texts;
    // Each slot starts as ENTRY_TEXT_LENGTH blanks, so typed_text of an untouched slot is empty.
    texts.fill(std::string(ENTRY_TEXT_LENGTH, ' '));
    return texts;
}

void EntryErrorFlags::keep_text(int slot, std::string_view typed) {
    // Stored blank-padded to ENTRY_TEXT_LENGTH, as blank_texts starts them.
    text(slot) = platform::blank_padded(typed, ENTRY_TEXT_LENGTH);
}

bool EntryErrorFlags::any_raised(int last_slot) const {
    // Slots count from 1 up to last_slot inclusive; a last_slot of 0 or less gives false.
    for (int slot = 1; slot <= last_slot; ++slot) {
        if (invalid(slot)) return true;
    }
    return false;
}

void reset_entry_error_flags() { entry_error_flags = EntryErrorFlags{}; }

void close_message_window() {
    platform::windowing().close_text_window(platform::MESSAGE_WINDOW_UNIT);
    // Cleared with the close so the flag matches the window.
    run_control.message_window_open = false;
}

namespace {

constexpr std::string_view INVALID_TAIL = "  is invalid";
constexpr std::string_view GENERAL_STORE_LINE =
    " General error in splined time series.  Check data entered or data file";

// The typed text of a slot without its leading and trailing blanks.
std::string_view typed_text(int slot) {
    // The view points into the stored text, so it stays valid only until that slot's text is
    // replaced. An all-blank slot gives an empty view.
    std::string_view text = entry_error_flags.text(slot);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return platform::trim_trailing_blanks(text.substr(first));
}

// For example, the label " TOLERANCE dialog entry:  " with "abc" typed gives " TOLERANCE dialog
// entry:  abc  is invalid".
std::string entry_line(std::string_view label, int slot) {
    std::string line(label);
    line += typed_text(slot);
    line += INVALID_TAIL;
    return line;
}

using Lines = std::vector<std::string>;

// Slots 1 to MONTHS_PER_YEAR stand for months. Each invalid month adds four lines: the month label
// with the month number, the rule line, the entry line and an empty line.
Lines time_series_lines(int32_t series) {
    const SeriesReportLabels& labels = series_facts(series).report;
    Lines lines;
    for (int month = 1; month <= MONTHS_PER_YEAR; ++month) {
        if (!entry_error_flags.invalid(month)) continue;
        lines.push_back(std::string(labels.month_label) + platform::format_integer(month, 2));
        lines.emplace_back(labels.rule_line);
        lines.push_back(entry_line(labels.entry_label, month));
        lines.emplace_back();
    }
    // Without a failed store, the report is just the month lines.
    if (!entry_error_flags.series_store_failed) return lines;
    if (series == MIXED_LAYER_DEPTH) {
        lines.emplace_back(" Error in splined Mixed Layer Depth time series");
        lines.emplace_back("  LD >= MLD");
    } else if (series == LAKE_DEPTH) {
        lines.emplace_back(" Error in splined Lake Depth time series");
        lines.emplace_back("  LD < MLD");
        lines.emplace_back("  It is possible you need to reset MLD before setting LD");
    }
    // Follows the depth-specific lines when there are any, and ends every failed-store report.
    lines.emplace_back(GENERAL_STORE_LINE);
    return lines;
}

// The group of a numeric field: an optional empty line before the rule line, an
// optional empty line after it, the entry line, and `closing_blank_lines` empty lines.
struct FieldGroup {
    int slot;
    std::string_view rule_line;
    std::string_view entry_label;
    bool blank_after_rule;
    // The runtime fields use 3 here; the initial-concentration field uses 0.
    int closing_blank_lines;
};

// For example, runtime slot 1 adds seven lines: an empty line, the rule line, an empty line, the
// entry line and three empty lines.
void append_field_group(Lines& lines, const FieldGroup& group) {
    if (!entry_error_flags.invalid(group.slot)) return;
    lines.emplace_back();
    lines.emplace_back(group.rule_line);
    if (group.blank_after_rule) lines.emplace_back();
    lines.push_back(entry_line(group.entry_label, group.slot));
    lines.insert(lines.end(), static_cast<std::size_t>(group.closing_blank_lines), std::string());
}

// Slots 1 to 3 are the numeric fields. Slot 4 is the point-count limit, which quotes no text. The
// line-end slots follow from RUNTIME_LINE_END_FIRST_SLOT, one for each title field name.
Lines runtime_lines() {
    Lines lines;
    append_field_group(lines, {1, " Error reading TOTAL RUNTIME.  Runtime must be numeric and >0",
                               " TOTAL RUNTIME dialog entry:  ", true, 3});
    append_field_group(lines,
                       {2, " Error reading OUTPUT TIMESTEP.  Timestep must be numeric and >0",
                        " OUTPUT TIMESTEP dialog entry:  ", true, 3});
    append_field_group(lines, {3, " Error reading TOLERANCE.  Tolerance must be numeric and >0",
                               " TOLERANCE dialog entry:  ", true, 3});
    if (entry_error_flags.invalid(4)) {
        lines.emplace_back();
        lines.emplace_back("Total Time/Time Step exceeds 10,000 data points");
        lines.emplace_back("Modify TOTAL TIME and TIME STEP accordingly");
    }
    // The title or a comment holds a line end; its text is not quoted.
    for (std::size_t i = 0; i < TITLE_FIELD_NAMES.size(); ++i) {
        if (!entry_error_flags.invalid(RUNTIME_LINE_END_FIRST_SLOT + static_cast<int>(i))) continue;
        lines.emplace_back();
        lines.push_back(" Error reading " + std::string(TITLE_FIELD_NAMES[i]) +
                        std::string(TITLE_LINE_END_RULE));
    }
    return lines;
}

// Slot numbers restart at 1 in each dialog's block, so block_of's choice by id decides which field
// a slot means.
Lines meteorological_lines() {
    Lines lines;
    append_field_group(
        lines, {1, " Error reading relative humidity.  R.H. must be numeric, <100 and >=0",
                " RELATIVE HUMIDITY dialog entry:  ", false, 3});
    return lines;
}

Lines voc_lines() {
    Lines lines;
    append_field_group(lines,
                       {1, " Error reading MOLECULAR WEIGHT.  Weight must be numeric and >0",
                        " MOLECULAR WEIGHT dialog entry:  ", false, 3});
    // Ends the report with no closing empty lines.
    append_field_group(
        lines, {2, " Error reading INITIAL CONCENTRATION.  Concentration must be numeric and >=0",
                " INITIAL CONCENTRATION dialog entry:  ", true, 0});
    return lines;
}

// A block of the report: the message window's title, its lines and the box's text.
struct ReportBlock {
    std::string_view window_title;
    Lines lines;
    std::string_view summary;
};

// The three parameter dialogs are matched first. Any other id is tried as a series button, and an
// id that is neither gives no block.
std::optional<ReportBlock> block_of(int32_t id) {
    switch (id) {
    case RUNTIME_PARAMETERS_DIALOG:
        return ReportBlock{"RUNTIME PARAMETER INPUT ERRORS", runtime_lines(),
                           " Error in runtime parameters\nCheck error window and re-enter"};
    case METEOROLOGICAL_DIALOG:
        return ReportBlock{
            "METEOROLOGICAL PARAMETER INPUT ERROR", meteorological_lines(),
            " Error in meteorological parameters\nCheck error window and re-enter"};
    case VOC_PARAMETERS_DIALOG:
        return ReportBlock{"VOC PARAMETER INPUT ERRORS", voc_lines(),
                           " Error in VOC parameters\nCheck error window and re-enter"};
    default:
        break;
    }
    const std::optional<int32_t> series = series_of_button(id);
    if (!series) return std::nullopt;
    return ReportBlock{"TIME SERIES INPUT ERRORS", time_series_lines(*series),
                       " Error in time series\nCheck error window and re-enter"};
}

// The window of a new report replaces one still open from an earlier report, so that
// every line it shows belongs to the box now on screen.
void write_message_window(const ReportBlock& block) {
    platform::WindowingBackend& windowing = platform::windowing();
    // Closing first means a new window is opened even when one from an earlier report is still
    // open.
    windowing.close_text_window(platform::MESSAGE_WINDOW_UNIT);
    windowing.open_text_window(platform::MESSAGE_WINDOW_UNIT, block.window_title);
    for (const std::string& line : block.lines) {
        windowing.write_text_window(platform::MESSAGE_WINDOW_UNIT, line);
    }
}

}  // namespace

void report_setup_entry_errors(int32_t id, std::string_view summary) {
    // The caption is set before the block is chosen. The text set below is the block's summary
    // when a block exists, or the caller's summary otherwise.
    set_message_caption(SETUP_ERROR_CAPTION);
    if (const std::optional<ReportBlock> block = block_of(id)) {
        write_message_window(*block);
        summary = block->summary;
    }
    set_message_text(summary);
    // Set on every call, whether or not a block was written.
    run_control.message_window_open = true;
    // The box comes last, after the caption and text buffers are filled.
    show_message_from_buffers(platform::MESSAGE_EXCLAMATION);
}
