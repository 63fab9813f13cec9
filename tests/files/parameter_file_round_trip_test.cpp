// Values too wide for their fields, values whose field text does not hold them, and
// profiles whose depths lie close together: the written file reads back into the set-up
// that wrote it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "files/parameter_file_reader.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "tests/files/parameter_file_reader_fixture.h"

namespace {

using files_test::ParameterFileReaderTest;
using files_test::SUCCESS_BOX;
using files_test::SetUpSnapshot;

// 300 nines: the largest number a field of the dialogs reads that is not a power of ten.
const double THREE_HUNDRED_NINES = std::stod(std::string(300, '9'));

struct WideCase {
    std::string name;
    std::function<void(double)> hold;  // puts the value into the set-up
    double value;
};

void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }

class WideValue : public ParameterFileReaderTest, public ::testing::WithParamInterface<WideCase> {};

// The set-up holding the value is written, put back to the built-in one, and read again:
// the read passes and gives the same set-up, and writing it again gives the same file.
TEST_P(WideValue, IsWrittenSoThatItReadsBack) {
    read_text(parameter_file_text());  // the built-in set-up as its file holds it
    GetParam().hold(GetParam().value);
    prepare_all_daily_series();
    LakeVol();
    const SetUpSnapshot held = SetUpSnapshot::take();
    const std::string text = parameter_file_text();
    EXPECT_EQ(text.find('*'), std::string::npos) << text;
    SetUp();  // the built-in set-up of a fresh program
    read_text(text);
    ASSERT_EQ(box_texts().back(), SUCCESS_BOX);
    files_test::expect_same_set_up(held, SetUpSnapshot::take(), false);
    EXPECT_EQ(parameter_file_text(), text);
}

void every_month(int32_t s, double v) { forcing_series[s].values.assign(12, v); }

