/*
 * Tests QtWindowing against real Qt widgets inside the suite's single QApplication: message boxes,
 * menus, the main window's text rows and drawing surface, the wait for Enter, waits on the GUI
 * thread, text windows keyed by unit number, and the frame's window commands. Most tests get a
 * fresh QtWindowing with its frame shown from the QtWindowingTest fixture. Tests answer modal
 * boxes and dialogs from QTimer callbacks that poll QApplication::activeModalWidget() every 5 ms
 * while the tested call sits in its modal loop. Calls made from worker threads are checked by
 * running the event loop on the test's thread until the worker's effect shows. Layout tests grab
 * the frame as an image and compare pixels, and stop() runs in death-test child processes.
 */
#include "platform/qt/qt_windowing.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/qt/main_window.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/surface_widget.h"
#include "platform/qt/text_windows.h"
#include "tests/qt/gui_test_helpers.h"

namespace {

using gui_test::BoxAnswerer;
using gui_test::process_events_until;
using platform::qt::QtWindowing;

// The constructor shows the frame before any test body runs, so every fixture test starts with a
// visible frame; the one test that needs it hidden at first builds its own QtWindowing outside the
// fixture.
class QtWindowingTest : public ::testing::Test {
protected:
    QtWindowingTest() { windowing.frame().show(); }
    QtWindowing windowing;
};

// --- Message boxes ---

struct BoxCase {
    // Becomes the parameterised test's name suffix through the lambda passed to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique among the cases and made only of letters,
    // digits and underscores.
    const char* name;
    // The platform style handed to message_box, for example platform::MESSAGE_YES_NO.
    int style;
    // The button BoxAnswerer presses; when the box has no such button, BoxAnswerer rejects the box
    // instead.
    QMessageBox::StandardButton press;
    // The value message_box must return once the box is answered.
    int answer;
    // The icon and the set of buttons the shown box must carry for this style.
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

class MessageBoxStyles : public QtWindowingTest, public ::testing::WithParamInterface<BoxCase> {};

// BoxAnswerer is built before message_box so its timer already runs when the modal loop starts;
// the box is answered from inside that loop, so answered() can be asserted as soon as the call
// returns. Text and caption are passed with three trailing blanks, which the box must not show,
// while the newline inside the text stays.
TEST_P(MessageBoxStyles, ShowsTheStyleAndReturnsTheAnswer) {
    const BoxCase& c = GetParam();
    BoxAnswerer answerer(c.press);
    const int answer =
        windowing.message_box("Model output will not be saved to data file\nContinue run?   ",
                              "Results File   ", c.style);
    ASSERT_TRUE(answerer.answered());
    const gui_test::SeenBox& box = *answerer.seen();
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(box.text, "Model output will not be saved to data file\nContinue run?");
    EXPECT_EQ(box.caption, "Results File");
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.buttons, c.buttons);
    // The box blocks the whole application and is parented to the frame, not to a child window.
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(box.owner, &windowing.frame());
}

// The three yes/no cases all expect the Warning icon. escape_is_no presses Cancel, which a Yes/No
// box lacks, so BoxAnswerer calls reject() and message_box must map that rejection to ANSWER_NO.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxStyles,
    ::testing::Values(
        BoxCase{"ok", platform::MESSAGE_OK, QMessageBox::Ok, platform::ANSWER_OK,
                QMessageBox::NoIcon, QMessageBox::Ok},
        BoxCase{"exclamation", platform::MESSAGE_EXCLAMATION, QMessageBox::Ok, platform::ANSWER_OK,
                QMessageBox::Warning, QMessageBox::Ok},
        BoxCase{"yes", platform::MESSAGE_YES_NO, QMessageBox::Yes, platform::ANSWER_YES,
                QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No},
        BoxCase{"no", platform::MESSAGE_YES_NO, QMessageBox::No, platform::ANSWER_NO,
                QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No},
        BoxCase{"escape_is_no", platform::MESSAGE_YES_NO, QMessageBox::Cancel, platform::ANSWER_NO,
                QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}),
    [](const auto& info) { return std::string(info.param.name); });

// The text holds '<' and a backslash and starts with a blank; it must reach the box unchanged, so
// leading blanks are kept although trailing ones are dropped. The style is given here as a plain
// number.
TEST_F(QtWindowingTest, TextIsShownAsPlainText) {
    BoxAnswerer answerer(QMessageBox::Ok);
    windowing.message_box(" Model already running\nPress <Run\\Stop> to terminate", "Run Error", 0x30);
    ASSERT_TRUE(answerer.answered());
    EXPECT_EQ(answerer.seen()->text, " Model already running\nPress <Run\\Stop> to terminate");
}

// What a shown box looked like: its width, and the height and the font of the label
// that shows its text.
struct BoxLook {
    // The box's own width in pixels, compared with the caption's bold width and with the screen
    // width.
    int width = 0;
    // Height of the QLabel showing the box's text, turned into a line count by dividing by
    // line_spacing.
    int text_height = 0;
    // Line spacing of that label's font; zero means no label matching the box's text was found.
    int line_spacing = 0;
    // The box's font, used to measure the caption as the title bar would draw it in bold.
    QFont font;
    bool contents_inside = false;  // the text and the button lie within the box
};

