#include "tests/setup/scalar_parameters_fixture.h"

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "files/files_reset.h"
#include "platform/dialog_templates.h"
#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "resources/dialog_resources.h"
#include "shell/message_buffers.h"
#include "shell/run_commands.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/entry_error_report.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"

namespace setup_test {

namespace {

void reset_all_records() {
    reset_engine_data_set();
    reset_model_equations();
    reset_results_chart();
    reset_files_data();
    reset_run_records();
    reset_entry_error_flags();
    reset_message_buffers();
    reset_series_entry();
    reset_scalar_parameters();
    reset_coefficient_dialogs();
}

}  // namespace

void start_with_built_in_data_set() {
    reset_all_records();
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
}

void SetupDialogTest::SetUp() {
    platform::install_dialog_templates(resources::dialog_template_text);
    platform::install_dialog_backend(&dialogs_);
    start_with_built_in_data_set();
}

void SetupDialogTest::TearDown() {
    reset_run_commands();
    reset_all_records();
    platform::install_dialog_backend(nullptr);
}

std::vector<std::string> SetupDialogTest::box_texts() {
    std::vector<std::string> texts;
    for (const platform::RecordedBox& box : scripted().boxes()) {
        texts.emplace_back(platform::trim_trailing_blanks(box.text));
    }
    return texts;
}

void SetupDialogTest::expect_script_played() {
    EXPECT_TRUE(dialogs_.errors().empty()) << dialogs_.errors().front();
    EXPECT_EQ(dialogs_.unused_showings(), 0u);
}

const platform::DialogSnapshot& SetupDialogTest::opened(std::size_t k) const {
    return dialogs_.shown().at(k).opened;
}

const platform::DialogSnapshot& SetupDialogTest::closed(std::size_t k) const {
    return dialogs_.shown().at(k).closed;
}

}  // namespace setup_test
