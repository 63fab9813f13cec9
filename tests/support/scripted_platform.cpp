/*
 * Installs a scripted windowing backend for the life of a ScriptedPlatform and checks the boxes
 * that backend recorded.
 */
#include "tests/support/scripted_platform.h"

namespace test_support {

ScriptedPlatform::ScriptedPlatform() : windowing_(std::make_unique<platform::ScriptedWindowing>()) {
    platform::install_windowing_backend(windowing_.get());
}

ScriptedPlatform::~ScriptedPlatform() { platform::install_windowing_backend(nullptr); }

void ScriptedPlatformTest::expect_one_box(std::string_view text, std::string_view caption,
                                          int style) {
    const auto boxes = scripted().boxes();
    // ASSERT stops the check on a wrong count before boxes[0] is read from an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].caption, caption);
    EXPECT_EQ(boxes[0].style, style);
}

}  // namespace test_support