// Shows a box and answers it, returning its look.
BoxLook look_of_box(QtWindowing& windowing, const char* text, const char* caption) {
    // The timer callback measures the box from inside message_box's modal loop and then clicks OK,
    // so the returned look describes the box while it was shown. contents_inside starts from
    // whether the OK button lies within box->rect() and is ANDed with the same check for each
    // label whose text equals the box's text.
    BoxLook look;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        timer.stop();
        look.width = box->width();
        look.font = box->font();
        const QRect inside = box->rect();
        // Dereferenced without a check: every box measured here is shown with MESSAGE_OK, which
        // the style cases show gives an Ok button.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        look.contents_inside = inside.contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
        // Only a label whose text equals box->text() counts as the text label; if several match,
        // the last one's height and spacing are kept and every one of them must lie inside the
        // box.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != box->text()) continue;
            look.text_height = label->height();
            look.line_spacing = label->fontMetrics().lineSpacing();
            look.contents_inside = look.contents_inside &&
                                   inside.contains(QRect(label->mapTo(box, QPoint()), label->size()));
        }
        // Clicked last, so that all measuring is done before the box closes and the modal loop
        // returns.
        ok->click();
    });
    timer.start(5);
    // Blocks until the timer callback clicks OK; look is filled in by then.
    windowing.message_box(text, caption, platform::MESSAGE_OK);
    return look;
}

// A caption wider than the text is not cut by the title bar (bold there, beside the
// window icon and three window buttons), and lines of a long text are not wrapped.
TEST_F(QtWindowingTest, BoxShowsItsCaptionAndItsLinesWhole) {
    // Fields of one case: the text, the caption and the number of lines the text must take, which
    // is its newlines plus one, since no line may wrap.
    struct Case {
        const char* text;
        const char* caption;
        int lines;
    };
    for (const Case& c : {Case{"Run completed", "Model Status", 1},
                          Case{"Press OK\nto Continue", "Information", 2},
                          Case{"Parameter file read successfully", "Operation Status Report", 1},
                          Case{"Simulates a volatile organic compound in a lake of two well-mixed "
                               "layers,\nthe epilimnion and the hypolimnion, with air-water gas "
                               "exchange, mixing",
                               "About DOD Udoda", 2}}) {
        // A new box is shown and answered on each pass; the fixture's frame is the same for all
        // four cases.
        const BoxLook look = look_of_box(windowing, c.text, c.caption);
        QFont bold = look.font;
        bold.setBold(true);
        // Four font heights of room stand for the window icon and the three window buttons; with a
        // font height of 16 px the box must be at least 64 px wider than the bold caption.
        const int title_bar_room = 4 * QFontMetrics(look.font).height();
        EXPECT_GE(look.width, QFontMetrics(bold).horizontalAdvance(c.caption) + title_bar_room)
            << c.caption;
        ASSERT_GT(look.line_spacing, 0) << c.caption;
        // Fewer than lines + 1 line spacings rules out a wrapped line: with 2 lines and a spacing
        // of 17 px the label must be under 51 px tall, so a third, wrapped line fails.
        EXPECT_LT(look.text_height, (c.lines + 1) * look.line_spacing) << c.caption;
        EXPECT_TRUE(look.contents_inside) << c.caption;
    }
}

