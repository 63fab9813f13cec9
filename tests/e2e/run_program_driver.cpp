#include "tests/e2e/run_program_driver.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/file_choosers.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_file_choosers.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/texts.h"
#include "platform/windowing.h"
#include "shell/start_up.h"

namespace e2e {

namespace {

using namespace std::chrono_literals;

platform::qt::QtRuntime* program = nullptr;
platform::QtFileChoosers* choosers = nullptr;

platform::qt::FrameWindow& frame() { return program->windowing().frame(); }

QAction* find_action(QWidget& menus, const QString& text) {
    for (QAction* action : menus.actions()) {
        if (action->text() == text) return action;
        if (action->menu() != nullptr) {
            if (QAction* found = find_action(*action->menu(), text)) return found;
        }
    }
    return nullptr;
}

ModalWindow describe(QWidget* modal) {
    ModalWindow seen;
    if (modal == nullptr) return seen;
    seen.title = modal->windowTitle().toStdString();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.kind = ModalWindow::Kind::MESSAGE_BOX;
        seen.text = box->text().toStdString();
    } else if (qobject_cast<QFileDialog*>(modal) != nullptr) {
        seen.kind = ModalWindow::Kind::FILE_CHOOSER;
    } else {
        seen.kind = ModalWindow::Kind::OTHER;
    }
    return seen;
}

QMessageBox::StandardButton button_of(int answer) {
    switch (answer) {
    case platform::ANSWER_YES: return QMessageBox::Yes;
    case platform::ANSWER_NO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

bool program_started() {
    return on_gui([] { return !frame().about_text().isEmpty(); });
}

// A script ends at its first failed assertion: the failure, reported on the script's
// thread, throws ScriptStopped there, and run_script catches it.
struct ScriptStopped {};
thread_local bool on_script_thread = false;

class StopScriptAtFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed() && on_script_thread) throw ScriptStopped{};
    }
};

void stop_scripts_at_failures() {
    static const bool installed = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new StopScriptAtFailure);
        return true;
    }();
    (void)installed;
}

// The loop level of the GUI thread while it runs the script's own loop (GUI thread
// only); a routine of the program that shows a window runs a loop of its own above it.
int script_loop_level = 0;

int gui_loop_level() { return QThread::currentThread()->loopLevel(); }

// Cancels the modal windows a stopped script left open, one after the other, as Escape
// does (a dialog's Cancel, answered by its routine), so that the loops they run end and
// the GUI thread returns to the script's own loop. A window that the program shows on a
// cancel is cancelled too: after each cancel, the routine still running above the
// script's loop shows its next window or returns, in its own time, and the next cancel
// waits for either.
void cancel_windows_left_open() {
    constexpr int MAX_WINDOWS = 50;
    for (int i = 0; i < MAX_WINDOWS; ++i) {
        wait_until_on_gui([] {
            return QApplication::activeModalWidget() != nullptr ||
                   gui_loop_level() <= script_loop_level;
        });
        const bool cancelled = on_gui([] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal != nullptr) modal->reject();
            return modal != nullptr;
        });
        if (!cancelled) return;
    }
}

// Runs the script to its end or to its first failed assertion.
void run_until_first_failure(const std::function<void()>& script) {
    on_script_thread = true;
    try {
        script();
    } catch (const ScriptStopped&) {
        cancel_windows_left_open();
    }
    on_script_thread = false;
}

}  // namespace

void start_program_once() {
    if (program != nullptr) return;
    // Both kept for the life of the process: the program thread never ends.
    choosers = new platform::QtFileChoosers;
    platform::install_file_chooser_backend(choosers);
    program = new platform::qt::QtRuntime;
    program->start({set_up_frame_and_menus, main_program});
    run_script([] { ASSERT_TRUE(wait_until(program_started)) << "main routine did not finish"; });
}

