#include "engine/lake_geometry.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "platform/field_format.h"
#include "platform/numbers.h"
#include "platform/windowing.h"

namespace {

// Length of the text buffer a message box is built in (characters).
constexpr std::size_t BOX_TEXT_LENGTH = 255;

constexpr const char* GROWING_AREA_CAPTION = "LakeVol Calculation Failure";
constexpr const char* GROWING_AREA_TEXT =
    "Error in Lake Area versus Depth profile\n"
    "Lake Areas must stay constant or decrease with depth";
constexpr const char* NO_AREA_CAPTION = "Error Calculating Lake Area";
constexpr const char* NO_AREA_TEXT =
    "la_func exited without setting Lake Area/This usually indicates a problem with the "
    "Lake Area versus Depth profile/Halt the model run and check the profile";
constexpr const char* NO_AREA_PROMPT = " Press Enter to continue";
constexpr const char* NEGATIVE_VOLUME_CAPTION = "Error in Lake Volume";

int row_count(const LakeProfile& profile) { return static_cast<int>(profile.points.size()); }

// z(i), the level of row i (1-based) above the bottom (m).
double level(const LakeProfile& profile, int i) {
    return profile.points[static_cast<std::size_t>(i - 1)].level;
}

// A(i), the area of row i (1-based) (m^2).
double area(const LakeProfile& profile, int i) {
    return profile.points[static_cast<std::size_t>(i - 1)].area;
}

// The segment i with z(i+1) < x <= z(i), or 0 when no segment holds x.
int segment_holding(const LakeProfile& profile, double x) {
    for (int i = 1; i < row_count(profile); ++i) {
        if (level(profile, i + 1) < x && x <= level(profile, i)) return i;
    }
    return 0;
}

ProfileSegment make_segment(const LakeProfile& profile, int i) {
    ProfileSegment segment{};
    segment.top_radius = std::sqrt(area(profile, i) / PROFILE_PI);
    segment.bottom_radius = std::sqrt(area(profile, i + 1) / PROFILE_PI);
    segment.thickness = level(profile, i) - level(profile, i + 1);
    segment.wall_angle =
        segment.top_radius == segment.bottom_radius
            ? 0.0
            : std::atan(segment.thickness / (segment.top_radius - segment.bottom_radius));
    return segment;
}

// The segments of the profile, segment i at [i - 1]; false when the area grows with
// depth in any of them.
bool build_segments(const LakeProfile& profile, std::vector<ProfileSegment>& segments) {
    for (int i = 1; i < row_count(profile); ++i) {
        const ProfileSegment segment = make_segment(profile, i);
        if (segment.top_radius < segment.bottom_radius) return false;
        segments.push_back(segment);
    }
    return true;
}

// The layer volumes of one day, from the segments of one profile.
class DayVolumes {
public:
    DayVolumes(const LakeProfile& profile, const std::vector<ProfileSegment>& segments)
        : profile_(profile), segments_(segments), lowest_(row_count(profile) - 1) {}

    // Epilimnion and hypolimnion volumes (m^3) for lake depth ld and mixed-layer depth
    // mld (m).
    void compute(double ld, double mld, double& epilimnion, double& hypolimnion) const {
        epilimnion = 0.0;
        hypolimnion = 0.0;
        const int s = segment_holding(profile_, ld);
        if (s == 0) return;  // the profile holds no water at this lake depth
        if (!(mld >= 0.0 && mld < ld)) mld = 0.0;  // counts as fully mixed
        const double thermocline = ld - mld;       // Hh, m above the bottom
        const int k = thermocline < ld ? segment_holding(profile_, thermocline) : 0;
        const double e = (mld == 0.0 || k == 0) ? ld : mld;  // epilimnion thickness (m)
        const double q = ld - e;                              // hypolimnion height (m)
        if (k == 0) {
            epilimnion = epilimnion_slices(s, lowest_, ld, e, q);
        } else {
            epilimnion = epilimnion_slices(s, k, ld, e, q);
            hypolimnion = hypolimnion_slices(k, q);
        }
    }

private:
    double z(int i) const { return level(profile_, i); }

    // Slice of segment i of height h starting b above its lower end (m^3).
    double slice(int i, double h, double b) const {
        const ProfileSegment& g = segments_[static_cast<std::size_t>(i - 1)];
        return frustum_slice_volume(g.top_radius, g.bottom_radius, g.thickness, h, b,
                                    g.wall_angle);
    }

    // The epilimnion from the surface ld in segment s down through thickness e to its
    // lowest segment j; q is the hypolimnion height below it.
    double epilimnion_slices(int s, int j, double ld, double e, double q) const {
        if (s == j) return slice(s, e, q - z(s + 1));
        const double top_height = ld - z(s + 1);
        double volume = slice(s, top_height, 0.0);
        double taken = top_height;
        for (int i = s + 1; i < j; ++i) {
            const double height = z(i) - z(i + 1);
            volume += slice(i, height, 0.0);
            taken += height;
        }
        const double rest = e - taken;
        return volume + slice(j, rest, z(j) - rest - z(j + 1));
    }

