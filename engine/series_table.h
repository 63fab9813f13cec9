#pragma once
// What the program knows of each of the fourteen forcing series, one row per series in
// SeriesIndex order: the texts its dialogs, report and graph show, the ids of its controls
// in the set-up dialogs, and the rule its values must meet. Every place that needs one of
// these facts reads it here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/model_data.h"

// The rule a series' values meet when entered in a dialog (month by month, then over the
// 365 days they spread to).
enum class ValueRule {
    ANY,                // temperatures
    LAKE_DEPTH,         // > 0, not deeper than the profile's first row, not above the MLD
    MIXED_LAYER_DEPTH,  // >= 0 and not deeper than the lake
    POSITIVE,           // > 0
    NOT_NEGATIVE,       // >= 0
};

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
    {WATER_TEMPERATURE, 1062, 0, "Epilimnion Temperature", "deg-C",
     "Epilimnion Temperature Time Series File Entry", "degrees Celsius",
     "\nPossible errors are non-numeric data", "Epilimnion Temp.", "deg-C",
     {" Error reading Water Surface Temperature for Month: ", "  Temperature must be numeric",
      " Water Surface Temperature dialog entry:  "},
     ValueRule::ANY, {1147, 1148, 1150}, {{1093, 1094, 1095}, 1109, 1131}},
    {LAKE_DEPTH, 1063, 0, "Lake Depth", "m", "Lake Depth Time Series File Entry", "meters",
     "\nPossible errors are LD<MLD, LD<0, non-numeric data"
     "\nIt is possible you need to reset MLD before LD",
     "Lake Depth", "meters",
     {" Error reading Lake Depth for Month: ",
      "  LD must be numeric and LD <= Max LD in LakeArea", " Lake Depth dialog entry:  "},
     ValueRule::LAKE_DEPTH, {1178, 1153, 1154},
     {{1118, 1119, 1120}, 1121, 1137}},
    {MIXED_LAYER_DEPTH, 1061, 0, "Epilimnion Depth", "m", "Epilimnion Depth Time Series File Entry",
     "meters", "\nPossible errors are MLD<0, LD<MLD, non-numeric data", "Mixed-Layer Depth",
     "meters",
     {" Error reading Mixed-Layer Depth for Month: ",
      "  MLD must be numeric and LakeDepth >= MLD >= 0", " Mixed-Layer Depth dialog entry:  "},
     ValueRule::MIXED_LAYER_DEPTH, {1177, 1146, 1180},
     {{1090, 1091, 1092}, 1108, 1130}},
    {INFLOW_VOLUME, 1054, 0, "Lake Inflow Volume", "m^3/day",
     "Lake Inflow Volume Time Series File Entry", "cubic meters per day",
     "\nPossible errors are Inflow<0, non-numeric data", "Inflow Volume", "meters^3/day",
     {" Error reading Lake Inflow for Month: ", "  Inflow must be numeric and >= 0",
      " Lake Inflow dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1182, 1155, 1156},
     {{1122, 1123, 1124}, 1125, 1138}},
    {OUTFLOW_VOLUME, 1068, 0, "Lake Outflow Volume", "m^3/day",
     "Lake Outflow Volume Time Series File Entry", "cubic meters per day",
     "\nPossible errors are Outflow<0, non-numeric data", "Outflow Volume", "meters^3/day",
     {" Error reading Lake Outflow for Month: ", "  Outflow must be numeric and >= 0",
      " Lake Outflow dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1161, 1157, 1158},
     {{1126, 1127, 1128}, 1129, 1139}},
    {INFLOW_HEIGHT, 1187, 0, "Lake Inflow Height (From Lake Bottom)", "m",
     "Lake Inflow Height Time Series File Entry", "meters",
     "\nPossible errors are Inflow Height<0, non-numeric data", "Inflow Height", "meters",
     {" Error reading Lake Inflow Height for Month: ", "  Inflow height must be numeric and > 0",
      " Lake Inflow Height dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1201, 1200, 1199},
     {{1194, 1195, 1196}, 1197, 1198}},
    {OUTFLOW_HEIGHT, 1186, 0, "Lake Outflow Height (From Lake Bottom)", "m",
     "Lake Outflow Height Time Series File Entry", "meters",
     "\nPossible errors are Outflow Height<0, non-numeric data", "Outflow Height", "meters",
     {" Error reading Lake Outflow Height for Month: ",
      "  Outflow height must be numeric and > 0", " Lake Outflow Height dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1204, 1203, 1202},
     {{1140, 1141, 1142}, 1143, 1206}},
    {AIR_TEMPERATURE, 1018, 0, "Air Temperature", "deg-C", "Air Temperature Time Series File Entry",
     "degrees Celsius", "\nPossible errors are non-numeric data", "Air Temperature", "deg-C",
     {" Error reading Air Temperature for Month: ", "  Temperature must be numeric",
      " Air Temperature dialog entry:  "},
     ValueRule::ANY, {1174, 1171, 1173}, {{1096, 1097, 1098}, 1110, 1132}},
    {WIND_SPEED, 1017, 0, "Wind Speed", "m/s", "Wind Speed Time Series File Entry",
     "meters per second", "\nPossible errors are wind speed<0, non-numeric data", "Wind Speed",
     "meters/second",
     {" Error reading Wind Speed for Month: ", "  Wind Speed must be numeric and >0",
      " Wind Speed dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1172, 1169, 1170},
     {{1099, 1100, 1101}, 1111, 1133}},
    {ATM_PRESSURE, 1019, 0, "Atmospheric Pressure", "Atm.", "Atm. Pressure Time Series File Entry",
     "Atmospheres", "\nPossible errors are Atm. Pressure<0, non-numeric data", "Atmos. Press.",
     "Atmospheres",
     {" Error reading Atm. Pressure for Month: ", "  Pressure must be numeric and >0.0",
      " Atm. Pressure dialog entry:  "},
     ValueRule::POSITIVE, {1145, 1176, 1175}, {{1114, 1115, 1116}, 1117, 1136}},
    {VOC_INPUT, 1014, 1151, "Direct VOC Input to Epilimnion", "kg/month",
     "VOC Input Time Series File Entry", "kilograms per week",
     "\nPossible errors are VOC Input<0, non-numeric data", "Epilimnion VOC Input", "kg/day",
     {" Error reading VOC Input for Month: ", "  VOC Input must be numeric and >0",
      " VOC Input dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1183, 1149, 1181},
     {{1102, 1103, 1104}, 1112, 1134}},
    {ATM_VOC_CONC, 1065, 1089, "Atmospheric VOC Concentration", "ppbv",
     "Atm. VOC Conc. Time Series File Entry", "Part-per-billion by volume",
     "\nPossible errors are Atm. VOC Concentration<0, non-numeric data", "Atmos. VOC Conc.",
     "ppbv",
     {" Error reading Atm. VOC Concentration for Month: ", "  Concentration must be numeric",
      " Atm. VOC Concentration dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1168, 1179, 1152},
     {{1105, 1106, 1107}, 1113, 1135}},
    {EPILIMNION_LOSS_RATE, 1207, 0, "Epilimnion Biochemical Degradation Rate", "1/days",
     "Epilimnion Loss Rate Time Series File Entry", "inverse days (days^-1)",
     "\nPossible errors are epilimnion degradation rate<0, non-numeric data",
     "Epilim. Degrad. Rate", "day^-1",
     {" Error reading Epilimnion Loss Rate for Month: ",
      "  Concentration must be numeric and >= 0.0", " Epilimnion Loss Rate dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1210, 1209, 1208},
     {{1215, 1216, 1217}, 1219, 1218}},
    {HYPOLIMNION_LOSS_RATE, 1211, 0, "Hypolimnion Biochemical Degradation Rate", "1/days",
     "Hypolimnion Loss Rate Time Series File Entry", "inverse days (days^-1)",
     "\nPossible errors are hypolimnion degradation rate<0, non-numeric data",
     "Hypolim. Deg. Rate", "day^-1",
     {" Error reading Hypolimnion Loss Rate for Month: ",
      "  Concentration must be numeric and >= 0.0", " Hypolimnion Loss Rate dialog entry:  "},
     ValueRule::NOT_NEGATIVE, {1212, 1213, 1214},
     {{1220, 1221, 1222}, 1224, 1223}},
}};

// The row of series s. Precondition: 1 <= s <= SERIES_COUNT.
constexpr const SeriesFacts& series_facts(int32_t s) {
    return SERIES_TABLE[static_cast<std::size_t>(s - 1)];
}

// The series whose "Enter Data" or "Enter Series" button is control_id, or none.
std::optional<int32_t> series_of_button(int32_t control_id);
