#include "tests/support/scripted_platform.h"

namespace test_support {

ScriptedPlatform::ScriptedPlatform() : windowing_(std::make_unique<platform::ScriptedWindowing>()) {
    platform::install_windowing_backend(windowing_.get());
}

ScriptedPlatform::~ScriptedPlatform() { platform::install_windowing_backend(nullptr); }

}  // namespace test_support
