/*
 * Builds the main window as a raster surface inside a scroll area inside a sub-window of the
 * window area, and writes text lines onto a grid of fixed cells on that surface. A copy of every
 * row, trailing blanks dropped, is kept in rows_ beside the drawn cells. cursor_row_ is the row
 * the next write takes. text_mutex_ guards the surface's text drawing, the copy and the cursor
 * against writers on other threads. A change of configuration resizes the surface and the copy
 * together, so the copy always has one entry per grid row.
 */
#include "platform/qt/main_window.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "platform/field_format.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/raster_fonts.h"
#include "platform/qt/sub_window_size.h"
#include "platform/qt/surface_widget.h"
#include "platform/qt/texts.h"

namespace platform::qt {

namespace {

// Also bounds the text fields: at most 8192 / 8 = 1024 columns and 8192 / 16 = 512 rows.
constexpr int LARGEST_SIDE = 8192;  // px a configuration may ask for
constexpr std::size_t TITLE_LENGTH = 80;

// A configured size in px: the pixel field, else the cell field in cells, else the default.
int configured_side(int pixels, int cells, int cell, int default_cells) {
    // For example, pixels -1 and cells 100 with 8 px cells give 800 px, and both at -1 give 80 × 8
    // = 640 px.
    if (pixels > 0) return pixels;
    if (cells > 0) return cells * cell;
    return default_cells * cell;
}

// -1 stands for the default; 0, other negative values and anything above `largest` are refused.
bool acceptable(int value, int largest) { return value == -1 || (value > 0 && value <= largest); }

class CloseRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event but a close passes on unchanged; a close is ignored and consumed, so the
        // sub-window stays.
        if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
};

}  // namespace

MainWindow::MainWindow(QMdiArea& area)
    : surface_(DEFAULT_COLUMNS * CELL_WIDTH, DEFAULT_ROWS * CELL_HEIGHT),
      cell_font_(cell_font()),
      rows_(DEFAULT_ROWS) {
    view_ = new SurfaceWidget(surface_, enter_);
    scroll_area_ = new QScrollArea;
    scroll_area_->setWidget(view_);
    // Focus given to the scroll area passes to the view, so its key presses reach the view.
    scroll_area_->setFocusProxy(view_);
    sub_window_ = new QMdiSubWindow;
    sub_window_->setWidget(scroll_area_);
    // The main window stays open for the life of the program: closing it is refused.
    sub_window_->installEventFilter(new CloseRefusal(sub_window_));
    area.addSubWindow(sub_window_);
    sub_window_->show();
    // The default 80 × 30 grid is shown 80 × 28, so the window scrolls for the last two rows.
    show_cells(DEFAULT_COLUMNS, SHOWN_ROWS);
}

// At least one row, even on a surface lower than one cell.
int MainWindow::grid_rows() const { return std::max(1, surface_.pixel_height() / CELL_HEIGHT); }

int MainWindow::grid_columns() const { return std::max(1, surface_.pixel_width() / CELL_WIDTH); }

void MainWindow::write_row(const std::string& text) {
    const int columns = grid_columns();
    // Past the last row: the surface moves up one cell height, the copy drops its top row and
    // gains a blank one, and the write goes to the new last row.
    if (cursor_row_ >= static_cast<int>(rows_.size())) {
        surface_.scroll_up(CELL_HEIGHT);
        rows_.erase(rows_.begin());
        rows_.emplace_back();
        cursor_row_ = static_cast<int>(rows_.size()) - 1;
    }
    // Padded with blanks to the full width, or cut to it, so the row's earlier cells are all
    // overwritten.
    std::string cells = text;
    cells.resize(static_cast<std::size_t>(columns), ' ');
    surface_.write_cells(0, cursor_row_, cells, cell_font_, CELL_WIDTH, CELL_HEIGHT, TEXT_COLOUR);
    rows_[static_cast<std::size_t>(cursor_row_)] = std::string(trim_trailing_blanks(text));
    ++cursor_row_;
}

void MainWindow::write_line(std::string_view line) {
    std::lock_guard lock(text_mutex_);
    const std::size_t columns = static_cast<std::size_t>(grid_columns());
    std::size_t start = 0;
    // An empty line still takes one row. With 80 columns, a line of 200 characters takes three
    // rows: 80, 80 and 40.
    do {
        write_row(std::string(line.substr(start, columns)));
        start += columns;
    } while (start < line.size());
}

