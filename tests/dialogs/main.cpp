// The dialog suite runs the Qt dialogs too: it needs a QApplication, on the offscreen
// platform unless another is asked for. The templates are the program's own and the
// fixtures of the dialog layer's tests.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/dialog_templates.h"
#include "tests/dialogs/fixture_templates.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::install_dialog_templates(dialog_tests::test_template_text);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
