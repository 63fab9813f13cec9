// The File commands on the scripted backends: their refusals, the choosers they show,
// cancel and failure of a chooser, the kept names, and the hand-over to the reader, the
// writer and the results file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "platform/file_choosers.h"
#include "platform/windowing.h"
#include "shell/file_commands.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using platform::ChooserKind;
using platform::FileFilter;

// Exact refusal text that each of the three commands must show while a set-up dialog is open,
// compared with its embedded newline.
constexpr std::string_view SETUP_OPEN =
    "Please close open set-up menu\nbefore opening new window";
// Refusal that only Write shows while any forcing series still needs entry, checked before its
// chooser would appear.
constexpr std::string_view SERIES_ERROR_TEXT =
    "Correct errors in time series before writing parameter file\n"
    "Check time Series Setup Menu";
// Caption shared by every chooser failure box, whether the chooser reports an error code or the
// chosen name does not fit the path buffer.
constexpr std::string_view DIALOG_FAILURE_CAPTION = "Tile open dialog failure";

// One parametrized row per menu command: the handler called with false, the chooser kind, title
// and filters it must request, and whether a run in progress or an unfinished worker blocks it
// (Read and Save do, Write does not).
struct FileCommand {
    const char* name;
    void (*routine)(bool);
    ChooserKind kind;
    std::string_view title;
    std::vector<FileFilter> filters;
    bool refused_while_running;
};

// Filter order matters: the chooser test compares descriptions and patterns index by index, so a
// reordering here fails it.
const std::vector<FileFilter> PARAMETER_FILTERS{{"Parameter File (*.PAR)", "*.par"},
                                                {"All Files (*.*)", "*.*"}};
const std::vector<FileFilter> RESULTS_FILTERS{{"VOC data files (*.dat)", "*.dat"},
                                              {"all files (*.*)", "*.*"}};

const FileCommand READ{"Read", on_read_parameter_file_menu, ChooserKind::OPEN,
                       "Read Parameter File", PARAMETER_FILTERS, true};
const FileCommand WRITE{"Write", on_write_parameter_file_menu, ChooserKind::SAVE,
                        "Write Parameter File", PARAMETER_FILTERS, false};
const FileCommand SAVE{"Save", on_save_results_menu, ChooserKind::SAVE,
                       "save model output to file", RESULTS_FILTERS, true};

// Supplies Read, Write or Save as the test name suffix, so the names must stay unique and made of
// identifier characters.
std::string command_name(const ::testing::TestParamInfo<FileCommand>& info) {
    return info.param.name;
}

// What a file command may change: the kept names, the results file's state, the run
// title (changed by a read) and the files in the test directory.
struct FileState {
    std::string read_path;
    std::string write_path;
    std::string results_path;
    bool results_file_open = false;
    std::string run_title;
    std::vector<std::string> files;

    // The defaulted comparison covers every member, including the sorted file list, so one
    // equality proves that a command changed no kept name, results file state, title or file on
    // disk.
    bool operator==(const FileState&) const = default;
};

class FileCommandsTest : public ShellCommandTest {
protected:
    bool file_exists(std::string_view name) const {
        return std::filesystem::exists(file(name));
    }
    // Snapshot of everything a file command may touch, with the directory listing sorted because
    // directory_iterator gives no fixed order.
    FileState state() const {
        FileState now{parameter_read_path, parameter_write_path, results_file.results_path,
                      results_file.results_file_open, model_parameters.run_title, {}};
        for (const auto& entry : std::filesystem::directory_iterator(directory_.path())) {
            now.files.push_back(entry.path().filename().string());
        }
        std::sort(now.files.begin(), now.files.end());
        return now;
    }
};

// Each TEST_P below runs three times, once per row given to INSTANTIATE_TEST_SUITE_P.
class EachFileCommandTest : public FileCommandsTest,
                            public ::testing::WithParamInterface<FileCommand> {};