void MainWindow::clear() {
    std::lock_guard lock(text_mutex_);
    surface_.clear_all();
    std::fill(rows_.begin(), rows_.end(), std::string());
    cursor_row_ = 0;
    if (on_gui_thread()) {
        sub_window_->raise();
    } else {
        // A raise from another thread is queued to the GUI thread without waiting for it.
        post_to_gui_thread(sub_window_, [window = sub_window_] { window->raise(); });
    }
}

QRect MainWindow::shown_on_screen(const QRect& region) const {
    const QWidget* port = scroll_area_->viewport();
    // The region in view coordinates is mapped into the scroll area's viewport and cut to the part
    // the viewport shows.
    const QRect shown = QRect(view_->mapTo(port, region.topLeft()), region.size()) & port->rect();
    if (shown.isEmpty()) return {};
    return QRect(port->mapToGlobal(shown.topLeft()), shown.size());
}

std::vector<std::string> MainWindow::rows() const {
    std::lock_guard lock(text_mutex_);
    return rows_;
}

void MainWindow::show_cells(int columns, int rows) {
    const QSize shown(columns * CELL_WIDTH, rows * CELL_HEIGHT);
    const int frame = 2 * scroll_area_->frameWidth();
    QSize area = shown + QSize(frame, frame);
    // Scroll-bar room is added only on a side the surface exceeds: by default 28 × 16 = 448 < 480
    // adds the vertical bar, while 640 wide adds no horizontal one.
    if (shown.height() < surface_.pixel_height()) {
        area.rwidth() += scroll_area_->verticalScrollBar()->sizeHint().width();
    }
    if (shown.width() < surface_.pixel_width()) {
        area.rheight() += scroll_area_->horizontalScrollBar()->sizeHint().height();
    }
    resize_for_content(*sub_window_, area);
    sub_window_->move(0, 0);
}

WindowConfig MainWindow::config() const {
    WindowConfig config;
    config.pixel_width = surface_.pixel_width();
    config.pixel_height = surface_.pixel_height();
    config.text_columns = config.pixel_width / CELL_WIDTH;
    config.text_rows = config.pixel_height / CELL_HEIGHT;
    config.colours = COLOURS;
    config.font_size = CELL_HEIGHT;
    config.title = sub_window_->windowTitle().toStdString();
    return config;
}

bool MainWindow::apply_config(const WindowConfig& config) {
    // Every field is checked before anything changes, so a false return leaves the window as it
    // was.
    const bool fits = acceptable(config.pixel_width, LARGEST_SIDE) &&
                      acceptable(config.pixel_height, LARGEST_SIDE) &&
                      acceptable(config.text_columns, LARGEST_SIDE / CELL_WIDTH) &&
                      acceptable(config.text_rows, LARGEST_SIDE / CELL_HEIGHT) &&
                      (config.colours == -1 || config.colours == COLOURS) &&
                      (config.font_size == -1 || config.font_size == CELL_HEIGHT);
    if (!fits) return false;

    const int width = configured_side(config.pixel_width, config.text_columns, CELL_WIDTH, DEFAULT_COLUMNS);
    const int height = configured_side(config.pixel_height, config.text_rows, CELL_HEIGHT, DEFAULT_ROWS);
    if (width != surface_.pixel_width() || height != surface_.pixel_height()) {
        // Writers on other threads use the surface and the copy, hence the lock.
        std::lock_guard lock(text_mutex_);
        surface_.resize(width, height);
        rows_.resize(static_cast<std::size_t>(grid_rows()));
        // A cursor beyond the new last row becomes rows_.size(), so the next write scrolls instead
        // of indexing past the end.
        cursor_row_ = std::min(cursor_row_, static_cast<int>(rows_.size()));
    }
    // The title is cut to 80 characters before its trailing blanks are dropped.
    const std::string_view title = std::string_view(config.title).substr(0, TITLE_LENGTH);
    sub_window_->setWindowTitle(to_qstring(trim_trailing_blanks(title)));
    return true;
}

}  // namespace platform::qt
