// The windows that point at each other on the real program, at a 1024 x 768 and an
// 800 x 600 screen: the series graph and its Pause box over dialog 118, the profile
// listing with its box and dialog 112 shown again, the entry error reports of dialogs
// 110, 103, 102 and 105 with their boxes and dialogs shown again, a run started with an
// error window open, and the frame. Each state is saved as a picture of the screen.
// Both under Qt's offscreen platform and on an X server with a real window manager,
// where the title bars and borders are the window manager's and the geometry checked is
// the X server's.
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/qt/main_window.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_windowing.h"
#include "platform/qt/surface_widget.h"
#include "platform/qt/text_windows.h"
#include "platform/windowing.h"
#include "tests/e2e/fresh_program.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/e2e/x_display.h"
#include "platform/qt/window_placement.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::ANSWER_OK;
using std::chrono_literals::operator""s;

constexpr const char* SCREEN_VARIABLE = "UDODA_PLACEMENT_SCREEN";

QString screen_name() { return qEnvironmentVariable(SCREEN_VARIABLE); }

// On an X server, where a window manager frames the windows.
bool under_window_manager() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

QRect screen_area() {
    return e2e::on_gui([] { return QGuiApplication::primaryScreen()->availableGeometry(); });
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// ---- What is pointed at and what is shown over it (GUI thread) ---------------------------

// The series graph's region of the main window, as the main window shows it on screen.
QRect graph_on_screen() {
    platform::qt::MainWindow& main = e2e::qt_windowing().main_window();
    const QWidget* port = qobject_cast<QScrollArea*>(main.sub_window()->widget())->viewport();
    const QRect region(QPoint(20, 30), QPoint(620, 430));  // px, as the series graph draws
    const QRect shown = QRect(main.view()->mapTo(port, region.topLeft()), region.size()) & port->rect();
    return QRect(port->mapToGlobal(shown.topLeft()), shown.size());
}

// The lines written in the message window that hold text, without their trailing
// blanks, as far as they are shown, on screen.
QRect message_lines_on_screen() {
    const QPlainTextEdit* text =
        e2e::qt_windowing().text_windows().text_of(platform::MESSAGE_WINDOW_UNIT);
    if (text == nullptr) return {};
    QRect lines;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        QString written = block.text();
        while (written.endsWith(QLatin1Char(' '))) written.chop(1);
        if (written.isEmpty()) continue;
        const QRect start = text->cursorRect(QTextCursor(block));
        lines |= QRect(start.left(), start.top(), text->fontMetrics().horizontalAdvance(written),
                       start.height());
    }
    lines &= text->viewport()->rect();
    return QRect(text->viewport()->mapToGlobal(lines.topLeft()), lines.size());
}

bool message_window_shows_its_first_line() {
    const QPlainTextEdit* text =
        e2e::qt_windowing().text_windows().text_of(platform::MESSAGE_WINDOW_UNIT);
    return text != nullptr && text->verticalScrollBar()->value() == 0 &&
           text->cursorRect(QTextCursor(text->document()->begin())).top() >= 0;
}

// The window of dialog `resource_id` that is shown, else one that is hidden (a dialog
// closed to show another stays until its show returns), else nullptr.
QDialog* dialog_window(int resource_id) {
    QDialog* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != platform::QtDialogs::dialog_object_name(resource_id)) continue;
        found = qobject_cast<QDialog*>(window);
        if (window->isVisible()) return found;
    }
    return found;
}

// The geometry (screen px, without the frame) that the program last asked for of a
// top-level window, once it is placed with its frame (GUI thread); nullopt before.
using LastAskedFor = std::function<std::optional<QRect>(const QWidget&)>;

// A window placed by its own placing.
std::optional<QRect> its_own_placing(const QWidget& window) {
    return platform::qt::PlacedWithItsFrame::framed_place(window);
}

// A dialog, framed long since, that a box moved aside: Qt holds the geometry asked for.
std::optional<QRect> moved_aside_by_the_box(const QWidget& window) {
    return its_own_placing(window) ? std::optional(window.geometry()) : std::nullopt;
}

