// Markers, error bars, filled boxes and legend cells on the recording surface.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/graph_window.h"
#include "charts/legend.h"
#include "charts/markers.h"
#include "tests/charts/chart_log.h"
#include "tests/support/scripted_platform.h"

namespace charts {
namespace {

using Log = std::vector<std::string>;

class Marks : public test_support::ScriptedPlatformTest {
protected:
    // Maps the window onto the surface unflipped, then empties the log so each test's expectations
    // start at its own drawing calls.
    void SetUp() override {
        chart_surface().set_window(false, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT);
        surface().clear_log();
    }
};

TEST_F(Marks, EveryMarkerMatchesItsGoldenLog) {
    // Each of the twelve markers, 0 to 11, sits 1000 units apart along one row at size 9.
    for (int marker = 0; marker <= 11; ++marker) draw_marker(1000 * marker, 500, marker, 9);
    testing::expect_golden_log("markers", surface().log_text());
}

TEST_F(Marks, FillStylesSetTheirMasks) {
    const Log expected = {"fillmask 0000000000000000", "fillmask 0000000000000000",
                          "fillmask FFFFFFFFFFFFFFFF", "fillmask 0204081020408001",
                          "fillmask 4020100804020180", "fillmask 2850A04182050A14",
                          "fillmask 140A058241A05028"};
    // Every style from -1 to 7 returns CHART_OK, but only seven masks are logged: one each for
    // styles 0 to 6.
    for (int style = -1; style <= 7; ++style) EXPECT_EQ(set_fill_style(style), CHART_OK);
    EXPECT_EQ(surface().log(), expected);  // -1 and 7 keep the mask
}

TEST_F(Marks, FilledBoxBlanksItselfUnlessSolid) {
    // A negative height goes down from y: 20 + (-50) gives the far corner at -30. The patterned
    // style first blanks the box with a solid fill in colour 0, then draws the pattern and the
    // outline.
    draw_filled_box(10, 20, 100, -50, 4, 12);
    EXPECT_EQ(surface().log(),
              (Log{"colour 0", "fillmask FFFFFFFFFFFFFFFF", "rect 3 10 20 110 -30", "colour 12",
                   "fillmask 4020100804020180", "rect 3 10 20 110 -30", "rect 2 10 20 110 -30"}));
    surface().clear_log();
    // Style 2 logs the solid mask, and no blanking pass comes before it.
    draw_filled_box(10, 20, 100, 50, 2, 12);
    EXPECT_EQ(surface().log(), (Log{"colour 12", "fillmask FFFFFFFFFFFFFFFF",
                                    "rect 3 10 20 110 70", "rect 2 10 20 110 70"}));
}

TEST_F(Marks, ErrorBarKinds) {
    // Kind 1 draws the two stems from 300 to 200 and to 400, each capped by a line from 420 to 580
    // about x = 500.
    draw_error_bar(500, 300, 400, 200, 1, 5);
    EXPECT_EQ(surface().records("line"), (Log{"line 500 300 500 200", "line 420 200 580 200",
                                              "line 500 300 500 400", "line 420 400 580 400"}));
    surface().clear_log();
    draw_error_bar(500, 300, 400, 200, 0, 5);
    // Kinds 0 and 3 draw no lines.
    draw_error_bar(500, 300, 400, 200, 3, 5);
    EXPECT_TRUE(surface().records("line").empty());
}

// One legend cell: the entry's number, the entry count, the expected box edges and the expected
// text position.
struct CellCase {
    int entry;
    int entries;
    double box_left;
    double box_right;
    double box_bottom;
    double text_x;
    double text_y;  // font 2, 14 px high: 112 units above the row's centre line
};

class LegendCells : public Marks, public ::testing::WithParamInterface<CellCase> {};

TEST_P(LegendCells, FollowTheGrid) {
    const CellCase& c = GetParam();
    select_chart_font(2);
    DataRange range;
    range.title = "Range";
    range.line_style = 1;
    range.marker = 5;
    // Every cell's box top is expected at 7008, and the title is padded with 15 blanks to the last
    // argument's width.
    draw_legend_entry(16, 16, c.entry, c.entries, range, 15);
    const Log rects = surface().records("rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], "rect 2 " + platform::log_number(c.box_left) + " 7008 " +
                            platform::log_number(c.box_right) + " " +
                            platform::log_number(c.box_bottom));
    const auto texts = testing::logged_texts(surface());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, c.text_x);
    EXPECT_EQ(texts[0].y, c.text_y);
    EXPECT_EQ(texts[0].text, std::string("Range") + std::string(15, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Grid, LegendCells,
    ::testing::Values(CellCase{1, 1, 3870, 6370, 7368, 4270, 7076},
                      CellCase{4, 4, 120, 10120, 7368, 8020, 7076},
                      CellCase{4, 5, 1370, 8870, 7728, 1770, 7436},
                      CellCase{6, 6, 1370, 8870, 7728, 6770, 7436},
                      CellCase{7, 7, 120, 10120, 7728, 5520, 7436}));

TEST_F(Marks, LegendCellShowsLineAndMarkerOrFillBox) {
    DataRange range;
    range.line_style = 2;
    range.line_colour = 4;
    range.marker = 5;
    range.marker_colour = 6;
    draw_legend_entry(16, 16, 1, 1, range, 15);
    const auto lines = testing::logged_lines(surface());
    ASSERT_EQ(lines.size(), 3u);  // the line sample and the plus
    EXPECT_EQ(lines[0].x0, 4030);
    EXPECT_EQ(lines[0].x1, 4030 + 272);
    EXPECT_EQ(lines[0].y0, 7008 + 180);
    EXPECT_EQ(lines[1].x0, 4030 + 120 - 64);

    surface().clear_log();
    range.fill_style = 5;
    range.fill_colour = 3;
    draw_legend_entry(16, 16, 1, 1, range, 15);
    EXPECT_TRUE(surface().records("line").empty());
    const Log rects = surface().records("rect");
    ASSERT_EQ(rects.size(), 4u);
    // The last rectangle is the fill sample, a 160-unit square from (4030, 7098).
    EXPECT_EQ(rects[3], "rect 2 4030 7098 4190 7258");
}

TEST_F(Marks, LegendEntriesOutsideTheGridDrawNothing) {
    DataRange range;
    // An entry count of 9, entry 0 and an entry past the count all draw nothing.
    draw_legend_entry(16, 16, 1, 9, range, 15);
    draw_legend_entry(16, 16, 0, 3, range, 15);
    draw_legend_entry(16, 16, 4, 3, range, 15);
    EXPECT_TRUE(surface().log().empty());
}

}  // namespace
}  // namespace charts
