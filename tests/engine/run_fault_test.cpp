// Where the exchange's formulas hold over the ranges the set-up accepts (water -15 to 100
// deg-C, air -100 to 100 deg-C, wind 0 to 100 m/s, pressure above 0 to 2 atm), what ends a
// run that leaves them, and the box that tells the user.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/run_fault.h"

namespace {

class RunFaultTest : public ::testing::Test {
protected:
    void SetUp() override { reset_engine_data_set(); }

    static void set_constant(int32_t s, double value) {
        daily_forcing.daily_values(s).fill(value);
    }
    static void set_water(double temperature) { set_constant(WATER_TEMPERATURE, temperature); }

    // A Schmidt polynomial d0 + d1 T, positive over 1 to 40 deg-C as the set-up checks it.
    static void use_schmidt_line(double d0, double d1) {
        model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
        model_parameters.schmidt_d0 = d0;
        model_parameters.schmidt_d1 = d1;
        model_parameters.schmidt_d2 = 0.0;
        model_parameters.schmidt_d3 = 0.0;
    }
};

// A whole-degree-hundredth sweep of the water range, from -15 to 100 deg-C.
template <class Check>
void for_each_water_temperature(Check check) {
    for (int i = -1500; i <= 10000; ++i) check(i * 0.01);
}

TEST_F(RunFaultTest, EachViscosityCubicCrossesZeroOnceInTheRangeAtItsLimit) {
    for_each_water_temperature([](double t) {
        ASSERT_EQ(water_dynamic_viscosity(t) > 0.0, t < DYNAMIC_VISCOSITY_ZERO) << t;
        ASSERT_EQ(water_kinematic_viscosity(t) > 0.0, t < KINEMATIC_VISCOSITY_ZERO) << t;
    });
    EXPECT_GT(water_dynamic_viscosity(DYNAMIC_VISCOSITY_ZERO), 0.0);
    EXPECT_GT(water_kinematic_viscosity(KINEMATIC_VISCOSITY_ZERO), 0.0);
    const double below = std::nextafter(DYNAMIC_VISCOSITY_ZERO, 0.0);
    EXPECT_GT(water_dynamic_viscosity(below), 0.0);
    EXPECT_LE(water_dynamic_viscosity(std::nextafter(DYNAMIC_VISCOSITY_ZERO, 100.0)), 0.0);
    EXPECT_GT(water_kinematic_viscosity(std::nextafter(KINEMATIC_VISCOSITY_ZERO, 0.0)), 0.0);
    EXPECT_LE(water_kinematic_viscosity(std::nextafter(KINEMATIC_VISCOSITY_ZERO, 100.0)), 0.0);
}

TEST_F(RunFaultTest, TheWilkeChangSchmidtNumberIsNegativeBetweenTheLimitsAndMeaninglessAbove) {
    set_constant(WIND_SPEED, 2.0);
    set_constant(AIR_TEMPERATURE, 20.0);
    // Between the two zeros the square root of 600/Sc is the first value not a number.
    set_water(68.35);
    EXPECT_LT(schmidt_terms(68.35).schmidt_number, 0.0);
    EXPECT_TRUE(std::isnan(water_side_transfer_velocity(2.0, schmidt_terms(68.35).schmidt_number)));
    EXPECT_TRUE(std::isnan(transfer_velocity(0.0)));
    // Above both, every value is finite and the transfer velocity positive, yet it means
    // nothing.
    set_water(68.4);
    EXPECT_GT(schmidt_terms(68.4).schmidt_number, 0.0);
    EXPECT_GT(transfer_velocity(0.0), 0.0);
}

struct DomainCase {
    const char* name;
    int32_t method;    // DiffusivityMethod; SCHMIDT_POLYNOMIAL with the line below
    double d0, d1;     // the Schmidt line
    double wind;       // m/s
    double water;      // deg-C
    std::optional<FaultQuantity> fault;
};

// The same fault: quantity, component, value (bit for bit, not a number alike) and time.
::testing::AssertionResult same_fault(const std::optional<RunFault>& a,
                                      const std::optional<RunFault>& b) {
    if (a.has_value() != b.has_value()) {
        return ::testing::AssertionFailure() << "one has a fault, the other none";
    }
    if (!a) return ::testing::AssertionSuccess();
    const bool same_value = std::bit_cast<uint64_t>(a->value) == std::bit_cast<uint64_t>(b->value) ||
                            (std::isnan(a->value) && std::isnan(b->value));
    if (a->quantity == b->quantity && a->component == b->component && same_value &&
        a->time == b->time) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "quantities " << static_cast<int>(a->quantity) << " and "
           << static_cast<int>(b->quantity) << ", values " << a->value << " and " << b->value
           << ", times " << a->time << " and " << b->time;
}

// The whole chain evaluated, and a run's check of the set-up now in model_parameters, give
// the case's fault at t = 10 days.
TEST_F(RunFaultTest, TheFirstQuantityOfTheMethodsChainOutsideItsDomainIsTheFault) {
    const double just_below_dynamic = std::nextafter(DYNAMIC_VISCOSITY_ZERO, 0.0);
    const double just_above_dynamic = std::nextafter(DYNAMIC_VISCOSITY_ZERO, 100.0);
    const double just_above_kinematic = std::nextafter(KINEMATIC_VISCOSITY_ZERO, 100.0);
    const DomainCase cases[] = {
        {"wilke chang at -15", MOLAR_VOLUME_FORM, 0, 0, 2.0, -15.0, std::nullopt},
        {"wilke chang at its zero", MOLAR_VOLUME_FORM, 0, 0, 2.0, DYNAMIC_VISCOSITY_ZERO,
         std::nullopt},
        {"wilke chang just below", MOLAR_VOLUME_FORM, 0, 0, 2.0, just_below_dynamic,
         std::nullopt},
        {"wilke chang just above", MOLAR_VOLUME_FORM, 0, 0, 2.0, just_above_dynamic,
         FaultQuantity::DYNAMIC_VISCOSITY},
        {"wilke chang between", MOLAR_VOLUME_FORM, 0, 0, 2.0, 68.35,
         FaultQuantity::DYNAMIC_VISCOSITY},
        {"wilke chang at 100", MOLAR_VOLUME_FORM, 0, 0, 100.0, 100.0,
         FaultQuantity::DYNAMIC_VISCOSITY},
        {"still air at 100", MOLAR_VOLUME_FORM, 0, 0, 0.0, 100.0, std::nullopt},
        // With the polynomial the Schmidt number is the polynomial whatever the sign of
        // the viscosity it cancels, but 0 / 0 where the viscosity is exactly 0.
        {"polynomial at its kinematic zero", SCHMIDT_POLYNOMIAL, 500, 0, 2.0,
         KINEMATIC_VISCOSITY_ZERO, std::nullopt},
        {"polynomial where nu is exactly 0", SCHMIDT_POLYNOMIAL, 500, 0, 2.0,
         just_above_kinematic, FaultQuantity::SCHMIDT_NUMBER},
        {"polynomial just above nu's 0", SCHMIDT_POLYNOMIAL, 500, 0, 2.0,
         std::nextafter(just_above_kinematic, 100.0), std::nullopt},
        {"polynomial between", SCHMIDT_POLYNOMIAL, 1000, 0, 2.0, 68.35, std::nullopt},
        {"polynomial at 70", SCHMIDT_POLYNOMIAL, 1000, 0, 2.0, 70.0, std::nullopt},
        {"polynomial at 100", SCHMIDT_POLYNOMIAL, 1000, 0, 100.0, 100.0, std::nullopt},
        {"polynomial of its own below 0", SCHMIDT_POLYNOMIAL, 1000, -20, 2.0, 50.01,
         FaultQuantity::SCHMIDT_POLYNOMIAL},
        {"polynomial of its own at 0", SCHMIDT_POLYNOMIAL, 1000, -20, 2.0, 50.0,
         FaultQuantity::SCHMIDT_POLYNOMIAL},
        {"polynomial of its own above 0", SCHMIDT_POLYNOMIAL, 1000, -20, 2.0, 49.99,
         std::nullopt},
        {"polynomial of its own below 0 above 70", SCHMIDT_POLYNOMIAL, 1000, -14, 2.0, 72.0,
         FaultQuantity::SCHMIDT_POLYNOMIAL},
        {"polynomial below 0 under 1 deg-C", SCHMIDT_POLYNOMIAL, 100, 200, 2.0, -0.6,
         FaultQuantity::SCHMIDT_POLYNOMIAL},
        {"polynomial below 0 in still air", SCHMIDT_POLYNOMIAL, 100, 200, 0.0, -0.6,
         std::nullopt},
    };
    for (const DomainCase& c : cases) {
        reset_engine_data_set();
        if (c.method == SCHMIDT_POLYNOMIAL) use_schmidt_line(c.d0, c.d1);
        set_constant(WIND_SPEED, c.wind);
        set_water(c.water);
        const std::optional<RunFault> fault = exchange_domain_fault(10.0);
        ASSERT_EQ(fault.has_value(), c.fault.has_value()) << c.name;
        EXPECT_TRUE(same_fault(ExchangeDomainCheck().fault(10.0), fault)) << c.name;
        if (!fault) continue;
        EXPECT_EQ(fault->quantity, *c.fault) << c.name;
        EXPECT_EQ(fault->time, 10.0) << c.name;
        EXPECT_FALSE(fault->value > 0.0) << c.name;
    }
}

// The water temperatures of a sweep: every hundredth of a degree over the range, the few
// thousand representable temperatures around each viscosity zero and absolute zero, and
// values outside the range.
std::vector<double> sweep_temperatures() {
    std::vector<double> temperatures;
    for_each_water_temperature([&](double t) { temperatures.push_back(t); });
    for (const double centre : {DYNAMIC_VISCOSITY_ZERO, KINEMATIC_VISCOSITY_ZERO, static_cast<double>(-273.16f)}) {
        double t = centre;
        for (int i = 0; i < 2000; ++i) t = std::nextafter(t, -1e9);
        for (int i = 0; i < 4000; ++i, t = std::nextafter(t, 1e9)) temperatures.push_back(t);
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (const double t : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300,
                           -300.0, 1000.0}) {
        temperatures.push_back(t);
    }
    return temperatures;
}

// A run's check against the whole chain over the sweep, for both methods: the same fault
// with the same value at every temperature, in wind and in still air; with the Schmidt
// polynomial a fault only where the polynomial is not above 0 or the Schmidt number is
// 0 / 0.
TEST_F(RunFaultTest, TheRunsCheckGivesTheWholeChainsFaultAtEveryTemperature) {
    struct SetUp {
        const char* name;
        int32_t method;
        double molar_volume;  // ml/mol
        double d0, d1;        // the Schmidt line
    };
    const SetUp set_ups[] = {
        {"wilke chang", MOLAR_VOLUME_FORM, 129.4, 0, 0},
        {"wilke chang smallest volume", MOLAR_VOLUME_FORM, 5e-324, 0, 0},
        {"wilke chang largest volume", MOLAR_VOLUME_FORM, 1.7e308, 0, 0},
        {"polynomial constant", SCHMIDT_POLYNOMIAL, 129.4, 1000, 0},
        {"polynomial zero at 50", SCHMIDT_POLYNOMIAL, 129.4, 1000, -20},
        {"polynomial zero between the viscosities'", SCHMIDT_POLYNOMIAL, 129.4, 6835, -100},
    };
    const std::vector<double> temperatures = sweep_temperatures();
    for (const SetUp& set_up : set_ups) {
        reset_engine_data_set();
        model_parameters.molar_volume = set_up.molar_volume;
        if (set_up.method == SCHMIDT_POLYNOMIAL) use_schmidt_line(set_up.d0, set_up.d1);
        for (const double wind : {2.0, 0.0}) {
            set_constant(WIND_SPEED, wind);
            for (const double water : temperatures) {
                // All year, and with a hot day in July, the check made for each.
                set_water(water);
                const std::optional<RunFault> fault = exchange_domain_fault(3.5);
                ASSERT_TRUE(same_fault(ExchangeDomainCheck().fault(3.5), fault))
                    << set_up.name << " at " << water << " wind " << wind;
                daily_forcing.daily_values(WATER_TEMPERATURE)[200] = 100.0;
                ASSERT_TRUE(same_fault(ExchangeDomainCheck().fault(3.5), fault))
                    << set_up.name << " at " << water << " wind " << wind << " hot July";
                if (set_up.method != SCHMIDT_POLYNOMIAL || !fault) continue;
                const double nu = water_kinematic_viscosity(water);
                ASSERT_TRUE(!(schmidt_polynomial(water) > 0.0) || nu == 0.0 || !std::isfinite(nu))
                    << set_up.name << " at " << water;
            }
        }
    }
}

// Between two days the water is interpolated, and the check of a year that stays at or
// below the dynamic viscosity's zero reads none of it: its fault, also between days, is
// the whole chain's for days up to just below the zero and for days at the zero itself.
TEST_F(RunFaultTest, TheRunsCheckGivesTheWholeChainsFaultBetweenDaysNearTheZero) {
    set_constant(WIND_SPEED, 2.0);
    for (const double hottest : {DYNAMIC_VISCOSITY_ZERO - 2e-9, DYNAMIC_VISCOSITY_ZERO,
                                 std::nextafter(DYNAMIC_VISCOSITY_ZERO, 100.0)}) {
        DayTable& water = daily_forcing.daily_values(WATER_TEMPERATURE);
        for (std::size_t day = 0; day < water.size(); ++day) {
            water[day] = day % 2 == 0 ? hottest : hottest - 0.5 * static_cast<double>(day % 3);
        }
        const ExchangeDomainCheck check;
        int faults = 0;
        for (int i = 0; i <= 73000; ++i) {
            const double t = i * 0.01;  // days, every hundredth over two years
            const std::optional<RunFault> fault = exchange_domain_fault(t);
            faults += fault.has_value();
            ASSERT_TRUE(same_fault(check.fault(t), fault)) << hottest << " at day " << t;
        }
        EXPECT_EQ(faults > 0, hottest > DYNAMIC_VISCOSITY_ZERO) << hottest;
    }
}

// The other formulas hold over the whole of the ranges: positive and finite, the vapour
// pressure rising with the water temperature.
TEST_F(RunFaultTest, SolubilityVapourPressureEvaporationAndEquilibriumHoldOverTheRanges) {
    double previous_es = 0.0;
    for_each_water_temperature([&](double t) {
        for (const int32_t method : {EXP_AB, OSTWALD_POLYNOMIAL}) {
            const double h = solubility(t, method);
            ASSERT_TRUE(std::isfinite(h) && h > 0.0) << t << " method " << method;
        }
        const double es = saturation_vapour_pressure(t);
        ASSERT_TRUE(std::isfinite(es) && es > previous_es) << t;
        previous_es = es;
    });
    EXPECT_LT(saturation_vapour_pressure(100.0), 1.0);  // atm
    for (const double water : {-15.0, 20.0, 68.0, 100.0}) {
        for (const double air : {-100.0, 20.0, 100.0}) {
            for (const double wind : {0.0, 2.0, 100.0}) {
                set_water(water);
                set_constant(AIR_TEMPERATURE, air);
                set_constant(WIND_SPEED, wind);
                const double e = evaporation_rate(0.0);
                ASSERT_TRUE(std::isfinite(e) && e > 0.0) << water << " " << air << " " << wind;
                if (water < DYNAMIC_VISCOSITY_ZERO) {
                    const double kl = transfer_velocity(0.0);
                    ASSERT_TRUE(std::isfinite(kl) && kl >= 0.0)
                        << water << " " << air << " " << wind;
                    ASSERT_EQ(kl > 0.0, wind > 0.0);
                }
            }
            set_constant(ATM_VOC_CONC, 1.0);
            for (const double pressure : {1e-300, 0.9883, 2.0}) {
                set_constant(ATM_PRESSURE, pressure);
                const double cs = equilibrium_concentration(0.0);
                ASSERT_TRUE(std::isfinite(cs) && cs > 0.0) << water << " " << pressure;
            }
            ASSERT_FALSE(exchange_fault(0.0).has_value() && water < DYNAMIC_VISCOSITY_ZERO);
        }
    }
}

TEST_F(RunFaultTest, ANonFiniteEvaluationIsTracedToItsFirstCause) {
    set_constant(WIND_SPEED, 2.0);
    set_water(20.0);
    ModelState y;
    y.v_epi() = 1e8;
    y.v_hyp() = 1e7;
    std::array<double, MODEL_STATE_SIZE> f{};
    EXPECT_FALSE(non_finite_fault(3.0, y.values, f).has_value());

    f[C_HYP] = NAN;
    std::optional<RunFault> fault = non_finite_fault(3.0, y.values, f);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->quantity, FaultQuantity::STATE_RATE);
    EXPECT_EQ(fault->component, C_HYP);

