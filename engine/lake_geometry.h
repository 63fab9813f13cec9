#pragma once
// The lake's geometry from its area-depth profile (lake_profile): the daily layer-volume
// tables, and the surface area, layer volumes and volume rates at a model time t (days).
//
// Segment i (1 to N - 1) of a profile of N rows is the water between rows i and i + 1;
// a level x lies in segment i when z(i+1) < x <= z(i). A segment's volume is a conical
// frustum between the radii of its two areas; the surface area is interpolated linearly
// in the level.

// The value of pi with which areas become radii and radii areas again.
inline constexpr double PROFILE_PI = 3.141592856;

// The geometry of one profile segment, built afresh by every LakeVol call.
struct ProfileSegment {
    double top_radius;     // m, sqrt(A(i) / PROFILE_PI)
    double bottom_radius;  // m, sqrt(A(i+1) / PROFILE_PI)
    double thickness;      // m, z(i) - z(i+1)
    double wall_angle;     // radians, atan(thickness / (top - bottom radius)); 0 for a cylinder
};

// Volume (m^3) of the slice of one segment between the heights b and b + h (m) above the
// segment's lower end: a cylinder when the radii are equal, else the difference of two
// cones with the segment's wall angle.
double frustum_slice_volume(double top_radius, double bottom_radius, double thickness,
                            double h, double b, double wall_angle);

// Rebuilds daily_epilimnion_volume and daily_hypolimnion_volume from the profile and the
// daily lake depth (LD) and mixed-layer depth (MLD). A profile whose area grows with depth
// is refused with the "LakeVol Calculation Failure" box, leaving both tables unchanged.
// A day is stratified when 0 < MLD < LD; every other day counts as fully mixed (the
// epilimnion reaches the bottom). A day whose lake depth lies in no segment (0 or less,
// above the first level, not a number) gets two empty layers.
void LakeVol();

// Lake surface area (m^2) at t. A lake depth that lies in no segment shows the "Error
// Calculating Lake Area" box, waits for Enter in the main window and gives the area of
// the first profile row (0 for a profile without rows). Must not run on the GUI thread.
double la_func(double t);

// Layer volumes (m^3) at t from the daily volume tables. A negative hypolimnion volume
// shows the "Error in Lake Volume" box and is returned unchanged.
double epilimnion_volume(double t);
double hypolimnion_volume(double t);

// Day-to-day changes of the layer volumes (m^3/day) at t: over the day position
// [k, k + 1) the difference of table days k + 1 and k; at or below position 1 the
// difference of day 1 and day 365.
double epilimnion_volume_rate(double t);
double hypolimnion_volume_rate(double t);
