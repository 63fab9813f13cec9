#include "shell/setup/entry_error_report.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/setup/setup_refusals.h"

EntryErrorFlags entry_error_flags;

std::array<std::string, ENTRY_SLOT_COUNT> EntryErrorFlags::blank_texts() {
    std::array<std::string, ENTRY_SLOT_COUNT> texts;
    texts.fill(std::string(ENTRY_TEXT_LENGTH, ' '));
    return texts;
}

void EntryErrorFlags::keep_text(int slot, std::string_view typed) {
    text(slot) = platform::blank_padded(typed, ENTRY_TEXT_LENGTH);
}

bool EntryErrorFlags::any_raised(int last_slot) const {
    for (int slot = 1; slot <= last_slot; ++slot) {
        if (invalid(slot)) return true;
    }
    return false;
}

void reset_entry_error_flags() { entry_error_flags = EntryErrorFlags{}; }

void close_message_window() {
    platform::windowing().close_text_window(platform::MESSAGE_WINDOW_UNIT);
    run_control.message_window_open = false;
}

namespace {

constexpr std::string_view INVALID_TAIL = "  is invalid";
constexpr std::string_view GENERAL_STORE_LINE =
    " General error in splined time series.  Check data entered or data file";

constexpr int32_t VOC_DIALOG = 102;
constexpr int32_t METEOROLOGICAL_DIALOG = 103;
constexpr int32_t RUNTIME_DIALOG = 110;

// The labels of one series in the time-series block.
struct SeriesReportLabels {
    SeriesIndex series;
    int32_t control_id;          // the Enter Data button
    int32_t other_control_id;    // an Enter Series button that reports the same, or 0
    std::string_view month_label;
    std::string_view rule_line;
    std::string_view entry_label;
};

constexpr std::array<SeriesReportLabels, SERIES_COUNT> SERIES_REPORT_LABELS{{
    {WATER_TEMPERATURE, 1062, 0, " Error reading Water Surface Temperature for Month: ",
     "  Temperature must be numeric", " Water Surface Temperature dialog entry:  "},
    {LAKE_DEPTH, 1063, 0, " Error reading Lake Depth for Month: ",
     "  LD must be numeric and LD <= Max LD in LakeArea", " Lake Depth dialog entry:  "},
    {MIXED_LAYER_DEPTH, 1061, 0, " Error reading Mixed-Layer Depth for Month: ",
     "  MLD must be numeric and LakeDepth >= MLD >= 0", " Mixed-Layer Depth dialog entry:  "},
    {INFLOW_VOLUME, 1054, 0, " Error reading Lake Inflow for Month: ",
     "  Inflow must be numeric and >= 0", " Lake Inflow dialog entry:  "},
    {OUTFLOW_VOLUME, 1068, 0, " Error reading Lake Outflow for Month: ",
     "  Outflow must be numeric and >= 0", " Lake Outflow dialog entry:  "},
    {INFLOW_HEIGHT, 1187, 0, " Error reading Lake Inflow Height for Month: ",
     "  Inflow height must be numeric and > 0", " Lake Inflow Height dialog entry:  "},
    {OUTFLOW_HEIGHT, 1186, 0, " Error reading Lake Outflow Height for Month: ",
     "  Outflow height must be numeric and > 0", " Lake Outflow Height dialog entry:  "},
    {AIR_TEMPERATURE, 1018, 0, " Error reading Air Temperature for Month: ",
     "  Temperature must be numeric", " Air Temperature dialog entry:  "},
    {WIND_SPEED, 1017, 0, " Error reading Wind Speed for Month: ",
     "  Wind Speed must be numeric and >0", " Wind Speed dialog entry:  "},
    {ATM_PRESSURE, 1019, 0, " Error reading Atm. Pressure for Month: ",
     "  Pressure must be numeric and >0.0", " Atm. Pressure dialog entry:  "},
    {VOC_INPUT, 1014, 1151, " Error reading VOC Input for Month: ",
     "  VOC Input must be numeric and >0", " VOC Input dialog entry:  "},
    {ATM_VOC_CONC, 1065, 1089, " Error reading Atm. VOC Concentration for Month: ",
     "  Concentration must be numeric", " Atm. VOC Concentration dialog entry:  "},
    {EPILIMNION_LOSS_RATE, 1207, 0, " Error reading Epilimnion Loss Rate for Month: ",
     "  Concentration must be numeric and >= 0.0", " Epilimnion Loss Rate dialog entry:  "},
    {HYPOLIMNION_LOSS_RATE, 1211, 0, " Error reading Hypolimnion Loss Rate for Month: ",
     "  Concentration must be numeric and >= 0.0", " Hypolimnion Loss Rate dialog entry:  "},
}};

const SeriesReportLabels* series_labels_of(int32_t id) {
    for (const SeriesReportLabels& labels : SERIES_REPORT_LABELS) {
        if (id == labels.control_id || id == labels.other_control_id) return &labels;
    }
    return nullptr;
}

// The typed text of a slot without its leading and trailing blanks.
std::string_view typed_text(int slot) {
    std::string_view text = entry_error_flags.text(slot);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return platform::trim_trailing_blanks(text.substr(first));
}

std::string entry_line(std::string_view label, int slot) {
    std::string line(label);
    line += typed_text(slot);
    line += INVALID_TAIL;
    return line;
}

using Lines = std::vector<std::string>;

Lines time_series_lines(const SeriesReportLabels& labels) {
    Lines lines;
    for (int month = 1; month <= MONTHS_PER_YEAR; ++month) {
        if (!entry_error_flags.invalid(month)) continue;
        lines.push_back(std::string(labels.month_label) + platform::format_integer(month, 2));
        lines.emplace_back(labels.rule_line);
        lines.push_back(entry_line(labels.entry_label, month));
        lines.emplace_back();
    }
    if (!entry_error_flags.series_store_failed) return lines;
    if (labels.series == MIXED_LAYER_DEPTH) {
        lines.emplace_back(" Error in splined Mixed Layer Depth time series");
        lines.emplace_back("  LD >= MLD");
    } else if (labels.series == LAKE_DEPTH) {
        lines.emplace_back(" Error in splined Lake Depth time series");
        lines.emplace_back("  LD < MLD");
        lines.emplace_back("  It is possible you need to reset MLD before setting LD");
    }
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
    int closing_blank_lines;
};

void append_field_group(Lines& lines, const FieldGroup& group) {
    if (!entry_error_flags.invalid(group.slot)) return;
    lines.emplace_back();
    lines.emplace_back(group.rule_line);
    if (group.blank_after_rule) lines.emplace_back();
    lines.push_back(entry_line(group.entry_label, group.slot));
    lines.insert(lines.end(), static_cast<std::size_t>(group.closing_blank_lines), std::string());
}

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
    return lines;
}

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

