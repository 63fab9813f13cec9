// Set-ups at the reader's limits: the largest profile, and the extreme values each field's
// checks accept, in every kind of field the writer has. Each is written, read into a
// fresh program and compared bit for bit; every file stays within the reader's size limit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "files/parameter_file_format.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "tests/files/parameter_file_reader_fixture.h"

namespace {

using files_test::FAILURE_BOX;
using files_test::FILE_TOO_LARGE_LINE;
using files_test::ParameterFileReaderTest;
using files_test::SUCCESS_BOX;

constexpr int LARGEST_PROFILE = MAX_PROFILE_POINTS;

// The method pairs whose coefficient lines together hold every field of the file: the
// molar volume (F15.5) with the Ostwald polynomial (E15.6, salinity F10.3), and the Schmidt
// polynomial with the A and B coefficients (E15.6).
struct Methods {
    int32_t diffusivity;
    int32_t solubility;
};
constexpr Methods MOLAR_VOLUME_AND_OSTWALD{MOLAR_VOLUME_FORM, OSTWALD_POLYNOMIAL};
constexpr Methods SCHMIDT_AND_EXP_AB{SCHMIDT_POLYNOMIAL, EXP_AB};

struct LimitCase {
    std::string name;
    double value;
    Methods methods;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

void every_month(int32_t s, double v) { forcing_series[s].values.assign(12, v); }

// Alternating months at the two ends of a range.
void months_at_bounds(int32_t s, double lowest, double highest) {
    for (std::size_t m = 0; m < 12; ++m) forcing_series[s].values[m] = m % 2 ? highest : lowest;
}

// The largest profile: its depths fall strictly from `top` (huge tops) or from
// `step` x (rows - 1) (tiny steps) to 0; every area is `area`.
void largest_profile(double top_or_step, double area) {
    lake_profile.points.clear();
    for (int k = LARGEST_PROFILE - 1; k >= 0; --k) {
        const double level = top_or_step >= 1.0
                                 ? top_or_step * (double(k) / double(LARGEST_PROFILE - 1))
                                 : top_or_step * double(k);
        lake_profile.points.push_back({level, area});
    }
    lake_profile.npoints = LARGEST_PROFILE;
}

// The value v wherever the checks of the reader accept it; the other fields with a range
// take the ends of their range, the rest keep the built-in values.
void hold_everywhere(double v, Methods methods) {
    ModelParameters& p = model_parameters;
    const bool positive = v > 0;
    for (int32_t s : {INFLOW_VOLUME, OUTFLOW_VOLUME, INFLOW_HEIGHT, OUTFLOW_HEIGHT, VOC_INPUT,
                      ATM_VOC_CONC, EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE}) {
        every_month(s, v >= 0 ? v : 0.0);
    }
    months_at_bounds(WATER_TEMPERATURE, -15.0, 100.0);
    months_at_bounds(AIR_TEMPERATURE, -100.0, 100.0);
    months_at_bounds(WIND_SPEED, 0.0, 100.0);
    every_month(ATM_PRESSURE, positive && v <= 2.0 ? v : 2.0);
    if (positive) {
        // A lake of depth v, mixed to the bottom, over a profile that reaches it.
        every_month(LAKE_DEPTH, v);
        every_month(MIXED_LAYER_DEPTH, v);
        largest_profile(v, v);
    } else {
        every_month(MIXED_LAYER_DEPTH, 0.0);
        largest_profile(28.0, 9.1e6);
    }
    p.initial_concentration = v >= 0 ? v : 0.0;
    if (positive) {
        p.molecular_weight = v;
        p.total_time_years = v;  // 365 output points
        p.output_step_days = v;
        p.tolerance = v;
    }
    p.relative_humidity = humidity_fraction(positive ? 100.0 : 0.0);
    // Only the coefficients of the methods in use are filed.
    p.diffusivity_method = methods.diffusivity;
    p.solubility_method = methods.solubility;
    if (methods.diffusivity == MOLAR_VOLUME_FORM) {
        if (positive) p.molar_volume = v;
    } else if (positive) {
        p.schmidt_d0 = p.schmidt_d1 = p.schmidt_d2 = p.schmidt_d3 = v;
    } else {
        // Schmidt numbers of a real compound, above 0 from 1 to 40 degC.
        p.schmidt_d0 = 2073.1;
        p.schmidt_d1 = -125.62;
        p.schmidt_d2 = 3.6276;
        p.schmidt_d3 = -0.043219;
    }
    if (methods.solubility == OSTWALD_POLYNOMIAL) {
        if (positive) p.ostwald_a0 = p.ostwald_a1 = p.ostwald_a2 = v;
        // The salinity term vanishes with a salinity of 0: the b coefficients take any value.
        p.ostwald_b1 = p.ostwald_b2 = p.ostwald_b3 = v;
        p.salinity = v >= 0 ? v : 0.0;
    } else {
        // exp(A - B/T) must not overflow for a solubility above 0: A takes v unless it is
        // huge, B unless it is negative.
        if (v < 1.0) p.solubility_a = v;
        if (v >= 0) p.solubility_b = v;
    }
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<uint64_t>(a[i]) != std::bit_cast<uint64_t>(b[i])) return false;
    }
    return true;
}

// The records a parameter file holds.
struct FiledRecords {
    ModelParameters parameters = model_parameters;
    std::vector<std::vector<double>> series;
    std::vector<double> levels;
    std::vector<double> areas;
    int32_t npoints = lake_profile.npoints;

