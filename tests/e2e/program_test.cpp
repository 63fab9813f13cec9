// The program started as app/main.cpp starts it, in this process under the offscreen
// platform: the frame, its menus, the main window after the main routine, boxes,
// text windows and the idle program thread.
#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <thread>

#include "platform/qt/main_window.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_windowing.h"
#include "platform/qt/surface_widget.h"
#include "platform/qt/text_windows.h"
#include "shell/menu_table.h"
#include "tests/e2e/run_program_driver.h"
#include "shell/start_up.h"
#include "tests/qt/gui_test_helpers.h"

namespace {

using gui_test::BoxAnswerer;
using gui_test::process_events_until;

// The program, started once for the whole suite (run_program_driver.h) and kept for the
// life of the process, as its program thread never ends.
class Program {
public:
    // Allocated on the first call and never deleted, so every test of the suite shares this one
    // Program and it stays until the process exits, with no destructor run at exit.
    static Program& get() {
        static Program* program = new Program;
        return *program;
    }
    platform::qt::QtWindowing& windowing() { return windowing_; }
    platform::qt::FrameWindow& frame() { return windowing().frame(); }
    platform::qt::MainWindow& main_window() { return windowing().main_window(); }

private:
    // The comma expression calls e2e::start_program_once() first and only then asks for the
    // installed windowing, so the reference is taken after the program has installed its back end;
    // windowing_ is bound to the second operand alone.
    Program() : windowing_((e2e::start_program_once(), installed_qt_windowing())) {}
    // The reference form of dynamic_cast throws std::bad_cast instead of yielding null when the
    // installed back end is not a QtWindowing.
    static platform::qt::QtWindowing& installed_qt_windowing() {
        return dynamic_cast<platform::qt::QtWindowing&>(platform::windowing());
    }

    // Refers to the program's own windowing; Program neither owns nor frees it.
    platform::qt::QtWindowing& windowing_;
};

class ProgramTest : public ::testing::Test {
protected:
    // Building the first fixture starts the program through Program::get(); later fixtures reuse
    // it.
    Program& program = Program::get();
};

// Joins the action texts with '|', e.g. the titles give "&File|&Setup|&Run|&Window|&Help", so one
// comparison checks both the entries and their order.
QString menu_text(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) texts << action->text();
    return texts.join('|');
}

TEST_F(ProgramTest, ScreenshotAfterStartUp) {
    program.windowing().main_window_write_line(" DOD Udoda ready");
    gui_test::process_events_for(std::chrono::milliseconds(100));
    const QString path = QString(UDODA_ARTEFACT_DIR) + "/dod_udoda_start_up.png";
    // Saves a picture of the whole frame as it is painted now, the line written above included,
    // then checks the saved image has the frame's 700 by 600 size.
    ASSERT_TRUE(program.frame().grab().save(path));
    EXPECT_EQ(QImage(path).size(), QSize(700, 600));
    program.windowing().main_window_clear();
}

TEST_F(ProgramTest, FrameStandsAtFiftyFiftySevenHundredBySixHundred) {
    EXPECT_TRUE(program.frame().isVisible());
    EXPECT_EQ(program.frame().pos(), QPoint(50, 50));
    EXPECT_EQ(program.frame().size(), QSize(700, 600));
}

TEST_F(ProgramTest, FiveMenusWithTheirEntriesInOrder) {
    const QList<QAction*> titles = program.frame().menuBar()->actions();
    // Fatal, since the loops below index titles[0] to titles[4].
    ASSERT_EQ(menu_text(titles), "&File|&Setup|&Run|&Window|&Help");
    const std::array<const char*, 5> entries = {
        "&Read VOC Parameter File|&Write VOC Parameter File|&Save DOD Udoda results|&Print...|E&xit",
        "&Time Series Setup|&VOC Parameters|Me&teorological Parameters|&Hydrographical Parameters|"
        "&Runtime Parameters|Restore &Default Parameters",
        "&Start Model|&Pause Model|&Continue After Pause|S&top Model",
        "&Full Screen|&Size to Fit|&Cascade|&Tile|&Arrange Icons",
        "&About DOD Udoda",
    };
    int count = 0;
    for (int menu = 0; menu < 5; ++menu) {
        const QList<QAction*> actions = titles[menu]->menu()->actions();
        EXPECT_EQ(menu_text(actions), entries[menu]);
        EXPECT_TRUE(titles[menu]->isEnabled());
        // Counts one row for the title and one per entry: (1+5)+(1+6)+(1+4)+(1+5)+(1+1) = 26, the
        // number of MENU_ENTRIES rows the walk below steps through.
        count += 1 + static_cast<int>(actions.size());
    }
    EXPECT_EQ(count, 26);

    // The run-time's own commands work; a program command works once its row in the
    // menu table has its routine, and is greyed until then.
    int row = 0;
    for (int menu = 0; menu < 5; ++menu) {
        // MENU_ENTRIES lists each title's row before the rows of its entries, so the title's row
        // is stepped over here and row reaches 26 after the last menu.
        ++row;  // the title
        for (const QAction* action : titles[menu]->menu()->actions()) {
            const MenuEntry& entry = MENU_ENTRIES[static_cast<std::size_t>(row++)];
            ASSERT_EQ(action->text().toStdString(), entry.text);
            // Only a PROGRAM entry without a routine is expected to be greyed; every other kind
            // stays enabled.
            EXPECT_EQ(action->isEnabled(), entry.kind != MenuEntryKind::PROGRAM || entry.routine != nullptr)
                << entry.text;
        }
    }
}

