/*
 * Checks the Qt raster surface pixel by pixel: each test draws through the surface's public calls
 * and then reads colour indices back with pixel_index or image. The calls covered are lines with a
 * 16-bit dash mask, the window-to-viewport mapping, clipping, rectangles, ellipses, polygons,
 * fonts and text. The helpers drawn_box and drawn_count scan the whole image and treat colour 0 as
 * unpainted, so every test builds its own fresh surface and relies on it starting at colour 0. One
 * test runs the raster and recording surfaces side by side, because scripted tests read positions
 * off the recording surface and expect them to match what the raster draws.
 */
#include "platform/qt/raster_fonts.h"
#include "platform/qt/raster_surface.h"
#include "platform/scripted/recording_surface.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::FillMask;
using platform::SHAPE_FILLED;
using platform::SHAPE_OUTLINE;
using platform::qt::RasterSurface;

constexpr int WHITE = 15;

struct Box {
    // The bounds start inverted so the first painted pixel sets all four; if nothing is painted
    // the box stays like this and width() and height() come out negative.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool operator==(const Box&) const = default;
};

// Lets GoogleTest print a Box as (x0,y0)-(x1,y1) in failure messages.
void PrintTo(const Box& box, std::ostream* out) {
    *out << "(" << box.x0 << "," << box.y0 << ")-(" << box.x1 << "," << box.y1 << ")";
}

// The pixels of the image that are not colour 0.
Box drawn_box(const RasterSurface& surface) {
    const QImage image = surface.image();
    Box box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Colour 0 is the background, so only other indices widen the box.
            if (image.pixelIndex(x, y) == 0) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}

// Counts over the whole image, not just the viewport, so pixels painted outside the viewport also
// count.
int drawn_count(const RasterSurface& surface) {
    const QImage image = surface.image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelIndex(x, y) != 0;
    return count;
}

// Reads the mask from its top bit down, one bit per pixel step, wrapping every 16 steps: step 0
// reads bit 15 and step 17 reads bit 14.
bool mask_bit(std::uint16_t mask, int step) { return (mask >> (15 - step % 16)) & 1; }

// --- Lines and masks ---

struct MaskedLineCase {
    const char* name;
    int x0, y0, x1, y1;  // px
    // Each is -1, 0 or 1 in the cases below, giving the pixel reached after each step from (x0,
    // y0).
    int dx, dy;          // pixel step along the line
};

class MaskedLine : public ::testing::TestWithParam<MaskedLineCase> {};

TEST_P(MaskedLine, SetsExactlyThePixelsOfTheMaskPattern) {
    const MaskedLineCase& line = GetParam();
    RasterSurface surface(64, 64);
    surface.set_colour(WHITE);
    surface.set_line_mask(0xEEEE);
    surface.move_to(line.x0, line.y0);
    surface.line_to(line.x1, line.y1);

    // A line lights one pixel per step along its longer axis: the across case, x 2 to 49, has 48
    // pixels, steps 0 to 47, each checked against the mask bit of its step.
    const int steps = std::max(std::abs(line.x1 - line.x0), std::abs(line.y1 - line.y0));
    int on_line = 0;
    for (int step = 0; step <= steps; ++step) {
        const int x = line.x0 + step * line.dx, y = line.y0 + step * line.dy;
        EXPECT_EQ(surface.pixel_index(x, y), mask_bit(0xEEEE, step) ? WHITE : 0)
            << "step " << step;
        on_line += mask_bit(0xEEEE, step);
    }
    // Comparing the total with the pixels the mask lights catches stray pixels that the per-step
    // checks never look at.
    EXPECT_EQ(drawn_count(surface), on_line) << "pixels off the line were set";
}