// A line wider than the screen allows is wrapped inside the box, not pushed out of it.
TEST_F(QtWindowingTest, BoxWrapsALineTooWideForTheScreenWithinItself) {
    // A single line with no newline, longer than a screen is wide; the box may be no wider than
    // the primary screen's available width and must still hold the label and OK, so the line has
    // to wrap inside it.
    const BoxLook look = look_of_box(
        windowing,
        "The enabletemplate flag was specified in the flags member of a structure for the "
        "corresponding common dialog box, but the application failed to provide a "
        "corresponding template.",
        "Tile open dialog failure");
    EXPECT_TRUE(look.contents_inside);
    EXPECT_LE(look.width, QApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(QtWindowingTest, BoxFromAWorkerIsShownOnTheGuiThreadWhileTheWorkerWaits) {
    // answer_on_worker runs the event loop here while the worker blocks in message_box, so the box
    // can be shown and answered on this thread. on_gui_thread checks that the box object lives on
    // the application's thread, not on the worker's; the style is given as a plain number.
    BoxAnswerer answerer(QMessageBox::Yes);
    const int answer = gui_test::answer_on_worker(
        [this] { return windowing.message_box("Continue run?", "Question", 0x34); });
    EXPECT_EQ(answer, platform::ANSWER_YES);
    ASSERT_TRUE(answerer.answered());
    EXPECT_TRUE(answerer.seen()->on_gui_thread);
    EXPECT_EQ(answerer.seen()->text, "Continue run?");
}

// --- Menus ---

TEST_F(QtWindowingTest, MenusTakeTitlesEntriesAndRoutines) {
    std::vector<bool> calls;
    // As the assertions below show, the first level-1 entry becomes the title &File and the next
    // two level-1 entries become its items; levels 3 and 0 are refused and add nothing.
    EXPECT_TRUE(windowing.append_menu_entry(1, platform::MENU_ENABLED, "&File", platform::PredefinedCommand::NONE));
    EXPECT_TRUE(windowing.append_menu_entry(1, platform::MENU_ENABLED, "&Read",
                                            [&calls](bool checked) { calls.push_back(checked); }));
    // An empty MenuRoutine still adds an entry, but a disabled one.
    EXPECT_TRUE(windowing.append_menu_entry(1, platform::MENU_ENABLED, "&Later", platform::MenuRoutine{}));
    EXPECT_FALSE(windowing.append_menu_entry(3, platform::MENU_ENABLED, "&Gap", platform::PredefinedCommand::NONE));
    EXPECT_FALSE(windowing.append_menu_entry(0, platform::MENU_ENABLED, "&None", platform::PredefinedCommand::NONE));

    const QList<QAction*> titles = windowing.frame().menuBar()->actions();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0]->text(), "&File");
    const QList<QAction*> entries = titles[0]->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_FALSE(entries[1]->isEnabled()) << "an entry with nothing to do is greyed";
    // trigger() runs the routine synchronously, and an uncheckable action passes checked as false.
    entries[0]->trigger();
    EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(QtWindowingTest, AboutEntryShowsTheAboutText) {
    windowing.append_menu_entry(1, platform::MENU_ENABLED, "&Help", platform::PredefinedCommand::NONE);
    windowing.append_menu_entry(1, platform::MENU_ENABLED, "&About", platform::PredefinedCommand::ABOUT);
    // The about text is set after the entry exists and is still the text shown, so it is read when
    // the entry is triggered, not when it is added.
    windowing.set_about_text("DOD Udoda\nVersion 1.0");
    BoxAnswerer answerer(QMessageBox::Ok);
    // The first title's first item is &About, since &Help became the title; trigger() returns only
    // after BoxAnswerer has answered the box inside its modal loop.
    windowing.frame().menuBar()->actions()[0]->menu()->actions()[0]->trigger();
    ASSERT_TRUE(answerer.answered());
    EXPECT_EQ(answerer.seen()->text, "DOD Udoda\nVersion 1.0");
    EXPECT_EQ(answerer.seen()->caption, "About DOD Udoda");
}

// --- Main window ---

TEST_F(QtWindowingTest, MainWindowConfigurationDefaultsAndRefusals) {
    platform::WindowConfig config;
    ASSERT_TRUE(windowing.read_window_config(config));
    // Default configuration: 640 x 480 pixels, 80 x 30 text cells, 16 colours.
    EXPECT_EQ(config.pixel_width, 640);
    EXPECT_EQ(config.pixel_height, 480);
    EXPECT_EQ(config.text_columns, 80);
    EXPECT_EQ(config.text_rows, 30);
    EXPECT_EQ(config.colours, 16);

    platform::WindowConfig defaults;
    // 48 trailing blanks pad the title; the sub-window must show it without them.
    defaults.title = std::string("Time Series of VOC Concentration") + std::string(48, ' ');
    ASSERT_TRUE(windowing.write_window_config(defaults));
    EXPECT_EQ(windowing.main_window().sub_window()->windowTitle(), "Time Series of VOC Concentration");

    platform::WindowConfig refused = defaults;
    // A zero pixel width and, below, 256 colours are each refused, and the re-read afterwards
    // shows neither refused call changed anything, not even the title "Other".
    refused.pixel_width = 0;
    refused.title = "Other";
    EXPECT_FALSE(windowing.write_window_config(refused));
    refused = defaults;
    refused.colours = 256;
    EXPECT_FALSE(windowing.write_window_config(refused));
    ASSERT_TRUE(windowing.read_window_config(config));
    EXPECT_EQ(config.pixel_width, 640);
    EXPECT_EQ(config.title, "Time Series of VOC Concentration");

    platform::WindowConfig larger = defaults;
    // 100 columns give 800 px across while the height stays 480, which is 8 px per column, the
    // same as 640 / 80.
    larger.text_columns = 100;
    ASSERT_TRUE(windowing.write_window_config(larger));
    EXPECT_EQ(windowing.main_window_surface().pixel_width(), 800);
    EXPECT_EQ(windowing.main_window_surface().pixel_height(), 480);
}

TEST_F(QtWindowingTest, MainWindowShowsEightyByTwentyEightCellsAndScrollsForTheRest) {
    // 28 rows of 16 px give a 448 px high viewport, while the surface view keeps its 480 px (30
    // rows), so the scroll bar's range is 480 - 448 = 32 px, two rows. Running the event loop for
    // 20 ms lets the layout settle before sizes are read.
    windowing.set_main_window_size(80, 28);
    auto* scroll = qobject_cast<QScrollArea*>(windowing.main_window().sub_window()->widget());
    ASSERT_NE(scroll, nullptr);
    gui_test::process_events_for(std::chrono::milliseconds(20));
    EXPECT_EQ(scroll->viewport()->size(), QSize(640, 448));
    EXPECT_EQ(windowing.main_window().sub_window()->pos(), QPoint(0, 0));
    EXPECT_EQ(windowing.main_window().view()->size(), QSize(640, 480));
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "the top rows are shown";
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 32) << "two rows to scroll to";
}

TEST_F(QtWindowingTest, MainWindowCannotBeClosed) {
    // close() returns false and the sub-window stays visible, and the main window still answers
    // configuration reads afterwards.
    EXPECT_FALSE(windowing.main_window().sub_window()->close());
    EXPECT_TRUE(windowing.main_window().sub_window()->isVisible());
    platform::WindowConfig config;
    EXPECT_TRUE(windowing.read_window_config(config));
}

