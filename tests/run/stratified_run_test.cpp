// Runs of lakes with water entering or leaving the hypolimnion: they complete with every
// output point wherever one rkm_integrate call of the model from 0 to the end completes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/piecewise_integration.h"
#include "engine/run_control.h"
#include "engine/stratification_changes.h"
#include "platform/field_format.h"
#include "tests/run/stratification_fixture.h"

namespace run_tests {

namespace {

using ::testing::ElementsAre;

class StratifiedRunTest : public StratificationTest {
protected:
    // The results line's time (F8.2), C(Epil) and C(Hypol) (E14.4) and flow case (I5).
    static std::string time_of(const std::string& line) { return line.substr(0, 8); }
    static std::string epilimnion_of(const std::string& line) { return line.substr(8, 14); }
    static std::string hypolimnion_of(const std::string& line) { return line.substr(22, 14); }
    // The time and both concentrations as printed.
    static std::string concentrations_of(const std::string& line) { return line.substr(0, 36); }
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

// The built-in set-up: at most half as many evaluations again as the one call.
TEST_F(StratifiedRunTest, DefaultRunTakesAtMostHalfAgainTheEvaluationsOfOneCall) {
    const SingleCall single = integrate_in_one_call();
    ASSERT_EQ(single.ifail, 0);
    ASSERT_EQ(run_with_results_file("default.dat").size(), 1u + 731u);
    EXPECT_LE(run_derivative_evaluations(), 3 * single.evaluations / 2);
}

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

// Half-day output, so that the ends of stratification (at half days) are output points.
class HalfDayRunTest : public StratifiedRunTest {
protected:
    std::vector<std::string> run_half_days(const std::string& name) {
        model_parameters.total_time_years = 1.0;
        model_parameters.output_step_days = 0.5;
        return run_with_results_file(name);
    }
    static double value_of(const std::string& field) { return std::stod(field); }
    static std::string volume_of_hypolimnion(const std::string& line) { return line.substr(50, 14); }
    // Results line indices of the first output after each onset and at each end, from the
    // hypolimnion volume table (day j at position j - 0.5).
    static std::vector<std::size_t> lines_after_onsets() {
        std::vector<std::size_t> lines;
        const DayTable& v = daily_forcing.daily_hypolimnion_volume;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            if (v[i] <= 0.0 && v[i + 1] > 0.0) lines.push_back(1 + 2 * (i + 1));  // t = i + 1
        }
        return lines;
    }
    static std::vector<std::size_t> lines_at_ends() {
        std::vector<std::size_t> lines;
        const DayTable& v = daily_forcing.daily_hypolimnion_volume;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            if (v[i] > 0.0 && v[i + 1] <= 0.0) lines.push_back(1 + 2 * i + 3);  // t = i + 1.5
        }
        return lines;
    }
    // The new hypolimnion is lake water with a trace of inflow: close to C(Epil), never 0
    // (C(Epil) itself moves by a few tenths of a percent over the half day).
    static void expect_lake_water_after_onset(const std::string& line) {
        const double epilimnion = value_of(epilimnion_of(line));
        const double hypolimnion = value_of(hypolimnion_of(line));
        EXPECT_GT(hypolimnion, 0.98 * epilimnion) << line.substr(0, 36);
        EXPECT_LT(hypolimnion, 1.005 * epilimnion) << line.substr(0, 36);
    }
    static void expect_no_hypolimnion(const std::string& line) {
        EXPECT_EQ(hypolimnion_of(line), epilimnion_of(line)) << line.substr(0, 64);
        EXPECT_EQ(volume_of_hypolimnion(line), platform::format_exponent(0.0, 14, 4));
    }
};

class ChangesOfStratificationTest : public HalfDayRunTest,
                                    public ::testing::WithParamInterface<StratifiedLake> {};

TEST_P(ChangesOfStratificationTest, NewHypolimnionIsLakeWaterAndAnEndShowsTheMixedLake) {
    set_lake(GetParam());
    const std::vector<std::string> lines = run_half_days("changes.dat");
    ASSERT_EQ(lines.size(), 1u + 731u);
    const std::vector<std::size_t> onsets = lines_after_onsets();
    const std::vector<std::size_t> ends = lines_at_ends();
    ASSERT_FALSE(onsets.empty());
    ASSERT_FALSE(ends.empty());
    for (const std::size_t i : onsets) expect_lake_water_after_onset(lines[i]);
    for (const std::size_t i : ends) expect_no_hypolimnion(lines[i]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GE(value_of(epilimnion_of(lines[i])), 0.0) << lines[i].substr(0, 36);
        EXPECT_GE(value_of(hypolimnion_of(lines[i])), 0.0) << lines[i].substr(0, 36);
    }
}

INSTANTIATE_TEST_SUITE_P(Lakes, ChangesOfStratificationTest,
                         ::testing::ValuesIn(stratified_lakes()),
                         [](const auto& info) { return info.param.name; });

// Day 101 (position 100.5) fully mixed between two stratified days: the hypolimnion
// vanishes at t = 100.5 and a new one forms at once.
TEST_F(HalfDayRunTest, LakeMixedForOneInstant) {
    set_lake(bottom_inflow_top_outflow());
    daily_forcing.daily_values(MIXED_LAYER_DEPTH)[100] = 0.0;
    LakeVol();
    ASSERT_EQ(daily_forcing.daily_hypolimnion_volume[100], 0.0);
    ASSERT_GT(daily_forcing.daily_hypolimnion_volume[99], 0.0);
    ASSERT_GT(daily_forcing.daily_hypolimnion_volume[101], 0.0);
    const std::vector<std::string> lines = run_half_days("instant.dat");
    ASSERT_EQ(lines.size(), 1u + 731u);
    ASSERT_EQ(time_of(lines[1 + 201]), "  100.50");
    expect_no_hypolimnion(lines[1 + 201]);
    expect_lake_water_after_onset(lines[1 + 202]);
    EXPECT_THAT(box_texts(), ElementsAre("Run completed", directory_.file("instant.dat")));
}

// The numerical margins of the run: the distance within which a piece is evaluated from
// its ends and the holds at an onset and an end of stratification.
enum class Margin { PIECE_END, ONSET_HOLD, END_HOLD };

struct MarginChange {
    std::string name;
    Margin margin;
    double factor;
};

class MarginTest : public HalfDayRunTest,
                   public ::testing::WithParamInterface<MarginChange> {
protected:
    void TearDown() override {
        piece_end_margin_factor = PIECE_END_MARGIN_FACTOR;
        stratification_change_holds = StratificationChangeHolds{};
        HalfDayRunTest::TearDown();
    }
    static void change(const MarginChange& c) {
        switch (c.margin) {
        case Margin::PIECE_END: piece_end_margin_factor *= c.factor; break;
        case Margin::ONSET_HOLD: stratification_change_holds.onset *= c.factor; break;
        case Margin::END_HOLD: stratification_change_holds.end *= c.factor; break;
        }
    }
};

// Every lake's concentrations on its results lines, half a day apart over a year, are
// those of the run's own margins with the margin 2^10 times smaller or larger. (The
// volumes and the water balance show the last evaluation, which a margin moves.)
TEST_P(MarginTest, MovesNoPrintedDigit) {
    for (const StratifiedLake& lake : onset_lakes()) {
        set_lake(lake);
        reset_model_equations();  // the line at t = 0 shows the diagnostics before the run
        const std::vector<std::string> own = run_half_days(lake.name + "_own.dat");
        ASSERT_EQ(own.size(), 1u + 731u);
        change(GetParam());
        reset_model_equations();
        const std::vector<std::string> changed = run_half_days(lake.name + "_changed.dat");
        piece_end_margin_factor = PIECE_END_MARGIN_FACTOR;
        stratification_change_holds = StratificationChangeHolds{};
        ASSERT_EQ(changed.size(), own.size()) << lake.name;
        for (std::size_t i = 1; i < own.size(); ++i) {
            EXPECT_EQ(concentrations_of(changed[i]), concentrations_of(own[i])) << lake.name;
        }
    }
}

constexpr double SMALLER = 9.765625e-04;  // 2^-10
constexpr double LARGER = 1024.0;

INSTANTIATE_TEST_SUITE_P(
    Margins, MarginTest,
    ::testing::Values(MarginChange{"piece_end_smaller", Margin::PIECE_END, SMALLER},
                      MarginChange{"piece_end_larger", Margin::PIECE_END, LARGER},
                      MarginChange{"onset_hold_smaller", Margin::ONSET_HOLD, SMALLER},
                      MarginChange{"onset_hold_larger", Margin::ONSET_HOLD, LARGER},
                      MarginChange{"end_hold_smaller", Margin::END_HOLD, SMALLER},
                      MarginChange{"end_hold_larger", Margin::END_HOLD, LARGER}),
    [](const auto& info) { return info.param.name; });

// The onset at t = 14.5 of lakes with 5e4 m^3/day entering and leaving, read from the
// chart: a hundredth of a day later C(Hypol) is C(Epil) x the share of lake water in the
// new layer, and at the end of the onset piece (t = 15) it is C(Epil) at the onset x that
// share, since the equations' exchange brings no lake water in over that piece while
// C(Epil) itself moves by about 0.26 %.
class OnsetShareTest : public StratifiedRunTest,
                       public ::testing::WithParamInterface<StratifiedLake> {
protected:
    static constexpr double ONSET = 14.5;
    // The share of lake water in the new layer from the flows below the thermocline.
    static double lake_water_share(const StratifiedLake& lake) {
        const DayTable& v = daily_forcing.daily_hypolimnion_volume;
        const double growth = v[15] - v[14];  // m^3/day over the onset piece
        const double inflow = lake.inflow_height[0] == 0.0 ? lake.inflow[0] : 0.0;
        const double outflow = lake.outflow_height[0] == 0.0 ? lake.outflow[0] : 0.0;
        const double lake_water = growth - inflow + outflow;
        return lake_water / (lake_water + inflow);
    }
    RunConcentrations run_with_step(double days) {
        model_parameters.total_time_years = 0.1;
        model_parameters.output_step_days = days;
        return run_concentrations();
    }
};

TEST_P(OnsetShareTest, NewHypolimnionHoldsTheLakeWaterThatFormedIt) {
    set_lake(GetParam());
    ASSERT_EQ(daily_forcing.daily_hypolimnion_volume[14], 0.0);
    ASSERT_GT(daily_forcing.daily_hypolimnion_volume[15], 0.0);
    const double share = lake_water_share(GetParam());

    const RunConcentrations fine = run_with_step(0.01);
    const std::size_t after = 1451;  // t = 14.51
    EXPECT_NEAR(fine.hypolimnion[after] / (share * fine.epilimnion[after]), 1.0, 1e-3);

    const RunConcentrations half_days = run_with_step(0.5);
    const std::size_t end = 30;  // t = 15, the onset at 29
    EXPECT_NEAR(half_days.hypolimnion[end] / (share * half_days.epilimnion[end - 1]), 1.0, 1e-3);
    EXPECT_GT(half_days.epilimnion[end], 1.002 * half_days.epilimnion[end - 1]);
}

// The lakes of 5e4 m^3/day entering and leaving at the top or the bottom.
std::vector<StratifiedLake> steady_flow_lakes() {
    std::vector<StratifiedLake> lakes = stratified_lakes();
    lakes.resize(3);
    return lakes;
}

INSTANTIATE_TEST_SUITE_P(Lakes, OnsetShareTest, ::testing::ValuesIn(steady_flow_lakes()),
                         [](const auto& info) { return info.param.name; });

// C(Hypol) over every onset piece at 0.01-day output, read from every drawn segment (a
// year has more output points than the chart keeps): a layer made of lake water and
// compound-free inflow is never richer than the lake from half a day before the onset to
// the piece's end, and never poorer than the poorest lake water of that time diluted by
// the smallest share of lake water that has entered it (none of these lakes loses
// compound below the thermocline), both within 1e-4.
class OnsetBoundsTest : public StratifiedRunTest,
                        public ::testing::WithParamInterface<StratifiedLake> {
protected:
    struct Point {
        double t, epilimnion, hypolimnion;  // days, mol/m^3
    };
    static std::vector<Point>& drawn() {
        static std::vector<Point> points;
        return points;
    }
    // Once per output point: a segment beyond the chart's slots is drawn twice when the
    // chart was not drawn whole (this plotter draws nothing).
    static void record_segment(std::span<const double> x, std::span<const double> y, int32_t) {
        if (!drawn().empty() && drawn().back().t == x[1]) return;
        const double per_mol = results_chart.y_scale * model_parameters.molecular_weight * 1000.0;
        drawn().push_back({x[1], y[CURVE_COUNT + EPILIMNION_CURVE - 1] / per_mol,
                           y[CURVE_COUNT + HYPOLIMNION_CURVE - 1] / per_mol});
    }
    void TearDown() override {
        install_results_plotter(nullptr);
        drawn().clear();
        StratifiedRunTest::TearDown();
    }
    // The smallest share of lake water in the water entering the new layer at t: the
    // exchange, the growth `growth` (m^3/day) less the inflow below plus the outflow below,
    // against the inflow below.
    static double entering_share(double t, double growth) {
        const double hh = thermocline_height(lake_depth(t), mixed_layer_depth(t));
        const double in = inflow_height(t) <= hh ? inflow_rate(t) : 0.0;
        const double out = outflow_height(t) <= hh ? outflow_rate(t) : 0.0;
        const double lake_water = std::max(0.0, growth - in + out);
        return lake_water / (lake_water + in);
    }
};

TEST_P(OnsetBoundsTest, NewHypolimnionStaysWithinTheWaterThatFormsIt) {
    set_lake(GetParam());
    model_parameters.total_time_years = 1.0;
    model_parameters.output_step_days = 0.01;
    install_results_plotter(record_segment);
    scripted().queue_answer(platform::ANSWER_YES);  // no results file
    run_control.running = true;
    run_model();
    const std::vector<Point>& points = drawn();
    ASSERT_EQ(points.size(), 36500u);

    const DayTable& v = daily_forcing.daily_hypolimnion_volume;
    int onsets = 0;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (!(v[i] <= 0.0 && v[i + 1] > 0.0)) continue;
        ++onsets;
        const double onset = static_cast<double>(i) + 0.5, end = onset + 0.5;  // days
        const double growth = v[i + 1];  // m^3/day
        double richest = 0.0, poorest = 1e300;
        for (const Point& p : points) {
            if (p.t < onset - 0.5 - 1e-6 || p.t > end + 1e-6) continue;
            richest = std::max(richest, p.epilimnion);
            poorest = std::min(poorest, p.epilimnion);
        }
        double share = 1.0;
        for (const Point& p : points) {
            if (p.t < onset + 1e-6 || p.t > end + 1e-6) continue;
            share = std::min({share, entering_share(p.t - 0.01, growth), entering_share(p.t, growth)});
            EXPECT_LE(p.hypolimnion, richest * (1.0 + 1e-4)) << GetParam().name << " t " << p.t;
            EXPECT_GE(p.hypolimnion, poorest * share * (1.0 - 1e-4))
                << GetParam().name << " t " << p.t;
        }
    }
    EXPECT_GE(onsets, 1);
}

INSTANTIATE_TEST_SUITE_P(Lakes, OnsetBoundsTest, ::testing::ValuesIn(onset_lakes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace run_tests
