/*
 * Turns the current set-up into parameter-file text through the writer, or edits the written
 * lines, then writes "setup.par" into the test directory and reads it. The message window and
 * boxes the reader recorded are then fetched for checks. Every text starts from
 * parameter_file_text, so it reflects the data set at the moment of the call.
 */
#include "tests/files/parameter_file_reader_fixture.h"

#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"

namespace files_test {

// The change runs before the text is written and the data set is reset after, so a read of the
// text starts from the start-up set-up.
std::string ParameterFileReaderTest::file_with(const std::function<void()>& change) {
    change();
    const std::string text = parameter_file_text();
    FilesTest::SetUp();
    return text;
}

// Nothing is reset here, so the edit applies to whatever the data set holds now.
std::string ParameterFileReaderTest::edited(const std::function<void(std::vector<std::string>&)>& edit) {
    std::vector<std::string> lines = split_lines(parameter_file_text());
    edit(lines);
    return join_lines(lines);
}

std::string ParameterFileReaderTest::first_lines(std::size_t count) {
    // A count above the file's length pads with empty lines.
    return edited([count](std::vector<std::string>& lines) { lines.resize(count); });
}

void ParameterFileReaderTest::read_text(const std::string& text) {
    write("setup.par", text);
    // The reader takes its path blank-padded to PARAMETER_PATH_LENGTH.
    parameter_read_path = platform::blank_padded(file("setup.par"), PARAMETER_PATH_LENGTH);
    read_parameter_file();
}

std::vector<std::string> ParameterFileReaderTest::error_lines() {
    std::optional<platform::RecordedTextWindow> window = scripted().text_window(platform::MESSAGE_WINDOW_UNIT);
    // With no window open, this returns no lines and skips the title check.
    if (!window) return {};
    EXPECT_EQ(window->title, "PARAMETER FILE INPUT ERRORS");
    return window->lines;
}

std::vector<std::string> ParameterFileReaderTest::box_texts() {
    std::vector<std::string> texts;
    for (const platform::RecordedBox& box : scripted().boxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace files_test
