// Every way of making a set-up (a fresh program's own defaults, typed in each Setup dialog
// family, read from a file, restored to the defaults, and mixes with Cancel) gives the run
// that the same set-up gives after it is written to a parameter file and read into a fresh
// program; and the file reads back into the same records.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/results_chart.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "shell/setup/hydrographical_parameters.h"
#include "shell/setup/hydrographical_parameters_profile.h"
#include "shell/setup/restore_defaults.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"
#include "tests/setup/setup_command_fixture.h"
#include "tests/support/temporary_directory.h"

namespace setup_test {
namespace {

using platform::DIALOG_CANCEL;
using platform::DIALOG_OK;

constexpr int WATER_TEMPERATURE_BUTTON = 1062;
constexpr int LAKE_DEPTH_BUTTON = 1063;
constexpr int MIXED_LAYER_DEPTH_BUTTON = 1061;
constexpr int WIND_SPEED_BUTTON = 1017;
constexpr int VOC_INPUT_BUTTON = 1014;
constexpr int EPILIMNION_LOSS_BUTTON = 1207;

class SetUpPath;

struct PathCase {
    const char* name;
    std::function<void(SetUpPath&)> make;  // makes the set-up in the running program
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class SetUpPath : public SetupCommandTest, public ::testing::WithParamInterface<PathCase> {
public:
    using SetupCommandTest::expect;

    // Dialog 105 of the button's series, reached from the parent's first showing, with
    // the months typed, then the rebuilt parent closed with `parent_close`.
    void enter_months(int parent, int button, const std::vector<std::string>& months,
                      int parent_close) {
        expect(parent).press(button);
        platform::ScriptedShowing& monthly = expect(MONTHLY_SERIES_DIALOG);
        for (std::size_t m = 0; m < months.size(); ++m) {
            if (!months[m].empty()) monthly.type(MONTH_VALUE_EDITS[m], months[m]);
        }
        monthly.press(DIALOG_OK);
        expect(parent).press(parent_close);
    }

    void read_file(const std::string& text) {
        const std::string path = directory_.file("read.par");
        test_support::write_file_bytes(path, text);
        parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
        read_parameter_file();
        ASSERT_EQ(scripted().boxes().back().text, "Parameter file read successfully");
    }

    // A run of the set-up in force into results file `name`; its bytes.
    std::string run_into(const std::string& name) {
        results_file.results_path = platform::blank_padded(directory_.file(name), RESULTS_PATH_LENGTH);
        open_results_file();
        run_control.running = true;
        run_model();
        return test_support::read_file_bytes(directory_.file(name));
    }

    // A program started afresh, with its own defaults.
    static void start_fresh_program() {
        reset_all_records();
        build_program_start_data_set();
    }

    // A program started afresh, with nothing but the file read into it.
    void start_fresh_program_and_read(const std::string& text) {
        start_fresh_program();
        read_file(text);
    }

    test_support::TemporaryDirectory directory_;
};

// Dialog 112: monthly lake depths, mixed-layer depths and water temperatures, then OK.
void typed_hydrographical(SetUpPath& t) {
    t.enter_months(HYDROGRAPHICAL_DIALOG, LAKE_DEPTH_BUTTON,
                   {"28", "28", "28", "27.5", "27", "27", "27", "27", "27.5", "28", "28", "28"},
                   WATER_TEMPERATURE_BUTTON);
    platform::ScriptedShowing& temperatures = t.expect(MONTHLY_SERIES_DIALOG);
    for (int m = 0; m < 12; ++m) temperatures.type(MONTH_VALUE_EDITS[m], std::to_string(10 + m));
    temperatures.press(DIALOG_OK);
    t.expect(HYDROGRAPHICAL_DIALOG).press(MIXED_LAYER_DEPTH_BUTTON);
    t.expect(MONTHLY_SERIES_DIALOG).type(MONTH_VALUE_EDITS[6], "12.25").press(DIALOG_OK);
    t.expect(HYDROGRAPHICAL_DIALOG).press(DIALOG_OK);
    on_hydrographical_parameters_menu(false);
}

// Dialog 119 from 112: a three-row profile, then OK of 112.
void typed_profile(SetUpPath& t) {
    t.expect(HYDROGRAPHICAL_DIALOG).type(POINT_COUNT_EDIT, "3").press(ENTER_PROFILE_BUTTON);
    t.expect(PROFILE_ENTRY_DIALOG)
        .type(PROFILE_POINT_COMBO, "1 30 9.1e6").press(ENTER_POINT_BUTTON)
        .type(PROFILE_POINT_COMBO, "2 12.5 6e6").press(ENTER_POINT_BUTTON)
        .type(PROFILE_POINT_COMBO, "3 0 1.5e6").press(ENTER_POINT_BUTTON)
        .press(DIALOG_OK);
    t.expect(HYDROGRAPHICAL_DIALOG).press(DIALOG_OK);
    on_hydrographical_parameters_menu(false);
}

// Dialog 103: the humidity and monthly wind speeds.
void typed_meteorological(SetUpPath& t) {
    t.expect(METEOROLOGICAL_DIALOG).type(RELATIVE_HUMIDITY_EDIT, "55").press(WIND_SPEED_BUTTON);
    platform::ScriptedShowing& winds = t.expect(MONTHLY_SERIES_DIALOG);
    for (int m = 0; m < 12; ++m) winds.type(MONTH_VALUE_EDITS[m], m % 2 ? "3.5" : "6.125");
    winds.press(DIALOG_OK);
    t.expect(METEOROLOGICAL_DIALOG).press(DIALOG_OK);
    on_meteorological_parameters_menu(false);
}

// Dialog 110: run length, output step and tolerance.
void typed_runtime(SetUpPath& t) {
    t.expect(RUNTIME_PARAMETERS_DIALOG)
        .type(RUN_LENGTH_EDIT, "1.5")
        .type(OUTPUT_STEP_EDIT, "2.5")
        .type(TOLERANCE_EDIT, "1e-7")
        .press(DIALOG_OK);
    on_runtime_parameters_menu(false);
}

// Dialog 102: weight, concentration, monthly VOC input and a loss rate of 0.004 a day.
void typed_voc(SetUpPath& t) {
    t.expect(VOC_PARAMETERS_DIALOG)
        .type(MOLECULAR_WEIGHT_EDIT, "92.5")
        .type(INITIAL_CONCENTRATION_EDIT, "0.5")
        .press(VOC_INPUT_BUTTON);
    platform::ScriptedShowing& inputs = t.expect(MONTHLY_SERIES_DIALOG);
    for (int m = 0; m < 12; ++m) inputs.type(MONTH_VALUE_EDITS[m], std::to_string(2 * m));
    inputs.press(DIALOG_OK);
    t.expect(VOC_PARAMETERS_DIALOG).press(EPILIMNION_LOSS_BUTTON);
    platform::ScriptedShowing& rates = t.expect(MONTHLY_SERIES_DIALOG);
    for (int m = 0; m < 12; ++m) rates.type(MONTH_VALUE_EDITS[m], "0.004");
    rates.press(DIALOG_OK);
    t.expect(VOC_PARAMETERS_DIALOG).press(DIALOG_OK);
    on_voc_parameters_menu(false);
}

// Nothing done: the program's own defaults.
void program_defaults(SetUpPath&) {}

// Restore Default Parameters, answered Yes, after a typed run-time set-up.
void restored_after_typing(SetUpPath& t) {
    typed_runtime(t);
    t.expect(RESTORE_DEFAULTS_DIALOG).press(DIALOG_OK);
    on_restore_defaults_menu(false);
}

// A file of another set-up, read.
void file_read(SetUpPath& t) {
    forcing_series[WIND_SPEED].values.assign(12, 7.5);
    lake_profile.points = {{28.0, 9.1e6}, {10.0, 6.0e6}, {0.0, 2.0e6}};
    lake_profile.npoints = 3;
    model_parameters.total_time_years = 1.0;
    const std::string text = parameter_file_text();
    reset_all_records();
    build_program_start_data_set();
    t.read_file(text);
}

// Monthly lake depths from 112, then Cancel of the rebuilt 112: the day tables hold the
// new depths, the layer volumes were built before them.
void lake_depths_then_cancel(SetUpPath& t) {
    t.enter_months(HYDROGRAPHICAL_DIALOG, LAKE_DEPTH_BUTTON,
                   {"28", "28", "27", "26", "25", "24", "24", "25", "26", "27", "28", "28"},
                   DIALOG_CANCEL);
    on_hydrographical_parameters_menu(false);
}

// A profile entered and 112 closed by OK; later mixed-layer depths entered and the rebuilt
// 112 cancelled; then an untouched OK of the pressures in 103.
void profile_depths_cancel_and_pressures(SetUpPath& t) {
    typed_profile(t);
    t.enter_months(HYDROGRAPHICAL_DIALOG, MIXED_LAYER_DEPTH_BUTTON,
                   {"2", "2", "3", "5", "8", "10", "12", "12", "9", "6", "3", "2"}, DIALOG_CANCEL);
    on_hydrographical_parameters_menu(false);
    t.enter_months(METEOROLOGICAL_DIALOG, 1019, {}, DIALOG_OK);
    on_meteorological_parameters_menu(false);
}

// The records that a parameter file holds, as a whole.
struct FiledRecords {
    ModelParameters parameters = model_parameters;
    LakeProfile profile = lake_profile;
    std::vector<std::vector<double>> series_values = held_series_values();

