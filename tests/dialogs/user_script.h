#pragma once
// The user of the dialog tests, on either backend: for each showing of a dialog, in
// order, what the user does (type, choose a combo item, press, look, take a picture).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace dialog_tests {

struct UserAction {
    enum class Kind { TYPE, CHOOSE, PRESS, LOOK, CAPTURE } kind;
    int control_id = 0;
    std::string text;  // typed text, or the picture's file path
    int index = 0;
    std::function<void()> look;
};

UserAction type(int control_id, std::string text);
UserAction choose(int control_id, int index);
UserAction press(int control_id);
UserAction look(std::function<void()> check);
UserAction capture(std::string png_path);  // Qt only; the scripted user ignores it

class User {
public:
    virtual ~User() = default;
    // Queues the actions of the next showing, which must be of dialog `resource_id`.
    virtual void expect(int resource_id, std::vector<UserAction> actions) = 0;
    // Faults: showings without a script or of another dialog, steps on missing
    // controls or after the dialog closed, dialogs left open by their script.
    virtual std::vector<std::string> faults() const = 0;
    virtual platform::DialogBackend& backend() = 0;
};

std::unique_ptr<User> make_scripted_user();
std::unique_ptr<User> make_qt_user();

}  // namespace dialog_tests
