#include "platform/field_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/free_format.h"

namespace platform {

namespace {

// ---------------------------------------------------------------------------
// Decimal digits of a real
// ---------------------------------------------------------------------------

// A magnitude as 0.d1d2d3... x 10^exponent; digits empty or all '0' for zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

bool is_zero(const Decimal& decimal) {
    return decimal.digits.find_first_not_of('0') == std::string::npos;
}

// Digits beyond the rounding position that are printed before rounding: enough that
// the digit at the rounding position and the ones after it are exact for any double.
constexpr int GUARD_DIGITS = 25;
constexpr int MAX_DIGITS = 800;

// The magnitude's decimal digits, at least `needed` + GUARD_DIGITS of them.
Decimal exact_digits(double magnitude, int needed) {
    if (magnitude == 0) return {"0", 0};
    const int precision = std::clamp(needed + GUARD_DIGITS, GUARD_DIGITS, MAX_DIGITS);
    std::vector<char> buffer(std::size_t(precision) + 16);
    std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, magnitude);
    const std::string text(buffer.data());  // "d.ddddde+XX"
    const auto e = text.find('e');
    Decimal decimal;
    decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
    decimal.exponent = std::atoi(text.c_str() + e + 1) + 1;
    return decimal;
}

// The decimal rounded half away from zero to `count` significant digits (count <= 0
// leaves no digits, or the single digit 1 one place up when the value rounds up).
Decimal rounded(const Decimal& exact, int count) {
    if (count < 0) return {"", exact.exponent};
    const std::size_t kept = std::size_t(count);
    Decimal result{exact.digits.substr(0, kept), exact.exponent};
    result.digits.resize(kept, '0');
    const bool round_up = kept < exact.digits.size() && exact.digits[kept] >= '5';
    if (!round_up) return result;
    for (std::size_t i = kept; i-- > 0;) {
        if (result.digits[i] != '9') {
            ++result.digits[i];
            return result;
        }
        result.digits[i] = '0';
    }
    result.digits.insert(result.digits.begin(), '1');  // 99.5 -> 100
    ++result.exponent;
    return result;
}

// The digit at position `index` (0 = first after the point of 0.ddd) or '0' beyond.
char digit_at(const Decimal& decimal, int index) {
    if (index < 0 || index >= int(decimal.digits.size())) return '0';
    return decimal.digits[std::size_t(index)];
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

constexpr int GENERAL_TRAILING_BLANKS = 4;  // after the fixed-point form of G

std::string asterisks(int width) { return std::string(std::size_t(std::max(width, 0)), '*'); }

// The body right-aligned in the field, or asterisks when it does not fit.
std::string right_aligned(const std::string& body, int width) {
    if (int(body.size()) > width) return asterisks(width);
    return std::string(std::size_t(width) - body.size(), ' ') + body;
}

// NaN and infinities: "NaN", "Infinity" or, in a narrower field, "Inf", with a sign
// for negative infinity; asterisks when even that does not fit.
std::string non_finite_field(double value, int width) {
    if (std::isnan(value)) return right_aligned("NaN", width);
    const std::string sign = value < 0 ? "-" : "";
    const std::string full = sign + "Infinity";
    if (int(full.size()) <= width) return right_aligned(full, width);
    return right_aligned(sign + "Inf", width);
}

// Sign, integer part and point; the 0 before the point is left out when the field
// has no room for it.
std::string with_optional_zero(const std::string& sign, const std::string& integer_part,
                               const std::string& rest, int width) {
    if (!integer_part.empty()) return right_aligned(sign + integer_part + rest, width);
    const std::string with_zero = sign + "0" + rest;
    if (int(with_zero.size()) <= width) return right_aligned(with_zero, width);
    return right_aligned(sign + rest, width);
}

// ---------------------------------------------------------------------------
// Format lists
// ---------------------------------------------------------------------------

// One item of a format list: a field, a blank skip, or a repeated group.
struct FormatItem {
    char kind = 0;     // 'I', 'F', 'E', 'G', 'A', 'X' (blanks) or '(' (group)
    int repeat = 1;
    int width = -1;    // -1 for A without a width
    int decimals = 0;
    std::vector<FormatItem> group;
};

// Parses a format list with blanks already removed. Parsing stops at the first item
// it cannot read; what was read before it stays.
class FormatParser {
public:
    explicit FormatParser(std::string_view text) : text_(text) {}

    std::vector<FormatItem> list() {
        std::vector<FormatItem> items;
        while (pos_ < text_.size() && text_[pos_] != ')') {
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            auto item = this->item();
            if (!item) {
                pos_ = text_.size();
                break;
            }
            items.push_back(std::move(*item));
        }
        return items;
    }

private:
    std::optional<int> number() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        if (pos_ == start) return std::nullopt;
        return std::atoi(std::string(text_.substr(start, pos_ - start)).c_str());
    }

    bool take(char c) {
        if (pos_ >= text_.size() || std::toupper(static_cast<unsigned char>(text_[pos_])) != c)
            return false;
        ++pos_;
        return true;
    }

    std::optional<FormatItem> item() {
        FormatItem item;
        const auto count = number();
        if (count) item.repeat = *count;
        if (take('(')) {
            item.kind = '(';
            item.group = list();
            if (!take(')')) return std::nullopt;
            return item;
        }
        if (take('X')) {
            item.kind = 'X';
            item.width = 1;
            return item;
        }
        if (take('T')) {
            if (!take('R')) return std::nullopt;
            const auto skip = number();
            if (!skip) return std::nullopt;
            item.kind = 'X';
            item.width = *skip;
            return item;
        }
        if (pos_ >= text_.size()) return std::nullopt;
        item.kind = char(std::toupper(static_cast<unsigned char>(text_[pos_++])));
        switch (item.kind) {
        case 'A':
            item.width = number().value_or(-1);
            return item;
        case 'I':
            return width_only(item);
        case 'F':
        case 'E':
        case 'G':
            return width_and_decimals(item);
        default:
            return std::nullopt;
        }
    }

    std::optional<FormatItem> width_only(FormatItem item) {
        const auto width = number();
        if (!width) return std::nullopt;
        item.width = *width;
        return item;
    }

    std::optional<FormatItem> width_and_decimals(FormatItem item) {
        const auto width = number();
        if (!width || !take('.')) return std::nullopt;
        const auto decimals = number();
        if (!decimals) return std::nullopt;
        item.width = *width;
        item.decimals = *decimals;
        return item;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::vector<FormatItem> parse_format(std::string_view format) {
    std::string compact;
    for (const char c : format) {
        if (c != ' ' && c != '\t') compact += c;
    }
    std::string_view body = compact;
    if (body.size() >= 2 && body.front() == '(' && body.back() == ')') {
        body = body.substr(1, body.size() - 2);
    }
    return FormatParser(body).list();
}

std::optional<double> as_real(const FieldValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* integer = std::get_if<int>(&value)) return double(*integer);
    if (const auto* integer = std::get_if<long long>(&value)) return double(*integer);
    return std::nullopt;
}

std::optional<long long> as_integer(const FieldValue& value) {
    if (const auto* integer = std::get_if<int>(&value)) return *integer;
    if (const auto* integer = std::get_if<long long>(&value)) return *integer;
    return std::nullopt;
}

// One data field of the value; a value of the wrong kind fills the field with asterisks.
std::string data_field(const FormatItem& item, const FieldValue& value) {
    const int shown_width = item.width < 0 ? 1 : item.width;
    if (item.kind == 'A') {
        const auto* text = std::get_if<std::string_view>(&value);
        if (text == nullptr) return asterisks(shown_width);
        return item.width < 0 ? std::string(*text) : format_text(*text, item.width);
    }
    if (item.kind == 'I') {
        const auto integer = as_integer(value);
        return integer ? format_integer(*integer, item.width) : asterisks(shown_width);
    }
    const auto real = as_real(value);
    if (!real) return asterisks(shown_width);
    switch (item.kind) {
    case 'F':
        return format_fixed(*real, item.width, item.decimals);
    case 'E':
        return format_exponent(*real, item.width, item.decimals);
    default:
        return format_general(*real, item.width, item.decimals);
    }
}

// The shortest text that reads back (free-format) to the finite real.
std::string shortest_text(double value) {
    std::array<char, 32> text{};  // room for the longest shortest form of a double
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// The shortest text in E notation that reads back to the finite real, such as 1e+300.
std::string shortest_exponent_text(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::scientific).ptr;
    return std::string(text.data(), end);
}

bool reads_back(const std::string& text, double value) {
    double read = 0;
    return read_value(text, read) == ReadStatus::OK && read == value;
}

// Widest text of a number field: the integer digits of the largest double, its
// decimals, sign and point.
constexpr int WIDEST_NUMBER_FIELD = 400;
// Most significant digits that any double needs to read back.
constexpr int ROUND_TRIP_DIGITS = 17;
// A widened F text is kept to at most this many characters and ROUND_TRIP_DIGITS
// significant digits; a value that needs more is filed in E notation instead.
constexpr int LONGEST_WIDENED_FIXED_TEXT = 24;
// Most decimals tried in an F field: all that LONGEST_WIDENED_FIXED_TEXT holds ("0.ddd").
constexpr int MOST_FIXED_DECIMALS = LONGEST_WIDENED_FIXED_TEXT - 2;

// The most decimals (F) or significant digits (E, G) worth trying for the value: beyond
// them every further digit is past the round-trip digits.
int most_digits_worth_trying(char kind, double value) {
    if (kind != 'F' || value == 0) return ROUND_TRIP_DIGITS;
    const int leading_zeros = -int(std::floor(std::log10(std::fabs(value))));  // 0.00ddd: 3
    return std::min(ROUND_TRIP_DIGITS + std::max(leading_zeros, 0), MOST_FIXED_DECIMALS);
}

// The real field of the item at its own decimals (F) or digits (E, G), or with the fewest
// further up to `most` that reads back to the value; nullopt when none does.
std::optional<std::string> fewest_digits_reading_back(FormatItem item, double value, int most) {
    for (int d = item.decimals; d <= std::max(most, item.decimals); ++d) {
        item.decimals = d;
        std::string field = data_field(item, value);
        if (reads_back(field, value)) return field;
    }
    return std::nullopt;
}

// The digits from the first non-zero one to the last non-zero one of a number's text
// (0 for a zero).
int significant_digits(std::string_view text) {
    const auto is_non_zero_digit = [](char c) { return c >= '1' && c <= '9'; };
    const auto first = std::find_if(text.begin(), text.end(), is_non_zero_digit);
    if (first == text.end()) return 0;
    const auto last = std::find_if(text.rbegin(), text.rend(), is_non_zero_digit).base();
    return int(std::count_if(first, last, [](char c) { return c >= '0' && c <= '9'; }));
}

// 10^n for 0 <= n <= 23, correctly rounded: the products up to 10^22 are exact.
constexpr double power_of_ten(int n) {
    double power = 1.0;
    for (int i = 0; i < n; ++i) power *= 10.0;
    return power;
}

// A shortcut of LONGEST_WIDENED_FIXED_TEXT and MOST_FIXED_DECIMALS, and derived from them
// so that it cannot be tuned apart from them: magnitudes filed in E notation without
// trying the F texts. From 10^(LONGEST_WIDENED_FIXED_TEXT - 1) (10^23) up the digits
// before the point and the point alone are longer than the text may be, so no F text is
// tried in vain. Below 10^-(MOST_FIXED_DECIMALS - 1) (10^-21) the first significant digit
// lies at the last decimal tried or beyond: such a value goes to E notation, also where
// that one digit would read back in an F text (5e-22).
constexpr double SMALLEST_TOO_LONG_FOR_FIXED = power_of_ten(LONGEST_WIDENED_FIXED_TEXT - 1);
constexpr double LARGEST_TOO_SMALL_FOR_FIXED = 1.0 / power_of_ten(MOST_FIXED_DECIMALS - 1);

bool too_long_for_fixed(double value) {
    const double magnitude = std::fabs(value);
    return magnitude >= SMALLEST_TOO_LONG_FOR_FIXED ||
           (magnitude != 0 && magnitude < LARGEST_TOO_SMALL_FOR_FIXED);
}

// The text that a finite real is filed with in the item's field: the field when it reads
// back to the value, otherwise the field with the fewest further decimals or digits that
// does in the width it takes, otherwise the shortest text that reads back. An F text stays
// short: one longer than LONGEST_WIDENED_FIXED_TEXT or of more significant digits than a
// double needs is the shortest text in E notation instead. Leading blanks removed.
std::string read_back_text(FormatItem item, double value) {
    const bool fixed = item.kind == 'F';
    if (fixed && too_long_for_fixed(value)) return shortest_exponent_text(value);
    item.width = fixed ? LONGEST_WIDENED_FIXED_TEXT : WIDEST_NUMBER_FIELD;
    const std::optional<std::string> field =
        fewest_digits_reading_back(item, value, most_digits_worth_trying(item.kind, value));
    if (!field) return fixed ? shortest_exponent_text(value) : shortest_text(value);
    const std::string text = field->substr(field->find_first_not_of(' '));
    if (fixed && significant_digits(text) > ROUND_TRIP_DIGITS) return shortest_exponent_text(value);
    return text;
}

// The text of the value wider than the item's field allows: integers, infinities and NaN
// in as many characters as they take; leading blanks removed.
std::string unbounded_text(FormatItem item, const FieldValue& value) {
    item.width = WIDEST_NUMBER_FIELD;
    const std::string field = data_field(item, value);
    return field.substr(field.find_first_not_of(' '));
}

// The widening rule: the text a number is filed with so that it reads back. The data
// field when its text holds the value (a finite real that reads back to it, an integer,
// infinity or NaN that fits); otherwise the widened text (read_back_text for a finite
// real, unbounded_text for the others), right-aligned in the field where it fits, else in
// the width it takes. Texts keep their field.
std::string field_reading_back(const FormatItem& item, const FieldValue& value) {
    const std::string field = data_field(item, value);
    if (item.kind == 'A') return field;
    const std::optional<double> real = item.kind == 'I' ? std::nullopt : as_real(value);
    const bool finite_real = real && std::isfinite(*real);
    const bool holds_value = finite_real ? reads_back(field, *real)
                                         : field.find('*') == std::string::npos;
    if (holds_value) return field;
    const std::string text = finite_real ? read_back_text(item, *real) : unbounded_text(item, value);
    return int(text.size()) <= item.width ? right_aligned(text, item.width) : text;
}

// field_reading_back, with one blank in front where its first character would run into
// the text before it (`follows_text`: the record so far ends in a character that is not a
// blank), so that every value stays apart from the one before and reads back.
std::string separated_field(const FormatItem& item, const FieldValue& value, bool follows_text) {
    const std::string text = field_reading_back(item, value);
    if (item.kind == 'A' || !follows_text || text.empty() || text.front() == ' ') return text;
    return " " + text;
}

// A real as a dialog shows it: the item's field when it reads back to the value, else the
// first field with further decimals (F) or digits (E, G) that does within the field's
// width, else the shortest text that reads back, right-aligned in the field where it fits
// (so at most 24 characters). Infinities and NaN as the field writes them.
std::string shown_reading_back(const FormatItem& item, double value) {
    if (!std::isfinite(value)) return data_field(item, value);
    if (const auto field = fewest_digits_reading_back(item, value, item.width - 1)) return *field;
    const std::string text = shortest_text(value);
    return int(text.size()) <= item.width ? right_aligned(text, item.width) : text;
}

// Writes the items with the values in order. Blank skips are held back until a later
// field writes something, so a record never ends in a skip's blanks.
class RecordWriter {
public:
    RecordWriter(std::span<const FieldValue> values, bool separated)
        : values_(values), separated_(separated) {}

    // False once a data field found no value left: output stops there.
    bool write(const std::vector<FormatItem>& items) {
        for (const auto& item : items) {
            for (int r = 0; r < item.repeat; ++r) {
                if (!write_one(item)) return false;
            }
        }
        return true;
    }

    std::string record() const { return record_; }

private:
    bool write_one(const FormatItem& item) {
        if (item.kind == '(') return write(item.group);
        if (item.kind == 'X') {
            pending_blanks_ += std::size_t(item.width);
            return true;
        }
        if (next_ >= values_.size()) return false;
        record_.append(pending_blanks_, ' ');
        pending_blanks_ = 0;
        const FieldValue& value = values_[next_++];
        const bool follows_text = !record_.empty() && record_.back() != ' ';
        record_ += separated_ ? separated_field(item, value, follows_text) : data_field(item, value);
        return true;
    }

    std::span<const FieldValue> values_;
    bool separated_;
    std::size_t next_ = 0;
    std::size_t pending_blanks_ = 0;
    std::string record_;
};

}  // namespace

std::string format_record(std::string_view format, std::span<const FieldValue> values) {
    RecordWriter writer(values, false);
    writer.write(parse_format(format));
    return writer.record();
}

std::string format_separated_record(std::string_view format, std::span<const FieldValue> values) {
    RecordWriter writer(values, true);
    writer.write(parse_format(format));
    return writer.record();
}

std::string format_separated_record(std::string_view format,
                                    std::initializer_list<FieldValue> values) {
    return format_separated_record(format,
                                   std::span<const FieldValue>(values.begin(), values.size()));
}

std::string format_record(std::string_view format, std::initializer_list<FieldValue> values) {
    return format_record(format, std::span<const FieldValue>(values.begin(), values.size()));
}

std::string format_fixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return non_finite_field(value, width);
    const Decimal exact = exact_digits(std::fabs(value), width + decimals);
    if (exact.exponent > width) return asterisks(width);  // the integer part alone is too wide
    const Decimal decimal = rounded(exact, exact.exponent + decimals);
    std::string integer_part;
    for (int i = 0; i < decimal.exponent; ++i) integer_part += digit_at(decimal, i);
    std::string rest = ".";
    for (int i = 0; i < decimals; ++i) rest += digit_at(decimal, decimal.exponent + i);
    const std::string sign = (value < 0 && !is_zero(decimal)) ? "-" : "";
    return with_optional_zero(sign, integer_part, rest, width);
}

