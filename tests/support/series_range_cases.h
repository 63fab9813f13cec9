/*
 * Lists, for each series with a range, a case just inside and a case just outside each bound it
 * tries. Each case also holds the button and dialog through which a test enters the value, and the
 * two texts of that series' error report. The cases are built once, on the first call, into a
 * function-local static vector whose reference stays valid until the program ends. Bounds are
 * probed 1e-6 away: for water temperature -15.0 is in range and -15.000001 out; for pressure,
 * whose rule needs more than 0, 0.000001 is in and 0.0 out.
 */
#pragma once
// The ranges of the series, at each bound a value just inside and one just outside: the
// cases that a series data file, a parameter file and the dialogs 105 and 118 all meet
// alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/model_data.h"

namespace test_support {

// One case of a parameterized test; its name is also what gets printed for the parameter.
struct SeriesRangeCase {
    // Holds only letters, digits and underscores, as test names need, and no two cases share a
    // name.
    const char* name;
    // Index of the series, one of the model_data constants such as WATER_TEMPERATURE.
    int32_t series;
    int32_t button;         // the series' "Enter Data" button
    int32_t parent;         // the dialog the button is in
    double value;           // the value tried
    // Cases come in pairs: the accepted case first, then the refused case next to it.
    bool in_range;
    // Keeping the other days well inside the range means a refusal points at the tried value; for
    // example, 28.0 is used for lake depth and 10.0 for temperatures.
    double usual;           // a value well inside the range, for the other days
    // Each case points at one static text per series; the blanks at both ends belong to the text.
    const char* file_line;  // the parameter-file reader's line of the series
    const char* rule_line;  // the rule line of the entry error report
};

// Google Test finds this overload by argument-dependent lookup and prints only the case name in
// its messages, not the struct's raw bytes.
inline void PrintTo(const SeriesRangeCase& c, std::ostream* os) { *os << c.name; }

// Returned by const reference, so callers iterate or index the cases without copying them.
inline const std::vector<SeriesRangeCase>& series_range_cases() {
    // Texts shared by the cases of a series; the two loss-rate series differ in their heading but
    // share one rule.
    static const char* const WATER = " Error in Surface Temperature Series:  ";
    static const char* const WATER_RULE = "  Temperature must be numeric, >= -15 and <= 100";
    static const char* const AIR = " Error in Air Temperature Series:  ";
    static const char* const AIR_RULE = "  Temperature must be numeric, >= -100 and <= 100";
    static const char* const WIND = " Error in Wind Speed Series:  ";
    static const char* const WIND_RULE = "  Wind Speed must be numeric, >= 0 and <= 100";
    static const char* const PRESSURE = " Error in Atm. Pressure Series:  ";
    static const char* const PRESSURE_RULE = "  Pressure must be numeric, > 0 and <= 2";
    static const char* const LAKE = " Error in LakeDepth Series:  ";
    static const char* const LAKE_RULE = "  LD must be numeric and LD <= Max LD in LakeArea";
    static const char* const MIXED = " Error in Mixed-Layer Depth Series:  ";
    static const char* const MIXED_RULE = "  MLD must be numeric and LakeDepth >= MLD >= 0";
    static const char* const INFLOW = " Error in Inflow Series:  ";
    static const char* const INFLOW_RULE = "  Inflow must be numeric and >= 0";
    static const char* const OUTFLOW = " Error in Outflow Series:  ";
    static const char* const OUTFLOW_RULE = "  Outflow must be numeric and >= 0";
    static const char* const INFLOW_HEIGHT_LINE = " Error in Inflow Height Series:  ";
    static const char* const INFLOW_HEIGHT_RULE = "  Inflow height must be numeric and > 0";
    static const char* const OUTFLOW_HEIGHT_LINE = " Error in Outflow Height Series:  ";
    static const char* const OUTFLOW_HEIGHT_RULE = "  Outflow height must be numeric and > 0";
    static const char* const VOC = " Error in VOC Input Series:  ";
    static const char* const VOC_RULE = "  VOC Input must be numeric and >0";
    static const char* const ATM_VOC = " Error in Atm VOC Conc. Series:  ";
    static const char* const ATM_VOC_RULE = "  Concentration must be numeric";
    static const char* const EPI_LOSS = " Error in Epilimnion Loss Rate Series:  ";
    static const char* const HYPO_LOSS = " Error in Hypolimnion Loss Rate Series:  ";
    static const char* const LOSS_RULE = "  Concentration must be numeric and >= 0.0";
    // Each row fills name, series, button, parent, value, in_range, usual, file_line and rule_line
    // in field order through aggregate initialization. For example, the first row tries -15.0 on
    // WATER_TEMPERATURE through button 1062 in dialog 112 and expects it accepted, with 10.0 on
    // every other day.
    static const std::vector<SeriesRangeCase> cases{
        {"water_temperature_at_minus_15", WATER_TEMPERATURE, 1062, 112, -15.0, true, 10.0, WATER, WATER_RULE},
        {"water_temperature_below_minus_15", WATER_TEMPERATURE, 1062, 112, -15.000001, false, 10.0, WATER, WATER_RULE},
        {"water_temperature_at_100", WATER_TEMPERATURE, 1062, 112, 100.0, true, 10.0, WATER, WATER_RULE},
        {"water_temperature_above_100", WATER_TEMPERATURE, 1062, 112, 100.000001, false, 10.0, WATER, WATER_RULE},
        {"air_temperature_at_minus_100", AIR_TEMPERATURE, 1018, 103, -100.0, true, 10.0, AIR, AIR_RULE},
        {"air_temperature_below_minus_100", AIR_TEMPERATURE, 1018, 103, -100.000001, false, 10.0, AIR, AIR_RULE},
        {"air_temperature_at_100", AIR_TEMPERATURE, 1018, 103, 100.0, true, 10.0, AIR, AIR_RULE},
        {"air_temperature_above_100", AIR_TEMPERATURE, 1018, 103, 100.000001, false, 10.0, AIR, AIR_RULE},
        {"wind_speed_at_0", WIND_SPEED, 1017, 103, 0.0, true, 2.0, WIND, WIND_RULE},
        {"wind_speed_below_0", WIND_SPEED, 1017, 103, -0.000001, false, 2.0, WIND, WIND_RULE},
        {"wind_speed_at_100", WIND_SPEED, 1017, 103, 100.0, true, 2.0, WIND, WIND_RULE},
        {"wind_speed_above_100", WIND_SPEED, 1017, 103, 100.000001, false, 2.0, WIND, WIND_RULE},
        {"pressure_just_above_0", ATM_PRESSURE, 1019, 103, 0.000001, true, 1.0, PRESSURE, PRESSURE_RULE},
        {"pressure_at_0", ATM_PRESSURE, 1019, 103, 0.0, false, 1.0, PRESSURE, PRESSURE_RULE},
        {"pressure_at_2", ATM_PRESSURE, 1019, 103, 2.0, true, 1.0, PRESSURE, PRESSURE_RULE},
        {"pressure_above_2", ATM_PRESSURE, 1019, 103, 2.000001, false, 1.0, PRESSURE, PRESSURE_RULE},
        // Lake depths are tried with a mixed layer of 0 m, which any lake depth holds.
        {"lake_depth_just_above_0", LAKE_DEPTH, 1063, 112, 0.000001, true, 28.0, LAKE, LAKE_RULE},
        {"lake_depth_at_0", LAKE_DEPTH, 1063, 112, 0.0, false, 28.0, LAKE, LAKE_RULE},
        // The series at least 0, with a lake of 28 m over them.
        {"mixed_layer_depth_at_0", MIXED_LAYER_DEPTH, 1061, 112, 0.0, true, 5.0, MIXED, MIXED_RULE},
        {"mixed_layer_depth_below_0", MIXED_LAYER_DEPTH, 1061, 112, -0.000001, false, 5.0, MIXED, MIXED_RULE},
        {"inflow_at_0", INFLOW_VOLUME, 1054, 112, 0.0, true, 1000.0, INFLOW, INFLOW_RULE},
        {"inflow_below_0", INFLOW_VOLUME, 1054, 112, -0.000001, false, 1000.0, INFLOW, INFLOW_RULE},
        {"outflow_at_0", OUTFLOW_VOLUME, 1068, 112, 0.0, true, 1000.0, OUTFLOW, OUTFLOW_RULE},
        {"outflow_below_0", OUTFLOW_VOLUME, 1068, 112, -0.000001, false, 1000.0, OUTFLOW, OUTFLOW_RULE},
        {"inflow_height_at_0", INFLOW_HEIGHT, 1187, 112, 0.0, true, 3.0, INFLOW_HEIGHT_LINE, INFLOW_HEIGHT_RULE},
        {"inflow_height_below_0", INFLOW_HEIGHT, 1187, 112, -0.000001, false, 3.0, INFLOW_HEIGHT_LINE, INFLOW_HEIGHT_RULE},
        {"outflow_height_at_0", OUTFLOW_HEIGHT, 1186, 112, 0.0, true, 3.0, OUTFLOW_HEIGHT_LINE, OUTFLOW_HEIGHT_RULE},
        {"outflow_height_below_0", OUTFLOW_HEIGHT, 1186, 112, -0.000001, false, 3.0, OUTFLOW_HEIGHT_LINE, OUTFLOW_HEIGHT_RULE},
        {"voc_input_at_0", VOC_INPUT, 1014, 102, 0.0, true, 1.0, VOC, VOC_RULE},
        {"voc_input_below_0", VOC_INPUT, 1014, 102, -0.000001, false, 1.0, VOC, VOC_RULE},
        {"atm_voc_at_0", ATM_VOC_CONC, 1065, 102, 0.0, true, 0.5, ATM_VOC, ATM_VOC_RULE},
        {"atm_voc_below_0", ATM_VOC_CONC, 1065, 102, -0.000001, false, 0.5, ATM_VOC, ATM_VOC_RULE},
        {"epilimnion_loss_rate_at_0", EPILIMNION_LOSS_RATE, 1207, 102, 0.0, true, 0.1, EPI_LOSS, LOSS_RULE},
        {"epilimnion_loss_rate_below_0", EPILIMNION_LOSS_RATE, 1207, 102, -0.000001, false, 0.1, EPI_LOSS, LOSS_RULE},
        {"hypolimnion_loss_rate_at_0", HYPOLIMNION_LOSS_RATE, 1211, 102, 0.0, true, 0.05, HYPO_LOSS, LOSS_RULE},
        {"hypolimnion_loss_rate_below_0", HYPOLIMNION_LOSS_RATE, 1211, 102, -0.000001, false, 0.05, HYPO_LOSS, LOSS_RULE},
    };
    // Every call returns the same vector, so the order and addresses of the cases stay fixed for
    // the whole run.
    return cases;
}

}  // namespace test_support
