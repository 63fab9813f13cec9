// The graph window on the recording surface: region checks, the preparation, the line
// styles with their thick copies, circles and the chart fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_defaults.h"
#include "charts/graph_window.h"
#include "tests/support/scripted_platform.h"

namespace charts {
namespace {

using Log = std::vector<std::string>;

// Each test starts from the XY defaults and changes only the fields it checks.
class GraphWindow : public test_support::ScriptedPlatformTest {
protected:
    Graph default_xy_graph() {
        Graph graph;
        default_graph(XY, graph);
        return graph;
    }
};

// A region in pixels, and whether prepare_graph_window accepts it.
struct RegionCase {
    const char* name;
    int x0, y0, x1, y1;  // px
    bool accepted;
};

class RegionFit : public GraphWindow, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionFit, AcceptsRegionsReachingTheWindowEdgeAndNothingBeyond) {
    const RegionCase& c = GetParam();
    Graph graph = default_xy_graph();
    graph.region_x0 = c.x0;
    graph.region_y0 = c.y0;
    graph.region_x1 = c.x1;
    graph.region_y1 = c.y1;
    // The 640 x 480 window accepts edges up to 640 and 480 inclusive; an edge at 641 or 481, or a
    // negative edge, is refused.
    EXPECT_EQ(prepare_graph_window(graph), c.accepted);
    if (!c.accepted) {
        // A refused region sets no viewport.
        EXPECT_TRUE(surface().records("viewport").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionFit,
                         ::testing::Values(RegionCase{"Default", 0, 0, 639, 479, true},
                                           RegionCase{"ReachesWidth", 0, 0, 640, 480, true},
                                           RegionCase{"BeyondWidth", 0, 0, 641, 479, false},
                                           RegionCase{"BeyondHeight", 0, 0, 639, 481, false},
                                           RegionCase{"NegativeLeft", -1, 0, 639, 479, false},
                                           RegionCase{"NegativeTop", 0, -1, 639, 479, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphWindow, PreparesTheRegionInOrder) {
    Graph graph = default_xy_graph();
    graph.region_x0 = 20;
    graph.region_y0 = 30;
    graph.region_x1 = 620;
    graph.region_y1 = 430;
    graph.background_colour = 0;
    graph.graph_colour = 12;
    ASSERT_TRUE(prepare_graph_window(graph));
    // The steps run in this order: the pixel viewport, a clear, solid line and fill masks, window
    // coordinates of 10240 x 7680, a fill of the whole window in the background colour, and last
    // the graph colour, which stays current for later drawing.
    EXPECT_EQ(surface().log(), (Log{"viewport 20 30 620 430", "clear", "linemask FFFF",
                                    "fillmask FFFFFFFFFFFFFFFF", "window 0 0 0 10240 7680",
                                    "colour 0", "rect 3 0 0 10240 7680", "colour 12"}));
}

TEST_F(GraphWindow, ResetsTheConfigurationOnlyBeforeTheFirstDrawing) {
    platform::WindowConfig titled;
    scripted().read_window_config(titled);
    titled.title = "Time Series of VOC Concentration";
    // The test writes one config itself, so the preparation's reset is the second one written.
    scripted().write_window_config(titled);

    Graph graph = default_xy_graph();
    ASSERT_TRUE(prepare_graph_window(graph));
    const auto written = scripted().written_window_configs();
    ASSERT_EQ(written.size(), 2u);
    const platform::WindowConfig& reset = written.back();
    for (int field : {reset.pixel_width, reset.pixel_height, reset.text_columns, reset.text_rows,
                      reset.colours, reset.font_size}) {
        EXPECT_EQ(field, -1);
    }
    EXPECT_EQ(reset.title, titled.title);

    // Once the axes are drawn, or with reset_window false, no further config is written, so the
    // count stays at two.
    graph.axes_drawn = 1;
    ASSERT_TRUE(prepare_graph_window(graph));
    graph.axes_drawn = 0;
    graph.reset_window = false;
    ASSERT_TRUE(prepare_graph_window(graph));
    EXPECT_EQ(scripted().written_window_configs().size(), 2u);
}

TEST_F(GraphWindow, RefusedConfigurationResetDrawsNothing) {
    scripted().set_window_config_refused(true);
    // A refused reset makes the preparation fail before anything is drawn; when no reset is asked
    // for, the same refusal does not stop it.
    EXPECT_FALSE(prepare_graph_window(default_xy_graph()));
    EXPECT_TRUE(surface().log().empty());

    Graph graph = default_xy_graph();
    graph.reset_window = false;
    EXPECT_TRUE(prepare_graph_window(graph));
}

TEST_F(GraphWindow, ResetWindowConfigIgnoresARefusal) {
    scripted().set_window_config_refused(true);
    // reset_window_config writes its reset even when it is refused, and it reports nothing.
    reset_window_config();
    ASSERT_EQ(scripted().written_window_configs().size(), 1u);
    EXPECT_EQ(scripted().written_window_configs()[0].text_rows, -1);
}

TEST_F(GraphWindow, DefaultRegionHasSixteenUnitsPerPixel) {
    const Graph graph = default_xy_graph();
    // The default region of 640 x 480 px over 10240 x 7680 units gives 16 units per pixel.
    EXPECT_EQ(units_per_pixel_x(graph), 16);
    EXPECT_EQ(units_per_pixel_y(graph), 16);
    Graph results = graph;
    results.region_x0 = 20;
    results.region_x1 = 620;
    // Pixels 20 to 620 inclusive are 601 wide, which gives 10240 / 601 units per pixel.
    EXPECT_DOUBLE_EQ(units_per_pixel_x(results), 10240.0 / 601);
}

// A style number, the line mask it sets, and whether it reports a thick line.
struct StyleCase {
    int style;
    const char* mask;  // as the log prints it; nullptr: unchanged
    bool thick;
};

class LineStyles : public GraphWindow, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LineStyles, SetTheirMaskAndReportThickness) {
    const StyleCase& c = GetParam();
    // A mask of 0x1234 shows whether a style leaves the mask unchanged.
    chart_surface().set_line_mask(0x1234);
    surface().clear_log();
    EXPECT_EQ(set_line_style(c.style), c.thick);
    if (c.mask == nullptr) {
        EXPECT_TRUE(surface().log().empty());
        EXPECT_EQ(surface().line_mask(), 0x1234);
    } else {
        EXPECT_EQ(surface().log(), Log{std::string("linemask ") + c.mask});
    }
}

// Styles 1 to 5 set five masks; 6 to 10 set the same masks and report thick lines; 0, 11 and -1
// leave the mask as it was and report thin.
INSTANTIATE_TEST_SUITE_P(
    Styles, LineStyles,
    ::testing::Values(StyleCase{0, nullptr, false}, StyleCase{1, "FFFF", false},
                      StyleCase{2, "EEEE", false}, StyleCase{3, "ECEC", false},
                      StyleCase{4, "ECCC", false}, StyleCase{5, "AAAA", false},
                      StyleCase{6, "FFFF", true}, StyleCase{7, "EEEE", true},
                      StyleCase{8, "ECEC", true}, StyleCase{9, "ECCC", true},
                      StyleCase{10, "AAAA", true}, StyleCase{11, nullptr, false},
                      StyleCase{-1, nullptr, false}));

TEST_F(GraphWindow, ThickShallowLineIsDrawnAboveAndBelow) {
    // dx 1000 exceeds dy 500, so the two extra copies are shifted 16 units (one pixel) in y, first
    // by +16 and then by -16.
    draw_styled_line(8, 0, 0, 1000, 500);
    EXPECT_EQ(surface().records("line"),
              (Log{"line 0 0 1000 500", "line 0 16 1000 516", "line 0 -16 1000 484"}));
}

TEST_F(GraphWindow, ThickSteepLineIsDrawnRightAndLeft) {
    // dy 1000 exceeds dx 100, so the copies are shifted in x instead.
    draw_styled_line(6, 100, 0, 200, 1000);
    EXPECT_EQ(surface().records("line"),
              (Log{"line 100 0 200 1000", "line 116 0 216 1000", "line 84 0 184 1000"}));
}

TEST_F(GraphWindow, ThinLineIsDrawnOnce) {
    draw_styled_line(3, 10, 20, 30, 40);
    // A thin style sets its mask, moves to the start and draws the line once.
    EXPECT_EQ(surface().log(), (Log{"linemask ECEC", "move 10 20", "line 10 20 30 40"}));
}

TEST_F(GraphWindow, ThickCircleGetsASecondRadius) {
    // The thick copy adds 16 units to the radius: 100 becomes 116, which gives the bounding box
    // 5004..5236.
    draw_styled_circle(5120, 3640, 100, 6, platform::SHAPE_OUTLINE);
    EXPECT_EQ(surface().records("ellipse"),
              (Log{"ellipse 2 5020 3540 5220 3740", "ellipse 2 5004 3524 5236 3756"}));
    surface().clear_log();
    draw_styled_circle(0, 0, 64, 1, platform::SHAPE_FILLED);
    // A thin filled circle gives one ellipse over its bounding box.
    EXPECT_EQ(surface().records("ellipse"), Log{"ellipse 3 -64 -64 64 64"});
}

TEST_F(GraphWindow, ChartFontsAreSelectedByTheirOptionStrings) {
    const Log expected = {"font t'Courier New'h20w10 -> 1",     "font t'Courier New'h14w9 -> 2",
                          "font t'Times New Roman'h26w13 -> 3", "font t'Times New Roman'h16w8 -> 4",
                          "font t'Arial'h24w12 -> 5",           "font t'Arial'h11w5 -> 6",
                          "font t'Courier New'h20w10 -> 1",     "font t'Courier New'h20w10 -> 1"};
    // Fonts 0 and 7, outside the range 1 to 6, fall back to font 1; every selection returns a
    // positive number.
    for (int font : {1, 2, 3, 4, 5, 6, 0, 7}) EXPECT_GT(select_chart_font(font), 0);
    EXPECT_EQ(surface().log(), expected);
}

TEST_F(GraphWindow, FontHeightFallsBackToSixteenForOutlineFonts) {
    select_chart_font(3);
    // Font 3 reports 26 px. A reported height of zero falls back to 16 for an outline font, while
    // after set_font_type(0) the zero is kept.
    EXPECT_EQ(current_font_height(), 26);
    surface().set_zero_font_height(true);
    EXPECT_EQ(current_font_height(), 16);
    surface().set_font_type(0);
    EXPECT_EQ(current_font_height(), 0);  // a bitmap font's height is taken as reported
}

TEST_F(GraphWindow, MoveToPointMovesTheDrawingPosition) {
    // The point is given in window units and logged unchanged.
    EXPECT_EQ(move_to_point(1300, 6032), CHART_OK);
    EXPECT_EQ(surface().log(), Log{"move 1300 6032"});
}

}  // namespace
}  // namespace charts
