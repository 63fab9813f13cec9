#include "platform/field_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/free_format.h"

namespace {

using platform::format_exponent;
using platform::format_fixed;
using platform::format_general;
using platform::format_integer;
using platform::format_record;
using platform::format_text;

// Holds one real-field row. kind picks the writer, and width and decimals are the w and d of the
// field.
struct RealCase {
    char kind;  // 'F', 'E' or 'G'
    double value;
    int width;
    int decimals;
    const char* expected;
};

// Any kind other than 'F' or 'E' goes to the G writer.
std::string formatted(const RealCase& c) {
    switch (c.kind) {
    case 'F':
        return format_fixed(c.value, c.width, c.decimals);
    case 'E':
        return format_exponent(c.value, c.width, c.decimals);
    default:
        return format_general(c.value, c.width, c.decimals);
    }
}

void PrintTo(const RealCase& c, std::ostream* out) {
    *out << c.kind << c.width << '.' << c.decimals << " of " << c.value;
}

class RealFields : public ::testing::TestWithParam<RealCase> {};

// The width check covers every row, including fields of asterisks and non-finite words.
TEST_P(RealFields, WritesTheExpectedCharacters) {
    const auto& c = GetParam();
    EXPECT_EQ(formatted(c), c.expected);
    EXPECT_EQ(formatted(c).size(), std::size_t(c.width));
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

// 123456.0 as F9.4 needs 11 characters, so the field is all asterisks. 9999.995 rounds to
// 10000.00, which fills 8 exactly. -0.5 as F3.2 would be -.50, one character too many. 0.125 is
// exact in binary and rounds away from zero.
INSTANTIATE_TEST_SUITE_P(
    Fixed, RealFields,
    ::testing::Values(
        RealCase{'F', 0.0, 8, 2, "    0.00"},
        RealCase{'F', 0.5, 8, 2, "    0.50"},        // the Time column
        RealCase{'F', 0.9883, 12, 2, "        0.99"},  // the default air pressure
        RealCase{'F', 123456.0, 9, 4, "*********"},  // a kL too wide for its field
        RealCase{'F', 9999.994, 8, 2, " 9999.99"},
        RealCase{'F', 9999.995, 8, 2, "10000.00"},   // fills the field to its first column
        RealCase{'F', -999.994, 8, 2, " -999.99"},
        RealCase{'F', -12.5, 8, 2, "  -12.50"},
        RealCase{'F', 0.04, 10, 1, "       0.0"},    // a loss rate of 0.04 per day
        RealCase{'F', 0.05, 10, 1, "       0.1"},    // and one of 0.05
        RealCase{'F', 0.125, 8, 2, "    0.13"},      // an exact half rounds away from zero
        RealCase{'F', -0.125, 8, 2, "   -0.13"},
        RealCase{'F', 2.5, 3, 0, " 3."},
        RealCase{'F', -0.001, 8, 2, "    0.00"},     // no sign on a value that rounds to 0
        RealCase{'F', 0.5, 3, 2, ".50"},              // no room for the leading 0
        RealCase{'F', -0.5, 4, 2, "-.50"},
        RealCase{'F', -0.5, 3, 2, "***"},
        RealCase{'F', 99.96, 5, 1, "100.0"},          // the carry widens the number
        RealCase{'F', 1.0e300, 9, 4, "*********"},
        RealCase{'F', 1.0e-300, 9, 4, "   0.0000"},
        RealCase{'F', 0.00005, 9, 4, "   0.0001"},
        RealCase{'F', 129.4, 15, 5, "      129.40000"},
        RealCase{'F', 40.0, 10, 0, "       40."},   // a tick label with no decimals
        RealCase{'F', 123456789.0, 10, 3, "**********"},
        RealCase{'F', 0.123456789012, 16, 12, "  0.123456789012"}));

// The mantissa lies in [0.1, 1) with d digits, so 1.5 becomes 0.1500E+01. When the exponent needs
// three digits, as -119 does, the E letter is dropped. At width 10, -0.5 loses its leading 0 to
// fit; at width 9 it overflows.
INSTANTIATE_TEST_SUITE_P(
    Exponent, RealFields,
    ::testing::Values(
        RealCase{'E', 1.5, 14, 4, "    0.1500E+01"},  // 1.5 ug/L in the results file
        RealCase{'E', 0.0, 14, 4, "    0.0000E+00"},
        RealCase{'E', -1.5, 14, 4, "   -0.1500E+01"},
        RealCase{'E', 1.0e-5, 15, 4, "     0.1000E-04"},
        RealCase{'E', 9.99995, 14, 4, "    0.1000E+02"},  // rounding carries into the exponent
        RealCase{'E', 123456.0, 11, 3, "  0.123E+06"},
        RealCase{'E', -2.25e-3, 15, 6, "  -0.225000E-02"},
        RealCase{'E', 0.5, 10, 4, "0.5000E+00"},
        RealCase{'E', -0.5, 10, 4, "-.5000E+00"},        // no room for the leading 0
        RealCase{'E', -0.5, 9, 4, "*********"},
        RealCase{'E', 1.0e-120, 14, 4, "    0.1000-119"},  // three-digit exponent drops the E
        RealCase{'E', 1.7e308, 14, 4, "    0.1700+309"},
        RealCase{'E', 4.9e-324, 14, 4, "    0.4941-323"}));

INSTANTIATE_TEST_SUITE_P(
    General, RealFields,
    ::testing::Values(
        RealCase{'G', 9.1e6, 16, 4, "      0.9100E+07"},
        RealCase{'G', 28.0, 16, 4, "       28.00    "},
        RealCase{'G', 129.4, 12, 4, "   129.4    "},  // three blanks before and four after
        RealCase{'G', 0.0, 12, 4, "   0.000    "},
        RealCase{'G', 0.0, 16, 4, "       0.000    "},
        RealCase{'G', -28.0, 16, 4, "      -28.00    "},
        RealCase{'G', 0.1, 12, 4, "  0.1000    "},
        RealCase{'G', 0.099996, 12, 4, "  0.1000    "},   // rounds up into the fixed range
        RealCase{'G', 0.0999, 12, 4, "  0.9990E-01"},
        RealCase{'G', 9999.4, 12, 4, "   9999.    "},
        RealCase{'G', 9999.5, 12, 4, "  0.1000E+05"},    // rounds up out of the fixed range
        RealCase{'G', 1.0e6, 16, 4, "      0.1000E+07"},
        RealCase{'G', 1234.5, 6, 4, "******"}));

// The rows show Infinity in 14-wide E fields and Inf in 6- and 8-wide F fields. A field too narrow
// for its word, such as NaN in 2 or -Inf in 3, is all asterisks.
INSTANTIATE_TEST_SUITE_P(
    NonFinite, RealFields,
    ::testing::Values(
        RealCase{'F', NAN_VALUE, 9, 4, "      NaN"},
        RealCase{'E', NAN_VALUE, 14, 4, "           NaN"},
        RealCase{'G', NAN_VALUE, 16, 4, "             NaN"},
        RealCase{'F', NAN_VALUE, 2, 0, "**"},
        RealCase{'E', INF, 14, 4, "      Infinity"},
        RealCase{'E', -INF, 14, 4, "     -Infinity"},
        RealCase{'F', INF, 6, 1, "   Inf"},
        RealCase{'F', -INF, 8, 2, "    -Inf"},
        RealCase{'F', -INF, 3, 0, "***"}));

TEST(IntegerField, RightAlignsAndOverflowsToAsterisks) {
    EXPECT_EQ(format_integer(7, 5), "    7");
    EXPECT_EQ(format_integer(-12, 4), " -12");
    EXPECT_EQ(format_integer(0, 3), "  0");
    EXPECT_EQ(format_integer(1234, 3), "***");
    // -100 needs 4 characters, one more than the width of 3 allows.
    EXPECT_EQ(format_integer(-100, 3), "***");
    EXPECT_EQ(format_integer(2, 3), "  2");  // " <> ifail = " then I3
}

TEST(TextField, CutsOrPadsToTheWidth) {
    EXPECT_EQ(format_text("~Lake~run~2", 72), "~Lake~run~2" + std::string(61, ' '));
    EXPECT_EQ(format_text("abcdef", 3), "abc");
    EXPECT_EQ(format_text("", 4), "    ");
    EXPECT_EQ(platform::blank_padded("ab", 4), "ab  ");
    EXPECT_EQ(platform::blank_padded("abcdef", 2), "ab");
    // Only blanks at the end are dropped, so leading and inner blanks stay and an all-blank text
    // becomes empty.
    EXPECT_EQ(platform::trim_trailing_blanks("  a b   "), "  a b");
    EXPECT_EQ(platform::trim_trailing_blanks("    "), "");
}

struct RecordCase {
    const char* name;
    const char* format;
    std::vector<platform::FieldValue> values;
    std::string expected;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, FollowTheFormatList) {
    const auto& c = GetParam();
    EXPECT_EQ(format_record(c.format, c.values), c.expected);
}

// TRn and nX write n blanks, and A with no width writes the text as it is. Writing stops at the
// first data field that has no value, so the TR4 before F5.1 is never written. A value of the
// wrong kind fills its field with asterisks (3 + 5 + 2 = 10), whole numbers are accepted by F and
// E fields, and an item that cannot be parsed, such as Q4, ends the list.
INSTANTIATE_TEST_SUITE_P(
    FormatLists, Records,
    ::testing::Values(
        RecordCase{"ParenthesesAndRepeat", "(I5,2F12.5,TR2,A5)", {3, 1.5, -2.0, "ab"},
                   "    3     1.50000    -2.00000  ab   "},
        RecordCase{"NoParentheses", "I4", {12}, "  12"},
        RecordCase{"RepeatedGroup", "2(TR4,E15.6)", {1.0, -1.0},
                   "       0.100000E+01      -0.100000E+01"},
        RecordCase{"GroupThenField", "(6(TR4,E15.6),F10.3)", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 35.0},
                   std::string("       0.100000E+01       0.200000E+01       0.300000E+01") +
                       "       0.400000E+01       0.500000E+01       0.600000E+01    35.000"},
        RecordCase{"ProfileRow", "(F10.2,TR3,F16.2)", {30.0, 1.0e6}, "     30.00         1000000.00"},
        RecordCase{"BlanksInsideDescriptors", "(F10. 3)", {1.5}, "     1.500"},
        RecordCase{"BlanksAfterCommas", "TR5, I3, TR9, F10.3, G16.4", {1, 30.0, 9.1e6},
                   "       1             30.000      0.9100E+07"},
        RecordCase{"XIsABlank", "(2X,I1,1X,I1)", {1, 2}, "  1 2"},
        RecordCase{"TitleLine", "(TR1,A72)", {"Run"}, " Run" + std::string(69, ' ')},
        RecordCase{"TextThenInteger", "(A,I3)", {" <> ifail = ", 2}, " <> ifail =   2"},
        RecordCase{"StopsAtTheFirstFieldWithoutValue", "(I2,TR3,I2,TR4,F5.1)", {1, 2}, " 1    2"},
        RecordCase{"NoValuesNothingWritten", "(TR1,A72)", {}, ""},
        RecordCase{"TwelveMonths", "12F8.2", {1.0, 2.0}, "    1.00    2.00"},
        RecordCase{"WrongKindOfValue", "(I3,F5.1,A2)", {1.5, "x", 4}, "**********"},
        RecordCase{"IntegerIntoReal", "(F6.2,E11.3)", {3, 4LL}, "  3.00  0.400E+01"},
        RecordCase{"LongLongInteger", "I12", {12345678901LL}, " 12345678901"},
        RecordCase{"LowerCase", "(i3,f5.1,tr1,a)", {1, 2.0, "t"}, "  1  2.0 t"},
        RecordCase{"MalformedItemEndsTheList", "(I3,Q4,I3)", {1, 2}, "  1"}));

// Records for files read back free-format: a field's own text stands where it holds the
// value; a blank goes in front of a number only where it would run into the text before.
class SeparatedRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SeparatedRecords, KeepTheFieldTextAndStayApart) {
    const auto& c = GetParam();
    EXPECT_EQ(platform::format_separated_record(c.format, c.values), c.expected);
}

