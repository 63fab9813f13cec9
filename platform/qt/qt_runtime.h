#pragma once
// Starting the program on Qt, in the order the program expects of its run-time:
//
//   0. a file-size limit (SIGXFSZ) no longer ends the process: the write that meets it
//      fails, as any other write error;
//   1. the start-up hook, on the GUI thread, before the frame is shown; when it fails,
//      a box says so once the frame is shown, and the program carries on;
//   2. the frame is shown with its menu bar and the main window;
//   3. the main routine starts on a thread of its own, the program thread (it never
//      returns), while the GUI thread runs the message loop.
//
// run_program does all of it for the real program: it makes the application, runs the
// message loop until the frame is closed and ends the process. Tests make their own
// application and use QtRuntime for the same start-up.

#include <functional>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_windowing.h"

namespace platform::qt {

struct StartUp {
    std::function<bool()> set_up_frame;  // the start-up hook
    std::function<void()> main_routine;  // the program thread's routine
};

class QtRuntime {
public:
    QtRuntime();  // needs the QApplication
    ~QtRuntime();
    QtRuntime(const QtRuntime&) = delete;
    QtRuntime& operator=(const QtRuntime&) = delete;

    QtWindowing& windowing() { return windowing_; }
    // Installs the windowing and dialog backends and runs steps 1 to 3.
    void start(const StartUp& start_up);

private:
    QtWindowing windowing_;
    QtDialogs dialogs_;  // owned by the frame: modal over it
    bool started_ = false;
};

// The whole program: returns only through end_process.
[[noreturn]] void run_program(int argc, char** argv, const StartUp& start_up);

// Ends the process at once with `code`, after flushing every open file stream. The
// program thread never returns and a run may still be going, so no destructor may run
// under them.
[[noreturn]] void end_process(int code);

}  // namespace platform::qt