std::vector<WideCase> wide_cases() {
    std::vector<WideCase> cases;
    const std::vector<std::pair<std::string, double>> values{
        {"1e6", 1.0e6}, {"1e30", 1.0e30}, {"300_nines", THREE_HUNDRED_NINES}};
    for (const auto& [label, v] : values) {
        cases.push_back({"inflow_" + label, [](double x) { every_month(INFLOW_VOLUME, x); }, v});
        cases.push_back({"voc_input_" + label, [](double x) { every_month(VOC_INPUT, x); }, v});
        cases.push_back({"loss_rate_" + label,
                         [](double x) { every_month(EPILIMNION_LOSS_RATE, x); }, v});
        cases.push_back({"molecular_weight_" + label,
                         [](double x) { model_parameters.molecular_weight = x; }, v});
        cases.push_back({"initial_concentration_" + label,
                         [](double x) { model_parameters.initial_concentration = x; }, v});
        cases.push_back({"molar_volume_" + label,
                         [](double x) { model_parameters.molar_volume = x; }, v});
        cases.push_back({"run_and_step_" + label,
                         [](double x) {
                             model_parameters.total_time_years = x;
                             model_parameters.output_step_days = x;
                         },
                         v});
        cases.push_back({"profile_area_" + label,
                         [](double x) {
                             lake_profile.points = {{28.0, x}, {0.0, x}};
                         },
                         v});
    }
    // The widest wind speeds in its range; wider values in its F9.3 are the VOC input's.
    cases.push_back({"wind_at_its_upper_bound", [](double x) { every_month(WIND_SPEED, x); }, 100.0});
    cases.push_back({"wind_just_below_its_upper_bound",
                     [](double x) { every_month(WIND_SPEED, x); }, 99.99999999999999});
    // A value that fills its field to the last character would join the one before it.
    cases.push_back({"inflow_filling_its_field",
                     [](double x) { every_month(INFLOW_VOLUME, x); }, 99999999.9});
    // Values that the text of their field does not hold: more decimals, or more digits.
    cases.push_back({"temperature_of_32_bits",
                     [](double x) { every_month(WATER_TEMPERATURE, x); }, single(14.6f)});
    cases.push_back({"pressure_of_32_bits",
                     [](double x) { every_month(ATM_PRESSURE, x); }, single(0.9883f)});
    cases.push_back({"loss_rate_5e_minus_5",
                     [](double x) { every_month(EPILIMNION_LOSS_RATE, x); }, 0.00005});
    cases.push_back({"loss_rate_1e_minus_300",
                     [](double x) { every_month(HYPOLIMNION_LOSS_RATE, x); }, 1e-300});
    cases.push_back({"atm_concentration_of_many_digits",
                     [](double x) { every_month(ATM_VOC_CONC, x); }, 1.23456789012345});
    cases.push_back({"tolerance_of_eight_digits",
                     [](double x) { model_parameters.tolerance = x; }, 1.2345678e-7});
    cases.push_back({"molar_volume_of_32_bits",
                     [](double x) { model_parameters.molar_volume = x; }, single(129.4f)});
    cases.push_back({"solubility_b_of_32_bits",
                     [](double x) { model_parameters.solubility_b = x; }, single(7666.0f) + 0.1});
    cases.push_back({"output_step_a_third",
                     [](double x) { model_parameters.output_step_days = x; }, 1.0 / 3.0});
    cases.push_back({"profile_tiny_top_area",
                     [](double x) { lake_profile.points = {{28.0, x}, {0.0, x / 2}}; }, 0.004});
    cases.push_back({"profile_depths_of_32_bits",
                     [](double x) {
                         lake_profile.points = {{28.0, 9.1e6}, {x, 9.0e6}, {0.0, 8e6}};
                         lake_profile.npoints = 3;
                     },
                     single(12.3f)});
    // Typed humidities (percent / 100) all read back into the same fraction.
    for (const double percent : {0.0, 55.0, 100.0, 33.3333, 12.345678901234, 0.1, 99.99}) {
        cases.push_back({"humidity_" + std::to_string(cases.size()),
                         [](double x) { model_parameters.relative_humidity = x; },
                         humidity_fraction(percent)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, WideValue, ::testing::ValuesIn(wide_cases()),
                         [](const auto& info) { return info.param.name; });

// The built-in humidity 0.7 is filed as the humidity field's own text of 70 and reads
// back to 0.7, bit for bit.
TEST_F(ParameterFileReaderTest, TheBuiltInHumidityIsFiledAsSeventyAndReadsBack) {
    ASSERT_EQ(model_parameters.relative_humidity, 0.7);
    const std::string text = parameter_file_text();
    EXPECT_NE(text.find(" Relative Humidity (%)\r\n  70.000\r\n"), std::string::npos) << text;
    SetUp();
    model_parameters.relative_humidity = 0.1;
    read_text(text);
    ASSERT_EQ(box_texts().back(), SUCCESS_BOX);
    EXPECT_EQ(model_parameters.relative_humidity, 0.7);
}

// The largest profile the reader takes: 100,000 rows 0.001 m apart.
TEST_F(ParameterFileReaderTest, AProfileOfRowsAMillimetreApartReadsBack) {
    constexpr int rows = 100000;  // depths 99.999, 99.998, ..., 0 m
    lake_profile.points.clear();
    for (int i = rows - 1; i >= 0; --i) lake_profile.points.push_back({0.001 * i, 9.1e6});
    lake_profile.npoints = rows;
    const SetUpSnapshot held = SetUpSnapshot::take();
    const std::string text = parameter_file_text();
    SetUp();
    read_text(text);
    ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    ASSERT_EQ(lake_profile.points.size(), held.profile.points.size());
    for (std::size_t i = 0; i + 1 < lake_profile.points.size(); ++i) {
        ASSERT_GT(lake_profile.points[i].level, lake_profile.points[i + 1].level) << "row " << i + 1;
        ASSERT_EQ(lake_profile.points[i].level, held.profile.points[i].level) << "row " << i + 1;
    }
}

// Depths that F10.2 holds keep its text; others take the decimals they need.
TEST_F(ParameterFileReaderTest, ProfileDepthsTakeTheDecimalsThatHoldThem) {
    const auto rows_of = [] {
        const std::vector<std::string> lines = files_test::split_lines(parameter_file_text());
        return std::vector<std::string>(lines.begin() + PROFILE_FIRST_ROW,
                                        lines.begin() + PROFILE_FIRST_ROW + 3);
    };
    lake_profile.points = {{28.0, 9.1e6}, {14.0, 9.0e6}, {0.0, 8.0e6}};
    lake_profile.npoints = 3;
    EXPECT_EQ(rows_of(), (std::vector<std::string>{"     28.00         9100000.00",
                                                   "     14.00         9000000.00",
                                                   "      0.00         8000000.00"}));
    lake_profile.points = {{28.0, 9.1e6}, {27.9995, 9.0e6}, {0.0, 8.0e6}};
    EXPECT_EQ(rows_of(), (std::vector<std::string>{"     28.00         9100000.00",
                                                   "   27.9995         9000000.00",
                                                   "      0.00         8000000.00"}));
    // A depth wider than its field leads its row: no blank is put in front of it.
    lake_profile.points = {{28.0, 9.1e6}, {single(27.9995f), 0.004}, {0.0, 0.001}};
    EXPECT_EQ(rows_of(), (std::vector<std::string>{"     28.00         9100000.00",
                                                   "27.999500274658203              0.004",
                                                   "      0.00              0.001"}));
}

}  // namespace

namespace {

struct TitlesCase {
    std::string name;
    std::array<std::string, 3> typed;     // title, comment 1, comment 2
    std::array<std::string, 3> read_back;  // a '~' comes back as a blank
};

void PrintTo(const TitlesCase& c, std::ostream* os) { *os << c.name; }

class TitlesAndComments : public ParameterFileReaderTest,
                          public ::testing::WithParamInterface<TitlesCase> {};

std::array<std::string*, 3> title_texts() {
    return {&model_parameters.run_title, &model_parameters.comment_1, &model_parameters.comment_2};
}

// Texts that the reader would end at a comma, slash or quote read back whole into a fresh
// program, and so do the texts of 72 characters that need the most quotes.
TEST_P(TitlesAndComments, ReadBackWholeIntoAFreshProgram) {
    for (std::size_t i = 0; i < 3; ++i) {
        *title_texts()[i] = platform::blank_padded(GetParam().typed[i], TITLE_LENGTH);
    }
    const std::string text = parameter_file_text();
    SetUp();
    read_text(text);
    ASSERT_EQ(box_texts().back(), SUCCESS_BOX);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(*title_texts()[i], platform::blank_padded(GetParam().read_back[i], TITLE_LENGTH))
            << "text " << i + 1;
    }
}

const std::string QUOTES_AND_COMMAS = std::string(35, '\'') + std::string(37, ',');
const std::string SLASHES_AND_QUOTES = std::string(36, '/') + std::string(36, '"');

INSTANTIATE_TEST_SUITE_P(
    Cases, TitlesAndComments,
    ::testing::Values(
        TitlesCase{"commas",
                   {"Lake Varnel, run 2", "a,b,,c", ",leading comma"},
                   {"Lake Varnel, run 2", "a,b,,c", ",leading comma"}},
        TitlesCase{"slashes", {"1/2 of a lake", "/", "  end/"}, {"1/2 of a lake", "/", "  end/"}},
        TitlesCase{"quotes",
                   {"Varnel's lake", "the \"deep\" lake", "''"},
                   {"Varnel's lake", "the \"deep\" lake", "''"}},
        TitlesCase{"tildes_quoted_and_not",
                   {"a~b, c", "~x~", "'~'"},
                   {"a b, c", " x", "' '"}},
        TitlesCase{"seventy_two_characters",
                   {QUOTES_AND_COMMAS, SLASHES_AND_QUOTES, std::string(71, 'x') + ","},
                   {QUOTES_AND_COMMAS, SLASHES_AND_QUOTES, std::string(71, 'x') + ","}},
        TitlesCase{"blank_title_between_quoted_comments",
                   {"", "a, b", "c/d"},
                   {"", "a, b", "c/d"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
