/*
 * Builds the main window around a QMdiArea, keeps it placed on the screen, grows its menu bar from
 * numbered entries and dispatches the built-in commands. place stores the asked rectangle and fits
 * it at once; the PlacedWithItsFrame member calls fit_to_screen again on show and when the frame
 * is reported. Both append_entry overloads share add_action's numbering and enabling rules and
 * differ only in what a triggered entry runs.
 */
#include "platform/qt/qt_frame.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "platform/qt/message_boxes.h"
#include "platform/vector_state.h"

namespace platform::qt {

FrameWindow::FrameWindow()
    : area_(new QMdiArea), fitted_(std::make_unique<PlacedWithItsFrame>(*this, [this] { fit_to_screen(); })) {
    setWindowTitle(QStringLiteral("DOD Udoda"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    statusBar()->showMessage(QStringLiteral("Ready"));
}

void FrameWindow::place(const QRect& asked) {
    asked_ = asked;
    fit_to_screen();
}

void FrameWindow::fit_to_screen() {
    // Before place is called the window is not moved.
    if (asked_.isEmpty()) return;
    const QMargins border = frame_margins(*this);
    // The outer rectangle keeps asked_'s corner and adds the border: 800x600 at (0, 0) with 4 px
    // sides and a 24 px title bar gives 808x628, and, when that fits, a geometry of 800x600 at (4,
    // 24).
    const QRect outer(asked_.topLeft(), asked_.size().grownBy(border));
    const QRect fitted = moved_inside(outer, available_screen_area(*this));
    setGeometry(fitted.marginsRemoved(border));
}

void FrameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitted_->shown();
}

QAction* FrameWindow::add_action(int menu, int state, const QString& text, bool can_run) {
    const int count = static_cast<int>(menus_.size());
    // Menus are numbered from 1; count + 1 opens a new menu, while a higher number or an empty
    // text is refused.
    if (menu < 1 || menu > count + 1 || text.isEmpty()) return nullptr;
    if (menu == count + 1) {
        menus_.push_back(menuBar()->addMenu(text));
        // A title's enabling follows its state alone; can_run does not apply to it.
        menus_.back()->setEnabled((state & MENU_ENABLED) != 0);
        return menus_.back()->menuAction();
    }
    QAction* action = menus_[static_cast<std::size_t>(menu - 1)]->addAction(text);
    action->setEnabled((state & MENU_ENABLED) != 0 && can_run);
    return action;
}

bool FrameWindow::append_entry(int menu, int state, const QString& text, MenuRoutine routine) {
    QAction* action = add_action(menu, state, text, static_cast<bool>(routine));
    if (action == nullptr) return false;
    // A title's action opens its menu and never runs the routine; each entry's connection holds
    // its own copy of the routine.
    if (routine && action->menu() == nullptr) {
        connect(action, &QAction::triggered, this, [routine](bool checked) {
            clear_upper_vector_state();  // left in use by Qt's painting of the menus
            routine(checked);
        });
    }
    return true;
}

bool FrameWindow::append_entry(int menu, int state, const QString& text, PredefinedCommand command) {
    QAction* action = add_action(menu, state, text, command != PredefinedCommand::NONE);
    if (action == nullptr) return false;
    if (command != PredefinedCommand::NONE && action->menu() == nullptr) {
        connect(action, &QAction::triggered, this, [this, command] { run_command(command); });
    }
    return true;
}

void FrameWindow::run_command(PredefinedCommand command) {
    switch (command) {
    // NONE does nothing.
    case PredefinedCommand::NONE: break;
    case PredefinedCommand::PRINT: print_active_window(); break;
    case PredefinedCommand::FULL_SCREEN: toggle_full_screen(); break;
    case PredefinedCommand::SIZE_TO_FIT: size_active_window_to_fit(); break;
    case PredefinedCommand::CASCADE: area_->cascadeSubWindows(); break;
    case PredefinedCommand::TILE: area_->tileSubWindows(); break;
    case PredefinedCommand::ARRANGE_ICONS: arrange_icons(); break;
    case PredefinedCommand::ABOUT: show_about(); break;
    }
}

void FrameWindow::show_about() { show_about_box(this, about_text_); }

}  // namespace platform::qt
