#pragma once
// The results file of a run: one text line per output point, fixed-width fields, CR LF
// line ends. The user names the file before a run ("&Save DOD Udoda results", which calls
// open_results_file); the run writes the header when it starts and a line at every output
// point, and closes the file when it ends or is stopped.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::size_t RESULTS_PATH_LENGTH = 255;  // characters of results_path

struct ResultsFile {
    // The file chosen in the save dialog, blank-padded to RESULTS_PATH_LENGTH; kept
    // between runs. The file's name is the text without its trailing blanks.
    std::string results_path = std::string(RESULTS_PATH_LENGTH, ' ');
    // The results file exists and is open for writing; false at program start.
    bool results_file_open = false;
};

// The one instance. Written on the GUI thread between runs, by the run during one.
extern ResultsFile results_file;

// The header line: 273 characters, the 23 column names.
extern const std::string_view RESULTS_HEADER;
// Characters of a results line without its line end.
inline constexpr std::size_t RESULTS_LINE_LENGTH = 271;

// Opens the file named by results_path for the next run. An existing file is replaced
// only after Yes to the overwrite question; a deletion or creation that fails writes
// " IERR =" and the status code of that failure (I3) in the main window and leaves
// results_file_open false. A file still open from an earlier choice is closed (and stays
// empty) before the new one is created; after No it stays open, and results_path names
// it again.
void open_results_file();

// Before a run writes to the file named earlier: true when its name still leads to the
// file opened then. Otherwise the user is told, in a box captioned
// RESULTS_FILE_ERROR_CAPTION, that the file was removed and where it was; the file is
// closed and results_file_open cleared, so that the run goes on as one without a file.
bool results_file_still_there();

// Writes the header line; called by the run when it starts with the file open.
void write_results_header();

// Writes the line of output time t (days) with the state y (ModelComponent order) that
// the integrator handed over for t. The forcing and exchange columns are evaluated at t;
// the flow columns are the diagnostics of the last evaluation of the model equations.
// The line is written whole or not at all: after a write error the file holds no part of
// it, the run goes on and the next output point writes its line as usual.
void write_results_line(double t, std::span<const double> y);

// Closes the file, flushed to its device first, and clears results_file_open. The user is
// told once, in a box captioned RESULTS_FILE_ERROR_CAPTION, when the file's name no
// longer leads to it (it was removed while it was written: the box says where it was),
// when the flush or the close failed (any line may be lost), or else when lines of the
// run could not be written (from which output time, and how many). True when a file was
// closed and is still where it was named, so that the run may show its closing box.
bool close_results_file();

inline constexpr std::string_view RESULTS_FILE_ERROR_CAPTION = " FILE I/O ERROR ";
// The texts of that box. Lines not written: the output time (days) of the first of them,
// and their number (the header counts as one, at time 0).
std::string results_incomplete_text(double first_time, int missing_lines);
// A flush or close that failed, after `written_lines` lines were written.
std::string results_write_back_failed_text(int written_lines);
// The name `path` no longer leads to the file: before the run, or at its close.
std::string results_removed_before_run_text(std::string_view path);
std::string results_removed_while_written_text(std::string_view path);

inline constexpr std::size_t RESULTS_COLUMN_COUNT = 23;
using ResultsLineFields = std::array<std::string, RESULTS_COLUMN_COUNT>;

// The 23 fields of the line of t, each formatted to its width, in column order.
ResultsLineFields results_line_fields(double t, std::span<const double> y);

// Closes any open file and puts the record back to its program-start value. For tests.
void reset_results_file();
