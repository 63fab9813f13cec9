// Qt's painting leaves the upper halves of the vector registers in use, which slows the
// program's own baseline code several times over; the Qt backend clears them wherever
// control goes back to the program's code. Each test first paints with Qt on the thread
// it checks and skips when that leaves nothing to clear (a processor without AVX, or
// one that cannot report the state).

#include "platform/vector_state.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/qt/gui_thread.h"
#include "platform/qt/qt_file_choosers.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/raster_surface.h"
#include "platform/threads.h"
#include "tests/qt/gui_test_helpers.h"

namespace {

using platform::upper_vector_state_in_use;
using platform::qt::RasterSurface;

// Fills an RGB32 image, which leaves the upper state in use where the processor has AVX.
void paint_with_qt() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::black);
}

// Paints with Qt and says whether the calling thread's upper state is then in use.
bool dirty_upper_state() {
    paint_with_qt();
    return upper_vector_state_in_use();
}

class UpperVectorState : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dirty_upper_state()) GTEST_SKIP() << "Qt's painting leaves no upper state to clear here";
    }
};

TEST_F(UpperVectorState, ClearingEndsTheStateQtLeaves) {
    ASSERT_TRUE(dirty_upper_state());
    platform::clear_upper_vector_state();
    EXPECT_FALSE(upper_vector_state_in_use());
    { const platform::UpperVectorStateClear clear_on_exit; ASSERT_TRUE(dirty_upper_state()); }
    EXPECT_FALSE(upper_vector_state_in_use()) << "cleared at the end of the scope";
}

TEST_F(UpperVectorState, AWorkerStartedFromAPaintedThreadStartsClear) {
    platform::WorkerThread worker;
    bool in_use_at_start = true;
    ASSERT_TRUE(dirty_upper_state());
    ASSERT_TRUE(worker.start([&in_use_at_start] { in_use_at_start = upper_vector_state_in_use(); }));
    worker.join();
    EXPECT_FALSE(in_use_at_start);
}

// --- The raster surface: every operation returns with the state clear ---

struct SurfaceCase {
    const char* name;
    std::function<void(RasterSurface&)> operate;
};

void PrintTo(const SurfaceCase& c, std::ostream* out) { *out << c.name; }

class SurfaceOperations : public UpperVectorState,
                          public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceOperations, ReturnWithTheStateClear) {
    RasterSurface surface(320, 240);
    surface.set_change_listener([](const QRect&) { paint_with_qt(); });
    ASSERT_TRUE(dirty_upper_state());
    GetParam().operate(surface);
    EXPECT_FALSE(upper_vector_state_in_use());
}

const std::array<platform::WindowPoint, 3> TRIANGLE{{{10, 10}, {200, 40}, {60, 180}}};

INSTANTIATE_TEST_SUITE_P(
    Drawing, SurfaceOperations,
    ::testing::Values(
        SurfaceCase{"Text", [](RasterSurface& s) { s.out_text("Time (years)"); }},
        SurfaceCase{"TextExtent", [](RasterSurface& s) { s.text_extent("Time (years)"); }},
        SurfaceCase{"FilledPolygon",
                    [](RasterSurface& s) { s.polygon(platform::SHAPE_FILLED, TRIANGLE); }},
        SurfaceCase{"FilledEllipse",
                    [](RasterSurface& s) { s.ellipse(platform::SHAPE_FILLED, 20, 20, 150, 90); }},
        SurfaceCase{"Cells", [](RasterSurface& s) {
                        s.write_cells(0, 0, "Run completed", QFont("Liberation Mono"), 8, 16, 15);
                    }},
        SurfaceCase{"LineWithAListenerThatPaints", [](RasterSurface& s) { s.line_to(300, 200); }},
        SurfaceCase{"Resize", [](RasterSurface& s) { s.resize(640, 480); }},
        SurfaceCase{"ClearAll", [](RasterSurface& s) { s.clear_all(); }},
        SurfaceCase{"StateOnly", [](RasterSurface& s) { s.set_colour(4); }}),
    [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

// --- The GUI thread: calls into Qt return, and routines start, with the state clear ---

TEST_F(UpperVectorState, AGuiCallReturnsClearOnTheGuiThreadAndOnAnother) {
    QObject context;
    platform::qt::run_on_gui_thread(&context, [] { paint_with_qt(); });
    EXPECT_FALSE(upper_vector_state_in_use()) << "on the GUI thread";

    bool in_use_after_call = true;
    bool dirty_before_call = false;
    std::atomic<bool> done = false;
    std::thread other([&] {
        dirty_before_call = dirty_upper_state();
        platform::qt::run_on_gui_thread(&context, [] { return 0; });
        in_use_after_call = upper_vector_state_in_use();
        done = true;
    });
    ASSERT_TRUE(gui_test::process_events_until([&done] { return done.load(); }));
    other.join();
    ASSERT_TRUE(dirty_before_call);
    EXPECT_FALSE(in_use_after_call) << "on the calling thread";
}

TEST_F(UpperVectorState, AMenuRoutineStartsClear) {
    platform::qt::FrameWindow frame;
    bool in_use_at_start = true;
    frame.append_entry(1, platform::MENU_ENABLED, "&File", platform::PredefinedCommand::NONE);
    frame.append_entry(1, platform::MENU_ENABLED, "&Read", [&in_use_at_start](bool) {
        in_use_at_start = upper_vector_state_in_use();
    });
    QAction* read = frame.menuBar()->actions()[0]->menu()->actions()[0];
    ASSERT_TRUE(dirty_upper_state());
    read->trigger();
    EXPECT_FALSE(in_use_at_start);
}

TEST_F(UpperVectorState, AFileChooserReturnsClear) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&answerer] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        answerer.stop();
        paint_with_qt();
        chooser->reject();
    });
    answerer.start(5);
    platform::FileChooserRequest request;
    request.filters = {{"All Files (*.*)", "*.*"}};
    request.title = "Read Parameter File";
    platform::QtFileChoosers().show_file_chooser(request);
    EXPECT_FALSE(upper_vector_state_in_use());
}

}  // namespace
