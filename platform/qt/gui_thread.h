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

// Runs `job` on the thread of `context` and waits until it has run or Qt has dropped it
// unrun (its context went away): the job fulfils a promise, and dropping it breaks the
// promise, which ends the wait too.
template <class Job>
void run_and_wait(QObject* context, Job job) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    post_to_gui_thread(context, [job = std::move(job), done = std::move(done)]() mutable {
        job();
        done->set_value();
    });
    finished.wait();
}

// Runs `call` on the thread of `context` (a GUI object) and returns its result. The call
// runs wholly between what the caller did before and does after; a call that Qt drops
// unrun gives a default result. The caller's upper vector state is clear on return
// (vector_state.h), whatever Qt did meanwhile.
template <class Call>
auto run_on_gui_thread(QObject* context, Call&& call) -> std::invoke_result_t<Call&> {
    using Result = std::invoke_result_t<Call&>;
    const UpperVectorStateClear clear_on_return;
    if (QThread::currentThread() == context->thread()) return call();
    if constexpr (std::is_void_v<Result>) {
        run_and_wait(context, [&call] { call(); });
    } else {
        Result result{};
        run_and_wait(context, [&call, &result] { result = call(); });
        return result;
    }
}

}  // namespace platform::qt
