#pragma once
// Message boxes on the GUI thread, application-modal and owned by `owner`.
//
// Style: the low four bits choose the buttons (0 OK, 4 Yes and No), the next four the
// icon (0x10 stop, 0x20 question, 0x30 exclamation, 0x40 information). The answer is
// ANSWER_YES or ANSWER_NO for a Yes/No box (Escape answers No) and ANSWER_OK otherwise.
// Trailing blanks of the text and the caption are not shown; "\n" breaks lines.

#include <QString>

#include <string_view>

class QWidget;

namespace platform::qt {

int show_message_box(QWidget* owner, std::string_view text, std::string_view caption, int style);

// The About box: `text` in a box captioned "About " and the text's first line.
void show_about_box(QWidget* owner, const QString& text);

}  // namespace platform::qt
