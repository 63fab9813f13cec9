/*
 * Plays queued scripts against dialogs shown modally. show_modal snapshots the dialog, installs a
 * ScriptedView as its showing, takes the next queued script, which must name the same resource id,
 * and replays its steps as user input until the dialog ends the show or the steps run out. Any
 * dialog still open then is ended with DIALOG_CANCEL. The closing snapshot and return value come
 * from the view, which fills them in at the moment end is first called. Mistakes in scripts are
 * collected as text in errors_ and never thrown.
 */
#include "platform/scripted/scripted_dialogs.h"

#include <optional>

namespace platform {

namespace {

// One scripted show of a record: remembers when and with what it was ended.
class ScriptedView : public DialogShowing {
public:
    explicit ScriptedView(const Dialog& dialog) : dialog_(dialog) {}

    void control_changed(int) override {}
    // Only the first end counts, so the DIALOG_CANCEL that show_modal sends afterwards never
    // overwrites the result the dialog chose itself.
    void end(int return_value) override {
        if (ended_) return;
        ended_ = true;
        // Taken inside end, while the dialog still has its state, so the record shows the controls
        // as they stood on closing.
        closed_ = DialogSnapshot::of(dialog_);
        return_value_ = return_value;
    }
    bool ended() const { return ended_; }
    const DialogSnapshot& closed() const { return closed_; }
    int return_value() const { return return_value_; }

private:
    const Dialog& dialog_;
    bool ended_ = false;
    DialogSnapshot closed_;
    int return_value_ = 0;
};

}  // namespace

DialogSnapshot DialogSnapshot::of(const Dialog& dialog) {
    DialogSnapshot snapshot;
    snapshot.resource_id = dialog.resource_id();
    // A dialog that is not loaded gives a snapshot with only its resource id and empty maps.
    if (!dialog.loaded()) return snapshot;
    for (const ControlTemplate& control : dialog.dialog_template()->controls) {
        // A control without an id cannot be read or addressed, so it is left out of every map.
        if (control.id == NO_CONTROL_ID) continue;
        snapshot.texts[control.id] = dialog.text(control.id);
        if (control.kind == ControlKind::CHECK_BOX || control.kind == ControlKind::RADIO_BUTTON) {
            snapshot.checked[control.id] = dialog.checked(control.id);
        }
        if (control.kind == ControlKind::COMBO_BOX) {
            std::vector<std::string>& items = snapshot.items[control.id];
            // Items are counted from 1, matching item_text and choose_item.
            for (int i = 1; i <= dialog.item_count(control.id); ++i) {
                items.emplace_back(dialog.item_text(control.id, i));
            }
        }
    }
    return snapshot;
}

ScriptedShowing& ScriptedShowing::type(int control_id, std::string text) {
    // Each builder returns *this so steps chain, e.g. expect(id).type(a, "x").press(b).
    steps_.push_back({Step::Kind::TYPE, control_id, std::move(text), 0, {}});
    return *this;
}

ScriptedShowing& ScriptedShowing::choose_item(int control_id, int index) {
    steps_.push_back({Step::Kind::CHOOSE, control_id, {}, index, {}});
    return *this;
}

ScriptedShowing& ScriptedShowing::press(int control_id) {
    steps_.push_back({Step::Kind::PRESS, control_id, {}, 0, {}});
    return *this;
}

ScriptedShowing& ScriptedShowing::inspect(std::function<void(const Dialog&)> look) {
    steps_.push_back({Step::Kind::INSPECT, 0, {}, 0, std::move(look)});
    return *this;
}

ScriptedShowing& ScriptedDialogs::expect(int resource_id) {
    // emplace_back on a deque leaves references to the elements already in it valid, so references
    // from earlier expect calls survive later ones.
    return queued_.emplace_back(resource_id);
}

void ScriptedDialogs::clear() {
    queued_.clear();
    shown_.clear();
    errors_.clear();
}

void ScriptedDialogs::fault(const Dialog& dialog, const std::string& what) {
    errors_.push_back("dialog " + std::to_string(dialog.resource_id()) + ": " + what);
}

std::optional<ScriptedShowing> ScriptedDialogs::next_script(const Dialog& dialog) {
    if (queued_.empty()) {
        fault(dialog, "shown with no script");
        return std::nullopt;
    }
    // A mismatched script is not consumed: it stays at the front of the queue.
    if (queued_.front().resource_id() != dialog.resource_id()) {
        fault(dialog, "shown where the script expects dialog " +
                          std::to_string(queued_.front().resource_id()));
        return std::nullopt;
    }
    // Moved out before pop_front destroys the queued element.
    ScriptedShowing script = std::move(queued_.front());
    queued_.pop_front();
    return script;
}

int ScriptedDialogs::show_modal(Dialog& dialog) {
    // Nested shows add records while this one runs: keep an index, not a reference.
    const std::size_t index = shown_.size();
    // The opening snapshot is taken before the view is installed and before any step runs.
    shown_.push_back({DialogSnapshot::of(dialog), {}, 0});
    ScriptedView view(dialog);
    // The previous showing is restored by end_showing below, so a nested show gives the outer
    // show's view back when it ends.
    DialogShowing* previous = dialog.begin_showing(&view);
    if (std::optional<ScriptedShowing> script = next_script(dialog)) {
        play(dialog, *script, [&view] { return view.ended(); });
        // Only checked when a script was found; with none, no step runs and the dialog is
        // cancelled with just the earlier fault.
        if (!view.ended()) fault(dialog, "still open when its script ran out");
    }
    view.end(DIALOG_CANCEL);  // does nothing when the dialog was closed
    dialog.end_showing(previous);
    // Indexed again because nested shows may have grown shown_ and moved its elements.
    shown_[index].closed = view.closed();
    shown_[index].return_value = view.return_value();
    return view.return_value();
}

void ScriptedDialogs::play(Dialog& dialog, const ScriptedShowing& script,
                           const std::function<bool()>& ended) {
    // A change of the dialog's generation during the steps counts the same as an end of the show.
    const unsigned generation = dialog.generation();
    const auto& steps = script.steps_;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const ScriptedShowing::Step& step = steps[k];
        if (ended() || dialog.generation() != generation) {
            // With five steps and the dialog ended after the third, k is 3 and the fault reads "2
            // steps left after it closed"; no later step runs.
            fault(dialog, std::to_string(steps.size() - k) + " steps left after it closed");
            return;
        }
        using Kind = ScriptedShowing::Step::Kind;
        // A step on a control the template lacks is reported and skipped; the rest of the script
        // still runs.
        if (step.kind != Kind::INSPECT && dialog.dialog_template()->find(step.control_id) == nullptr) {
            fault(dialog, "has no control " + std::to_string(step.control_id));
            continue;
        }
        switch (step.kind) {
            case Kind::TYPE:
                dialog.user_typed(step.control_id, step.text);
                break;
            case Kind::CHOOSE:
                // Choosing is played as typing the item's text into the control.
                dialog.user_typed(step.control_id, dialog.item_text(step.control_id, step.index));
                break;
            case Kind::PRESS:
                dialog.user_clicked(step.control_id);
                break;
            case Kind::INSPECT:
                step.look(dialog);
                break;
        }
    }
}

}  // namespace platform
