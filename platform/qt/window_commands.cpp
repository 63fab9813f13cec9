// The frame's window commands: print, full screen, size to fit and arrange icons.
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTextBlock>

#include <algorithm>

#include "platform/qt/qt_frame.h"
#include "platform/qt/sub_window_size.h"

namespace platform::qt {

namespace {

// The size a child window's content needs to show all of itself, without scroll bars.
QSize full_content_size(QWidget* content) {
    // A scroll area needs its inner widget's present size plus its frame on both sides.
    if (auto* scroll = qobject_cast<QScrollArea*>(content); scroll != nullptr && scroll->widget()) {
        const int frame = 2 * scroll->frameWidth();
        return scroll->widget()->size() + QSize(frame, frame);
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(content)) {
        const QFontMetrics metrics(text->font());
        // Width is the widest block, trailing blanks included; height is one line spacing per
        // block.
        int widest = 0;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            widest = std::max(widest, metrics.horizontalAdvance(block.text()));
        }
        const int margin = 2 * (text->frameWidth() + static_cast<int>(text->document()->documentMargin()));
        // Example: 12 blocks at 16 px spacing, frame 1 and margin 4 give a height of 12 * 16 + 10
        // = 202.
        return QSize(widest + margin, text->blockCount() * metrics.lineSpacing() + margin);
    }
    return content->sizeHint();
}

// Draws `page` on the printer's page, as large as fits.
void print_widget(QWidget* page, QPrinter& printer) {
    QPainter painter(&printer);
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps the aspect and fits both ways: 400 x 300 onto 4000 x 5000 gives
    // min(10, 16.7) = 10.
    const double scale = std::min(area.width() / page->width(), area.height() / page->height());
    painter.scale(scale, scale);
    page->render(&painter);
}

}  // namespace

QMdiSubWindow* FrameWindow::active_window() const {
    // activeSubWindow is null while the frame is not the active window; currentSubWindow still
    // gives the last active one.
    if (QMdiSubWindow* active = area_->activeSubWindow()) return active;
    return area_->currentSubWindow();
}

void FrameWindow::print_active_window() {
    QMdiSubWindow* window = active_window();
    if (window == nullptr || window->widget() == nullptr) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print ") + window->windowTitle());
    if (dialog.exec() != QDialog::Accepted) return;
    QWidget* content = window->widget();
    if (auto* text = qobject_cast<QPlainTextEdit*>(content)) {
        // print lays the whole document out over pages, not just the part in view; a scroll area
        // likewise prints its whole inner widget.
        text->print(&printer);
    } else if (auto* scroll = qobject_cast<QScrollArea*>(content); scroll && scroll->widget()) {
        print_widget(scroll->widget(), printer);
    } else {
        print_widget(content, printer);
    }
}

void FrameWindow::toggle_full_screen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

void FrameWindow::size_active_window_to_fit() {
    QMdiSubWindow* window = active_window();
    if (window == nullptr || window->widget() == nullptr || window->isMinimized()) return;
    if (window->isMaximized()) window->showNormal();
    // The frame of the child window, so that the content is capped at the viewport less it:
    // viewport 800 x 600, decoration 10 x 30 and content 1000 x 400 give 790 x 400.
    const QSize decoration = window->size() - window->widget()->size();
    resize_for_content(*window, full_content_size(window->widget()).boundedTo(area_->viewport()->size() - decoration));
}

void FrameWindow::arrange_icons() {
    const int bottom = area_->viewport()->height();
    int left = 0;
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder)) {
        // Minimized windows stand side by side along the viewport's bottom, in creation order,
        // each right of the last.
        if (!window->isMinimized()) continue;
        window->move(left, bottom - window->height());
        left += window->width();
    }
}

}  // namespace platform::qt
