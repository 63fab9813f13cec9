#pragma once
// Reads of the parameter file and the series data files, on top of the free-format reader.
//
// read_values: a read of numbers (and texts) that also fails when a slash, or an empty
// item between two commas, left a number without a value; the files hold no slashes in
// their number lists, so such a line is malformed. The numbers that got no value keep
// the value they had before the read.
//
// read_path_item: the one text item of a path line. In this program the slash is the
// directory separator, so, unlike in a free-format text item, a slash does not end it;
// a blank or a comma does.

#include <initializer_list>
#include <span>
#include <string>

#include "platform/free_format.h"

platform::ReadStatus read_values(platform::FreeFormatReader& reader,
                                 std::span<const platform::ReadTarget> targets);
platform::ReadStatus read_values(platform::FreeFormatReader& reader,
                                 std::initializer_list<platform::ReadTarget> targets);

// Skips one line, whatever it holds (a read of no items).
platform::ReadStatus skip_line(platform::FreeFormatReader& reader);

// The path item of the next line that is not blank, cut to max_length characters.
platform::ReadStatus read_path_item(platform::FreeFormatReader& reader, std::string& item,
                                    std::size_t max_length);
