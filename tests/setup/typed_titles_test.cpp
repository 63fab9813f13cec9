// Titles and comments typed in dialog 110 survive a parameter file: written, read into a
// fresh program, they are the texts held after the write, and dialog 110 shows them so.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/model_data.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "shell/setup/scalar_parameters.h"
#include "tests/setup/setup_command_fixture.h"
#include "tests/support/temporary_directory.h"

namespace setup_test {
namespace {

// Edit ids of dialog 110, in the same order as the typed and held arrays.
constexpr std::array<int, 3> TEXT_EDITS{RUN_TITLE_EDIT, COMMENT_1_EDIT, COMMENT_2_EDIT};

struct TypedTitlesCase {
    const char* name;
    std::array<std::string, 3> typed;  // title, comment 1, comment 2
    // As held after the write and after the read: commas typed became ';' and a '~'
    // comes back as a blank.
    std::array<std::string, 3> held;
};

void PrintTo(const TypedTitlesCase& c, std::ostream* os) { *os << c.name; }

// The three texts are read in the same order as TEXT_EDITS.
std::array<std::string, 3> held_texts() {
    return {model_parameters.run_title, model_parameters.comment_1, model_parameters.comment_2};
}

class TypedTitles : public SetupCommandTest, public ::testing::WithParamInterface<TypedTitlesCase> {
protected:
    static void start_fresh_program() {
        reset_all_records();
        build_program_start_data_set();
    }

    test_support::TemporaryDirectory directory_;
};

// Types the three texts into dialog 110 and writes the file. After the write the held texts must
// equal the expected held forms padded with blanks to TITLE_LENGTH. A fresh program reads the file
// back to exactly those padded texts, and dialog 110 then shows them with trailing blanks trimmed.
TEST_P(TypedTitles, AreWrittenAndReadBackByAFreshProgramAsHeld) {
    const TypedTitlesCase& c = GetParam();
    start_fresh_program();
    platform::ScriptedShowing& typing = expect(RUNTIME_PARAMETERS_DIALOG);
    for (std::size_t i = 0; i < 3; ++i) typing.type(TEXT_EDITS[i], c.typed[i]);
    typing.press(platform::DIALOG_OK);
    on_runtime_parameters_menu(false);

    const std::string path = directory_.file("titles.par");
    parameter_write_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
    write_parameter_file();
    const std::array<std::string, 3> written = held_texts();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(written[i], platform::blank_padded(c.held[i], TITLE_LENGTH)) << "text " << i + 1;
    }

    // The fresh start drops the typed texts, so everything checked from here on comes from the
    // file alone.
    start_fresh_program();
    parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
    read_parameter_file();
    ASSERT_EQ(scripted().boxes().back().text, "Parameter file read successfully");
    EXPECT_EQ(held_texts(), written);
    expect(RUNTIME_PARAMETERS_DIALOG)
        .inspect([&](const platform::Dialog& dialog) {
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(dialog.text(TEXT_EDITS[i]), platform::trim_trailing_blanks(c.held[i]))
                    << "dialog 110 shows text " << i + 1;
            }
        })
        .press(platform::DIALOG_CANCEL);
    on_runtime_parameters_menu(false);
    expect_script_played();
}

// 72 characters of every kind that a free-format text item does not take unquoted.
const std::string SEVENTY_TWO = [] {
    // Appends the seven-character pattern until at least TITLE_LENGTH characters are held, then
    // cuts the text to exactly TITLE_LENGTH, so the last repeat may be cut short.
    std::string text;
    while (text.size() < TITLE_LENGTH) text += "a,/'\" ~";
    return text.substr(0, TITLE_LENGTH);
}();

// Applies the two held-form changes to a typed text: each comma becomes ';' and each '~' a blank,
// and every other character is kept.
std::string as_held(std::string text) {
    for (char& c : text) {
        if (c == ',') c = ';';
        if (c == '~') c = ' ';
    }
    return text;
}

// In the tildes case a lone '~' is held as the empty text, because padding makes a single blank
// and no characters the same. The last case ends its third text with a quote at full length.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTitles,
    ::testing::Values(
        TypedTitlesCase{"commas",
                        {"Lake Varnel, run 2", "a,b", ",first"},
                        {"Lake Varnel; run 2", "a;b", ";first"}},
        TypedTitlesCase{"slashes",
                        {"1/2 of a lake / run 3", "/", " end/"},
                        {"1/2 of a lake / run 3", "/", " end/"}},
        TypedTitlesCase{"quotes",
                        {"Varnel's \"deep\" lake", "'quoted'", "\""},
                        {"Varnel's \"deep\" lake", "'quoted'", "\""}},
        TypedTitlesCase{"tildes", {"a~b ~c", "~", "x, ~y/"}, {"a b  c", "", "x;  y/"}},
        TypedTitlesCase{"tabs", {"a\tb", "\t", " \tx\t"}, {"a\tb", "\t", " \tx\t"}},
        TypedTitlesCase{"seventy_two_characters",
                        {SEVENTY_TWO, SEVENTY_TWO, std::string(71, 'z') + "'"},
                        {as_held(SEVENTY_TWO), as_held(SEVENTY_TWO), std::string(71, 'z') + "'"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup_test