    y.v_epi() = 0.0;  // the model divides by it
    fault = non_finite_fault(3.0, y.values, f);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->quantity, FaultQuantity::STATE_VALUE);
    EXPECT_EQ(fault->component, V_EPI);

    set_constant(ATM_VOC_CONC, INFINITY);
    fault = non_finite_fault(3.0, y.values, f);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->quantity, FaultQuantity::EQUILIBRIUM_CONCENTRATION);

    set_water(68.35);
    fault = non_finite_fault(3.0, y.values, f);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->quantity, FaultQuantity::DYNAMIC_VISCOSITY);
}

TEST_F(RunFaultTest, TheBoxNamesTheQuantityTheTimeAndTheForcingItReads) {
    set_constant(WIND_SPEED, 2.07);
    set_constant(AIR_TEMPERATURE, 18.5);
    set_constant(LAKE_DEPTH, 28.0);
    set_constant(MIXED_LAYER_DEPTH, 10.0);
    set_water(68.35);
    EXPECT_EQ(run_fault_text({FaultQuantity::DYNAMIC_VISCOSITY, 0, -1.5e-6, 620.125}),
              "Run ended at day 620.13:\n"
              "the dynamic viscosity of water is -0.150000E-05 cP, not above 0,\n"
              "with the water at 68.35 deg-C.\n"
              "Its cubic is above 0 only for water below 68.3222 deg-C.");
    EXPECT_EQ(run_fault_text({FaultQuantity::TRANSFER_VELOCITY, 0, NAN, 3.0}),
              "Run ended at day 3.00:\n"
              "the transfer velocity kL is not a number,\n"
              "with the wind at 2.07 m/s, the water at 68.35 deg-C and the air at 18.5 deg-C.");
    EXPECT_EQ(run_fault_text({FaultQuantity::SCHMIDT_POLYNOMIAL, 0, -2.0, 3.0}),
              "Run ended at day 3.00:\n"
              "the Schmidt polynomial of the compound is -2, not above 0,\n"
              "with the water at 68.35 deg-C.");
    EXPECT_EQ(run_fault_text({FaultQuantity::STATE_RATE, C_EPI, -INFINITY, 3.0}),
              "Run ended at day 3.00:\n"
              "the rate of the epilimnion concentration is infinite,\n"
              "with the inflow and outflow at 0 and 0 m^3/day, the loss rate at 0 per day and "
              "the VOC input at 0 kg/day.");
    // A stratified day shows its mixed-layer depth, a fully mixed one (held as 0) says so.
    EXPECT_EQ(run_fault_text({FaultQuantity::STATE_VALUE, V_HYP, NAN, 3.0}),
              "Run ended at day 3.00:\n"
              "the hypolimnion volume is not a number,\n"
              "with the lake depth at 28 m and the mixed-layer depth at 10 m.");
    set_constant(MIXED_LAYER_DEPTH, 0.0);
    EXPECT_EQ(run_fault_text({FaultQuantity::STATE_VALUE, V_EPI, -2.5e7, 3.0}),
              "Run ended at day 3.00:\n"
              "the epilimnion volume is -0.250000E+08 m^3, not above 0,\n"
              "with the lake depth at 28 m and the lake fully mixed.");
}

TEST_F(RunFaultTest, TheLongestBoxFitsTheWorkersBuffer) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) set_constant(s, -1.23456e-200);
    model_parameters.initial_concentration = -1.23456e-200;
    // A value is shown for the chain's quantities and the epilimnion volume, which fail
    // by their sign; the others fail by not being finite. A state at time 0 names the
    // initial concentration, later what feeds its rate.
    for (int32_t q = 0; q <= static_cast<int32_t>(FaultQuantity::STATE_RATE); ++q) {
        const auto quantity = static_cast<FaultQuantity>(q);
        for (std::size_t c = 0; c < MODEL_STATE_SIZE; ++c) {
            const bool by_sign = quantity <= FaultQuantity::SCHMIDT_NUMBER ||
                                 (quantity == FaultQuantity::STATE_VALUE && c == V_EPI);
            for (const double time : {0.0, 1e15}) {
                const RunFault fault{quantity, c, by_sign ? -1.23456e-200 : NAN, time};
                EXPECT_LE(run_fault_text(fault).size(), 255u) << run_fault_text(fault);
            }
        }
    }
}

}  // namespace
