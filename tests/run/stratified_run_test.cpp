// Runs of lakes with water entering or leaving the hypolimnion: they complete with every
// output point wherever one rkm_integrate call of the model from 0 to the end completes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/run_control.h"
#include "platform/field_format.h"
#include "tests/run/stratification_fixture.h"

namespace run_tests {

namespace {

using ::testing::ElementsAre;

class StratifiedRunTest : public StratificationTest {
protected:
    // Runs the set-up with the results file `name`; the file's lines.
    std::vector<std::string> run_with_results_file(const std::string& name) {
        choose_results_file(name);
        run_control.running = true;
        run_model();
        return file_lines(name);
    }
    // The results line's time (F8.2), C(Epil) and C(Hypol) (E14.4) and flow case (I5).
    static std::string time_of(const std::string& line) { return line.substr(0, 8); }
    static std::string epilimnion_of(const std::string& line) { return line.substr(8, 14); }
    static std::string hypolimnion_of(const std::string& line) { return line.substr(22, 14); }
    static int flow_case_of(const std::string& line) { return std::stoi(line.substr(154, 5)); }
};

class EverySetUpTest : public StratifiedRunTest,
                       public ::testing::WithParamInterface<StratifiedLake> {};

// The whole run: 731 results lines to 730.00, "Run completed" and no integrator box, in
// at most twice the evaluations of the one call.
TEST_P(EverySetUpTest, CompletesWhereOneCallCompletes) {
    set_lake(GetParam());
    const SingleCall single = integrate_in_one_call();
    ASSERT_EQ(single.ifail, 0);

    const std::vector<std::string> lines = run_with_results_file("lake.dat");
    ASSERT_EQ(lines.size(), 1u + 731u);
    EXPECT_EQ(time_of(lines[1]), "    0.00");
    EXPECT_EQ(time_of(lines.back()), "  730.00");
    EXPECT_THAT(box_texts(), ElementsAre("Run completed", directory_.file("lake.dat")));
    EXPECT_LE(run_derivative_evaluations(), 2 * single.evaluations);
}

INSTANTIATE_TEST_SUITE_P(Lakes, EverySetUpTest, ::testing::ValuesIn(stratified_lakes()),
                         [](const auto& info) { return info.param.name; });

class LongRunTest : public StratifiedRunTest,
                    public ::testing::WithParamInterface<StratifiedLake> {};

TEST_P(LongRunTest, TwentySevenYearsComplete) {
    set_lake(GetParam());
    model_parameters.total_time_years = 27.0;
    const std::vector<std::string> lines = run_with_results_file("long.dat");
    ASSERT_EQ(lines.size(), 1u + 9856u);
    EXPECT_EQ(time_of(lines.back()), " 9855.00");
    EXPECT_THAT(box_texts(), ElementsAre("Run completed", directory_.file("long.dat")));
}

INSTANTIATE_TEST_SUITE_P(Lakes, LongRunTest,
                         ::testing::Values(bottom_inflow_top_outflow(),
                                           four_row_profile_all_flow_cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(StratifiedRunTest, FourRowProfileMeetsEveryFlowCaseInAYear) {
    set_lake(four_row_profile_all_flow_cases());
    model_parameters.total_time_years = 1.0;
    const std::vector<std::string> lines = run_with_results_file("cases.dat");
    std::set<int> cases;
    // From t = 1: the line at t = 0 shows the diagnostics before any evaluation.
    for (std::size_t i = 2; i < lines.size(); ++i) cases.insert(flow_case_of(lines[i]));
    EXPECT_EQ(cases, (std::set<int>{1, 2, 3, 4}));
}

// The built-in lake stratifies at t = 14.5. Until t = 15 the hypolimnion's volume grows
// while its rate is that of the mixed day before, so all the water that fills it is the
// compound-free inflow at the bottom: it starts free of the compound, not at ce.
TEST_F(StratifiedRunTest, NewHypolimnionHoldsTheWaterThatFillsIt) {
    set_lake(bottom_inflow_top_outflow());
    model_parameters.total_time_years = 1.0;
    const std::vector<std::string> lines = run_with_results_file("onset.dat");
    ASSERT_GT(lines.size(), 17u);
    const std::string& mixed = lines[1 + 14];
    const std::string& stratified = lines[1 + 15];
    EXPECT_EQ(time_of(stratified), "   15.00");
    EXPECT_EQ(hypolimnion_of(mixed), epilimnion_of(mixed));
    EXPECT_EQ(hypolimnion_of(stratified), platform::format_exponent(0.0, 14, 4));
    EXPECT_NE(epilimnion_of(stratified), platform::format_exponent(0.0, 14, 4));
}

}  // namespace
}  // namespace run_tests
