/*
 * Keeps a dialog record's control states in step with its template and passes program changes and
 * user actions through them. load gives each control that has an id one state, which points into
 * the shared template; the record keeps that template alive, and release drops both and counts up
 * the generation. Setters check the control's kind, store texts without trailing blanks and then
 * report the change to the current showing, if any. The backend is one pointer, installed once at
 * start-up and read on every modal show.
 */
#include "platform/dialogs.h"

#include <atomic>
#include <cassert>

#include "platform/field_format.h"

namespace platform {

namespace {

std::atomic<DialogBackend*> installed_backend{nullptr};

bool takes_text(ControlKind kind) {
    return kind == ControlKind::EDIT || kind == ControlKind::STATIC_TEXT ||
           kind == ControlKind::COMBO_BOX;
}

bool takes_check(ControlKind kind) {
    return kind == ControlKind::CHECK_BOX || kind == ControlKind::RADIO_BUTTON;
}

bool takes_routine(ControlKind kind) {
    return kind == ControlKind::PUSH_BUTTON || takes_check(kind);
}

}  // namespace

void install_dialog_backend(DialogBackend* backend) { installed_backend.store(backend); }

DialogBackend& dialog_backend() {
    DialogBackend* backend = installed_backend.load();
    assert(backend != nullptr && "no dialog backend installed");
    return *backend;
}

bool Dialog::load(int resource_id) {
    // Releasing first means an unknown id leaves the record empty, and the generation counts up
    // even when the load fails.
    release();
    std::shared_ptr<const DialogTemplate> found = find_dialog_template(resource_id);
    if (!found) return false;
    template_ = std::move(found);
    for (const ControlTemplate& control : template_->controls) {
        if (control.id == NO_CONTROL_ID) continue;
        // The state's control pointer aims into template_->controls and stays valid while
        // template_ is held. Two controls with one id share a single map entry, and the later one
        // overwrites it.
        ControlState& state = controls_[control.id];
        state.control = &control;
        state.text = control.text;
        state.items = control.items;
    }
    return true;
}

void Dialog::release() {
    template_.reset();
    controls_.clear();
    return_value_ = 0;
    ++generation_;
}

Dialog::ControlState* Dialog::find(int control_id) {
    auto it = controls_.find(control_id);
    return it == controls_.end() ? nullptr : &it->second;
}

const Dialog::ControlState* Dialog::find(int control_id) const {
    auto it = controls_.find(control_id);
    return it == controls_.end() ? nullptr : &it->second;
}

void Dialog::changed(int control_id) {
    if (showing_ != nullptr) showing_->control_changed(control_id);
}

bool Dialog::set_text(int control_id, std::string_view field) {
    ControlState* state = find(control_id);
    // Blanks are cut from the end before storing: "AB  " is stored as "AB", and a field of blanks
    // only becomes an empty text.
    if (state == nullptr || !takes_text(state->control->kind)) return false;
    state->text = trim_trailing_blanks(field);
    changed(control_id);
    return true;
}

bool Dialog::set_item_text(int control_id, int index, std::string_view field) {
    ControlState* state = find(control_id);
    if (state == nullptr || state->control->kind != ControlKind::COMBO_BOX || index < 1) {
        return false;
    }
    // An index past the end grows the list with empty items: index 5 on a list of 3 gives 5 items,
    // the 4th one empty.
    if (static_cast<std::size_t>(index) > state->items.size()) state->items.resize(index);
    state->items[index - 1] = trim_trailing_blanks(field);
    changed(control_id);
    return true;
}

bool Dialog::set_item_count(int control_id, int count) {
    ControlState* state = find(control_id);
    if (state == nullptr || state->control->kind != ControlKind::COMBO_BOX || count < 0) {
        return false;
    }
    state->items.resize(count);
    changed(control_id);
    return true;
}

bool Dialog::set_checked(int control_id, bool on) {
    ControlState* state = find(control_id);
    if (state == nullptr || !takes_check(state->control->kind)) return false;
    const ControlTemplate& control = *state->control;
    // Switching a radio button on clears every other checked radio button of the same group and
    // reports each of them before this one. A radio button without a group only sets itself.
    if (on && control.kind == ControlKind::RADIO_BUTTON && !control.radio_group.empty()) {
        for (auto& [id, other] : controls_) {
            if (id != control_id && other.control->kind == ControlKind::RADIO_BUTTON &&
                other.control->radio_group == control.radio_group && other.checked) {
                other.checked = false;
                changed(id);
            }
        }
    }
    state->checked = on;
    changed(control_id);
    return true;
}

bool Dialog::set_integer(int control_id, int value) {
    return set_text(control_id, std::to_string(value));
}

std::string Dialog::get_text(int control_id, std::size_t length) const {
    return blank_padded(text(control_id), length);
}

bool Dialog::attach(int control_id, DialogRoutine routine) {
    ControlState* state = find(control_id);
    if (state == nullptr || !takes_routine(state->control->kind)) return false;
    state->routine = std::move(routine);
    return true;
}

int Dialog::show_modal() {
    if (!loaded()) return -1;
    // Resetting here makes a close without set_return_value return 0 rather than the value of an
    // earlier show.
    return_value_ = 0;
    return dialog_backend().show_modal(*this);
}

void Dialog::close() {
    if (showing_ != nullptr) showing_->end(return_value_);
}

std::string_view Dialog::text(int control_id) const {
    const ControlState* state = find(control_id);
    // The view points into the state's own string, so it holds only until that control's text
    // changes or the record is released or reloaded.
    return state == nullptr ? std::string_view() : std::string_view(state->text);
}

bool Dialog::checked(int control_id) const {
    const ControlState* state = find(control_id);
    return state != nullptr && state->checked;
}

int Dialog::item_count(int control_id) const {
    const ControlState* state = find(control_id);
    return state == nullptr ? 0 : static_cast<int>(state->items.size());
}

std::string_view Dialog::item_text(int control_id, int index) const {
    const ControlState* state = find(control_id);
    if (state == nullptr || index < 1 || static_cast<std::size_t>(index) > state->items.size()) {
        return {};
    }
    return state->items[index - 1];
}

void Dialog::user_typed(int control_id, std::string_view text) {
    ControlState* state = find(control_id);
    if (state == nullptr) return;
    const ControlKind kind = state->control->kind;
    // Only edits and combo boxes take typed text. No change is reported because the screen already
    // shows what the user typed.
    if (kind == ControlKind::EDIT || kind == ControlKind::COMBO_BOX) {
        state->text = trim_trailing_blanks(text);
    }
}

void Dialog::apply_own_click_state(ControlState& state) {
    // A self-switching check box flips its state, and a radio button switches itself on. Both go
    // through set_checked, so group clearing and change reports happen as for program calls.
    if (!state.control->switches_itself) return;
    if (state.control->kind == ControlKind::CHECK_BOX) {
        set_checked(state.control->id, !state.checked);
    } else if (state.control->kind == ControlKind::RADIO_BUTTON) {
        set_checked(state.control->id, true);
    }
}

void Dialog::user_clicked(int control_id) {
    ControlState* state = find(control_id);
    if (state == nullptr || !takes_routine(state->control->kind)) return;
    apply_own_click_state(*state);
    // The routine may release or reload this record: call a copy of it.
    DialogRoutine routine = state->routine;
    if (routine) {
        routine(*this, control_id, DialogEvent::CLICKED);
    } else if (control_id == DIALOG_OK || control_id == DIALOG_CANCEL) {
        set_return_value(control_id);
        close();
    }
}

DialogShowing* Dialog::begin_showing(DialogShowing* showing) {
    // The replaced showing is handed back so that a nested show of the same record can restore the
    // outer one through end_showing.
    DialogShowing* previous = showing_;
    showing_ = showing;
    return previous;
}

void Dialog::end_showing(DialogShowing* previous) { showing_ = previous; }

}  // namespace platform
