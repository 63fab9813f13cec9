// Whole runs on the scripted backend: output points, results file, questions and boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "tests/run/run_fixture.h"
#include "tests/support/results_header.h"

namespace run_tests {
namespace {

using ::testing::ElementsAre;

class ModelRunTest : public RunTest {
protected:
    void run() {
        run_control.running = true;
        run_model();
    }
    // Columns 15 to 22 of a results line (characters 155 to 257).
    static std::string flow_columns(const std::string& line) { return line.substr(154, 103); }
};

TEST_F(ModelRunTest, DefaultRunWritesHeaderAnd731LinesAndClosesTheFile) {
    choose_results_file("default.dat");
    run();

    const std::vector<std::string> lines = file_lines("default.dat");
    ASSERT_EQ(lines.size(), 732u);
    EXPECT_EQ(lines[0], test_support::WRITTEN_RESULTS_HEADER);
    EXPECT_EQ(lines[0].size(), 273u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), RESULTS_LINE_LENGTH) << "line " << i;
        EXPECT_EQ(lines[i].substr(0, 8), platform::format_fixed(double(i - 1), 8, 2));
    }
    EXPECT_EQ(lines[1].substr(0, 8), "    0.00");
    EXPECT_EQ(lines.back().substr(0, 8), "  730.00");
    std::string zero_flows = platform::format_integer(0, 5);
    for (int column = 16; column <= 22; ++column) zero_flows += platform::format_exponent(0, 14, 4);
    EXPECT_EQ(flow_columns(lines[1]), zero_flows);
    EXPECT_EQ(results_chart.stored_points, 731);
    EXPECT_EQ(results_chart.declared_ranges, 740 - 730);
    EXPECT_FALSE(results_file.results_file_open);
    EXPECT_FALSE(run_control.running);

    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Run completed");
    EXPECT_EQ(boxes[0].caption, "Model Status");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_OK);
    EXPECT_EQ(boxes[1].text, directory_.file("default.dat"));
    EXPECT_EQ(boxes[1].caption, "Closed Output File");
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_EXCLAMATION);
}

TEST_F(ModelRunTest, LaterRunStartsWithTheFlowColumnsThePreviousRunLeft) {
    model_parameters.total_time_years = 1.0;
    choose_results_file("first.dat");
    run();
    const std::string last_of_first = file_lines("first.dat").back();
    choose_results_file("second.dat");
    run();
    const std::vector<std::string> second = file_lines("second.dat");
    ASSERT_GT(second.size(), 1u);
    EXPECT_EQ(flow_columns(second[1]), flow_columns(last_of_first));
    EXPECT_NE(flow_columns(second[1]).substr(0, 5), "    0");
}

TEST_F(ModelRunTest, HalfDayStepsGiveHalfDayTimes) {
    model_parameters.output_step_days = 0.5;
    choose_results_file("half.dat");
    run();
    const std::vector<std::string> lines = file_lines("half.dat");
    ASSERT_EQ(lines.size(), 1u + 1461u);
    EXPECT_EQ(lines[1].substr(0, 8), "    0.00");
    EXPECT_EQ(lines[2].substr(0, 8), "    0.50");
    EXPECT_EQ(lines[3].substr(0, 8), "    1.00");
    EXPECT_EQ(lines.back().substr(0, 8), "  730.00");
}

TEST_F(ModelRunTest, RunTitleIsTheOnlyMainWindowLine) {
    run();
    EXPECT_EQ(scripted().main_window_clears(), 1);
    EXPECT_THAT(scripted().main_window_visible_lines(),
                ElementsAre(" " + platform::blank_padded(START_RUN_TITLE, TITLE_LENGTH)));
}

TEST_F(ModelRunTest, NoToRunningWithoutResultsFileStopsBeforeIntegrating) {
    scripted().queue_answer(platform::ANSWER_NO);
    run();
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Model output will not be saved to data file\nContinue run?");
    EXPECT_EQ(boxes[0].caption, "Data Output Status");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_YES_NO);
    EXPECT_EQ(boxes[1].text, "Run stopped by user");
    EXPECT_EQ(boxes[1].caption, "Model Status");
    EXPECT_EQ(results_chart.stored_points, 0);
    EXPECT_FALSE(results_chart.chart_drawn);
    EXPECT_TRUE(surface().records("line").empty());
    EXPECT_FALSE(run_control.running);
}

TEST_F(ModelRunTest, YesToRunningWithoutResultsFileRunsToTheEnd) {
    scripted().queue_answer(platform::ANSWER_YES);
    run_control.setup_dialog_open = true;
    run();
    EXPECT_THAT(box_texts(),
                ElementsAre("Model output will not be saved to data file\nContinue run?",
                            "Run completed"));
    EXPECT_EQ(results_chart.stored_points, 731);
    EXPECT_FALSE(run_control.setup_dialog_open);
}

// 1.3 (single) x Cs(0) in ug/L.
double equilibrium_top() {
    return model_parameters.molecular_weight * 1000.0 *
           (single(1.3f) * equilibrium_concentration(0.0));
}

TEST_F(ModelRunTest, BuiltInDataSetStartsWithTheScaleOfTheEquilibrium) {
    set_first_concentration_scale();
    EXPECT_EQ(results_chart.y_scale, 1.0);
    EXPECT_EQ(results_chart.y_max, equilibrium_top());
}

TEST_F(ModelRunTest, InitialConcentrationAboveTheEquilibriumSetsTheTop) {
    model_parameters.initial_concentration = 25.0;
    set_first_concentration_scale();
    EXPECT_EQ(results_chart.y_scale, single(0.1f));
    EXPECT_EQ(results_chart.y_max, single(1.3f) * 25.0 * single(0.1f));
}

struct ScaleCase {
    double voc_input;          // kg/day on every day
    double epilimnion_volume;  // m^3 on every day
    double y_scale;
    double top;  // ug/L; 0: the equilibrium's top
};

class FirstScaleTest : public ModelRunTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FirstScaleTest, FollowsTheLargestInputOverTheSmallestEpilimnion) {
    const ScaleCase c = GetParam();
    daily_forcing.daily_values(VOC_INPUT).fill(c.voc_input);
    daily_forcing.daily_epilimnion_volume.fill(c.epilimnion_volume);
    set_first_concentration_scale();
    EXPECT_EQ(results_chart.y_scale, c.y_scale);
    const double top = c.top > 0.0 ? c.top : equilibrium_top();
    EXPECT_DOUBLE_EQ(results_chart.y_max, top * c.y_scale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstScaleTest,
    ::testing::Values(
        // 10 kg/day over 1 m^3: top = 1000 x 10 x 333 ug/L, n = 6
        ScaleCase{10.0, 1.0, std::pow(single(0.1f), 6), 3.33e6},
        // 33.3 kg/day over 1e6 m^3: top = 11.0889 ug/L, n = 1
        ScaleCase{33.3, 1e6, single(0.1f), 33.3 * 333.0 / 1e6 * 1000.0},
        // 0/0: an undefined top gives scale 1 and top 1
        ScaleCase{0.0, 0.0, 1.0, 1.0},
        // an input with no epilimnion: the equilibrium's scale instead of infinity
        ScaleCase{1.0, 0.0, 1.0, 0.0}));

}  // namespace
}  // namespace run_tests
