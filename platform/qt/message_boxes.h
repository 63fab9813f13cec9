#pragma once
// Message boxes on the GUI thread, application-modal and owned by `owner`.
//
// Style: the low four bits choose the buttons (0 OK, 4 Yes and No), the next four the
// icon (0x10 stop, 0x20 question, 0x30 exclamation, 0x40 information). The answer is
// ANSWER_YES or ANSWER_NO for a Yes/No box (Escape answers No) and ANSWER_OK otherwise.
// Trailing blanks of the text and the caption are not shown; "\n" breaks lines.
//
// Placement: a box stands clear of `regions_in_view` (screen px), the parts of other
// windows that it points at, as window_placement.h says. A dialog open behind the box
// that covers one of the regions is moved clear of them while the box is shown, or hidden
// where no place on the screen is clear; when the box is answered it comes back where it
// was.

#include <QRect>
#include <QString>

#include <string_view>
#include <vector>

class QWidget;

namespace platform::qt {

int show_message_box(QWidget* owner, std::string_view text, std::string_view caption, int style,
                     const std::vector<QRect>& regions_in_view);

// The About box: `text` in a box captioned "About " and the text's first line.
void show_about_box(QWidget* owner, const QString& text);

}  // namespace platform::qt
