#pragma once
// The fixture of the series entry tests: the Setup menu fixture (the data set as start-up
// leaves it, the real dialog templates on the scripted dialog backend) with stand-ins for
// the routines that the parent families attach (each records its call and closes its
// dialog).
//
// A test queues the showings in the order they open: the parent, the child dialogs, the
// rebuilt parent; then show_parent() shows the parent and plays them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted/scripted_dialogs.h"
#include "tests/setup/setup_command_fixture.h"
#include "tests/support/temporary_directory.h"

namespace setup_test {

class SeriesEntryTest : public SetupCommandTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the parent dialog `id` as its family builds it, plays the queued showings
    // and expects the script to have run without a fault; returns the show's value.
    int show_parent(int id);
    // A first showing of parent `id` in which `button` is pressed.
    void press_in_parent(int id, int button) { expect(id).press(button); }

    // The dialogs shown so far, in the order they opened.
    const std::vector<platform::ScriptedDialogs::ShownDialog>& shown() const {
        return dialogs().shown();
    }
    // The lines of the message window: the open one, else the last one closed.
    std::vector<std::string> message_window_lines();
    std::vector<std::string> box_captions();

    // Writes the set-up as it stands to a parameter file in directory_, puts back the
    // start-up set-up and reads the file; true when it reads.
    bool filed_and_read_into_a_fresh_set_up();
    // From `button` of parent `parent`, dialog 118 with the file `name` of directory_
    // named and OK pressed, then OK of the rebuilt parent. When `refusal`, dialog 118 is
    // expected to stay open: its "File Input Errors" text is returned and it is
    // cancelled. Returns "" otherwise.
    std::string load_in_file_dialog(int parent, int button, const std::string& name, bool refusal);

    // Calls of the parents' stand-in routines, as "ok 102", "cancel 103", "1064 112".
    std::vector<std::string> routine_calls;
    test_support::TemporaryDirectory directory_;

private:
    test_support::CurrentDirectoryGuard directory_guard_;
};

}  // namespace setup_test
