/*
 * Holds the fixed layout of the fourteen series blocks and the text conversions the parameter file
 * needs. Titles and comments swap inner blanks for tildes so each is filed as one free-format
 * word, and the writer and reader call the two directions. A path line joins a directory and a
 * file name with "$$$"; split_path_item takes it apart again, so a directory without "$$$" comes
 * back trimmed and padded to DATA_DIR_LENGTH, and the name padded to DATA_NAME_LENGTH.
 */
#include "files/parameter_file_format.h"

#include <algorithm>

#include "platform/field_format.h"

// Entries follow file order, not SeriesIndex order; the reader finds each block's series through
// its series member.
const std::array<SeriesBlockLayout, SERIES_BLOCK_COUNT> SERIES_BLOCKS{{
    {WATER_TEMPERATURE, " 1 Monthly Averaged Mixed Layer Temperatures in deg-C", "12F8.2",
     "Averaged Mixed Layer Temperatures Data Filename"},
    {MIXED_LAYER_DEPTH, " 1 Monthly Averaged Mixed Layer Depths in meters", "12F8.2",
     "Averaged Mixed Layer Depth Data Filename"},
    {LAKE_DEPTH, " 1 Monthly Averaged Lake Depths in meters", "12F8.2",
     "Averaged Wind Lake Depth Data Filename"},
    {INFLOW_VOLUME, " 1 Monthly averaged Lake Inflow in m^3/day", "12F10.1",
     "Averaged Lake Inflow data filename"},
    {OUTFLOW_VOLUME, " 1 Monthly averaged Lake Outflow in m^3/day", "12F10.1",
     "Averaged Lake Outflow data filename"},
    {AIR_TEMPERATURE, " 1 Monthly Averaged Air Temperatures in deg-C", "12F8.2",
     "Averaged Air Temperatures Data Filename"},
    {WIND_SPEED, " 1 Monthly Averaged Wind Speeds in meters per second", "12F9.3",
     "Averaged Wind Speeds Data Filename"},
    {ATM_PRESSURE, " 1 Monthly averaged barometric pressure in atmospheres", "12F10.4",
     "Averaged Barometric Pressure Data Filename"},
    {VOC_INPUT, " 1 Monthly Averaged VOC Inputs in kg/month", "12F9.3",
     "Averaged VOC Input Data Filename"},
    {ATM_VOC_CONC, " 1 Monthly Averaged Atmospheric VOC Concentrations in ppbv", "12E14.4",
     "Averaged Atm. VOC Concentration Data Filename"},
    {INFLOW_HEIGHT, " 1 Monthly averaged Lake Inflow height in m", "12F10.1",
     "Averaged Lake Inflow Height data filename"},
    {OUTFLOW_HEIGHT, " 1 Monthly averaged Lake Outflow Height in m", "12F10.1",
     "Averaged Lake Outflow Height data filename"},
    {EPILIMNION_LOSS_RATE, " 1 Biochemical degradation rates for epilimnion 1/days", "12F10.4",
     "Biochemical degradation rates for epilimnion filename"},
    {HYPOLIMNION_LOSS_RATE, " 1 Biochemical degradation rates for hypolimnion 1/days", "12F10.4",
     "Averaged Lake Inflow data filename"},
}};

namespace {

// Replaces `from` by `to` among the characters up to the last non-blank one.
void replace_before_trailing_blanks(std::string& text, char from, char to) {
    // The trimmed size is the index just past the last non-blank character; an all-blank text
    // gives an empty range and nothing changes.
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(
                                        platform::trim_trailing_blanks(text).size());
    std::replace(text.begin(), end, from, to);
}

}  // namespace

// Example: "Lake run  " becomes "Lake~run  ", its trailing blanks kept.
void blanks_to_tildes(std::string& text) { replace_before_trailing_blanks(text, ' ', '~'); }

void tildes_to_blanks(std::string& text) { replace_before_trailing_blanks(text, '~', ' '); }

std::string format_path_line(std::string_view data_dir, std::string_view data_name) {
    std::string_view directory = platform::trim_trailing_blanks(data_dir);
    // An all-blank directory is written as its first character, a single blank, ahead of the
    // marker; an empty data_dir gives no prefix at all.
    if (directory.empty()) directory = data_dir.substr(0, 1);
    std::string line(directory);
    line.append(PATH_MARKER);
    line.append(platform::blank_padded(data_name, DATA_NAME_LENGTH));
    return line;
}

void split_path_item(std::string_view item, std::string& data_dir, std::string& data_name) {
    // Example: "C:\data$$$lake.dat   " gives data_dir "C:\data" and data_name "lake.dat", each
    // blank-padded to its field.
    const std::size_t marker = item.find(PATH_MARKER);
    const std::size_t name_start =
        marker == std::string_view::npos ? 2 : marker + PATH_MARKER.size();
    const std::string_view directory =
        marker == std::string_view::npos ? std::string_view{} : item.substr(0, marker);
    const std::string_view name =
        name_start < item.size() ? platform::trim_trailing_blanks(item.substr(name_start))
                                 : std::string_view{};
    data_dir = platform::blank_padded(directory, DATA_DIR_LENGTH);
    data_name = platform::blank_padded(name, DATA_NAME_LENGTH);
}
