/*
 * Builds user actions and plays them through the scripted dialog backend, with no real windows.
 * Each expect call turns one showing's actions into that backend's steps, in the same order.
 * faults merges the backend's errors with a fault for showings that were never used.
 */
#include "platform/scripted/scripted_dialogs.h"
#include "tests/dialogs/user_script.h"

namespace dialog_tests {

// Each builder fills only the fields its kind reads and leaves the rest zero or empty.
UserAction type(int control_id, std::string text) {
    return {UserAction::Kind::TYPE, control_id, std::move(text), 0, {}};
}
UserAction choose(int control_id, int index) {
    return {UserAction::Kind::CHOOSE, control_id, {}, index, {}};
}
UserAction press(int control_id) { return {UserAction::Kind::PRESS, control_id, {}, 0, {}}; }
UserAction look(std::function<void()> check) {
    return {UserAction::Kind::LOOK, 0, {}, 0, std::move(check)};
}
UserAction capture(std::string png_path) {
    return {UserAction::Kind::CAPTURE, 0, std::move(png_path), 0, {}};
}

namespace {

class ScriptedUser : public User {
public:
    void expect(int resource_id, std::vector<UserAction> actions) override {
        platform::ScriptedShowing& showing = dialogs_.expect(resource_id);
        for (UserAction& action : actions) {
            switch (action.kind) {
                case UserAction::Kind::TYPE: showing.type(action.control_id, action.text); break;
                case UserAction::Kind::CHOOSE: showing.choose_item(action.control_id, action.index); break;
                case UserAction::Kind::PRESS: showing.press(action.control_id); break;
                case UserAction::Kind::LOOK:
                    // The look is moved into an inspection that ignores the dialog it is given.
                    showing.inspect([look = std::move(action.look)](const platform::Dialog&) { look(); });
                    break;
                // A capture adds no step here; only the Qt user takes pictures.
                case UserAction::Kind::CAPTURE: break;
            }
        }
    }
    std::vector<std::string> faults() const override {
        std::vector<std::string> all = dialogs_.errors();
        if (dialogs_.unused_showings() > 0) all.push_back("scripted showings left unused");
        return all;
    }
    platform::DialogBackend& backend() override { return dialogs_; }

private:
    platform::ScriptedDialogs dialogs_;
};

}  // namespace

std::unique_ptr<User> make_scripted_user() { return std::make_unique<ScriptedUser>(); }

}  // namespace dialog_tests
