#pragma once
// Carrying a call out on the GUI thread: directly when the caller is the GUI thread,
// otherwise queued to it while the caller waits until it is done. The GUI thread must be
// running an event loop (the message loop or a modal dialog's).

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <future>
#include <memory>
#include <mutex>
#include <type_traits>

#include "platform/vector_state.h"

namespace platform::qt {

inline bool on_gui_thread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// The hand-over of queued calls. Qt orders the posting of a call before its running
// with primitives of its own, which a thread checker does not see when Qt is not built
// with it; this lock, held while a call is posted and taken first by the posted call,
// makes that order visible. It is held only for the posting itself.
inline std::mutex& gui_call_posting() {
    static std::mutex posting;
    return posting;
}

// Posts `job` to the thread of `context` under the hand-over lock.
template <class Job>
void post_to_gui_thread(QObject* context, Job&& job) {
    const std::lock_guard posting(gui_call_posting());
    QMetaObject::invokeMethod(
        context,
        [job = std::forward<Job>(job)]() mutable {
            { const std::lock_guard posted(gui_call_posting()); }
            job();
        },
        Qt::QueuedConnection);
}

// Runs `call` on the thread of `context` (a GUI object) and returns its result. The
// caller waits on a promise that the posted call fulfils: the call runs wholly between
// what the caller did before and does after, and a call that Qt drops unrun (its context
// went away) breaks the promise, which ends the wait too (with a default result). The
// caller's upper vector state is clear on return (vector_state.h), whatever Qt did meanwhile.
template <class Call>
auto run_on_gui_thread(QObject* context, Call&& call) -> std::invoke_result_t<Call&> {
    using Result = std::invoke_result_t<Call&>;
    const UpperVectorStateClear clear_on_return;
    if (QThread::currentThread() == context->thread()) return call();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    if constexpr (std::is_void_v<Result>) {
        post_to_gui_thread(context, [&call, done = std::move(done)] {
            call();
            done->set_value();
        });
        finished.wait();
    } else {
        Result result{};
        post_to_gui_thread(context, [&call, &result, done = std::move(done)] {
            result = call();
            done->set_value();
        });
        finished.wait();
        return result;
    }
}

}  // namespace platform::qt
