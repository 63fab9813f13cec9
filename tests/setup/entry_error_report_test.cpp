// The entry error report: the message window's title and lines, the summary box, and
// the flags left as they were.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/run_control.h"
#include "shell/message_buffers.h"
#include "shell/setup/entry_error_report.h"
#include "tests/setup/setup_command_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// One row of the parameterised report test. The id selects the report block, raise sets the flags
// before the call, an absent title means no message window may appear, and summary is passed to
// the report as the caller's text.
struct ReportCase {
    const char* name;
    int32_t id;
    std::function<void()> raise;           // the OK handler's flags and texts
    std::optional<std::string> title;      // the message window's, none for no window
    Lines lines;
    std::string box_text;
    std::string summary = {};  // the caller's text, for an id without a block
};

// Lets gtest print a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// Raises slot `slot` and keeps its typed text; slots are numbered from 1, as the flags test at the
// end shows.
void raise(int slot, std::string_view typed) {
    entry_error_flags.invalid(slot) = true;
    entry_error_flags.keep_text(slot, typed);
}

// The summary box text shared by every time-series id in the table. The leading blank and the
// newline are part of the expected text.
const std::string SERIES_BOX = " Error in time series\nCheck error window and re-enter";
const std::string GENERAL_LINE =
    " General error in splined time series.  Check data entered or data file";

