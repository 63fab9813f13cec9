#pragma once
// The open and save file choosers. A chooser shows filter pairs (a description and a
// pattern), a title and the name held in a path buffer, and reports whether a file was
// chosen or the chooser was cancelled; a chooser that failed reports an extended error
// code as well. One backend is installed at start-up: the Qt backend in the program, the
// scripted backend in tests. GUI thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Length of a chooser's path buffer (characters).
inline constexpr std::size_t CHOOSER_PATH_LENGTH = 255;

// Extended error codes of a failed chooser; 0 when it did not fail (also after a cancel).
inline constexpr uint32_t CHOOSER_NO_ERROR = 0;
inline constexpr uint32_t CHOOSER_INVALID_FILENAME = 0x3002;
inline constexpr uint32_t CHOOSER_BUFFER_TOO_SMALL = 0x3003;

enum class ChooserKind { OPEN, SAVE };

struct FileFilter {
    std::string description;  // shown, e.g. "Parameter File (*.PAR)"
    std::string pattern;      // matched, e.g. "*.par"
};

struct FileChooserRequest {
    ChooserKind kind = ChooserKind::OPEN;
    std::vector<FileFilter> filters;  // in the order shown
    int filter_index = 1;             // the pair selected first, from 1
    std::string title;
    std::string initial_path;  // the name shown first, without trailing blanks; may be empty
};

enum class ChooserResult { CHOSEN, CANCELLED };

struct ChooserAnswer {
    ChooserResult result = ChooserResult::CANCELLED;
    std::string path;               // the chosen name, when CHOSEN
    uint32_t error = CHOOSER_NO_ERROR;  // the failure, when the chooser failed (CANCELLED)
};

class FileChooserBackend {
public:
    virtual ~FileChooserBackend() = default;
    // Shows one chooser modally and returns when it is closed.
    virtual ChooserAnswer show_file_chooser(const FileChooserRequest& request) = 0;
};

// Installs the backend every later chooser goes to; the caller keeps it alive.
void install_file_chooser_backend(FileChooserBackend* backend);
// The installed backend. Calling it before one is installed is a programming error.
FileChooserBackend& file_choosers();

// The open and the save chooser. `path_buffer` (blank-padded to CHOOSER_PATH_LENGTH)
// gives the name shown first and, when a file is chosen, receives its name blank-padded.
// A chosen name longer than the buffer is not taken: the result is CANCELLED with the
// extended error CHOOSER_BUFFER_TOO_SMALL, and the buffer is left as it was. `request`
// gives the filters, the filter index and the title; its kind and initial path are set
// here.
ChooserResult get_open_file_name(FileChooserRequest request, std::string& path_buffer);
ChooserResult get_save_file_name(FileChooserRequest request, std::string& path_buffer);

// The extended error of the last chooser: CHOOSER_NO_ERROR after a choice or a cancel.
uint32_t chooser_extended_error();

}  // namespace platform
