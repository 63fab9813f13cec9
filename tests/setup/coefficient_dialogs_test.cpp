// The diffusivity and solubility dialogs on the scripted platform, opened from dialog 102
// by "Modify D" and "Modify H": their first texts, the method buttons and their boxes,
// the two OK routines with their different error orders, what stays stored and what is
// put back, Cancel, the preview and dialog 102 rebuilt afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "engine/run_control.h"
#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/scalar_parameters.h"
#include "tests/setup/scalar_parameters_fixture.h"

namespace setup_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;

// The box shown every time the Schmidt radio is pressed, so in every Schmidt test it comes first,
// ahead of any error from OK.
constexpr const char* SCHMIDT_INFORMATION =
    "The coefficients in Wanninkhof (1992) give Schmidt numbers.\n"
    "These will be converted to diffusivities internally by the program.\n"
    "There is no need to modify the coefficients in Wanninkhof (1992).";
// The box the Ostwald radio shows on every press, with a different caption from the Schmidt box,
// as the test at the radio clicks checks.
constexpr const char* OSTWALD_INFORMATION =
    "The program assumes the coefficients give solubility as the\n"
    "dimensionless Ostwald number (converted to mol/m^3-atm internally)\n"
    "You must modify the coefficients in Wanninkhof (1992) if they give\n"
    "the solubility as a dimensioned number (e.g. CO2)";
// Shown by the diffusivity OK when the computed value fails its check, with exclamation style
// rather than the plain style of the read errors.
constexpr const char* DIFFUSIVITY_FAILED = "Calculated diffusivity <= 0\nCheck coefficients";
// The solubility OK shows this for a zero result and for a not-a-number result alike, as the
// Ostwald cases and the overflow step of the A test show.
constexpr const char* SOLUBILITY_FAILED = "Calculated solubility <0\nCheck coefficients";
// Each dialog's recalculate button shows this when the typed day is refused, so a refused day run
// through both dialogs adds two boxes.
constexpr const char* TIME_REFUSED = "Error reading calculation time\n365 > Time > 0 and numeric";

// The water temperature at a day of the year, as the preview reads it (degrees C).
double water_temperature_at(double day) {
    // day * 12 / DAYS_PER_YEAR puts the day on a twelve-step scale: day 0 maps to 0 and day
    // DAYS_PER_YEAR maps to 12.
    return interpolate_daily_table(daily_forcing.daily_values(WATER_TEMPERATURE),
                                   day * 12 / DAYS_PER_YEAR, DAYS_PER_YEAR);
}

// The expected Schmidt preview text is viscosity over diffusivity at that day's water temperature,
// fixed format with width 8 and 1 decimal, using the method in force.
std::string schmidt_text_at(double day) {
    // The temperature is read once so that viscosity and diffusivity are evaluated at the same
    // value.
    const double tw = water_temperature_at(day);
    return platform::format_fixed(
        water_kinematic_viscosity(tw) / diffusivity(tw, model_parameters.diffusivity_method), 8,
        1);
}

// The expected solubility preview text, exponent format with width 10 and 4 digits, computed with
// the method in force and not the pending one.
std::string solubility_text_at(double day) {
    return platform::format_exponent(
        solubility(water_temperature_at(day), model_parameters.solubility_method), 10, 4);
}

// Each test scripts the showings in the order the shell opens them, plays them through the VOC
// menu command, and then checks the recorded snapshots and boxes.
class CoefficientDialogTest : public SetupDialogTest {
protected:
    // Dialog 102 pressing `button`, the child scripted by `child`, and the rebuilt dialog
    // 102 cancelled; then the VOC menu command is run.
    void run_child(int button, int child_id,
                   const std::function<void(platform::ScriptedShowing&)>& child) {
        // Dialog 102 is scripted first because the child dialogs are reached only through its
        // Modify buttons.
        expect(102).press(button);
        child(expect(child_id));
        // After the child closes, dialog 102 is shown again and must be scripted too; cancelling
        // it means nothing from 102 is stored.
        expect(102).press(DIALOG_CANCEL);
        // The script runs only here: each expect() above just queues a showing.
        on_voc_parameters_menu(false);
        // Fails if any queued showing was never used, for example when the child did not open.
        expect_script_played();
    }
    void run_diffusivity(const std::function<void(platform::ScriptedShowing&)>& child) {
        run_child(MODIFY_DIFFUSIVITY_BUTTON, DIFFUSIVITY_DIALOG, child);
    }
    void run_solubility(const std::function<void(platform::ScriptedShowing&)>& child) {
        run_child(MODIFY_SOLUBILITY_BUTTON, SOLUBILITY_DIALOG, child);
    }