TEST_P(EachFileCommandTest, ShowsItsChooserWithItsFiltersAndTitle) {
    // The queued cancel ends the chooser without a choice, so only the request it was shown with
    // is checked.
    choosers().queue_cancel();
    GetParam().routine(false);

    ASSERT_EQ(choosers().shown().size(), 1u);
    const platform::FileChooserRequest& shown = choosers().shown()[0];
    EXPECT_EQ(shown.kind, GetParam().kind);
    EXPECT_EQ(shown.title, GetParam().title);
    EXPECT_EQ(shown.filter_index, 1);
    ASSERT_EQ(shown.filters.size(), GetParam().filters.size());
    for (std::size_t i = 0; i < shown.filters.size(); ++i) {
        EXPECT_EQ(shown.filters[i].description, GetParam().filters[i].description);
        EXPECT_EQ(shown.filters[i].pattern, GetParam().filters[i].pattern);
    }
    // Empty because a fresh fixture has no kept name to start the chooser from.
    EXPECT_EQ(shown.initial_path, "");
}

TEST_P(EachFileCommandTest, IsRefusedWhileASetUpDialogIsOpen) {
    // The refusal comes before the chooser, so no request may be recorded.
    run_control.setup_dialog_open = true;
    GetParam().routine(false);

    expect_one_box(SETUP_OPEN, "Window Error", platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(choosers().shown().empty());
}

TEST_P(EachFileCommandTest, RefusesWhileARunIsInProgressOnlyWhenItReadsOrOpens) {
    // start_gated_run leaves a worker alive until end_gated_run; the queued cancel lets Write,
    // which is not refused, close its chooser without writing.
    start_gated_run();
    choosers().queue_cancel();
    GetParam().routine(false);

    if (GetParam().refused_while_running) {
        expect_one_box(RUNNING_REFUSAL_TEXT, RUNNING_REFUSAL_CAPTION,
                       platform::MESSAGE_EXCLAMATION);
        EXPECT_TRUE(choosers().shown().empty());
    } else {
        expect_no_box();
        EXPECT_EQ(choosers().shown().size(), 1u);
    }
}

TEST_P(EachFileCommandTest, IsRefusedWhileTheWorkerOfAStoppedRunHasNotEnded) {
    start_gated_run();
    // With the flag cleared and the worker alive, Read and Save must still refuse, so their check
    // cannot rest on run_control.running alone.
    run_control.running = false;  // stop requested, worker not yet at an output point
    choosers().queue_cancel();
    GetParam().routine(false);

    // Read and Save show no chooser, while Write shows exactly one.
    EXPECT_EQ(choosers().shown().empty(), GetParam().refused_while_running);
}

TEST_P(EachFileCommandTest, CancelShowsNothingAndKeepsTheLastName) {
    // The choice is used by the first call and the cancel by the second, in queue order.
    choosers().queue_choice(file("first.dat"));
    choosers().queue_cancel();
    GetParam().routine(false);
    // The first call may show its own boxes, such as a status report or a read error, so only
    // boxes added by the second call are counted.
    const std::size_t boxes_after_first = scripted().boxes().size();
    // Removing the file makes any file operation by the cancelled second call visible in the
    // snapshot.
    std::filesystem::remove(file("first.dat"));
    const FileState before = state();

    GetParam().routine(false);

    EXPECT_EQ(scripted().boxes().size(), boxes_after_first);
    // The kept name from the first call becomes the second chooser's starting path, with no blank
    // padding.
    EXPECT_EQ(choosers().shown()[1].initial_path, file("first.dat"));
    EXPECT_FALSE(file_exists("first.dat"));
    EXPECT_EQ(state(), before);
}

TEST_P(EachFileCommandTest, AFailingChooserShowsItsErrorAndDoesNoFileOperation) {
    // The chooser fails with this code instead of returning a name; the box must show its text and
    // nothing on disk or in the kept names changes.
    choosers().queue_failure(platform::CHOOSER_INVALID_FILENAME);
    const FileState before = state();

    GetParam().routine(false);

    expect_one_box("A filename is invalid.", DIALOG_FAILURE_CAPTION,
                   platform::MESSAGE_EXCLAMATION);
    EXPECT_EQ(state(), before);
}

TEST_P(EachFileCommandTest, AChosenNameLongerThanThePathBufferIsNotTaken) {
    // 300 characters plus the directory and extension exceed the path buffer, so the returned name
    // cannot be stored.
    const std::string long_name = file(std::string(300, 'x') + ".par");
    choosers().queue_choice(long_name);
    const FileState before = state();

    GetParam().routine(false);

    // An overlong name is reported with the same box text as a chooser that failed with
    // CHOOSER_BUFFER_TOO_SMALL.
    expect_one_box(file_dialog_error_text(platform::CHOOSER_BUFFER_TOO_SMALL),
                   DIALOG_FAILURE_CAPTION, platform::MESSAGE_EXCLAMATION);
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(ReadWriteSave, EachFileCommandTest,
                         ::testing::Values(READ, WRITE, SAVE), command_name);

// ---- The read command --------------------------------------------------------------

TEST_F(FileCommandsTest, ReadClosesTheMessageWindowBeforeItsChooser) {
    // Reproduces an open message window both on the backend and in the flag, since Read must close
    // the window and clear the flag before it shows its chooser.
    scripted().open_text_window(platform::MESSAGE_WINDOW_UNIT, "TIME SERIES INPUT ERRORS");
    run_control.message_window_open = true;
    choosers().queue_cancel();

    on_read_parameter_file_menu(false);

    EXPECT_FALSE(scripted().text_window(platform::MESSAGE_WINDOW_UNIT).has_value());
    EXPECT_FALSE(run_control.message_window_open);
}

TEST_F(FileCommandsTest, ReadLoadsTheChosenParameterFile) {
    std::string text = parameter_file_text();
    const std::string title = "Lake~Varnel~MTBE~Data;";
    // Padding the 12 characters of the new title with '~' to the 22 of the old one keeps every
    // later field in place; the tildes read back as blanks, so the expected title has a run of
    // blanks after "Another Lake".
    std::string other_title = "Another~Lake";
    other_title.resize(title.size(), '~');
    text.replace(text.find(title), title.size(), other_title);
    test_support::write_file_bytes(file("other.par"), text);
    choosers().queue_choice(file("other.par"));

    on_read_parameter_file_menu(false);

    expect_one_box("Parameter file read successfully", "Operation Status Report",
                   platform::MESSAGE_OK);
    // Text fields are kept blank padded, so the trailing blanks are trimmed before comparing.
    EXPECT_EQ(platform::trim_trailing_blanks(model_parameters.run_title),
              "Another Lake" + std::string(11, ' ') + "Atmospheric Equilibrium; No Boat Input");
    EXPECT_EQ(platform::trim_trailing_blanks(parameter_read_path), file("other.par"));
}

// ---- The write command -------------------------------------------------------------

TEST_F(FileCommandsTest, WriteIsRefusedWhileASeriesNeedsEntryUntilItIsEntered) {
    // INFLOW_HEIGHT stands for any series; the refusal lasts only while its need_entry flag is
    // set.
    forcing_series[INFLOW_HEIGHT].need_entry = true;
    on_write_parameter_file_menu(false);
    expect_one_box(SERIES_ERROR_TEXT, "Time Series Setup Error", platform::MESSAGE_EXCLAMATION);
    EXPECT_TRUE(choosers().shown().empty());

    forcing_series[INFLOW_HEIGHT].need_entry = false;
    choosers().queue_cancel();
    on_write_parameter_file_menu(false);
    EXPECT_EQ(choosers().shown().size(), 1u);
}

TEST_F(FileCommandsTest, WriteSavesTheSetUpToTheChosenFile) {
    choosers().queue_choice(file("setup.par"));

    on_write_parameter_file_menu(false);

    expect_no_box();
    // The written bytes must equal the fixture's parameter text, so the writer is fed the
    // fixture's set-up unchanged.
    EXPECT_EQ(test_support::read_file_bytes(file("setup.par")), parameter_file_text());
    // The kept name is stored blank padded to 255 characters.
    EXPECT_EQ(parameter_write_path, platform::blank_padded(file("setup.par"), 255));
}

// ---- The save command --------------------------------------------------------------

TEST_F(FileCommandsTest, SaveOpensTheResultsFileAndTheSecondSaveStartsFromItsName) {
    // Save opens the results file as soon as a name is chosen, creating it on disk.
    choosers().queue_choice(file("results.dat"));
    on_save_results_menu(false);
    EXPECT_TRUE(results_file.results_file_open);
    EXPECT_TRUE(file_exists("results.dat"));
    EXPECT_EQ(results_file.results_path, platform::blank_padded(file("results.dat"), 255));

    // The second save is cancelled, so the open results file and its name stay as they were and no
    // box appears.
    choosers().queue_cancel();
    on_save_results_menu(false);
    ASSERT_EQ(choosers().shown().size(), 2u);
    EXPECT_EQ(choosers().shown()[1].initial_path, file("results.dat"));
    expect_no_box();
}

// ---- check_file_dialog_error -------------------------------------------------------

TEST_F(FileCommandsTest, NoChooserErrorShowsNoBoxAndLeavesZero) {
    choosers().queue_cancel();
    // A buffer of CHOOSER_PATH_LENGTH blanks, as the chooser calls expect.
    std::string path = platform::blank_padded("", platform::CHOOSER_PATH_LENGTH);
    platform::get_open_file_name({}, path);
    // Starts at -1 so that the expected 0 proves the call wrote it.
    int32_t code = -1;

    check_file_dialog_error(code);

    EXPECT_EQ(code, 0);
    expect_no_box();
}

TEST_F(FileCommandsTest, AChooserErrorBecomesTheBoxAnswer) {
    // Fails with code 11; check_file_dialog_error then shows its text and replaces the code with
    // the box's answer, ANSWER_OK here.
    choosers().queue_failure(11);
    std::string path = platform::blank_padded("", platform::CHOOSER_PATH_LENGTH);
    platform::get_save_file_name({}, path);
    int32_t code = 0;

    check_file_dialog_error(code);

    EXPECT_EQ(code, platform::ANSWER_OK);
    expect_one_box(
        "The enablehook flag was specified in the flags member of a structure for the "
        "corresponding common dialog box, but the applicationfailed to provide a pointer "
        "to a corresponding hook function",
        DIALOG_FAILURE_CAPTION, platform::MESSAGE_EXCLAMATION);
}

// Plain TEST with no fixture, since file_dialog_error_text is a lookup; neighbours of known codes,
// such as 12 and 0x3004, and negative codes fall to "Unknown error number".
TEST(FileDialogErrorText, KnownCodesHaveTheirTextsAndOthersAreUnknown) {
    struct Case {
        int32_t code;
        std::string_view text;
    };
    const Case cases[] = {
        {1, "The lstructsize member of a structure for the corresponding common dialog box "
            "is invalid."},
        {2, "The common dialog box procedure failed during initialization. this error "
            "often occurs when insufficient memory is available."},
        {10, "The common dialog box procedure was unable to lock the memory associated "
             "with a handle."},
        {0x3001, "An attempt to subclass a list box failed because insufficient memory "
                 "was available."},
        {0x3003, "The buffer for a filename is too small. (this buffer is pointed to by "
                 "the lpstrfile member of the structure for a common dialog box.)"},
        {12, "Unknown error number"},
        {0x3004, "Unknown error number"},
        {-1, "Unknown error number"},
    };
    for (const Case& c : cases) {
        // Streaming the code into the failure message shows which case failed.
        EXPECT_EQ(file_dialog_error_text(c.code), c.text) << "code " << c.code;
    }
}

}  // namespace
}  // namespace shell_test
