#include "platform/qt/text_windows.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include "platform/field_format.h"
#include "platform/qt/raster_fonts.h"
#include "platform/qt/texts.h"

namespace platform::qt {

namespace {

constexpr int SHOWN_COLUMNS = 80;
constexpr int SHOWN_ROWS = 12;

}  // namespace

bool TextWindows::open(int unit, std::string_view title) {
    close(unit);
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(*font_for_options("t'Courier New'h16w8"));
    const QFontMetrics metrics(text->font());
    text->setMinimumSize(metrics.averageCharWidth() * 20, metrics.height() * 3);

    auto* window = new QMdiSubWindow;
    window->setWidget(text);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(to_qstring(trim_trailing_blanks(title)));
    area_.addSubWindow(window);
    window->resize(metrics.averageCharWidth() * SHOWN_COLUMNS + 40, metrics.height() * SHOWN_ROWS + 60);
    window->show();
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
    if (QPlainTextEdit* text = text_of(unit)) text->appendPlainText(to_qstring(line));
}

void TextWindows::close(int unit) {
    const auto found = windows_.find(unit);
    if (found == windows_.end()) return;
    if (QMdiSubWindow* window = found->second.data()) {
        area_.removeSubWindow(window);
        delete window;
    }
    windows_.erase(found);
}

}  // namespace platform::qt
