// Every set-up dialog shows what it keeps: opened on the built-in set-up, or on a file
// whose values have more digits than the dialogs' formats, and closed by OK without typing,
// it leaves every record as it was, bit for bit. Dialog 119's list items, chosen and
// entered as point lines, keep their rows too.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/hydrographical_parameters.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"
#include "shell/setup/setup_dialog_ids.h"
#include "tests/setup/scalar_parameters_fixture.h"
#include "tests/support/temporary_directory.h"

namespace setup_test {
namespace {

using platform::DIALOG_OK;

// Buttons of the parent dialogs that open dialog 105 for one series.
constexpr int WATER_TEMPERATURE_BUTTON = 1062;
constexpr int WIND_SPEED_BUTTON = 1017;
constexpr int PRESSURE_BUTTON = 1019;

// Every real of the records a dialog may write, as its bits, so that equal means bit for bit.
std::vector<uint64_t> bits_of_the_records() {
    // The reals are gathered in a fixed order: the parameters, then every series in table order,
    // then each profile row's level and area. Comparing bit patterns rather than doubles catches a
    // 0.0 that turned into -0.0, and lets equal NaNs compare equal.
    const ModelParameters& p = model_parameters;
    std::vector<double> reals{p.total_time_years, p.output_step_days, p.tolerance,
                              p.molecular_weight, p.initial_concentration, p.molar_volume,
                              p.relative_humidity, p.schmidt_d0, p.schmidt_d1, p.schmidt_d2,
                              p.schmidt_d3, p.solubility_a, p.solubility_b, p.ostwald_a0,
                              p.ostwald_a1, p.ostwald_a2, p.ostwald_b1, p.ostwald_b2,
                              p.ostwald_b3, p.salinity};
    for (const ForcingSeries& series : forcing_series.records) {
        reals.insert(reals.end(), series.values.begin(), series.values.end());
    }
    for (const ProfilePoint& row : lake_profile.points) {
        reals.push_back(row.level);
        reals.push_back(row.area);
    }
    std::vector<uint64_t> bits;
    for (const double x : reals) bits.push_back(std::bit_cast<uint64_t>(x));
    return bits;
}

// A set-up whose values need more digits than the formats that show them: written to a
// parameter file and read from it; the coefficients of the methods not in force (which
// the file does not hold) set directly.
void hold_many_digits(const std::string& path) {
    // Only the values the file holds make the trip through the write and the read.
    ModelParameters& p = model_parameters;
    forcing_series[WATER_TEMPERATURE].values.assign(12, 14.6123456789);
    forcing_series[WIND_SPEED].values.assign(12, 2.0712345678);
    forcing_series[ATM_PRESSURE].values.assign(12, 0.98765432);
    lake_profile.points = {{28.123456789, 9.123456789e6}, {12.3456789, 5.4321987e6},
                           {0.0, 1.23456789e6}};
    lake_profile.npoints = 3;
    p.molecular_weight = 88.1234567;
    p.initial_concentration = 0.2345678;
    p.molar_volume = 129.4567891;
    p.relative_humidity = humidity_fraction(70.123456789);
    p.solubility_a = 18.4567891;
    p.solubility_b = 7666.123456;
    p.total_time_years = 2.123456789;
    p.output_step_days = 0.987654321;
    p.tolerance = 1.23456789e-8;
    test_support::write_file_bytes(path, parameter_file_text());
    // The reset and rebuild mean that the values held after the read come from the file and
    // nowhere else.
    reset_all_records();
    build_program_start_data_set();
    parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
    read_parameter_file();
    // The Schmidt and Ostwald coefficients and the salinity are set after the read, so neither the
    // reset nor the read replaces them.
    p.schmidt_d0 = 1800.123456;
    p.schmidt_d1 = -120.1234567;
    p.schmidt_d2 = 3.7812345678;
    p.schmidt_d3 = -0.047612345;
    p.ostwald_a0 = -58.0931234;
    p.ostwald_a1 = 90.5069123;
    p.ostwald_a2 = 22.2941234;
    p.ostwald_b1 = 0.0270661234;
    p.ostwald_b2 = -0.0259881234;
    p.ostwald_b3 = 0.00458771234;
    p.salinity = 34.5678912;
}

class UntouchedDialogOk;

struct DialogCase {
    const char* name;
    std::function<void(UntouchedDialogOk&)> script;  // the showings, OK without typing
    void (*menu)(bool);                        // the Setup menu routine that opens them
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class UntouchedDialogOk : public SetupDialogTest, public ::testing::WithParamInterface<DialogCase> {
public:
    using SetupCommandTest::expect;

    // The parent's button opens the child, both closed by OK.
    void child_ok(int parent, int button, int child) {
        // Three showings are queued in play order: the parent's button, the child's OK, and then
        // the parent shown again and closed by OK.
        expect(parent).press(button);
        expect(child).press(DIALOG_OK);
        expect(parent).press(DIALOG_OK);
    }

    // Every row of dialog 119 chosen from the list and entered as the point line.
    void profile_rows_entered() {
        // Chooses list items 1 to npoints and enters each one as the point line, so every held row
        // passes through the entry path once.
        expect(HYDROGRAPHICAL_DIALOG).press(ENTER_PROFILE_BUTTON);
        platform::ScriptedShowing& profile = expect(PROFILE_ENTRY_DIALOG);
        for (int32_t i = 1; i <= lake_profile.npoints; ++i) {
            profile.choose_item(PROFILE_POINT_COMBO, i).press(ENTER_POINT_BUTTON);
        }
        // Only the message left after the last entry is checked.
        profile.inspect([](const platform::Dialog& dialog) {
            EXPECT_EQ(platform::trim_trailing_blanks(dialog.text(PROFILE_MESSAGE_TEXT)), "Point OK");
        });
        profile.press(DIALOG_OK);
        expect(HYDROGRAPHICAL_DIALOG).press(DIALOG_OK);
    }

    // Takes the record bits, the row count and the number of boxes, then plays the case's script
    // through its menu routine and requires all three to be unchanged. An extra box would mean
    // that a value the dialog showed failed its own check.
    void open_and_expect_records_kept() {
        const std::vector<uint64_t> before = bits_of_the_records();
        const int32_t rows = lake_profile.npoints;
        const std::size_t boxes = box_texts().size();
        GetParam().script(*this);
        GetParam().menu(false);
        expect_script_played();
        EXPECT_EQ(lake_profile.npoints, rows);
        EXPECT_EQ(bits_of_the_records(), before);
        EXPECT_EQ(box_texts().size(), boxes) << "no box: every value passed";
    }

    test_support::TemporaryDirectory directory_;
};

TEST_P(UntouchedDialogOk, KeepsTheBuiltInSetUpBitForBit) { open_and_expect_records_kept(); }

// These asserts confirm that the file was read and that the many-digit values are held before any
// dialog opens, so a pass here is not a pass on the defaults.
TEST_P(UntouchedDialogOk, KeepsValuesOfMoreDigitsThanItsFormatsBitForBit) {
    hold_many_digits(directory_.file("digits.par"));
    ASSERT_EQ(box_texts().back(), "Parameter file read successfully");
    ASSERT_EQ(model_parameters.molecular_weight, 88.1234567);
    ASSERT_EQ(lake_profile.npoints, 3);
    open_and_expect_records_kept();
}

// Each case runs under both tests: once on the built-in set-up and once on the many-digit set-up
// read from a file.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, UntouchedDialogOk,
    ::testing::Values(
        DialogCase{"voc_102", [](UntouchedDialogOk& t) { t.expect(VOC_PARAMETERS_DIALOG).press(DIALOG_OK); },
                   on_voc_parameters_menu},
        DialogCase{"meteorological_103",
                   [](UntouchedDialogOk& t) { t.expect(METEOROLOGICAL_DIALOG).press(DIALOG_OK); },
                   on_meteorological_parameters_menu},
        DialogCase{"monthly_105_pressure",
                   [](UntouchedDialogOk& t) {
                       t.child_ok(METEOROLOGICAL_DIALOG, PRESSURE_BUTTON, MONTHLY_SERIES_DIALOG);
                   },
                   on_meteorological_parameters_menu},
        DialogCase{"monthly_105_wind",
                   [](UntouchedDialogOk& t) {
                       t.child_ok(METEOROLOGICAL_DIALOG, WIND_SPEED_BUTTON, MONTHLY_SERIES_DIALOG);
                   },
                   on_meteorological_parameters_menu},
        DialogCase{"monthly_105_water_temperature",
                   [](UntouchedDialogOk& t) {
                       t.child_ok(HYDROGRAPHICAL_DIALOG, WATER_TEMPERATURE_BUTTON,
                                  MONTHLY_SERIES_DIALOG);
                   },
                   on_hydrographical_parameters_menu},
        DialogCase{"runtime_110",
                   [](UntouchedDialogOk& t) { t.expect(RUNTIME_PARAMETERS_DIALOG).press(DIALOG_OK); },
                   on_runtime_parameters_menu},
        DialogCase{"diffusivity_113",
                   [](UntouchedDialogOk& t) {
                       t.child_ok(VOC_PARAMETERS_DIALOG, MODIFY_DIFFUSIVITY_BUTTON,
                                  DIFFUSIVITY_DIALOG);
                   },
                   on_voc_parameters_menu},
        DialogCase{"solubility_114",
                   [](UntouchedDialogOk& t) {
                       t.child_ok(VOC_PARAMETERS_DIALOG, MODIFY_SOLUBILITY_BUTTON,
                                  SOLUBILITY_DIALOG);
                   },
                   on_voc_parameters_menu},
        DialogCase{"profile_119",
                   [](UntouchedDialogOk& t) {
                       t.child_ok(HYDROGRAPHICAL_DIALOG, ENTER_PROFILE_BUTTON, PROFILE_ENTRY_DIALOG);
                   },
                   on_hydrographical_parameters_menu},
        DialogCase{"profile_119_rows_entered", [](UntouchedDialogOk& t) { t.profile_rows_entered(); },
                   on_hydrographical_parameters_menu}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup_test