// Widening to double keeps the float's binary error, so 14.6 does not read back from this value.
const double WIDENED_14_6 = static_cast<double>(14.6f);  // 14.600000381469727

INSTANTIATE_TEST_SUITE_P(
    FormatLists, SeparatedRecords,
    ::testing::Values(
        RecordCase{"FieldTextsThatHoldTheirValues", "(2F8.2,I4)", {14.6, 0.99, 12},
                   "   14.60    0.99  12"},
        RecordCase{"FullIntegerLeadsTheRecord", "I4", {1000}, "1000"},
        RecordCase{"FullRealLeadsTheRecord", "F8.2", {12345.67}, "12345.67"},
        RecordCase{"FullRealAfterANumberGetsOneBlank", "2F8.2", {1.0, 12345.67},
                   "    1.00 12345.67"},
        RecordCase{"FullRealAfterASkipStandsAsItIs", "(F8.2,TR3,F8.2)", {1.0, 12345.67},
                   "    1.00   12345.67"},
        RecordCase{"FullRealAfterATextGetsOneBlank", "(A3,F8.2)", {"abc", 12345.67},
                   "abc 12345.67"},
        RecordCase{"WidenedRealLeadsTheRecord", "F8.2", {WIDENED_14_6}, "14.600000381469727"},
        RecordCase{"WidenedRealInsideItsField", "2F8.2", {1.0, 1.234}, "    1.00   1.234"},
        RecordCase{"WidenedRealAfterANumberGetsOneBlank", "2F8.2", {1.0, WIDENED_14_6},
                   "    1.00 14.600000381469727"},
        RecordCase{"TooWideIntegerLeadsTheRecord", "I4", {123456}, "123456"},
        RecordCase{"TooWideIntegerAfterANumberGetsOneBlank", "2I4", {1, 123456}, "   1 123456"},
        RecordCase{"WidenedExponentAfterASkip", "2(TR4,E15.6)", {0.18399999618530273e2, 7666.0},
                   "    0.18399999618530273E+02       0.766600E+04"},
        // A widened F text stays short: beyond 24 characters or 17 significant digits it is
        // the shortest text in E notation.
        RecordCase{"HugeFixedInENotation", "F16.2", {1e300}, "          1e+300"},
        RecordCase{"NegativeHugeFixedInENotation", "2F10.1", {1.0, -1e300}, "       1.0   -1e+300"},
        RecordCase{"TinyFixedInENotation", "F10.1", {1e-300}, "    1e-300"},
        RecordCase{"SmallestSubnormalFixedInENotation", "F9.3", {5e-324}, "   5e-324"},
        RecordCase{"FixedOfMoreThanSeventeenDigitsInENotation", "F10.1", {0x1p70},
                   "1.1805916207174113e+21"},
        RecordCase{"FixedOfMoreThanTwentyFourCharactersInENotation", "F10.1", {1e22}, "     1e+22"},
        RecordCase{"FixedOfTwentyThreeCharactersStays", "F10.1", {1e20},
                   "100000000000000000000.0"},
        RecordCase{"FixedOfTwentyFourCharactersStays", "F10.1", {1.5e-21},
                   "0.0000000000000000000015"},
        RecordCase{"FixedOfTwentyTwoDecimalsTooFewInENotation", "F10.1", {1.25e-21},
                   "  1.25e-21"}));

