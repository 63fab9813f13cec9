// Every byte in the title and in each comment, alone, inside a text, at its start and at
// its end. As a file holds it (bare or in quotes): read, written and read again, the
// set-up is the one first read, the text and every record after it included; or the file
// is refused with the text's field and line named, and nothing changes. As the set-up
// holds it: written and read, it is the same set-up, a '~' read back as a blank.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "tests/files/parameter_file_reader_fixture.h"

namespace {

using files_test::FAILURE_BOX;
using files_test::ParameterFileReaderTest;
using files_test::SetUpSnapshot;
using files_test::SUCCESS_BOX;

constexpr double HELD_HUMIDITY = 0.3;  // fraction; filed as 30 %
constexpr double EPILIMNION_RATE = 0.1;   // 1/day
constexpr double HYPOLIMNION_RATE = 0.05; // 1/day

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char NUL = '\0';

enum class Placement { ALONE, INSIDE, AT_START, AT_END };
constexpr std::array<Placement, 4> PLACEMENTS{Placement::ALONE, Placement::INSIDE,
                                              Placement::AT_START, Placement::AT_END};

std::string placed(char byte, Placement placement) {
    const std::string b(1, byte);
    switch (placement) {
    case Placement::ALONE:
        return b;
    case Placement::INSIDE:
        return "a" + b + "b";
    case Placement::AT_START:
        return b + "ab";
    case Placement::AT_END:
        return "ab" + b;
    }
    return b;
}

// The three texts in file order: the member, its line in the built-in file (0-based) and
// the name the error window gives it.
struct TextField {
    std::string ModelParameters::*member;
    std::size_t line;
    const char* name;
};

std::string refusal_line(const TextField& field) {
    return std::string(" Error in ") + field.name + " on line " + std::to_string(field.line + 1) +
           ".  Text must hold no CR, LF or NUL";
}

std::string byte_name(int byte) { return "byte " + std::to_string(byte); }

class TitleTexts : public ParameterFileReaderTest {
protected:
    static constexpr std::array<TextField, 3> FIELDS{{
        {&ModelParameters::run_title, TITLE, "SIMULATION TITLE"},
        {&ModelParameters::comment_1, TITLE + 1, "COMMENT LINE 1"},
        {&ModelParameters::comment_2, COMMENT_2, "COMMENT LINE 2"},
    }};

    // The built-in set-up with a humidity and loss rates of their own, so that a record
    // read one line late shows; as its file holds it, read by a fresh program.
    void hold_base_set_up() {
        model_parameters.relative_humidity = HELD_HUMIDITY;
        forcing_series[EPILIMNION_LOSS_RATE].values.assign(12, EPILIMNION_RATE);
        forcing_series[HYPOLIMNION_LOSS_RATE].values.assign(12, HYPOLIMNION_RATE);
        const std::string text = parameter_file_text();
        SetUp();
        read_text(text);
        ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX}) << testing::PrintToString(error_lines());
        base_lines_ = files_test::split_lines(text);
    }

    // A fresh program reads the text; true when it took the file.
    bool fresh_program_reads(const std::string& text) {
        SetUp();
        read_text(text);
        return !box_texts().empty() && box_texts().back() == SUCCESS_BOX;
    }

    // The records after the texts are those of the base set-up.
    static void expect_tail_records_kept() {
        EXPECT_EQ(model_parameters.relative_humidity, HELD_HUMIDITY);
        EXPECT_EQ(forcing_series[EPILIMNION_LOSS_RATE].values, std::vector<double>(12, EPILIMNION_RATE));
        EXPECT_EQ(forcing_series[HYPOLIMNION_LOSS_RATE].values, std::vector<double>(12, HYPOLIMNION_RATE));
    }

    std::vector<std::string> base_lines_;
};

class TitleBytes : public TitleTexts, public ::testing::WithParamInterface<int> {
protected:
    char byte() const { return static_cast<char>(GetParam()); }
};

// A file whose text line holds the byte: read, written, read again.
TEST_P(TitleBytes, AsAFileHoldsItReadWrittenAndReadAgainIsKeptOrRefusedWithItsField) {
    hold_base_set_up();
    const SetUpSnapshot built_in = [this] {
        SetUp();
        return SetUpSnapshot::take();
    }();
    for (const TextField& field : FIELDS) {
        for (const Placement placement : PLACEMENTS) {
            for (const bool quoted : {false, true}) {
                const std::string text = placed(byte(), placement);
                SCOPED_TRACE(byte_name(GetParam()) + " in " + field.name + " as [" + text + "]" +
                             (quoted ? " in quotes" : ""));
                std::vector<std::string> lines = base_lines_;
                lines[field.line] = quoted ? "'" + text + "'" : text;
                const bool read = fresh_program_reads(files_test::join_lines(lines));
                if (byte() == CR || byte() == NUL) {
                    EXPECT_EQ(box_texts().back(), FAILURE_BOX);
                    EXPECT_EQ(error_lines(), std::vector<std::string>{refusal_line(field)});
                    files_test::expect_same_set_up(built_in, SetUpSnapshot::take());
                    continue;
                }
                ASSERT_TRUE(read) << (box_texts().empty() ? "" : box_texts().back());
                // An LF makes two lines of the text line, and a blank or a tab alone makes
                // it a blank line, which is no text: the tail is then read one line late.
                const bool blank_line = !quoted && placement == Placement::ALONE &&
                                        (byte() == ' ' || byte() == '\t');
                if (byte() != LF && !blank_line) expect_tail_records_kept();
                if (quoted && byte() != '\'' && byte() != LF) {  // the text as it stands
                    std::string held = text;
                    std::replace(held.begin(), held.end(), '~', ' ');
                    EXPECT_EQ(model_parameters.*field.member, platform::blank_padded(held, TITLE_LENGTH));
                }
                const SetUpSnapshot first = SetUpSnapshot::take();
                ASSERT_TRUE(fresh_program_reads(parameter_file_text()));
                files_test::expect_same_set_up(first, SetUpSnapshot::take());
                if (HasFailure()) return;  // one case of the byte is enough to see
            }
        }
    }
}