    static std::vector<std::vector<double>> held_series_values() {
        std::vector<std::vector<double>> values;
        for (int32_t s = 1; s <= SERIES_COUNT; ++s) values.push_back(forcing_series[s].values);
        return values;
    }
};

// Each path starts from a fresh program's own defaults (with a run of one year).
TEST_P(SetUpPath, RunsAsTheSetUpWrittenAndReadIntoAFreshProgram) {
    start_fresh_program();
    model_parameters.total_time_years = 1.0;
    GetParam().make(*this);
    expect_script_played();
    ASSERT_FALSE(HasFatalFailure());
    const std::string written = parameter_file_text();
    const FiledRecords made;
    const std::string results = run_into("made.dat");

    start_fresh_program_and_read(written);
    ASSERT_FALSE(HasFatalFailure());
    FiledRecords read;
    // The built-in humidity lies between two fractions that a filed percent gives back:
    // it reads back to the nearer, within a double's step.
    const double humidity = made.parameters.relative_humidity;
    EXPECT_LE(std::fabs(read.parameters.relative_humidity - humidity),
              std::nextafter(humidity, 1.0) - humidity);
    read.parameters.relative_humidity = humidity;
    EXPECT_TRUE(read.parameters == made.parameters) << "ModelParameters";
    EXPECT_TRUE(read.profile.points == made.profile.points) << "profile rows";
    EXPECT_TRUE(read.series_values == made.series_values) << "series values";
    EXPECT_EQ(parameter_file_text(), written) << "the records read write the same file";
    const std::string results_after_read = run_into("read.dat");
    ASSERT_GT(results.size(), 200u * RESULTS_LINE_LENGTH) << "a whole run";
    EXPECT_TRUE(results == results_after_read) << "the two results files differ";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SetUpPath,
    ::testing::Values(PathCase{"program_defaults", program_defaults},
                      PathCase{"typed_hydrographical", typed_hydrographical},
                      PathCase{"typed_profile", typed_profile},
                      PathCase{"typed_meteorological", typed_meteorological},
                      PathCase{"typed_runtime", typed_runtime},
                      PathCase{"typed_voc", typed_voc},
                      PathCase{"file_read", file_read},
                      PathCase{"restored_after_typing", restored_after_typing},
                      PathCase{"lake_depths_then_cancel", lake_depths_then_cancel},
                      PathCase{"profile_depths_cancel_and_pressures",
                               profile_depths_cancel_and_pressures}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup_test
