// A script that fails stops at its failure, and the windows it left open are cancelled
// as Escape cancels them, so that its test ends and the next one can start: also dialog
// 102 shown again after a failed OK, which the program shows once more when it is closed
// without its Cancel routine. The failing script runs in a fresh program, so that its
// failure is that program's and not this suite's.
#include <QApplication>

#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs.h"
#include "platform/windowing.h"
#include "tests/e2e/fresh_program.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace std::chrono_literals;

// The file the fresh program writes "cancelled" into once its failed script has ended
// with no window left open.
constexpr const char* ENDING_FILE = "UDODA_FAILED_SCRIPT_ENDING";

TEST(ScriptStop, AFailedScriptEndsWithTheWindowsItLeftOpenCancelled) {
    const test_support::TemporaryDirectory directory;
    const std::string ending = directory.file("ending.txt");
    e2e::run_fresh_program("ScriptStopFreshProgram.FailsWithDialog102ShownAgain",
                           {{ENDING_FILE, ending}}, 120s, 1);
    EXPECT_EQ(test_support::read_file_bytes(ending), "cancelled");
}

// Started by the test above as a program of its own; fails there on purpose.
TEST(ScriptStopFreshProgram, FailsWithDialog102ShownAgain) {
    const QString ending = qEnvironmentVariable(ENDING_FILE);
    if (ending.isEmpty()) GTEST_SKIP() << "started by ScriptStop only";
    e2e::start_program_once();
    bool failed_at_dialog_102 = false;
    e2e::run_script([&] {
        e2e::choose_menu("&VOC Parameters");
        ASSERT_TRUE(e2e::next_dialog(102));
        e2e::type(102, 1066, "not a number");
        e2e::click(102, platform::DIALOG_OK);
        e2e::answer_box(" Error in VOC parameters\nCheck error window and re-enter",
                        " PARAMETER SETUP ERROR", platform::ANSWER_OK);
        ASSERT_TRUE(e2e::next_dialog(102));
        failed_at_dialog_102 = true;
        ADD_FAILURE() << "the script fails here on purpose";
    });
    if (failed_at_dialog_102 && QApplication::activeModalWidget() == nullptr) {
        test_support::write_file_bytes(ending.toStdString(), "cancelled");
    }
}

}  // namespace
