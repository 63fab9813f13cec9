/*
 * Tests WindowMapping, which turns window coordinates into viewport coordinates, together with
 * pixel_at, which turns those into a pixel index. Cases cover the chart window on 640 by 480
 * pixels with y downwards and upwards, the default pixel units, refused windows, mapping a pixel
 * back to its corner, and positions that are not finite or lie far outside.
 */
#include "platform/window_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::PixelIndex;
using platform::ViewportSize;
using platform::WindowMapping;

constexpr ViewportSize MAIN_WINDOW = {640, 480};  // px

// Maps a window point through both steps.
PixelIndex pixel_of(const WindowMapping& mapping, double x, double y, ViewportSize size) {
    return platform::pixel_at(mapping.to_viewport(x, y, size), size);
}

struct MappingCase {
    const char* name;
    bool invert_y;
    double x, y;         // window units
    std::int64_t px, py;  // expected pixel
};

class ChartWindowMapping : public ::testing::TestWithParam<MappingCase> {};

// The chart window (0, 0)-(10240, 7680) on the main window's 640 x 480 px: 16 units a
// pixel; the far edges belong to the last column and row.
TEST_P(ChartWindowMapping, PutsEachPointInThePixelTheProgramDrawsIt) {
    const MappingCase& c = GetParam();
    WindowMapping mapping;
    ASSERT_TRUE(mapping.set_window(c.invert_y, 0, 0, 10240, 7680));
    const PixelIndex pixel = pixel_of(mapping, c.x, c.y, MAIN_WINDOW);
    EXPECT_EQ(pixel.x, c.px);
    EXPECT_EQ(pixel.y, c.py);
}

// With y upwards, y 0 is row 479 and 16 + 1e-9 is just over one pixel up, row 478, while x 16 -
// 1e-9 stays in column 0; x -8 is half a pixel left and floors to -1, not 0.
INSTANTIATE_TEST_SUITE_P(
    Corners, ChartWindowMapping,
    ::testing::Values(MappingCase{"upwards_origin", true, 0, 0, 0, 479},
                      MappingCase{"upwards_right_end", true, 10240, 0, 639, 479},
                      MappingCase{"upwards_top_right", true, 10240, 7680, 639, 0},
                      MappingCase{"upwards_one_pixel_in", true, 16, 16, 1, 479},
                      MappingCase{"upwards_just_below_one_pixel", true, 16 - 1e-9, 16 + 1e-9, 0, 478},
                      MappingCase{"downwards_origin", false, 0, 0, 0, 0},
                      MappingCase{"downwards_bottom_right", false, 10240, 7680, 639, 479},
                      MappingCase{"downwards_middle", false, 5120, 3840, 320, 240},
                      MappingCase{"left_of_the_viewport", false, -8, 0, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowMapping, BeforeAWindowTheUnitsArePixels) {
    const WindowMapping mapping;
    const PixelIndex pixel = pixel_of(mapping, 17.5, 9, {320, 200});
    EXPECT_EQ(pixel.x, 17);
    EXPECT_EQ(pixel.y, 9);
    // 320 is the right edge of a 320-pixel viewport and belongs to column 319.
    EXPECT_EQ(pixel_of(mapping, 320, 200, {320, 200}).x, 319);
}

TEST(WindowMapping, AWindowWithoutExtentIsRefusedAndTheOldOneKept) {
    WindowMapping mapping;
    ASSERT_TRUE(mapping.set_window(false, 0, 0, 10240, 7680));
    // A zero width, a zero height and an infinite edge are each refused; the old window still
    // gives 16 units a pixel, so 1600 and 800 become 100 and 50.
    EXPECT_FALSE(mapping.set_window(false, 5, 0, 5, 7680));
    EXPECT_FALSE(mapping.set_window(false, 0, 3, 10240, 3));
    EXPECT_FALSE(mapping.set_window(false, 0, 0, std::numeric_limits<double>::infinity(), 1));
    EXPECT_EQ(pixel_of(mapping, 1600, 800, MAIN_WINDOW).x, 100);
    EXPECT_EQ(pixel_of(mapping, 1600, 800, MAIN_WINDOW).y, 50);
}

TEST(WindowMapping, PixelsMapBackToTheWindowUnitsOfTheirCorner) {
    WindowMapping mapping;
    ASSERT_TRUE(mapping.set_window(true, 0, 0, 10240, 7680));
    // Pixel (10, 20) times 16 gives 160 across, and with y upwards 320 units below the top edge
    // 7680, which is 7360.
    const platform::WindowPoint corner = mapping.to_window({10, 20}, MAIN_WINDOW);
    EXPECT_DOUBLE_EQ(corner.x, 160);
    EXPECT_DOUBLE_EQ(corner.y, 7680 - 320);
}

TEST(WindowMapping, FarAndUndefinedPositionsStayOffTheViewport) {
    WindowMapping mapping;
    ASSERT_TRUE(mapping.set_window(false, 0, 0, 10240, 7680));
    // NaN and huge magnitudes must not wrap into the viewport when made a pixel index.
    EXPECT_LT(pixel_of(mapping, std::nan(""), 0, MAIN_WINDOW).x, 0);
    EXPECT_GT(pixel_of(mapping, 1e300, 0, MAIN_WINDOW).x, 639);
    EXPECT_LT(pixel_of(mapping, -1e300, 0, MAIN_WINDOW).x, 0);
}

}  // namespace
