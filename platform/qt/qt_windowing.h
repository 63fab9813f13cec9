#pragma once
// The windowing run-time on Qt Widgets: the frame with its menus and window area, the
// main window, titled text windows and message boxes.
//
// Threads: the object is made and destroyed on the GUI thread. Every call may come from
// any thread: the main window's text and surface take their own locks, and everything
// that touches a widget is carried out on the GUI thread while the caller waits (a box
// from a worker thread is shown on the GUI thread and the worker waits for the answer).
// The wait for Enter may also be called on the GUI thread; it then runs a local event
// loop until Enter is pressed in the main window, and so does wait_until until its
// condition holds.

#include <QRect>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/windowing.h"

namespace platform::qt {

class FrameWindow;
class MainWindow;
class TextWindows;

class QtWindowing final : public WindowingBackend {
public:
    QtWindowing();  // the frame stays hidden until shown
    ~QtWindowing() override;
    QtWindowing(const QtWindowing&) = delete;
    QtWindowing& operator=(const QtWindowing&) = delete;

    FrameWindow& frame() { return *frame_; }
    MainWindow& main_window() { return *main_window_; }
    TextWindows& text_windows() { return *text_windows_; }
    bool unlocked_text_io() const { return unlocked_text_io_.load(); }
    // GUI thread: what the boxes and dialogs shown now point at, in screen px: the lines
    // the text windows show and the region of the main window pointed at.
    std::vector<QRect> regions_in_view() const;

    // --- WindowingBackend ---
    void set_frame_geometry(int left, int top, int width, int height) override;
    bool append_menu_entry(int menu, int state, std::string_view text,
                           MenuRoutine routine) override;
    bool append_menu_entry(int menu, int state, std::string_view text,
                           PredefinedCommand command) override;
    void set_about_text(std::string_view text) override;
    void set_unlocked_text_io() override;
    void set_main_window_size(int columns, int rows) override;
    bool read_window_config(WindowConfig& config) override;
    bool write_window_config(const WindowConfig& config) override;
    void main_window_write_line(std::string_view line) override;
    void main_window_clear() override;
    void point_at_main_window_region(int x0, int y0, int x1, int y1) override;
    void main_window_wait_for_enter() override;
    GraphicsSurface& main_window_surface() override;
    bool wait_until(const std::function<bool()>& condition) override;
    bool open_text_window(int unit, std::string_view title) override;
    void write_text_window(int unit, std::string_view line) override;
    void close_text_window(int unit) override;
    int message_box(std::string_view text, std::string_view caption, int style) override;
    // Shows the message (when there is one), then ends the process at once.
    [[noreturn]] void stop(std::string_view message) override;

private:
    // Declared before the frame so that they outlive the frame's widgets, which use them.
    std::unique_ptr<MainWindow> main_window_;
    std::unique_ptr<TextWindows> text_windows_;
    std::unique_ptr<FrameWindow> frame_;
    std::atomic<bool> unlocked_text_io_{false};
    mutable std::mutex pointed_region_mutex_;
    std::optional<QRect> pointed_region_;  // main window px, until its next clear
};

}  // namespace platform::qt
