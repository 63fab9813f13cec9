#pragma once
// The dialog backend of the program: each show of a dialog record is a modal QDialog
// built from the record's template, with one widget per control placed in pixels. The
// widgets mirror the record; what the user types and clicks goes back to the record.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/dialogs.h"

namespace platform {

class QtDialogs : public DialogBackend {
public:
    // The dialogs are owned by `parent` (the frame), or are top-level when it is null.
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }

    int show_modal(Dialog& dialog) override;

    // The object names of a dialog's window, "dialog_<resource id>", and of the widget
    // of a control, "control_<id>".
    static QString dialog_object_name(int resource_id);
    static QString control_object_name(int control_id);

private:
    QPointer<QWidget> parent_;
};

}  // namespace platform