    // The hypolimnion of height q from the bottom up to the thermocline in segment k.
    double hypolimnion_slices(int k, double q) const {
        double volume = 0.0;
        for (int i = lowest_; i > k; --i) {
            const double height = z(i) - z(i + 1);
            volume += slice(i, height, 0.0);
            q -= height;
        }
        return volume + slice(k, q, 0.0);
    }

    const LakeProfile& profile_;
    const std::vector<ProfileSegment>& segments_;
    int lowest_;  // N - 1, the bottom segment
};

// Rate of a daily volume table at t: the difference of the two table days around the
// day position (m^3/day).
double volume_table_rate(const DayTable& table, double t) {
    const double d = day_of_year(t);
    if (d > 1.0 && d < DAYS_PER_YEAR) {
        const auto k = static_cast<std::size_t>(std::trunc(d));  // day k at [k - 1]
        return table[k] - table[k - 1];
    }
    return table[0] - table[DAYS_PER_YEAR - 1];
}

double volume_table_at(const DayTable& table, double t) {
    return interpolate_daily_table(table, month_of_year(t), DAYS_PER_YEAR);
}

void report_negative_hypolimnion(double t, double volume) {
    const std::string text = platform::format_record(
        "(A,F12.5,A,E15.5)", {"time: ", month_of_year(t), "    Hyp_Vol: ", volume});
    platform::windowing().message_box(platform::blank_padded(text, BOX_TEXT_LENGTH),
                                      NEGATIVE_VOLUME_CAPTION, platform::MESSAGE_EXCLAMATION);
}

}  // namespace

double frustum_slice_volume(double top_radius, double bottom_radius, double thickness,
                            double h, double b, double wall_angle) {
    if (top_radius == bottom_radius) return PROFILE_PI * (top_radius * top_radius) * h;
    const double narrowing = top_radius - bottom_radius;  // m
    const double rb = bottom_radius + b * narrowing / thickness;        // m, slice bottom
    const double rt = bottom_radius + (h + b) * narrowing / thickness;  // m, slice top
    const double ab = PROFILE_PI * (rb * rb);  // m^2
    const double at = PROFILE_PI * (rt * rt);  // m^2
    const double third = single(1.0f / 3.0f);
    const double slope = std::tan(wall_angle);
    return (at * third) * (rt * slope) - (ab * third) * (rb * slope);
}

void LakeVol() {
    const LakeProfile& profile = lake_profile;
    std::vector<ProfileSegment> segments;
    if (!build_segments(profile, segments)) {
        platform::windowing().message_box(GROWING_AREA_TEXT, GROWING_AREA_CAPTION,
                                          platform::MESSAGE_EXCLAMATION);
        return;
    }
    const DayVolumes day_volumes(profile, segments);
    const DayTable& lake_depths = daily_forcing.daily_values(LAKE_DEPTH);
    const DayTable& mixed_depths = daily_forcing.daily_values(MIXED_LAYER_DEPTH);
    for (std::size_t d = 0; d < lake_depths.size(); ++d) {
        day_volumes.compute(lake_depths[d], mixed_depths[d],
                            daily_forcing.daily_epilimnion_volume[d],
                            daily_forcing.daily_hypolimnion_volume[d]);
    }
}

double la_func(double t) {
    const LakeProfile& profile = lake_profile;
    const double ld = lake_depth(t);
    const int i = segment_holding(profile, ld);
    if (i != 0) {
        const double top = level(profile, i);
        const double bottom = level(profile, i + 1);
        return area(profile, i) -
               (top - ld) / (top - bottom) * (area(profile, i) - area(profile, i + 1));
    }
    platform::WindowingBackend& windowing = platform::windowing();
    windowing.message_box(NO_AREA_TEXT, NO_AREA_CAPTION, platform::MESSAGE_EXCLAMATION);
    windowing.main_window_write_line(NO_AREA_PROMPT);
    windowing.main_window_wait_for_enter();
    return row_count(profile) > 0 ? area(profile, 1) : 0.0;
}

double epilimnion_volume(double t) {
    return volume_table_at(daily_forcing.daily_epilimnion_volume, t);
}

double hypolimnion_volume(double t) {
    const double volume = volume_table_at(daily_forcing.daily_hypolimnion_volume, t);
    if (volume < 0.0) report_negative_hypolimnion(t, volume);
    return volume;
}

double epilimnion_volume_rate(double t) {
    return volume_table_rate(daily_forcing.daily_epilimnion_volume, t);
}

double hypolimnion_volume_rate(double t) {
    return volume_table_rate(daily_forcing.daily_hypolimnion_volume, t);
}
