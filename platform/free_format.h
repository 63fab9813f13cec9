#pragma once
// Free-format reading of numbers and texts.
//
// A read takes the values of its targets from the next record (line) on: values are
// separated by blanks or a comma, a value list runs on over following lines until every
// target has a value, a slash ends the read (the targets not reached keep their values),
// and a text item ends at the first blank, comma or slash unless it is enclosed in
// quotes. After a read the rest of its last line is passed over; a read of no targets
// passes over one line. A value that fails to read gives BAD_VALUE: the targets before it
// have their new values, the rest keep theirs, and the rest of that line is skipped.
// Running out of lines before every target has a value gives END_OF_FILE.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class ReadStatus {
    OK,
    END_OF_FILE,
    BAD_VALUE,
};

using ReadTarget = std::variant<double*, int*, std::string*>;

class FreeFormatReader {
public:
    FreeFormatReader() = default;
    explicit FreeFormatReader(std::vector<std::string> lines);
    // Splits a whole text into lines at LF; a CR before the LF is dropped.
    static FreeFormatReader from_text(std::string_view text);

    ReadStatus read(std::span<const ReadTarget> targets);
    ReadStatus read(std::initializer_list<ReadTarget> targets);
    // The next whole line as it stands (a read of one text field of the line's width).
    ReadStatus read_line(std::string& line);

    bool at_end() const;
    int lines_consumed() const;  // lines passed so far

private:
    std::vector<std::string> lines_;
    std::size_t next_line_ = 0;
};

// A single value typed into a dialog field, read the same way. A text that yields no
// value of the kind required (blank, a word for a number) is BAD_VALUE.
ReadStatus read_value(std::string_view text, double& value);
ReadStatus read_value(std::string_view text, int& value);

}  // namespace platform
