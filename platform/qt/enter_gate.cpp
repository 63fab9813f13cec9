/*
 * Counts presses under one mutex: a waiter notes the count and waits for it to change, off the GUI
 * thread on a condition variable, on it in a local event loop that press quits.
 */
#include "platform/qt/enter_gate.h"

#include <QEventLoop>
#include <QMetaObject>

#include <algorithm>

#include "platform/qt/gui_thread.h"

namespace platform::qt {

void EnterGate::wait() {
    std::unique_lock lock(mutex_);
    const std::uint64_t seen = presses_;
    ++waiting_;
    if (on_gui_thread()) {
        QEventLoop loop;
        // Registered before the lock is released, so a press in between still finds the loop; its
        // queued quit takes effect once exec runs.
        gui_loops_.push_back(&loop);
        lock.unlock();
        loop.exec();
        lock.lock();
        gui_loops_.erase(std::find(gui_loops_.begin(), gui_loops_.end(), &loop));
    } else {
        pressed_.wait(lock, [this, seen] { return presses_ != seen; });
    }
    --waiting_;
}

void EnterGate::press() {
    std::lock_guard lock(mutex_);
    ++presses_;
    pressed_.notify_all();
    for (QEventLoop* loop : gui_loops_) {
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
}

int EnterGate::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

}  // namespace platform::qt
