#pragma once
// The program's texts on their way into Qt: fixed-length fields lose their trailing
// blanks, and bytes become a QString (UTF-8, of which the program's ASCII is a part).

#include <QString>

#include <string>
#include <string_view>

namespace platform::qt {

inline std::string_view without_trailing_blanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

inline QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform::qt