TEST_F(QtWindowingTest, LinesFillRowsWrapAndScroll) {
    platform::qt::MainWindow& main = windowing.main_window();
    // An 85-character line fills the 80 columns of one row and carries its last 5 characters to
    // the next row.
    windowing.main_window_write_line(" Run title");
    windowing.main_window_write_line(std::string(85, 'x'));
    std::vector<std::string> rows = main.rows();
    EXPECT_EQ(rows[0], " Run title");
    EXPECT_EQ(rows[1], std::string(80, 'x'));
    EXPECT_EQ(rows[2], "xxxxx");
    // A pixel in the first row, inside the second character cell at 8 px per column, must give a
    // valid index.
    EXPECT_NE(main.surface().pixel_index(8 + 3, 8), -1);

    // Counts pixels of palette index 15 in the first 16 px, one text row, across the full 640 px;
    // more than 20 means glyphs were drawn, not only a background.
    int lit = 0;  // glyph pixels of "Run title" in the first row
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 640; ++x) lit += main.surface().pixel_index(x, y) == 15;
    EXPECT_GT(lit, 20);

    for (int i = 0; i < 30; ++i) windowing.main_window_write_line("line " + std::to_string(i));
    rows = main.rows();
    EXPECT_EQ(rows.front(), "line 0");
    EXPECT_EQ(rows.back(), "line 29");

    // Clearing empties the rows and resets pixels down to near the bottom (y 470) to index 0; the
    // next line is written in the top row again.
    windowing.main_window_clear();
    rows = main.rows();
    EXPECT_EQ(rows.front(), "");
    EXPECT_EQ(main.surface().pixel_index(10, 470), 0);
    windowing.main_window_write_line("again");
    EXPECT_EQ(main.rows().front(), "again");
}

// sendEvent delivers the key press synchronously to the widget, bypassing the event queue; no key
// release follows.
void send_key(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

TEST_F(QtWindowingTest, EnterInTheMainWindowReleasesTheWaitingThread) {
    QWidget* view = windowing.main_window().view();
    // No thread waits yet, so this Return must be dropped rather than saved for the wait below.
    send_key(view, Qt::Key_Return);  // typed ahead: no one waits, so it is dropped
    std::atomic<bool> released{false};
    std::thread waiter([&] {
        windowing.main_window_wait_for_enter();
        released = true;
    });
    // Waits until the gate counts one waiter, so the keys below arrive while the worker is
    // blocked, not before it starts waiting.
    ASSERT_TRUE(process_events_until([&] { return windowing.main_window().enter_gate().waiting() == 1; }));
    send_key(view, Qt::Key_A, "a");
    send_key(view, Qt::Key_B, "b");
    gui_test::process_events_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(released.load()) << "only Enter ends the wait";
    // Key_Enter, the keypad key, ends the wait as Return does.
    send_key(view, Qt::Key_Enter);
    ASSERT_TRUE(process_events_until([&] { return released.load(); }));
    waiter.join();
    // Letters typed during the wait are not kept in the main window's top row.
    EXPECT_EQ(windowing.main_window().rows().front(), "") << "the typed line is discarded";
}

TEST_F(QtWindowingTest, EnterWaitOnTheGuiThreadKeepsTheWindowAlive) {
    QWidget* view = windowing.main_window().view();
    // Fires only if main_window_wait_for_enter keeps the event loop running on this thread;
    // otherwise the call below would never return.
    QTimer::singleShot(20, view, [view] { send_key(view, Qt::Key_Return); });
    windowing.main_window_wait_for_enter();  // returns once the key has come in
    SUCCEED();
}

TEST_F(QtWindowingTest, DrawingFromAWorkerRepaintsOnlyTheChangedArea) {
    platform::GraphicsSurface& surface = windowing.main_window_surface();
    // Lets pending paints finish before the worker draws.
    gui_test::process_events_for(std::chrono::milliseconds(30));
    // The worker draws from (100, 100) to (200, 150) in colour 14 and is joined first, so the loop
    // below waits only for the repaint.
    std::thread worker([&surface] {
        surface.set_colour(14);
        surface.move_to(100, 100);
        surface.line_to(200, 150);
    });
    worker.join();
    QImage shown(640, 480, QImage::Format_RGB32);
    ASSERT_TRUE(process_events_until([&] {
        windowing.main_window().view()->render(&shown);
        // Renders the view on each pass until the line's first pixel shows palette colour 14.
        return shown.pixel(100, 100) == platform::qt::RasterSurface::palette_colour(14);
    }));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Installed on the widget itself; returning false lets each paint event go on to the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

// The wait on the GUI thread carries out a worker's calls to the GUI thread and repaints
// what the worker drew, so that a worker on its way to a state the GUI thread waits for
// reaches it.
TEST_F(QtWindowingTest, WaitOnTheGuiThreadServesTheWorkerAndRepaints) {
    // Lets earlier paints finish, so only paints after the worker starts are counted.
    gui_test::process_events_for(std::chrono::milliseconds(30));
    PaintCounter counter(windowing.main_window().view());
    std::atomic<bool> worker_done{false};
    std::thread worker([&] {
        platform::WindowConfig config;
        // The worker blocks here until the GUI thread serves the call; the GUI thread is in
        // wait_until, so that wait must serve it or worker_done never becomes true.
        windowing.read_window_config(config);  // carried out on the GUI thread
        platform::GraphicsSurface& surface = windowing.main_window_surface();
        surface.set_colour(14);
        surface.move_to(100, 100);
        surface.line_to(200, 150);
        worker_done = true;
    });
    // The deadline makes the condition true after 10 s, so a failing wait ends the test instead of
    // hanging it; the expectations below then tell which part failed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    windowing.wait_until([&] {
        return (worker_done && counter.paints() > 0) || std::chrono::steady_clock::now() > deadline;
    });
    worker.join();
    EXPECT_TRUE(worker_done.load()) << "the worker's call to the GUI thread was not carried out";
    EXPECT_GT(counter.paints(), 0) << "the window did not repaint during the wait";
}

