#pragma once
// Titled text windows, addressed by a unit number: opened in the frame's window area,
// written line by line, closed (the window goes away). GUI thread only.
//
// Placement: a window opens on top of the other child windows, active, wholly inside
// the visible part of the window area, at its top and centred across it, 80 columns by
// 12 lines of text or as much of that as the area shows: at the top it leaves the most
// room below it for the boxes and dialogs that point at its lines. It is not kept on
// top: a child window brought to the front later covers it. When the area becomes
// smaller, the open text windows are moved, and shrunk where needed, to stay wholly
// inside it. Lines written keep the window's view where it stands, so that it shows
// its first line at its top until the user scrolls.

#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>
#include <string_view>
#include <vector>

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

    // The written lines that the open windows show, one rectangle per window, from its
    // first line that holds text to its last, as wide as its longest line without
    // trailing blanks; in screen px.
    std::vector<QRect> shown_lines_on_screen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // the area's resizes

private:
    QMdiArea& area_;
    QPointer<QWidget> visible_area_;  // the area's viewport
    std::map<int, QPointer<QMdiSubWindow>> windows_;  // the user may close one too
};

}  // namespace platform::qt
