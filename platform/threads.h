#pragma once
// A worker thread that runs one routine, and knows exactly whether that routine has
// ended. Every call comes from the owner's thread (the GUI thread).

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

class WorkerThread {
public:
    WorkerThread() = default;
    // Joins a thread whose routine has ended; one still running is left to end with
    // the process.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts `routine` on a new thread with the default stack size and the upper vector
    // state clear (vector_state.h), whatever the owner's thread left. Refused (false)
    // while the routine of the previous start has not ended; otherwise the previous
    // thread is joined first.
    bool start(std::function<void()> routine);

    // True when no thread was started, or when the routine of the last start has
    // returned.
    bool has_ended() const;

    // Waits until the routine of the last start has returned; does nothing when none
    // was started.
    void join();

private:
    std::thread thread_;
    // Shared with the running thread, so that it may outlive this record at exit.
    std::shared_ptr<std::atomic<bool>> ended_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace platform
