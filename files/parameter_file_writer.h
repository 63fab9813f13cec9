#pragma once
// Writes the current set-up as a parameter file (layout: parameter_file_format.h).

#include <cstddef>
#include <string>

// Length of the parameter file path fields (characters).
inline constexpr std::size_t PARAMETER_PATH_LENGTH = 255;

// The file to write, blank-padded to PARAMETER_PATH_LENGTH; set by the write command.
extern std::string parameter_write_path;

// Writes the set-up to parameter_write_path. An existing file is replaced only after a
// Yes to " Parameter file already exists!\nOverwrite and continue?"; the new file is
// written beside it and put in its place once complete, so a failed write leaves the old
// file as it was. A file that cannot be created or written gives the main-window line
// " IERR =" and the failure code (I3), and no file is left by the failed write.
// Reports nothing on success.
void write_parameter_file();

// The whole file text for the current set-up, lines ended by CR LF. Titles and comments
// holding '~' come back with blanks there, as after a write.
std::string parameter_file_text();

// Puts parameter_write_path back to blanks.
void reset_parameter_file_writer();