// Each block's lines follow the shown pattern. Month numbers print two wide ("Month:  3", "Month:
// 11"), and each raised slot gives its own group of lines in slot order. A failed series store
// adds the splined-series lines after the month groups.
const std::vector<ReportCase> REPORT_CASES = {
    {"WindSpeedMonthsThreeAndEleven", 1017,
     [] {
         // Slots 3 and 11 stand for months 3 and 11, and the kept texts come back word for word in
         // the entry lines.
         raise(3, "calm");
         raise(11, "-2.5");
     },
     "TIME SERIES INPUT ERRORS",
     {" Error reading Wind Speed for Month:  3", "  Wind Speed must be numeric, >= 0 and <= 100",
      " Wind Speed dialog entry:  calm  is invalid", "",
      " Error reading Wind Speed for Month: 11", "  Wind Speed must be numeric, >= 0 and <= 100",
      " Wind Speed dialog entry:  -2.5  is invalid", ""},
     SERIES_BOX},
    {"LakeDepthStoreFailedAlone", 1063, [] { entry_error_flags.series_store_failed = true; },
     "TIME SERIES INPUT ERRORS",
     {" Error in splined Lake Depth time series", "  LD < MLD",
      "  It is possible you need to reset MLD before setting LD", GENERAL_LINE},
     SERIES_BOX},
    {"WaterTemperatureStoreFailedAlone", 1062,
     [] { entry_error_flags.series_store_failed = true; }, "TIME SERIES INPUT ERRORS",
     {GENERAL_LINE}, SERIES_BOX},
    {"MixedLayerMonthBeforeStoreFailure", 1061,
     [] {
         // Slot 12 together with a failed store: the month-12 group comes first, then the splined
         // Mixed Layer Depth lines and the general line.
         raise(12, "30");
         entry_error_flags.series_store_failed = true;
     },
     "TIME SERIES INPUT ERRORS",
     {" Error reading Mixed-Layer Depth for Month: 12",
      "  MLD must be numeric and LakeDepth >= MLD >= 0",
      " Mixed-Layer Depth dialog entry:  30  is invalid", "",
      " Error in splined Mixed Layer Depth time series", "  LD >= MLD", GENERAL_LINE},
     SERIES_BOX},
    {"TypedTextTrimmedAndEmptyQuotedAsNothing", 1054,
     [] {
         // The blanks around "1.5e" are trimmed in the report. The empty text of slot 2 leaves
         // only blanks between "entry:" and "is invalid".
         raise(1, "   1.5e  ");
         raise(2, "");
     },
     "TIME SERIES INPUT ERRORS",
     {" Error reading Lake Inflow for Month:  1", "  Inflow must be numeric and >= 0",
      " Lake Inflow dialog entry:  1.5e  is invalid", "",
      " Error reading Lake Inflow for Month:  2", "  Inflow must be numeric and >= 0",
      " Lake Inflow dialog entry:    is invalid", ""},
     SERIES_BOX},
    {"EnterSeriesButtonReportsAsVocInput", 1151, [] { raise(2, "x"); },
     "TIME SERIES INPUT ERRORS",
     {" Error reading VOC Input for Month:  2", "  VOC Input must be numeric and >0",
      " VOC Input dialog entry:  x  is invalid", ""},
     SERIES_BOX},
    {"EnterSeriesButtonReportsAsAtmosphericConcentration", 1089, [] { raise(7, "?"); },
     "TIME SERIES INPUT ERRORS",
     {" Error reading Atm. VOC Concentration for Month:  7",
      "  Concentration must be numeric", " Atm. VOC Concentration dialog entry:  ?  is invalid",
      ""},
     SERIES_BOX},
    {"RuntimeSlotFourAlone", 110,
     [] {
         // Slot 4 alone yields only the data-point message. Slot 1 holds text but is not raised,
         // so no TOTAL RUNTIME group is written: a kept text without its flag is ignored.
         entry_error_flags.invalid(4) = true;
         entry_error_flags.keep_text(4, "Run title kept in slot four");
         entry_error_flags.keep_text(1, "2.0");
     },
     "RUNTIME PARAMETER INPUT ERRORS",
     {"", "Total Time/Time Step exceeds 10,000 data points",
      "Modify TOTAL TIME and TIME STEP accordingly"},
     " Error in runtime parameters\nCheck error window and re-enter"},
    {"RuntimeFirstThreeSlots", 110,
     [] {
         // Each raised runtime slot gives a seven-line group, and " two " appears trimmed as
         // "two".
         raise(1, " two ");
         raise(2, "0");
         raise(3, "-1e-8");
     },
     "RUNTIME PARAMETER INPUT ERRORS",
     {"", " Error reading TOTAL RUNTIME.  Runtime must be numeric and >0", "",
      " TOTAL RUNTIME dialog entry:  two  is invalid", "", "", "",
      "", " Error reading OUTPUT TIMESTEP.  Timestep must be numeric and >0", "",
      " OUTPUT TIMESTEP dialog entry:  0  is invalid", "", "", "",
      "", " Error reading TOLERANCE.  Tolerance must be numeric and >0", "",
      " TOLERANCE dialog entry:  -1e-8  is invalid", "", "", ""},
     " Error in runtime parameters\nCheck error window and re-enter"},
    {"RelativeHumidity", 103, [] { raise(1, "101"); }, "METEOROLOGICAL PARAMETER INPUT ERROR",
     {"", " Error reading relative humidity.  R.H. must be numeric, <100 and >=0",
      " RELATIVE HUMIDITY dialog entry:  101  is invalid", "", "", ""},
     " Error in meteorological parameters\nCheck error window and re-enter"},
    {"VocBothSlots", 102,
     [] {
         // The two VOC slots give groups of different shapes: the first has one blank after its
         // entry line, the second a blank before it and none after.
         raise(1, "0");
         raise(2, "-0.1");
     },
     "VOC PARAMETER INPUT ERRORS",
     {"", " Error reading MOLECULAR WEIGHT.  Weight must be numeric and >0",
      " MOLECULAR WEIGHT dialog entry:  0  is invalid", "", "", "", "",
      " Error reading INITIAL CONCENTRATION.  Concentration must be numeric and >=0", "",
      " INITIAL CONCENTRATION dialog entry:  -0.1  is invalid"},
     " Error in VOC parameters\nCheck error window and re-enter"},
    {"BlockWithNoRaisedSlotOpensAnEmptyWindow", 102, [] {}, "VOC PARAMETER INPUT ERRORS", {},
     " Error in VOC parameters\nCheck error window and re-enter"},
    {"IdWithoutBlockShowsTheCallersText", 112, [] { raise(1, "three"); }, std::nullopt, {},
     "Invalid Number of Profile Points", "Invalid Number of Profile Points"},
};

// Combines the scripted Setup menu fixture with the ReportCase parameter, so each case gets fresh
// windowing and dialogs.
class EntryErrorReportTest : public setup_test::SetupCommandTest,
                             public ::testing::WithParamInterface<ReportCase> {};

// Compares the raised flags, the store-failure flag and the kept texts with a snapshot, so a
// report that cleared or changed any of them would fail.
void expect_same_flags(const EntryErrorFlags& before) {
    EXPECT_EQ(entry_error_flags.entry_invalid, before.entry_invalid);
    EXPECT_EQ(entry_error_flags.series_store_failed, before.series_store_failed);
    EXPECT_EQ(entry_error_flags.entry_texts, before.entry_texts);
}

