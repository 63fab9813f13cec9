// The Qt suite runs its tests inside one QApplication, as the program does.
#include <QApplication>

#include <gtest/gtest.h>

#include "tests/support/temporary_directory.h"

int main(int argc, char** argv) {
    // Test discovery runs the program without the test environment: offscreen there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const test_support::TemporaryDirectory settings_home;
    test_support::use_own_settings_home(settings_home);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
