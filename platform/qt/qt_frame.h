#pragma once
// The frame window: the menu bar, the window area that holds the child windows, and a
// status bar; with the commands the run-time provides itself (print the active window,
// full screen, size to fit, cascade, tile, arrange icons, the About box).
//
// Menus: the first entry appended with a new menu number becomes that menu's title;
// an entry appended to menu n + 1 or later while only n menus exist is refused. An entry
// is enabled when its state has the MENU_ENABLED flag and it has something to do (a
// routine, or a command other than NONE for an entry below a title); a disabled entry is
// shown greyed. A routine is called on the GUI thread with the entry's check state.
//
// Placement: the frame keeps the place and size asked for where they fit the available
// area of the screen; where they do not, its whole window (title bar and border
// included) is moved onto that area, and shrunk where it is larger. It is fitted again
// when shown and when the window manager first reports its frame.

#include <QMainWindow>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

#include "platform/qt/window_placement.h"
#include "platform/windowing.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace platform::qt {

class FrameWindow : public QMainWindow {
public:
    FrameWindow();

    QMdiArea& window_area() { return *area_; }

    // Places the frame's window area and bars at `asked` (screen px), fitted to the screen.
    void place(const QRect& asked);

    bool append_entry(int menu, int state, const QString& text, MenuRoutine routine);
    bool append_entry(int menu, int state, const QString& text, PredefinedCommand command);
    void set_about_text(const QString& text) { about_text_ = text; }
    QString about_text() const { return about_text_; }

    void run_command(PredefinedCommand command);
    void print_active_window();
    void toggle_full_screen();
    void size_active_window_to_fit();
    void arrange_icons();
    void show_about();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fit_to_screen();
    // The action of a new entry, or nullptr when the menu number is refused.
    QAction* add_action(int menu, int state, const QString& text, bool can_run);
    QMdiSubWindow* active_window() const;

    QMdiArea* area_;
    std::vector<QMenu*> menus_;
    QString about_text_;
    QRect asked_;  // empty until placed
    const std::unique_ptr<PlacedWithItsFrame> fitted_;  // last: stops before asked_ goes
};

}  // namespace platform::qt
