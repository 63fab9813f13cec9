/*
 * Checks the free-format reader and the single-field parsers. FreeFormatReader fills typed targets
 * with items separated by blanks or commas, taken across lines, and it honours quotes, null values
 * and a slash that ends the read, counting the lines it consumes. read_value and read_whole_number
 * parse the text of one dialog field. A reader is built from a list of lines, or through from_text
 * from a byte source that it splits into lines itself. Each read starts on a fresh line, and a
 * target that a read does not reach keeps its old value.
 */
#include "platform/free_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace {

using platform::FreeFormatReader;
using platform::read_value;
using platform::read_whole_number;
using platform::ReadStatus;

// The bytes of a text held whole, split into lines as a file's bytes are.
class TextBytes : public platform::ByteStreamLines {
public:
    explicit TextBytes(std::string_view text) : text_(text) {}

protected:
    // Hands out up to size bytes starting at taken_. Because taken_ never passes the text's
    // length, copy returns 0 once everything has been taken.
    std::size_t read_bytes(char* buffer, std::size_t size) override {
        const std::size_t count = text_.copy(buffer, size, taken_);
        taken_ += count;
        return count;
    }

private:
    std::string text_;
    std::size_t taken_ = 0;
};

// The reader owns the byte source through the unique_ptr, and TextBytes holds its own copy of the
// text, so the argument need not outlive the reader.
FreeFormatReader from_text(std::string_view text) {
    return FreeFormatReader(std::make_unique<TextBytes>(text));
}

// One read of a double, an int and a text from the given lines.
struct ReadCase {
    const char* name;
    std::vector<std::string> lines;
    ReadStatus status;
    double real;        // expected values; the targets start as -1, -1 and "old"
    int integer;
    std::string text;
    int lines_consumed;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class MixedRead : public ::testing::TestWithParam<ReadCase> {};

// All three targets are checked every time, so a target the read never reaches must still hold its
// starting value.
TEST_P(MixedRead, FillsTargetsAndPassesLines) {
    const auto& c = GetParam();
    FreeFormatReader reader(c.lines);
    double real = -1;
    int integer = -1;
    std::string text = "old";
    EXPECT_EQ(reader.read({&real, &integer, &text}), c.status);
    EXPECT_EQ(real, c.real);
    EXPECT_EQ(integer, c.integer);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(reader.lines_consumed(), c.lines_consumed);
}

// Empty and blank lines continue a read, which is why Continuation consumes 4 lines. A slash ends
// the read with OK and leaves the remaining targets untouched. Quotes keep blanks, commas and
// slashes inside a text, a doubled quote gives one quote, and an unquoted text stops at a slash. A
// bad value returns BAD_VALUE once the earlier targets are filled, and running out of lines gives
// END_OF_FILE with the values already read kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixedRead,
    ::testing::Values(
        ReadCase{"Blanks", {"  1.5   2  word  rest", "next"}, ReadStatus::OK, 1.5, 2, "word", 1},
        ReadCase{"Commas", {"1.5,2,word"}, ReadStatus::OK, 1.5, 2, "word", 1},
        ReadCase{"CommaWithBlanks", {"1.5 , 2 ,word"}, ReadStatus::OK, 1.5, 2, "word", 1},
        ReadCase{"NullValueKeepsTarget", {"1.5,,word"}, ReadStatus::OK, 1.5, -1, "word", 1},
        ReadCase{"Continuation", {"1.5", "", "   ", "2 word"}, ReadStatus::OK, 1.5, 2, "word", 4},
        ReadCase{"SlashEndsTheRead", {"1.5 / 2 word", "next"}, ReadStatus::OK, 1.5, -1, "old", 1},
        ReadCase{"SlashAfterValue", {"1.5/", "2 word"}, ReadStatus::OK, 1.5, -1, "old", 1},
        ReadCase{"SingleQuotes", {"1 2 'two words'"}, ReadStatus::OK, 1, 2, "two words", 1},
        ReadCase{"DoubleQuotes", {"1 2 \"a,b/c\""}, ReadStatus::OK, 1, 2, "a,b/c", 1},
        ReadCase{"DoubledQuote", {"1 2 'it''s'"}, ReadStatus::OK, 1, 2, "it's", 1},
        ReadCase{"TextEndsAtSlash", {"1 2 C:\\DATA\\$$$wt52.dat/x"}, ReadStatus::OK, 1, 2,
                 "C:\\DATA\\$$$wt52.dat", 1},
        ReadCase{"IntegerRejectsReal", {"1.5 2.5 word", "next"}, ReadStatus::BAD_VALUE, 1.5, -1,
                 "old", 1},
        ReadCase{"IntegerRejectsWord", {"1.5 two word"}, ReadStatus::BAD_VALUE, 1.5, -1, "old", 1},
        ReadCase{"RealRejectsWord", {"x 2 word"}, ReadStatus::BAD_VALUE, -1, -1, "old", 1},
        ReadCase{"RealRejectsAsterisks", {"************ 2 w"}, ReadStatus::BAD_VALUE, -1, -1,
                 "old", 1},
        ReadCase{"RealRejectsQuotedNumber", {"'1.5' 2 w"}, ReadStatus::BAD_VALUE, -1, -1, "old", 1},
        ReadCase{"BadValueOnSecondLine", {"1.5", "x word", "3"}, ReadStatus::BAD_VALUE, 1.5, -1,
                 "old", 2},
        ReadCase{"EndOfFile", {"1.5", "2"}, ReadStatus::END_OF_FILE, 1.5, 2, "old", 2},
        ReadCase{"EmptyFile", {}, ReadStatus::END_OF_FILE, -1, -1, "old", 0}));

