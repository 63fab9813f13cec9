#pragma once
// Where a box or a dialog stands so that the windows it points at stay readable, and how
// a window is kept inside an area. Rectangles are in screen pixels and include a
// top-level window's frame.
//
// Rule: a window keeps its usual place (centred over its owner, moved onto the screen)
// when that place is clear of every region in view. Otherwise it stands beside the
// regions' bounding rectangle, a few pixels off: below it, else above, else to its
// right, else to its left, each as near to the usual place as the screen allows along
// the other axis; the first of these that lies wholly inside the screen's available area
// and clear of every region is taken. Where none is, the window is not clear: it takes
// the one of those places, moved onto the screen, that covers the least of the regions.

#include <QRect>

#include <vector>

class QWidget;

namespace platform::qt {

// `window` moved and, where it is larger, shrunk to lie wholly within `area`.
QRect moved_inside(QRect window, const QRect& area);

struct Placement {
    QRect place;
    bool clear = true;  // false: no place on the screen leaves every region uncovered
};

Placement place_clear_of(const QRect& usual, const std::vector<QRect>& regions, const QRect& screen);

// The usual place of top-level `window`: centred over `owner` (the screen when null) and
// moved onto the available area of the screen it is shown on.
QRect usual_place(const QWidget& window, const QWidget* owner);

// The available area of the screen `window` is shown on.
QRect available_screen_area(const QWidget& window);

}  // namespace platform::qt
