/*
 * Drives the scripted windowing backend, which ScriptedPlatformTest installs as
 * platform::windowing(), through message boxes, menu entries, frame and about settings, window
 * configuration, main-window lines, text windows by unit number, Enter waits and stop. Each call
 * is recorded. The scripted() side lets a test queue answers and Enter presses beforehand, read
 * back what was recorded and invoke menu entries by their text. Some tests make the backend call
 * on a worker thread to check that the test thread can wait until a box is shown or an Enter wait
 * is blocked, and then release it.
 */
#include "platform/scripted/scripted_windowing.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/scripted_platform.h"

namespace {

using platform::ANSWER_NO;
using platform::ANSWER_OK;
using platform::ANSWER_YES;
using platform::MESSAGE_EXCLAMATION;
using platform::MESSAGE_OK;
using platform::MESSAGE_YES_NO;
using test_support::ScriptedPlatformTest;

class ScriptedWindowingTest : public ScriptedPlatformTest {};

TEST_F(ScriptedWindowingTest, InstallsItselfAsTheBackend) {
    EXPECT_EQ(&platform::windowing(), &scripted());
    EXPECT_EQ(&platform::windowing().main_window_surface(), &surface());
}

TEST_F(ScriptedWindowingTest, BoxesAnswerFromTheQueueThenByDefault) {
    scripted().queue_answer(ANSWER_YES);
    // The queued yes serves the first box; later boxes find the queue empty and get the default,
    // no for a yes/no box and OK for the other styles shown here.
    EXPECT_EQ(platform::windowing().message_box("Overwrite?", "File", MESSAGE_YES_NO), ANSWER_YES);
    EXPECT_EQ(platform::windowing().message_box("Refused", "Window Error", MESSAGE_EXCLAMATION),
              ANSWER_OK);
    EXPECT_EQ(platform::windowing().message_box("Continue run?", "Q", MESSAGE_YES_NO), ANSWER_NO);
    EXPECT_EQ(platform::windowing().message_box("Run completed", "", MESSAGE_OK), ANSWER_OK);

    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, "Overwrite?");
    EXPECT_EQ(boxes[0].caption, "File");
    EXPECT_TRUE(boxes[0].from_queue);
    EXPECT_EQ(boxes[1].style, MESSAGE_EXCLAMATION);
    EXPECT_FALSE(boxes[2].from_queue);
    EXPECT_EQ(boxes[2].answer, ANSWER_NO);
    // Only the third box counts: it asked yes/no and took its answer from the default, not from
    // the queue.
    EXPECT_EQ(scripted().unanswered_questions(), 1);
}

TEST_F(ScriptedWindowingTest, BoxesFromAWorkerThreadAreSeenByTheTestThread) {
    scripted().queue_answer(ANSWER_YES);
    int answer = 0;
    std::thread worker([&] { answer = platform::windowing().message_box("q", "c", MESSAGE_YES_NO); });
    // This blocks until the worker's box has been recorded; the join afterwards makes the worker's
    // write to answer visible here.
    EXPECT_TRUE(scripted().wait_for_boxes(1));
    worker.join();
    EXPECT_EQ(answer, ANSWER_YES);
    // Only one box is ever shown, so waiting for two ends after the 1 ms timeout with false.
    EXPECT_FALSE(scripted().wait_for_boxes(2, std::chrono::milliseconds(1)));
}

TEST_F(ScriptedWindowingTest, MenuEntriesAreRecordedAndInvokedByText) {
    bool seen_checked = false;
    int calls = 0;
    auto& backend = platform::windowing();
    // An entry carries either a predefined command, as here, or a callback taking the checked
    // state, as in the next entry.
    EXPECT_TRUE(backend.append_menu_entry(3, platform::MENU_ENABLED, "&Run",
                                          platform::PredefinedCommand::NONE));
    EXPECT_TRUE(backend.append_menu_entry(3, platform::MENU_ENABLED, "&Start Model",
                                          [&](bool checked) { seen_checked = checked; ++calls; }));
    EXPECT_TRUE(backend.append_menu_entry(5, platform::MENU_ENABLED, "&About DOD Udoda",
                                          platform::PredefinedCommand::ABOUT));

    const auto entries = scripted().menu_entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].menu, 3);
    EXPECT_EQ(entries[1].text, "&Start Model");
    EXPECT_EQ(entries[2].command, platform::PredefinedCommand::ABOUT);

    // The second argument reaches the callback as its checked flag.
    EXPECT_TRUE(scripted().invoke_menu("&Start Model", true));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seen_checked);
    // An entry with a predefined command is not called but has its command added to
    // invoked_commands.
    EXPECT_TRUE(scripted().invoke_menu("&About DOD Udoda"));
    EXPECT_EQ(scripted().invoked_commands(),
              std::vector<platform::PredefinedCommand>{platform::PredefinedCommand::ABOUT});
    // Lookup compares the full text, so leaving out the ampersand finds nothing.
    EXPECT_FALSE(scripted().invoke_menu("Start Model"));
}

TEST_F(ScriptedWindowingTest, FrameAboutAndMainWindowSettingsAreRecorded) {
    auto& backend = platform::windowing();
    EXPECT_FALSE(scripted().frame_geometry().has_value());
    backend.set_frame_geometry(50, 50, 700, 600);
    backend.set_about_text("DOD Udoda\nVersion");
    backend.set_unlocked_text_io();
    backend.set_main_window_size(80, 28);

    const auto frame = scripted().frame_geometry();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->left, 50);
    EXPECT_EQ(frame->width, 700);
    EXPECT_EQ(frame->height, 600);
    EXPECT_EQ(scripted().about_text(), "DOD Udoda\nVersion");
    EXPECT_TRUE(scripted().unlocked_text_io());
    EXPECT_EQ(scripted().main_window_size(), (std::pair{80, 28}));
}

