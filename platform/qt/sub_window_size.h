#pragma once
// Sizing a child window by its content rather than its outer frame.

#include <QSize>

class QMdiSubWindow;

namespace platform::qt {

// Resizes `window` so that its content widget gets `content` px, as far as the window's
// own minimum and maximum sizes allow.
void resize_for_content(QMdiSubWindow& window, const QSize& content);

}  // namespace platform::qt
