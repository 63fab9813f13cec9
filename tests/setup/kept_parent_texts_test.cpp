// The texts a parent dialog keeps while one of its children is shown, through the Setup
// menus on the scripted dialogs: values held with read-back texts of 21 to 23 characters
// (longer than the fields' formats) pass every child of dialogs 102 and 103 and come back
// bit for bit after untouched OKs; a long point count typed into dialog 112 comes back
// whole from each of its children and is the count "Enter Profile" reads.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/model_data.h"
#include "engine/series_table.h"
#include "platform/field_format.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/hydrographical_parameters.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog_ids.h"
#include "tests/setup/scalar_parameters_fixture.h"

namespace setup_test {
namespace {

using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;

// The fewest characters (wider than the fields' formats, F9.3, F8.3 and F7.2) in which
// the dialogs show each case's value.
constexpr std::size_t SHORTEST_LONG_TEXT = 21;

struct HeldValue {
    const char* name;
    double value;  // the value held (dialog 103: the percent that the fraction is made from)
};

void PrintTo(const HeldValue& c, std::ostream* os) { *os << c.name; }

// A child of a parent: the button that opens it and the dialog it opens, closed by OK.
struct Child {
    const char* name;
    int button;
    int32_t dialog;
};

void PrintTo(const Child& c, std::ostream* os) { *os << c.name; }

uint64_t bits(double x) { return std::bit_cast<uint64_t>(x); }

// ---- Dialog 102: molecular weight and initial concentration --------------------------

// Read-back texts (as dialog 102 shows them) of 21 to 23 characters; a value that these
// two fields take has no longer one (24 characters need a minus sign).
const std::vector<HeldValue> VOC_VALUES{
    {"e_21_six_millionths", 6.666666666666667e-06},
    {"f_21_17_digits", 0.0012345678901234567},
    {"f_21_digits_before_the_point", 1e21 / 3.0},
    {"e_22", 1.2345678901234567e-05},
    {"f_22_a_seventh", 1e-3 / 7.0},
    {"e_23_largest_double", DBL_MAX},
    {"e_23_smallest_normal_double", DBL_MIN},
    {"e_23_three_digit_exponent", 1.2345678901234567e-100},
};

const std::vector<Child> VOC_CHILDREN{
    {"voc_input_105", series_facts(VOC_INPUT).enter_button, MONTHLY_SERIES_DIALOG},
    {"atm_voc_105", series_facts(ATM_VOC_CONC).enter_button, MONTHLY_SERIES_DIALOG},
    {"epilimnion_loss_105", series_facts(EPILIMNION_LOSS_RATE).enter_button,
     MONTHLY_SERIES_DIALOG},
    {"hypolimnion_loss_105", series_facts(HYPOLIMNION_LOSS_RATE).enter_button,
     MONTHLY_SERIES_DIALOG},
    {"modify_d_113", MODIFY_DIFFUSIVITY_BUTTON, DIFFUSIVITY_DIALOG},
    {"modify_h_114", MODIFY_SOLUBILITY_BUTTON, SOLUBILITY_DIALOG},
};

class ThroughAChild : public SetupDialogTest,
                      public ::testing::WithParamInterface<std::tuple<HeldValue, Child>> {
protected:
    const HeldValue& held() const { return std::get<0>(GetParam()); }
    const Child& child() const { return std::get<1>(GetParam()); }

    // The parent opened, the child opened from it and closed by OK, the rebuilt parent
    // closed by OK: none of them typed into. Should that OK refuse a value, the menu shows
    // the parent again: Cancel there ends the menu (its showing is left unused otherwise).
    void queue_untouched_trip(int32_t parent) {
        expect(parent).press(child().button);
        expect(child().dialog).press(DIALOG_OK);
        expect(parent).press(DIALOG_OK);
        expect(parent).press(DIALOG_CANCEL);
    }

    // Only the parent, the child and the rebuilt parent were shown, as scripted; the
    // edit's text as the parent first showed it and as the rebuilt parent showed it.
    void expect_shown_again(int edit) {
        ASSERT_TRUE(dialogs().errors().empty()) << dialogs().errors().front();
        ASSERT_EQ(shown_ids(), (std::vector<int>{opened(0).resource_id, child().dialog,
                                                 opened(0).resource_id}));
        const std::string& first = opened(0).texts.at(edit);
        ASSERT_GE(first.size(), SHORTEST_LONG_TEXT) << "shown shorter than the case is for: " << first;
        EXPECT_EQ(opened(2).texts.at(edit), first);
    }
};

using VocParametersThroughAChild = ThroughAChild;

TEST_P(VocParametersThroughAChild, KeepsBothValuesBitForBit) {
    const double v = held().value;
    model_parameters.molecular_weight = v;
    model_parameters.initial_concentration = v;
    queue_untouched_trip(VOC_PARAMETERS_DIALOG);
    on_voc_parameters_menu(false);
    expect_shown_again(MOLECULAR_WEIGHT_EDIT);
    expect_shown_again(INITIAL_CONCENTRATION_EDIT);
    EXPECT_EQ(bits(model_parameters.molecular_weight), bits(v))
        << model_parameters.molecular_weight;
    EXPECT_EQ(bits(model_parameters.initial_concentration), bits(v))
        << model_parameters.initial_concentration;
    EXPECT_TRUE(box_texts().empty()) << box_texts().front();
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<HeldValue, Child>>& info) {
    return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, VocParametersThroughAChild,
                         ::testing::Combine(::testing::ValuesIn(VOC_VALUES),
                                            ::testing::ValuesIn(VOC_CHILDREN)),
                         case_name);

// ---- Dialog 103: relative humidity -----------------------------------------------------

// Percents whose read-back texts are 21 to 23 characters; held as the fractions made
// from them, which show these percents again.
const std::vector<HeldValue> HUMIDITY_PERCENTS{
    {"e_21", 6.666666666666667e-06},
    {"f_21", 0.0012345678901234567},
    {"e_22", 1.2345678901234567e-05},
    {"f_22", 1e-3 / 7.0},
    {"e_23", 1.2345678901234567e-100},
};

const std::vector<Child> METEOROLOGICAL_CHILDREN{
    {"air_temperature_105", series_facts(AIR_TEMPERATURE).enter_button, MONTHLY_SERIES_DIALOG},
    {"wind_speed_105", series_facts(WIND_SPEED).enter_button, MONTHLY_SERIES_DIALOG},
    {"atm_pressure_105", series_facts(ATM_PRESSURE).enter_button, MONTHLY_SERIES_DIALOG},
};

using HumidityThroughAChild = ThroughAChild;

TEST_P(HumidityThroughAChild, KeepsTheFractionBitForBit) {
    const double fraction = humidity_fraction(held().value);
    model_parameters.relative_humidity = fraction;
    queue_untouched_trip(METEOROLOGICAL_DIALOG);
    on_meteorological_parameters_menu(false);
    expect_shown_again(RELATIVE_HUMIDITY_EDIT);
    EXPECT_EQ(bits(model_parameters.relative_humidity), bits(fraction))
        << model_parameters.relative_humidity;
    EXPECT_TRUE(box_texts().empty()) << box_texts().front();
}

INSTANTIATE_TEST_SUITE_P(Table, HumidityThroughAChild,
                         ::testing::Combine(::testing::ValuesIn(HUMIDITY_PERCENTS),
                                            ::testing::ValuesIn(METEOROLOGICAL_CHILDREN)),
                         case_name);

// ---- Dialog 112: the point count ---------------------------------------------------------

// A count of 3 after 20 blanks: from its first 20 characters "Enter Profile" reads no
// count and keeps the rows the profile has (2).
const std::string LONG_COUNT_TEXT = std::string(20, ' ') + "3";

// How a child of dialog 112 is left.
enum class Trip {
    MONTHLY_ENTRY,  // dialog 105, cancelled
    PROFILE_ENTRY,  // dialog 119, cancelled
    PROFILE_VIEW,   // the listing and its box; shows the count "Enter Profile" read last
};

struct CountCase {
    const char* name;
    int button;
    Trip trip;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class PointCountThroughAChild : public SetupDialogTest,
                                public ::testing::WithParamInterface<CountCase> {
protected:
    // The showings from the first one of dialog 112 to the rebuilt one, not included.
    void queue_trip() {
        const CountCase& c = GetParam();
        platform::ScriptedShowing& first =
            expect(HYDROGRAPHICAL_DIALOG).type(POINT_COUNT_EDIT, LONG_COUNT_TEXT);
        switch (c.trip) {
        case Trip::MONTHLY_ENTRY:
            first.press(c.button);
            expect(MONTHLY_SERIES_DIALOG).press(DIALOG_CANCEL);
            break;
        case Trip::PROFILE_ENTRY:
            first.press(c.button);
            expect(PROFILE_ENTRY_DIALOG).press(DIALOG_CANCEL);
            break;
        case Trip::PROFILE_VIEW:  // the count read by "Enter Profile" first
            first.press(ENTER_PROFILE_BUTTON);
            expect(PROFILE_ENTRY_DIALOG).press(DIALOG_CANCEL);
            expect(HYDROGRAPHICAL_DIALOG).press(c.button);
            break;
        }
    }
};

// The rebuilt dialog 112 shows the count text whole; "Enter Profile" then reads 3 rows.
TEST_P(PointCountThroughAChild, ComesBackWholeAndIsTheCountEnterProfileReads) {
    queue_trip();
    std::string rebuilt_text;
    expect(HYDROGRAPHICAL_DIALOG)
        .inspect([&](const platform::Dialog& dialog) {
            rebuilt_text = platform::trim_trailing_blanks(dialog.text(POINT_COUNT_EDIT));
        })
        .press(ENTER_PROFILE_BUTTON);
    int rows = 0;
    expect(PROFILE_ENTRY_DIALOG)
        .inspect([&](const platform::Dialog& dialog) {
            rows = dialog.item_count(PROFILE_POINT_COMBO);
        })
        .press(DIALOG_CANCEL);
    expect(HYDROGRAPHICAL_DIALOG).press(DIALOG_CANCEL);
    on_hydrographical_parameters_menu(false);
    expect_script_played();
    EXPECT_EQ(rebuilt_text, LONG_COUNT_TEXT);
    EXPECT_EQ(rows, 3);
    for (const std::string& box : box_texts()) EXPECT_EQ(box, "Press OK\nto Continue");
}

std::vector<CountCase> point_count_cases() {
    std::vector<CountCase> cases{{"enter_profile", ENTER_PROFILE_BUTTON, Trip::PROFILE_ENTRY},
                                 {"view_profile", VIEW_PROFILE_BUTTON, Trip::PROFILE_VIEW}};
    for (int32_t s = WATER_TEMPERATURE; s <= OUTFLOW_HEIGHT; ++s) {
        cases.push_back({"", series_facts(s).enter_button, Trip::MONTHLY_ENTRY});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryChild, PointCountThroughAChild,
                         ::testing::ValuesIn(point_count_cases()), [](const auto& info) {
                             const CountCase& c = info.param;
                             return c.trip == Trip::MONTHLY_ENTRY
                                        ? "enter_data_" + std::to_string(c.button)
                                        : std::string(c.name);
                         });

}  // namespace
}  // namespace setup_test