TEST_F(ScriptedWindowingTest, WindowConfigReportsTheSurfaceAndRecordsWrites) {
    auto& backend = platform::windowing();
    platform::WindowConfig config;
    // The read reports the pixel size of the fixture's surface, 640 by 480, and fills in the text
    // rows.
    ASSERT_TRUE(backend.read_window_config(config));
    EXPECT_EQ(config.pixel_width, 640);
    EXPECT_EQ(config.pixel_height, 480);
    EXPECT_NE(config.text_rows, -1);

    platform::WindowConfig defaults;  // every field -1
    // Every write is recorded, the refused one too, which gives two recorded configurations after
    // one success and one refusal.
    EXPECT_TRUE(backend.write_window_config(defaults));
    scripted().set_window_config_refused(true);
    EXPECT_FALSE(backend.write_window_config(defaults));
    EXPECT_EQ(scripted().written_window_configs().size(), 2u);

    // The configuration is taken from the surface on each read, so resizing it changes the next
    // read.
    surface().set_pixel_size(320, 200);
    ASSERT_TRUE(backend.read_window_config(config));
    EXPECT_EQ(config.pixel_width, 320);
    EXPECT_EQ(config.pixel_height, 200);
}

TEST_F(ScriptedWindowingTest, MainWindowKeepsLinesAndClears) {
    auto& backend = platform::windowing();
    backend.main_window_write_line("before");
    backend.main_window_clear();
    backend.main_window_write_line("title");
    EXPECT_EQ(scripted().main_window_lines(), (std::vector<std::string>{"before", "title"}));
    // All written lines are kept, while the visible ones start after the last clear.
    EXPECT_EQ(scripted().main_window_visible_lines(), std::vector<std::string>{"title"});
    EXPECT_EQ(scripted().main_window_clears(), 1);
}

TEST_F(ScriptedWindowingTest, TextWindowsByUnitKeepTheirLinesAfterClosing) {
    auto& backend = platform::windowing();
    backend.close_text_window(7);  // not open: nothing happens
    EXPECT_TRUE(backend.open_text_window(7, "TIME SERIES INPUT ERRORS"));
    backend.write_text_window(7, "line 1");
    const auto open = scripted().text_window(7);
    ASSERT_TRUE(open.has_value());
    EXPECT_TRUE(open->open);
    EXPECT_EQ(open->title, "TIME SERIES INPUT ERRORS");
    EXPECT_EQ(open->lines, std::vector<std::string>{"line 1"});

    backend.close_text_window(7);
    // Once closed, the unit has no open window; its title and lines are found in
    // closed_text_windows.
    EXPECT_FALSE(scripted().text_window(7).has_value());
    const auto closed = scripted().closed_text_windows();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_FALSE(closed[0].open);
    EXPECT_EQ(closed[0].lines, std::vector<std::string>{"line 1"});

    backend.write_text_window(7, "lost");
    // A write to a unit that is no longer open is recorded as a failure, not as a line.
    EXPECT_EQ(scripted().failures().size(), 1u);
}

TEST_F(ScriptedWindowingTest, WaitForEnterUsesQueuedEntersFirst) {
    scripted().queue_enter(1);
    // The queued Enter satisfies the wait at once, so this returns on the test thread without
    // blocking.
    platform::windowing().main_window_wait_for_enter();
    EXPECT_EQ(scripted().enter_waits(), 1);
    EXPECT_TRUE(scripted().failures().empty());
}

TEST_F(ScriptedWindowingTest, WaitForEnterBlocksUntilTheTestPressesEnter) {
    // Atomic because the worker sets it while the test thread reads it before the join.
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        platform::windowing().main_window_wait_for_enter();
        returned = true;
    });
    // Waiting until the worker is blocked makes the check below happen during the wait, not before
    // it has begun.
    ASSERT_TRUE(scripted().wait_until_waiting_for_enter());
    EXPECT_FALSE(returned);
    scripted().press_enter();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(scripted().failures().empty());
}

TEST_F(ScriptedWindowingTest, WaitForEnterGivesUpAfterTheTimeoutAndRecordsIt) {
    scripted().set_enter_timeout(std::chrono::milliseconds(20));
    // Nothing is queued or pressed, so the call returns after 20 ms and leaves a failure instead
    // of holding the test.
    platform::windowing().main_window_wait_for_enter();
    EXPECT_EQ(scripted().failures().size(), 1u);
}

TEST_F(ScriptedWindowingTest, StopIsRecorded) {
    EXPECT_FALSE(scripted().stopped());
    platform::windowing().stop("bye");
    EXPECT_TRUE(scripted().stopped());
    EXPECT_EQ(scripted().stop_message(), "bye");
}

TEST_F(ScriptedWindowingTest, UseSurfaceRedirectsTheMainWindow) {
    platform::RecordingSurface other(100, 50);
    // After use_surface both the main-window surface and the configuration read come from the
    // 100-pixel-wide surface.
    scripted().use_surface(other);
    EXPECT_EQ(&platform::windowing().main_window_surface(), &other);
    platform::WindowConfig config;
    platform::windowing().read_window_config(config);
    EXPECT_EQ(config.pixel_width, 100);
}

}  // namespace
