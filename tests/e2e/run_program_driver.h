#pragma once
// The real program in this process, driven as a user would drive it: the Qt windowing
// run-time with the program's frame, menus and main routine, and the Qt file choosers.
//
// A test hands a script to run_script. The script runs on a thread of its own while the
// GUI thread runs its event loop, so that menu routines, modal choosers and boxes (also
// those a run raises from its worker thread) behave as in the program. The script's
// calls below reach the widgets through the GUI thread.

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt/gui_thread.h"

namespace e2e {

using std::chrono_literals::operator""s;

// The program, started on the first call (GUI thread) and kept for the suite.
void start_program_once();
// Runs `script` on a thread of its own until it returns or one of its assertions fails
// (the modal windows it left open are then cancelled); the GUI thread meanwhile runs its
// event loop.
void run_script(const std::function<void()>& script);

// ---- Script calls --------------------------------------------------------------------

// Runs `call` on the GUI thread and returns its result.
template <class Call>
auto on_gui(Call&& call) {
    return platform::qt::run_on_gui_thread(QCoreApplication::instance(), std::forward<Call>(call));
}

struct ModalWindow {
    enum class Kind { NONE, MESSAGE_BOX, FILE_CHOOSER, OTHER };
    Kind kind = Kind::NONE;
    std::string title;  // the window title: a box's caption, a chooser's title
    std::string text;   // a box's text
};

// Chooses the menu entry with this text ("&" included); returns once it is queued.
void choose_menu(std::string_view text);
// Waits until a modal window of `kind` is shown; false after the timeout.
bool wait_for_modal(ModalWindow::Kind kind, ModalWindow& seen,
                    std::chrono::milliseconds timeout = 60s);
// Waits for a box, expects its text and caption, and answers it (ANSWER_OK, _YES, _NO).
void answer_box(std::string_view text, std::string_view caption, int answer);
// Waits for a file chooser, expects its title, and chooses `path` in it.
void choose_file(std::string_view title, const std::string& path);
// Opens the menu with this title on the frame's menu bar; true when it was shown. The
// menu is closed again.
bool menu_opens(std::string_view title);
// Waits until `condition`, evaluated on the GUI thread (for state that the GUI thread
// writes), holds, polling; false after the timeout.
bool wait_until_on_gui(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = 60s);
// Waits until `condition` holds, polling; false after the timeout.
bool wait_until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = 60s);

// A titled text window of the frame as it is shown: its lines, where it lies in the
// frame's window area, the visible part of that area, and whether it is the topmost and
// active child window. `open` is false when no window has that title.
struct TextWindowView {
    bool open = false;
    std::vector<std::string> lines;
    QRect geometry;  // px, in the window area's visible part
    QRect visible;
    bool on_top = false;
};
TextWindowView text_window_view(std::string_view title);

// The main window: its text rows and its image.
std::vector<std::string> main_window_rows();
QImage main_window_image();
// The whole frame as shown.
QImage frame_image();

}  // namespace e2e
