#pragma once
// The dialog backend for tests. A test queues, for each showing of a dialog, the user's
// actions in order (type into a control, choose a combo item, press a control, look at
// the dialog); show_modal plays them and records what each showing looked like when it
// opened and when it closed. Message boxes that the routines show go through the
// scripted windowing backend, answered from its own queue.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace platform {

// The states of a dialog's controls at one moment.
struct DialogSnapshot {
    int resource_id = 0;
    std::map<int, std::string> texts;               // every control with an id
    std::map<int, bool> checked;                    // check boxes and radio buttons
    std::map<int, std::vector<std::string>> items;  // combo lists

    static DialogSnapshot of(const Dialog& dialog);
};

class ScriptedShowing {
public:
    explicit ScriptedShowing(int resource_id) : resource_id_(resource_id) {}

    ScriptedShowing& type(int control_id, std::string text);
    // Picks item `index` (from 1) of a combo list: its text becomes the edit text.
    ScriptedShowing& choose_item(int control_id, int index);
    ScriptedShowing& press(int control_id);
    // Runs `look` on the dialog as it stands at this point of the showing.
    ScriptedShowing& inspect(std::function<void(const Dialog&)> look);

    int resource_id() const { return resource_id_; }

private:
    friend class ScriptedDialogs;
    struct Step {
        enum class Kind { TYPE, CHOOSE, PRESS, INSPECT } kind;
        int control_id = 0;
        std::string text;
        int index = 0;
        std::function<void(const Dialog&)> look;
    };
    int resource_id_;
    std::vector<Step> steps_;
};

class ScriptedDialogs : public DialogBackend {
public:
    struct ShownDialog {
        DialogSnapshot opened;  // as the dialog was first shown
        DialogSnapshot closed;  // as it stood when its show was ended
        int return_value = 0;
    };

    // Queues the next showing, which must be of dialog `resource_id`. The reference
    // stays valid until clear().
    ScriptedShowing& expect(int resource_id);

    int show_modal(Dialog& dialog) override;

    const std::vector<ShownDialog>& shown() const { return shown_; }
    // Faults of the script: a showing with no script or of another dialog, actions on
    // controls the dialog lacks, steps left after the dialog closed, a dialog still open
    // when its script ran out (it is then ended with DIALOG_CANCEL).
    const std::vector<std::string>& errors() const { return errors_; }
    std::size_t unused_showings() const { return queued_.size(); }
    void clear();

private:
    std::optional<ScriptedShowing> next_script(const Dialog& dialog);
    void play(Dialog& dialog, const ScriptedShowing& script, const std::function<bool()>& ended);
    void fault(const Dialog& dialog, const std::string& what);

    std::deque<ScriptedShowing> queued_;
    std::vector<ShownDialog> shown_;
    std::vector<std::string> errors_;
};

}  // namespace platform
