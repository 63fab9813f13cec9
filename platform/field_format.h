#pragma once
// Fixed-width field notation for every number and text the program writes.
//
//   Iw     integer right-aligned in w characters
//   Fw.d   real rounded to d decimals, right-aligned in w; a 0 before the decimal point
//          when the field has room
//   Ew.d   real as 0.d...dE+ee (d digits after the point, signed two-digit exponent),
//          right-aligned in w
//   Gw.d   real with d significant digits: fixed point followed by four blanks when
//          0.1 <= |x| < 10^d after rounding, otherwise Ew.d; zero as 0 with d-1 decimals
//          followed by four blanks
//   A      a text unchanged;  An  a text in exactly n characters
//   TRn    n blanks (nX is the same)
//   k(...) or kF12.5 etc.: a count in front of a field or group repeats it
// A value that does not fit its field is written as w asterisks.
//
// A format list is written without or with enclosing parentheses, for example
// "(I5,2F12.5,TR2,A25)". Values are taken in order by the data fields (I, F, E, G, A);
// output stops at the first data field that has no value left.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using FieldValue = std::variant<long long, int, double, std::string_view>;

// One record, without its line end.
std::string format_record(std::string_view format, std::span<const FieldValue> values);
std::string format_record(std::string_view format, std::initializer_list<FieldValue> values);

// A record for a file that is read back free-format, every number to the same value. A
// number whose field text reads back to it is written as format_record writes it, byte for
// byte. A finite real whose text does not read back is written with the fewest further
// decimals (F) or significant digits (E, G) that do, or else as the shortest text that
// does (17 digits at most). An F text stays short: one that would need more than 24
// characters or more than 17 significant digits (1e300, 1e-300, 2^70) is the shortest
// text in E notation that reads back instead (1e+300). An integer, infinity or NaN too
// wide for its field is written in the width it takes. Such a text stands right-aligned in
// its field where it fits, otherwise in the width it takes. A blank is put in front of a
// number only where it would otherwise run into the text before it (never in front of a
// record's first item).
std::string format_separated_record(std::string_view format, std::span<const FieldValue> values);
std::string format_separated_record(std::string_view format,
                                    std::initializer_list<FieldValue> values);

std::string format_integer(long long value, int width);              // Iw
std::string format_fixed(double value, int width, int decimals);     // Fw.d
// A number as a set-up dialog shows it, so that an untouched OK keeps it bit for bit:
// the field (Fw.d, Ew.d, Gw.d) when its text reads back (free-format) to the value;
// otherwise the first with one, two, ... further decimals (F) or significant digits
// (E, G) that does within the width; when none does, the shortest text that reads back,
// right-aligned in w or wider when it needs to be (24 characters at most). Infinities
// and NaN as the field writes them.
std::string format_fixed_read_back(double value, int width, int decimals);
std::string format_exponent_read_back(double value, int width, int decimals);
std::string format_general_read_back(double value, int width, int digits);
std::string format_exponent(double value, int width, int decimals);  // Ew.d
std::string format_general(double value, int width, int digits);     // Gw.d
std::string format_text(std::string_view text, int width);           // An

// Texts written to be read back free-format as one text item: whether a text needs quotes
// for that, and the text in quotes, with every quote of its own doubled. A text needs them
// when it is empty or holds a character at which the reader ends an item without quotes
// (a blank, a tab, a comma, a slash) or a quote, which would open a quoted item at its
// start. A text that does not fit on a line (fits_on_a_line) cannot be read back in any
// form.
bool needs_quotes(std::string_view text);
std::string quoted_text(std::string_view text);

// The text with trailing blanks removed (fixed-length fields are blank-padded).
std::string_view trim_trailing_blanks(std::string_view text);
// The text cut or blank-padded to exactly `length` characters.
std::string blank_padded(std::string_view text, std::size_t length);

}  // namespace platform