// What a set-up dialog shows: the field where it reads back, else further digits within
// the field's width, else the shortest text that reads back.
TEST(ShownReadingBack, TakesTheFewestDigitsThatHoldTheValue) {
    EXPECT_EQ(platform::format_fixed_read_back(88.15, 9, 3), "   88.150");
    // Three decimals lose digits, and 88.1234567 is 10 characters, too wide for 9, so the shortest
    // read-back text stands as it is.
    EXPECT_EQ(platform::format_fixed_read_back(88.1234567, 9, 3), "88.1234567");
    // Seven decimals without the leading 0 make exactly 8 characters.
    EXPECT_EQ(platform::format_fixed_read_back(0.2345678, 8, 3), ".2345678");  // F8.7
    EXPECT_EQ(platform::format_fixed_read_back(70.0, 7, 2), "  70.00");
    EXPECT_EQ(platform::format_exponent_read_back(1e-8, 15, 4), "     0.1000E-07");
    EXPECT_EQ(platform::format_exponent_read_back(1.23456789e-8, 15, 4), "0.123456789E-07");
    // 0.123456789E-07 filled the full 15 characters; this value needs 17 significant digits, so
    // its 22-character shortest text is used instead.
    EXPECT_EQ(platform::format_exponent_read_back(1.2345678901234567e-8, 15, 4),
              "1.2345678901234567e-08");
    EXPECT_EQ(platform::format_general_read_back(129.4, 12, 4), "   129.4    ");
    EXPECT_EQ(platform::format_general_read_back(18.45, 12, 4), "   18.45    ");
    // 129.4567891 is 11 characters, more than the 8 before the trailing blanks, so it is
    // right-aligned across all 12.
    EXPECT_EQ(platform::format_general_read_back(129.4567891, 12, 4), " 129.4567891");
    EXPECT_EQ(platform::format_general_read_back(-0.047612345, 12, 4), "-0.047612345");
}

