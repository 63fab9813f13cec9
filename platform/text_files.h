#pragma once
// Sequential text files: existence, deletion, creation of a new file, records written
// with CR LF line ends, free-format reading, and the current directory.
// Names are fixed-length fields: trailing blanks are not part of a name.

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/free_format.h"

namespace platform {

bool file_exists(std::string_view name);
// Deletes the file: 0, or the code of the failure (the file is then still there).
int remove_file(std::string_view name);

// The current directory as an absolute path, and changing it (true on success).
std::string current_directory();
bool change_directory(std::string_view path);

// Flushing a written file to its device (fsync) goes through this routine: the one step
// at which a device that fails to take the data back tells so. It returns 0, or -1 with
// errno set, as fsync does. A test installs one that fails as such a device would, since
// none can be made; nullptr puts the system's fsync back. Install it while no file is
// being flushed.
using FlushRoutine = int (*)(int descriptor);
void install_flush_routine(FlushRoutine routine);

// A text file written record by record, straight to the file (nothing is held back in a
// buffer, so a failure is known at the write that meets it). Status codes: 0 for success,
// otherwise a positive code of the failure (the system's error number).
class TextFileWriter {
public:
    TextFileWriter() = default;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();  // closes; an uncommitted replacement is removed

    // Creates a new file; fails when the file already exists or cannot be created.
    int create_new(std::string_view name);
    // Writes into a new file beside `name`; commit() then puts it in place of `name`
    // (replacing any file there) in one step, so `name` is never left half written. A name
    // that is a symbolic link is written through: the file it leads to is replaced (or
    // created, when it does not exist yet), and the link stays.
    int create_replacement(std::string_view name);
    int commit();

    bool is_open() const;
    // Whether the name the open file is written under still leads to it (the same device
    // and inode): false once the file, or a folder on its way, was removed or renamed, or
    // another file took the name.
    bool still_named() const;
    // Flushes what was written to the device (through the flush routine): 0 or the code
    // of the failure. The file stays open.
    int flush();
    // The text and CR LF as one whole line: when the write fails, nothing of the line is
    // left in the file (it is cut back to where the line began).
    int write_record(std::string_view text);
    int write_text(std::string_view text);  // the text; the line goes on
    int close();

private:
    int write_all(std::string_view bytes);

    int fd_ = -1;
    std::string path_;         // the file being written (a new file's from the root)
    std::string final_path_;   // where a replacement goes on commit; empty otherwise
};

// Opens an existing regular file for `reader`, which then reads its lines from the file as
// it goes and holds only the line it is on. Refused before anything is read: a name that
// is not a regular file (a directory gives EISDIR; a device, FIFO or socket EINVAL, and
// is never opened in a way that could wait for it) and a file of more than `byte_limit`
// bytes (EFBIG). A file that grows beyond `byte_limit` while it is read ends its lines
// there with reader.error() EFBIG; so does any failure to read with its own code.
// Returns 0 or the failure code.
int open_for_reading(std::string_view name, FreeFormatReader& reader, std::size_t byte_limit);

}  // namespace platform