    // The one box shown, with its caption and style.
    void expect_boxes(const std::vector<std::string>& texts, std::string_view caption,
                      int style) {
        // All box texts are compared, but only the last box's caption and style are checked.
        EXPECT_EQ(box_texts(), texts);
        const auto boxes = scripted().boxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(platform::trim_trailing_blanks(boxes.back().caption), caption);
        EXPECT_EQ(boxes.back().style, style);
    }

    // Index 1 is the child, because dialog 102 is always shown first, at index 0.
    const platform::DialogSnapshot& child_opened() { return opened(1); }
    const platform::DialogSnapshot& child_closed() { return closed(1); }
};

// ---- Dialog 113 ----------------------------------------------------------------------

TEST_F(CoefficientDialogTest, DiffusivityDialogOpensWithTheMethodInForceAndItsValues) {
    // Filled inside the open dialog, because the snapshot is read only after the run has ended.
    std::string molar_volume_field;
    run_diffusivity([&](platform::ScriptedShowing& child) {
        child
            .inspect([&](const platform::Dialog& dialog) {
                // Read with a length of 12, the field comes back padded to that width, as the
                // expected "   129.4    " shows.
                molar_volume_field = dialog.get_text(MOLAR_VOLUME_EDIT, 12);
            })
            .press(DIALOG_CANCEL);
    });

    // On opening, the radio follows the method in force, which is the molar volume form in this
    // fixture.
    EXPECT_TRUE(child_opened().checked.at(MOLAR_VOLUME_RADIO));
    EXPECT_FALSE(child_opened().checked.at(SCHMIDT_RADIO));
    EXPECT_EQ(molar_volume_field, "   129.4    ");
    EXPECT_EQ(child_opened().texts.at(SCHMIDT_D0_EDIT), "   0.000");
    EXPECT_EQ(child_opened().texts.at(DIFFUSIVITY_TIME_EDIT), "1.0");
    EXPECT_EQ(child_opened().texts.at(SCHMIDT_NUMBER_TEXT), schmidt_text_at(1.0));
    // This guards the check above: if the preview did not depend on the day, a wrong day would
    // still pass.
    EXPECT_NE(schmidt_text_at(1.0), schmidt_text_at(180.0)) << "the day matters";
    EXPECT_THAT(box_texts(), IsEmpty());
    // Cancel leaves the stored method as it was.
    EXPECT_EQ(model_parameters.diffusivity_method, MOLAR_VOLUME_FORM);
}

// name becomes the test name; typed lists control ids and texts to enter after Schmidt is
// selected.
struct SchmidtFailureCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
};

class SchmidtPositivityTest : public CoefficientDialogTest,
                              public ::testing::WithParamInterface<SchmidtFailureCase> {};

TEST_P(SchmidtPositivityTest, FailsWithItsBoxAndKeepsTheMethod) {
    const SchmidtFailureCase& c = GetParam();
    run_diffusivity([&](platform::ScriptedShowing& child) {
        // Pressing the radio changes only the pending method and the checks, not model_parameters.
        child.press(SCHMIDT_RADIO).inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(pending_diffusivity_method, SCHMIDT_POLYNOMIAL);
            EXPECT_FALSE(dialog.checked(MOLAR_VOLUME_RADIO));
            EXPECT_TRUE(dialog.checked(SCHMIDT_RADIO));
        });
        for (const auto& [control, text] : c.typed) child.type(control, text);
        child.press(DIALOG_OK)
            .inspect([](const platform::Dialog& dialog) {
                // A failed OK keeps the dialog loaded, so the script can still press Cancel.
                EXPECT_TRUE(dialog.loaded()) << "the dialog stays open";
                EXPECT_EQ(model_parameters.diffusivity_method, MOLAR_VOLUME_FORM);
            })
            .press(DIALOG_CANCEL);
    });
    // Two boxes in order: the radio's information box, then the failure box with exclamation
    // style.
    expect_boxes({SCHMIDT_INFORMATION, DIFFUSIVITY_FAILED}, "Error reading information",
                 platform::MESSAGE_EXCLAMATION);
    EXPECT_EQ(model_parameters.diffusivity_method, MOLAR_VOLUME_FORM);
}

