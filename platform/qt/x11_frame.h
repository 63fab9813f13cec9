#pragma once
// What an X11 window manager says of the frame it gives a top-level window: the
// _NET_FRAME_EXTENTS property of the window, read from the X server itself (Qt's own
// account of the frame may lag behind it). Nothing on other platforms.

#include <QByteArray>
#include <QMargins>

#include <optional>

class QWidget;

namespace platform::qt {

// The frame (px) of top-level `window` as its X11 window manager set it; nullopt when
// the program does not run on X11; no margins while the window manager has set none.
std::optional<QMargins> x11_frame_extents(const QWidget& window);

// Whether native event `message` of `type` may change the frame of top-level `window`:
// a notification that the window's _NET_FRAME_EXTENTS changed, or that the window was
// reparented, mapped or configured.
bool may_change_x11_frame(const QByteArray& type, const void* message, const QWidget& window);

}  // namespace platform::qt
