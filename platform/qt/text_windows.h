#pragma once
// Titled text windows, addressed by a unit number: opened in the frame's window area,
// written line by line, closed (the window goes away). GUI thread only.

#include <QPointer>

#include <map>
#include <string_view>

class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;

namespace platform::qt {

class TextWindows {
public:
    explicit TextWindows(QMdiArea& area) : area_(area) {}

    // Opens a window titled `title` on `unit`; a window already open on the unit is
    // closed first. True on success.
    bool open(int unit, std::string_view title);
    void write(int unit, std::string_view line);  // nothing when the unit is not open
    void close(int unit);                         // nothing when the unit is not open

    // The text window open on `unit`, or nullptr.
    QPlainTextEdit* text_of(int unit) const;
    QMdiSubWindow* window_of(int unit) const;

private:
    QMdiArea& area_;
    std::map<int, QPointer<QMdiSubWindow>> windows_;  // the user may close one too
};

}  // namespace platform::qt