// SCHMIDT_D0_EDIT plus an offset addresses the later coefficient fields, which have consecutive
// control ids.
INSTANTIATE_TEST_SUITE_P(
    SchmidtCoefficients, SchmidtPositivityTest,
    ::testing::Values(
        // Sc = 0 gives D = 0 at 1 degree C.
        SchmidtFailureCase{"all_zero_fail_at_one_degree", {}},
        // Sc = 1e307 at 1 degree C, then inf - inf from 2 degrees C on: a not-a-number
        // diffusivity is no positive one.
        SchmidtFailureCase{"not_a_number_from_two_degrees",
                           {{SCHMIDT_D0_EDIT + 2, "1e308"}, {SCHMIDT_D0_EDIT + 3, "-9e307"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoefficientDialogTest, AFailedSchmidtOkLeavesItsCoefficientStoredAndCancelDoesNotPutItBack) {
    // Saved so the test can show that the 500 typed into the molar volume field is never stored.
    const double molar_volume = model_parameters.molar_volume;
    // Captured between the failed OK and Cancel, so it shows what OK wrote before Cancel runs.
    double d0_after_ok = 0.0;
    run_diffusivity([&](platform::ScriptedShowing& child) {
        child.press(SCHMIDT_RADIO)
            .type(SCHMIDT_D0_EDIT, "-1")
            .type(MOLAR_VOLUME_EDIT, "500")  // not read: the pending method is the other
            .press(DIALOG_OK)
            .inspect([&](const platform::Dialog&) { d0_after_ok = model_parameters.schmidt_d0; })
            .press(DIALOG_CANCEL);
    });
    expect_boxes({SCHMIDT_INFORMATION, DIFFUSIVITY_FAILED}, "Error reading information",
                 platform::MESSAGE_EXCLAMATION);
    // The failed OK has already written -1: each coefficient is stored as soon as it is read,
    // before the positivity check.
    EXPECT_EQ(d0_after_ok, -1.0);
    EXPECT_EQ(model_parameters.schmidt_d0, -1.0) << "Cancel puts back method 1's value only";
    EXPECT_EQ(model_parameters.molar_volume, molar_volume);
    EXPECT_EQ(model_parameters.diffusivity_method, MOLAR_VOLUME_FORM);
}

// The Schmidt OK reads every field and reports only the last unreadable one; the Ostwald OK
// instead stops at the first.
TEST_F(CoefficientDialogTest, TwoUnreadableSchmidtFieldsGiveOneBoxNamingTheLater) {
    run_diffusivity([](platform::ScriptedShowing& child) {
        child.press(SCHMIDT_RADIO)
            .type(SCHMIDT_D0_EDIT, "5")
            .type(SCHMIDT_D0_EDIT + 1, "x")
            .type(SCHMIDT_D0_EDIT + 3, "y")
            .press(DIALOG_OK)
            .press(DIALOG_CANCEL);
    });
    // The field at SCHMIDT_D0_EDIT + 3 is the one the box calls a3; read errors use the plain
    // style, not exclamation.
    expect_boxes({SCHMIDT_INFORMATION, "Error reading coefficient a3"},
                 "Error reading information", platform::MESSAGE_OK);
    EXPECT_EQ(model_parameters.schmidt_d0, 5.0) << "a field that reads is stored at once";
}

TEST_F(CoefficientDialogTest, MolarVolumeMustReadAndBePositive) {
    // Refused texts: zero, a negative, a word, a comma decimal, trailing text and two numbers; a
    // partial read does not count.
    const std::vector<const char*> refused{"0", "-3", "big", "1,5", "5 abc", "1 2"};
    for (const char* typed : refused) {
        // Only the recorded showings are cleared; boxes keep adding up across iterations, so their
        // count is checked once at the end.
        dialogs().clear();
        run_diffusivity([&](platform::ScriptedShowing& child) {
            child.type(MOLAR_VOLUME_EDIT, typed).press(DIALOG_OK).press(DIALOG_CANCEL);
        });
        // 129.4 is the value the dialog opens with, so a refused OK stores nothing.
        EXPECT_EQ(model_parameters.molar_volume, 129.4) << typed;
    }
    const auto boxes = scripted().boxes();
    // Exactly one box per refused text: no information box, since the radio is never pressed.
    ASSERT_EQ(boxes.size(), refused.size());
    for (const auto& box : boxes) {
        EXPECT_EQ(platform::trim_trailing_blanks(box.text),
                  "Error reading molar volume\nVolume must be >0 and numeric");
        EXPECT_EQ(platform::trim_trailing_blanks(box.caption), "Error reading information");
        EXPECT_EQ(box.style, platform::MESSAGE_OK);
    }
}

TEST_F(CoefficientDialogTest, AGoodSchmidtOkMakesThePendingMethodTheOneInForce) {
    run_diffusivity([](platform::ScriptedShowing& child) {
        child.press(SCHMIDT_RADIO).type(SCHMIDT_D0_EDIT, "1000").press(DIALOG_OK);
    });
    EXPECT_EQ(model_parameters.diffusivity_method, SCHMIDT_POLYNOMIAL);
    EXPECT_EQ(model_parameters.schmidt_d0, 1000.0);
    // The child showing, at index 1, ended with return value 1 after a good OK.
    EXPECT_EQ(dialogs().shown().at(1).return_value, 1);
    // A good OK adds no box of its own; the only box comes from the radio press.
    EXPECT_THAT(box_texts(), ElementsAre(SCHMIDT_INFORMATION));
}

// A second press of an already checked radio shows the box again, while going back to the first
// method shows none.
TEST_F(CoefficientDialogTest, EveryClickOfTheSecondMethodShowsItsBox) {
    run_diffusivity([](platform::ScriptedShowing& child) {
        child.press(SCHMIDT_RADIO)
            .press(SCHMIDT_RADIO)
            .press(MOLAR_VOLUME_RADIO)
            .inspect([](const platform::Dialog& dialog) {
                EXPECT_EQ(pending_diffusivity_method, MOLAR_VOLUME_FORM);
                EXPECT_TRUE(dialog.checked(MOLAR_VOLUME_RADIO));
                EXPECT_FALSE(dialog.checked(SCHMIDT_RADIO));
            })
            .press(DIALOG_CANCEL);
    });
    run_solubility([](platform::ScriptedShowing& child) {
        child.press(OSTWALD_RADIO).press(OSTWALD_RADIO).press(DIALOG_CANCEL);
    });
    EXPECT_THAT(box_texts(), ElementsAre(SCHMIDT_INFORMATION, SCHMIDT_INFORMATION,
                                         OSTWALD_INFORMATION, OSTWALD_INFORMATION));
    const auto boxes = scripted().boxes();
    // Box 0 comes from the diffusivity dialog and box 2 from the solubility dialog; their captions
    // differ in wording and case.
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[0].caption),
              "Information Message for using the Wanninkhof parameterization");
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[2].caption),
              "Information message for using Wanninkhof Parameterization");
    EXPECT_EQ(boxes[0].style, platform::MESSAGE_OK);
    EXPECT_EQ(boxes[2].style, platform::MESSAGE_OK);
}

