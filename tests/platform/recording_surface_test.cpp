/*
 * Exercises RecordingSurface, a surface that draws nothing and instead appends one text line to a
 * log for each call. It keeps a current position and a window-to-pixel mapping, so the coordinates
 * in the log can be checked. The tests compare the whole log text and filter records by their
 * first word with records(). They also query the font, direction and status state that the calls
 * change, and check that log_number writes numbers that read back exactly.
 */
#include "platform/scripted/recording_surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::RecordingSurface;
using platform::WindowPoint;

TEST(RecordingSurface, RecordsOperationsInTheDocumentedFormat) {
    RecordingSurface surface;
    surface.set_viewport(0, 0, 639, 479);
    surface.set_window(false, 0, 0, 10240, 7680);
    surface.clear_viewport();
    surface.set_colour(4);
    surface.set_line_mask(0xEEEE);
    surface.set_fill_mask(platform::SOLID_FILL);
    surface.move_to(1300, 1248);
    // The logged line starts at the current position set by move_to, 1300 1248, so the record
    // holds both ends although only one is passed.
    surface.line_to(8940, 1248.5);
    surface.rectangle(platform::SHAPE_FILLED, 0, 0, 10240, 7680);
    surface.ellipse(platform::SHAPE_OUTLINE, 900, 400, 1100, 600);
    const std::vector<WindowPoint> triangle = {{1, 2}, {3, 4}, {5, 0.25}};
    surface.polygon(platform::SHAPE_FILLED, triangle);
    // At 16 window units a pixel, pixel (2, 3) is window position 32 48, which is where the text
    // record below is placed.
    surface.move_to_pixel(2, 3);
    surface.out_text("12.500");

    const std::string expected =
        "viewport 0 0 639 479\n"
        "window 0 0 0 10240 7680\n"
        "clear\n"
        "colour 4\n"
        "linemask EEEE\n"
        "fillmask FFFFFFFFFFFFFFFF\n"
        "move 1300 1248\n"
        "line 1300 1248 8940 1248.5\n"
        "rect 3 0 0 10240 7680\n"
        "ellipse 2 900 400 1100 600\n"
        "polygon 3 1,2 3,4 5,0.25\n"
        "movepixel 2 3\n"
        "text 32 48 \"12.500\"\n";
    EXPECT_EQ(surface.log_text(), expected);
    // records matches the whole first word, so only the single line record comes back.
    EXPECT_EQ(surface.records("line"), std::vector<std::string>{"line 1300 1248 8940 1248.5"});
    EXPECT_EQ(surface.records("move").size(), 1u);  // "movepixel" is its own kind
    surface.clear_log();
    EXPECT_TRUE(surface.log().empty());
}

TEST(RecordingSurface, MapsWindowUnitsOntoTheViewport) {
    RecordingSurface surface;
    surface.set_viewport(0, 0, 639, 479);
    surface.set_window(false, 0, 0, 10240, 7680);
    // 10240 units over 640 pixels and 7680 over 480 both give 16 units a pixel, so 1600 and 800
    // land on pixels 100 and 50.
    surface.move_to(1600, 800);  // 16 units per pixel
    EXPECT_EQ(surface.current_position().x, 100);
    EXPECT_EQ(surface.current_position().y, 50);

    surface.set_window(true, 0, 0, 640, 480);  // y upwards
    EXPECT_EQ(surface.to_pixel(0, 0).y, 479);  // the bottom edge belongs to the last row
    // In this window one unit is one pixel, so the top edge y 480 lands in row 0.
    EXPECT_EQ(surface.to_pixel(0, 480).y, 0);

    surface.set_window(false, 0, 0, 10240, 7680);
    // Going back, pixels 10 and 20 times 16 units give window position 160 and 320.
    surface.move_to_pixel(10, 20);
    EXPECT_DOUBLE_EQ(surface.window_position().x, 160);
    EXPECT_DOUBLE_EQ(surface.window_position().y, 320);
}

TEST(RecordingSurface, BeforeSetWindowTheUnitsArePixels) {
    // Without set_window the mapping is one unit a pixel, so 17 and 9 stay 17 and 9.
    RecordingSurface surface(320, 200);
    EXPECT_EQ(surface.pixel_width(), 320);
    surface.move_to(17, 9);
    EXPECT_EQ(surface.current_position().x, 17);
    EXPECT_EQ(surface.current_position().y, 9);
}

// One row of the font table; rows whose number is 0 or less skip the size checks and only expect
// the refusal.
struct FontCase {
    const char* options;
    int number;  // expected result of select_font
    int width;   // px
    int height;  // px
};

