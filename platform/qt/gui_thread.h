#pragma once
// Carrying a call out on the GUI thread: directly when the caller is the GUI thread,
// otherwise queued to it while the caller waits until it is done. The GUI thread must be
// running an event loop (the message loop or a modal dialog's).

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

#include "platform/vector_state.h"

namespace platform::qt {

inline bool on_gui_thread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// Runs `call` on the thread of `context` (a GUI object) and returns its result, with the
// caller's upper vector state clear (vector_state.h) whatever Qt did meanwhile.
template <class Call>
auto run_on_gui_thread(QObject* context, Call&& call) -> std::invoke_result_t<Call&> {
    using Result = std::invoke_result_t<Call&>;
    const UpperVectorStateClear clear_on_return;
    if (QThread::currentThread() == context->thread()) return call();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(context, [&call] { call(); }, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(context, [&call, &result] { result = call(); },
                                  Qt::BlockingQueuedConnection);
        return result;
    }
}

}  // namespace platform::qt
