/*
 * Answers file chooser requests from a queue the test fills, first in first out, and keeps every
 * request in shown_ whether or not an answer was queued. A failure is queued as a cancel that
 * carries the error code. With the queue empty, a default ChooserAnswer is returned and
 * unscripted_ counts the request.
 */
#include "platform/scripted/scripted_file_choosers.h"

#include <utility>

namespace platform {

void ScriptedFileChoosers::queue_choice(std::string path) {
    answers_.push_back({ChooserResult::CHOSEN, std::move(path), CHOOSER_NO_ERROR});
}

void ScriptedFileChoosers::queue_cancel() {
    answers_.push_back({ChooserResult::CANCELLED, {}, CHOOSER_NO_ERROR});
}

void ScriptedFileChoosers::queue_failure(uint32_t error) {
    answers_.push_back({ChooserResult::CANCELLED, {}, error});
}

ChooserAnswer ScriptedFileChoosers::show_file_chooser(const FileChooserRequest& request) {
    shown_.push_back(request);
    if (answers_.empty()) {
        ++unscripted_;
        return {};
    }
    ChooserAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

}  // namespace platform
