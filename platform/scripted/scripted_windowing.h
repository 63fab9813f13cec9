#pragma once
// A windowing backend for tests: it records everything the program shows (boxes, menu
// entries, main-window and text-window lines, configuration) and answers message boxes
// and the wait for Enter from what the test has queued. Every call is thread-safe, so
// a worker thread may raise boxes while the test thread reads and answers.
//
// Message boxes take their answer from the queue filled by queue_answer(). With the
// queue empty an OK box answers ANSWER_OK, and a Yes/No box answers ANSWER_NO and counts
// as unanswered (a test asserts unanswered_questions() == 0 when it meant to answer all).
// main_window_wait_for_enter() returns at once while Enters are queued (queue_enter(),
// press_enter()); otherwise it blocks until the test presses Enter, or until the Enter
// timeout passes, which is recorded in failures() so that a test fails instead of hanging.
// Texts, captions and lines are recorded exactly as passed, trailing blanks included.

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted/recording_surface.h"
#include "platform/windowing.h"

namespace platform {

struct RecordedBox {
    std::string text;
    std::string caption;
    int style = MESSAGE_OK;
    int answer = ANSWER_OK;
    bool from_queue = false;  // the answer came from queue_answer()
};

struct RecordedMenuEntry {
    int menu = 0;
    int state = 0;
    std::string text;
    MenuRoutine routine;  // empty for a predefined command
    PredefinedCommand command = PredefinedCommand::NONE;
};

struct FrameGeometry {
    int left = 0, top = 0, width = 0, height = 0;  // px
};

struct RecordedTextWindow {
    int unit = 0;
    std::string title;
    std::vector<std::string> lines;
    bool open = false;
};

class ScriptedWindowing : public WindowingBackend {
public:
    ScriptedWindowing();

    // --- Script ---
    void queue_answer(int answer);
    void queue_enter(int count = 1);
    // Presses Enter once: wakes a waiting thread, or is kept for the next wait.
    void press_enter();
    void set_enter_timeout(std::chrono::milliseconds timeout);  // default 10 s
    // When on, write_window_config() refuses (returns false).
    void set_window_config_refused(bool refused);
    // Draw the main window on `surface` instead of the own recording surface.
    void use_surface(GraphicsSurface& surface);
    // Calls the routine of the menu entry with this text (as appended, "&" included) on
    // the calling thread; a predefined command is recorded in invoked_commands(). False
    // when there is no such entry.
    bool invoke_menu(std::string_view text, bool checked = false);

    // --- Waiting for another thread ---
    // True once at least `count` boxes have been shown, false after the timeout.
    bool wait_for_boxes(std::size_t count,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // True once a thread is blocked in main_window_wait_for_enter().
    bool wait_until_waiting_for_enter(
        std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The program's exit during a wait: from now on wait_until() returns false at once
    // where its condition does not hold, as the real run-time's does when its message
    // loop is told to exit.
    void end_program_during_waits();

    // --- Records ---
    std::vector<RecordedBox> boxes() const;
    int unanswered_questions() const;
    std::vector<RecordedMenuEntry> menu_entries() const;
    std::vector<PredefinedCommand> invoked_commands() const;
    std::optional<FrameGeometry> frame_geometry() const;
    std::string about_text() const;
    bool unlocked_text_io() const;
    std::optional<std::pair<int, int>> main_window_size() const;  // columns, rows
    std::vector<WindowConfig> written_window_configs() const;
    std::vector<std::string> main_window_lines() const;          // every line written
    std::vector<std::string> main_window_visible_lines() const;  // since the last clear
    int main_window_clears() const;
    // The main-window region pointed at since the last clear: x0, y0, x1, y1 (px).
    std::optional<std::array<int, 4>> pointed_main_window_region() const;
    int enter_waits() const;  // calls of main_window_wait_for_enter()
    int condition_waits() const;  // calls of wait_until()
    std::optional<RecordedTextWindow> text_window(int unit) const;  // the open one
    std::vector<RecordedTextWindow> closed_text_windows() const;    // in closing order
    bool stopped() const;
    std::string stop_message() const;
    // Misuse seen: Enter waits that timed out, writes to a unit with no open window.
    std::vector<std::string> failures() const;
    RecordingSurface& recording_surface();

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
    // Polls `condition`; after the Enter timeout the wait is recorded in failures() and
    // ends (false), so that a test fails instead of hanging.
    bool wait_until(const std::function<bool()>& condition) override;
    bool open_text_window(int unit, std::string_view title) override;
    void write_text_window(int unit, std::string_view line) override;
    void close_text_window(int unit) override;
    int message_box(std::string_view text, std::string_view caption, int style) override;
    void stop(std::string_view message) override;

private:
    void close_text_window_locked(int unit);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool program_ending_ = false;  // end_program_during_waits()

    std::deque<int> answers_;
    std::vector<RecordedBox> boxes_;
    int unanswered_questions_ = 0;

    int pending_enters_ = 0;
    int threads_waiting_for_enter_ = 0;
    int enter_waits_ = 0;
    int condition_waits_ = 0;
    std::chrono::milliseconds enter_timeout_ = std::chrono::seconds(10);

    std::vector<RecordedMenuEntry> menu_entries_;
    std::vector<PredefinedCommand> invoked_commands_;
    std::optional<FrameGeometry> frame_geometry_;
    std::string about_text_;
    bool unlocked_text_io_ = false;
    std::optional<std::pair<int, int>> main_window_size_;
    WindowConfig window_config_;
    std::vector<WindowConfig> written_window_configs_;
    bool window_config_refused_ = false;

    std::vector<std::string> main_window_lines_;
    std::size_t first_visible_line_ = 0;
    int main_window_clears_ = 0;
    std::optional<std::array<int, 4>> pointed_region_;

    std::map<int, RecordedTextWindow> open_text_windows_;
    std::vector<RecordedTextWindow> closed_text_windows_;

    bool stopped_ = false;
    std::string stop_message_;
    std::vector<std::string> failures_;

    RecordingSurface own_surface_;
    GraphicsSurface* surface_;
};

}  // namespace platform
