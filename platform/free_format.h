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

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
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
    OUT_OF_RANGE,  // read_whole_number only: a whole number beyond the range of int
};

using ReadTarget = std::variant<double*, int*, std::string*>;

// Where a reader's lines come from, one at a time.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end; false when there is none left.
    virtual bool next_line(std::string& line) = 0;
    // 0, or the code of the failure that ended the lines early (the lines given before
    // it are then not the whole text).
    virtual int error() const { return 0; }
};

// Lines of a stream of bytes, split at LF: a CR right before the LF is dropped, and a
// last line without LF counts as a line. Only the line being split is held.
class ByteStreamLines : public LineSource {
public:
    bool next_line(std::string& line) final;

protected:
    // Puts up to `size` next bytes into `buffer` and returns their count: 0 at the end of
    // the bytes, or after a failure that error() reports.
    virtual std::size_t read_bytes(char* buffer, std::size_t size) = 0;

private:
    static constexpr std::size_t CHUNK_BYTES = 64 * 1024;
    std::unique_ptr<std::array<char, CHUNK_BYTES>> chunk_ =
        std::make_unique<std::array<char, CHUNK_BYTES>>();
    std::size_t begin_ = 0;  // first byte of chunk_ not yet split
    std::size_t end_ = 0;    // bytes in chunk_
    bool ended_ = false;
};

// The lines of a read in turn: the line the read is on, and passing it.
class LineCursor {
public:
    LineCursor() = default;
    explicit LineCursor(std::unique_ptr<LineSource> source) : source_(std::move(source)) {}

    const std::string* current();  // nullptr when no line is left
    void pass();                   // goes on to the next line
    int lines_passed() const { return passed_; }
    int error() const { return source_ ? source_->error() : 0; }

private:
    std::unique_ptr<LineSource> source_;
    std::string line_;
    bool loaded_ = false;  // line_ holds the current line
    int passed_ = 0;
};

class FreeFormatReader {
public:
    FreeFormatReader() = default;
    explicit FreeFormatReader(std::vector<std::string> lines);
    explicit FreeFormatReader(std::unique_ptr<LineSource> source);

    ReadStatus read(std::span<const ReadTarget> targets);
    ReadStatus read(std::initializer_list<ReadTarget> targets);
    // The next whole line as it stands (a read of one text field of the line's width).
    ReadStatus read_line(std::string& line);

    bool at_end();
    int lines_consumed() const;  // lines passed so far
    // 0, or the failure that ended the lines early: every read after it meets the end of
    // the file, and whatever was read is not the whole file.
    int error() const;

private:
    LineCursor lines_;
};

// How a text item is taken, for writers of texts that are read back as one item: an item
// not in quotes ends at the first character for which ends_plain_item holds (a blank, a
// tab, a comma or a slash), and an item that starts with a character for which
// opens_quoted_item holds (a quote or a double quote) is a quoted one.
bool ends_plain_item(char c);
bool opens_quoted_item(char c);

// Whether a text can stand on one line of a text file and be read back as it is: it
// holds no line end (an LF; a CR, which is dropped before an LF and which other programs
// take for a line end) and no NUL, which a text file does not hold.
bool fits_on_a_line(std::string_view text);

// A single value typed into a dialog field, read the same way. A text that yields no
// value of the kind required (blank, a word for a number), or holds a further item after
// the value ("1,5", "5 abc", "1 2", "5 /"), is BAD_VALUE.
ReadStatus read_value(std::string_view text, double& value);
ReadStatus read_value(std::string_view text, int& value);

// A single whole number typed into a dialog field, read as read_value reads it, except
// that a whole number beyond the range of int is OUT_OF_RANGE, with `value` the bound of
// its sign.
ReadStatus read_whole_number(std::string_view text, int& value);

}  // namespace platform