// The application's exit during a wait on the GUI thread (the frame closed, the last
// window gone) ends the wait's own message loop too: the wait says that its condition
// did not come to hold, and one begun after the exit does not wait at all, so no caller
// goes on as though its condition held.
TEST_F(QtWindowingTest, TheApplicationsExitEndsAWaitOnTheGuiThreadUnmet) {
    // Counts calls to the first condition: the first call happens before the wait's loop starts
    // and the second, from inside it, makes the application exit.
    int tests = 0;
    bool held_during_exit = true, held_after_exit = true;
    QTimer::singleShot(0, [&] {
        held_during_exit = windowing.wait_until([&] {
            if (++tests == 2) QCoreApplication::exit(0);  // tested once before the loop
            return false;
        });
        // Begins after the exit, inside the same callback, with a condition that never holds; it
        // must return false at once.
        held_after_exit = windowing.wait_until([] { return false; });
    });
    // Runs the single-shot callback and returns once the exit is seen.
    QApplication::exec();  // the program's message loop, ended by the exit
    EXPECT_FALSE(held_during_exit);
    EXPECT_FALSE(held_after_exit);
    // After exec() has returned, a condition that already holds still makes wait_until return
    // true.
    EXPECT_TRUE(windowing.wait_until([] { return true; }));
}

// --- Text windows ---

TEST_F(QtWindowingTest, TitledTextWindowIsWrittenAndClosed) {
    // The title's trailing blanks are dropped; the unit number is the key for every later call.
    ASSERT_TRUE(windowing.open_text_window(12, "TIME SERIES INPUT ERRORS     "));
    windowing.write_text_window(12, " Error in Month 3");
    windowing.write_text_window(12, " Error in Month 7");
    // Unit 13 was never opened, so this write adds nothing.
    windowing.write_text_window(13, "not open: nothing");
    QMdiSubWindow* window = windowing.text_windows().window_of(12);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "TIME SERIES INPUT ERRORS");
    EXPECT_EQ(windowing.text_windows().text_of(12)->toPlainText(), " Error in Month 3\n Error in Month 7");
    // Two sub-windows: the main window and the text window for unit 12.
    EXPECT_EQ(windowing.frame().window_area().subWindowList().size(), 2);

    windowing.close_text_window(12);
    // Closing unit 12 again, and closing unit 99, which never opened, change nothing.
    windowing.close_text_window(12);  // not open: nothing
    windowing.close_text_window(99);
    EXPECT_EQ(windowing.text_windows().window_of(12), nullptr);
    EXPECT_EQ(windowing.frame().window_area().subWindowList().size(), 1);
}

TEST_F(QtWindowingTest, ReopeningAUnitStartsAFreshWindow) {
    // Reopening an open unit replaces its window: the new title, an empty text and still only two
    // sub-windows.
    windowing.open_text_window(5, "First");
    windowing.write_text_window(5, "old line");
    windowing.open_text_window(5, "Second");
    EXPECT_EQ(windowing.text_windows().window_of(5)->windowTitle(), "Second");
    EXPECT_EQ(windowing.text_windows().text_of(5)->toPlainText(), "");
    EXPECT_EQ(windowing.frame().window_area().subWindowList().size(), 2);
}

