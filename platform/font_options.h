#pragma once
// Font option strings such as "t'Arial'h24w12": t'face' names the typeface, hN the
// character height and wN the average character width in pixels. The three options may
// come in any order, each at most once; trailing blanks are ignored; anything else makes
// the string ill-formed.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FontOptions {
    std::string face;  // empty when no t option was given
    int height = 0;    // px; 0 when no h option was given
    int width = 0;     // px; 0 when no w option was given
};

// The options of a well-formed string; nothing for an ill-formed one.
std::optional<FontOptions> parse_font_options(std::string_view options);

// The six chart fonts, which every surface numbers 1 to 6 in this order.
inline constexpr std::array<std::string_view, 6> CHART_FONTS = {
    "t'Courier New'h20w10", "t'Courier New'h14w9", "t'Times New Roman'h26w13",
    "t'Times New Roman'h16w8", "t'Arial'h24w12",     "t'Arial'h11w5",
};

// A surface's font numbers: a chart font its number from 1 to 6, any other option
// string (without trailing blanks) the next free number from 7, kept for the life of
// the numbering.
class FontNumbering {
public:
    int number_for(std::string_view options);

private:
    std::map<std::string, int, std::less<>> numbers_;
    int next_number_ = 7;
};

}  // namespace platform
