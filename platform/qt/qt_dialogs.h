#pragma once
// The dialog backend of the program: each show of a dialog record is a modal QDialog
// built from the record's template, with one widget per control placed in pixels. The
// widgets mirror the record; what the user types and clicks goes back to the record.
// A dialog stands clear of the regions in view when it is shown (window_placement.h):
// re-shown after an entry error report, it leaves the message window's lines readable.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

namespace platform {

class QtDialogs : public DialogBackend {
public:
    // The dialogs are owned by `parent` (the frame), or are top-level when it is null.
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    // What the dialogs shown from now on point at, in screen px (GUI thread).
    void set_regions_in_view(std::function<std::vector<QRect>()> regions) {
        regions_in_view_ = std::move(regions);
    }

    int show_modal(Dialog& dialog) override;

    // The object names of a dialog's window, "dialog_<resource id>", and of the widget
    // of a control, "control_<id>".
    static QString dialog_object_name(int resource_id);
    static QString control_object_name(int control_id);

private:
    QPointer<QWidget> parent_;
    std::function<std::vector<QRect>()> regions_in_view_;
};

}  // namespace platform
