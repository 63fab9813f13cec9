/*
 * Sets up each run test: the constructor resets the engine data, equations, run records and chart,
 * then fills the day numbers, prepares every daily series and the lake volumes, and installs the
 * chart's plotter. The destructor resets the run records and removes the plotter.
 */
#include "tests/run/run_fixture.h"

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/field_format.h"

namespace run_tests {

RunTest::RunTest() {
    reset_engine_data_set();
    reset_model_equations();
    reset_run_records();
    reset_results_chart();
    fill_day_numbers();
    prepare_all_daily_series();
    LakeVol();
    install_results_plotter(plot_results);
}

RunTest::~RunTest() {
    reset_run_records();
    install_results_plotter(nullptr);
}

void RunTest::choose_results_file(const std::string& name) {
    // The name is blank-padded to RESULTS_PATH_LENGTH before open_results_file reads results_path.
    results_file.results_path = platform::blank_padded(directory_.file(name), RESULTS_PATH_LENGTH);
    open_results_file();
}

void set_monthly(int32_t s, double value) {
    // Re-preparing only series s keeps the other daily series as they were.
    forcing_series[s].values.assign(MONTHS_PER_YEAR, value);
    prepare_daily_series(s);
}

std::vector<std::string> RunTest::run_with_results_file(const std::string& name) {
    choose_results_file(name);
    // Set before run_model, as every test that runs the model does.
    run_control.running = true;
    run_model();
    return file_lines(name);
}

std::vector<std::string> RunTest::file_lines(const std::string& name) const {
    return test_support::split_lines(test_support::read_file_bytes(directory_.file(name)));
}

std::vector<std::string> RunTest::box_texts() {
    std::vector<std::string> texts;
    for (const auto& box : scripted().boxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace run_tests