// The whole window, title bar and border included, of the top-level window that `find`
// gives (GUI thread), once it stands where `asked` says: under a window manager as the
// X server shows it once it shows the window, framed, at the geometry last asked for and
// Qt agrees; else as Qt reports it. The window manager applies the placings in turn and
// Qt's own geometry may go back to an earlier one meanwhile: the first moment that Qt
// and the X server agree may be before the last placing is applied. Empty when it does
// not get there.
QRect whole_window_once_placed(const std::function<QWidget*()>& find, const std::string& what,
                               const LastAskedFor& asked = its_own_placing) {
    QRect whole;
    std::string last_seen = "no window";
    const bool placed = e2e::wait_until([&] {
        const auto [id, qt_rect, asked_for] = e2e::on_gui([&] {
            QWidget* window = find();
            if (window == nullptr) return std::tuple(0UL, QRect(), std::optional<QRect>());
            return std::tuple(static_cast<unsigned long>(window->winId()),
                              under_window_manager() ? window->geometry() : window->frameGeometry(),
                              asked(*window));
        });
        if (!under_window_manager()) {
            whole = qt_rect;
            return asked_for.has_value();
        }
        if (id == 0) return false;
        const std::optional<e2e::XWindowState> x = e2e::x_window_state(id);
        if (!x) return false;
        last_seen = "X " + describe(x->whole) + (x->viewable ? "" : " unmapped") + (x->framed ? "" : " unframed") +
                    ", Qt " + describe(qt_rect) + ", asked for " +
                    (asked_for ? describe(*asked_for) : std::string("nothing with a frame yet"));
        if (!asked_for || !x->viewable || !x->framed || x->client != *asked_for || qt_rect != *asked_for) return false;
        whole = x->whole;
        return true;
    });
    EXPECT_TRUE(placed) << what << " is not placed by its whole window; last seen: " << last_seen;
    return whole;
}

QRect placed_modal_box(const std::string& what) {
    return whole_window_once_placed(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, what);
}

// Whether some place on `screen` lets a window of `size` stand clear of `pointed`.
bool screen_allows(const QRect& pointed, const QSize& size, const QRect& screen) {
    return screen.bottom() - pointed.bottom() >= size.height() ||
           pointed.top() - screen.top() >= size.height() ||
           screen.right() - pointed.right() >= size.width() ||
           pointed.left() - screen.left() >= size.width();
}

// Expects `over` inside the screen and, where the screen allows, clear of `pointed`;
// prints both.
void expect_clear(const QRect& pointed, const QRect& over, const std::string& what) {
    const QRect screen = screen_area();
    ASSERT_FALSE(pointed.isEmpty()) << what << ": nothing pointed at";
    ASSERT_FALSE(over.isEmpty()) << what << ": nothing shown over it";
    EXPECT_TRUE(screen.contains(pointed)) << what << ": " << describe(pointed);
    EXPECT_TRUE(screen.contains(over)) << what << ": " << describe(over) << " runs off the screen";
    const QRect common = pointed & over;
    std::cout << "[ placed ] " << what << ": " << describe(over) << " over " << describe(pointed)
              << (common.isEmpty() ? ", clear" : ", covers " + describe(common)) << "\n";
    if (screen_allows(pointed, over.size(), screen)) {
        EXPECT_TRUE(common.isEmpty()) << what << ": " << describe(over) << " covers " << describe(pointed);
    } else {
        std::cout << "[ note ] " << what << ": no room on the screen beside what it points at\n";
    }
}

// Expects the whole window inside the screen; prints it.
void expect_on_screen(const QRect& whole, const std::string& what) {
    ASSERT_FALSE(whole.isEmpty()) << what;
    std::cout << "[ placed ] " << what << ": " << describe(whole) << "\n";
    EXPECT_TRUE(screen_area().contains(whole)) << what << ": " << describe(whole) << " runs off the screen";
}

