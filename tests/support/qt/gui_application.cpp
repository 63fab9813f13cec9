/*
 * Creates an offscreen QGuiApplication only when none exists yet; its arguments are static because
 * Qt needs them to outlive the application.
 */
#include "tests/support/qt/gui_application.h"

#include <QGuiApplication>

namespace test_support {

void ensure_gui_application() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 3;
    static char name[] = "udoda", option[] = "-platform", plugin[] = "offscreen";
    static char* argv[] = {name, option, plugin, nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace test_support
