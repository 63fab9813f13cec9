#pragma once
// The fixture of the command tests: scripted windowing and file choosers, the data set
// as start-up leaves it, a temporary directory, and a worker routine that the test holds
// alive until it releases it, so that "a worker not yet ended" is a state the test
// controls.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/scripted/scripted_file_choosers.h"
#include "tests/support/scripted_platform.h"
#include "tests/support/temporary_directory.h"

namespace shell_test {

// A worker routine that runs until released.
class GatedWorker {
public:
    std::function<void()> routine();
    void release();
    void rearm();  // the next start runs until released again
    int starts() const { return starts_.load(); }

private:
    std::mutex mutex_;
    std::condition_variable released_changed_;
    bool released_ = false;
    std::atomic<int> starts_{0};
};

class ShellCommandTest : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::ScriptedFileChoosers& choosers() { return choosers_; }
    std::string file(std::string_view name) const { return directory_.file(name); }

    // Starts a run on the gated worker: afterwards `running` is set and the worker alive.
    void start_gated_run();
    // Clears `running` and ends the gated worker, as a run's own end would.
    void end_gated_run();

    // No box was shown.
    void expect_no_box();

    GatedWorker worker_;
    test_support::TemporaryDirectory directory_;

private:
    platform::ScriptedFileChoosers choosers_;
};

}  // namespace shell_test
