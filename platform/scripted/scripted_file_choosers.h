#pragma once
// A file chooser backend for tests. A test queues the answer of each chooser in order
// (a chosen path, a cancel or a failure with its extended error code) and reads back
// every chooser shown: its kind, filters, filter index, title and initial path. With
// the queue empty a chooser is cancelled and counted as unscripted.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/file_choosers.h"

namespace platform {

class ScriptedFileChoosers : public FileChooserBackend {
public:
    // --- Script ---
    void queue_choice(std::string path);
    void queue_cancel();
    void queue_failure(uint32_t error);

    // --- Records ---
    const std::vector<FileChooserRequest>& shown() const { return shown_; }
    int unscripted() const { return unscripted_; }

    // --- FileChooserBackend ---
    ChooserAnswer show_file_chooser(const FileChooserRequest& request) override;

private:
    std::deque<ChooserAnswer> answers_;
    std::vector<FileChooserRequest> shown_;
    int unscripted_ = 0;
};

}  // namespace platform
