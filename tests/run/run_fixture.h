#pragma once
// A scripted platform with the program-start data set prepared as the main routine does
// it, every run record at its program-start value and the results chart installed.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/scripted_platform.h"
#include "tests/support/temporary_directory.h"

namespace run_tests {

class RunTest : public test_support::ScriptedPlatformTest {
protected:
    RunTest();
    ~RunTest() override;

    // Names the results file `name` in the temporary directory and opens it.
    void choose_results_file(const std::string& name);
    // Runs the set-up on this thread with the results file `name`; the file's lines.
    std::vector<std::string> run_with_results_file(const std::string& name);
    // The lines of a file, split at CR LF.
    std::vector<std::string> file_lines(const std::string& name) const;
    // The texts of the boxes shown so far.
    std::vector<std::string> box_texts();

    test_support::TemporaryDirectory directory_;
};

// Series s at `value` in every month, prepared onto the day table.
void set_monthly(int32_t s, double value);

}  // namespace run_tests
