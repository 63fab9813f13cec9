// The series entry table: the titles and units each series shows in dialogs 105 and 118.

#include <array>
#include <cstddef>

#include "engine/model_data.h"
#include "shell/setup/series_entry.h"

namespace {

// By SeriesIndex.
constexpr std::array<SeriesEntryRow, SERIES_COUNT> SERIES_ENTRY_ROWS{{
    {"Epilimnion Temperature", "deg-C", "Epilimnion Temperature Time Series File Entry",
     "degrees Celsius"},
    {"Lake Depth", "m", "Lake Depth Time Series File Entry", "meters"},
    {"Epilimnion Depth", "m", "Epilimnion Depth Time Series File Entry", "meters"},
    {"Lake Inflow Volume", "m^3/day", "Lake Inflow Volume Time Series File Entry",
     "cubic meters per day"},
    {"Lake Outflow Volume", "m^3/day", "Lake Outflow Volume Time Series File Entry",
     "cubic meters per day"},
    {"Lake Inflow Height (From Lake Bottom)", "m", "Lake Inflow Height Time Series File Entry",
     "meters"},
    {"Lake Outflow Height (From Lake Bottom)", "m", "Lake Outflow Height Time Series File Entry",
     "meters"},
    {"Air Temperature", "deg-C", "Air Temperature Time Series File Entry", "degrees Celsius"},
    {"Wind Speed", "m/s", "Wind Speed Time Series File Entry", "meters per second"},
    {"Atmospheric Pressure", "Atm.", "Atm. Pressure Time Series File Entry", "Atmospheres"},
    {"Direct VOC Input to Epilimnion", "kg/month", "VOC Input Time Series File Entry",
     "kilograms per week"},
    {"Atmospheric VOC Concentration", "ppbv", "Atm. VOC Conc. Time Series File Entry",
     "Part-per-billion by volume"},
    {"Epilimnion Biochemical Degradation Rate", "1/days",
     "Epilimnion Loss Rate Time Series File Entry", "inverse days (days^-1)"},
    {"Hypolimnion Biochemical Degradation Rate", "1/days",
     "Hypolimnion Loss Rate Time Series File Entry", "inverse days (days^-1)"},
}};

// The VOC input's points are amounts per grid step.
constexpr std::string_view DAILY_VOC_INPUT_UNIT = "kilograms per day";

}  // namespace

// s is a 1-based series index: series s is row s - 1, so s must lie in 1..SERIES_COUNT.
const SeriesEntryRow& series_entry_row(int32_t s) {
    return SERIES_ENTRY_ROWS[static_cast<std::size_t>(s - 1)];
}

std::string_view series_long_unit(int32_t s) {
    // Only the VOC input at a DAILY grid step gets this unit; at any other grid step, and for
    // every other series, the table's long unit is returned. The test reads forcing_series at each
    // call, so the unit follows the current grid step.
    if (s == VOC_INPUT && forcing_series[s].grid_step == DAILY) return DAILY_VOC_INPUT_UNIT;
    return series_entry_row(s).long_unit;
}
