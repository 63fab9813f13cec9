/*
 * Gives every Setup test the same starting point and the same readbacks. SetUp returns every
 * record to its program-start value, builds the start-up data set, then installs the dialog
 * templates and the scripted backend. TearDown removes the backend and templates, clears the run
 * commands and resets the records again, so no test sees state left by another. The remaining
 * members read back what the scripted dialogs and the text windows recorded.
 */
#include "tests/setup/setup_command_fixture.h"

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "files/files_reset.h"
#include "platform/dialog_templates.h"
#include "resources/dialog_resources.h"
#include "shell/message_buffers.h"
#include "shell/run_commands.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/series_file_dialog.h"

namespace setup_test {

// Only resets the records; the data set stays unbuilt until build_program_start_data_set runs,
// which is why SetUp and the fresh-program helpers call the two in this order.
void reset_all_records() {
    reset_engine_data_set();
    reset_files_data();
    reset_series_entry();
    reset_series_file_dialog();
    reset_model_equations();
    reset_results_chart();
    reset_run_records();
    reset_message_buffers();
    reset_entry_error_flags();
}

void build_program_start_data_set() {
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
}

void SetupCommandTest::SetUp() {
    reset_all_records();
    build_program_start_data_set();
    platform::install_dialog_templates(resources::dialog_template_text);
    platform::install_dialog_backend(&dialogs_);
}

void SetupCommandTest::TearDown() {
    // Uninstalls in the reverse of SetUp's order, before the records are reset.
    platform::install_dialog_backend(nullptr);
    platform::install_dialog_templates(nullptr);
    reset_run_commands();
    reset_all_records();
}

std::vector<std::string> SetupCommandTest::message_window_lines(std::string_view title) {
    const auto window = scripted().text_window(platform::MESSAGE_WINDOW_UNIT);
    EXPECT_TRUE(window.has_value()) << "no message window";
    // With no window the failure is already recorded and an empty list comes back, so the caller's
    // own checks still run instead of reading through an empty optional.
    if (!window) return {};
    EXPECT_EQ(window->title, title);
    return window->lines;
}

std::vector<int> SetupCommandTest::shown_ids() const {
    std::vector<int> ids;
    for (const auto& dialog : dialogs_.shown()) ids.push_back(dialog.opened.resource_id);
    return ids;
}

void SetupCommandTest::expect_script_played() {
    // Each fault the scripted dialogs logged becomes its own failure, and a queued showing that no
    // dialog took also fails the test.
    for (const std::string& error : dialogs_.errors()) ADD_FAILURE() << "script: " << error;
    EXPECT_EQ(dialogs_.unused_showings(), 0u);
}

}  // namespace setup_test
