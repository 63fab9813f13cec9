// Every dialog of the program shown on the Qt backend, as it opens and with the longest
// texts the program writes into it: nothing clipped, nothing overlapping. A picture of
// each goes to the artefact folder.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/qt/qt_dialogs.h"
#include "resources/dialog_resources.h"
#include "tests/dialogs/layout_check.h"
#include "tests/dialogs/user_script.h"

namespace dialog_tests {
namespace {

// A text the program writes into one control at run time. resource_id picks the dialog template
// and is matched against the test parameter; control_id picks the control in it.
struct RuntimeText {
    int resource_id;
    int control_id;
    const char* text;
};

// The longest texts the set-up dialogs write into their controls.
const RuntimeText LONGEST_TEXTS[] = {
    {105, 1229, "Hypolimnion Biochemical Degradation Rate"},
    {105, 1020, "      101325.00"},
    {105, 1032, " kg/month"},
    {105, 1042, " m^3/day"},
    {118, 1185, "Epilimnion Temperature Time Series File Entry"},
    {118, 1228, "Part-per-billion by volume"},
    {118, 1166, "Directory Does Not Exist!"},
    {118, 1167, "Data Input Error, Check File: lake_depth_daily_2024.dat\n"
                "Possible errors are LD<MLD, LD<0, non-numeric data\n"
                "It is possible you need to reset MLD before LD"},
    {118, 1163, "/home/user/lakes/data"},
    {102, 1183, "Monthly"}, {102, 1149, "Weekly"}, {102, 1181, "YES"},
    {103, 1174, "Monthly"},
    {112, 1147, "Monthly"},
    {117, 1109, "ERR"},
    {117, 1131, "Monthly"},
    {113, 1237, "  1234.5"},
    {113, 1075, " -0.1235E+05"},
    {113, 1071, " -0.1235E+05"}, {113, 1072, " -0.1235E+05"},
    {113, 1073, " -0.1235E+05"}, {113, 1074, " -0.1235E+05"},
    {114, 1240, "0.1234E+03"},
    {114, 1082, " -0.1235E+05"}, {114, 1083, " -0.1235E+05"},
    {114, 1077, " -0.1235E+05"}, {114, 1078, " -0.1235E+05"}, {114, 1079, " -0.1235E+05"},
    {114, 1225, " -0.1235E+05"}, {114, 1226, " -0.1235E+05"}, {114, 1227, " -0.1235E+05"},
    {114, 1080, " -0.1235E+05"},
    {102, 1066, "99999.999"}, {102, 1067, "9999.999"},
    {103, 1242, "9999.99"},
    {110, 1051, "99999999.999"}, {110, 1052, "9999999.9999"}, {110, 1053, "     0.1235E-07"},
    {110, 1087, "Lake Varnel MTBE Data; Atmospheric Equilibrium; Boat Input 2.5 kg/day 97"},
    {110, 1085, "Default Model Data Set-Comment #1; MTBE from boats in the summer months."},
    {110, 1088, "Default Model Data Set-Comment #2; Profile from the 1996 bathymetry map."},
    {112, 1193, "99999"},
    {119, 1188, "99"},
    {119, 1235, "Error in Lake Area profile\nLake Area(i) >= Lake Area(i+1)\n"
                "(i.e., areas decrease with depth)"},
    {119, 1192, " 10  12345.00   0.123E+10"},
};

// Further texts for controls that already appear in LONGEST_TEXTS. A control holds one text at a
// time, so each of these is shown alone, in a show and picture of its own.
const RuntimeText LONG_ERRORS[] = {
    {118, 1167, "Data Input Error, Check File: epilimnion_loss_rates.dat\n"
                "Possible errors are hypolimnion degradation rate<0, non-numeric data"},
    {118, 1167, "Graph Failed: Load data from file: epilimnion_loss_rates.dat"},
    {119, 1235, "Error reading current data point\nvalid format is:\n  pnt#   depth   area"},
    {119, 1235, "Lake Area Depth > Current Max Depth\nPossible data error"},
    {119, 1235, "Error:  Point Number > Max Points\nPoint ignored"},
};

// Used with the style's frame width in edits_cut_short to work out how much of an edit's width is
// left for its text.
constexpr int LINE_EDIT_MARGIN = 2;  // px a line edit keeps beside its text, each side

// The folder and its parents are created first so that the capture step can write its picture
// there. create_directories does nothing when the folder already exists.
std::filesystem::path artefact(const std::string& name) {
    std::filesystem::path dir = UDODA_ARTEFACT_DIR;
    std::filesystem::create_directories(dir);
    return dir / name;
}

// When no modal widget is a QDialog, this returns a single fault rather than an empty list, so the
// test fails instead of passing without having checked anything.
std::vector<std::string> faults_of_shown_dialog() {
    auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (shown == nullptr) return {"no dialog on show"};
    return layout_faults(*shown);
}

// The line edits of the shown dialog that cannot show the whole text put into them.
std::vector<std::string> edits_cut_short(const std::vector<RuntimeText>& texts) {
    // With no dialog shown this returns no faults, because faults_of_shown_dialog already reports
    // that case.
    auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (shown == nullptr) return {};
    std::vector<std::string> faults;
    for (const RuntimeText& text : texts) {
        const QString name = platform::QtDialogs::control_object_name(text.control_id);
        const auto* edit = shown->findChild<QLineEdit*>(name);
        // Controls that are not line edits are skipped here. Their texts are judged by
        // layout_faults.
        if (edit == nullptr) continue;
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The frame and the margin are taken off both sides. For example, a 100 px edit with a 2
        // px frame leaves 100 - 2*(2+2) = 92 px for the text.
        const int room = edit->width() - 2 * (frame + LINE_EDIT_MARGIN);
        // This measures the text the edit actually holds, which is what the record put there,
        // rather than the raw string in the table.
        if (QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > room) {
            faults.push_back("edit " + std::to_string(text.control_id) + " cannot show \"" +
                             text.text + "\"");
        }
    }
    return faults;
}

// Each instance takes one dialog resource id as its parameter.
class DialogLayout : public testing::TestWithParam<int> {
protected:
    // The Qt user is installed as the dialog backend, so every show_modal in the test runs its
    // script on real Qt widgets.
    void SetUp() override {
        user_ = make_qt_user();
        platform::install_dialog_backend(&user_->backend());
    }
    // Any fault the user script recorded fails the test. The backend is then uninstalled, so the
    // next test starts without one.
    void TearDown() override {
        EXPECT_THAT(user_->faults(), testing::IsEmpty());
        platform::install_dialog_backend(nullptr);
    }

