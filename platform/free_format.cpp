#include "platform/free_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view take_digits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && is_digit(text[n])) ++n;
    const auto digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

bool take_sign(std::string_view& text, bool& negative) {
    negative = false;
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    negative = text.front() == '-';
    text.remove_prefix(1);
    return true;
}

// A real constant: [sign] digits [. [digits]] or [sign] . digits, then optionally an
// exponent: a letter E, e, D or d with an optionally signed integer, or a signed integer
// without a letter (0.1000-119). Values beyond the range of a double fail; values
// below the smallest one become 0.
std::optional<double> parse_real(std::string_view text) {
    bool negative = false;
    take_sign(text, negative);
    const auto whole = take_digits(text);
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = take_digits(text);
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;

    std::string_view exponent_digits;
    bool exponent_negative = false;
    if (!text.empty()) {
        const char letter = text.front();
        const bool has_letter = letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd';
        if (has_letter) text.remove_prefix(1);
        if (!take_sign(text, exponent_negative) && !has_letter) return std::nullopt;
        exponent_digits = take_digits(text);
        if (exponent_digits.empty() || !text.empty()) return std::nullopt;
    }

    // from_chars is independent of the locale; it takes no sign and wants a mantissa.
    std::string canonical = "0" + std::string(whole);
    if (!fraction.empty()) canonical += "." + std::string(fraction);
    if (!exponent_digits.empty()) {
        canonical += exponent_negative ? "e-" : "e";
        canonical += exponent_digits;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (!exponent_negative) return std::nullopt;  // too large
        value = 0;                                    // too small: underflows to zero
    } else if (error != std::errc{} || end != canonical.data() + canonical.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

struct WholeNumber {
    ReadStatus status = ReadStatus::BAD_VALUE;
    int value = 0;  // OUT_OF_RANGE: the bound of the number's sign
};

// An integer constant: [sign] digits; OK within the range of int, OUT_OF_RANGE beyond it.
WholeNumber parse_integer(std::string_view text) {
    bool negative = false;
    take_sign(text, negative);
    if (text.empty() || !std::all_of(text.begin(), text.end(), is_digit)) return {};
    long long magnitude = 0;
    const bool fits =
        std::from_chars(text.data(), text.data() + text.size(), magnitude).ec == std::errc{};
    const long long value = negative ? -magnitude : magnitude;
    if (!fits || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return {ReadStatus::OUT_OF_RANGE,
                negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max()};
    }
    return {ReadStatus::OK, int(value)};
}

// ---------------------------------------------------------------------------
// Items of a value list
// ---------------------------------------------------------------------------

enum class ItemKind {
    VALUE,
    NULL_VALUE,  // nothing between two commas: the target keeps its value
    SLASH,       // ends the read
    END,         // no lines left
};

struct Item {
    ItemKind kind = ItemKind::END;
    std::string text;
    bool quoted = false;
};

// Walks the items of a value list from the cursor's line on, running on over following
// lines.
class ItemScanner {
public:
    explicit ItemScanner(LineCursor& lines) : lines_(lines) {}

    Item next() {
        while ((line_ = lines_.current()) != nullptr) {
            skip_blanks();
            if (pos_ >= text().size()) {
                lines_.pass();
                pos_ = 0;
                continue;
            }
            if (text()[pos_] == ',') {
                ++pos_;
                return {ItemKind::NULL_VALUE, {}, false};
            }
            if (text()[pos_] == '/') return {ItemKind::SLASH, {}, false};
            Item item = opens_quoted_item(text()[pos_]) ? quoted_value() : plain_value();
            skip_separator();
            return item;
        }
        return {ItemKind::END, {}, false};
    }

private:
    const std::string& text() const { return *line_; }
    void skip_blanks() {
        while (pos_ < text().size() && is_blank(text()[pos_])) ++pos_;
    }

    // After a value: blanks, and at most one comma with the blanks after it.
    void skip_separator() {
        skip_blanks();
        if (pos_ < text().size() && text()[pos_] == ',') {
            ++pos_;
            skip_blanks();
        }
    }

    Item plain_value() {
        const std::size_t start = pos_;
        while (pos_ < text().size()) {
            const char c = text()[pos_];
            if (ends_plain_item(c)) break;
            ++pos_;
        }
        return {ItemKind::VALUE, text().substr(start, pos_ - start), false};
    }

    // A text in quotes; a doubled quote stands for one. An unclosed quote runs to the
    // end of the line.
    Item quoted_value() {
        const char quote = text()[pos_++];
        Item item{ItemKind::VALUE, {}, true};
        while (pos_ < text().size()) {
            const char c = text()[pos_++];
            if (c != quote) {
                item.text += c;
            } else if (pos_ < text().size() && text()[pos_] == quote) {
                item.text += quote;
                ++pos_;
            } else {
                break;
            }
        }
        return item;
    }

    LineCursor& lines_;
    const std::string* line_ = nullptr;  // the cursor's current line
    std::size_t pos_ = 0;
};

// Stores the item in the target; false when it is not a value of the target's kind.
bool assign(const ReadTarget& target, const Item& item) {
    if (const auto* text = std::get_if<std::string*>(&target)) {
        **text = item.text;
        return true;
    }
    if (item.quoted) return false;
    if (const auto* real = std::get_if<double*>(&target)) {
        const auto value = parse_real(item.text);
        if (value) **real = *value;
        return value.has_value();
    }
    const WholeNumber number = parse_integer(item.text);
    if (number.status != ReadStatus::OK) return false;
    *std::get<int*>(target) = number.value;
    return true;
}

struct ReadOutcome {
    ReadStatus status = ReadStatus::OK;
    int assigned = 0;  // targets that received a value
};

// Reads the targets from the cursor's line on; afterwards the cursor is on the first line
// after the read.
ReadOutcome read_targets(LineCursor& lines, std::span<const ReadTarget> targets) {
    ItemScanner scanner(lines);
    ReadOutcome outcome;
    for (const auto& target : targets) {
        const Item item = scanner.next();
        if (item.kind == ItemKind::END) return {ReadStatus::END_OF_FILE, outcome.assigned};
        if (item.kind == ItemKind::SLASH) break;
        if (item.kind == ItemKind::NULL_VALUE) continue;
        if (!assign(target, item)) {
            lines.pass();
            return {ReadStatus::BAD_VALUE, outcome.assigned};
        }
        ++outcome.assigned;
    }
    lines.pass();  // the rest of the last line is passed over
    return outcome;
}

// The lines of a text held whole.
class VectorLines : public LineSource {
public:
    explicit VectorLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool next_line(std::string& line) override {
        if (next_ >= lines_.size()) return false;
        line = std::move(lines_[next_++]);
        return true;
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// The field's one value; nothing when it holds none, or a further item after it (a
// second value, a slash), so that nothing typed is dropped unseen.
std::optional<Item> single_item(std::string_view text) {
    LineCursor lines(std::make_unique<VectorLines>(std::vector<std::string>{std::string(text)}));
    ItemScanner scanner(lines);
    Item item = scanner.next();
    if (item.kind != ItemKind::VALUE || scanner.next().kind != ItemKind::END) return std::nullopt;
    return item;
}

ReadStatus read_single_value(std::string_view text, ReadTarget target) {
    const std::optional<Item> item = single_item(text);
    return item && assign(target, *item) ? ReadStatus::OK : ReadStatus::BAD_VALUE;
}

}  // namespace

bool ByteStreamLines::next_line(std::string& line) {
    line.clear();
    for (;;) {
        if (begin_ == end_) {
            if (!ended_) {
                begin_ = 0;
                end_ = read_bytes(chunk_->data(), chunk_->size());
                ended_ = end_ == 0;
            }
            if (ended_) return error() == 0 && !line.empty();
            continue;
        }
        const char* first = chunk_->data() + begin_;
        const char* newline = static_cast<const char*>(std::memchr(first, '\n', end_ - begin_));
        const std::size_t taken = newline == nullptr ? end_ - begin_ : std::size_t(newline - first);
        line.append(first, taken);
        begin_ += taken;
        if (newline == nullptr) continue;
        ++begin_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
}

const std::string* LineCursor::current() {
    if (!loaded_) loaded_ = source_ && source_->next_line(line_);
    return loaded_ ? &line_ : nullptr;
}

void LineCursor::pass() {
    if (current() == nullptr) return;
    loaded_ = false;
    ++passed_;
}

FreeFormatReader::FreeFormatReader(std::vector<std::string> lines)
    : lines_(std::make_unique<VectorLines>(std::move(lines))) {}

FreeFormatReader::FreeFormatReader(std::unique_ptr<LineSource> source)
    : lines_(std::move(source)) {}

ReadStatus FreeFormatReader::read(std::span<const ReadTarget> targets) {
    if (targets.empty()) {
        if (at_end()) return ReadStatus::END_OF_FILE;
        lines_.pass();
        return ReadStatus::OK;
    }
    return read_targets(lines_, targets).status;
}

ReadStatus FreeFormatReader::read(std::initializer_list<ReadTarget> targets) {
    return read(std::span<const ReadTarget>(targets.begin(), targets.size()));
}

ReadStatus FreeFormatReader::read_line(std::string& line) {
    const std::string* current = lines_.current();
    if (current == nullptr) return ReadStatus::END_OF_FILE;
    line = *current;
    lines_.pass();
    return ReadStatus::OK;
}

bool FreeFormatReader::at_end() { return lines_.current() == nullptr; }

int FreeFormatReader::lines_consumed() const { return lines_.lines_passed(); }

int FreeFormatReader::error() const { return lines_.error(); }

bool ends_plain_item(char c) { return is_blank(c) || c == ',' || c == '/'; }

bool opens_quoted_item(char c) { return c == '\'' || c == '"'; }

bool fits_on_a_line(std::string_view text) {
    return text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

ReadStatus read_value(std::string_view text, double& value) {
    return read_single_value(text, &value);
}

ReadStatus read_value(std::string_view text, int& value) {
    return read_single_value(text, &value);
}

ReadStatus read_whole_number(std::string_view text, int& value) {
    const std::optional<Item> item = single_item(text);
    if (!item || item->quoted) return ReadStatus::BAD_VALUE;
    const WholeNumber number = parse_integer(item->text);
    if (number.status != ReadStatus::BAD_VALUE) value = number.value;
    return number.status;
}

}  // namespace platform
