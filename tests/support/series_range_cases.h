#pragma once
// The ranges of the series that have one, at each bound a value just inside and one just
// outside: the cases that a series data file, a parameter file and dialog 105 all meet
// alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/model_data.h"

namespace test_support {

struct SeriesRangeCase {
    const char* name;
    int32_t series;
    int32_t button;         // the series' "Enter Data" button
    int32_t parent;         // the dialog the button is in
    double value;           // the value tried
    bool in_range;
    double usual;           // a value well inside the range, for the other days
    const char* file_line;  // the parameter-file reader's line of the series
    const char* rule_line;  // the rule line of the entry error report
};

inline void PrintTo(const SeriesRangeCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<SeriesRangeCase>& series_range_cases() {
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
    };
    return cases;
}

}  // namespace test_support
