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
bool delete_file(std::string_view name);  // true when the file was removed

// The current directory as an absolute path, and changing it (true on success).
std::string current_directory();
bool change_directory(std::string_view path);

// A text file written record by record. Status codes: 0 for success, otherwise a
// positive code of the failure (the system's error number).
class TextFileWriter {
public:
    TextFileWriter() = default;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();  // closes; an uncommitted replacement is removed

    // Creates a new file; fails when the file already exists or cannot be created.
    int create_new(std::string_view name);
    // Writes into a new file beside `name`; commit() then puts it in place of `name`
    // (replacing any file there) in one step, so `name` is never left half written.
    int create_replacement(std::string_view name);
    int commit();

    bool is_open() const;
    int write_record(std::string_view text);  // the text and CR LF
    int write_text(std::string_view text);    // the text; the line goes on
    int close();

private:
    std::FILE* file_ = nullptr;
    std::string path_;         // the file being written
    std::string final_path_;   // where a replacement goes on commit; empty otherwise
};

// Opens an existing file and reads its lines into `reader`. 0 or a failure code.
int open_for_reading(std::string_view name, FreeFormatReader& reader);

}  // namespace platform
