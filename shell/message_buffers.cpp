/*
 * Keeps the GUI thread's fixed-length caption and text buffers. The setters cut or pad to
 * MESSAGE_BUFFER_LENGTH, and showing trims the trailing blanks before handing both to message_box.
 */
#include "shell/message_buffers.h"

#include "platform/field_format.h"
#include "platform/windowing.h"

MessageBuffers message_buffers;

void reset_message_buffers() { message_buffers = MessageBuffers{}; }

void set_message_caption(std::string_view caption) {
    message_buffers.message_caption = platform::blank_padded(caption, MESSAGE_BUFFER_LENGTH);
}

void set_message_text(std::string_view text) {
    message_buffers.message_text = platform::blank_padded(text, MESSAGE_BUFFER_LENGTH);
}

int show_message_from_buffers(int style) {
    return platform::windowing().message_box(
        platform::trim_trailing_blanks(message_buffers.message_text),
        platform::trim_trailing_blanks(message_buffers.message_caption), style);
}

int show_message(std::string_view text, std::string_view caption, int style) {
    // Example: "Done" is stored as "Done" plus 251 blanks, and shown as "Done".
    set_message_text(text);
    set_message_caption(caption);
    return show_message_from_buffers(style);
}