void run_script(const std::function<void()>& script) {
    // Another test of the suite may have installed backends of its own meanwhile.
    platform::install_windowing_backend(&program->windowing());
    platform::install_file_chooser_backend(choosers);
    QEventLoop loop;
    std::atomic<bool> done{false};
    stop_scripts_at_failures();
    script_loop_level = gui_loop_level() + 1;
    std::thread runner([&] {
        run_until_first_failure(script);
        done = true;
        platform::qt::post_to_gui_thread(&loop, [&loop] { loop.quit(); });
    });
    if (!done) loop.exec();
    runner.join();
}

void choose_menu(std::string_view text) {
    const QString wanted = platform::qt::to_qstring(text);
    const bool found = on_gui([&] {
        QAction* action = find_action(*frame().menuBar(), wanted);
        if (action == nullptr) return false;
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        return true;
    });
    EXPECT_TRUE(found) << "no menu entry " << text;
}

bool wait_for_modal(ModalWindow::Kind kind, ModalWindow& seen,
                    std::chrono::milliseconds timeout) {
    return wait_until(
        [&] {
            seen = on_gui([] { return describe(QApplication::activeModalWidget()); });
            return seen.kind == kind;
        },
        timeout);
}

void answer_box(std::string_view text, std::string_view caption, int answer) {
    ModalWindow seen;
    ASSERT_TRUE(wait_for_modal(ModalWindow::Kind::MESSAGE_BOX, seen))
        << "no box \"" << text << "\"; the active modal window is \"" << seen.title << "\"";
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.title, caption);
    on_gui([answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->button(button_of(answer)) == nullptr) return;
        box->button(button_of(answer))->click();
    });
}

void choose_file(std::string_view title, const std::string& path) {
    ModalWindow seen;
    ASSERT_TRUE(wait_for_modal(ModalWindow::Kind::FILE_CHOOSER, seen)) << "no chooser";
    EXPECT_EQ(seen.title, title);
    const bool typed = on_gui([&path] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name_field = chooser == nullptr ? nullptr
                                              : chooser->findChild<QLineEdit*>("fileNameEdit");
        if (name_field == nullptr) return false;
        name_field->setText(QString::fromStdString(path));  // typed as a user types it
        static_cast<QDialog*>(chooser)->accept();  // as the Open or Save button does
        return true;
    });
    EXPECT_TRUE(typed) << "no file name field in the chooser";
}

bool menu_opens(std::string_view title) {
    const QString wanted = platform::qt::to_qstring(title);
    return on_gui([&] {
        QAction* action = find_action(*frame().menuBar(), wanted);
        if (action == nullptr || action->menu() == nullptr) return false;
        QMenu* menu = action->menu();
        menu->popup(frame().mapToGlobal(QPoint(0, 0)));
        const bool shown = menu->isVisible();
        menu->hide();
        return shown;
    });
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

TextWindowView text_window_view(std::string_view title) {
    const QString wanted = platform::qt::to_qstring(title);
    return on_gui([&] {
        TextWindowView view;
        QMdiArea& area = frame().window_area();
        const QList<QMdiSubWindow*> stacked = area.subWindowList(QMdiArea::StackingOrder);
        for (QMdiSubWindow* window : stacked) {
            if (window->windowTitle() != wanted) continue;
            view.open = true;
            view.geometry = window->geometry();
            view.visible = area.viewport()->rect();
            view.on_top = window == stacked.last() && window == area.activeSubWindow();
            if (auto* text = qobject_cast<QPlainTextEdit*>(window->widget())) {
                for (const QString& line : text->toPlainText().split('\n')) {
                    view.lines.push_back(line.toStdString());
                }
            }
        }
        return view;
    });
}

bool wait_until_on_gui(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return wait_until([&condition] { return on_gui(condition); }, timeout);
}

std::vector<std::string> main_window_rows() {
    return program->windowing().main_window().rows();
}

QImage main_window_image() { return program->windowing().main_window().surface().image(); }

QImage frame_image() {
    return on_gui([] { return frame().grab().toImage(); });
}

}  // namespace e2e
