#pragma once
// The main window, the child window the program opens at start: a raster surface shown
// in a scrolling view inside the frame's window area, with a text grid of fixed cells
// of 8 x 16 px on it. By default the surface is 640 x 480 px, 80 columns by 30 rows,
// of which the window shows 80 x 28 and scrolls for the rest.
//
// Text: each line written goes into the next row, blanking the row's cells first; a
// line longer than the grid is wide runs on into the following rows, and below the last
// row the whole surface, charts included, scrolls up one row. Clearing blanks the whole
// surface and starts again at the top row, and brings the window to the front of the
// window area: a run or a chart starts with a clear, and shows over the text windows.
//
// Threads: writing, clearing, the wait for Enter and the drawing surface may be used
// from any thread; the window itself (size, configuration) only on the GUI thread.

#include <QFont>
#include <QRect>
#include <QString>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/enter_gate.h"
#include "platform/qt/raster_surface.h"
#include "platform/windowing.h"

class QMdiArea;
class QMdiSubWindow;
class QScrollArea;

namespace platform::qt {

class SurfaceWidget;

class MainWindow {
public:
    static constexpr int CELL_WIDTH = 8;     // px
    static constexpr int CELL_HEIGHT = 16;   // px
    static constexpr int DEFAULT_COLUMNS = 80;
    static constexpr int DEFAULT_ROWS = 30;
    static constexpr int SHOWN_ROWS = 28;
    static constexpr int COLOURS = 16;
    static constexpr int TEXT_COLOUR = 15;

    explicit MainWindow(QMdiArea& area);  // GUI thread; opens the window in `area`

    QMdiSubWindow* sub_window() const { return sub_window_; }
    SurfaceWidget* view() const { return view_; }
    RasterSurface& surface() { return surface_; }

    // --- Any thread ---
    void write_line(std::string_view line);
    void clear();
    void wait_for_enter() { enter_.wait(); }
    EnterGate& enter_gate() { return enter_; }
    // The text rows as they stand, trailing blanks dropped.
    std::vector<std::string> rows() const;

    // --- GUI thread ---
    // The part of `region` (surface px) that the window shows, in screen px; empty when
    // none of it is shown.
    QRect shown_on_screen(const QRect& region) const;
    // Places the window at the top left of the window area, showing `columns` x `rows`
    // cells of the surface and scrolling for the rest.
    void show_cells(int columns, int rows);
    WindowConfig config() const;
    // Applies a configuration; -1 keeps a field at its default. False, and nothing
    // changed, for a value the window cannot take.
    bool apply_config(const WindowConfig& config);

private:
    void write_row(const std::string& text);  // at the cursor; the caller holds text_mutex_
    int grid_rows() const;
    int grid_columns() const;

    RasterSurface surface_;
    EnterGate enter_;
    QFont cell_font_;
    QMdiSubWindow* sub_window_ = nullptr;
    QScrollArea* scroll_area_ = nullptr;
    SurfaceWidget* view_ = nullptr;

    mutable std::mutex text_mutex_;
    std::vector<std::string> rows_;
    int cursor_row_ = 0;
};

}  // namespace platform::qt
