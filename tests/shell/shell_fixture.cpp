/*
 * Each command test starts from a freshly reset data set, filled as start-up fills it, with
 * scripted file choosers and a worker routine that blocks on a condition variable until it is
 * released. start_gated_run leaves a run marked running while that worker is still alive.
 * end_gated_run clears the flag, releases and rearms the worker, and installs a fresh routine, so
 * a test can start another run. TearDown releases the worker before it resets the run commands, so
 * no blocked worker outlives the test.
 */
#include "tests/shell/shell_fixture.h"

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "files/files_reset.h"
#include "platform/file_choosers.h"
#include "shell/run_commands.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"

namespace shell_test {

std::function<void()> GatedWorker::routine() {
    return [this] {
        // The start is counted before the wait, so starts() shows a started worker even while that
        // worker is still blocked.
        ++starts_;
        std::unique_lock lock(mutex_);
        released_changed_.wait(lock, [this] { return released_; });
    };
}

void GatedWorker::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    // The predicate wait also returns at once if release() came before the worker began waiting.
    released_changed_.notify_all();
}

void GatedWorker::rearm() {
    std::lock_guard lock(mutex_);
    released_ = false;
}

namespace {
void reset_all_records() {
    reset_engine_data_set();
    reset_files_data();
    reset_series_entry();
    reset_series_file_dialog();
    reset_run_records();
}
}  // namespace

void ShellCommandTest::SetUp() {
    reset_all_records();
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
    platform::install_file_chooser_backend(&choosers_);
    use_worker_routine(worker_.routine());
}

void ShellCommandTest::TearDown() {
    worker_.release();
    reset_run_commands();
    platform::install_file_chooser_backend(nullptr);
    reset_all_records();
}

void ShellCommandTest::start_gated_run() {
    on_start_model_menu(false);
    ASSERT_TRUE(run_control.running);
    ASSERT_TRUE(run_in_progress());
}

void ShellCommandTest::end_gated_run() {
    run_control.running = false;
    worker_.release();
    reset_run_commands();
    worker_.rearm();
    use_worker_routine(worker_.routine());
}

void ShellCommandTest::expect_no_box() { EXPECT_TRUE(scripted().boxes().empty()); }

}  // namespace shell_test