// The leftwards case makes step 0 the right-hand end point at x 49, so the pattern runs from where
// the line starts, not from its lower x.
INSTANTIATE_TEST_SUITE_P(
    Directions, MaskedLine,
    ::testing::Values(MaskedLineCase{"across", 2, 5, 49, 5, 1, 0},
                      MaskedLineCase{"leftwards", 49, 7, 2, 7, -1, 0},
                      MaskedLineCase{"down", 3, 1, 3, 40, 0, 1},
                      MaskedLineCase{"diagonal", 0, 0, 40, 40, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterSurfaceLines, MaskRunsOnAlongAChainAndRestartsAtAMove) {
    RasterSurface surface(64, 8);
    surface.set_colour(WHITE);
    surface.set_line_mask(0xF0F0);
    surface.move_to(0, 1);
    surface.line_to(5, 1);   // steps 0..5
    surface.line_to(20, 1);  // runs on from step 6
    // Because the chain continues the count, pixel x on row 1 takes the mask bit of step x, with
    // no restart at (5, 1), the point the two lines share.
    for (int x = 0; x <= 20; ++x) EXPECT_EQ(surface.pixel_index(x, 1), mask_bit(0xF0F0, x) ? WHITE : 0) << x;

    // After a move the count restarts, so x 6 is step 0 here, not step 6 of the earlier chain.
    surface.move_to(6, 3);
    surface.line_to(20, 3);  // starts the mask again
    for (int x = 6; x <= 20; ++x)
        EXPECT_EQ(surface.pixel_index(x, 3), mask_bit(0xF0F0, x - 6) ? WHITE : 0) << x;
}

TEST(RasterSurfaceLines, WindowUnitsMapOntoTheViewport) {
    RasterSurface surface(640, 480);
    surface.set_viewport(20, 30, 619, 429);  // 600 x 400 px
    // The window spans 10240 by 7680 units over 600 by 400 px, about 17.07 units per px across and
    // 19.2 down; positions come back in pixels from the viewport's corner, so (0, 0) reads as (0,
    // 0) even though the viewport starts at (20, 30).
    surface.set_window(false, 0, 0, 10240, 7680);
    struct Case {
        double x, y;
        int px, py;
    };
    // Just under 10240/600 still truncates to px 0 while exactly 10240/600 reaches px 1; 5120
    // lands on 300; the far edge 10240 would give 600 and is held to the last px, 599.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{10240.0 / 600 - 1e-9, 0, 0, 0},
                          Case{10240.0 / 600, 7680.0 / 400, 1, 1}, Case{5120, 3840, 300, 200},
                          Case{10240, 7680, 599, 399}}) {
        surface.move_to(c.x, c.y);
        EXPECT_EQ(surface.current_position().x, c.px) << c.x;
        EXPECT_EQ(surface.current_position().y, c.py) << c.y;
    }
    surface.set_window(true, 0, 0, 10240, 7680);  // y upwards
    // With y upwards, window y 0 is the bottom edge: it scales to 400, which is held to the last
    // row, 399.
    surface.move_to(0, 0);
    EXPECT_EQ(surface.current_position().y, 399);
    // move_to_pixel takes pixels directly and bypasses the window mapping, which is still set to y
    // upwards.
    surface.move_to_pixel(7, 9);
    EXPECT_EQ(surface.current_position().x, 7);
    EXPECT_EQ(surface.current_position().y, 9);
}

// The scripted tests read positions off the recording surface: it must place every point
// in the pixel the raster surface draws it in.
TEST(RasterSurfaceLines, TheRecordingSurfaceMapsAsTheRasterDraws) {
    RasterSurface raster(640, 480);
    platform::RecordingSurface recording(640, 480);
    for (platform::GraphicsSurface* surface : {static_cast<platform::GraphicsSurface*>(&raster),
                                               static_cast<platform::GraphicsSurface*>(&recording)}) {
        surface->set_viewport(0, 0, 639, 479);
        surface->set_window(true, 0, 0, 10240, 7680);
    }
    struct Case {
        double x, y;  // window units
        int px, py;
    };
    // With y upwards, 1248 becomes (7680 - 1248) * 480 / 7680 = 402, so y is flipped before
    // scaling; 7680/7 gives 6582.86 * 0.0625 = 411.4, truncated to 411; x 1300 gives 1300 * 640 /
    // 10240 = 81.25, truncated to 81.
    for (const Case& c : {Case{0, 0, 0, 479}, Case{10240, 0, 639, 479}, Case{10240, 7680, 639, 0},
                          Case{1300, 1248, 81, 402}, Case{10240.0 / 3, 7680.0 / 7, 213, 411}}) {
        raster.move_to(c.x, c.y);
        recording.move_to(c.x, c.y);
        EXPECT_EQ(raster.current_position().x, c.px) << c.x;
        EXPECT_EQ(raster.current_position().y, c.py) << c.y;
        EXPECT_EQ(recording.current_position().x, c.px) << c.x;
        EXPECT_EQ(recording.current_position().y, c.py) << c.y;
    }
    // Draws along window y 0 to confirm that the raster really paints the bottom row at both ends,
    // not only that it reports those positions.
    raster.set_colour(WHITE);
    raster.move_to(0, 0);
    raster.line_to(10240, 0);
    EXPECT_EQ(raster.pixel_index(0, 479), WHITE);
    EXPECT_EQ(raster.pixel_index(639, 479), WHITE);
}

