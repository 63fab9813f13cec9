// Every lake with water entering or leaving the hypolimnion at an output step that is not
// exact in binary and at loose and tight tolerances: each run reaches its end, and each
// converges as the tolerance falls, across its onsets and ends of stratification.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model_data.h"
#include "tests/run/stratification_fixture.h"

namespace run_tests {
namespace {

using ::testing::ElementsAre;

class StratifiedVariationTest : public StratificationTest,
                                public ::testing::WithParamInterface<StratifiedLake> {};

TEST_P(StratifiedVariationTest, TenthOfADayOutputReachesTheEnd) {
    set_lake(GetParam());
    model_parameters.output_step_days = 0.1;
    const std::vector<std::string> lines = run_with_results_file("tenth.dat");
    ASSERT_EQ(lines.size(), 1u + 7301u);
    EXPECT_EQ(lines.back().substr(0, 8), "  730.00");
    EXPECT_THAT(box_texts(), ElementsAre("Run completed", directory_.file("tenth.dat")));
}

TEST_P(StratifiedVariationTest, LooseAndTightTolerancesReachTheEnd) {
    set_lake(GetParam());
    for (const double tolerance : {1e-4, 1e-6, 1e-11}) {
        model_parameters.tolerance = tolerance;
        const std::string name = "tolerance_" + std::to_string(tolerance) + ".dat";
        const std::vector<std::string> lines = run_with_results_file(name);
        ASSERT_EQ(lines.size(), 1u + 731u) << tolerance;
        EXPECT_EQ(lines.back().substr(0, 8), "  730.00") << tolerance;
        const std::vector<std::string> boxes = box_texts();
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes.end()[-2], "Run completed") << tolerance;
        EXPECT_EQ(boxes.back(), directory_.file(name)) << tolerance;
    }
}

TEST_P(StratifiedVariationTest, ConvergesAsTheToleranceFalls) {
    set_lake(GetParam());
    expect_convergence_as_the_tolerance_falls(731);
}

INSTANTIATE_TEST_SUITE_P(Lakes, StratifiedVariationTest, ::testing::ValuesIn(onset_lakes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace run_tests