class FontSelection : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontSelection, ParsesTheOptionString) {
    const auto& c = GetParam();
    RecordingSurface surface;
    EXPECT_EQ(surface.select_font(c.options), c.number);
    if (c.number > 0) {
        EXPECT_EQ(surface.font_info().pixel_width, c.width);
        EXPECT_EQ(surface.font_info().pixel_height, c.height);
        // The extent is expected to be the character count times the font width, 3 * 10 = 30 for
        // the first row.
        EXPECT_EQ(surface.text_extent("abc"), 3 * c.width);
    }
}

// Each row runs on a fresh surface: the first six take numbers 1 to 6 and the Verdana and
// height-only rows both get 7. The order of h and w is free and trailing blanks pass, while an
// empty string, an unclosed quote, an h without a number, a repeated h and an unknown letter give
// -1.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontSelection,
    ::testing::Values(FontCase{"t'Courier New'h20w10", 1, 10, 20},
                      FontCase{"t'Courier New'h14w9      ", 2, 9, 14},
                      FontCase{"t'Times New Roman'h26w13", 3, 13, 26},
                      FontCase{"t'Times New Roman'h16w8", 4, 8, 16},
                      FontCase{"t'Arial'h24w12", 5, 12, 24},
                      FontCase{"t'Arial'h11w5", 6, 5, 11},
                      FontCase{"t'Verdana'w7h13", 7, 7, 13},
                      FontCase{"h30", 7, 8, 30},
                      FontCase{"", -1, 0, 0},
                      FontCase{"t'Arial", -1, 0, 0},
                      FontCase{"t'Arial'h", -1, 0, 0},
                      FontCase{"t'Arial'h12h12", -1, 0, 0},
                      FontCase{"t'Arial'x12", -1, 0, 0}));

TEST(RecordingSurface, FontNumbersAndFailuresAreStable) {
    RecordingSurface surface;
    EXPECT_EQ(surface.init_fonts(), 6);
    EXPECT_EQ(surface.select_font("t'Verdana'h10w5"), 7);
    // A typeface not seen before takes the next number, and asking for Verdana again returns the 7
    // it already got.
    EXPECT_EQ(surface.select_font("t'Tahoma'h10w5"), 8);
    EXPECT_EQ(surface.select_font("t'Verdana'h10w5"), 7);
    EXPECT_LT(surface.select_font("bad"), 0);
    EXPECT_EQ(surface.current_font(), 7);  // a failed selection keeps the font
    EXPECT_EQ(surface.records("font").back(), "font bad -> -1");
    EXPECT_EQ(surface.records("initfonts"), std::vector<std::string>{"initfonts -> 6"});
}

TEST(RecordingSurface, FontInfoTypeAndZeroHeightAreSettable) {
    RecordingSurface surface;
    surface.select_font("t'Arial'h24w12");
    // set_font_type and set_zero_font_height override what font_info reports without a new
    // selection.
    EXPECT_EQ(surface.font_info().type, 1);
    surface.set_font_type(0);
    surface.set_zero_font_height(true);
    EXPECT_EQ(surface.font_info().type, 0);
    EXPECT_EQ(surface.font_info().pixel_height, 0);
}

TEST(RecordingSurface, TextDirectionAndRotationFailure) {
    RecordingSurface surface;
    surface.set_text_direction(0, 1);
    EXPECT_EQ(surface.graphics_status(), 0);
    EXPECT_EQ(surface.direction_y(), 1);

    // After this only the horizontal direction (1, 0) still succeeds; a failure shows as a nonzero
    // graphics_status and as " failed" appended to the direction record.
    surface.set_rotation_fails(true);
    surface.set_text_direction(0, 1);
    EXPECT_NE(surface.graphics_status(), 0);
    surface.set_text_direction(1, 0);
    EXPECT_EQ(surface.graphics_status(), 0);
    surface.set_text_direction(2, 1);  // never drawable
    EXPECT_NE(surface.graphics_status(), 0);
    EXPECT_EQ(surface.records("direction"),
              (std::vector<std::string>{"direction 0 1", "direction 0 1 failed", "direction 1 0",
                                        "direction 2 1 failed"}));
}

TEST(RecordingSurface, LogNumbersReadBackExactly) {
    // Integral values get no decimal point and negative zero becomes 0, while 1/3 must still read
    // back as the same double.
    EXPECT_EQ(platform::log_number(1300), "1300");
    EXPECT_EQ(platform::log_number(-0.0), "0");
    EXPECT_EQ(platform::log_number(0.1), "0.1");
    EXPECT_EQ(platform::log_number(1234.5), "1234.5");
    EXPECT_EQ(std::stod(platform::log_number(1.0 / 3)), 1.0 / 3);
}

}  // namespace
