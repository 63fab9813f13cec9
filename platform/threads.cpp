/*
 * Runs one routine per start on a std::thread that sets a shared flag when the routine returns;
 * has_ended reads that flag, and the destructor joins an ended thread and detaches one still
 * running.
 */
#include "platform/threads.h"

#include <utility>

#include "platform/vector_state.h"

namespace platform {

WorkerThread::~WorkerThread() {
    if (!thread_.joinable()) return;
    if (has_ended()) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

bool WorkerThread::start(std::function<void()> routine) {
    if (!has_ended()) return false;
    join();
    // A new flag for each start, and the thread holds its own reference to it.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    ended_ = ended;
    thread_ = std::thread([routine = std::move(routine), ended] {
        clear_upper_vector_state();  // the new thread inherits the starting thread's
        routine();
        ended->store(true);
    });
    return true;
}

bool WorkerThread::has_ended() const { return ended_->load(); }

void WorkerThread::join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform
