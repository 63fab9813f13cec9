// Lake geometry: daily layer volumes from the area-depth profile, the surface area, the
// layer volumes and rates at model time, and their failure boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "tests/support/scripted_platform.h"

namespace {

// Used as a depth to check that NaN is handled like an out-of-range value.
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Profile rows are {level in m above the bottom, area in m^2}, top row first, down to level 0.
// CYLINDER has one area at every level, so each layer volume is area times thickness: 8 m of mixed
// layer gives 9.1e6 * 8 = 7.28e7 m^3.
const std::vector<ProfilePoint> CYLINDER{{28.0, 9.1e6}, {0.0, 9.1e6}};
// CONE narrows to zero area at the bottom. With a lake depth of 10 m and a mixed layer of 4 m the
// thermocline sits 6 m up, where the area is 1e6 * 0.36. The hypolimnion is then 3.6e5 * 6 / 3 =
// 7.2e5 m^3, and the rest of the 3.333e6 m^3 cone is epilimnion.
const std::vector<ProfilePoint> CONE{{10.0, 1e6}, {0.0, 0.0}};
// Between rows the volumes treat the radius, not the area, as linear in level, so each segment is
// a frustum. Fully mixed at 8 m gives 8/3 * (5e5 + A8 + sqrt(5e5 * A8)) with A8 about 8.86e5, or
// about 5.472e6 m^3. The surface area, by contrast, is interpolated linearly in area.
const std::vector<ProfilePoint> THREE_ROWS{{20.0, 2e6}, {10.0, 1e6}, {0.0, 5e5}};

// The base fixture records message boxes, main-window lines and waits for Enter, which the tests
// read through scripted().
class LakeGeometryTest : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override { reset_engine_data_set(); }

    // The profile keeps its row count apart from the vector, so npoints is set together with
    // points.
    static void set_profile(const std::vector<ProfilePoint>& rows) {
        lake_profile.points = rows;
        lake_profile.npoints = static_cast<int32_t>(rows.size());
    }

    // The same lake depth and mixed-layer depth (m) on every day.
    static void set_depths(double lake_depth, double mixed_layer_depth) {
        // Filling all 365 entries means every day checked afterwards sees the same depths.
        daily_forcing.daily_values(LAKE_DEPTH).fill(lake_depth);
        daily_forcing.daily_values(MIXED_LAYER_DEPTH).fill(mixed_layer_depth);
    }

    // Days are 1-based; the volume tables are 0-based.
    static double epilimnion_on_day(int d) {
        return daily_forcing.daily_epilimnion_volume[static_cast<std::size_t>(d - 1)];
    }
    static double hypolimnion_on_day(int d) {
        return daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(d - 1)];
    }
};

struct VolumeCase {
    const char* name;
    const std::vector<ProfilePoint>* profile;
    double lake_depth;         // m
    double mixed_layer_depth;  // m
    double epilimnion;         // m^3
    double hypolimnion;        // m^3
    // Wider for the frustum cases, whose expected volumes are written to six significant figures.
    double tolerance;          // m^3
};

TEST_F(LakeGeometryTest, LayerVolumesOfCylinderConeAndThreeRowProfile) {
    // In "thermocline on a row" the thermocline sits at 15 - 5 = 10 m, exactly on the middle row;
    // in "surface on the top row" the lake depth equals the top level, 20 m.
    const VolumeCase cases[] = {
        {"cylinder, stratified", &CYLINDER, 28.0, 8.0, 7.28e7, 1.82e8, 1.0},
        {"cylinder, fully mixed", &CYLINDER, 28.0, 0.0, 2.548e8, 0.0, 1.0},
        {"cone", &CONE, 10.0, 4.0, 2.61333e6, 7.20000e5, 5.0},
        {"epilimnion across two segments", &THREE_ROWS, 15.0, 10.0, 1.04105e7, 3.05351e6, 50.0},
        {"hypolimnion across two segments", &THREE_ROWS, 15.0, 2.0, 2.71879e6, 1.07453e7, 50.0},
        {"fully mixed in the lower segment", &THREE_ROWS, 8.0, 0.0, 5.47189e6, 0.0, 5.0},
        {"thermocline at 8 m", &THREE_ROWS, 15.0, 7.0, 7.99215e6, 5.47189e6, 5.0},
        {"thermocline on a row", &THREE_ROWS, 15.0, 5.0, 6.10702e6, 7.35702e6, 5.0},
        {"surface on the top row", &THREE_ROWS, 20.0, 5.0, 8.60702e6, 1.34640e7, 50.0},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        set_profile(*c.profile);
        set_depths(c.lake_depth, c.mixed_layer_depth);
        // LakeVol fills the daily layer tables for every day from that day's depths; days 1, 200
        // and 365 sample the start, middle and end of the year.
        LakeVol();
        for (const int d : {1, 200, 365}) {
            EXPECT_NEAR(epilimnion_on_day(d), c.epilimnion, c.tolerance);
            EXPECT_NEAR(hypolimnion_on_day(d), c.hypolimnion, c.tolerance);
        }
    }
    // A valid profile raises no message box.
    EXPECT_TRUE(scripted().boxes().empty());
}

TEST_F(LakeGeometryTest, StratifiedLayersAddUpToTheMixedLake) {
    set_profile(THREE_ROWS);
    set_depths(17.0, 0.0);
    LakeVol();
    const double whole_lake = epilimnion_on_day(1);
    // The two layers must add up to the fully mixed volume wherever the thermocline lies: 7.0 puts
    // it exactly on the 10 m row and 16.5 puts it 0.5 m above the bottom. The tolerance is
    // relative to the whole volume.
    for (const double mld : {0.5, 3.0, 7.0, 9.999, 12.0, 16.5}) {
        set_depths(17.0, mld);
        LakeVol();
        EXPECT_NEAR(epilimnion_on_day(1) + hypolimnion_on_day(1), whole_lake,
                    1e-9 * whole_lake)
            << mld;
    }
}

TEST_F(LakeGeometryTest, EachDayTakesItsOwnDepths) {
    set_profile(CYLINDER);
    set_depths(28.0, 8.0);
    // Index 99 is day 100.
    daily_forcing.daily_values(MIXED_LAYER_DEPTH)[99] = 0.0;  // day 100 fully mixed
    daily_forcing.daily_values(LAKE_DEPTH)[199] = 20.0;       // day 200 shallower
    LakeVol();
    EXPECT_NEAR(epilimnion_on_day(99), 7.28e7, 1.0);
    EXPECT_NEAR(epilimnion_on_day(100), 2.548e8, 1.0);
    EXPECT_EQ(hypolimnion_on_day(100), 0.0);
    // On day 200 a lake depth of 20 m less the 8 m mixed layer leaves 12 m of hypolimnion.
    EXPECT_NEAR(hypolimnion_on_day(200), 9.1e6 * 12.0, 1.0);
}

TEST_F(LakeGeometryTest, AreaGrowingWithDepthIsRefusedAndTablesKept) {
    // An area of 2e6 at 10 m below 1e6 at 20 m grows with depth.
    set_profile({{20.0, 1e6}, {10.0, 2e6}, {0.0, 5e5}});
    set_depths(15.0, 5.0);
    daily_forcing.daily_epilimnion_volume.fill(11.0);
    daily_forcing.daily_hypolimnion_volume.fill(22.0);
    LakeVol();
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "LakeVol Calculation Failure");
    EXPECT_EQ(boxes[0].text,
              "Error in Lake Area versus Depth profile\n"
              "Lake Areas must stay constant or decrease with depth");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_EXCLAMATION);
    // The 11 and 22 written before the call survive on every day, so the refused profile writes
    // nothing.
    for (int d = 1; d <= 365; ++d) {
        ASSERT_EQ(epilimnion_on_day(d), 11.0);
        ASSERT_EQ(hypolimnion_on_day(d), 22.0);
    }
}

TEST_F(LakeGeometryTest, LakeDepthOutsideTheProfileGivesEmptyLayers) {
    set_profile(THREE_ROWS);
    // Zero, negative, above the top row (20 m) and NaN lake depths all give zero for both layers.
    for (const double ld : {0.0, -3.0, 20.5, NOT_A_NUMBER}) {
        SCOPED_TRACE(ld);
        set_depths(ld, 2.0);
        LakeVol();
        EXPECT_EQ(epilimnion_on_day(1), 0.0);
        EXPECT_EQ(hypolimnion_on_day(1), 0.0);
    }
}

TEST_F(LakeGeometryTest, MixedLayerDepthOutsideTheLakeCountsAsFullyMixed) {
    set_profile(CYLINDER);
    // A mixed-layer depth at or beyond the lake depth, a negative one and NaN all put the whole
    // lake in the epilimnion: 9.1e6 * 28 = 2.548e8 m^3.
    for (const double mld : {28.0, 30.0, -1.0, NOT_A_NUMBER}) {
        SCOPED_TRACE(mld);
        set_depths(28.0, mld);
        LakeVol();
        EXPECT_NEAR(epilimnion_on_day(1), 2.548e8, 1.0);
        EXPECT_EQ(hypolimnion_on_day(1), 0.0);
    }
}

TEST_F(LakeGeometryTest, FrustumSliceOfCylinderAndCone) {
    // With zero angle the slice is a cylinder, pi * 2² * 3.
    EXPECT_DOUBLE_EQ(frustum_slice_volume(2.0, 2.0, 10.0, 3.0, 4.0, 0.0),
                     PROFILE_PI * 4.0 * 3.0);
    // A cone of radius 3 m and height 6 m: the slice from 2 m to 4 m above the apex.
    const double angle = std::atan(6.0 / 3.0);
    const double expected = PROFILE_PI / 3.0 * (2.0 * 2.0 * 4.0 - 1.0 * 1.0 * 2.0);
    EXPECT_NEAR(frustum_slice_volume(3.0, 0.0, 6.0, 2.0, 2.0, angle), expected,
                1e-6 * expected);
}

struct AreaCase {
    const std::vector<ProfilePoint>* profile;
    double lake_depth;  // m
    double area;        // m^2
};

// la_func reads the lake depth at time 123.4 and interpolates the area linearly between rows: 15 m
// lies halfway between 1e6 and 2e6, giving 1.5e6. A cylinder gives 9.1e6 at any level, and valid
// levels neither show a box nor wait for Enter.
TEST_F(LakeGeometryTest, SurfaceAreaIsLinearInTheLevel) {
    const AreaCase cases[] = {
        {&THREE_ROWS, 15.0, 1.5e6}, {&THREE_ROWS, 20.0, 2e6}, {&THREE_ROWS, 10.0, 1e6},
        {&THREE_ROWS, 5.0, 7.5e5},  {&CYLINDER, 28.0, 9.1e6}, {&CYLINDER, 0.01, 9.1e6},
        {&CYLINDER, 13.3, 9.1e6},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.lake_depth);
        set_profile(*c.profile);
        daily_forcing.daily_values(LAKE_DEPTH).fill(c.lake_depth);
        EXPECT_DOUBLE_EQ(la_func(123.4), c.area);
    }
    EXPECT_TRUE(scripted().boxes().empty());
    EXPECT_EQ(scripted().enter_waits(), 0);
}

TEST_F(LakeGeometryTest, SurfaceAreaOutsideTheProfileWarnsPausesAndTakesTheTopRow) {
    set_profile(THREE_ROWS);
    daily_forcing.daily_values(LAKE_DEPTH).fill(25.0);
    // A depth of 25 m lies above the top row. The queued key press lets the pause finish; the call
    // then shows one box, writes one main-window line and returns the top row's area, 2e6, without
    // recording a failure.
    scripted().queue_enter();
    EXPECT_EQ(la_func(3.0), 2e6);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error Calculating Lake Area");
    EXPECT_EQ(boxes[0].text,
              "la_func exited without setting Lake Area/This usually indicates a problem "
              "with the Lake Area versus Depth profile/Halt the model run and check the "
              "profile");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_EXCLAMATION);
    EXPECT_EQ(scripted().main_window_lines().size(), 1u);
    EXPECT_EQ(scripted().enter_waits(), 1);
    EXPECT_TRUE(scripted().failures().empty());
}

TEST_F(LakeGeometryTest, VolumesAreReadFromTheTablesAtTheModelTime) {
    for (int d = 1; d <= 365; ++d) {
        daily_forcing.daily_epilimnion_volume[static_cast<std::size_t>(d - 1)] = 10.0 * d;
        daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(d - 1)] = 5.0 * d;
    }
    // Volumes read the tables with day j at its midpoint j - 0.5: 41.5 is the middle of day 42,
    // giving 10 * 42 = 420, and one year later the hypolimnion gives 5 * 42.
    EXPECT_NEAR(epilimnion_volume(41.5), 420.0, 1e-9);
    EXPECT_NEAR(hypolimnion_volume(365.0 + 41.5), 210.0, 1e-9);
    // At time 0 the reading lies halfway between day 365 (3650) and day 1 (10).
    EXPECT_NEAR(epilimnion_volume(0.0), 0.5 * (3650.0 + 10.0), 1e-9);
    EXPECT_TRUE(scripted().boxes().empty());
}

TEST_F(LakeGeometryTest, NegativeHypolimnionVolumeIsReportedAndKept) {
    daily_forcing.daily_hypolimnion_volume.fill(-5.0);
    // The negative volume is returned unchanged, and each call shows its own box.
    EXPECT_EQ(hypolimnion_volume(0.0), -5.0);
    EXPECT_EQ(hypolimnion_volume(365.0 + 182.5), -5.0);  // month-of-year 6, not t
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The box reports the month-of-year rather than t (0 for time 0, 6 for 365 + 182.5), and its
    // text is padded with spaces to 255 characters.
    const std::string first = "time:      0.00000    Hyp_Vol:    -0.50000E+01";
    const std::string second = "time:      6.00000    Hyp_Vol:    -0.50000E+01";
    EXPECT_EQ(boxes[0].text, first + std::string(255 - first.size(), ' '));
    EXPECT_EQ(boxes[1].text, second + std::string(255 - second.size(), ' '));
    EXPECT_EQ(boxes[0].caption, "Error in Lake Volume");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_EXCLAMATION);
}

// For time t a rate uses the pair of table days ending at the day t rounds up to: 1.5 gives V(2) -
// V(1), while 1.0 exactly gives V(1) - V(365), and so does 0.4. 365 + 100.2 folds to 100.2 and
// gives V(101) - V(100). mixed_layer_depth_rate differs here, since for it 1.0 gives V(2) - V(1).
TEST_F(LakeGeometryTest, VolumeRatesAreDifferencesOfTableDays) {
    for (int d = 1; d <= 365; ++d) {
        daily_forcing.daily_epilimnion_volume[static_cast<std::size_t>(d - 1)] = 1.0 * d * d;
        daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(d - 1)] = -3.0 * d;
    }
    struct RateCase {
        double t;           // days
        double epilimnion;  // m^3/day
    };
    const RateCase cases[] = {
        {1.0, 1.0 - 365.0 * 365.0},                 // V(1) - V(365)
        {0.4, 1.0 - 365.0 * 365.0},                 // below position 1 as well
        {1.5, 4.0 - 1.0},                           // V(2) - V(1)
        {364.5, 365.0 * 365.0 - 364.0 * 364.0},     // V(365) - V(364)
        {365.0 + 100.2, 101.0 * 101.0 - 100.0 * 100.0},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(epilimnion_volume_rate(c.t), c.epilimnion);
    }
    // With a hypolimnion table of -3d, the year-end pair at 1.0 gives -3 - (-1095).
    EXPECT_EQ(hypolimnion_volume_rate(1.0), -3.0 + 3.0 * 365.0);
    EXPECT_EQ(hypolimnion_volume_rate(1.5), -3.0);
}

}  // namespace
