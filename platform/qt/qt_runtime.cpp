#include "platform/qt/qt_runtime.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/qt/qt_frame.h"
#include "platform/vector_state.h"

namespace platform::qt {

QtRuntime::QtRuntime() = default;

QtRuntime::~QtRuntime() {
    if (!started_) return;
    install_dialog_backend(nullptr);
    install_windowing_backend(nullptr);
}

void QtRuntime::start(const StartUp& start_up) {
    // A write past the file-size limit then fails with its error, which the writer
    // reports, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    install_windowing_backend(&windowing_);
    dialogs_.set_parent(&windowing_.frame());
    dialogs_.set_regions_in_view([this] { return windowing_.regions_in_view(); });
    install_dialog_backend(&dialogs_);
    started_ = true;
    const bool set_up = start_up.set_up_frame();
    windowing_.frame().show();
    if (!set_up) {
        windowing_.message_box("The start-up set-up of the frame and its menus failed.\n"
                               "The program carries on with the menus made so far.",
                               "DOD Udoda", MESSAGE_EXCLAMATION);
    }
    std::thread([routine = start_up.main_routine] {
        clear_upper_vector_state();  // left in use by making the application and the frame
        routine();
    }).detach();
}

void run_program(int argc, char** argv, const StartUp& start_up) {
    QApplication application(argc, argv);
    QtRuntime runtime;
    runtime.start(start_up);
    end_process(application.exec());
}

void end_process(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace platform::qt
