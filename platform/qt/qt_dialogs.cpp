/*
 * Shows a dialog record as a modal QDialog whose widgets are built from the record's template at
 * the template's pixel positions and then kept in step with the record. Typing and clicks go to
 * the record through user_typed and user_clicked; texts, check states and combo items come back
 * through refresh, called on control_changed and after each handled click. The view remembers the
 * record's generation when built; once it differs the record holds another dialog and the view
 * stops talking to it. show_modal registers the view with begin_showing for the length of exec.
 */
#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <memory>
#include <string>

#include "platform/qt/texts.h"
#include "platform/qt/window_placement.h"
#include "platform/vector_state.h"

namespace platform {

namespace {

using qt::to_qstring;

constexpr int TEXT_PIXEL_SIZE = 12;  // px, the dialogs' font
const char* const TEXT_FAMILY = "Liberation Sans";
const char* const FIXED_PITCH_FAMILY = "Liberation Mono";

// The style hint lets Qt pick another monospaced family when the named one is not installed.
QFont dialog_font(bool fixed_pitch) {
    QFont font(fixed_pitch ? FIXED_PITCH_FAMILY : TEXT_FAMILY);
    font.setPixelSize(TEXT_PIXEL_SIZE);
    if (fixed_pitch) font.setStyleHint(QFont::Monospace);
    return font;
}

Qt::Alignment label_alignment(const ControlTemplate& control) {
    Qt::Alignment horizontal = control.alignment == TextAlignment::RIGHT    ? Qt::AlignRight
                               : control.alignment == TextAlignment::CENTER ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
    // A label of one unwrapped line is centred vertically in its box; wrapped or multi-line text
    // starts at the top.
    const bool one_line = !control.wraps && control.text.find('\n') == std::string::npos;
    return horizontal | (one_line ? Qt::AlignVCenter : Qt::AlignTop);
}

// One modal show of a record.
class QtDialogView : public QDialog, public DialogShowing {
public:
    // placed_ is declared after regions_in_view_, so the vector its callback reads is already
    // built when the callback is created.
    QtDialogView(Dialog& dialog, QWidget* parent, std::vector<QRect> regions_in_view)
        : QDialog(parent), dialog_(dialog), generation_(dialog.generation()),
          regions_in_view_(std::move(regions_in_view)),
          placed_(std::make_unique<qt::PlacedWithItsFrame>(
              *this, [this] { qt::move_clear_of(*this, regions_in_view_); })) {
        const DialogTemplate& form = *dialog.dialog_template();
        setWindowTitle(to_qstring(form.caption));
        setObjectName(QtDialogs::dialog_object_name(form.resource_id));
        setFont(dialog_font(false));
        setFixedSize(form.width, form.height);
        // Group boxes first, so that the controls inside them lie on top.
        for (const ControlTemplate& control : form.controls) {
            if (control.kind == ControlKind::GROUP_BOX) add_widget(control);
        }
        for (const ControlTemplate& control : form.controls) {
            if (control.kind != ControlKind::GROUP_BOX) add_widget(control);
        }
        // Every widget with an id gets its text or state from the record before the dialog is
        // shown.
        refresh_all();
    }

    void control_changed(int control_id) override {
        // A change reported after the record moved on to another dialog concerns that dialog's
        // controls, so it is ignored.
        if (!out_of_date()) refresh(control_id);
    }

    void end(int return_value) override {
        // Later calls, for instance from the record ending the dialog inside a click this view is
        // handling, keep the first return value.
        if (ended_) return;
        ended_ = true;
        done(return_value);
    }

    // Escape and the close box act as Cancel.
    void reject() override { clicked(DIALOG_CANCEL); }

protected:
    // Placed clear of the regions in view, by its whole window once framed.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        placed_->shown();
    }

private:
    // The generation is read from the record on every call; a change means the record was reused
    // for another dialog while this one is open.
    bool out_of_date() const { return dialog_.generation() != generation_; }

    void add_widget(const ControlTemplate& control) {
        QWidget* widget = make_widget(control);
        widget->setGeometry(control.x, control.y, control.width, control.height);
        if (control.fixed_pitch) widget->setFont(dialog_font(true));
        // Controls without an id get no object name and no entry in widgets_, so refresh never
        // touches them.
        if (control.id != NO_CONTROL_ID) {
            widget->setObjectName(QtDialogs::control_object_name(control.id));
            widgets_[control.id] = widget;
        }
    }