// The screen as a user sees it: under a window manager the X server's own picture; else
// the frame, the dialogs over it and the box over them, each drawn where it stands.
void save_screen(const std::string& name) {
    const bool saved = e2e::on_gui([&] {
        const QString file = QString(UDODA_ARTEFACT_DIR) + "/placement_" + screen_name() + "_" +
                             QString::fromStdString(name) + ".png";
        if (under_window_manager()) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible()) window->repaint();
            }
            return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
        }
        QImage screen(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
        screen.fill(Qt::darkCyan);
        QPainter painter(&screen);
        const auto paint = [&](QWidget* window) {
            painter.drawPixmap(window->geometry().topLeft(), window->grab());
        };
        paint(&e2e::qt_windowing().frame());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QDialog*>(window) && !qobject_cast<QMessageBox*>(window)) paint(window);
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QMessageBox*>(window)) paint(window);
        }
        painter.end();
        return screen.save(file);
    });
    EXPECT_TRUE(saved) << name;
}

void wait_for_box() {
    e2e::ModalWindow box;
    ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, box));
}

// ---- The cases -----------------------------------------------------------------------

QRect frame_once_placed() {
    return whole_window_once_placed([] { return &e2e::qt_windowing().frame(); }, "the frame");
}

// The frame as the program starts: wholly on the screen; at its place and size where
// they fit.
void frame_at_start_up() {
    const QRect frame = frame_once_placed();
    expect_on_screen(frame, "the frame");
    if (screen_area().contains(frame.translated(50 - frame.left(), 50 - frame.top()))) {
        EXPECT_EQ(frame.topLeft(), QPoint(50, 50)) << "the frame keeps its place where it fits";
        EXPECT_EQ(e2e::on_gui([] { return e2e::qt_windowing().frame().size(); }), QSize(700, 600));
    }
    save_screen("frame");
}

// Dialog 118 from dialog 112 with a daily water temperature loaded and graphed.
void series_graph_and_its_pause_box() {
    e2e::choose_menu("&Time Series Setup");
    ASSERT_TRUE(e2e::next_dialog(117));
    e2e::click(117, 1095);  // the water temperature's "Daily" box
    ASSERT_TRUE(e2e::wait_until([] { return e2e::text_of(117, 1109) == "ERR"; }));
    e2e::click(117, platform::DIALOG_OK);
    e2e::choose_menu("&Hydrographical Parameters");
    ASSERT_TRUE(e2e::next_dialog(112));
    e2e::click(112, 1062);
    ASSERT_TRUE(e2e::next_dialog(118));
    e2e::type(118, 1164, UDODA_TEST_DATA_DIR "/setup");
    e2e::type(118, 1165, "daily_water_temp.dat");
    e2e::click(118, 1233);
    ASSERT_TRUE(e2e::wait_until(
        [] { return e2e::text_of(118, 1167) == "Data Loaded from File: daily_water_temp.dat"; }));
    const QRect dialog_before =
        whole_window_once_placed([] { return dialog_window(118); }, "dialog 118");
    expect_on_screen(dialog_before, "dialog 118");
    const QRect client_before = e2e::on_gui([] { return dialog_window(118)->geometry(); });
    e2e::click(118, 1232);
    wait_for_box();
    const QRect box = placed_modal_box("the Pause box");
    const QRect graph = e2e::on_gui(graph_on_screen);
    save_screen("series_graph_pause_box");
    expect_clear(graph, box, "Pause box over the series graph");
    const bool dialog_shown = e2e::on_gui([] { return dialog_window(118)->isVisible(); });
    if (dialog_shown) {
        expect_clear(graph,
                     whole_window_once_placed([] { return dialog_window(118); }, "dialog 118",
                                              moved_aside_by_the_box),
                     "dialog 118 over the series graph");
    } else {
        std::cout << "[ placed ] dialog 118 hidden while the Pause box is up\n";
    }
    e2e::answer_box("Press OK to Continue", "Pause", ANSWER_OK);
    QRect dialog_back;
    EXPECT_TRUE(e2e::wait_until_on_gui([&] {
        QDialog* dialog = dialog_window(118);
        dialog_back = dialog->geometry();
        return dialog->isVisible() && dialog_back == client_before;
    })) << "dialog 118 comes back where it was: " << describe(dialog_back) << " for "
        << describe(client_before);
    e2e::click(118, platform::DIALOG_OK);
    ASSERT_TRUE(e2e::next_dialog(112));
}