TEST_F(QtWindowingTest, TextWindowCallsFromAWorkerAreCarriedOutOnTheGuiThread) {
    std::atomic<bool> done{false};
    // Both calls come from the worker; they take effect because the loop below runs events on the
    // GUI thread while waiting for done.
    std::thread worker([&] {
        windowing.open_text_window(7, "PARAMETER FILE INPUT ERRORS");
        windowing.write_text_window(7, " line from the worker");
        done = true;
    });
    ASSERT_TRUE(process_events_until([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(windowing.text_windows().text_of(7)->toPlainText(), " line from the worker");
}

// The frame at the program's size (or `width` x `height`) with the main window at its
// 80 x 28 cells, as the program starts.
void show_program_frame(QtWindowing& windowing, int width = 700, int height = 600) {
    // The frame is placed and sized first, then the main window is set to 80 x 28 cells, and the
    // event loop runs 20 ms so the layout is final before tests measure.
    windowing.set_frame_geometry(50, 50, width, height);
    windowing.set_main_window_size(80, 28);
    gui_test::process_events_for(std::chrono::milliseconds(20));
}

// The pixels in which two pictures of one size differ, leaving out the window's rounded
// corners (6 x 6 px each), which a window's own picture draws on no background.
int pixels_differing(const QImage& shown, const QImage& alone) {
    // A pixel is skipped only when both its x and y lie within 6 px of an edge; for a 300 x 200
    // window that is 4 x 36 = 144 pixels.
    constexpr int CORNER = 6;  // px
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool corner = (x < CORNER || x >= shown.width() - CORNER) &&
                                (y < CORNER || y >= shown.height() - CORNER);
            if (!corner && shown.pixel(x, y) != alone.pixel(x, y)) ++differing;
        }
    }
    return differing;
}

// The frame as the user sees it, saved to the artefact folder; the text window open on
// `unit` must show in it unobscured: the screenshot holds the window's own picture,
// pixel for pixel, inside the window area's visible part.
void expect_shown_whole_on_top(QtWindowing& windowing, int unit, const QString& picture) {
    // Checks in turn: the window's geometry lies in the window area's visible viewport, it is the
    // active sub-window, and it is last in stacking order, that is, on top.
    gui_test::process_events_for(std::chrono::milliseconds(20));
    QMdiSubWindow* window = windowing.text_windows().window_of(unit);
    ASSERT_NE(window, nullptr);
    QMdiArea& area = windowing.frame().window_area();
    EXPECT_TRUE(area.viewport()->rect().contains(window->geometry()))
        << "window " << window->geometry().x() << "," << window->geometry().y() << " "
        << window->width() << "x" << window->height() << " in a visible area of "
        << area.viewport()->width() << "x" << area.viewport()->height();
    EXPECT_EQ(area.activeSubWindow(), window);
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), window);

    const QImage frame = windowing.frame().grab().toImage();
    // UDODA_ARTEFACT_DIR is a macro the build must define; a failed save fails the expectation but
    // the test goes on.
    EXPECT_TRUE(frame.save(QString(UDODA_ARTEFACT_DIR) + "/" + picture));
    const QRect in_frame(window->mapTo(&windowing.frame(), QPoint(0, 0)), window->size());
    ASSERT_TRUE(frame.rect().contains(in_frame));
    // Converted to the frame's format so that pixel values compare like for like.
    const QImage alone = window->grab().toImage().convertToFormat(frame.format());
    // Any differing pixel outside the corners means part of the window is covered in the frame's
    // picture.
    EXPECT_EQ(pixels_differing(frame.copy(in_frame), alone), 0) << "something covers the window";
}

// Readable: the text shows every column of `line` without scrolling sideways.
void expect_line_readable(QtWindowing& windowing, int unit, const std::string& line) {
    QPlainTextEdit* text = windowing.text_windows().text_of(unit);
    ASSERT_NE(text, nullptr);
    const QFontMetrics metrics(text->font());
    // The viewport must be at least as wide as the line's advance in the text font, so no sideways
    // scrolling is needed, and tall enough for three lines.
    EXPECT_GE(text->viewport()->width(), metrics.horizontalAdvance(QString::fromStdString(line)));
    EXPECT_GE(text->viewport()->height(), 3 * metrics.lineSpacing()) << "three lines at least";
}

TEST_F(QtWindowingTest, TextWindowOpensWhollyInViewOnTopOfTheMainWindow) {
    show_program_frame(windowing);
    const std::string error = " Error in Surface Temperature Series: value 3 out of range    999.00";
    ASSERT_TRUE(windowing.open_text_window(12, "PARAMETER FILE INPUT ERRORS"));
    windowing.write_text_window(12, error);
    expect_shown_whole_on_top(windowing, 12, "text_window_default_frame.png");
    // A 72-character line and the error line with its padding must both fit across the default
    // frame.
    expect_line_readable(windowing, 12, std::string(72, 'x'));
    expect_line_readable(windowing, 12, error);
}

TEST_F(QtWindowingTest, TextWindowStaysInViewWhenTheFrameIsMadeSmaller) {
    show_program_frame(windowing);
    ASSERT_TRUE(windowing.open_text_window(12, "PARAMETER FILE INPUT ERRORS"));
    windowing.write_text_window(12, " Error in Surface Temperature Series");
    // The frame shrinks to 420 x 330 after the window is open; the window must be moved or resized
    // to stay whole and readable.
    windowing.set_frame_geometry(50, 50, 420, 330);
    expect_shown_whole_on_top(windowing, 12, "text_window_frame_made_smaller.png");
    expect_line_readable(windowing, 12, " Error in Surface Temperature");
}

TEST_F(QtWindowingTest, TextWindowOpenedInASmallerFrameFitsIt) {
    show_program_frame(windowing, 420, 330);
    ASSERT_TRUE(windowing.open_text_window(3, "TIME SERIES INPUT ERRORS"));
    windowing.write_text_window(3, " Error in Month 3");
    expect_shown_whole_on_top(windowing, 3, "text_window_smaller_frame.png");
    expect_line_readable(windowing, 3, " Error in Surface Temperature");
}

// A report of more lines than its window shows: written line by line, the window keeps
// showing its first line at its top once the lines are laid out.
TEST_F(QtWindowingTest, AReportLongerThanItsWindowKeepsItsFirstLineOnTop) {
    show_program_frame(windowing);
    ASSERT_TRUE(windowing.open_text_window(12, "VOC PARAMETER INPUT ERRORS"));
    // Forty lines are more than the window shows, so the text must scroll vertically.
    for (int line = 1; line <= 40; ++line) {
        windowing.write_text_window(12, " Error in line " + std::to_string(line));
    }
    QPlainTextEdit* text = windowing.text_windows().text_of(12);
    ASSERT_NE(text, nullptr);
    QScrollBar& scroll = *text->verticalScrollBar();
    // Waits for layout: the scroll range only becomes non-zero once the lines are laid out.
    ASSERT_TRUE(process_events_until([&] { return scroll.maximum() > 0; }))
        << "the 40 lines never ran past the window";
    EXPECT_EQ(scroll.value(), 0);
    // The line under point (1, 1) of the viewport is the one at the window's top.
    EXPECT_EQ(text->cursorForPosition(QPoint(1, 1)).block().text().toStdString(), " Error in line 1")
        << "the line at the window's top";
    EXPECT_GE(text->cursorRect(QTextCursor(text->document()->begin())).top(), 0)
        << "the first line stands above the window's top";
}

