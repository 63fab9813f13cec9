// The program's dialog templates hold exactly the controls, texts, group boxes and fixed
// texts that the set-up dialogs rely on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/dialog_templates.h"
#include "resources/dialog_resources.h"

namespace dialog_tests {
namespace {

using platform::ControlKind;
using platform::DialogTemplate;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

constexpr ControlKind BUTTON = ControlKind::PUSH_BUTTON;
constexpr ControlKind CHECK = ControlKind::CHECK_BOX;
constexpr ControlKind RADIO = ControlKind::RADIO_BUTTON;
constexpr ControlKind EDIT = ControlKind::EDIT;
constexpr ControlKind STATIC = ControlKind::STATIC_TEXT;
constexpr ControlKind COMBO = ControlKind::COMBO_BOX;

// An expected control: its id and kind are always checked, and its text only when the text is not
// null.
struct Control {
    int id;
    ControlKind kind;
    const char* text;  // nullptr: the program writes it
};

// The expectations for one dialog. The ids in `controls` must match the template's ids exactly, no
// more and no fewer. `groups` must match the group box titles exactly, in any order. `fixed` needs
// only to be contained in the template's fixed texts, so a dialog may carry more fixed texts than
// listed here.
struct Expected {
    int resource_id;
    const char* caption;
    std::vector<Control> controls;       // every control with an id
    std::vector<std::string> groups;     // group box titles
    std::vector<std::string> fixed;      // fixed texts
};

// Appends the OK (id 1) and Cancel (id 2) buttons after the given controls. The order makes no
// difference, because the controls are compared by id.
std::vector<Control> with_ok_cancel(std::vector<Control> controls) {
    controls.push_back({1, BUTTON, "OK"});
    controls.push_back({2, BUTTON, "Cancel"});
    return controls;
}

// Each id becomes a static text whose contents the program writes. Only its presence and kind are
// checked, never its text.
std::vector<Control> statics(std::initializer_list<int> ids) {
    std::vector<Control> controls;
    for (int id : ids) controls.push_back({id, STATIC, nullptr});
    return controls;
}

std::vector<Control> joined(std::initializer_list<std::vector<Control>> parts) {
    std::vector<Control> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Concatenates the lists of fixed texts the same way `joined` concatenates controls, keeping order
// and duplicates.
std::vector<std::string> joined_texts(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Per series: the "Monthly", "Weekly" and "Daily" boxes, the "Status" and "Series Data" labels.
constexpr int GRID_BOX_ROWS[14][5] = {
    {1093, 1094, 1095, 1109, 1131}, {1118, 1119, 1120, 1121, 1137}, {1090, 1091, 1092, 1108, 1130},
    {1122, 1123, 1124, 1125, 1138}, {1126, 1127, 1128, 1129, 1139}, {1194, 1195, 1196, 1197, 1198},
    {1140, 1141, 1142, 1143, 1206}, {1096, 1097, 1098, 1110, 1132}, {1099, 1100, 1101, 1111, 1133},
    {1114, 1115, 1116, 1117, 1136}, {1102, 1103, 1104, 1112, 1134}, {1105, 1106, 1107, 1113, 1135},
    {1215, 1216, 1217, 1219, 1218}, {1220, 1221, 1222, 1224, 1223},
};

// Builds five controls for each of the 14 rows, 70 in all. Three are check boxes for the grid
// step. row[3] is a status label the program fills in. row[4] is the "Series Data" label, whose
// template text starts as "Monthly".
std::vector<Control> time_series_setup_controls() {
    std::vector<Control> controls;
    for (const auto& row : GRID_BOX_ROWS) {
        controls.push_back({row[0], CHECK, "Monthly"});
        controls.push_back({row[1], CHECK, "Weekly"});
        controls.push_back({row[2], CHECK, "Daily"});
        controls.push_back({row[3], STATIC, nullptr});
        controls.push_back({row[4], STATIC, "Monthly"});
    }
    return controls;
}

// The three status column headings that dialogs 102, 103 and 112 each show as fixed text.
const std::vector<std::string> STATUS_HEADINGS = {"Current Data", "Data Needed", "Entry Needed"};

std::vector<Expected> expected_dialogs() {
    std::vector<Expected> all;
    all.push_back({102, "VOC Concentrations/Inputs",
                   with_ok_cancel(joined({{{1014, BUTTON, "Enter Data"}, {1065, BUTTON, "Enter Data"},
                                           {1207, BUTTON, "Enter Data"}, {1211, BUTTON, "Enter Data"},
                                           {1055, BUTTON, "Modify D"}, {1084, BUTTON, "Modify H"},
                                           {1066, EDIT, nullptr}, {1067, EDIT, nullptr}},
                                          statics({1183, 1149, 1181, 1168, 1179, 1152, 1210, 1209,
                                                   1208, 1212, 1213, 1214})})),
                   {"VOC Input Time Series", "Atm. VOC Concs. Time Series",
                    "Degradation Rate in Epilimnion", "Degradation Rate in Hypolimnion",
                    "Diffusivity Parameterization", "Solubility Parameterization",
                    "Molecular Weight of VOC", "Initial Concentration of VOC"},
                   joined_texts({STATUS_HEADINGS, {"g/mole", "ug/L"}})});
    all.push_back({103, "Meteorological Parameter Input",
                   with_ok_cancel(joined({{{1018, BUTTON, "Enter Data"}, {1017, BUTTON, "Enter Data"},
                                           {1019, BUTTON, "Enter Data"}, {1242, EDIT, nullptr}},
                                          statics({1174, 1171, 1173, 1172, 1169, 1170, 1145, 1176, 1175})})),
                   {"Air Temperature Time Series", "Wind Speed Time Series",
                    "Atmospheric Pressure Time Series", "Relative Humidity Input"},
                   joined_texts({STATUS_HEADINGS, {"%"}})});
    // The monthly entry dialog has one program-written static (1229), twelve month edits and
    // twelve month labels. The labels' template texts are not checked by id; the month names
    // appear only among the fixed texts.
    std::vector<Control> monthly = {{1229, STATIC, nullptr}};
    for (int id : {1020, 1024, 1029, 1030, 1031, 1021, 1022, 1023, 1027, 1026, 1028, 1025}) {
        monthly.push_back({id, EDIT, nullptr});
    }
    monthly = joined({monthly, statics({1032, 1042, 1043, 1033, 1034, 1035, 1037, 1036, 1038,
                                        1040, 1039, 1041})});
    all.push_back({105, "Enter Monthly Time Series", with_ok_cancel(monthly), {},
                   {"January", "February", "March", "April", "May", "June", "July", "August",
                    "September", "October", "November", "December"}});
    all.push_back({110, "Runtime Parameters",
                   with_ok_cancel({{1051, EDIT, nullptr}, {1052, EDIT, nullptr}, {1053, EDIT, nullptr},
                                   {1087, EDIT, nullptr}, {1085, EDIT, nullptr}, {1088, EDIT, nullptr}}),
                   {},
                   {"Total Simulation Time", "Years", "Data Output Time Step", "Days",
                    "Runge-Kutta Tolerance", "Simulation Title", "Comments"}});
    // The reset question uses ids 1 and 2 for "Yes" and "No" instead of OK and Cancel, and has no
    // other controls.
    all.push_back({111, "Reset Parameters to Default", {{1, BUTTON, "Yes"}, {2, BUTTON, "No"}}, {},
                   {"Are you sure you want to reset all parameters to default values?"}});
    all.push_back({112, "Hydrographical Parameters",
                   with_ok_cancel(joined({{{1062, BUTTON, "Enter Data"}, {1061, BUTTON, "Enter Data"},
                                           {1054, BUTTON, "Enter Data"}, {1187, BUTTON, "Enter Data"},
                                           {1068, BUTTON, "Enter Data"}, {1186, BUTTON, "Enter Data"},
                                           {1063, BUTTON, "Enter Data"}, {1193, EDIT, nullptr},
                                           {1064, BUTTON, "Enter Profile"}, {1162, BUTTON, "View Profile"}},
                                          statics({1147, 1148, 1150, 1177, 1146, 1180, 1182, 1155, 1156,
                                                   1201, 1200, 1199, 1161, 1157, 1158, 1204, 1203, 1202,
                                                   1178, 1153, 1154})})),
                   {"Epilimnion Temperature Time Series", "Epilimnion Depth Time Series",
                    "Lake Inflow Time Series", "Lake Outflow Time Series", "Lake Depth Time Series",
                    "Lake Surface Area Data"},
                   joined_texts({STATUS_HEADINGS, {"Volume", "Height", "Number of Points          in Profile"}})});
    all.push_back({113, "Diffusivity Parameterization",
                   with_ok_cancel({{1069, RADIO, "Use:"}, {1075, EDIT, nullptr}, {1070, RADIO, "Use:"},
                                   {1071, EDIT, nullptr}, {1072, EDIT, nullptr}, {1073, EDIT, nullptr},
                                   {1074, EDIT, nullptr}, {1236, EDIT, nullptr},
                                   {1238, BUTTON, "Recalculate"}, {1237, STATIC, nullptr}}),
                   {"Wilke-Change Diffusivity Parameterization",
                    "Wanninkhof Diffusivity Parameterization, JGR  97C:  7373-7382 (1992)", "Schmidt Number"},
                   {"AIChEJ, 20: 611-615 (1974)", "D = 4.72x10^-7*T/(mu*V)     (D in cm^2/sec)",
                    "V (Molar Volume in ml/mole)",
                    "Sc=d0 + d1*T + d2*T^2 + d3*T^3   (Sc:  Schmidt Number = nu/D)",
                    "(nu: kinematic viscosity)", "A", "B", "C", "D", "Time", "Sc"}});
    all.push_back({114, "Solubility Parameterization",
                   with_ok_cancel({{1081, RADIO, "Use:"}, {1082, EDIT, nullptr}, {1083, EDIT, nullptr},
                                   {1076, RADIO, "Use:"}, {1077, EDIT, nullptr}, {1078, EDIT, nullptr},
                                   {1079, EDIT, nullptr}, {1225, EDIT, nullptr}, {1226, EDIT, nullptr},
                                   {1227, EDIT, nullptr}, {1080, EDIT, nullptr}, {1239, EDIT, nullptr},
                                   {1241, BUTTON, "Recalculate"}, {1240, STATIC, nullptr}}),
                   {"Robbins et al. solubility parameterization",
                    "Wanninkhof Solubility Parameterization, JGR  97C:  7373-7382 (1992)", "Solubility, KH"},
                   {"Anal. Chem.  65: 3113-3138 (1974)", "H = exp(A-B/T)\n(H in atm-m^3/mol; T in deg-K)",
                    "Alpha = a0+a1*(100/T)+a2*ln(T/100) + \n"
                    "               Salinity*(B1+B2*(T/100)+B3*(T/100)^2)\n"
                    "               (Alpha=Ostwald Solubility; T in deg-K)",
                    "A", "B", "A1", "A2", "A3", "B1", "B2", "B3", "Salinity (o/oo)", "Time", "KH",
                    "mol / m^3-atm"}});
    all.push_back({116, "Runtime VOC Parameter Changes",
                   with_ok_cancel({{1151, BUTTON, "Enter Series"}, {1089, BUTTON, "Enter Series"}}), {},
                   {"Monthly Averaged VOC Inputs", "Avg. Monthly Atm. VOC Concs."}});
    // The setup grid contributes its 70 row controls plus OK and Cancel. The series names are
    // fixed texts without ids.
    all.push_back({117, "Time Series Setup", with_ok_cancel(time_series_setup_controls()),
                   {"Hydrographical Parameters", "Meteorological Parameters", "VOC Parameters"},
                   {"Time Series", "Select Time Series Grid Step", "Series Data", "Status",
                    "Water Temperature", "Total Lake Depth", "Mixed Layer Depth", "Lake Inflow Volume",
                    "Lake Outflow Volume", "Lake Inflow Height", "Lake Outflow Height", "Air Temperature",
                    "Wind Speed", "Atm. Pressure", "Direct VOC Input", "Atm. VOC Conc.",
                    "Epilimnion Loss Rate", "Hypolimnion Loss Rate"}});
    // OK and Cancel are listed directly among this dialog's buttons rather than appended through
    // `with_ok_cancel`. The result is the same, because only the id set matters.
    all.push_back({118, "Time Series Data File Entry",
                   joined({{{1, BUTTON, "OK"}, {1233, BUTTON, "Load Data File"}, {1232, BUTTON, "Graph Data"},
                            {2, BUTTON, "Cancel"}, {1163, EDIT, nullptr}, {1164, EDIT, nullptr},
                            {1165, EDIT, nullptr}},
                           statics({1185, 1228, 1166, 1167})}),
                   {"Time Series Being Entered", "File Status", "File Input Errors"},
                   {"Data units needed by model:", "Current Working Directory", "Data Directory",
                    "Data Filename"}});
    // Label 1188 must start out reading "0", the count of points entered before any entry.
    all.push_back({119, "Lake Area/Depth Profile Entry",
                   with_ok_cancel({{1192, COMBO, nullptr}, {1191, BUTTON, "Enter Point"},
                                   {1188, STATIC, "0"}, {1235, STATIC, nullptr}}),
                   {"Error Messages"},
                   {"Number of Points Modified/Entered:",
                    "Click Down Arrow to view/select profile point\nClick Enter Point to save changes to profile",
                    "Enter Individual Profile Points in the format:\n"
                    "                Point         Depth        Area  \n"
                    "    e.g.:       3               25.5          1.45e6\n\n"
                    "Depths must decrease to zero\nAreas must be constant or decrease with depth"}});
    return all;
}

// Collects the texts of controls of the given kind that carry no id. Group box titles and fixed
// labels have no id, so the labels that have ids, and whose texts are checked per control above,
// are left out.
std::vector<std::string> texts_of(const DialogTemplate& form, ControlKind kind) {
    std::vector<std::string> texts;
    for (const auto& control : form.controls) {
        if (control.kind == kind && control.id == platform::NO_CONTROL_ID) texts.push_back(control.text);
    }
    return texts;
}

// The ids must come back in exactly this order. Id 104 lies inside the range but has no template,
// so its text is empty.
TEST(DialogContents, TheProgramHasTheTwelveSetUpDialogs) {
    EXPECT_THAT(resources::dialog_resource_ids(),
                ElementsAreArray({102, 103, 105, 110, 111, 112, 113, 114, 116, 117, 118, 119}));
    EXPECT_TRUE(resources::dialog_template_text(104).empty());
}

// Each template must parse, and the id it declares must equal the id it was fetched under. This
// catches a template stored under the wrong id.
TEST(DialogContents, EveryTemplateReadsAndNamesItsOwnId) {
    for (int id : resources::dialog_resource_ids()) {
        DialogTemplate form;
        std::string error;
        EXPECT_TRUE(platform::parse_dialog_template(resources::dialog_template_text(id), form, error))
            << id << ": " << error;
        EXPECT_EQ(form.resource_id, id);
    }
}

// Each expected dialog goes through four checks: its caption, then every listed control by kind
// and text, then the template's whole id set, so an unlisted control also fails, and finally its
// group titles and fixed texts.
TEST(DialogContents, EachDialogHoldsExactlyItsControlsWithTheirKindsAndTexts) {
    for (const Expected& expected : expected_dialogs()) {
        SCOPED_TRACE("dialog " + std::to_string(expected.resource_id));
        auto form = platform::find_dialog_template(expected.resource_id);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->caption, expected.caption);
        std::set<int> wanted, present;
        for (const Control& control : expected.controls) {
            wanted.insert(control.id);
            const platform::ControlTemplate* found = form->find(control.id);
            if (found == nullptr) {
                ADD_FAILURE() << "control " << control.id << " missing";
                continue;
            }
            EXPECT_EQ(found->kind, control.kind) << control.id;
            if (control.text != nullptr) {
                EXPECT_EQ(found->text, control.text) << control.id;
            }
        }
        // Only controls with a real id count toward `present`. Unnamed group boxes and labels are
        // compared separately by text.
        for (const auto& control : form->controls) {
            if (control.id != platform::NO_CONTROL_ID) present.insert(control.id);
        }
        EXPECT_EQ(present, wanted);
        EXPECT_THAT(texts_of(*form, ControlKind::GROUP_BOX), testing::UnorderedElementsAreArray(expected.groups));
        EXPECT_THAT(texts_of(*form, ControlKind::STATIC_TEXT), IsSupersetOf(expected.fixed));
    }
}

// The profile list items are padded with blanks to three characters: "1  " for one digit and "10 "
// for two.
TEST(DialogContents, TheProfileListStartsWithTheNumbersOneToTen) {
    auto form = platform::find_dialog_template(119);
    ASSERT_NE(form, nullptr);
    EXPECT_THAT(form->find(1192)->items,
                ElementsAreArray({"1  ", "2  ", "3  ", "4  ", "5  ", "6  ", "7  ", "8  ", "9  ", "10 "}));
}

// In every grid row, the first three controls are the Monthly, Weekly and Daily boxes, and each
// must toggle on its own when clicked. In dialogs 113 and 114, the two "Use:" radio buttons must
// share one radio group.
TEST(DialogContents, GridBoxesSwitchThemselvesAndUseButtonsFormOneGroup) {
    auto setup = platform::find_dialog_template(117);
    ASSERT_NE(setup, nullptr);
    for (const auto& row : GRID_BOX_ROWS) {
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(setup->find(row[k])->switches_itself) << row[k];
    }
    for (auto [dialog, first, second] : {std::tuple{113, 1069, 1070}, std::tuple{114, 1081, 1076}}) {
        auto form = platform::find_dialog_template(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->find(first)->switches_itself && form->find(second)->switches_itself);
        // The group must be non-empty, so that two radio buttons with no group at all cannot pass
        // the equality check on the next line.
        EXPECT_FALSE(form->find(first)->radio_group.empty());
        EXPECT_EQ(form->find(first)->radio_group, form->find(second)->radio_group) << dialog;
    }
}

// In the reset question, Yes (id 1) is the default button and No (id 2) is not, so pressing Enter
// answers Yes.
TEST(DialogContents, YesIsTheDefaultButtonOfTheResetQuestion) {
    auto form = platform::find_dialog_template(111);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->find(1)->is_default);
    EXPECT_FALSE(form->find(2)->is_default);
}

}  // namespace
}  // namespace dialog_tests