struct RealCase {
    const char* text;
    ReadStatus status;
    double value;  // expected; the target starts as -7
};

void PrintTo(const RealCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class RealValue : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealValue, ReadsAsADialogField) {
    const auto& c = GetParam();
    double value = -7;
    EXPECT_EQ(read_value(c.text, value), c.status);
    EXPECT_EQ(value, c.value);
}

// An exponent may use E or D, or just a sign as in 0.1000-119. One trailing comma is allowed, but
// a second item, a slash or a leading comma is bad. 1e-400 underflows to 0 and is OK, while 1e400
// is bad. nan, inf and hex are refused, and every failure leaves the target at -7.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealValue,
    ::testing::Values(RealCase{"1.5", ReadStatus::OK, 1.5},
                      RealCase{"  -2  ", ReadStatus::OK, -2},
                      RealCase{"+.5", ReadStatus::OK, 0.5},
                      RealCase{"3.", ReadStatus::OK, 3},
                      RealCase{"1e3", ReadStatus::OK, 1000},
                      RealCase{"1.5E-2", ReadStatus::OK, 0.015},
                      RealCase{"2d2", ReadStatus::OK, 200},
                      RealCase{"2D+2", ReadStatus::OK, 200},
                      RealCase{"0.1000E+01", ReadStatus::OK, 1},
                      RealCase{"0.1000-119", ReadStatus::OK, 1e-120},  // an E field's form
                      RealCase{"0.9883", ReadStatus::OK, 0.9883},
                      RealCase{"1e-400", ReadStatus::OK, 0},
                      RealCase{"5,", ReadStatus::OK, 5},
                      RealCase{"5 abc", ReadStatus::BAD_VALUE, -7},
                      RealCase{"1,5", ReadStatus::BAD_VALUE, -7},
                      RealCase{"1 2", ReadStatus::BAD_VALUE, -7},
                      RealCase{"5 /", ReadStatus::BAD_VALUE, -7},
                      RealCase{",5", ReadStatus::BAD_VALUE, -7},
                      RealCase{"1e400", ReadStatus::BAD_VALUE, -7},
                      RealCase{"", ReadStatus::BAD_VALUE, -7},
                      RealCase{"    ", ReadStatus::BAD_VALUE, -7},
                      RealCase{"abc", ReadStatus::BAD_VALUE, -7},
                      RealCase{"1.5x", ReadStatus::BAD_VALUE, -7},
                      RealCase{"1e", ReadStatus::BAD_VALUE, -7},
                      RealCase{".", ReadStatus::BAD_VALUE, -7},
                      RealCase{"-", ReadStatus::BAD_VALUE, -7},
                      RealCase{"1..2", ReadStatus::BAD_VALUE, -7},
                      RealCase{",", ReadStatus::BAD_VALUE, -7},
                      RealCase{"/", ReadStatus::BAD_VALUE, -7},
                      RealCase{"nan", ReadStatus::BAD_VALUE, -7},
                      RealCase{"inf", ReadStatus::BAD_VALUE, -7},
                      RealCase{"0x10", ReadStatus::BAD_VALUE, -7}));

TEST(IntegerValue, AcceptsOnlyWholeNumbersInRange) {
    int value = -7;
    EXPECT_EQ(read_value("12", value), ReadStatus::OK);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(read_value(" -3 ", value), ReadStatus::OK);
    EXPECT_EQ(value, -3);
    EXPECT_EQ(read_value("+4", value), ReadStatus::OK);
    EXPECT_EQ(value, 4);
    // read_value reports 3000000000, which is past int's range, as BAD_VALUE, and each failure
    // keeps the last good value, 4.
    for (const char* bad : {"1.5", "1e2", "word", "", "3000000000", "--1", "4 5", "4,5"}) {
        EXPECT_EQ(read_value(bad, value), ReadStatus::BAD_VALUE) << bad;
        EXPECT_EQ(value, 4) << bad;
    }
}

