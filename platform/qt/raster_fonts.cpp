/*
 * Turns a font option string into a QFont by sizing it through measurement. The face name is first
 * mapped to a family. The font is then measured at a probe pixel size and rescaled so that its
 * cell height equals the requested height. Finally it is stretched so that its average character
 * width equals the requested width. The metric helpers read QFontMetrics of a finished font.
 */
#include "platform/qt/raster_fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/font_options.h"
#include "platform/qt/texts.h"

namespace platform::qt {

namespace {

constexpr int DEFAULT_HEIGHT = 16;  // px
constexpr double PROBE_SIZE = 100;  // px: the size at which a face is measured

struct FaceTwin {
    std::string_view windows_face;
    const char* family;
};

// Each entry is matched case-insensitively against the parsed face name.
constexpr std::array<FaceTwin, 3> FACE_TWINS = {{
    {"courier new", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"arial", "Liberation Sans"},
}};

QString family_for(const std::string& face) {
    if (face.empty()) return QStringLiteral("Liberation Mono");
    const QString named = QString::fromStdString(face);
    for (const FaceTwin& twin : FACE_TWINS) {
        if (named.compare(QLatin1String(twin.windows_face.data(), qsizetype(twin.windows_face.size())),
                          Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(twin.family);
        }
    }
    return named;
}

}  // namespace

std::optional<QFont> font_for_options(std::string_view options) {
    const std::optional<FontOptions> parsed = parse_font_options(options);
    if (!parsed) return std::nullopt;

    QFont font(family_for(parsed->face));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(static_cast<int>(PROBE_SIZE));
    // The height at the probe size gives the ratio of cell height to pixel size for this face.
    const double probe_height = QFontMetricsF(font).height();
    const int height = parsed->height > 0 ? parsed->height : DEFAULT_HEIGHT;
    // For example, if a 100 px pixel size measures 115 px high, a 16 px request gives lround(16 *
    // 100 / 115) = 14 px; the result is never below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * PROBE_SIZE / probe_height))));

    if (parsed->width > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0) {
            // Stretch is a percentage: a natural width of 10 px with 8 px requested gives 80. The
            // clamp keeps it in Qt's accepted range of 1 to 4000.
            font.setStretch(std::clamp(static_cast<int>(std::lround(100 * parsed->width / natural)),
                                       1, 4000));
        }
    }
    return font;
}

// value() throws std::bad_optional_access if the constant fails to parse.
QFont cell_font() { return font_for_options(CELL_FONT_OPTIONS).value(); }

int font_cell_height(const QFont& font) { return QFontMetrics(font).height(); }

int font_average_width(const QFont& font) { return QFontMetrics(font).averageCharWidth(); }

int font_text_width(const QFont& font, std::string_view text) {
    return QFontMetrics(font).horizontalAdvance(to_qstring(text));
}

}  // namespace platform::qt