std::optional<ReportBlock> block_of(int32_t id) {
    switch (id) {
    case RUNTIME_DIALOG:
        return ReportBlock{"RUNTIME PARAMETER INPUT ERRORS", runtime_lines(),
                           " Error in runtime parameters\nCheck error window and re-enter"};
    case METEOROLOGICAL_DIALOG:
        return ReportBlock{
            "METEOROLOGICAL PARAMETER INPUT ERROR", meteorological_lines(),
            " Error in meteorological parameters\nCheck error window and re-enter"};
    case VOC_DIALOG:
        return ReportBlock{"VOC PARAMETER INPUT ERRORS", voc_lines(),
                           " Error in VOC parameters\nCheck error window and re-enter"};
    default:
        break;
    }
    const SeriesReportLabels* labels = series_labels_of(id);
    if (labels == nullptr) return std::nullopt;
    return ReportBlock{"TIME SERIES INPUT ERRORS", time_series_lines(*labels),
                       " Error in time series\nCheck error window and re-enter"};
}

// The window of a new report replaces one still open from an earlier report, so that
// every line it shows belongs to the box now on screen.
void write_message_window(const ReportBlock& block) {
    platform::WindowingBackend& windowing = platform::windowing();
    windowing.close_text_window(platform::MESSAGE_WINDOW_UNIT);
    windowing.open_text_window(platform::MESSAGE_WINDOW_UNIT, block.window_title);
    for (const std::string& line : block.lines) {
        windowing.write_text_window(platform::MESSAGE_WINDOW_UNIT, line);
    }
}

}  // namespace

void report_setup_entry_errors(int32_t id, std::string_view summary) {
    set_message_caption(SETUP_ERROR_CAPTION);
    if (const std::optional<ReportBlock> block = block_of(id)) {
        write_message_window(*block);
        summary = block->summary;
    }
    set_message_text(summary);
    run_control.message_window_open = true;
    show_message_from_buffers(platform::MESSAGE_EXCLAMATION);
}