// The listing from "View Profile" of dialog 112, its box, and dialog 112 shown again.
void profile_listing_with_its_box_and_dialog_112() {
    e2e::click(112, 1162);
    wait_for_box();
    const QRect box = placed_modal_box("the profile listing's box");
    save_screen("profile_listing_box");
    EXPECT_TRUE(e2e::on_gui(message_window_shows_its_first_line));
    expect_clear(e2e::on_gui(message_lines_on_screen), box, "box over the profile listing");
    e2e::answer_box("Press OK\nto Continue", "Information", ANSWER_OK);
    ASSERT_TRUE(e2e::next_dialog(112));
    const QRect dialog = whole_window_once_placed([] { return dialog_window(112); }, "dialog 112");
    save_screen("profile_listing_dialog_112");
    expect_clear(e2e::on_gui(message_lines_on_screen), dialog, "dialog 112 over the profile listing");
    e2e::click(112, platform::DIALOG_CANCEL);
}

struct ErrorCase {
    const char* menu;      // the menu entry that shows the dialog
    int dialog;
    int parent_button;     // the parent's button that shows it, 0 for none
    int edit;
    const char* summary;   // the summary box's text
    const char* corrected; // typed to leave with OK (a series dialog checks on Cancel too), or null
};

const std::vector<ErrorCase> ERROR_CASES = {
    {"&Runtime Parameters", 110, 0, 1051, " Error in runtime parameters\nCheck error window and re-enter", nullptr},
    {"Me&teorological Parameters", 103, 0, 1242, " Error in meteorological parameters\nCheck error window and re-enter", nullptr},
    {"&VOC Parameters", 102, 0, 1066, " Error in VOC parameters\nCheck error window and re-enter", nullptr},
    {"&VOC Parameters", 105, 1014, 1029, " Error in time series\nCheck error window and re-enter", "0.00"},
};

// Dialog `c.dialog` shown, its entry spoiled, OK pressed: the report's box, then the
// dialog shown again; left with Cancel.
void entry_error_report(const ErrorCase& c) {
    const std::string what = "dialog " + std::to_string(c.dialog);
    e2e::choose_menu(c.menu);
    if (c.parent_button != 0) {
        ASSERT_TRUE(e2e::next_dialog(102));
        e2e::click(102, c.parent_button);
    }
    ASSERT_TRUE(e2e::next_dialog(c.dialog));
    expect_on_screen(whole_window_once_placed([&] { return dialog_window(c.dialog); }, what), what);
    e2e::type(c.dialog, c.edit, "not a number");
    e2e::click(c.dialog, platform::DIALOG_OK);
    wait_for_box();
    const QRect box = placed_modal_box("summary box of " + what);
    save_screen("error_report_box_" + std::to_string(c.dialog));
    EXPECT_TRUE(e2e::on_gui(message_window_shows_its_first_line)) << what;
    expect_clear(e2e::on_gui(message_lines_on_screen), box, "summary box of " + what);
    e2e::answer_box(c.summary, " PARAMETER SETUP ERROR", ANSWER_OK);
    ASSERT_TRUE(e2e::next_dialog(c.dialog));
    const QRect dialog = whole_window_once_placed([&] { return dialog_window(c.dialog); }, what);
    save_screen("error_report_dialog_" + std::to_string(c.dialog));
    expect_clear(e2e::on_gui(message_lines_on_screen), dialog, what + " shown again");
    if (c.corrected != nullptr) e2e::type(c.dialog, c.edit, c.corrected);
    e2e::click(c.dialog, c.corrected != nullptr ? platform::DIALOG_OK : platform::DIALOG_CANCEL);
    const auto modal_name = [] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal == nullptr ? QString() : modal->objectName() + "|" + modal->windowTitle();
    };
    if (c.parent_button != 0) {
        ASSERT_TRUE(e2e::wait_until_on_gui([&] { return modal_name().startsWith("dialog_102"); }, 20s))
            << modal_name().toStdString();
        e2e::click(102, platform::DIALOG_CANCEL);
    }
    ASSERT_TRUE(e2e::wait_until_on_gui([&] { return modal_name().isEmpty(); }, 20s))
        << modal_name().toStdString();
}

