// The integrator's error box.

#include <gtest/gtest.h>

#include <string>

#include "engine/integrator_report.h"
#include "tests/support/scripted_platform.h"

namespace {

class ReportTest : public test_support::ScriptedPlatformTest {};

// The box text is two 50-character fields and a final blank. The 34-character heading and the
// 8-character name take 8 blanks to reach 50. Then " <> ifail = " (12 characters) and the code in
// I3 take 35 blanks to reach 50, and one more blank gives 101.
const std::string FATAL_RKMINT_2 = std::string(" Fatal error detected by routine: ") + " RKMINT " +
                                   std::string(8, ' ') + " <> ifail = " + "  2" +
                                   std::string(35, ' ') + " ";

TEST_F(ReportTest, ModeZeroShowsTheFatalHeadingInTwoFiftyCharacterFields) {
    EXPECT_EQ(report_integrator_error(0, 2, " RKMINT "), 2);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, FATAL_RKMINT_2);
    EXPECT_EQ(boxes[0].text.size(), 101u);
    EXPECT_EQ(boxes[0].caption, "Integrator error detected");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_OK);
}

TEST_F(ReportTest, ModeElevenShowsTheNonFatalHeading) {
    EXPECT_EQ(report_integrator_error(11, 4, " rkmadv "), 4);
    const auto boxes = scripted().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The longer heading is 38 characters, so with the 8-character name only 4 blanks are needed
    // to reach 50.
    const std::string expected = std::string(" Non-fatal error detected by routine: ") +
                                 " rkmadv " + std::string(4, ' ') + " <> ifail = " + "  4" +
                                 std::string(35, ' ') + " ";
    EXPECT_EQ(boxes[0].text, expected);
    EXPECT_EQ(boxes[0].text.size(), 101u);
}

TEST_F(ReportTest, HeadingFollowsTheDigitsOfTheMode) {
    struct Case {
        int mode;
        int code;
        bool shown;
        const char* heading;
    };
    // Code 0 shows no box whatever the mode, and mode 1 shows none even with code 3. The shown
    // rows fix which heading each mode gives, and every row returns the code it was given.
    for (const Case& c : {Case{1, 3, false, ""}, Case{0, 0, false, ""}, Case{11, 0, false, ""},
                          Case{21, 7, true, " Non-fatal"}, Case{111, 7, true, " Non-fatal"},
                          Case{10, 5, true, " Fatal"}, Case{-1, 5, true, " Fatal"},
                          Case{2, 123, true, " Fatal"}}) {
        // Each row builds its own platform and reads only that platform's boxes, so boxes from
        // earlier rows are not counted.
        test_support::ScriptedPlatform platform;
        EXPECT_EQ(report_integrator_error(c.mode, c.code, " rkmipl "), c.code) << c.mode;
        const auto boxes = platform.windowing().boxes();
        ASSERT_EQ(boxes.size(), c.shown ? 1u : 0u) << c.mode;
        if (c.shown) {
            // rfind from position 0 can only match at the start, so this checks that the text
            // begins with the heading.
            EXPECT_EQ(boxes[0].text.rfind(c.heading, 0), 0u) << c.mode;
        }
    }
}

}  // namespace
