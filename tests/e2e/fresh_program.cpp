#include "tests/e2e/fresh_program.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace e2e {

void run_fresh_program(std::string_view test_name, const EnvironmentVariables& variables,
                       std::chrono::milliseconds timeout) {
    QProcess fresh;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : variables) {
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    fresh.setProcessEnvironment(environment);
    fresh.setProcessChannelMode(QProcess::MergedChannels);
    fresh.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=" + QString::fromUtf8(test_name.data(),
                                                       static_cast<qsizetype>(test_name.size()))});
    ASSERT_TRUE(fresh.waitForFinished(static_cast<int>(timeout.count())))
        << "the fresh program did not end";
    EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();
}

}  // namespace e2e
