#include "files/free_format_reads.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace {

using platform::ReadStatus;
using platform::ReadTarget;

// Stand-ins that no number read from a text can produce: a signalling not-a-number with
// its own payload, and the most negative integer (no field of the files allows it).
constexpr std::uint64_t UNSET_REAL_BITS = 0x7FF4'0000'5E77'1E55ULL;
constexpr int UNSET_INTEGER = std::numeric_limits<int>::min();
// Holds the place of a slash in a path line while the line is read as a text item.
constexpr char SLASH_STAND_IN = '\x1F';

struct SavedNumber {
    ReadTarget target;
    double real = 0.0;
    int integer = 0;
};

SavedNumber mark_unset(const ReadTarget& target) {
    SavedNumber saved{target};
    if (auto* real = std::get_if<double*>(&target)) {
        saved.real = **real;
        **real = std::bit_cast<double>(UNSET_REAL_BITS);
    } else if (auto* integer = std::get_if<int*>(&target)) {
        saved.integer = **integer;
        **integer = UNSET_INTEGER;
    }
    return saved;
}

// Puts the old value back into a number that the read left unset; true when it was set.
bool restore_if_unset(const SavedNumber& saved) {
    if (auto* real = std::get_if<double*>(&saved.target)) {
        if (std::bit_cast<std::uint64_t>(**real) != UNSET_REAL_BITS) return true;
        **real = saved.real;
        return false;
    }
    if (auto* integer = std::get_if<int*>(&saved.target)) {
        if (**integer != UNSET_INTEGER) return true;
        **integer = saved.integer;
        return false;
    }
    return true;
}

bool is_blank_line(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

ReadStatus read_values(platform::FreeFormatReader& reader, std::span<const ReadTarget> targets) {
    std::vector<SavedNumber> saved;
    saved.reserve(targets.size());
    for (const ReadTarget& target : targets) saved.push_back(mark_unset(target));
    ReadStatus status = reader.read(targets);
    bool every_number_set = true;
    for (const SavedNumber& number : saved) {
        if (!restore_if_unset(number)) every_number_set = false;
    }
    if (status == ReadStatus::OK && !every_number_set) status = ReadStatus::BAD_VALUE;
    return status;
}

ReadStatus read_values(platform::FreeFormatReader& reader,
                       std::initializer_list<ReadTarget> targets) {
    return read_values(reader, std::span<const ReadTarget>(targets.begin(), targets.size()));
}

ReadStatus skip_line(platform::FreeFormatReader& reader) {
    return reader.read(std::span<const ReadTarget>{});
}

ReadStatus read_path_item(platform::FreeFormatReader& reader, std::string& item,
                          std::size_t max_length) {
    std::string line;
    do {
        const ReadStatus status = reader.read_line(line);
        if (status != ReadStatus::OK) return status;
    } while (is_blank_line(line));
    std::replace(line.begin(), line.end(), '/', SLASH_STAND_IN);
    platform::FreeFormatReader one_line(std::vector<std::string>{line});
    std::string text;
    const ReadStatus status = one_line.read({&text});
    std::replace(text.begin(), text.end(), SLASH_STAND_IN, '/');
    if (status == ReadStatus::OK) item = text.substr(0, max_length);
    return status;
}
