#include "platform/qt/message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/field_format.h"
#include "platform/qt/texts.h"
#include "platform/qt/window_placement.h"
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

// Room in a title bar beside the caption, for the window icon and the window buttons,
// and room in the box beside the widest text line, for the icon and the spacings; in
// lines of the box's font.
constexpr int TITLE_BAR_ROOM_LINES = 6;
constexpr int TEXT_ROOM_LINES = 3;

// The width (pixels) in which the caption, in a bold title-bar font, and every text line
// are shown whole; the box would otherwise wrap lines wider than about 500 pixels and
// let the title bar cut a caption wider than the text.
int whole_lines_width(const QMessageBox& box) {
    QFont title_font = box.font();
    title_font.setBold(true);
    const int line = box.fontMetrics().height();
    const int caption = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) +
                        TITLE_BAR_ROOM_LINES * line;
    int widest_line = 0;
    for (const QString& text_line : box.text().split(QLatin1Char('\n'))) {
        widest_line = std::max(widest_line, box.fontMetrics().horizontalAdvance(text_line));
    }
    const int text = box.iconPixmap().width() + widest_line + TEXT_ROOM_LINES * line;
    return std::max(caption, text);
}

// The widest a box may be (pixels), as QMessageBox limits itself: the whole screen up to
// 1024 pixels, else the screen less 480 pixels and at most 1000.
int widest_box(const QMessageBox& box) {
    const int screen = box.screen()->availableGeometry().width();
    return screen <= 1024 ? screen : std::min(screen - 480, 1000);
}

// Widens the box's layout to whole_lines_width, within widest_box: wider lines wrap.
// Called once the text, the icon and the buttons are set.
void keep_lines_whole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const QMargins margins = grid->contentsMargins();
    const int width = std::min(whole_lines_width(box),
                               widest_box(box) - margins.left() - margins.right());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A box that takes its place clear of the regions in view once it knows its own size,
// by its whole window once the window manager has framed it.
class PlacedBox : public QMessageBox {
public:
    PlacedBox(QWidget* owner, std::vector<QRect> regions)
        : QMessageBox(owner), regions_(std::move(regions)),
          placed_(std::make_unique<PlacedWithItsFrame>(*this, [this] { move_clear_of(*this, regions_); })) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sets the box's final size
        placed_->shown();
    }

private:
    const std::vector<QRect> regions_;
    const std::unique_ptr<PlacedWithItsFrame> placed_;  // last: stops before the regions go
};

// The dialogs open behind a box, moved clear of the regions in view, or hidden where no
// place is clear, while the box is shown; put back where they were afterwards.
class DialogsClearOf {
public:
    explicit DialogsClearOf(const std::vector<QRect>& regions) {
        if (regions.empty()) return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            const QRect was = whole_window(*dialog);
            const Placement placed = place_clear_of(was, regions, available_screen_area(*dialog));
            if (placed.clear && placed.place == was) continue;
            moved_.push_back({dialog, dialog->geometry()});
            // QWidget's own setVisible: QDialog's would end the dialog's modal loop.
            if (placed.clear) move_whole_window(*dialog, placed.place.topLeft());
            else dialog->QWidget::setVisible(false);
        }
    }
    ~DialogsClearOf() {
        // By the client's place: a hidden dialog has no frame until it is shown again.
        for (const auto& [dialog, was] : moved_) {
            if (!dialog) continue;
            dialog->setGeometry(was);
            if (!dialog->isVisible()) dialog->QWidget::setVisible(true);
        }
    }
    DialogsClearOf(const DialogsClearOf&) = delete;
    DialogsClearOf& operator=(const DialogsClearOf&) = delete;

private:
    std::vector<std::pair<QPointer<QDialog>, QRect>> moved_;  // with the client's place
};

void make_task_modal(QMessageBox& box, const QString& text, const QString& caption) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(caption);
}

}  // namespace

int show_message_box(QWidget* owner, std::string_view text, std::string_view caption, int style,
                     const std::vector<QRect>& regions_in_view) {
    const DialogsClearOf dialogs_clear(regions_in_view);
    PlacedBox box(owner, regions_in_view);
    make_task_modal(box, to_qstring(trim_trailing_blanks(text)),
                    to_qstring(trim_trailing_blanks(caption)));
    box.setIcon(icon_of(style));
    const bool yes_no = (style & BUTTON_BITS) == YES_NO_BUTTONS;
    box.setStandardButtons(yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    keep_lines_whole(box);
    box.exec();
    if (!yes_no) return ANSWER_OK;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? ANSWER_YES : ANSWER_NO;
}

void show_about_box(QWidget* owner, const QString& text) {
    PlacedBox box(owner, {});
    make_task_modal(box, text, QStringLiteral("About ") + text.section(QLatin1Char('\n'), 0, 0));
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    keep_lines_whole(box);
    box.exec();
}

}  // namespace platform::qt
