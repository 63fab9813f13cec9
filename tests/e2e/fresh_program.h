#pragma once
// A fresh program for round-trip tests: this test program started again in a process of
// its own on one of its tests, which learns from its environment what to do.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

using EnvironmentVariables = std::vector<std::pair<std::string, std::string>>;

// Runs the test `test_name` ("Suite.Test") alone in a new process of this test program,
// on the offscreen platform (unless `variables` name another QT_QPA_PLATFORM) with
// `variables` added to its environment; expects it to end
// within `timeout` with exit status `exit_status` (0: the test passed; 1: it failed),
// its output shown when it does not.
void run_fresh_program(std::string_view test_name, const EnvironmentVariables& variables,
                       std::chrono::milliseconds timeout, int exit_status = 0);

}  // namespace e2e
