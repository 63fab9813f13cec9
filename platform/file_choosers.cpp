/*
 * Sends the open and save choosers to one installed backend. It converts the caller's blank-padded
 * path buffer to the trimmed name the backend receives, and converts the chosen name back. The
 * outcome's extended error is kept in a file-level variable that chooser_extended_error reads.
 * install_file_chooser_backend must run before any chooser is shown.
 */
#include "platform/file_choosers.h"

#include <atomic>
#include <cassert>
#include <utility>

#include "platform/field_format.h"

namespace platform {

namespace {
std::atomic<FileChooserBackend*> installed_backend{nullptr};
// Every chooser call overwrites this, so only the most recent call's code can be read back.
uint32_t last_extended_error = CHOOSER_NO_ERROR;

ChooserResult show_chooser(ChooserKind kind, FileChooserRequest request,
                           std::string& path_buffer) {
    request.kind = kind;
    request.initial_path = std::string(trim_trailing_blanks(path_buffer));
    const ChooserAnswer answer = file_choosers().show_file_chooser(request);
    // This is stored before the result is checked, so a cancel also records the backend's code,
    // and CHOOSER_NO_ERROR clears an earlier failure.
    last_extended_error = answer.error;
    if (answer.result != ChooserResult::CHOSEN) return ChooserResult::CANCELLED;
    // A 256-character name is refused here and a 255-character one is taken; on refusal
    // path_buffer keeps its old contents.
    if (answer.path.size() > CHOOSER_PATH_LENGTH) {
        last_extended_error = CHOOSER_BUFFER_TOO_SMALL;
        return ChooserResult::CANCELLED;
    }
    path_buffer = blank_padded(answer.path, CHOOSER_PATH_LENGTH);
    return ChooserResult::CHOSEN;
}
}  // namespace

void install_file_chooser_backend(FileChooserBackend* backend) {
    installed_backend.store(backend);
}

FileChooserBackend& file_choosers() {
    FileChooserBackend* backend = installed_backend.load();
    assert(backend != nullptr && "no file chooser backend installed");
    return *backend;
}

ChooserResult get_open_file_name(FileChooserRequest request, std::string& path_buffer) {
    return show_chooser(ChooserKind::OPEN, std::move(request), path_buffer);
}

ChooserResult get_save_file_name(FileChooserRequest request, std::string& path_buffer) {
    return show_chooser(ChooserKind::SAVE, std::move(request), path_buffer);
}

uint32_t chooser_extended_error() { return last_extended_error; }

}  // namespace platform
