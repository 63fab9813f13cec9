// The placement rule of boxes and dialogs against the regions they point at.
#include "platform/qt/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::qt::place_clear_of;

// The area for every case; each result must lie wholly inside it.
const QRect SCREEN(0, 0, 1024, 768);

struct PlacementCase {
    std::string name;
    QRect usual;
    std::vector<QRect> regions;
    QRect expected;
    bool clear;
};

// A moved box keeps a gap of 4 from what it clears. The region {100, 100, 600, 300} ends at y 400,
// so the box goes to y 404. In the least-covering case, 224 = 100 + 120 + 4. A 200 x 100 box at
// (900, 700) is pulled back to (1024 - 200, 768 - 100) = (824, 668).
TEST(WindowPlacement, TakesTheFirstClearPlaceBesideTheRegionsElseTheLeastCovering) {
    const std::vector<PlacementCase> cases = {
        {"usual place clear: kept", {400, 300, 200, 100}, {{0, 0, 300, 200}}, {400, 300, 200, 100}, true},
        {"no regions: kept", {400, 300, 200, 100}, {}, {400, 300, 200, 100}, true},
        {"usual place off the screen: moved on", {900, 700, 200, 100}, {}, {824, 668, 200, 100}, true},
        {"below the region", {400, 300, 200, 100}, {{100, 100, 600, 300}}, {400, 404, 200, 100}, true},
        {"above, no room below", {400, 500, 200, 100}, {{100, 400, 600, 300}}, {400, 296, 200, 100}, true},
        {"right, no room below or above", {300, 300, 200, 300}, {{100, 100, 500, 600}}, {604, 300, 200, 300}, true},
        {"left, room only there", {700, 300, 200, 300}, {{300, 100, 724, 600}}, {96, 300, 200, 300}, true},
        {"below the bounding rectangle of two regions", {400, 100, 200, 100},
         {{0, 0, 500, 150}, {300, 100, 500, 200}}, {400, 304, 200, 100}, true},
        {"nowhere clear: least covering, on the screen", {100, 100, 540, 544}, {{50, 100, 660, 200}},
         {100, 224, 540, 544}, false},
    };
    for (const PlacementCase& c : cases) {
        const platform::qt::Placement placed = place_clear_of(c.usual, c.regions, SCREEN);
        EXPECT_EQ(placed.place, c.expected) << c.name;
        EXPECT_EQ(placed.clear, c.clear) << c.name;
        EXPECT_TRUE(SCREEN.contains(placed.place)) << c.name;
    }
}

TEST(WindowPlacement, AWindowLargerThanItsAreaIsShrunkToIt) {
    // The 700 x 600 window at y 50 overhangs the 600-high area by 50, so it moves up to y 0. The
    // 900 x 700 one is too large both ways and becomes the area itself.
    EXPECT_EQ(platform::qt::moved_inside({50, 50, 700, 600}, {0, 0, 800, 600}), QRect(50, 0, 700, 600));
    EXPECT_EQ(platform::qt::moved_inside({50, 50, 900, 700}, {0, 0, 800, 600}), QRect(0, 0, 800, 600));
    EXPECT_EQ(platform::qt::moved_inside({50, 50, 700, 600}, {0, 0, 1024, 768}), QRect(50, 50, 700, 600));
}

}  // namespace