// ---- Preview -------------------------------------------------------------------------

struct PreviewCase {
    // typed is entered as the day; accepted says whether it passes; day is what the preview must
    // then show.
    const char* typed;
    bool accepted;
    // For refused texts the preview still shows day 1.0, the day both dialogs open with.
    double day;
};

TEST_F(CoefficientDialogTest, PreviewTakesDaysFromZeroTo365) {
    // Both ends, 0 and 365, are accepted; 365.5, a negative and a word are refused.
    const std::vector<PreviewCase> cases{
        {"0", true, 0.0},      {"365", true, 365.0},  {"200.5", true, 200.5},
        {"365.5", false, 1.0}, {"-1", false, 1.0},    {"soon", false, 1.0},
    };
    for (const PreviewCase& c : cases) {
        dialogs().clear();
        // Counted before each case because boxes add up across the loop.
        const std::size_t boxes_before = scripted().boxes().size();
        std::string diffusivity_shown, solubility_shown;
        run_diffusivity([&](platform::ScriptedShowing& child) {
            child.type(DIFFUSIVITY_TIME_EDIT, c.typed)
                .press(DIFFUSIVITY_RECALCULATE_BUTTON)
                .inspect([&](const platform::Dialog& dialog) {
                    diffusivity_shown = dialog.text(SCHMIDT_NUMBER_TEXT);
                })
                .press(DIALOG_CANCEL);
        });
        run_solubility([&](platform::ScriptedShowing& child) {
            child.type(SOLUBILITY_TIME_EDIT, c.typed)
                .press(SOLUBILITY_RECALCULATE_BUTTON)
                .inspect([&](const platform::Dialog& dialog) {
                    solubility_shown = dialog.text(SOLUBILITY_TEXT);
                })
                .press(DIALOG_CANCEL);
        });
        EXPECT_EQ(diffusivity_shown, schmidt_text_at(c.day)) << c.typed;
        EXPECT_EQ(solubility_shown, solubility_text_at(c.day)) << c.typed;
        const auto boxes = scripted().boxes();
        // A refused day gives one box from each of the two dialogs; an accepted day gives none.
        ASSERT_EQ(boxes.size() - boxes_before, c.accepted ? 0u : 2u) << c.typed;
        for (std::size_t k = boxes_before; k < boxes.size(); ++k) {
            EXPECT_EQ(platform::trim_trailing_blanks(boxes[k].text), TIME_REFUSED);
            EXPECT_EQ(platform::trim_trailing_blanks(boxes[k].caption),
                      "Error reading information");
            EXPECT_EQ(boxes[k].style, platform::MESSAGE_OK);
        }
    }
}