    static FiledRecords take() {
        FiledRecords records;
        for (int32_t s = 1; s <= SERIES_COUNT; ++s) records.series.push_back(forcing_series[s].values);
        for (const ProfilePoint& row : lake_profile.points) {
            records.levels.push_back(row.level);
            records.areas.push_back(row.area);
        }
        return records;
    }
};

struct RealMember {
    const char* name;
    double ModelParameters::*member;
};
constexpr RealMember REAL_MEMBERS[]{
    {"total_time_years", &ModelParameters::total_time_years},
    {"output_step_days", &ModelParameters::output_step_days},
    {"tolerance", &ModelParameters::tolerance},
    {"molecular_weight", &ModelParameters::molecular_weight},
    {"initial_concentration", &ModelParameters::initial_concentration},
    {"molar_volume", &ModelParameters::molar_volume},
    {"relative_humidity", &ModelParameters::relative_humidity},
    {"schmidt_d0", &ModelParameters::schmidt_d0},
    {"schmidt_d1", &ModelParameters::schmidt_d1},
    {"schmidt_d2", &ModelParameters::schmidt_d2},
    {"schmidt_d3", &ModelParameters::schmidt_d3},
    {"solubility_a", &ModelParameters::solubility_a},
    {"solubility_b", &ModelParameters::solubility_b},
    {"ostwald_a0", &ModelParameters::ostwald_a0},
    {"ostwald_a1", &ModelParameters::ostwald_a1},
    {"ostwald_a2", &ModelParameters::ostwald_a2},
    {"ostwald_b1", &ModelParameters::ostwald_b1},
    {"ostwald_b2", &ModelParameters::ostwald_b2},
    {"ostwald_b3", &ModelParameters::ostwald_b3},
    {"salinity", &ModelParameters::salinity},
};

void expect_same_bits(const FiledRecords& held, const FiledRecords& read) {
    for (const RealMember& real : REAL_MEMBERS) {
        EXPECT_EQ(std::bit_cast<uint64_t>(read.parameters.*real.member),
                  std::bit_cast<uint64_t>(held.parameters.*real.member))
            << real.name << ": " << read.parameters.*real.member << " for "
            << held.parameters.*real.member;
    }
    // The members that are not reals.
    ModelParameters reals_as_held = read.parameters;
    for (const RealMember& real : REAL_MEMBERS) reals_as_held.*real.member = held.parameters.*real.member;
    EXPECT_TRUE(reals_as_held == held.parameters) << "methods, title and comments";
    for (std::size_t s = 0; s < held.series.size(); ++s) {
        EXPECT_TRUE(same_bits(read.series[s], held.series[s])) << "series " << s + 1;
    }
    EXPECT_EQ(read.npoints, held.npoints);
    EXPECT_TRUE(same_bits(read.levels, held.levels)) << "profile depths";
    EXPECT_TRUE(same_bits(read.areas, held.areas)) << "profile areas";
}

class AtTheReadersLimits : public ParameterFileReaderTest,
                           public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AtTheReadersLimits, IsWrittenWithinTheSizeLimitAndReadsBackBitForBit) {
    hold_everywhere(GetParam().value, GetParam().methods);
    const FiledRecords held = FiledRecords::take();
    const std::string text = parameter_file_text();
    EXPECT_LE(text.size(), PARAMETER_FILE_BYTE_LIMIT);
    EXPECT_EQ(text.find('*'), std::string::npos);
    SetUp();  // a fresh program
    read_text(text);
    ASSERT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX}) << "error lines: "
                                                                 << ::testing::PrintToString(error_lines());
    expect_same_bits(held, FiledRecords::take());
    EXPECT_TRUE(parameter_file_text() == text) << "the records read write the same file";
}

std::vector<LimitCase> limit_cases() {
    std::vector<LimitCase> cases;
    const std::vector<std::pair<std::string, double>> values{
        {"1e_minus_300", 1e-300}, {"1e300", 1e300}, {"minus_1e300", -1e300}, {"5e_minus_324", 5e-324}};
    for (const auto& [label, v] : values) {
        cases.push_back({label + "_molar_volume_and_ostwald", v, MOLAR_VOLUME_AND_OSTWALD});
        cases.push_back({label + "_schmidt_and_exp_ab", v, SCHMIDT_AND_EXP_AB});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, AtTheReadersLimits, ::testing::ValuesIn(limit_cases()),
                         [](const auto& info) { return info.param.name; });

// The built-in file with blank lines after its last item up to `size` bytes: the reader
// stops after the humidity, so only the size can refuse it.
std::string built_in_file_of_size(std::size_t size) {
    std::string text = parameter_file_text();
    const std::string blank_line(1022, ' ');
    while (text.size() + blank_line.size() + 2 <= size) text += blank_line + "\r\n";
    text.append(size - text.size(), ' ');
    return text;
}

TEST_F(ParameterFileReaderTest, AFileAtTheSizeLimitReadsAndOneByteMoreIsRefusedWithItsLine) {
    read_text(built_in_file_of_size(PARAMETER_FILE_BYTE_LIMIT));
    EXPECT_EQ(box_texts(), std::vector<std::string>{SUCCESS_BOX});
    EXPECT_EQ(error_lines(), std::vector<std::string>{});

    SetUp();
    model_parameters.total_time_years = 3.0;  // differs from the file's
    read_text(built_in_file_of_size(PARAMETER_FILE_BYTE_LIMIT + 1));
    EXPECT_EQ(error_lines(), std::vector<std::string>{FILE_TOO_LARGE_LINE});
    EXPECT_EQ(box_texts(), (std::vector<std::string>{SUCCESS_BOX, FAILURE_BOX}));
    EXPECT_EQ(model_parameters.total_time_years, 3.0);
}

}  // namespace