std::string format_fixed_read_back(double value, int width, int decimals) {
    return shown_reading_back({'F', 1, width, decimals, {}}, value);
}

std::string format_exponent_read_back(double value, int width, int decimals) {
    return shown_reading_back({'E', 1, width, decimals, {}}, value);
}

std::string format_general_read_back(double value, int width, int digits) {
    return shown_reading_back({'G', 1, width, digits, {}}, value);
}

std::string format_exponent(double value, int width, int decimals) {
    if (!std::isfinite(value)) return non_finite_field(value, width);
    Decimal decimal = rounded(exact_digits(std::fabs(value), decimals), decimals);
    if (is_zero(decimal)) decimal.exponent = 0;
    decimal.digits.resize(std::size_t(std::max(decimals, 0)));  // drop a carry's extra 0
    const int exponent = decimal.exponent;
    char exponent_text[16];
    if (std::abs(exponent) <= 99) {
        std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
    } else {
        std::snprintf(exponent_text, sizeof exponent_text, "%c%03d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
    }
    const std::string sign = (value < 0 && !is_zero(decimal)) ? "-" : "";
    return with_optional_zero(sign, "", "." + decimal.digits + exponent_text, width);
}

std::string format_general(double value, int width, int digits) {
    if (!std::isfinite(value)) return non_finite_field(value, width);
    const std::string blanks(GENERAL_TRAILING_BLANKS, ' ');
    const int fixed_width = width - GENERAL_TRAILING_BLANKS;
    if (value == 0) {
        const std::string fixed = format_fixed(0, fixed_width, digits - 1);
        return fixed.find('*') == std::string::npos ? fixed + blanks : asterisks(width);
    }
    const Decimal decimal = rounded(exact_digits(std::fabs(value), digits), digits);
    const int k = decimal.exponent;  // 10^(k-1) <= |value| < 10^k after rounding
    if (k < 0 || k > digits) return format_exponent(value, width, digits);
    const std::string fixed = format_fixed(value, fixed_width, digits - k);
    return fixed.find('*') == std::string::npos ? fixed + blanks : asterisks(width);
}

std::string format_integer(long long value, int width) {
    return right_aligned(std::to_string(value), width);
}

std::string format_text(std::string_view text, int width) {
    return blank_padded(text, std::size_t(std::max(width, 0)));
}

namespace {

constexpr char TEXT_QUOTE = '\'';

}  // namespace

bool needs_quotes(std::string_view text) {
    return text.empty() || std::any_of(text.begin(), text.end(), [](char c) {
               return ends_plain_item(c) || opens_quoted_item(c);
           });
}

std::string quoted_text(std::string_view text) {
    std::string quoted(1, TEXT_QUOTE);
    for (const char c : text) {
        quoted += c;
        if (c == TEXT_QUOTE) quoted += c;
    }
    quoted += TEXT_QUOTE;
    return quoted;
}

std::string_view trim_trailing_blanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string blank_padded(std::string_view text, std::size_t length) {
    std::string padded(text.substr(0, length));
    padded.resize(length, ' ');
    return padded;
}

}  // namespace platform