// The preview reads model_parameters, so neither a pending radio nor typed coefficients change it
// before OK.
TEST_F(CoefficientDialogTest, PreviewUsesTheMethodInForceNotThePendingOne) {
    std::string schmidt_after_click, solubility_after_click;
    run_diffusivity([&](platform::ScriptedShowing& child) {
        child.press(SCHMIDT_RADIO)
            .press(DIFFUSIVITY_RECALCULATE_BUTTON)
            .inspect([&](const platform::Dialog& dialog) {
                schmidt_after_click = dialog.text(SCHMIDT_NUMBER_TEXT);
            })
            .press(DIALOG_CANCEL);
    });
    run_solubility([&](platform::ScriptedShowing& child) {
        child.press(OSTWALD_RADIO)
            .type(SOLUBILITY_A_EDIT, "1")  // typed texts are not used either
            .press(SOLUBILITY_RECALCULATE_BUTTON)
            .inspect([&](const platform::Dialog& dialog) {
                solubility_after_click = dialog.text(SOLUBILITY_TEXT);
            })
            .press(DIALOG_CANCEL);
    });
    EXPECT_EQ(schmidt_after_click, schmidt_text_at(1.0));
    EXPECT_EQ(solubility_after_click, solubility_text_at(1.0));
}

// ---- Dialog 114 ----------------------------------------------------------------------

TEST_F(CoefficientDialogTest, SolubilityDialogOpensWithTheMethodInForceAndItsValues) {
    run_solubility([](platform::ScriptedShowing& child) { child.press(DIALOG_CANCEL); });
    // With the fixture's defaults, the exponential A/B form is the method in force, A is 18.40 and
    // salinity is 0.
    EXPECT_TRUE(child_opened().checked.at(EXP_AB_RADIO));
    EXPECT_FALSE(child_opened().checked.at(OSTWALD_RADIO));
    EXPECT_EQ(child_opened().texts.at(SOLUBILITY_A_EDIT), "   18.40");
    EXPECT_EQ(child_opened().texts.at(SALINITY_EDIT), "   0.000");
    EXPECT_EQ(child_opened().texts.at(SOLUBILITY_TIME_EDIT), "1.0");
    EXPECT_EQ(child_opened().texts.at(SOLUBILITY_TEXT), solubility_text_at(1.0));
}

// box is the second box text expected, after the Ostwald information box.
struct OstwaldCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    const char* box;
};

class OstwaldOkTest : public CoefficientDialogTest,
                      public ::testing::WithParamInterface<OstwaldCase> {};

