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

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>

#include <functional>
#include <optional>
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

// Moves top-level `window` to its place clear of `regions` (place_clear_of from its
// usual place over its parent).
void move_clear_of(QWidget& window, const std::vector<QRect>& regions);

// The available area of the screen `window` is shown on.
QRect available_screen_area(const QWidget& window);

// The title bar and border of top-level `window` (px), as the window manager reports
// them (on X11 as the X server holds them); none until it has framed the window.
QMargins frame_margins(const QWidget& window);
// Top-level `window` with its frame, in screen px; and moved so that this whole window
// starts at `top_left`.
QRect whole_window(const QWidget& window);
void move_whole_window(QWidget& window, const QPoint& top_left);

// Places a top-level window by its whole window, title bar and border included. The
// window calls shown() from its show event (when its own size is final): the first
// show calls `place`. The window manager frames the window after that, so `place` is
// called again when a frame other than the one it was placed with is found: at a show,
// move or resize of the window or, on X11, right after the window manager reparented,
// mapped or configured the window or set its _NET_FRAME_EXTENTS, until it has been
// placed with a frame. Later moves, the user's own, and later shows are left alone.
// The window holds the helper as its last member, so that the helper stops watching
// before the members that `place` uses are destroyed; it is also the window's child.
class PlacedWithItsFrame : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    PlacedWithItsFrame(QWidget& window, std::function<void()> place);
    ~PlacedWithItsFrame() override;

    void shown();
    // The geometry (screen px, without the frame) that the last placing of top-level
    // `window` asked for, once it was placed with the frame its window manager gave it;
    // nullopt before, and for a window placed without this helper.
    static std::optional<QRect> framed_place(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // the window's events
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void place();
    void place_again_if_framed_otherwise();
    void stop_watching();

    QWidget& window_;
    std::function<void()> place_;
    QMargins placed_with_;  // the frame of the last placing
    QRect placed_at_;       // the window's geometry that the last placing asked for
    bool shown_ = false;
    bool placed_with_frame_ = false;
    bool watching_ = true;
};

}  // namespace platform::qt
