#pragma once
// Threads waiting for the user to press Enter in a window. A press releases every thread
// waiting at that moment; a press while nobody waits is dropped, so an Enter typed ahead
// does not answer a later prompt.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class QEventLoop;

namespace platform::qt {

class EnterGate {
public:
    // Blocks until the next press. On the GUI thread it runs a local event loop meanwhile,
    // so that the window can still take the key.
    void wait();
    void press();  // any thread
    int waiting() const;  // threads waiting now

private:
    mutable std::mutex mutex_;
    std::condition_variable pressed_;
    std::uint64_t presses_ = 0;
    int waiting_ = 0;
    std::vector<QEventLoop*> gui_loops_;  // local loops of waits on the GUI thread
};

}  // namespace platform::qt
