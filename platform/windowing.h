#pragma once
// The windowing run-time as the program sees it: the frame and its menus, the main
// window (the default child window that shows text lines and charts), titled text
// windows, message boxes and the About text. One backend is installed at start-up: the
// Qt backend in the program, the scripted backend in tests.
//
// Threads: message_box, the main-window calls and the text-window calls may be made from
// any thread; a call from a thread other than the GUI thread blocks that thread until the
// GUI thread has carried it out (for a box: until the user has answered it). Menu
// routines are called on the GUI thread.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics.h"

namespace platform {

// Message-box styles and answers.
enum MessageStyle : int {
    MESSAGE_OK = 0,             // OK alone
    MESSAGE_EXCLAMATION = 0x30, // OK with an exclamation icon: refusals and input errors
    MESSAGE_YES_NO = 0x34,      // Yes/No with an exclamation icon: questions
};
inline constexpr int ANSWER_OK = 1;
inline constexpr int ANSWER_YES = 6;
inline constexpr int ANSWER_NO = 7;

// The unit of the message window: the titled text window in which entry and file checks
// list their errors before a summary box.
inline constexpr int MESSAGE_WINDOW_UNIT = 8;

// How often wait_until tests its condition.
inline constexpr std::chrono::milliseconds WAIT_POLL_INTERVAL{2};

// Menu entry state flags: 4 is enabled with no check mark.
inline constexpr int MENU_ENABLED = 4;

// Commands the run-time provides itself.
enum class PredefinedCommand {
    NONE,           // does nothing (menu titles)
    PRINT,          // prints the active child window
    FULL_SCREEN,
    SIZE_TO_FIT,
    CASCADE,
    TILE,
    ARRANGE_ICONS,
    ABOUT,          // shows the About text
};

// Called on the GUI thread with the entry's check state.
using MenuRoutine = std::function<void(bool checked)>;

// A child window's configuration; -1 in a field asks for (or, when read, never appears
// instead of) the run-time's default.
struct WindowConfig {
    int pixel_width = -1;   // px
    int pixel_height = -1;  // px
    int text_columns = -1;
    int text_rows = -1;
    int colours = -1;
    int font_size = -1;
    std::string title;      // up to 80 characters; trailing blanks are not shown
};

class WindowingBackend {
public:
    virtual ~WindowingBackend() = default;

    // Frame window position and size in pixels.
    virtual void set_frame_geometry(int left, int top, int width, int height) = 0;
    // Appends an entry to menu `menu` (1 = leftmost); the first entry of a menu number
    // is its title. True on success.
    virtual bool append_menu_entry(int menu, int state, std::string_view text,
                                   MenuRoutine routine) = 0;
    virtual bool append_menu_entry(int menu, int state, std::string_view text,
                                   PredefinedCommand command) = 0;
    // Lines separated by "\n", shown by the About box.
    virtual void set_about_text(std::string_view text) = 0;
    // Sets the run-time's text input and output to work without locking between threads.
    virtual void set_unlocked_text_io() = 0;

    // The main window, the child window opened at start-up.
    virtual void set_main_window_size(int columns, int rows) = 0;
    virtual bool read_window_config(WindowConfig& config) = 0;
    virtual bool write_window_config(const WindowConfig& config) = 0;
    virtual void main_window_write_line(std::string_view line) = 0;
    virtual void main_window_clear() = 0;
    // Returns when the user has pressed Enter in the main window; the line typed is
    // discarded. Another thread is blocked until then; on the GUI thread the wait keeps
    // the message loop running.
    virtual void main_window_wait_for_enter() = 0;
    // Marks the region (px, inclusive corners) of the main window that the boxes shown
    // next point at, until the main window is next cleared: they, and the dialogs open
    // behind them, stand clear of it.
    virtual void point_at_main_window_region(int x0, int y0, int x1, int y1) = 0;
    // The main window's drawing state.
    virtual GraphicsSurface& main_window_surface() = 0;

    // Returns true once `condition` holds, testing it again every WAIT_POLL_INTERVAL. On the
    // GUI thread the message loop keeps running meanwhile: the windows repaint and the calls
    // that other threads make to the GUI thread are carried out. Returns false when the
    // wait ends before the condition holds: the program is ending (its message loop was
    // told to exit during the wait), and the caller must do nothing more but return.
    virtual bool wait_until(const std::function<bool()>& condition) = 0;

    // Titled text windows, addressed by a unit number.
    virtual bool open_text_window(int unit, std::string_view title) = 0;
    virtual void write_text_window(int unit, std::string_view line) = 0;
    virtual void close_text_window(int unit) = 0;  // does nothing when not open

    // A task-modal box owned by the frame; the text's "\n" break lines and trailing
    // blanks of text and caption are not shown. Returns ANSWER_OK, ANSWER_YES or ANSWER_NO.
    virtual int message_box(std::string_view text, std::string_view caption, int style) = 0;

    // Ends the program, showing the message first when it is not empty.
    virtual void stop(std::string_view message) = 0;
};

// Installs the backend every later call goes to; the caller keeps it alive.
void install_windowing_backend(WindowingBackend* backend);
// The installed backend. Calling it before one is installed is a programming error.
WindowingBackend& windowing();

}  // namespace platform