// What an open text window points at: its written lines from the first that holds text
// to the last, as wide as the longest of them without trailing blanks, where the window
// shows them on the screen.
TEST_F(QtWindowingTest, TextWindowRegionIsOnlyAsWideAsItsLongestLine) {
    show_program_frame(windowing);
    ASSERT_TRUE(windowing.open_text_window(12, "PARAMETER FILE INPUT ERRORS"));
    const QString longest = QStringLiteral(" Error in Surface Area");
    // The first line holding text is " Error" (second), the last is " In" (fourth), so the region
    // spans 3 lines; the widest of those, without trailing blanks, is " Error in Surface Area".
    for (const char* line : {" ", " Error", " Error in Surface Area      ", " In", "   ", ""}) {
        windowing.write_text_window(12, line);
    }
    const std::vector<QRect> regions = windowing.text_windows().shown_lines_on_screen();
    // One region for the one open text window.
    ASSERT_EQ(regions.size(), 1U);
    const QPlainTextEdit& text = *windowing.text_windows().text_of(12);
    const QFontMetrics metrics(text.font());
    EXPECT_EQ(regions[0].width(), metrics.horizontalAdvance(longest)) << "trailing blanks count";
    EXPECT_LT(regions[0].width(), text.viewport()->width() / 2) << "as wide as the window";
    EXPECT_EQ(regions[0].height(), 3 * metrics.lineSpacing()) << "blank lines at the ends count";
    const QRect first_line = text.cursorRect(QTextCursor(text.document()->begin()));
    // The first block's cursor rectangle plus one line spacing is the second line's top-left,
    // mapped to screen coordinates.
    EXPECT_EQ(regions[0].topLeft(),
              text.viewport()->mapToGlobal(first_line.topLeft() + QPoint(0, metrics.lineSpacing())))
        << "starts at the second line, the first that holds text";
}

// A window of blank lines points at nothing.
TEST_F(QtWindowingTest, TextWindowOfBlankLinesPointsAtNothing) {
    show_program_frame(windowing);
    ASSERT_TRUE(windowing.open_text_window(12, "PARAMETER FILE INPUT ERRORS"));
    // Only an empty line and a line of blanks: no line holds text, so no region is given.
    windowing.write_text_window(12, "");
    windowing.write_text_window(12, "    ");
    EXPECT_TRUE(windowing.text_windows().shown_lines_on_screen().empty());
}

// A dialog open over the lines a box points at stands clear of them while the box is
// shown, where the screen has a clear place for it, and is back where it was afterwards.
TEST_F(QtWindowingTest, DialogBehindABoxMovesClearOfTheLinesAndComesBack) {
    show_program_frame(windowing);
    ASSERT_TRUE(windowing.open_text_window(12, "VOC PARAMETER INPUT ERRORS"));
    windowing.write_text_window(12, "Error reading MOLECULAR WEIGHT.  Weight must be numeric and >0");
    const std::vector<QRect> lines = windowing.text_windows().shown_lines_on_screen();
    ASSERT_EQ(lines.size(), 1U);
    QDialog dialog(&windowing.frame());
    dialog.resize(200, 100);
    // The dialog is placed at the lines' top-left, then the loop waits until the window system has
    // put its frame over them.
    dialog.move(lines[0].topLeft());
    dialog.show();
    ASSERT_TRUE(process_events_until([&] { return dialog.frameGeometry().intersects(lines[0]); }));
    const QRect before = dialog.frameGeometry();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // Precondition: the screen has room below the lines for the dialog's height; otherwise the
    // test stops here, since the clear place it checks for may not exist.
    ASSERT_GE(screen.bottom() - lines[0].bottom(), before.height()) << "no clear place below";

    bool shown_during = false;
    QRect during;
    QTimer timer;
    // The timer reads the dialog's state while the box is shown, before clicking OK ends the box.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        timer.stop();
        shown_during = dialog.isVisible();
        during = dialog.frameGeometry();
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(5);
    windowing.message_box(" Error in VOC parameters\nCheck error window and re-enter",
                          " PARAMETER SETUP ERROR", platform::MESSAGE_OK);

    EXPECT_TRUE(shown_during) << "hidden though a clear place exists";
    EXPECT_FALSE(during.intersects(lines[0])) << "still over the lines";
    EXPECT_TRUE(screen.contains(during));
    // After the box the dialog must be back at exactly its old frame geometry and still shown.
    EXPECT_EQ(dialog.frameGeometry(), before) << "not put back after the box";
    EXPECT_TRUE(dialog.isVisible());
}

