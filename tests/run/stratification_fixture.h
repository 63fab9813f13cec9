#pragma once
// Lakes with water entering or leaving the hypolimnion, built through the data set's
// records on top of the built-in set-up, and the same set-up integrated as one
// rkm_integrate call of the unscaled model from 0 to the end.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/run/accuracy_fixture.h"

namespace run_tests {

// One set-up: monthly flows (m^3/day) and heights (m above the bottom), the mixed-layer
// depths (m; 28: fully mixed) and the area-depth profile.
struct StratifiedLake {
    std::string name;
    std::vector<double> inflow, inflow_height, outflow, outflow_height;
    std::vector<double> mixed_layer_depth;  // empty: the built-in series
    std::vector<std::vector<double>> profile;  // rows of (level, area); empty: built-in
};

// Test output names the lake.
void PrintTo(const StratifiedLake& lake, std::ostream* os);

// A lake that used to stop at its first stratification: 5e4 m^3/day enter at the bottom and leave at the top.
StratifiedLake bottom_inflow_top_outflow();
// A four-row profile whose flow heights give all four flow cases in a year.
StratifiedLake four_row_profile_all_flow_cases();
// 2e6 m^3/day entering at 25.5 m and leaving at 25.498 m: at t = 60.33, inside the
// half-day piece [60, 60.5], the thermocline passes the inflow and 0.06 day later the
// outflow, so one flow case lasts less than a step.
StratifiedLake short_flow_case();
// Every set-up the tests run: the two above, the other hypolimnion flow cases and a lake
// that mixes fully three times a year.
std::vector<StratifiedLake> stratified_lakes();

// The lakes above, the short flow case and lakes mixed three times a year with the
// outflow below the thermocline and with both flows below: onsets in every flow case
// with water entering or leaving the hypolimnion.
std::vector<StratifiedLake> onset_lakes();

class StratificationTest : public AccuracyTest {
protected:
    // Puts the lake into the data set and prepares its day tables.
    static void set_lake(const StratifiedLake& lake);

    // The set-up run as one rkm_integrate call of the unscaled model from 0 to the end,
    // daily output, no box: its ifail and its evaluations of the model equations.
    struct SingleCall {
        int ifail;
        int64_t evaluations;
    };
    static SingleCall integrate_in_one_call();
};

}  // namespace run_tests
