#pragma once
// Titled text windows, addressed by a unit number: opened in the frame's window area,
// written line by line, closed (the window goes away). GUI thread only.
//
// Placement: a window opens on top of the other child windows, active, wholly inside
// the visible part of the window area and centred in it, 80 columns by 12 lines of text
// or as much of that as the area shows. When the area becomes smaller, the open text
// windows are moved, and shrunk where needed, to stay wholly inside it.

#include <QObject>
#include <QPointer>

#include <map>
#include <string_view>

class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QWidget;

namespace platform::qt {

class TextWindows : public QObject {
public:
    explicit TextWindows(QMdiArea& area);

    // Opens a window titled `title` on `unit`; a window already open on the unit is
    // closed first. True on success.
    bool open(int unit, std::string_view title);
    void write(int unit, std::string_view line);  // nothing when the unit is not open
    void close(int unit);                         // nothing when the unit is not open

    // The text window open on `unit`, or nullptr.
    QPlainTextEdit* text_of(int unit) const;
    QMdiSubWindow* window_of(int unit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // the area's resizes

private:
    QMdiArea& area_;
    QPointer<QWidget> visible_area_;  // the area's viewport
    std::map<int, QPointer<QMdiSubWindow>> windows_;  // the user may close one too
};

}  // namespace platform::qt