    // Shows the dialog with `texts` set, checks its layout and takes its picture.
    void show_and_check(const std::vector<RuntimeText>& texts, const std::string& picture) {
        platform::Dialog dialog;
        ASSERT_TRUE(dialog.load(GetParam()));
        for (const RuntimeText& text : texts) {
            // Control 1192 gets the text both as its tenth item and as its own text, so both
            // places are shown with it. The set counts only if both calls succeed.
            const bool set = text.control_id == 1192 ? dialog.set_item_text(1192, 10, text.text) &&
                                                           dialog.set_text(1192, text.text)
                                                     : dialog.set_text(text.control_id, text.text);
            // The control id is streamed so that a failed set names the control.
            EXPECT_TRUE(set) << text.control_id;
        }
        std::vector<std::string> faults;
        // The script runs in this order while the dialog is shown: the look collects faults, the
        // capture takes the picture, and Cancel closes the dialog. The look and the capture must
        // come before the press, or there would be nothing shown to check.
        user_->expect(GetParam(), {look([&faults, &texts] {
                                       faults = faults_of_shown_dialog();
                                       for (const std::string& fault : edits_cut_short(texts)) {
                                           faults.push_back(fault);
                                       }
                                   }),
                                   capture(artefact(picture).string()), press(platform::DIALOG_CANCEL)});
        // The show returns only after the script has pressed Cancel. faults is filled during the
        // show and checked once it ends.
        EXPECT_EQ(dialog.show_modal(), platform::DIALOG_CANCEL);
        EXPECT_THAT(faults, testing::IsEmpty()) << picture;
        // The capture step must have written the picture file.
        EXPECT_TRUE(std::filesystem::exists(artefact(picture))) << picture;
    }

    std::unique_ptr<User> user_;
};

// The template's own texts, with nothing set.
TEST_P(DialogLayout, AsItOpens) {
    show_and_check({}, "dialog_" + std::to_string(GetParam()) + ".png");
}

TEST_P(DialogLayout, WithTheLongestTextsTheProgramWrites) {
    std::vector<RuntimeText> longest;
    for (const RuntimeText& text : LONGEST_TEXTS) {
        // Only the entries of this test's dialog are kept. A dialog with none is still shown,
        // filled with nothing, and pictured.
        if (text.resource_id == GetParam()) longest.push_back(text);
    }
    show_and_check(longest, "dialog_" + std::to_string(GetParam()) + "_filled.png");
    int variant = 0;
    for (const RuntimeText& text : LONG_ERRORS) {
        if (text.resource_id != GetParam()) continue;
        // variant starts at 1 for each dialog, so its error pictures are numbered _error_1,
        // _error_2 and so on.
        show_and_check({text}, "dialog_" + std::to_string(GetParam()) + "_error_" +
                                   std::to_string(++variant) + ".png");
    }
}

// One instance per program dialog id. The name generator turns id 105 into the test name
// "dialog_105".
INSTANTIATE_TEST_SUITE_P(Program, DialogLayout, testing::ValuesIn(resources::dialog_resource_ids()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "dialog_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace dialog_tests