TEST(QtWindowingHidden, TextWindowOpenedBeforeTheFrameIsShownFitsItOnceShown) {
    // Not the fixture: the text window opens before the frame has a geometry or is shown, and must
    // fit once it is.
    QtWindowing windowing;
    ASSERT_TRUE(windowing.open_text_window(4, "PARAMETER FILE INPUT ERRORS"));
    windowing.set_frame_geometry(50, 50, 420, 330);
    windowing.frame().show();
    gui_test::process_events_for(std::chrono::milliseconds(20));
    QMdiArea& area = windowing.frame().window_area();
    EXPECT_TRUE(area.viewport()->rect().contains(windowing.text_windows().window_of(4)->geometry()));
    expect_line_readable(windowing, 4, " Error in Surface Temperature");
}

// --- Window commands ---

TEST_F(QtWindowingTest, SizeToFitShowsTheWholeMainWindow) {
    // A large frame, so that the whole 640 x 480 surface can fit; at 80 x 28 cells the viewport
    // was 640 x 448 before this command.
    windowing.frame().resize(900, 800);
    windowing.set_main_window_size(80, 28);
    windowing.frame().window_area().setActiveSubWindow(windowing.main_window().sub_window());
    windowing.frame().run_command(platform::PredefinedCommand::SIZE_TO_FIT);
    gui_test::process_events_for(std::chrono::milliseconds(20));
    auto* scroll = qobject_cast<QScrollArea*>(windowing.main_window().sub_window()->widget());
    EXPECT_EQ(scroll->viewport()->size(), QSize(640, 480));
}

TEST_F(QtWindowingTest, CascadeTileAndArrangeIconsPlaceTheChildWindows) {
    windowing.frame().resize(900, 800);
    windowing.open_text_window(1, "One");
    windowing.open_text_window(2, "Two");
    platform::qt::FrameWindow& frame = windowing.frame();
    // Tiling places the main window and window 1 without overlap; cascading then gives windows 1
    // and 2 different positions.
    frame.run_command(platform::PredefinedCommand::TILE);
    const QRect main = windowing.main_window().sub_window()->geometry();
    const QRect one = windowing.text_windows().window_of(1)->geometry();
    EXPECT_FALSE(main.intersects(one)) << "tiled windows do not overlap";

    frame.run_command(platform::PredefinedCommand::CASCADE);
    EXPECT_NE(windowing.text_windows().window_of(1)->pos(), windowing.text_windows().window_of(2)->pos());

    QMdiSubWindow* two = windowing.text_windows().window_of(2);
    two->showMinimized();
    frame.run_command(platform::PredefinedCommand::ARRANGE_ICONS);
    // QRect::bottom() is top + height - 1, so bottom() + 1 equal to the viewport height means the
    // minimised window sits on the area's bottom edge, at its left.
    EXPECT_EQ(two->geometry().bottom() + 1, frame.window_area().viewport()->height());
    EXPECT_EQ(two->x(), 0);
}

TEST_F(QtWindowingTest, PrintOpensThePrintDialogForTheActiveWindow) {
    windowing.frame().window_area().setActiveSubWindow(windowing.main_window().sub_window());
    // The active main window is given this title, which the print dialog's title must carry after
    // "Print ".
    windowing.write_window_config([] {
        platform::WindowConfig config;
        config.title = "Time Series of VOC Concentration";
        return config;
    }());
    gui_test::DialogCanceller<QPrintDialog> canceller;
    // Returns after DialogCanceller has rejected the dialog from inside its modal loop.
    windowing.frame().run_command(platform::PredefinedCommand::PRINT);
    ASSERT_TRUE(canceller.title().has_value());
    EXPECT_EQ(*canceller.title(), "Print Time Series of VOC Concentration");
}

TEST_F(QtWindowingTest, FullScreenTogglesTheFrame) {
    // Each FULL_SCREEN command toggles the frame, so two in a row leave it as it was.
    windowing.frame().run_command(platform::PredefinedCommand::FULL_SCREEN);
    EXPECT_TRUE(windowing.frame().isFullScreen());
    windowing.frame().run_command(platform::PredefinedCommand::FULL_SCREEN);
    EXPECT_FALSE(windowing.frame().isFullScreen());
}

}  // namespace

namespace {

// Prints the text of the next box to stderr and presses its OK button.
void report_and_answer_next_box() {
    // Made with new so it outlives this function and fires while stop() shows its box; the
    // death-test child process ends soon after.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Unlike BoxAnswerer it does not check isVisible() and assumes the box has an Ok button.
        if (box == nullptr) return;
        timer->stop();
        // EXPECT_EXIT matches this stderr line against its pattern.
        std::fprintf(stderr, "box: %s\n", box->text().toStdString().c_str());
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(5);
}

TEST(QtWindowingStop, ShowsTheMessageThenEndsTheProcess) {
    // The threadsafe style runs the death test in a fresh run of the test program, so the child
    // builds its own QApplication in main().
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child shows the message with its trailing blanks dropped, gets its answer from the
    // timer, then must exit with code 0.
    EXPECT_EXIT(
        {
            QtWindowing windowing;
            windowing.frame().show();
            report_and_answer_next_box();
            windowing.stop("Window Not Open   ");
        },
        ::testing::ExitedWithCode(0), "box: Window Not Open\n");
    // No answerer is set up here, so stop("") must end the process without waiting on a box; the
    // empty pattern accepts any stderr.
    EXPECT_EXIT(
        {
            QtWindowing windowing;
            windowing.stop("");
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