TEST_P(EntryErrorReportTest, WritesTheBlockAndShowsItsBox) {
    const ReportCase& c = GetParam();
    c.raise();
    // The snapshot is taken after raising, so it checks that the report leaves the flags exactly
    // as they were before the call.
    const EntryErrorFlags before = entry_error_flags;

    report_setup_entry_errors(c.id, c.summary);

    // With a title, the lines under that title must match exactly. The case with no raised slot
    // expects an empty list, which means the window is still opened, but empty.
    if (c.title) {
        EXPECT_EQ(message_window_lines(*c.title), c.lines);
    } else {
        // An id without a block opens no message window and closes none; only the box shows the
        // caller's text.
        EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
        EXPECT_TRUE(scripted().closed_text_windows().empty());
    }
    // Every case, with or without a block, shows exactly one box with this caption and the
    // exclamation style.
    expect_one_box(c.box_text, " PARAMETER SETUP ERROR", platform::MESSAGE_EXCLAMATION);
    // The open flag is set even for an id without a block, where no window was opened.
    EXPECT_TRUE(run_control.message_window_open);
    expect_same_flags(before);
}

// Names each instance after its case, so the names in the table must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, EntryErrorReportTest, ::testing::ValuesIn(REPORT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

using EntryErrorReportWindowTest = setup_test::SetupCommandTest;

// Reports id 1017 twice: the first report's window holds month 3, the second holds only month 5,
// and the first window is recorded as closed.
TEST_F(EntryErrorReportWindowTest, SecondReportReplacesTheWindowOfTheFirst) {
    raise(3, "calm");
    report_setup_entry_errors(1017);
    // Slot 3 is lowered before slot 5 is raised, so that the second report lists month 5 alone.
    entry_error_flags.invalid(3) = false;
    raise(5, "gale");
    report_setup_entry_errors(1017);

    EXPECT_EQ(message_window_lines("TIME SERIES INPUT ERRORS"),
              (Lines{" Error reading Wind Speed for Month:  5",
                     "  Wind Speed must be numeric, >= 0 and <= 100",
                     " Wind Speed dialog entry:  gale  is invalid", ""}));
    const auto closed = scripted().closed_text_windows();
    ASSERT_EQ(closed.size(), 1u);
    // Index 2 of the closed window is the entry line of its single group, which still shows the
    // first report's text "calm".
    EXPECT_EQ(closed[0].lines.at(2), " Wind Speed dialog entry:  calm  is invalid");
    // Each report shows its own box, so two reports give two boxes.
    EXPECT_EQ(scripted().boxes().size(), 2u);
}

TEST_F(EntryErrorReportWindowTest, CloseMessageWindowClosesItAndClearsTheFlag) {
    raise(1, "x");
    // Id 1062 with slot 1 raised opens the message window that close_message_window then closes.
    report_setup_entry_errors(1062);
    close_message_window();
    EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
    EXPECT_FALSE(run_control.message_window_open);
    close_message_window();  // closing a window that is not open does nothing
    // Only the first close is recorded, and the scripted windowing notes no failure for the
    // second.
    EXPECT_EQ(scripted().closed_text_windows().size(), 1u);
    EXPECT_TRUE(scripted().failures().empty());
}

// Slot n lives at index n-1, and texts are kept at exactly 72 characters: 80 sevens are cut to 72,
// and "1.5" is padded with 69 blanks (3 + 69 = 72).
TEST(EntryErrorFlags, SlotsAreNumberedFromOneAndTextsKeptAtTheirLength) {
    reset_entry_error_flags();
    entry_error_flags.invalid(12) = true;
    entry_error_flags.keep_text(1, std::string(80, '7'));
    EXPECT_TRUE(entry_error_flags.entry_invalid[11]);
    // any_raised(n) looks only at slots 1 to n: slot 12 raised makes any_raised(12) true but
    // any_raised(11) false.
    EXPECT_TRUE(entry_error_flags.any_raised(12));
    EXPECT_FALSE(entry_error_flags.any_raised(11));
    EXPECT_EQ(entry_error_flags.entry_texts[0], std::string(72, '7'));
    entry_error_flags.keep_text(2, "1.5");
    EXPECT_EQ(entry_error_flags.text(2), "1.5" + std::string(69, ' '));
    reset_entry_error_flags();
    EXPECT_FALSE(entry_error_flags.any_raised(12));
    // Reset lowers every flag and blanks every text back to 72 blanks.
    EXPECT_EQ(entry_error_flags.text(1), std::string(72, ' '));
}

}  // namespace
