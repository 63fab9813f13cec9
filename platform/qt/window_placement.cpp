#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace platform::qt {

namespace {

constexpr int GAP = 4;  // px between a window and the region it stands beside

QRect bounding(const std::vector<QRect>& regions) {
    QRect all;
    for (const QRect& region : regions) all |= region;
    return all;
}

// px^2 of the regions that `place` covers.
long long covered(const QRect& place, const std::vector<QRect>& regions) {
    long long area = 0;
    for (const QRect& region : regions) {
        const QRect common = place & region;
        area += static_cast<long long>(common.width()) * common.height();
    }
    return area;
}

// The places beside `bound`, in the order they are tried: below, above, right, left.
std::array<QRect, 4> beside(const QRect& usual, const QRect& bound, const QRect& screen) {
    const QRect across = moved_inside(usual, screen);
    QRect below = across, above = across, right = across, left = across;
    below.moveTop(bound.bottom() + 1 + GAP);
    above.moveBottom(bound.top() - 1 - GAP);
    right.moveLeft(bound.right() + 1 + GAP);
    left.moveRight(bound.left() - 1 - GAP);
    return {below, above, right, left};
}

}  // namespace

QRect moved_inside(QRect window, const QRect& area) {
    window.setSize(window.size().boundedTo(area.size()));
    window.moveLeft(std::clamp(window.left(), area.left(), area.right() + 1 - window.width()));
    window.moveTop(std::clamp(window.top(), area.top(), area.bottom() + 1 - window.height()));
    return window;
}

Placement place_clear_of(const QRect& usual, const std::vector<QRect>& regions, const QRect& screen) {
    const QRect start = moved_inside(usual, screen);
    if (covered(start, regions) == 0) return {start, true};
    const std::array<QRect, 4> places = beside(usual, bounding(regions), screen);
    for (const QRect& place : places) {
        if (screen.contains(place) && covered(place, regions) == 0) return {place, true};
    }
    Placement least{start, false};
    long long least_covered = covered(start, regions);
    for (const QRect& place : places) {
        const QRect on_screen = moved_inside(place, screen);
        const long long area = covered(on_screen, regions);
        if (area < least_covered) {
            least = {on_screen, false};
            least_covered = area;
        }
    }
    return least;
}

QRect available_screen_area(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

QRect usual_place(const QWidget& window, const QWidget* owner) {
    const QRect screen = available_screen_area(window);
    QRect place(QPoint(), window.frameGeometry().size());
    place.moveCenter(owner != nullptr ? owner->frameGeometry().center() : screen.center());
    return moved_inside(place, screen);
}

}  // namespace platform::qt
