#include "platform/qt/text_windows.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>


#include "platform/field_format.h"
#include "platform/qt/raster_fonts.h"
#include "platform/qt/sub_window_size.h"
#include "platform/qt/texts.h"
#include "platform/qt/window_placement.h"

namespace platform::qt {

namespace {

constexpr int SHOWN_COLUMNS = 80;
constexpr int SHOWN_ROWS = 12;
constexpr int MIN_COLUMNS = 20;
constexpr int MIN_ROWS = 3;

// The text area that shows `columns` x `rows` characters without scrolling.
QSize text_size(const QPlainTextEdit& text, int columns, int rows) {
    const QFontMetrics metrics(text.font());
    const int margin = 2 * (text.frameWidth() + static_cast<int>(text.document()->documentMargin()));
    return QSize(metrics.horizontalAdvance(QLatin1Char('M')) * columns + margin,
                 metrics.lineSpacing() * rows + margin);
}

// Moves, and where needed shrinks, a window that is neither minimized nor maximized to lie
// wholly within `visible`.
void keep_in_view(QMdiSubWindow& window, const QRect& visible) {
    if (window.isMinimized() || window.isMaximized()) return;
    const QRect placed = moved_inside(window.geometry(), visible);
    if (placed != window.geometry()) window.setGeometry(placed);
}

// The written lines that `text` shows, from the first line that holds text to the last,
// as wide as the longest of them without its trailing blanks; in screen px. Blank
// lines at either end show nothing to read. The window does not wrap, so a block is one
// line; counted from the first block's place, as the blocks written last may not be
// laid out yet.
QRect shown_lines(const QPlainTextEdit& text) {
    const QFontMetrics metrics(text.font());
    int widest = 0;
    int first_written = -1;  // block numbers, 0 for the first
    int last_written = -1;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        const std::string line = block.text().toStdString();
        const std::string_view written = trim_trailing_blanks(line);
        if (written.empty()) continue;
        widest = std::max(widest, metrics.horizontalAdvance(to_qstring(written)));
        if (first_written < 0) first_written = block.blockNumber();
        last_written = block.blockNumber();
    }
    if (first_written < 0) return {};
    const QRect first = text.cursorRect(QTextCursor(text.document()->begin()));
    const QRect lines = QRect(first.left(), first.top() + first_written * metrics.lineSpacing(),
                              widest, (last_written - first_written + 1) * metrics.lineSpacing()) &
                        text.viewport()->rect();
    if (lines.isEmpty()) return {};
    return QRect(text.viewport()->mapToGlobal(lines.topLeft()), lines.size());
}

}  // namespace

TextWindows::TextWindows(QMdiArea& area) : area_(area), visible_area_(area.viewport()) {
    visible_area_->installEventFilter(this);
}

bool TextWindows::open(int unit, std::string_view title) {
    close(unit);
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(cell_font());
    text->setMinimumSize(text_size(*text, MIN_COLUMNS, MIN_ROWS));

    auto* window = new QMdiSubWindow;
    window->setWidget(text);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(to_qstring(trim_trailing_blanks(title)));
    area_.addSubWindow(window);
    window->show();
    resize_for_content(*window, text_size(*text, SHOWN_COLUMNS, SHOWN_ROWS));
    const QRect visible = area_.viewport()->rect();
    QRect placed(QPoint(), window->size());
    placed.moveCenter(visible.center());
    placed.moveTop(visible.top());
    window->setGeometry(moved_inside(placed, visible));
    area_.setActiveSubWindow(window);
    window->raise();
    windows_[unit] = window;
    return true;
}

QMdiSubWindow* TextWindows::window_of(int unit) const {
    const auto found = windows_.find(unit);
    return found == windows_.end() ? nullptr : found->second.data();
}

QPlainTextEdit* TextWindows::text_of(int unit) const {
    QMdiSubWindow* window = window_of(unit);
    return window == nullptr ? nullptr : qobject_cast<QPlainTextEdit*>(window->widget());
}

void TextWindows::write(int unit, std::string_view line) {
    QPlainTextEdit* text = text_of(unit);
    if (text == nullptr) return;
    QScrollBar& scroll = *text->verticalScrollBar();
    const int shown_from = scroll.value();
    text->appendPlainText(to_qstring(line));
    scroll.setValue(shown_from);
}

std::vector<QRect> TextWindows::shown_lines_on_screen() const {
    std::vector<QRect> shown;
    for (const auto& [unit, window] : windows_) {
        if (!window || !window->isVisible() || window->isMinimized()) continue;
        const QPlainTextEdit* text = text_of(unit);
        if (text != nullptr) shown.push_back(shown_lines(*text));
    }
    std::erase_if(shown, [](const QRect& lines) { return lines.isEmpty(); });
    return shown;
}

void TextWindows::close(int unit) {
    const auto found = windows_.find(unit);
    if (found == windows_.end()) return;
    if (QMdiSubWindow* window = found->second.data()) {
        area_.removeSubWindow(window);
        window->deleteLater();
    }
    windows_.erase(found);
}

// Only the visible area's own pointer and rectangle are used here: the filter also sees
// the events of the area's last moments, while the frame is being destroyed.
bool TextWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == visible_area_) {
        for (const auto& [unit, window] : windows_) {
            if (window) keep_in_view(*window, visible_area_->rect());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::qt