TEST_P(OstwaldOkTest, FailsWithOneBoxAndPutsEveryCoefficientBack) {
    const OstwaldCase& c = GetParam();
    // A full copy, so every Ostwald coefficient and the salinity can be compared after the run.
    const ModelParameters before = model_parameters;
    run_solubility([&](platform::ScriptedShowing& child) {
        child.press(OSTWALD_RADIO);
        for (const auto& [control, text] : c.typed) child.type(control, text);
        child.press(DIALOG_OK)
            .inspect([](const platform::Dialog& dialog) { EXPECT_TRUE(dialog.loaded()); })
            .press(DIALOG_CANCEL);
    });
    // The Ostwald OK's error caption is lower case, unlike the diffusivity dialog's.
    expect_boxes({OSTWALD_INFORMATION, c.box}, "error reading information",
                 platform::MESSAGE_OK);
    const ModelParameters& p = model_parameters;
    // Pointers to members let one loop check that all six coefficients and the salinity were put
    // back.
    for (auto member : {&ModelParameters::ostwald_a0, &ModelParameters::ostwald_a1,
                        &ModelParameters::ostwald_a2, &ModelParameters::ostwald_b1,
                        &ModelParameters::ostwald_b2, &ModelParameters::ostwald_b3,
                        &ModelParameters::salinity}) {
        EXPECT_EQ(p.*member, before.*member);
    }
    EXPECT_EQ(p.solubility_method, EXP_AB);
}

