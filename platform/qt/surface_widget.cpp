/*
 * Connects a RasterSurface to the widget that shows it: the constructor makes note_change the
 * surface's change listener, note_change gathers changed rectangles under changes_mutex_ and posts
 * at most one show_changes, and show_changes takes and resets them before asking Qt to repaint.
 */
#include "platform/qt/surface_widget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/enter_gate.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/raster_surface.h"

namespace platform::qt {

SurfaceWidget::SurfaceWidget(RasterSurface& surface, EnterGate& enter, QWidget* parent)
    : QWidget(parent), surface_(surface), enter_(enter) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(surface_.pixel_width(), surface_.pixel_height());
    surface_.set_change_listener([this](const QRect& changed) { note_change(changed); });
}

SurfaceWidget::~SurfaceWidget() { surface_.set_change_listener(nullptr); }

void SurfaceWidget::note_change(const QRect& changed) {
    std::lock_guard lock(changes_mutex_);
    changes_ |= changed;
    // repaint_posted_ is cleared under the same mutex as changes_ is taken, so a change after that
    // posts a new repaint.
    if (repaint_posted_) return;
    repaint_posted_ = true;
    post_to_gui_thread(this, [this] { show_changes(); });
}

void SurfaceWidget::show_changes() {
    QRect changed;
    {
        std::lock_guard lock(changes_mutex_);
        changed = changes_;
        changes_ = QRect();
        repaint_posted_ = false;
    }
    const QSize size(surface_.pixel_width(), surface_.pixel_height());
    // A surface that changed size is shown afresh whole.
    if (size != this->size()) {
        setFixedSize(size);
        update();
    } else {
        update(changed);
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    surface_.paint(painter, event->rect());
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) enter_.press();
    event->accept();
}

}  // namespace platform::qt
