#pragma once
// The Qt fonts behind font option strings (font_options.h): the Windows faces Courier
// New, Times New Roman and Arial become their metric twins Liberation Mono, Serif and
// Sans, other faces are passed to Qt as named, and no face gives Liberation Mono. The
// font's cell height (ascent plus descent) is the height option, 16 px without one; its
// average character width is the width option, the face being stretched to it. Fonts
// are drawn without smoothing.

#include <QFont>

#include <optional>
#include <string_view>

namespace platform::qt {

// The font of a well-formed option string; nothing for an ill-formed one.
std::optional<QFont> font_for_options(std::string_view options);

// The font of the fixed-pitch text cells (main window, text windows), which is also a
// raster surface's font before one is selected: 16 px cells 8 px wide.
inline constexpr std::string_view CELL_FONT_OPTIONS = "t'Courier New'h16w8";
QFont cell_font();  // the font of CELL_FONT_OPTIONS; a malformed constant throws

// Pixel metrics of a font.
int font_cell_height(const QFont& font);         // px
int font_average_width(const QFont& font);       // px
int font_text_width(const QFont& font, std::string_view text);  // px along the text

}  // namespace platform::qt
