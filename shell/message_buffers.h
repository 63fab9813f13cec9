#pragma once
// The GUI thread's message buffers: the caption and text of the box a menu command or
// dialog routine is about to show. The set-up commands build their boxes here. The
// worker thread never touches these buffers; it keeps its own.
//
// Both members are fixed-length texts: always exactly MESSAGE_BUFFER_LENGTH characters,
// blank-padded on the right (trailing blanks are not shown in a box).

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t MESSAGE_BUFFER_LENGTH = 255;  // characters

struct MessageBuffers {
    std::string message_caption = std::string(MESSAGE_BUFFER_LENGTH, ' ');
    std::string message_text = std::string(MESSAGE_BUFFER_LENGTH, ' ');
};

// The one instance, GUI thread only.
extern MessageBuffers message_buffers;

// Puts both buffers back to blanks (their program-start value). For tests, and for the
// commands that start by blanking them.
void reset_message_buffers();

// Puts a text into a buffer, cut or blank-padded to MESSAGE_BUFFER_LENGTH.
void set_message_caption(std::string_view caption);
void set_message_text(std::string_view text);

// Shows a box with the buffers' text and caption, their padding dropped, and the given
// style (a platform::MessageStyle); returns the box's answer.
int show_message_from_buffers(int style);

// Puts text and caption into the buffers and shows them; returns the box's answer.
int show_message(std::string_view text, std::string_view caption, int style);
