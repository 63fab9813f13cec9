/*
 * place_clear_of tries the usual place moved onto the screen, then the four places from beside,
 * scoring each with covered. usual_place and move_clear_of work on whole windows, adding or
 * removing frame_margins, which prefer the X11 extents when known. PlacedWithItsFrame watches its
 * window's show, move and resize events and, on X11, native events, calling place again while the
 * frame differs from the one last used; it stops watching once a placing found a frame.
 */
#include "platform/qt/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/qt/x11_frame.h"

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
    // Overlaps are summed per region, so where regions overlap each other that part counts more
    // than once.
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
    // Each candidate keeps across's other coordinate; with bound.bottom() 399 and GAP 4, below
    // starts at y = 404.
    below.moveTop(bound.bottom() + 1 + GAP);
    above.moveBottom(bound.top() - 1 - GAP);
    right.moveLeft(bound.right() + 1 + GAP);
    left.moveRight(bound.left() - 1 - GAP);
    return {below, above, right, left};
}

}  // namespace

QRect moved_inside(QRect window, const QRect& area) {
    window.setSize(window.size().boundedTo(area.size()));
    // After the size is capped, the upper bound is never below area.left(): area 0..1919 and width
    // 500 allow a left of at most 1420.
    window.moveLeft(std::clamp(window.left(), area.left(), area.right() + 1 - window.width()));
    window.moveTop(std::clamp(window.top(), area.top(), area.bottom() + 1 - window.height()));
    return window;
}

Placement place_clear_of(const QRect& usual, const std::vector<QRect>& regions, const QRect& screen) {
    const QRect start = moved_inside(usual, screen);
    if (covered(start, regions) == 0) return {start, true};
    const std::array<QRect, 4> places = beside(usual, bounding(regions), screen);
    for (const QRect& place : places) {
        // Here a candidate partly off screen is skipped, not moved on.
        if (screen.contains(place) && covered(place, regions) == 0) return {place, true};
    }
    Placement least{start, false};
    long long least_covered = covered(start, regions);
    for (const QRect& place : places) {
        const QRect on_screen = moved_inside(place, screen);
        const long long area = covered(on_screen, regions);
        // Strict less keeps the earlier place on ties, the start place first.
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
    // Sized with the frame so that centring and keeping on screen count the title bar and border.
    QRect place(QPoint(), whole_window(window).size());
    place.moveCenter(owner != nullptr ? whole_window(*owner).center() : screen.center());
    return moved_inside(place, screen);
}

void move_clear_of(QWidget& window, const std::vector<QRect>& regions) {
    const QRect usual = usual_place(window, window.parentWidget());
    move_whole_window(window, place_clear_of(usual, regions, available_screen_area(window)).place.topLeft());
}

QMargins frame_margins(const QWidget& window) {
    // Without X11 extents, the margins are the difference of frameGeometry and geometry, zero
    // until the window is framed.
    if (const std::optional<QMargins> x11 = x11_frame_extents(window)) return *x11;
    const QRect whole = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - whole.left(), client.top() - whole.top(),
            whole.right() - client.right(), whole.bottom() - client.bottom()};
}

QRect whole_window(const QWidget& window) { return window.geometry().marginsAdded(frame_margins(window)); }

void move_whole_window(QWidget& window, const QPoint& top_left) {
    const QMargins frame = frame_margins(window);
    window.setGeometry(QRect(top_left + QPoint(frame.left(), frame.top()), window.size()));
}

PlacedWithItsFrame::PlacedWithItsFrame(QWidget& window, std::function<void()> place)
    : QObject(&window), window_(window), place_(std::move(place)) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PlacedWithItsFrame::~PlacedWithItsFrame() { stop_watching(); }

void PlacedWithItsFrame::stop_watching() {
    if (!watching_) return;
    watching_ = false;
    window_.removeEventFilter(this);
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void PlacedWithItsFrame::shown() {
    if (shown_) return;
    shown_ = true;
    place();
}

void PlacedWithItsFrame::place() {
    placed_with_ = frame_margins(window_);
    // Null margins mean no frame yet: the helper keeps watching so that the frame's arrival
    // triggers another placing.
    placed_with_frame_ = !placed_with_.isNull();
    place_();
    // Recorded after place_ runs, as the geometry that placing asked for.
    placed_at_ = window_.geometry();
    if (placed_with_frame_) stop_watching();
}

void PlacedWithItsFrame::place_again_if_framed_otherwise() {
    // Repeated events with the same frame do not move the window again.
    if (shown_ && !placed_with_frame_ && frame_margins(window_) != placed_with_) place();
}

std::optional<QRect> PlacedWithItsFrame::framed_place(const QWidget& window) {
    const auto* placed = window.findChild<const PlacedWithItsFrame*>(QString(), Qt::FindDirectChildrenOnly);
    if (placed == nullptr || !placed->placed_with_frame_) return std::nullopt;
    return placed->placed_at_;
}

// Only the events after which the frame may be known: paints, input and the like leave
// it as it was.
bool PlacedWithItsFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        place_again_if_framed_otherwise();
    }
    return QObject::eventFilter(watched, event);
}

bool PlacedWithItsFrame::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    // Returning false leaves every native event to Qt; only events that may change the X11 frame
    // of a shown window not yet placed with a frame are acted on.
    if (!shown_ || placed_with_frame_ || !may_change_x11_frame(type, message, window_)) return false;
    // Looked at once Qt has handled the event too.
    QMetaObject::invokeMethod(this, [this] { place_again_if_framed_otherwise(); }, Qt::QueuedConnection);
    return false;
}

}  // namespace platform::qt