// A parameter file refused with an error window open, then a run started: the chart comes
// to the front.
void run_started_with_an_error_window_open(const test_support::TemporaryDirectory& directory) {
    std::string text = test_support::read_file_bytes(UDODA_TEST_DATA_DIR "/files/default_setup.par");
    const std::string first_wind = "    2.070    2.190";
    text.replace(text.find(first_wind), first_wind.size(), "   -2.070    2.190");
    const std::string refused = directory.file("refused.par");
    test_support::write_file_bytes(refused, text);
    e2e::choose_menu("&Read VOC Parameter File");
    e2e::choose_file("Read Parameter File", refused);
    e2e::ModalWindow box;
    ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, box));
    e2e::answer_box(box.text, box.title, ANSWER_OK);
    ASSERT_TRUE(e2e::text_window_view("PARAMETER FILE INPUT ERRORS").open);
    e2e::run_into(directory.file("results.dat"));
    expect_on_screen(frame_once_placed(), "the frame after the run");
    save_screen("run_after_error_window");
    EXPECT_TRUE(e2e::on_gui([] {
        QMdiArea& area = e2e::qt_windowing().frame().window_area();
        return area.subWindowList(QMdiArea::StackingOrder).last() ==
               e2e::qt_windowing().main_window().sub_window();
    })) << "the main window's chart is covered";
    platform::windowing().close_text_window(platform::MESSAGE_WINDOW_UNIT);
}

// Does its work only when started by the test below, in a process of its own.
TEST(WindowPlacementOnOneScreen, WhatEachWindowPointsAtStaysReadable) {
    if (screen_name().isEmpty()) {
        GTEST_SKIP() << "run by WindowPlacement.AtBothScreenSizes and UnderAWindowManager";
    }
    e2e::start_program_once();
    test_support::TemporaryDirectory directory;
    e2e::run_script([&] {
        frame_at_start_up();
        series_graph_and_its_pause_box();
        profile_listing_with_its_box_and_dialog_112();
        for (const ErrorCase& c : ERROR_CASES) entry_error_report(c);
        run_started_with_an_error_window_open(directory);
    });
}

TEST(WindowPlacement, AtBothScreenSizes) {
    test_support::TemporaryDirectory directory;
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(800, 600)}) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        const std::string config = directory.file("screen_" + name + ".json");
        test_support::write_file_bytes(
            config, "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
                        std::to_string(width) + ", \"height\": " + std::to_string(height) +
                        ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        SCOPED_TRACE(name);
        e2e::run_fresh_program("WindowPlacementOnOneScreen.WhatEachWindowPointsAtStaysReadable",
                               {{"QT_QPA_PLATFORM", "offscreen:configfile=" + config},
                                {SCREEN_VARIABLE, name}},
                               300s);
    }
}

// The same cases on an X server of the test's own, with openbox as window manager.
TEST(WindowPlacement, UnderAWindowManagerAtBothScreenSizes) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(800, 600)}) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(name);
        e2e::XDisplayWithWindowManager display(width, height);
        ASSERT_TRUE(display.running()) << display.error();
        const bool failed_before = HasFailure();
        e2e::run_fresh_program("WindowPlacementOnOneScreen.WhatEachWindowPointsAtStaysReadable",
                               {{"QT_QPA_PLATFORM", "xcb"},
                                {"DISPLAY", display.name()},
                                {SCREEN_VARIABLE, "wm_" + name}},
                               300s);
        if (HasFailure() && !failed_before) ADD_FAILURE() << "meanwhile " << display.window_manager_report();
    }
}

}  // namespace
