#pragma once
// The fixture of the scalar set-up and coefficient dialog tests: scripted windowing and
// dialogs, the dialog templates of the program, and the data set as start-up leaves it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted/scripted_dialogs.h"
#include "tests/support/scripted_platform.h"

namespace setup_test {

class SetupDialogTest : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::ScriptedDialogs& dialogs() { return dialogs_; }
    // Queues the next showing, of dialog `resource_id`.
    platform::ScriptedShowing& expect(int resource_id) { return dialogs_.expect(resource_id); }

    // The texts of the boxes shown so far, in order, without the blanks that pad their
    // message buffer.
    std::vector<std::string> box_texts();
    // Every showing was scripted and every script was used.
    void expect_script_played();

    // The showing k (from 0) as it opened and as it closed.
    const platform::DialogSnapshot& opened(std::size_t k) const;
    const platform::DialogSnapshot& closed(std::size_t k) const;

private:
    platform::ScriptedDialogs dialogs_;
};

// Puts every record the set-up dialogs touch back to program start, then prepares the
// built-in data set as the main routine does.
void start_with_built_in_data_set();

}  // namespace setup_test