// The set-up holding the byte in a text: written, and read by a fresh program. A CR, an
// LF or a NUL never gets there: dialog 110 and the reader refuse it.
TEST_P(TitleBytes, AsTheSetUpHoldsItWrittenAndReadIsTheSameSetUp) {
    if (byte() == CR || byte() == LF || byte() == NUL) GTEST_SKIP() << "refused where typed or read";
    hold_base_set_up();
    for (const TextField& field : FIELDS) {
        for (const Placement placement : PLACEMENTS) {
            std::string text = placed(byte(), placement);
            SCOPED_TRACE(byte_name(GetParam()) + " in " + field.name + " as [" + text + "]");
            ASSERT_TRUE(fresh_program_reads(files_test::join_lines(base_lines_)));
            model_parameters.*field.member = platform::blank_padded(text, TITLE_LENGTH);
            std::replace(text.begin(), text.end(), '~', ' ');  // a '~' stands for a blank
            ModelParameters expected = model_parameters;
            expected.*field.member = platform::blank_padded(text, TITLE_LENGTH);
            ASSERT_TRUE(fresh_program_reads(parameter_file_text()));
            EXPECT_EQ(model_parameters.*field.member, expected.*field.member);
            EXPECT_EQ(model_parameters.run_title, expected.run_title);
            EXPECT_EQ(model_parameters.comment_1, expected.comment_1);
            EXPECT_EQ(model_parameters.comment_2, expected.comment_2);
            expect_tail_records_kept();
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryByte, TitleBytes, ::testing::Range(0, 256),
                         [](const auto& info) { return "byte_" + std::to_string(info.param); });

// ---- The cases the issue found -------------------------------------------------------------

using TabInATitle = TitleTexts;

// A first comment of a tab in quotes, and a title a<tab>b in quotes: both are kept as
// read, filed in quotes, and every record after them reads back.
TEST_F(TabInATitle, QuotedTabsAreKeptFiledInQuotesAndReadBackWithEveryRecordAfterThem) {
    hold_base_set_up();
    std::vector<std::string> lines = base_lines_;
    lines[TITLE] = "'a\tb'";
    lines[TITLE + 1] = "'\t'";
    ASSERT_TRUE(fresh_program_reads(files_test::join_lines(lines)));
    EXPECT_EQ(model_parameters.run_title, platform::blank_padded("a\tb", TITLE_LENGTH));
    EXPECT_EQ(model_parameters.comment_1, platform::blank_padded("\t", TITLE_LENGTH));
    expect_tail_records_kept();

    const std::string written = parameter_file_text();
    const std::vector<std::string> written_lines = files_test::split_lines(written);
    EXPECT_EQ(written_lines[TITLE], platform::blank_padded("'a\tb'", TITLE_LENGTH));
    EXPECT_EQ(written_lines[TITLE + 1], platform::blank_padded("'\t'", TITLE_LENGTH));
    const SetUpSnapshot first = SetUpSnapshot::take();
    ASSERT_TRUE(fresh_program_reads(written));
    files_test::expect_same_set_up(first, SetUpSnapshot::take());
    EXPECT_EQ(model_parameters.relative_humidity, 0.3);
    EXPECT_EQ(forcing_series[EPILIMNION_LOSS_RATE].values[0], 0.1);
    EXPECT_EQ(forcing_series[HYPOLIMNION_LOSS_RATE].values[0], 0.05);
}

// A refused text leaves the comments of the last load for the next one, as any refused
// file does.
TEST_F(TabInATitle, ARefusedCommentLeavesTheCommentsOfTheLastLoad) {
    hold_base_set_up();
    std::vector<std::string> lines = base_lines_;
    lines[TITLE + 1] = "'a\rb'";
    const std::string comment_1 = model_parameters.comment_1;
    read_text(files_test::join_lines(lines));
    EXPECT_EQ(box_texts().back(), FAILURE_BOX);
    EXPECT_EQ(error_lines(), std::vector<std::string>{refusal_line(FIELDS[1])});
    EXPECT_EQ(model_parameters.comment_1, comment_1);
    lines = base_lines_;
    lines.erase(lines.begin() + static_cast<long>(TITLE) - 1, lines.end());  // no tail
    read_text(files_test::join_lines(lines));
    EXPECT_EQ(box_texts().back(), SUCCESS_BOX);
    EXPECT_EQ(model_parameters.comment_1, comment_1);
}

}  // namespace
