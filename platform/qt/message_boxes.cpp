#include "platform/qt/message_boxes.h"

#include <QMessageBox>

#include "platform/field_format.h"
#include "platform/qt/texts.h"
#include "platform/windowing.h"

namespace platform::qt {

namespace {

constexpr int BUTTON_BITS = 0x0F;
constexpr int ICON_BITS = 0xF0;
constexpr int YES_NO_BUTTONS = 4;

QMessageBox::Icon icon_of(int style) {
    switch (style & ICON_BITS) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

void make_task_modal(QMessageBox& box, const QString& text, const QString& caption) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(caption);
}

}  // namespace

int show_message_box(QWidget* owner, std::string_view text, std::string_view caption, int style) {
    QMessageBox box(owner);
    make_task_modal(box, to_qstring(trim_trailing_blanks(text)),
                    to_qstring(trim_trailing_blanks(caption)));
    box.setIcon(icon_of(style));
    const bool yes_no = (style & BUTTON_BITS) == YES_NO_BUTTONS;
    box.setStandardButtons(yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.exec();
    if (!yes_no) return ANSWER_OK;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? ANSWER_YES : ANSWER_NO;
}

void show_about_box(QWidget* owner, const QString& text) {
    QMessageBox box(owner);
    make_task_modal(box, text, QStringLiteral("About ") + text.section(QLatin1Char('\n'), 0, 0));
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace platform::qt
