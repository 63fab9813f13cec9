// Whole runs on the scripted backend: output points, results file, questions and boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/lake_geometry.h"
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

// A file is chosen and opened, then another, existing file is chosen and not replaced:
// the run writes the first file, and its closing box must name that file.
TEST_F(ModelRunTest, NoToReplacingAnotherFileLeavesTheOpenFileNamedAtTheClose) {
    model_parameters.total_time_years = 1.0;
    choose_results_file("chosen.dat");
    test_support::write_file_bytes(directory_.file("kept.dat"), "earlier results");
    scripted().queue_answer(platform::ANSWER_NO);
    choose_results_file("kept.dat");
    run();

    EXPECT_EQ(file_lines("chosen.dat").size(), 367u);
    EXPECT_EQ(test_support::read_file_bytes(directory_.file("kept.dat")), "earlier results");
    const auto boxes = scripted().boxes();  // the overwrite question, then the run's two
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].caption, "Closed Output File");
    EXPECT_EQ(boxes[2].text, directory_.file("chosen.dat"));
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

struct OutputStepCase {
    double years;
    double step;           // days
    std::size_t points;    // results lines after the header
    std::string last;      // time of the last line (F8.2)
};

class OutputStepTest : public ModelRunTest, public ::testing::WithParamInterface<OutputStepCase> {};

// Every output time is k x step, and a step that divides the run in decimal ends it on
// x_end itself although k x step, or x_end / step, misses it by a rounding error.
TEST_P(OutputStepTest, PointsAreMultiplesOfTheStepUpToTheRunEnd) {
    const OutputStepCase c = GetParam();
    model_parameters.total_time_years = c.years;
    model_parameters.output_step_days = c.step;
    install_results_plotter(nullptr);
    choose_results_file("steps.dat");
    run();
    const std::vector<std::string> lines = file_lines("steps.dat");
    ASSERT_EQ(lines.size(), 1u + c.points);
    EXPECT_EQ(lines.back().substr(0, 8), c.last);
    for (std::size_t k = 0; k + 1 < c.points; ++k) {
        ASSERT_EQ(lines[1 + k].substr(0, 8), platform::format_fixed(double(k) * c.step, 8, 2))
            << "point " << k;
    }
    // declared_ranges counted N + 10 and lost one for every segment drawn.
    EXPECT_EQ(results_chart.declared_ranges, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OutputStepTest,
    ::testing::Values(OutputStepCase{2.0, 0.1, 7301, "  730.00"},
                      OutputStepCase{10.0, 3.65, 1001, " 3650.00"},
                      OutputStepCase{1.0, 0.1, 3651, "  365.00"},
                      OutputStepCase{2.0, 0.7, 1043, "  729.40"},     // 1042 x 0.7 < 730
                      OutputStepCase{27.0, 5.4, 1826, " 9855.00"}));  // 9855 / 5.4 < 1825

// The handler asks for k x step itself, never a sum of steps (7300 steps of 0.1 sum to
// 730.0000000000974), and for x_end itself when k x step is within rounding of it
// (3125 x 0.584 = 1824.9999999999998).
TEST_F(ModelRunTest, HandlerAsksForMultiplesOfTheStepAndForTheEndItself) {
    install_results_plotter(nullptr);
    run_control.running = true;
    const std::array<double, MODEL_STATE_SIZE> y{1e6, 1e6, 1e-6, 1e-6, 0.0};
    for (const OutputStepCase& c : {OutputStepCase{2.0, 0.1, 7300, ""},
                                   OutputStepCase{5.0, 0.584, 3125, ""}}) {
        model_parameters.total_time_years = c.years;
        model_parameters.output_step_days = c.step;
        reset_model_run();
        const int last = static_cast<int>(c.points);
        double t = 0.0;
        for (int k = 1; k < last; ++k) {
            handle_output_point(t, y);
            ASSERT_EQ(t, k * c.step) << k;
        }
        handle_output_point(t, y);
        EXPECT_EQ(t, c.years * 365.0) << c.step;
    }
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

// A lake with no area (a profile made directly in the records) has no water: its
// concentrations stop being finite after time 0. The run ends there as an integrator
// failure ends: the box, no line for the non-finite state, nothing drawn of it, then the
// run's usual end.
TEST_F(ModelRunTest, AStateThatStopsBeingFiniteEndsTheRunAsAnIntegratorFailure) {
    lake_profile.points = {{28.0, 0.0}, {0.0, 0.0}};
    LakeVol();
    choose_results_file("no_area.dat");
    run();

    const std::vector<std::string> lines = file_lines("no_area.dat");
    ASSERT_EQ(lines.size(), 2u) << "the header and t = 0";
    EXPECT_EQ(lines[1].substr(0, 8), "    0.00");
    EXPECT_EQ(results_chart.stored_points, 1);
    EXPECT_TRUE(surface().records("line").empty()) << "no segment was drawn";
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, platform::blank_padded(" Fatal error detected by routine:  RKMINT ", 50) +
                                 platform::blank_padded(" <> ifail =   8", 50) + " ");
    EXPECT_EQ(boxes[0].caption, "Integrator error detected");
    // The cause follows, and the failed run is not reported as completed.
    EXPECT_EQ(boxes[1].text.rfind("Run ended at day 0.00:\n"
                                  "the epilimnion volume is 0 m^3, not above 0,\n",
                                  0),
              0u)
        << boxes[1].text;
    EXPECT_EQ(boxes[1].caption, "Model Status");
    EXPECT_EQ(boxes[2].caption, "Closed Output File");
    EXPECT_FALSE(results_file.results_file_open);
    EXPECT_FALSE(run_control.running);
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
