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
// with `scripted()` and `surface()` in every test.

#include <gtest/gtest.h>

#include <memory>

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

class ScriptedPlatformTest : public ::testing::Test {
protected:
    platform::ScriptedWindowing& scripted() { return platform_.windowing(); }
    platform::RecordingSurface& surface() { return platform_.surface(); }

private:
    ScriptedPlatform platform_;
};

}  // namespace test_support
