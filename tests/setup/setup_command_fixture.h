#pragma once
// The fixture of the Setup menu tests, and the base of every set-up family's fixture:
// scripted windowing and dialogs over the program's own dialog templates, the data set
// as start-up leaves it, and every record of the shell (run control, message buffers,
// entry error flags) at its program-start value.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted/scripted_dialogs.h"
#include "tests/support/scripted_platform.h"

namespace setup_test {

class SetupCommandTest : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::ScriptedDialogs& dialogs() { return dialogs_; }
    const platform::ScriptedDialogs& dialogs() const { return dialogs_; }
    // Queues the next showing, of dialog `resource_id`.
    platform::ScriptedShowing& expect(int resource_id) { return dialogs_.expect(resource_id); }

    // The lines of the message window open on its unit; the test fails when none is.
    std::vector<std::string> message_window_lines(std::string_view title);
    // The resource ids of the dialogs shown so far, in the order they opened.
    std::vector<int> shown_ids() const;
    // The dialog script ran as written: no faults, no showing left unused.
    void expect_script_played();

private:
    platform::ScriptedDialogs dialogs_;
};

// Every record of the engine, the files, the run and the shell at its program-start
// value: a program that has not run before (its data set still to be built).
void reset_all_records();

// The data set as the program's start-up builds it: default series and profile, all
// fourteen day tables and the layer volumes.
void build_program_start_data_set();

}  // namespace setup_test