TEST(RasterSurfaceLines, ClipsToTheViewportWhateverTheEndPoints) {
    RasterSurface surface(100, 100);
    // With no window set, coordinates are pixels from the viewport corner, so y 5 lands on image
    // row 15.
    surface.set_viewport(10, 10, 29, 29);
    surface.set_colour(WHITE);
    // End points a million million px out must still clip to the viewport's 20 columns, x 10 to
    // 29.
    surface.move_to(-1e12, 5);
    surface.line_to(1e12, 5);  // across the viewport, far beyond both sides
    // A NaN end point draws nothing, so the box holds only the row-15 line.
    surface.move_to(std::nan(""), 0);
    surface.line_to(5, 5);     // not a number: nothing
    EXPECT_EQ(drawn_box(surface), (Box{10, 15, 29, 15}));
}

TEST(RasterSurfaceLines, ClearFillsOnlyTheViewportWithColourZero) {
    RasterSurface surface(40, 40);
    surface.set_colour(WHITE);
    // Paints the whole 40 by 40 image so that the cleared area shows up as the only colour-0
    // pixels.
    surface.rectangle(SHAPE_FILLED, 0, 0, 39, 39);
    surface.set_viewport(10, 10, 19, 19);
    surface.clear_viewport();
    // Only the 10 by 10 viewport turns to 0; the 1500 pixels outside it stay white.
    EXPECT_EQ(drawn_count(surface), 40 * 40 - 10 * 10);
    EXPECT_EQ(surface.pixel_index(10, 10), 0);
    EXPECT_EQ(surface.pixel_index(9, 10), WHITE);
}

TEST(RasterSurfaceLines, ReportsOnlyTheChangedArea) {
    RasterSurface surface(200, 100);
    std::vector<QRect> changes;
    surface.set_change_listener([&changes](const QRect& changed) { changes.push_back(changed); });
    surface.move_to(10, 20);
    surface.line_to(30, 25);
    surface.set_colour(3);  // no pixels: no report
    ASSERT_EQ(changes.size(), 1u);
    // The single report is the line's bounding rectangle in image pixels, with corners (10, 20)
    // and (30, 25) inclusive.
    EXPECT_EQ(changes[0], QRect(QPoint(10, 20), QPoint(30, 25)));
    // Removes the listener, which refers to changes, before the locals go out of scope; changes is
    // destroyed before surface.
    surface.set_change_listener(nullptr);
}

// --- Shapes ---

TEST(RasterSurfaceShapes, FilledRectangleRepeatsTheEightByEightFillMask) {
    // Eight rows of 8 bits; image row y uses pattern row y % 8.
    const FillMask diagonal = {0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x01};
    RasterSurface surface(64, 64);
    surface.set_colour(WHITE);
    surface.set_fill_mask(diagonal);
    surface.rectangle(SHAPE_FILLED, 3, 5, 40, 30);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 3 && x <= 40 && y >= 5 && y <= 30;
            // The pattern is indexed by absolute image x and y, not by offsets from the
            // rectangle's corner: x 3 reads bit 7 - 3 = 4 of its row.
            const bool bit = (diagonal[y % 8] >> (7 - x % 8)) & 1;
            ASSERT_EQ(surface.pixel_index(x, y), inside && bit ? WHITE : 0) << x << "," << y;
        }
    }
}

TEST(RasterSurfaceShapes, OutlinedRectangleDrawsItsFourEdges) {
    RasterSurface surface(64, 64);
    surface.set_colour(WHITE);
    surface.rectangle(SHAPE_OUTLINE, 5, 6, 20, 30);
    // The outline covers columns 5 to 20 (16 px) and rows 6 to 30 (25 px): two rows of 16 plus two
    // columns of 25, less their 2 corner pixels each, gives 32 + 46 = 78.
    EXPECT_EQ(drawn_count(surface), 2 * 16 + 2 * 23);
    EXPECT_EQ(surface.pixel_index(12, 6), WHITE);
    EXPECT_EQ(surface.pixel_index(20, 18), WHITE);
    // A point in the middle stays 0, so the outline is not filled.
    EXPECT_EQ(surface.pixel_index(12, 18), 0);
}

TEST(RasterSurfaceShapes, OutlinedEllipseFollowsTheCurve) {
    RasterSurface surface(100, 100);
    surface.set_colour(WHITE);
    surface.ellipse(SHAPE_OUTLINE, 10, 20, 70, 60);  // centre (40, 40), radii 30 and 20
    const QImage image = surface.image();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (image.pixelIndex(x, y) == 0) continue;
            // Scales each painted pixel into unit-circle terms; on the curve hypot(u, v) is 1, and
            // 6 % leeway covers pixel rounding.
            const double u = (x - 40) / 30.0, v = (y - 40) / 20.0;
            EXPECT_NEAR(std::hypot(u, v), 1.0, 0.06) << x << "," << y;
        }
    }
    // The four ends of the axes must be painted, so the curve reaches its box on every side.
    for (auto [x, y] : {std::pair{10, 40}, {70, 40}, {40, 20}, {40, 60}}) {
        EXPECT_EQ(image.pixelIndex(x, y), WHITE) << x << "," << y;
    }
    // The box is inclusive at both corners, so the ellipse spans 61 by 41 pixels and no more.
    EXPECT_EQ(drawn_box(surface), (Box{10, 20, 70, 60}));
}

TEST(RasterSurfaceShapes, FilledEllipseCoversItsInterior) {
    RasterSurface surface(100, 100);
    surface.set_colour(5);
    surface.ellipse(SHAPE_FILLED, 10, 20, 70, 60);
    EXPECT_EQ(surface.pixel_index(40, 40), 5);
    EXPECT_EQ(surface.pixel_index(12, 22), 0);  // outside, in the box's corner
    // The expected area is pi * 30 * 20, about 1885 pixels, give or take 6 %, about 113.
    EXPECT_NEAR(drawn_count(surface), 3.14159 * 30 * 20, 0.06 * 3.14159 * 30 * 20);
}

TEST(RasterSurfaceShapes, FilledPolygonCoversTheTriangle) {
    RasterSurface surface(64, 64);
    surface.set_colour(WHITE);
    // A right triangle with its right angle at (10, 10) and legs of 40 px.
    const std::array<platform::WindowPoint, 3> corners = {{{10, 10}, {50, 10}, {10, 50}}};
    surface.polygon(SHAPE_FILLED, corners);
    EXPECT_EQ(surface.pixel_index(10, 10), WHITE);
    EXPECT_EQ(surface.pixel_index(20, 20), WHITE);
    EXPECT_EQ(surface.pixel_index(50, 10), WHITE);
    // (40, 40) lies beyond the hypotenuse x + y = 60.
    EXPECT_EQ(surface.pixel_index(40, 40), 0);
    // Rows 10 to 50 hold 41, 40, ... down to 1 pixels, summing to 41 * 42 / 2 = 861; the 45-pixel
    // leeway covers how the hypotenuse rounds.
    const int area = 41 * 42 / 2;  // pixels on or under the hypotenuse
    EXPECT_NEAR(drawn_count(surface), area, 45);
    const Box box = drawn_box(surface);
    EXPECT_EQ(box.x0, 10);
    EXPECT_EQ(box.y1, 50);
}

TEST(RasterSurfaceShapes, OutlinedPolygonClosesItself) {
    RasterSurface surface(64, 64);
    surface.set_colour(WHITE);
    const std::array<platform::WindowPoint, 3> corners = {{{10, 10}, {50, 10}, {10, 50}}};
    surface.polygon(SHAPE_OUTLINE, corners);
    // (10, 30) lies on the edge from (10, 50) back to (10, 10), which only a closed outline draws.
    EXPECT_EQ(surface.pixel_index(10, 30), WHITE);  // the closing edge
    EXPECT_EQ(surface.pixel_index(30, 30), WHITE);  // the hypotenuse
    EXPECT_EQ(surface.pixel_index(20, 20), 0);
}

// --- Fonts and text ---

TEST(RasterSurfaceText, ChartFontsAreNumberedAndIllFormedOptionsRefused) {
    RasterSurface surface(64, 64);
    // Six chart fonts are registered; each select_font returns the number of the font its options
    // match.
    EXPECT_EQ(surface.init_fonts(), 6);
    EXPECT_EQ(surface.select_font("t'Courier New'h20w10"), 1);
    // Trailing spaces after the options still match font 6.
    EXPECT_EQ(surface.select_font("t'Arial'h11w5          "), 6);
    EXPECT_EQ(surface.select_font("t'Times New Roman'h26w13"), 3);
    const platform::FontInfo times = surface.font_info();
    // Options matching no registered font get the next free numbers, 7 then 8, and the same
    // options again return the existing 7 instead of adding a ninth.
    EXPECT_EQ(surface.select_font("t'Arial'h30"), 7);
    EXPECT_EQ(surface.select_font("t'Arial'h40"), 8);
    EXPECT_EQ(surface.select_font("t'Arial'h30"), 7);
    // Empty options, a size letter without digits, an unclosed or empty name, a repeated size and
    // an unknown letter each return -1.
    for (const char* bad : {"", "h20w", "t'Arial", "t''h20", "t'Arial'h20h20", "x20"}) {
        EXPECT_EQ(surface.select_font(bad), -1) << bad;
    }
    // Selecting font 3 again gives the height it had before, so the failed selects left it
    // unchanged.
    ASSERT_EQ(surface.select_font("t'Times New Roman'h26w13"), 3);
    EXPECT_EQ(surface.font_info().pixel_height, times.pixel_height);
}

TEST(RasterSurfaceText, FontsHaveTheirOptionSizes) {
    struct Case {
        const char* options;
        int height, width;  // px
    };
    RasterSurface surface(64, 64);
    for (const Case& c : {Case{"t'Courier New'h20w10", 20, 10}, Case{"t'Courier New'h14w9", 14, 9},
                          Case{"t'Times New Roman'h16w8", 16, 8}, Case{"t'Arial'h24w12", 24, 12},
                          Case{"t'Arial'h11w5", 11, 5}}) {
        ASSERT_GT(surface.select_font(c.options), 0);
        const platform::FontInfo info = surface.font_info();
        EXPECT_EQ(info.type, 1) << c.options;
        // The font's pixel height and width must each be within 1 px of the option values.
        EXPECT_NEAR(info.pixel_height, c.height, 1) << c.options;
        EXPECT_NEAR(info.pixel_width, c.width, 1) << c.options;
    }
}

// The text cells of the main window and the text windows are 8 x 16 px.
TEST(RasterSurfaceText, TheCellFontFillsItsCell) {
    // Asserted first, so that fonts that fail to resolve show up here and not as wrong sizes
    // below.
    ASSERT_TRUE(platform::qt::font_for_options(platform::qt::CELL_FONT_OPTIONS).has_value());
    const QFont font = platform::qt::cell_font();
    // The height must be exactly 16, since cells are 16 px tall; the width may be 1 px off either
    // way.
    EXPECT_EQ(platform::qt::font_cell_height(font), 16);
    EXPECT_NEAR(platform::qt::font_average_width(font), 8, 1);
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
}

TEST(RasterSurfaceText, ExtentGrowsWithTheText) {
    RasterSurface surface(64, 64);
    ASSERT_GT(surface.select_font("t'Arial'h24w12"), 0);
    const int one = surface.text_extent("8"), two = surface.text_extent("88");
    EXPECT_GT(one, 0);
    // Two equal digits measure within 1 px of twice one digit, so the extent has no fixed part
    // beyond rounding.
    EXPECT_NEAR(two, 2 * one, 1);
    EXPECT_GT(surface.text_extent("88.5"), two);
    EXPECT_EQ(surface.text_extent(""), 0);
}

