#include "shell/setup/scalar_parameters_paused_run.h"

#include <thread>

#include "engine/run_control.h"
#include "shell/run_commands.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/scalar_parameters_fields.h"
#include "shell/setup/series_entry.h"

namespace {

constexpr std::chrono::milliseconds PARK_POLL_INTERVAL{2};

}  // namespace

bool wait_until_worker_parked() {
    const auto deadline = std::chrono::steady_clock::now() + PARK_WAIT_LIMIT;
    while (!run_control.worker_parked) {
        if (!run_in_progress() || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(PARK_POLL_INTERVAL);
    }
    return true;
}

void change_series_during_pause() {
    platform::Dialog dialog;
    setup_fields::show_setup_dialog(dialog, RUNTIME_VOC_DIALOG, [](platform::Dialog&) {});
}

void on_runtime_voc_changes_ok(platform::Dialog& dialog, int, platform::DialogEvent) {
    close_message_window();
    setup_fields::close_with_ok(dialog);
}