// 8 + 56 + 16 + 9 + 6 + 33 + 12 + 14 + 5 + 112 = 271. The 23 values match the 23 fields, and the
// fifteenth value is the int for I5.
TEST(Records, ResultsLineHasTheWidthsOfItsFields) {
    std::vector<platform::FieldValue> values = {0.0, 1.0, 1.0, 1.0, 1.0, 3.0, 4.0, 0.5, 5.0,
                                                0.0, 0.0, 0.0, 0.0, 0.0, 1};
    for (int i = 0; i < 8; ++i) values.emplace_back(1.0);
    const auto line = format_record(
        "(F8.2,4E14.4,2F8.2,F9.4,F6.1,3E11.3,E12.3,E14.4,I5,8E14.4)", values);
    EXPECT_EQ(line.size(), 271u);
}

}  // namespace

namespace {

// A text written as needs_quotes asks, then read as one text item, is the text again: for
// every byte that fits on a line, alone, inside a word, at its start and at its end. A
// text written bare is one the reader takes whole.
TEST(QuotedText, EveryTextThatFitsOnALineReadsBackAsOneItem) {
    // Each byte is tried alone, between letters, before them and after them, and texts that cannot
    // sit on one line are skipped. The trailing blanks and the "next" line check that the item
    // takes exactly one line.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string b(1, static_cast<char>(byte));
        for (const std::string& text : {b, "a" + b + "b", b + "ab", "ab" + b}) {
            if (!platform::fits_on_a_line(text)) continue;
            const bool quoted = platform::needs_quotes(text);
            const std::string written = quoted ? platform::quoted_text(text) : text;
            platform::FreeFormatReader reader({written + "   ", "next"});
            std::string item = "unread";
            ASSERT_EQ(reader.read({&item}), platform::ReadStatus::OK) << "byte " << byte;
            EXPECT_EQ(item, text) << "byte " << byte << " written as [" << written << "]";
            EXPECT_EQ(reader.lines_consumed(), 1) << "byte " << byte;
        }
    }
    // A tilde, bytes 0x80 and 0x7F, and a vertical tab are written bare, but a tab or an empty
    // text needs quotes.
    EXPECT_FALSE(platform::needs_quotes("a~b\x80\x7f\v"));
    EXPECT_TRUE(platform::needs_quotes("a\tb"));
    EXPECT_TRUE(platform::needs_quotes(""));
}

TEST(QuotedText, ALineEndOrANulDoesNotFitOnALine) {
    for (int byte = 0; byte < 256; ++byte) {
        // Only newline, carriage return and NUL fail to fit on a line; every other byte fits.
        const bool line_end = byte == '\n' || byte == '\r' || byte == 0;
        EXPECT_EQ(platform::fits_on_a_line("a" + std::string(1, static_cast<char>(byte)) + "b"),
                  !line_end)
            << "byte " << byte;
    }
}

}  // namespace