    QWidget* make_widget(const ControlTemplate& control) {
        const int id = control.id;
        switch (control.kind) {
            case ControlKind::GROUP_BOX:
                return new QGroupBox(to_qstring(control.text), this);
            case ControlKind::STATIC_TEXT: {
                auto* label = new QLabel(to_qstring(control.text), this);
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(control.wraps);
                label->setAlignment(label_alignment(control));
                if (control.sunken) {
                    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                    label->setMargin(2);
                }
                return label;
            }
            case ControlKind::EDIT: {
                auto* edit = new QLineEdit(this);
                connect(edit, &QLineEdit::textChanged, this,
                        [this, id](const QString& text) { typed(id, text); });
                return edit;
            }
            case ControlKind::COMBO_BOX: {
                auto* combo = new QComboBox(this);
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                // The edit holds what the user types, read as typed: no completion from
                // the list, which would also take the Return meant for the default button.
                combo->setCompleter(nullptr);
                connect(combo, &QComboBox::editTextChanged, this,
                        [this, id](const QString& text) { typed(id, text); });
                return combo;
            }
            case ControlKind::PUSH_BUTTON: {
                auto* button = new QPushButton(to_qstring(control.text), this);
                // Without auto-default, Return triggers only the button the template marks as
                // default, not whichever button has focus.
                button->setAutoDefault(false);
                button->setDefault(control.is_default);
                return connect_click(button, id);
            }
            case ControlKind::CHECK_BOX:
                return connect_click(new QCheckBox(to_qstring(control.text), this), id);
            case ControlKind::RADIO_BUTTON: {
                // The record keeps radio groups exclusive, across group boxes too.
                auto* radio = new QRadioButton(to_qstring(control.text), this);
                // Qt's own exclusivity would uncheck siblings before the record decides; the
                // refresh after each click sets every check state from the record instead.
                radio->setAutoExclusive(false);
                return connect_click(radio, id);
            }
        }
        // Reached only for a kind the switch does not list; an empty widget still gets the
        // control's geometry and map entry.
        return new QWidget(this);
    }

    QWidget* connect_click(QAbstractButton* button, int id) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { clicked(id); });
        return button;
    }

    void typed(int id, const QString& text) {
        // refreshing_ drops the textChanged and editTextChanged signals that refresh's own setText
        // and setEditText emit, so the record is not told its own text back.
        if (refreshing_ || out_of_date()) return;
        const std::string typed_text = text.toStdString();
        clear_upper_vector_state();  // left in use by Qt's painting of the dialog
        dialog_.user_typed(id, typed_text);
    }

    void clicked(int id) {
        if (out_of_date()) {
            // The record now holds another dialog: OK and Cancel still close this one.
            if (id == DIALOG_OK || id == DIALOG_CANCEL) end(id);
            return;
        }
        // An id that has no control in the template, such as the DIALOG_CANCEL that reject passes
        // for a form without that control, ends the dialog with that id.
        if (dialog_.dialog_template()->find(id) == nullptr) {
            end(id);
            return;
        }
        clear_upper_vector_state();  // left in use by Qt's painting of the dialog
        dialog_.user_clicked(id);
        // The record may have changed any control, so all of them are refreshed, unless it ended
        // this dialog or moved to another one.
        if (!ended_ && !out_of_date()) refresh_all();
    }

    void refresh_all() {
        for (const auto& [id, widget] : widgets_) refresh(id);
    }

    void refresh(int id) {
        auto it = widgets_.find(id);
        if (it == widgets_.end()) return;
        refreshing_ = true;
        const QString text = to_qstring(dialog_.text(id));
        QWidget* widget = it->second;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // An equal text is not set again, so the caret stays where the user is typing.
            if (edit->text() != text) show_from_start(*edit, text);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            refresh_combo(*combo, id, text);
        } else if (auto* check = qobject_cast<QAbstractButton*>(widget); check && check->isCheckable()) {
            check->setChecked(dialog_.checked(id));
        }
        refreshing_ = false;
    }

    // A text longer than the edit shows its first characters.
    static void show_from_start(QLineEdit& edit, const QString& text) {
        edit.setText(text);
        edit.setCursorPosition(0);
    }

    void refresh_combo(QComboBox& combo, int id, const QString& text) {
        QStringList items;
        // Record items are numbered from 1. The list is rebuilt only when it differs and the edit
        // text set only when it differs, so a refresh during typing neither resets the list nor
        // moves the caret.
        for (int i = 1; i <= dialog_.item_count(id); ++i) items << to_qstring(dialog_.item_text(id, i));
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
        if (shown != items) {
            combo.clear();
            combo.addItems(items);
        }
        if (combo.currentText() == text) return;
        combo.setEditText(text);
        // The caret goes to the start, as show_from_start does for plain edits.
        if (QLineEdit* edit = combo.lineEdit()) edit->setCursorPosition(0);
    }

    Dialog& dialog_;
    const unsigned generation_;
    std::map<int, QWidget*> widgets_;  // by control id; owned by the dialog
    bool refreshing_ = false;
    bool ended_ = false;
    const std::vector<QRect> regions_in_view_;  // screen px, as the dialog was shown
    const std::unique_ptr<qt::PlacedWithItsFrame> placed_;  // last: stops before the regions go
};

}  // namespace

QString QtDialogs::control_object_name(int control_id) {
    return QStringLiteral("control_%1").arg(control_id);
}

QString QtDialogs::dialog_object_name(int resource_id) {
    return QStringLiteral("dialog_%1").arg(resource_id);
}

int QtDialogs::show_modal(Dialog& dialog) {
    // Declared before the view, so it is destroyed after the view's destructor has run.
    const UpperVectorStateClear clear_on_return;  // the dialog's painting leaves it in use
    QtDialogView view(dialog, parent_.data(),
                      regions_in_view_ ? regions_in_view_() : std::vector<QRect>());
    // begin_showing hands back the showing in effect before, which end_showing puts back once exec
    // returns.
    DialogShowing* previous = dialog.begin_showing(&view);
    const int result = view.exec();
    dialog.end_showing(previous);
    return result;
}

}  // namespace platform
