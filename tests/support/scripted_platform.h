#pragma once
// Installs a fresh scripted windowing backend for the life of a test.
//
//   TEST(Run, StopsAtOutputPoint) {
//       test_support::ScriptedPlatform platform;
//       platform.windowing().queue_answer(platform::ANSWER_YES);
//       ...
//   }
//
// or, as a fixture base, `class RunTest : public test_support::ScriptedPlatformTest {};`
// with `scripted()`, `surface()` and `expect_one_box` in every test.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/scripted/scripted_windowing.h"

namespace test_support {

class ScriptedPlatform {
public:
    ScriptedPlatform();   // installs a new ScriptedWindowing
    ~ScriptedPlatform();  // uninstalls it
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    platform::ScriptedWindowing& windowing() { return *windowing_; }
    platform::RecordingSurface& surface() { return windowing_->recording_surface(); }

private:
    std::unique_ptr<platform::ScriptedWindowing> windowing_;
};

// A scripted windowing whose main window configuration cannot be read: a main window
// that is not open.
class ClosedMainWindow : public platform::ScriptedWindowing {
public:
    bool read_window_config(platform::WindowConfig&) override { return false; }
};

class ScriptedPlatformTest : public ::testing::Test {
protected:
    platform::ScriptedWindowing& scripted() { return platform_.windowing(); }
    platform::RecordingSurface& surface() { return platform_.surface(); }

    // Exactly one box was shown, with this text, caption and style.
    void expect_one_box(std::string_view text, std::string_view caption, int style);

private:
    ScriptedPlatform platform_;
};

}  // namespace test_support
