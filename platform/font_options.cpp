/*
 * Parses font option strings and gives each surface's fonts their numbers. parse_font_options
 * reads the string from front to back: it drops each option letter, and then take_face or
 * take_size removes that option's argument from the same view. The loop therefore ends exactly
 * when the text is used up. FontNumbering::number_for checks the chart list first, then its map,
 * and only then hands out a new number.
 */
#include "platform/font_options.h"

#include <charconv>

#include "platform/field_format.h"

namespace platform {

namespace {

// Reads the positive decimal number at the front of `text` into `value`; false when none.
bool take_size(std::string_view& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A leading minus is read by from_chars into a negative value, which is refused here like
    // "h0"; "h" with no digits fails with an error.
    if (error != std::errc{} || value <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// Reads "'face'" at the front of `text` into `face`; false when unquoted or empty.
bool take_face(std::string_view& text, std::string& face) {
    if (text.empty() || text.front() != '\'') return false;
    const auto close = text.find('\'', 1);
    // "t''" (an empty face) and a face with no closing quote both fail.
    if (close == std::string_view::npos || close == 1) return false;
    face = std::string(text.substr(1, close - 1));
    text.remove_prefix(close + 1);
    return true;
}

}  // namespace

std::optional<FontOptions> parse_font_options(std::string_view options) {
    std::string_view text = trim_trailing_blanks(options);
    if (text.empty()) return std::nullopt;

    FontOptions font;
    // The flags refuse a repeated option, for example "h12h14", at its second letter.
    bool seen_face = false, seen_height = false, seen_width = false;
    while (!text.empty()) {
        const char option = text.front();
        text.remove_prefix(1);
        if (option == 't' && !seen_face && take_face(text, font.face)) {
            seen_face = true;
        } else if (option == 'h' && !seen_height && take_size(text, font.height)) {
            seen_height = true;
        } else if (option == 'w' && !seen_width && take_size(text, font.width)) {
            seen_width = true;
        } else {
            // An unknown letter, or a known letter whose argument fails, makes the whole string
            // ill-formed.
            return std::nullopt;
        }
    }
    return font;
}

int FontNumbering::number_for(std::string_view options) {
    for (std::size_t i = 0; i < CHART_FONTS.size(); ++i) {
        // The comparison is exact, so the same font with a trailing blank gets a number from 7
        // instead.
        if (options == CHART_FONTS[i]) return static_cast<int>(i) + 1;
    }
    const auto known = numbers_.find(options);
    if (known != numbers_.end()) return known->second;
    // The first new string gets 7 and the next gets 8; asking again for a string returns its
    // stored number.
    numbers_.emplace(options, next_number_);
    return next_number_++;
}

}  // namespace platform
