#pragma once
// What the program knows of each of the fourteen forcing series, one row per series in
// SeriesIndex order: the texts its dialogs, report and graph show, the ids of its controls
// in the set-up dialogs, and the rule its values must meet. Every place that needs one of
// these facts reads it here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/model_data.h"

// The rule a series' values meet wherever they are typed or read (a month of dialog 105,
// the 365 days they spread to, a series data file, a parameter file): a range, and for the
// two depths a test against each other and the lake besides. The two depths meet each
// other day by day on the days their points spread to, as the run reads them.
enum class DepthTest {
    NONE,
    LAKE_DEPTH,         // not deeper than the profile's first row, not above the MLD on any day
    MIXED_LAYER_DEPTH,  // not deeper than the lake on any day
};

struct ValueRule {
    double lowest;        // v >= lowest, or v > lowest where lowest_excluded
    bool lowest_excluded;
    double highest;       // v <= highest
    DepthTest depth;
};

inline constexpr double NO_UPPER_BOUND = std::numeric_limits<double>::infinity();

// v >= 0, no upper bound: flows, heights, VOC input and concentration, loss rates.
inline constexpr ValueRule NOT_NEGATIVE{.lowest = 0.0, .lowest_excluded = false,
                                        .highest = NO_UPPER_BOUND, .depth = DepthTest::NONE};

// The three status labels of a series in its parent dialog.
struct SeriesStatusLabels {
    int current_data;
    int data_needed;
    int entry_needed;
};

// The controls of a series' row in dialog 117 (Time Series Setup).
struct GridStepRow {
    std::array<int, 3> boxes;  // [g - 1]: the box of grid step g (Monthly, Weekly, Daily)
    int status_label;          // "OK" or "ERR"
    int series_data_label;     // the grid of the points held
};

// The lines of a series in the time-series block of the entry error report.
struct SeriesReportLabels {
    std::string_view month_label;
    std::string_view rule_line;
    std::string_view entry_label;
};

struct SeriesFacts {
    SeriesIndex series;
    int32_t enter_button;          // "Enter Data" of its parent dialog (112, 103 or 102)
    int32_t enter_series_button;   // "Enter Series" of dialog 116, or 0
    std::string_view monthly_title;  // title of dialog 105
    std::string_view short_unit;     // beside each month of dialog 105
    std::string_view file_title;     // "Time Series Being Entered" of dialog 118
    std::string_view long_unit;      // "Data units needed by model:" of dialog 118
    std::string_view refusal_hint;   // after a data file refused in dialog 118
    std::string_view graph_title;    // of the series graph
    std::string_view graph_unit;     // of the series graph's value axis
    SeriesReportLabels report;
    ValueRule rule;
    SeriesStatusLabels status_labels;
    GridStepRow grid_row;
};

