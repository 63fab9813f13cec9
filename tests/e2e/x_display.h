#pragma once
// An X display of a test's own, with a real window manager: Xvfb on a display number
// that no other server holds, with openbox managing its windows; and what the X server
// itself says of a top-level window, asked through xwininfo and xprop.

#include <QProcess>
#include <QRect>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/temporary_directory.h"

namespace e2e {

class XDisplayWithWindowManager {
public:
    // Starts the server with a screen of `width` x `height` px and the window manager
    // on it; waits until the window manager handles the requests of new windows.
    // `error()` tells what failed.
    XDisplayWithWindowManager(int width, int height);
    // Ends the window manager, then the server.
    ~XDisplayWithWindowManager();
    XDisplayWithWindowManager(const XDisplayWithWindowManager&) = delete;
    XDisplayWithWindowManager& operator=(const XDisplayWithWindowManager&) = delete;

    bool running() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }  // ":N", for DISPLAY
    // Whether the window manager still runs, else how it ended; and what it printed.
    std::string window_manager_report();

private:
    void start_server(int width, int height);
    void start_window_manager();
    bool window_manager_runs();

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> window_manager_;
    std::string name_;
    std::string error_;
    test_support::TemporaryDirectory config_home_;  // empty: the window manager's defaults
    test_support::TemporaryDirectory window_manager_output_;
};

// How the X server of $DISPLAY shows top-level window `id` (a client window).
struct XWindowState {
    bool viewable = false;
    QRect client;         // px on the screen
    bool framed = false;  // the window manager has set _NET_FRAME_EXTENTS
    QRect whole;          // the client grown by the frame extents
};
std::optional<XWindowState> x_window_state(unsigned long id);

}  // namespace e2e
