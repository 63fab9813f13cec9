// The GUI thread's message buffers: fixed at 255 characters, shown without their padding.
#include <gtest/gtest.h>

#include <string>

#include "shell/message_buffers.h"
#include "tests/support/scripted_platform.h"

namespace {

using MessageBuffersTest = test_support::ScriptedPlatformTest;

TEST_F(MessageBuffersTest, TextsAreKeptAtTheBufferLengthAndShownWithoutPadding) {
    reset_message_buffers();
    // The 300-character text is kept as its first MESSAGE_BUFFER_LENGTH characters; the short
    // caption is blank-padded to that same length.
    set_message_text(std::string(300, 'x'));
    set_message_caption("Caption");
    EXPECT_EQ(message_buffers.message_text, std::string(MESSAGE_BUFFER_LENGTH, 'x'));
    EXPECT_EQ(message_buffers.message_caption.size(), MESSAGE_BUFFER_LENGTH);

    // The answer must be queued before show_message, which returns whatever the scripted box
    // answers.
    scripted().queue_answer(platform::ANSWER_YES);
    EXPECT_EQ(show_message("Overwrite?\nSure ", " Title ", platform::MESSAGE_YES_NO),
              platform::ANSWER_YES);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Overwrite?\nSure");
    // Only trailing blanks are trimmed for display; the caption's leading blank stays.
    EXPECT_EQ(boxes[0].caption, " Title");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_YES_NO);
    // "Overwrite?\nSure " is 16 characters, so the 17th is the buffer's padding blank.
    EXPECT_EQ(message_buffers.message_text.substr(0, 17), "Overwrite?\nSure  ");

    reset_message_buffers();
    // A reset fills both buffers with blanks.
    EXPECT_EQ(message_buffers.message_text, std::string(MESSAGE_BUFFER_LENGTH, ' '));
    EXPECT_EQ(message_buffers.message_caption, std::string(MESSAGE_BUFFER_LENGTH, ' '));
}

}  // namespace