// Together the cases fix the error order: unreadable coefficient, then all-zero coefficients, then
// salinity, then the computed solubility.
INSTANTIATE_TEST_SUITE_P(
    OstwaldCoefficients, OstwaldOkTest,
    ::testing::Values(
        OstwaldCase{"two_unreadable_name_the_earlier",
                    {{OSTWALD_A0_EDIT, "1"}, {OSTWALD_A0_EDIT + 1, "x"}, {OSTWALD_B1_EDIT + 1, "y"}},
                    "Error reading coefficient a1"},
        OstwaldCase{"unreadable_b3", {{OSTWALD_A0_EDIT, "1"}, {OSTWALD_B1_EDIT + 2, "?"}},
                    "Error reading coefficient B3"},
        OstwaldCase{"all_zero_with_negative_salinity", {{SALINITY_EDIT, "-1"}},
                    "Error:  All coefficients cannot = 0.0"},
        OstwaldCase{"negative_salinity", {{OSTWALD_A0_EDIT, "1"}, {SALINITY_EDIT, "-1"}},
                    "Error reading salinity"},
        OstwaldCase{"unreadable_salinity", {{OSTWALD_B1_EDIT, "2"}, {SALINITY_EDIT, "sea"}},
                    "Error reading salinity"},
        OstwaldCase{"solubility_zero_at_one_degree", {{OSTWALD_A0_EDIT, "-1000"}},
                    SOLUBILITY_FAILED},
        // inf - inf in the salinity term: a not-a-number solubility is no positive one.
        OstwaldCase{"solubility_not_a_number",
                    {{OSTWALD_A0_EDIT, "1"}, {OSTWALD_B1_EDIT + 1, "-1e308"},
                     {OSTWALD_B1_EDIT + 2, "1e308"}, {SALINITY_EDIT, "1"}},
                    SOLUBILITY_FAILED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoefficientDialogTest, AGoodOstwaldOkMakesThePendingMethodTheOneInForce) {
    run_solubility([](platform::ScriptedShowing& child) {
        child.press(OSTWALD_RADIO)
            .type(OSTWALD_A0_EDIT, "-58.0931")
            .type(SALINITY_EDIT, "3.5")
            .press(DIALOG_OK);
    });
    EXPECT_EQ(model_parameters.solubility_method, OSTWALD_POLYNOMIAL);
    // A good OK stores the typed values as given, and the pending method becomes the one in force.
    EXPECT_EQ(model_parameters.ostwald_a0, -58.0931);
    EXPECT_EQ(model_parameters.salinity, 3.5);
}

TEST_F(CoefficientDialogTest, UnreadableAGivesExactlyOneBoxAndPutsBackBothCoefficients) {
    run_solubility([](platform::ScriptedShowing& child) {
        // The first OK finds A unreadable and shows one box only; B is not reported.
        child.type(SOLUBILITY_A_EDIT, "A")
            .type(SOLUBILITY_B_EDIT, "y")
            .press(DIALOG_OK)
            .type(SOLUBILITY_A_EDIT, "1000")  // exp(1000) overflows: H = 0
            .type(SOLUBILITY_B_EDIT, "5000")
            .press(DIALOG_OK)
            .press(DIALOG_CANCEL);
    });
    EXPECT_THAT(box_texts(), ElementsAre("Error reading coefficient A", SOLUBILITY_FAILED));
    const auto boxes = scripted().boxes();
    EXPECT_EQ(boxes[1].style, platform::MESSAGE_OK);
    EXPECT_EQ(platform::trim_trailing_blanks(boxes[1].caption), "error reading information");
    // Cancel puts back both A and B to the values the dialog opened with, 18.4 and 7666.
    EXPECT_EQ(model_parameters.solubility_a, 18.4);
    EXPECT_EQ(model_parameters.solubility_b, 7666.0);
}

TEST_F(CoefficientDialogTest, SolubilityCancelPutsBackTheMethodItOpenedWith) {
    // The method is set before opening, so the dialog starts with the Ostwald radio checked.
    model_parameters.solubility_method = OSTWALD_POLYNOMIAL;
    model_parameters.ostwald_a0 = 1.0;
    run_solubility([](platform::ScriptedShowing& child) {
        // Selecting the exponential form shows no information box, which is why no boxes are
        // expected.
        child.press(EXP_AB_RADIO)
            .type(SOLUBILITY_A_EDIT, "20")
            .press(DIALOG_CANCEL);
    });
    EXPECT_TRUE(child_opened().checked.at(OSTWALD_RADIO));
    // Cancel restores the method the dialog opened with and leaves both coefficient sets
    // untouched.
    EXPECT_EQ(model_parameters.solubility_method, OSTWALD_POLYNOMIAL);
    EXPECT_EQ(model_parameters.solubility_a, 18.4);
    EXPECT_EQ(model_parameters.ostwald_a0, 1.0);
    EXPECT_THAT(box_texts(), IsEmpty());
}

// ---- Dialog 102 around them ----------------------------------------------------------

TEST_F(CoefficientDialogTest, DialogOneHundredTwoIsRebuiltWithItsTypedTextsAndRoutines) {
    // Texts typed in 102 before a Modify button must survive the child dialog, since 102 is
    // rebuilt afterwards.
    expect(102)
        .type(MOLECULAR_WEIGHT_EDIT, "77.5")
        .type(INITIAL_CONCENTRATION_EDIT, "0123456789012345678901")
        .press(MODIFY_DIFFUSIVITY_BUTTON);
    expect(DIFFUSIVITY_DIALOG).inspect([](const platform::Dialog&) {
        // The flag stays set while a child of dialog 102 is open.
        EXPECT_TRUE(run_control.setup_dialog_open);
    }).press(DIALOG_CANCEL);
    expect(102)
        .type(INITIAL_CONCENTRATION_EDIT, "1.5")
        .press(MODIFY_SOLUBILITY_BUTTON);
    // An OK with the opening A/B values passes every check.
    expect(SOLUBILITY_DIALOG).press(DIALOG_OK);
    expect(102).press(DIALOG_OK);
    on_voc_parameters_menu(false);

    expect_script_played();
    // Showings alternate: 0 is 102, 1 the diffusivity child, 2 the rebuilt 102, 3 the solubility
    // child, and 4 102 again.
    EXPECT_EQ(opened(2).texts.at(MOLECULAR_WEIGHT_EDIT), "77.5");
    // The 22-character text is kept whole across the rebuild.
    EXPECT_EQ(opened(2).texts.at(INITIAL_CONCENTRATION_EDIT), "0123456789012345678901");
    EXPECT_EQ(opened(2).texts.at(1181), "NO");  // status labels
    // Text typed in the second showing of 102 carries into the third.
    EXPECT_EQ(opened(4).texts.at(INITIAL_CONCENTRATION_EDIT), "1.5");
    EXPECT_EQ(model_parameters.molecular_weight, 77.5) << "the rebuilt dialog's OK stores";
    EXPECT_EQ(model_parameters.initial_concentration, 1.5);
    // The flag is cleared once the menu command returns.
    EXPECT_FALSE(run_control.setup_dialog_open);
}

}  // namespace
}  // namespace setup_test