inline constexpr std::array<SeriesFacts, SERIES_COUNT> SERIES_TABLE{{
    {.series = WATER_TEMPERATURE,
     .enter_button = 1062,
     .enter_series_button = 0,
     .monthly_title = "Epilimnion Temperature",
     .short_unit = "deg-C",
     .file_title = "Epilimnion Temperature Time Series File Entry",
     .long_unit = "degrees Celsius",
     .refusal_hint = "\nPossible errors are non-numeric data",
     .graph_title = "Epilimnion Temp.",
     .graph_unit = "deg-C",
     .report = {.month_label = " Error reading Water Surface Temperature for Month: ",
                .rule_line = "  Temperature must be numeric, >= -15 and <= 100",
                .entry_label = " Water Surface Temperature dialog entry:  "},
     .rule = {.lowest = -15.0, .lowest_excluded = false,
              .highest = 100.0, .depth = DepthTest::NONE},  // deg C
     .status_labels = {.current_data = 1147, .data_needed = 1148, .entry_needed = 1150},
     .grid_row = {.boxes = {1093, 1094, 1095}, .status_label = 1109, .series_data_label = 1131}},
    {.series = LAKE_DEPTH,
     .enter_button = 1063,
     .enter_series_button = 0,
     .monthly_title = "Lake Depth",
     .short_unit = "m",
     .file_title = "Lake Depth Time Series File Entry",
     .long_unit = "meters",
     .refusal_hint = "\nPossible errors are LD<MLD, LD<0, non-numeric data"
                     "\nIt is possible you need to reset MLD before LD",
     .graph_title = "Lake Depth",
     .graph_unit = "meters",
     .report = {.month_label = " Error reading Lake Depth for Month: ",
                .rule_line = "  LD must be numeric and LD <= Max LD in LakeArea",
                .entry_label = " Lake Depth dialog entry:  "},
     .rule = {.lowest = 0.0, .lowest_excluded = true,
              .highest = NO_UPPER_BOUND, .depth = DepthTest::LAKE_DEPTH},  // m
     .status_labels = {.current_data = 1178, .data_needed = 1153, .entry_needed = 1154},
     .grid_row = {.boxes = {1118, 1119, 1120}, .status_label = 1121, .series_data_label = 1137}},
    {.series = MIXED_LAYER_DEPTH,
     .enter_button = 1061,
     .enter_series_button = 0,
     .monthly_title = "Epilimnion Depth",
     .short_unit = "m",
     .file_title = "Epilimnion Depth Time Series File Entry",
     .long_unit = "meters",
     .refusal_hint = "\nPossible errors are MLD<0, LD<MLD, non-numeric data",
     .graph_title = "Mixed-Layer Depth",
     .graph_unit = "meters",
     .report = {.month_label = " Error reading Mixed-Layer Depth for Month: ",
                .rule_line = "  MLD must be numeric and LakeDepth >= MLD >= 0",
                .entry_label = " Mixed-Layer Depth dialog entry:  "},
     .rule = {.lowest = 0.0, .lowest_excluded = false,
              .highest = NO_UPPER_BOUND, .depth = DepthTest::MIXED_LAYER_DEPTH},  // m
     .status_labels = {.current_data = 1177, .data_needed = 1146, .entry_needed = 1180},
     .grid_row = {.boxes = {1090, 1091, 1092}, .status_label = 1108, .series_data_label = 1130}},
    {.series = INFLOW_VOLUME,
     .enter_button = 1054,
     .enter_series_button = 0,
     .monthly_title = "Lake Inflow Volume",
     .short_unit = "m^3/day",
     .file_title = "Lake Inflow Volume Time Series File Entry",
     .long_unit = "cubic meters per day",
     .refusal_hint = "\nPossible errors are Inflow<0, non-numeric data",
     .graph_title = "Inflow Volume",
     .graph_unit = "meters^3/day",
     .report = {.month_label = " Error reading Lake Inflow for Month: ",
                .rule_line = "  Inflow must be numeric and >= 0",
                .entry_label = " Lake Inflow dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1182, .data_needed = 1155, .entry_needed = 1156},
     .grid_row = {.boxes = {1122, 1123, 1124}, .status_label = 1125, .series_data_label = 1138}},
    {.series = OUTFLOW_VOLUME,
     .enter_button = 1068,
     .enter_series_button = 0,
     .monthly_title = "Lake Outflow Volume",
     .short_unit = "m^3/day",
     .file_title = "Lake Outflow Volume Time Series File Entry",
     .long_unit = "cubic meters per day",
     .refusal_hint = "\nPossible errors are Outflow<0, non-numeric data",
     .graph_title = "Outflow Volume",
     .graph_unit = "meters^3/day",
     .report = {.month_label = " Error reading Lake Outflow for Month: ",
                .rule_line = "  Outflow must be numeric and >= 0",
                .entry_label = " Lake Outflow dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1161, .data_needed = 1157, .entry_needed = 1158},
     .grid_row = {.boxes = {1126, 1127, 1128}, .status_label = 1129, .series_data_label = 1139}},
    {.series = INFLOW_HEIGHT,
     .enter_button = 1187,
     .enter_series_button = 0,
     .monthly_title = "Lake Inflow Height (From Lake Bottom)",
     .short_unit = "m",
     .file_title = "Lake Inflow Height Time Series File Entry",
     .long_unit = "meters",
     .refusal_hint = "\nPossible errors are Inflow Height<0, non-numeric data",
     .graph_title = "Inflow Height",
     .graph_unit = "meters",
     .report = {.month_label = " Error reading Lake Inflow Height for Month: ",
                .rule_line = "  Inflow height must be numeric and > 0",
                .entry_label = " Lake Inflow Height dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1201, .data_needed = 1200, .entry_needed = 1199},
     .grid_row = {.boxes = {1194, 1195, 1196}, .status_label = 1197, .series_data_label = 1198}},
    {.series = OUTFLOW_HEIGHT,
     .enter_button = 1186,
     .enter_series_button = 0,
     .monthly_title = "Lake Outflow Height (From Lake Bottom)",
     .short_unit = "m",
     .file_title = "Lake Outflow Height Time Series File Entry",
     .long_unit = "meters",
     .refusal_hint = "\nPossible errors are Outflow Height<0, non-numeric data",
     .graph_title = "Outflow Height",
     .graph_unit = "meters",
     .report = {.month_label = " Error reading Lake Outflow Height for Month: ",
                .rule_line = "  Outflow height must be numeric and > 0",
                .entry_label = " Lake Outflow Height dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1204, .data_needed = 1203, .entry_needed = 1202},
     .grid_row = {.boxes = {1140, 1141, 1142}, .status_label = 1143, .series_data_label = 1206}},
    {.series = AIR_TEMPERATURE,
     .enter_button = 1018,
     .enter_series_button = 0,
     .monthly_title = "Air Temperature",
     .short_unit = "deg-C",
     .file_title = "Air Temperature Time Series File Entry",
     .long_unit = "degrees Celsius",
     .refusal_hint = "\nPossible errors are non-numeric data",
     .graph_title = "Air Temperature",
     .graph_unit = "deg-C",
     .report = {.month_label = " Error reading Air Temperature for Month: ",
                .rule_line = "  Temperature must be numeric, >= -100 and <= 100",
                .entry_label = " Air Temperature dialog entry:  "},
     .rule = {.lowest = -100.0, .lowest_excluded = false,
              .highest = 100.0, .depth = DepthTest::NONE},  // deg C
     .status_labels = {.current_data = 1174, .data_needed = 1171, .entry_needed = 1173},
     .grid_row = {.boxes = {1096, 1097, 1098}, .status_label = 1110, .series_data_label = 1132}},
    {.series = WIND_SPEED,
     .enter_button = 1017,
     .enter_series_button = 0,
     .monthly_title = "Wind Speed",
     .short_unit = "m/s",
     .file_title = "Wind Speed Time Series File Entry",
     .long_unit = "meters per second",
     .refusal_hint = "\nPossible errors are wind speed<0, non-numeric data",
     .graph_title = "Wind Speed",
     .graph_unit = "meters/second",
     .report = {.month_label = " Error reading Wind Speed for Month: ",
                .rule_line = "  Wind Speed must be numeric, >= 0 and <= 100",
                .entry_label = " Wind Speed dialog entry:  "},
     .rule = {.lowest = 0.0, .lowest_excluded = false,
              .highest = 100.0, .depth = DepthTest::NONE},  // m/s
     .status_labels = {.current_data = 1172, .data_needed = 1169, .entry_needed = 1170},
     .grid_row = {.boxes = {1099, 1100, 1101}, .status_label = 1111, .series_data_label = 1133}},
    {.series = ATM_PRESSURE,
     .enter_button = 1019,
     .enter_series_button = 0,
     .monthly_title = "Atmospheric Pressure",
     .short_unit = "Atm.",
     .file_title = "Atm. Pressure Time Series File Entry",
     .long_unit = "Atmospheres",
     .refusal_hint = "\nPossible errors are Atm. Pressure<0, non-numeric data",
     .graph_title = "Atmos. Press.",
     .graph_unit = "Atmospheres",
     .report = {.month_label = " Error reading Atm. Pressure for Month: ",
                .rule_line = "  Pressure must be numeric, > 0 and <= 2",
                .entry_label = " Atm. Pressure dialog entry:  "},
     .rule = {.lowest = 0.0, .lowest_excluded = true,
              .highest = 2.0, .depth = DepthTest::NONE},  // atm
     .status_labels = {.current_data = 1145, .data_needed = 1176, .entry_needed = 1175},
     .grid_row = {.boxes = {1114, 1115, 1116}, .status_label = 1117, .series_data_label = 1136}},
    {.series = VOC_INPUT,
     .enter_button = 1014,
     .enter_series_button = 1151,
     .monthly_title = "Direct VOC Input to Epilimnion",
     .short_unit = "kg/month",
     .file_title = "VOC Input Time Series File Entry",
     .long_unit = "kilograms per week",
     .refusal_hint = "\nPossible errors are VOC Input<0, non-numeric data",
     .graph_title = "Epilimnion VOC Input",
     .graph_unit = "kg/day",
     .report = {.month_label = " Error reading VOC Input for Month: ",
                .rule_line = "  VOC Input must be numeric and >0",
                .entry_label = " VOC Input dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1183, .data_needed = 1149, .entry_needed = 1181},
     .grid_row = {.boxes = {1102, 1103, 1104}, .status_label = 1112, .series_data_label = 1134}},
    {.series = ATM_VOC_CONC,
     .enter_button = 1065,
     .enter_series_button = 1089,
     .monthly_title = "Atmospheric VOC Concentration",
     .short_unit = "ppbv",
     .file_title = "Atm. VOC Conc. Time Series File Entry",
     .long_unit = "Part-per-billion by volume",
     .refusal_hint = "\nPossible errors are Atm. VOC Concentration<0, non-numeric data",
     .graph_title = "Atmos. VOC Conc.",
     .graph_unit = "ppbv",
     .report = {.month_label = " Error reading Atm. VOC Concentration for Month: ",
                .rule_line = "  Concentration must be numeric",
                .entry_label = " Atm. VOC Concentration dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1168, .data_needed = 1179, .entry_needed = 1152},
     .grid_row = {.boxes = {1105, 1106, 1107}, .status_label = 1113, .series_data_label = 1135}},
    {.series = EPILIMNION_LOSS_RATE,
     .enter_button = 1207,
     .enter_series_button = 0,
     .monthly_title = "Epilimnion Biochemical Degradation Rate",
     .short_unit = "1/days",
     .file_title = "Epilimnion Loss Rate Time Series File Entry",
     .long_unit = "inverse days (days^-1)",
     .refusal_hint = "\nPossible errors are epilimnion degradation rate<0, non-numeric data",
     .graph_title = "Epilim. Degrad. Rate",
     .graph_unit = "day^-1",
     .report = {.month_label = " Error reading Epilimnion Loss Rate for Month: ",
                .rule_line = "  Concentration must be numeric and >= 0.0",
                .entry_label = " Epilimnion Loss Rate dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1210, .data_needed = 1209, .entry_needed = 1208},
     .grid_row = {.boxes = {1215, 1216, 1217}, .status_label = 1219, .series_data_label = 1218}},
    {.series = HYPOLIMNION_LOSS_RATE,
     .enter_button = 1211,
     .enter_series_button = 0,
     .monthly_title = "Hypolimnion Biochemical Degradation Rate",
     .short_unit = "1/days",
     .file_title = "Hypolimnion Loss Rate Time Series File Entry",
     .long_unit = "inverse days (days^-1)",
     .refusal_hint = "\nPossible errors are hypolimnion degradation rate<0, non-numeric data",
     .graph_title = "Hypolim. Deg. Rate",
     .graph_unit = "day^-1",
     .report = {.month_label = " Error reading Hypolimnion Loss Rate for Month: ",
                .rule_line = "  Concentration must be numeric and >= 0.0",
                .entry_label = " Hypolimnion Loss Rate dialog entry:  "},
     .rule = NOT_NEGATIVE,
     .status_labels = {.current_data = 1212, .data_needed = 1213, .entry_needed = 1214},
     .grid_row = {.boxes = {1220, 1221, 1222}, .status_label = 1224, .series_data_label = 1223}},
}};

// The row of series s. Precondition: 1 <= s <= SERIES_COUNT.
constexpr const SeriesFacts& series_facts(int32_t s) {
    return SERIES_TABLE[static_cast<std::size_t>(s - 1)];
}

// Whether v lies in the range of series s's rule. The depths are tested against each
// other and the profile besides, by the caller. Precondition: 1 <= s <= SERIES_COUNT.
constexpr bool meets_series_value_rule(int32_t s, double v) {
    const ValueRule& rule = series_facts(s).rule;
    const bool above_lowest = rule.lowest_excluded ? v > rule.lowest : v >= rule.lowest;
    return above_lowest && v <= rule.highest;
}

// The series whose "Enter Data" or "Enter Series" button is control_id, or none.
std::optional<int32_t> series_of_button(int32_t control_id);
