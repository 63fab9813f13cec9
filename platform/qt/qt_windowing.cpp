/*
 * Implements the windowing backend on a Qt frame window that holds a main window and a set of text
 * windows. Most calls hand their widget work to the GUI thread through run_on_gui_thread, with the
 * frame as the context object, and capture their arguments by reference because the caller waits
 * for the result. The region pointed at in the main window is shared state behind its own mutex.
 * point_at_main_window_region sets it, main_window_clear resets it, and regions_in_view reads it
 * when a message box is shown. wait_until polls its condition: off the GUI thread it sleeps
 * between checks, and on the GUI thread it runs a local event loop.
 */
#include "platform/qt/qt_windowing.h"

#include <QEventLoop>
#include <QTimer>

#include <thread>

#include "platform/field_format.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/main_window.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/text_windows.h"
#include "platform/qt/texts.h"

namespace platform::qt {

// The frame is built in the initializer list and the two window sets in the body, because both are
// constructed on the frame's window area; members are destroyed in reverse declaration order, so
// the frame goes first.
QtWindowing::QtWindowing() : frame_(std::make_unique<FrameWindow>()) {
    main_window_ = std::make_unique<MainWindow>(frame_->window_area());
    text_windows_ = std::make_unique<TextWindows>(frame_->window_area());
}

QtWindowing::~QtWindowing() = default;

void QtWindowing::set_frame_geometry(int left, int top, int width, int height) {
    // Capturing by reference is enough because the caller waits until the lambda has run on the
    // GUI thread.
    run_on_gui_thread(frame_.get(), [&] { frame_->place(QRect(left, top, width, height)); });
}

bool QtWindowing::append_menu_entry(int menu, int state, std::string_view text,
                                    MenuRoutine routine) {
    return run_on_gui_thread(frame_.get(), [&] {
        // The routine is moved into the frame only inside the GUI-thread call, so ownership passes
        // where the menu entry is made.
        return frame_->append_entry(menu, state, to_qstring(text), std::move(routine));
    });
}

bool QtWindowing::append_menu_entry(int menu, int state, std::string_view text,
                                    PredefinedCommand command) {
    return run_on_gui_thread(frame_.get(), [&] {
        return frame_->append_entry(menu, state, to_qstring(text), command);
    });
}

void QtWindowing::set_about_text(std::string_view text) {
    run_on_gui_thread(frame_.get(), [&] { frame_->set_about_text(to_qstring(text)); });
}

// This is only an atomic flag with no widget behind it, so it needs no hop to the GUI thread.
void QtWindowing::set_unlocked_text_io() { unlocked_text_io_.store(true); }

void QtWindowing::set_main_window_size(int columns, int rows) {
    run_on_gui_thread(frame_.get(), [&] { main_window_->show_cells(columns, rows); });
}

bool QtWindowing::read_window_config(WindowConfig& config) {
    config = run_on_gui_thread(frame_.get(), [&] { return main_window_->config(); });
    // This always reports success; the config is whatever the main window returns.
    return true;
}

bool QtWindowing::write_window_config(const WindowConfig& config) {
    return run_on_gui_thread(frame_.get(), [&] { return main_window_->apply_config(config); });
}

// This is called directly: the main window's text takes its own lock.
void QtWindowing::main_window_write_line(std::string_view line) { main_window_->write_line(line); }

void QtWindowing::main_window_clear() {
    {
        // The pointed region is dropped together with the text it pointed into.
        std::lock_guard lock(pointed_region_mutex_);
        pointed_region_.reset();
    }
    main_window_->clear();
}

void QtWindowing::point_at_main_window_region(int x0, int y0, int x1, int y1) {
    std::lock_guard lock(pointed_region_mutex_);
    // QRect built from two points is inclusive: (0,0) and (9,4) give a 10 x 5 region.
    pointed_region_ = QRect(QPoint(x0, y0), QPoint(x1, y1));
}

std::vector<QRect> QtWindowing::regions_in_view() const {
    // The text windows' lines are collected before the mutex is taken, so the lock covers only the
    // pointed region.
    std::vector<QRect> regions = text_windows_->shown_lines_on_screen();
    std::lock_guard lock(pointed_region_mutex_);
    if (pointed_region_) {
        const QRect shown = main_window_->shown_on_screen(*pointed_region_);
        // A region that is not on screen at all comes back empty and is left out.
        if (!shown.isEmpty()) regions.push_back(shown);
    }
    return regions;
}

void QtWindowing::main_window_wait_for_enter() { main_window_->wait_for_enter(); }

GraphicsSurface& QtWindowing::main_window_surface() { return main_window_->surface(); }

bool QtWindowing::wait_until(const std::function<bool()>& condition) {
    // Checking first means no sleep or event loop is started when the condition already holds.
    if (condition()) return true;
    if (!on_gui_thread()) {
        // The program's exit ends the process under this thread.
        while (!condition()) std::this_thread::sleep_for(WAIT_POLL_INTERVAL);
        return true;
    }
    // The application's exit ends every message loop of the GUI thread, this one too,
    // and an exit made before the wait leaves no loop to run.
    bool held = false;
    QEventLoop loop;
    QTimer poll;
    // Each timer tick tests the condition; held stays false if the loop ends for any other reason.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!condition()) return;
        held = true;
        loop.quit();
    });
    poll.start(WAIT_POLL_INTERVAL);
    loop.exec();
    // false means the loop ended without the condition holding.
    return held;
}

bool QtWindowing::open_text_window(int unit, std::string_view title) {
    return run_on_gui_thread(frame_.get(), [&] { return text_windows_->open(unit, title); });
}

void QtWindowing::write_text_window(int unit, std::string_view line) {
    run_on_gui_thread(frame_.get(), [&] { text_windows_->write(unit, line); });
}

void QtWindowing::close_text_window(int unit) {
    run_on_gui_thread(frame_.get(), [&] { text_windows_->close(unit); });
}

int QtWindowing::message_box(std::string_view text, std::string_view caption, int style) {
    return run_on_gui_thread(frame_.get(),
                             [&] {
        // regions_in_view is called inside the lambda, on the GUI thread as it requires.
        return show_message_box(frame_.get(), text, caption, style, regions_in_view());
    });
}

void QtWindowing::stop(std::string_view message) {
    // A message of blanks only, such as "  ", trims to empty, so the process ends without a box.
    if (!trim_trailing_blanks(message).empty()) message_box(message, "DOD Udoda", MESSAGE_OK);
    end_process(0);
}

}  // namespace platform::qt
