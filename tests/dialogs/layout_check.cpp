/*
 * Finds, in a shown QDialog, the faults a person would see, and returns each as a readable string.
 * layout_faults walks the dialog's direct child widgets. For each one it checks that its geometry
 * lies within the dialog's rectangle, asks text_fit whether its text fits, and compares it with
 * every other widget whose geometry intersects it. A control that touches a group box must lie
 * well inside the box's contents area, as inside_group decides. Two overlapping plain controls, or
 * two overlapping group boxes, are reported once per pair. Every fault begins with describe's
 * class name, object name and quoted text.
 */
#include "tests/dialogs/layout_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

namespace dialog_tests {

namespace {

// Added to the style's button margin on each side of a push button's text.
constexpr int BUTTON_PADDING = 8;   // px of room beside a push button's text, each side
constexpr int GROUP_MARGIN = 2;     // px between a group box's frame and what it holds

// Each fault names its widget by class name, object name and its label, button or group-box title
// text. Any other widget shows an empty quoted text.
std::string describe(const QWidget& widget) {
    std::string text;
    if (auto* label = qobject_cast<const QLabel*>(&widget)) text = label->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) text = button->text().toStdString();
    if (auto* group = qobject_cast<const QGroupBox*>(&widget)) text = group->title().toStdString();
    return widget.metaObject()->className() + std::string(" ") + widget.objectName().toStdString() +
           " \"" + text + "\"";
}

// Why the widget's text does not fit it, or an empty text.
std::string text_fit(const QWidget& widget) {
    const QSize size = widget.size();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) return {};
        // The frame width and margin are counted on both sides of the label.
        const int frame = 2 * (label->frameWidth() + label->margin());
        if (label->wordWrap()) {
            // Every word on a line of its own must fit across, and the lines down.
            const QFontMetrics metrics(label->font());
            // Words are split at runs of whitespace, so a line break counts as a gap between
            // words.
            for (const QString& word : label->text().split(QRegularExpression("\\s+"))) {
                if (metrics.horizontalAdvance(word) > size.width() - frame) return "word too wide";
            }
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            return label->heightForWidth(size.width()) > size.height() ? "too many lines" : "";
        }
        // Without word wrap, a multi-line text adds to the hint's height. For example,
        // "one\ntwo\nthree" in a 20 px high label gives "too low".
        const QSize needed = label->sizeHint();
        if (needed.width() > size.width()) return "too narrow";
        if (needed.height() > size.height()) return "too low";
        return {};
    }
    if (auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        // The title's width plus 24 px of allowance must fit inside the box.
        const int needed = QFontMetrics(group->font()).horizontalAdvance(group->title()) + 24;
        return needed > size.width() ? "title too wide" : "";
    }
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QFontMetrics metrics(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        // For example, a 40 px text with a 3 px margin needs 40 + 2*(3+8) = 62 px of button width.
        if (metrics.horizontalAdvance(button->text()) + 2 * (margin + BUTTON_PADDING) > size.width()) {
            return "too narrow";
        }
        // The font's height plus 8 px must fit in the button's height.
        return metrics.height() + 8 > size.height() ? "too low" : "";
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        // The size hint covers the indicator as well as the text.
        const QSize needed = widget.sizeHint();
        if (needed.width() > size.width()) return "too narrow";
        return needed.height() > size.height() ? "too low" : "";
    }
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget)) {
        // Only the height is checked here. Whether an edit's text fits across is measured
        // separately, from its actual text.
        return widget.minimumSizeHint().height() > size.height() ? "too low" : "";
    }
    return {};
}

// Why a control that touches a group box is not well inside it, or an empty text.
std::string inside_group(const QWidget& widget, const QGroupBox& group) {
    // The contents area lies inside the frame and below the title.
    const QRect inside = group.contentsRect().translated(group.pos()).adjusted(
        GROUP_MARGIN, GROUP_MARGIN, -GROUP_MARGIN, -GROUP_MARGIN);
    // contentsRect is in the group box's own coordinates. Translating it by the box's position
    // puts it in the dialog's coordinates, the same ones geometry uses.
    return inside.contains(widget.geometry()) ? "" : "not inside " + describe(group);
}

}  // namespace

std::vector<std::string> layout_faults(const QDialog& dialog) {
    std::vector<std::string> faults;
    // Only direct children of the dialog are examined, so group boxes and the controls drawn on
    // them are compared as siblings.
    const QList<QWidget*> widgets = dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect area = dialog.rect();
    for (const QWidget* widget : widgets) {
        const std::string name = describe(*widget);
        if (!area.contains(widget->geometry())) faults.push_back(name + " lies outside the dialog");
        if (std::string why = text_fit(*widget); !why.empty()) faults.push_back(name + ": " + why);
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        for (const QWidget* other : widgets) {
            // A widget is not compared with itself or with a widget it does not intersect.
            if (other == widget || !widget->geometry().intersects(other->geometry())) continue;
            const auto* other_group = qobject_cast<const QGroupBox*>(other);
            // Only the control side of a control and group-box pair is checked. When the group box
            // comes first in the loop, the pair is skipped, so each pair yields at most one fault.
            if (other_group && !group) {
                if (std::string why = inside_group(*widget, *other_group); !why.empty()) {
                    faults.push_back(name + " " + why);
                }
            } else if (!other_group && !group && widget < other) {
                faults.push_back(name + " overlaps " + describe(*other));
            } else if (other_group && group && widget < other) {
                faults.push_back(name + " overlaps " + describe(*other));
            }
        }
    }
    return faults;
}

}  // namespace dialog_tests
