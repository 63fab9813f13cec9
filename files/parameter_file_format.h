#pragma once
// The parameter file ("*.PAR"): a complete set-up as text, every item found by its
// position. Label lines are for people; the reader skips them without looking.
//
// Sections in file order: series blocks 1-10, the area-depth profile, series blocks
// 11-12, the scalars and methods, then the optional tail: title and comments, series
// blocks 13-14 (the loss rates) and the relative humidity. A series block takes two
// lines: a monthly label and the twelve values, or a kind text (" 2 Weekly ",
// " 3 Daily ") continued by the block's file-name label, and the path line
// (directory, "$$$", file name). Lines end in CR LF.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/model_data.h"

// One series block of the file.
struct SeriesBlockLayout {
    int32_t series;                  // SeriesIndex
    std::string_view monthly_label;  // line 1 of a MONTHLY block
    std::string_view value_format;   // the twelve monthly values
    std::string_view file_label;     // continues the kind text of a WEEKLY or DAILY block
};

inline constexpr int32_t SERIES_BLOCK_COUNT = 14;
// Blocks 1 to 14 in file order, SERIES_BLOCKS[b - 1] for block b.
extern const std::array<SeriesBlockLayout, SERIES_BLOCK_COUNT> SERIES_BLOCKS;

inline constexpr std::string_view WEEKLY_KIND_TEXT = " 2 Weekly ";
inline constexpr std::string_view DAILY_KIND_TEXT = " 3 Daily ";

// The path line separates directory and file name with this marker.
inline constexpr std::string_view PATH_MARKER = "$$$";
// A path line is read back as one text item of at most this many characters.
inline constexpr std::size_t PATH_ITEM_LENGTH = 255;

// Largest number of rows of a lake area-depth profile, in a parameter file and wherever a
// profile is entered; a larger count is refused.
inline constexpr int32_t MAX_PROFILE_POINTS = 100000;

// Largest parameter file read (bytes): room for the largest profile with rows of up to
// 160 characters. A larger file is refused before anything is read.
inline constexpr std::size_t PARAMETER_FILE_BYTE_LIMIT = 16 * 1024 * 1024;

// Profile section.
inline constexpr std::string_view PROFILE_LABEL = " Surface area of lake versus depth profile data";
inline constexpr std::string_view PROFILE_COUNT_LABEL = " Number of points in profile";
inline constexpr std::string_view PROFILE_COUNT_FORMAT = "I4";
// A count beyond four digits (up to MAX_PROFILE_POINTS) is written in the field it needs,
// so that such a profile reads back.
inline constexpr int32_t PROFILE_COUNT_FIELD_MAX = 9999;
inline constexpr std::string_view PROFILE_COUNT_WIDE_FORMAT = "I6";
inline constexpr std::string_view PROFILE_ROWS_LABEL = " Depth (m)   :   Lake Area (sq. meters)";
// A row: the depth (m) as F10.2, three blanks and the area (m^2) as F16.2.
inline constexpr std::string_view PROFILE_ROW_FORMAT = "F10.2,TR3,F16.2";

// Scalars and methods: a label line, then the value line.
inline constexpr std::string_view INITIAL_CONCENTRATION_LABEL =
    " Initial VOC epilimnion concentration in micrograms/Liter";
inline constexpr std::string_view INITIAL_CONCENTRATION_FORMAT = "F8.3";
inline constexpr std::string_view MOLECULAR_WEIGHT_LABEL = " VOC molecular weight in g/mole";
inline constexpr std::string_view MOLECULAR_WEIGHT_FORMAT = "F9.3";
inline constexpr std::string_view TOTAL_TIME_LABEL = " Total model runtime in years";
inline constexpr std::string_view TOTAL_TIME_FORMAT = "F12.3";
inline constexpr std::string_view OUTPUT_STEP_LABEL =
    " Time between ASCII data file data points in days";
inline constexpr std::string_view OUTPUT_STEP_FORMAT = "F12.4";
inline constexpr std::string_view TOLERANCE_LABEL = " Tolerance for Runge-Kutta DEQ integrator";
inline constexpr std::string_view TOLERANCE_FORMAT = "E15.4";
inline constexpr std::string_view DIFFUSIVITY_METHOD_LABEL =
    " Diffusivity parameterization (1 for Wilke-Chang, 2 for Wanninkhof)";
inline constexpr std::string_view SOLUBILITY_METHOD_LABEL =
    " Solubility parameterization (1 for exp(-(A-B/T)), 2 for Wanninkhof)";
inline constexpr std::string_view METHOD_FORMAT = "I5";

// Coefficient blocks, written after a method code of 1 or 2.
inline constexpr std::string_view SCHMIDT_LABEL =
    " Coefficients for polynomial parameterization of Schmidt number (Wanninkhof (1992))";
inline constexpr std::string_view SCHMIDT_FORMAT = "4(TR4,E15.6)";
inline constexpr std::string_view MOLAR_VOLUME_LABEL =
    " Molar volume in ml/mol at boiling point for Wilke Chang";
inline constexpr std::string_view MOLAR_VOLUME_FORMAT = "F15.5";
inline constexpr std::string_view OSTWALD_LABEL =
    " Coefficients for polynomial parameterization of Ostwald solubility (Wanninkhof (1992))";
inline constexpr std::string_view OSTWALD_FORMAT = "6(TR4,E15.6),F10.3";
inline constexpr std::string_view EXP_AB_LABEL =
    " A and B coefficients to give solubility in mol/m^3-atm";
inline constexpr std::string_view EXP_AB_FORMAT = "2(TR4,E15.6)";

// Tail.
inline constexpr std::string_view TITLE_LABEL =
    " Title for run and two lines of comments, comments not used";
inline constexpr std::string_view HUMIDITY_LABEL = " Relative Humidity (%)";
inline constexpr std::string_view HUMIDITY_FORMAT = "F8.3";
// The relative humidity is filed in percent (humidity_percent, model_data.h).

// Titles and comments are filed as one word in 72 characters (A72): every blank up to the
// last non-blank character of the text becomes '~'; blanks after it stay. A word that
// the reader would not take back whole (one with a tab, a comma, a slash or a quote:
// platform::needs_quotes) is filed in quotes, its quotes doubled, and then takes the
// characters it needs. A '~' of the text itself is read back as a blank.
void blanks_to_tildes(std::string& text);
// The other way: every '~' up to the last non-blank character becomes a blank.
void tildes_to_blanks(std::string& text);

// A title or comment must fit on a line (platform::fits_on_a_line); the names by which the
// dialog and the reader refuse one that does not, in file order (the title, comment 1,
// comment 2), and the rule that follows the name.
inline constexpr std::array<std::string_view, 3> TITLE_FIELD_NAMES{
    "SIMULATION TITLE", "COMMENT LINE 1", "COMMENT LINE 2"};
inline constexpr std::string_view TITLE_LINE_END_RULE = ".  Text must hold no CR, LF or NUL";

// The path line of a series block: the directory up to its last non-blank character (at
// least its first character), "$$$", and the file name in all its 25 characters.
std::string format_path_line(std::string_view data_dir, std::string_view data_name);

// Splits a path item read back from a file at its first "$$$": the directory before it
// and the file name after it up to its last non-blank character, each cut or padded to
// its field (DATA_DIR_LENGTH, DATA_NAME_LENGTH). Without a marker the directory is blank
// and the name starts at the item's third character.
void split_path_item(std::string_view item, std::string& data_dir, std::string& data_name);
