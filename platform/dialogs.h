#pragma once
// The dialog layer: a dialog record loaded from a template by resource id, its controls'
// texts, check states and combo lists, routines attached to its buttons, and the modal
// show. One backend is installed at start-up: the Qt backend in the program, the
// scripted backend in tests. Everything here runs on the GUI thread.
//
// A record holds the state of every control that has an id; the backend mirrors it on
// screen while the dialog is shown and reports what the user does (user_typed,
// user_clicked). Nesting: inside an attached routine the program may close and release
// the routine's own dialog, show other dialogs modally and load a new dialog into the
// same record, all before the routine returns.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_templates.h"

namespace platform {

inline constexpr int DIALOG_OK = 1;      // the OK (or Yes) button
inline constexpr int DIALOG_CANCEL = 2;  // the Cancel (or No) button, Escape, the close box

enum class DialogEvent {
    CLICKED,  // a push button, check box or radio button was clicked
};

class Dialog;
using DialogRoutine = std::function<void(Dialog& dialog, int control_id, DialogEvent event)>;

// The backend's side of one modal show of a record.
class DialogShowing {
public:
    virtual ~DialogShowing() = default;
    // The program changed the state of a control while the dialog is shown.
    virtual void control_changed(int control_id) = 0;
    // Ends the modal show; the show returns `return_value`.
    virtual void end(int return_value) = 0;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Shows the loaded dialog modally: calls begin_showing, mirrors the record, reports
    // the user's actions, and returns the value passed to DialogShowing::end once the
    // dialog is closed, after calling end_showing.
    virtual int show_modal(Dialog& dialog) = 0;
};

// Installs the backend every later show goes to; the caller keeps it alive.
void install_dialog_backend(DialogBackend* backend);
// The installed backend. Calling it before one is installed is a programming error.
DialogBackend& dialog_backend();

class Dialog {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Loads the template of a resource id, replacing what the record held; false for an
    // unknown id (the record is then empty).
    bool load(int resource_id);
    // Empties the record: no template, no states, no routines.
    void release();
    bool loaded() const { return template_ != nullptr; }
    int resource_id() const { return loaded() ? template_->resource_id : 0; }
    const DialogTemplate* dialog_template() const { return template_.get(); }
    // Counts loads and releases: a showing whose generation differs is out of date.
    unsigned generation() const { return generation_; }

    // The setters return false for a control id that the dialog lacks or whose kind does
    // not take the value; nothing changes then. Texts are blank-padded fields: trailing
    // blanks are not part of the control's text.
    bool set_text(int control_id, std::string_view field);  // edit, static, combo edit text
    bool set_item_text(int control_id, int index, std::string_view field);  // combo, from 1
    bool set_item_count(int control_id, int count);  // new items are blank
    bool set_checked(int control_id, bool on);       // check box, radio button
    bool set_integer(int control_id, int value);     // the number as the control's text

    // The text of an edit (a combo box's edit text, any control's text) cut or padded
    // with blanks to `length` characters; blanks for an empty or unknown control.
    std::string get_text(int control_id, std::size_t length) const;

    // Attaches a routine to a push button, check box or radio button.
    bool attach(int control_id, DialogRoutine routine);

    // Shows the dialog modally; returns its return value when it is closed (-1 when no
    // dialog is loaded).
    int show_modal();
    // From inside an attached routine: the value show_modal returns, and the close.
    void set_return_value(int value) { return_value_ = value; }
    void close();

    // Reading back, for backends and tests: the control's text without trailing blanks
    // (the template's text for a fixed text), its check state and its combo list.
    std::string_view text(int control_id) const;
    bool checked(int control_id) const;
    int item_count(int control_id) const;
    std::string_view item_text(int control_id, int index) const;  // from 1

    // What the user does, reported by the backend. A click first applies the control's
    // own state change (a self-switching check box or radio button), then calls the
    // attached routine; without one, OK and Cancel close the dialog with their id.
    void user_typed(int control_id, std::string_view text);
    void user_clicked(int control_id);

    // The backend's showing of this record; begin returns the showing it replaces,
    // which end_showing puts back when a nested show of the same record returns.
    DialogShowing* begin_showing(DialogShowing* showing);
    void end_showing(DialogShowing* previous);

private:
    struct ControlState {
        const ControlTemplate* control = nullptr;
        std::string text;
        bool checked = false;
        std::vector<std::string> items;
        DialogRoutine routine;
    };

    ControlState* find(int control_id);
    const ControlState* find(int control_id) const;
    void changed(int control_id);
    void apply_own_click_state(ControlState& state);

    std::shared_ptr<const DialogTemplate> template_;
    std::map<int, ControlState> controls_;
    int return_value_ = 0;
    unsigned generation_ = 0;
    DialogShowing* showing_ = nullptr;
};

}  // namespace platform
