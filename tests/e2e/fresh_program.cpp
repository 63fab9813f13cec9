#include "tests/e2e/fresh_program.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/run_program_driver.h"
#include "tests/support/temporary_directory.h"

namespace e2e {

namespace {

// Texts (arguments, or "NAME=VALUE" for the environment) as the null-ended list that
// posix_spawn takes.
class ArgumentList {
public:
    explicit ArgumentList(std::vector<std::string> texts) : texts_(std::move(texts)) {
        for (std::string& text : texts_) pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

std::vector<std::string> environment_of(const EnvironmentVariables& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : variables) {
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    std::vector<std::string> texts;
    for (const QString& text : environment.toStringList()) texts.push_back(text.toStdString());
    return texts;
}

// Adds to `actions` the sending of the child's standard output and errors to the file
// `path`. The error number of the first call that fails; 0 when both succeed.
int add_output_actions(posix_spawn_file_actions_t& actions, const std::string& path) {
    if (const int code = ::posix_spawn_file_actions_addopen(
            &actions, STDOUT_FILENO, path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) {
        return code;
    }
    return ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
}

}  // namespace

// The fresh program is started by posix_spawn, whose child does nothing but start the
// program: no fork of this program with its threads goes through a thread checker's
// interception of fork or clone (ThreadSanitizer of clang stops in its own check there
// when QProcess clones), and the fresh program is checked on its own from its start.
// Its output (standard output and errors together) goes to a file, shown on a failure.
void run_fresh_program(std::string_view test_name, const EnvironmentVariables& variables,
                       std::chrono::milliseconds timeout, int exit_status) {
    const test_support::TemporaryDirectory directory;
    const std::string output_path = directory.file("output.txt");
    posix_spawn_file_actions_t output{};
    const int initialised = ::posix_spawn_file_actions_init(&output);
    ASSERT_EQ(initialised, 0) << "the fresh program's file actions were not made: "
                              << std::strerror(initialised);
    const int added = add_output_actions(output, output_path);
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    ArgumentList arguments({program, "--gtest_filter=" + std::string(test_name)});
    ArgumentList environment(environment_of(variables));
    pid_t child = 0;
    const int spawned = added != 0 ? added
                                   : ::posix_spawn(&child, program.c_str(), &output, nullptr,
                                                   arguments.get(), environment.get());
    const int destroyed = ::posix_spawn_file_actions_destroy(&output);
    ASSERT_EQ(added, 0) << "the fresh program's output could not be sent to " << output_path
                        << ": " << std::strerror(added);
    ASSERT_EQ(spawned, 0) << "the fresh program was not started: " << std::strerror(spawned);
    // The child runs: it is waited for whatever the destruction gave.
    EXPECT_EQ(destroyed, 0) << "the fresh program's file actions were not destroyed: "
                            << std::strerror(destroyed);

    int status = 0;
    const bool ended =
        wait_until([&] { return ::waitpid(child, &status, WNOHANG) == child; }, timeout);
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    const std::string shown = test_support::read_file_bytes(output_path);
    ASSERT_TRUE(ended) << "the fresh program did not end\n" << shown;
    const bool exited = WIFEXITED(status);
    ASSERT_TRUE(exited) << "the fresh program was ended by signal " << WTERMSIG(status) << "\n"
                        << shown;
    const int exit_code = WEXITSTATUS(status);
    EXPECT_EQ(exit_code, exit_status) << shown;
}

}  // namespace e2e