// Beyond the range of int a whole number is out of range, not bad, and reads as the bound
// of its sign; everything else reads as read_value reads it.
TEST(WholeNumber, ReadsAsADialogFieldWithItsRange) {
    constexpr int TOP = std::numeric_limits<int>::max();
    constexpr int BOTTOM = std::numeric_limits<int>::min();
    struct Case {
        const char* text;
        ReadStatus status;
        int value;  // expected; the target starts as -7
    };
    // Out of range is reported only for a text that is otherwise one whole number. With a second
    // item, a slash, quotes, a fraction or an exponent, the text is bad and the target keeps -7.
    const Case cases[] = {
        {" 12 ", ReadStatus::OK, 12},
        {"-2147483648", ReadStatus::OK, BOTTOM},
        {"2147483647,", ReadStatus::OK, TOP},
        {"2147483648", ReadStatus::OUT_OF_RANGE, TOP},
        {"+99999999999999999999999", ReadStatus::OUT_OF_RANGE, TOP},
        {"-2147483649", ReadStatus::OUT_OF_RANGE, BOTTOM},
        {"-99999999999999999999999", ReadStatus::OUT_OF_RANGE, BOTTOM},
        {"99999999999 1", ReadStatus::BAD_VALUE, -7},
        {"99999999999 /", ReadStatus::BAD_VALUE, -7},
        {"'99999999999'", ReadStatus::BAD_VALUE, -7},
        {"9999999999.5", ReadStatus::BAD_VALUE, -7},
        {"1e20", ReadStatus::BAD_VALUE, -7},
        {"--1", ReadStatus::BAD_VALUE, -7},
        {"", ReadStatus::BAD_VALUE, -7},
    };
    for (const Case& c : cases) {
        int value = -7;
        EXPECT_EQ(read_whole_number(c.text, value), c.status) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(FreeFormatReader, ReadsRecordsInTurnAndPassesLines) {
    auto reader = from_text(
        " 1 Monthly label\r\n"
        "    1.00    2.00\r\n"
        " label line\r\n"
        "   3\r\n");
    int step = 0;
    std::string word;
    EXPECT_EQ(reader.read({&step, &word}), ReadStatus::OK);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(word, "Monthly");
    double a = 0, b = 0;
    EXPECT_EQ(reader.read({&a, &b}), ReadStatus::OK);
    EXPECT_EQ(b, 2.0);
    EXPECT_EQ(reader.read({}), ReadStatus::OK);  // passes the label line
    std::string line;
    EXPECT_EQ(reader.read_line(line), ReadStatus::OK);
    EXPECT_EQ(line, "   3");  // as it stands, CR dropped
    // at_end turns true once the last line is consumed, and every read after that returns
    // END_OF_FILE.
    EXPECT_TRUE(reader.at_end());
    EXPECT_EQ(reader.lines_consumed(), 4);
    EXPECT_EQ(reader.read({}), ReadStatus::END_OF_FILE);
    EXPECT_EQ(reader.read_line(line), ReadStatus::END_OF_FILE);
}

TEST(FreeFormatReader, AfterABadValueTheNextReadStartsOnTheFollowingLine) {
    FreeFormatReader reader({"1 x 3", "4"});
    int a = 0, b = 0;
    EXPECT_EQ(reader.read({&a, &b}), ReadStatus::BAD_VALUE);
    EXPECT_EQ(a, 1);
    // The 3 left on the bad line is dropped, so this read takes 4.
    EXPECT_EQ(reader.read({&b}), ReadStatus::OK);
    EXPECT_EQ(b, 4);
}

TEST(FreeFormatReader, AnAllBlankLineIsPassedOverByATextRead) {
    FreeFormatReader reader({std::string(72, ' '), "~Lake~run~2"});
    std::string title;
    // A text target passes over the all-blank line, just as a blank line continues any read.
    EXPECT_EQ(reader.read({&title}), ReadStatus::OK);
    EXPECT_EQ(title, "~Lake~run~2");
}

TEST(FreeFormatReader, FromTextKeepsEmptyLinesAndALastLineWithoutEnd) {
    // The first read_line takes "a". The empty middle line is kept, and "b" counts as a line even
    // without a final line end. An empty text is at its end from the start.
    auto reader = from_text("a\n\nb");
    std::string line;
    reader.read_line(line);
    EXPECT_EQ(reader.read_line(line), ReadStatus::OK);
    EXPECT_EQ(line, "");
    EXPECT_EQ(reader.read_line(line), ReadStatus::OK);
    EXPECT_EQ(line, "b");
    EXPECT_TRUE(reader.at_end());
    EXPECT_TRUE(from_text("").at_end());
}

}  // namespace
