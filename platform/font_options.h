#pragma once
// Font option strings such as "t'Arial'h24w12": t'face' names the typeface, hN the
// character height and wN the average character width in pixels. The three options may
// come in any order, each at most once; trailing blanks are ignored; anything else makes
// the string ill-formed.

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

}  // namespace platform
