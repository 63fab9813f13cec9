#pragma once
// The program's texts on their way into Qt: bytes become a QString (UTF-8, of which the
// program's ASCII is a part). Fixed-length fields lose their trailing blanks first, with
// trim_trailing_blanks of field_format.h.

#include <QString>

#include <string_view>

namespace platform::qt {

inline QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform::qt