TEST(RasterSurfaceText, TextHangsBelowAndRightOfThePosition) {
    RasterSurface surface(200, 100);
    surface.set_colour(WHITE);
    ASSERT_GT(surface.select_font("t'Courier New'h20w10"), 0);
    // With no window or viewport set, (30, 40) is a pixel of the image.
    surface.move_to(30, 40);
    surface.out_text("Ex");
    const Box box = drawn_box(surface);
    // The position is the top-left of the text, so all the ink lies right of x 30 and below y 40,
    // within one font height and one extent.
    EXPECT_GE(box.x0, 30);
    EXPECT_GE(box.y0, 40);
    EXPECT_LT(box.y1, 40 + surface.font_info().pixel_height);
    EXPECT_LE(box.x1, 30 + surface.text_extent("Ex"));
    EXPECT_EQ(surface.current_position().x, 30) << "text leaves the position where it was";
}

TEST(RasterSurfaceText, UpwardsDirectionDrawsTheTextTurnedAQuarter) {
    RasterSurface across(200, 200), upwards(200, 200);
    for (RasterSurface* surface : {&across, &upwards}) {
        surface->set_colour(WHITE);
        ASSERT_GT(surface->select_font("t'Arial'h24w12"), 0);
        surface->move_to(60, 150);
    }
    across.out_text("Lake 1");
    // Direction (0, 1) is accepted, which shows as a status of 0.
    upwards.set_text_direction(0, 1);
    EXPECT_EQ(upwards.graphics_status(), 0);
    upwards.out_text("Lake 1");

    const int width = across.text_extent("Lake 1"), height = across.font_info().pixel_height;
    int drawn = 0;
    for (int v = 0; v < height; ++v) {
        for (int u = 0; u < width; ++u) {
            const int expected = across.pixel_index(60 + u, 150 + v);
            // Pixel (u, v) of the across text, with u along and v down, must land at (60 + v, 149
            // - u): the text runs up from row 149 with its top edge on column 60, so u 0, v 0 goes
            // to (60, 149).
            ASSERT_EQ(upwards.pixel_index(60 + v, 150 - 1 - u), expected) << u << "," << v;
            drawn += expected != 0;
        }
    }
    // Requires real ink, so the comparison cannot pass on two blank surfaces.
    EXPECT_GT(drawn, 50);
    // Equal counts mean the upward text paints nothing outside the turned rectangle just compared.
    EXPECT_EQ(drawn_count(upwards), drawn);
    const Box box = drawn_box(upwards);
    EXPECT_GT(box.height(), box.width());
}

TEST(RasterSurfaceText, OtherDirectionsAreRefusedWithAStatus) {
    RasterSurface surface(64, 64);
    // A direction other than across or upwards leaves a non-zero status, and a valid one sets it
    // back to 0.
    surface.set_text_direction(1, 1);
    EXPECT_NE(surface.graphics_status(), 0);
    surface.set_text_direction(1, 0);
    EXPECT_EQ(surface.graphics_status(), 0);
}

TEST(RasterSurfaceImage, WriteCellsBlanksEachCellAndSavesAsPng) {
    RasterSurface surface(80, 32);
    surface.set_colour(WHITE);
    // A white background makes blanked cells show up as colour 0.
    surface.rectangle(SHAPE_FILLED, 0, 0, 79, 31);
    // Cell (1, 1) of 8 by 16 px cells starts at pixel (8, 16); the two spaces span x 8 to 23 and
    // come out 0 along row 20, while x 7, in cell 0, keeps its white.
    surface.write_cells(1, 1, "  ", QFont("Liberation Mono"), 8, 16, WHITE);
    for (int x = 8; x < 24; ++x) EXPECT_EQ(surface.pixel_index(x, 20), 0) << x;
    EXPECT_EQ(surface.pixel_index(7, 20), WHITE);

    const QString path = QString(UDODA_ARTEFACT_DIR) + "/raster_surface_cells.png";
    // The file is written under UDODA_ARTEFACT_DIR and read back to check that its size matches
    // the 80 by 32 surface.
    ASSERT_TRUE(surface.save_png(path));
    EXPECT_EQ(QImage(path).size(), QSize(80, 32));
}

}  // namespace