TEST_F(ProgramTest, AboutBoxShowsTheFiveLines) {
    BoxAnswerer answerer(QMessageBox::Ok);
    // Menu 4 is &Help and its action 0 is &About DOD Udoda; trigger() runs the command at once and
    // the BoxAnswerer closes the box it shows.
    program.frame().menuBar()->actions()[4]->menu()->actions()[0]->trigger();
    ASSERT_TRUE(answerer.answered());
    EXPECT_EQ(answerer.seen()->text, ABOUT_TEXT);
    // Five lines joined by newlines hold four '\n'.
    EXPECT_EQ(answerer.seen()->text.count('\n'), 4);
    EXPECT_EQ(answerer.seen()->owner, &program.frame());
}

TEST_F(ProgramTest, MainWindowIsTitledAndShowsAWrittenLine) {
    platform::qt::MainWindow& main = program.main_window();
    EXPECT_EQ(main.sub_window()->windowTitle(), "Time Series of VOC Concentration");
    EXPECT_EQ(main.sub_window()->pos(), QPoint(0, 0));

    platform::windowing().main_window_clear();
    platform::windowing().main_window_write_line(" Default run title");
    EXPECT_EQ(main.rows().front(), " Default run title");
    QImage shown;
    // Painting happens as events are processed, so the top 640 by 16 strip is grabbed again until
    // any pixel in it is white, taken as the line's glyphs having been drawn.
    ASSERT_TRUE(process_events_until([&] {
        shown = main.view()->grab(QRect(0, 0, 640, 16)).toImage();
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (shown.pixel(x, y) == qRgb(255, 255, 255)) return true;
        return false;
    })) << "the line's glyphs are on the screen";
    // Cleared so that later tests start from an empty main window.
    platform::windowing().main_window_clear();
}

TEST_F(ProgramTest, MessageBoxIsAnsweredFromTheTest) {
    BoxAnswerer answerer(QMessageBox::No);
    // The answerer presses No, which message_box is expected to turn into platform::ANSWER_NO.
    const int answer = platform::windowing().message_box(
        "File exists\nOverwrite?", "Results File", platform::MESSAGE_YES_NO);
    EXPECT_EQ(answer, platform::ANSWER_NO);
    ASSERT_TRUE(answerer.answered());
    EXPECT_EQ(answerer.seen()->caption, "Results File");
    EXPECT_EQ(answerer.seen()->modality, Qt::ApplicationModal);
}

TEST_F(ProgramTest, BoxFromAWorkerIsAnsweredOnTheGuiThread) {
    BoxAnswerer answerer(QMessageBox::Ok);
    // The box is asked for from another thread; the answerer reports whether it was shown on the
    // GUI thread.
    const int answer = gui_test::answer_on_worker([] {
        return platform::windowing().message_box("Run completed", "Model Run", platform::MESSAGE_OK);
    });
    EXPECT_EQ(answer, platform::ANSWER_OK);
    ASSERT_TRUE(answerer.answered());
    EXPECT_TRUE(answerer.seen()->on_gui_thread);
    EXPECT_EQ(answerer.seen()->text, "Run completed");
}

TEST_F(ProgramTest, TitledTextWindowIsWrittenAndClosed) {
    platform::WindowingBackend& windowing = platform::windowing();
    ASSERT_TRUE(windowing.open_text_window(10, "TIME SERIES INPUT ERRORS"));
    windowing.write_text_window(10, " Wind speed month  3 out of range");
    const QPlainTextEdit* text = program.windowing().text_windows().text_of(10);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText(), " Wind speed month  3 out of range");
    windowing.close_text_window(10);
    EXPECT_EQ(program.windowing().text_windows().window_of(10), nullptr);
    // Once unit 10 is closed its sub-window is gone, so only the main window's sub-window remains
    // in the MDI area.
    EXPECT_EQ(program.frame().window_area().subWindowList().size(), 1) << "only the main window";
}

TEST_F(ProgramTest, EnterReleasesAThreadWaitingInTheMainWindow) {
    std::atomic<bool> released{false};
    std::thread waiter([&released] {
        platform::windowing().main_window_write_line(" Press Enter to continue");
        platform::windowing().main_window_wait_for_enter();
        released = true;
    });
    // Return is sent only after the waiter is counted at the enter gate, so the key is certain to
    // meet a waiting thread and released is still false before it.
    ASSERT_TRUE(process_events_until([this] { return program.main_window().enter_gate().waiting() == 1; }));
    EXPECT_FALSE(released.load());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key to the view synchronously, before the call returns.
    QApplication::sendEvent(program.main_window().view(), &enter);
    ASSERT_TRUE(process_events_until([&released] { return released.load(); }));
    // Joined before released, which the thread captures by reference, leaves scope.
    waiter.join();
    platform::windowing().main_window_clear();
}

TEST_F(ProgramTest, IdleProgramUsesNoProcessorTime) {
    // Nothing to do: the program thread idles blocked, and so does everything else while
    // this thread sleeps.
    gui_test::process_events_for(std::chrono::milliseconds(100));
    auto cpu_time = [] {
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        // Process CPU time of all threads in milliseconds, e.g. 1 s and 500000000 ns give 1000 +
        // 500 = 1500.
        return used.tv_sec * 1e3 + used.tv_nsec / 1e6;  // ms
    };
    const double before = cpu_time();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // More than 10 ms of processor time in 300 ms of sleep means some thread was busy rather than
    // blocked.
    EXPECT_LT(cpu_time() - before, 10.0) << "ms of processor time in 300 ms of idling";
}

}  // namespace
