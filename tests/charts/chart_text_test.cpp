// Chart texts on the recording surface (fixed-pitch fonts: a text's extent is its
// characters times the font width): trimming, centring, alignment, upward and stacked
// texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_text.h"
#include "charts/graph_window.h"
#include "tests/support/scripted_platform.h"

namespace charts {
namespace {

using Log = std::vector<std::string>;

// The default region: 16 window units per pixel both ways.
constexpr double SX = 16;
constexpr double SY = 16;

class ChartText : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override {
        chart_surface().set_window(false, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT);
        select_chart_font(6);  // 5 x 11 px
        surface().clear_log();
    }
};

TEST_F(ChartText, CentredTextDropsItsBlanksAndCentresOnAPoint) {
    draw_text_centred(SX, SY, 1000, 1000, 500, 500, "  12.500  ");
    // 6 characters of 5 px: 480 units wide; 11 px high: 176 units.
    EXPECT_EQ(surface().log(), (Log{"move 760 412", "text 760 412 \"12.500\""}));
}

TEST_F(ChartText, CentredTextBetweenTwoEdges) {
    draw_text_centred(SX, SY, 0, 10240, 192, 192, "Graph");
    EXPECT_EQ(surface().records("text"), Log{"text 4920 104 \"Graph\""});
}

TEST_F(ChartText, AllBlankTextDrawsNothing) {
    draw_text_centred(SX, SY, 0, 100, 0, 100, "          ");
    draw_text_aligned(SX, SY, 0, true, 0, 100, "   ");
    draw_vertical_text_centred(SX, SY, 0, 100, 0, 100, "    ");
    draw_vertical_text_aligned(SX, SY, 0, false, 0, 100, "");
    EXPECT_TRUE(surface().log().empty());
}

TEST_F(ChartText, AlignedTextStartsOrEndsAtX) {
    draw_text_aligned(SX, SY, 1236, false, 6032, 6032, "   0.500      ");
    draw_text_aligned(SX, SY, 1236, true, 6032, 6032, "   0.500      ");
    EXPECT_EQ(surface().records("text"),
              (Log{"text 1236 5944 \"0.500\"", "text 836 5944 \"0.500\""}));
}

TEST_F(ChartText, VerticalTextRunsUpwardsCentredBetweenItsEdges) {
    draw_vertical_text_centred(SX, SY, 500, 500, 1248, 6032, " Y Axis ");
    // 6 characters of 5 px: 480 units long; its band of 11 px (176 units) about x 500.
    EXPECT_EQ(surface().log(), (Log{"direction 0 1", "move 412 3880", "text 412 3880 \"Y Axis\"",
                                    "direction 1 0"}));
}

TEST_F(ChartText, VerticalAlignedTextBandStartsOrEndsAtX) {
    draw_vertical_text_aligned(SX, SY, 1000, false, 3000, 3000, "12");
    draw_vertical_text_aligned(SX, SY, 1000, true, 3000, 3000, "12");
    EXPECT_EQ(surface().records("text"), (Log{"text 1000 3080 \"12\"", "text 824 3080 \"12\""}));
}

TEST_F(ChartText, VerticalTextIsStackedWhenRotationFails) {
    surface().set_rotation_fails(true);
    select_chart_font(1);  // 10 x 20 px
    surface().clear_log();
    draw_vertical_text_centred(SX, SY, 640, 640, 1248, 6032, "Days  ");
    // Stacked length: 4 characters x 20 px = 1280 units, from y 3000 down to y 4280;
    // the band of 20 px (320 units) about x 640.
    EXPECT_EQ(surface().records("direction"), (Log{"direction 0 1 failed", "direction 1 0"}));
    EXPECT_EQ(surface().records("move"), (Log{"move 480 4280", "move 480 3000"}));
    // One character a line from pixel (30, 187) down, 20 px apart, ending below the last.
    EXPECT_EQ(surface().records("movepixel"),
              (Log{"movepixel 30 187", "movepixel 30 207", "movepixel 30 227", "movepixel 30 247",
                   "movepixel 30 267"}));
    Log characters;
    for (const std::string& record : surface().records("text")) {
        characters.push_back(record.substr(record.find('"')));
    }
    EXPECT_EQ(characters, (Log{"\"D\"", "\"a\"", "\"y\"", "\"s\""}));
}

TEST_F(ChartText, VerticalTextLengthMeasuresStackedAndRotatedTexts) {
    select_chart_font(2);  // 9 x 14 px
    EXPECT_EQ(vertical_text_length("abc   ", true, true), 3 * 14);
    EXPECT_EQ(vertical_text_length("abc   ", true, false), 6 * 9);
}

TEST_F(ChartText, StackedTextCentresEachCharacterInTheFontWidth) {
    chart_surface().move_to_pixel(100, 50);
    surface().clear_log();
    draw_stacked_text("ab");
    EXPECT_EQ(surface().records("movepixel"),
              (Log{"movepixel 100 50", "movepixel 100 61", "movepixel 100 72"}));
}

}  // namespace
}  // namespace charts
