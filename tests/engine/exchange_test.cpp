// Exchange parameterisations against their worked values for the built-in compound
// (molecular weight 88.15, molar volume 129.4, A 18.4, B 7666, relative humidity 0.7).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/model_data.h"
#include "platform/numbers.h"

namespace {

// NaN stands for a wind speed that is neither zero nor negative but still not positive.
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The engine parameters and forcing are global, so every test starts from a reset data set.
class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { reset_engine_data_set(); }

    // The same value on every day of series s.
    static void set_constant(int32_t s, double value) {
        // This fills the whole 365-day table of series s.
        daily_forcing.daily_values(s).fill(value);
    }

    // Wind speed (m/s), water and air temperature (degrees C) on every day.
    static void set_surface(double wind_speed, double water_temperature,
                            double air_temperature) {
        set_constant(WIND_SPEED, wind_speed);
        set_constant(WATER_TEMPERATURE, water_temperature);
        set_constant(AIR_TEMPERATURE, air_temperature);
    }
};

// Tolerances are given per case because the worked values carry different numbers of significant
// digits.
struct PropertiesCase {
    double temperature;  // degrees C
    double diffusivity;  // cm^2/s
    double diffusivity_tolerance;
    double solubility;   // mol/(m^3 atm)
    double solubility_tolerance;
};

TEST_F(ExchangeTest, DiffusivityAndSolubilityOfTheDefaultCompound) {
    const PropertiesCase cases[] = {
        {1.0, 4.05258e-6, 0.000005e-6, 14211.0, 0.05},
        {20.0, 7.48145e-6, 0.000005e-6, 2320.51, 0.005},
        {40.0, 1.23022e-5, 0.00005e-6, 436.810, 0.0005},
    };
    for (const PropertiesCase& c : cases) {
        SCOPED_TRACE(c.temperature);
        EXPECT_NEAR(diffusivity(c.temperature, MOLAR_VOLUME_FORM), c.diffusivity,
                    c.diffusivity_tolerance);
        EXPECT_NEAR(solubility(c.temperature, EXP_AB), c.solubility,
                    c.solubility_tolerance);
    }
}

TEST_F(ExchangeTest, ViscositiesOfWaterAt20Degrees) {
    EXPECT_NEAR(water_dynamic_viscosity(20.0), 0.999749, 0.0000005);
    EXPECT_NEAR(water_kinematic_viscosity(20.0), 0.0100148, 0.00000005);
}

TEST_F(ExchangeTest, TransferVelocitiesAtTwoMetresPerSecond) {
    // The Schmidt number is the kinematic viscosity over the diffusivity, both in cm^2/s.
    const double schmidt = water_kinematic_viscosity(20.0) / diffusivity(20.0, MOLAR_VOLUME_FORM);
    EXPECT_NEAR(schmidt, 1338.61, 0.005);
    EXPECT_NEAR(air_side_transfer_velocity(2.0, 20.0), 1.35565e-3, 0.000005e-3);
    EXPECT_NEAR(water_side_transfer_velocity(2.0, schmidt), 2.60824e-6, 0.000005e-6);

    set_surface(2.0, 20.0, 20.0);
    // transfer_velocity takes a model time and reads the wind and temperatures of the day holding
    // that time.
    EXPECT_NEAR(transfer_velocity(100.0), 0.203496, 0.0000005);
}

TEST_F(ExchangeTest, NoPositiveWindGivesNoTransfer) {
    // Zero, negative and NaN wind must all give exactly 0, not a NaN or a negative velocity.
    for (const double wind : {0.0, -1.5, NOT_A_NUMBER}) {
        SCOPED_TRACE(wind);
        set_surface(wind, 20.0, 20.0);
        EXPECT_EQ(transfer_velocity(12.0), 0.0);
    }
}

TEST_F(ExchangeTest, EvaporationInStillAirAndInWind) {
    EXPECT_NEAR(saturation_vapour_pressure(20.0), 0.0230730, 0.00000005);
    set_surface(0.0, 20.0, 20.0);
    // Still air still gives evaporation. Wind raises it.
    EXPECT_NEAR(evaporation_rate(50.0), 1.34249, 0.000005);
    set_surface(2.0, 20.0, 20.0);
    EXPECT_NEAR(evaporation_rate(50.0), 3.13247, 0.000005);
}

TEST_F(ExchangeTest, SaturationVapourPressureIsHeldInSinglePrecision) {
    for (const double temperature : {1.0, 13.7, 20.0, 40.0}) {
        const double es = saturation_vapour_pressure(temperature);
        // A value that survives a round trip through float is held in single precision.
        EXPECT_EQ(es, static_cast<double>(static_cast<float>(es))) << temperature;
    }
}

TEST_F(ExchangeTest, SaturatedAirGivesNoEvaporation) {
    // Full humidity gives exactly 0 at every wind speed, even with the water warmer than the air.
    model_parameters.relative_humidity = 1.0;
    for (const double wind : {0.0, 2.0, 15.0}) {
        set_surface(wind, 20.0, 10.0);
        EXPECT_EQ(evaporation_rate(3.0), 0.0) << wind;
    }
}

TEST_F(ExchangeTest, EquilibriumConcentrationAtOnePpbv) {
    set_constant(WATER_TEMPERATURE, 20.0);
    set_constant(ATM_VOC_CONC, 1.0);
    set_constant(ATM_PRESSURE, single(0.9883f));
    EXPECT_NEAR(equilibrium_concentration(7.0), 2.29336e-6, 0.000005e-6);
}

TEST_F(ExchangeTest, ForcingIsReadAtTheModelTime) {
    // Day j of the air concentration holds j ppbv; the middle of day 100 is t = 99.5, and
    // a year later the same.
    set_constant(WATER_TEMPERATURE, 20.0);
    set_constant(ATM_PRESSURE, 1.0);
    DayTable& air = daily_forcing.daily_values(ATM_VOC_CONC);
    for (int d = 1; d <= 365; ++d) air[static_cast<std::size_t>(d - 1)] = d;
    // Solubility times 1e-9 is the equilibrium concentration for each ppbv in the air.
    const double per_ppbv = solubility(20.0, EXP_AB) * 1e-9;
    EXPECT_NEAR(equilibrium_concentration(99.5), 100.0 * per_ppbv, 1e-9 * per_ppbv);
    // The time of a year later reads day 100 again, so the forcing wraps every 365 days.
    EXPECT_NEAR(equilibrium_concentration(365.0 + 99.5), 100.0 * per_ppbv, 1e-9 * per_ppbv);
}

TEST_F(ExchangeTest, OstwaldFormWithNoCoefficientsIsAlphaOne) {
    const double tk = 20.0 + single(273.16f);
    // With no coefficients the Ostwald alpha is 1, which leaves only the conversion 1000 /
    // (0.0820575 T), with T in kelvin.
    EXPECT_EQ(solubility(20.0, OSTWALD_POLYNOMIAL), 1000.0 / (single(0.0820575f) * tk));
    EXPECT_NEAR(solubility(20.0, OSTWALD_POLYNOMIAL), 41.5697, 0.00005);
}

// Each coefficient alone, with the Ostwald solubility alpha it must give at 20 degrees C.
struct OstwaldCase {
    const char* name;
    double a0, a1, a2, b1, b2, b3, salinity;
    double alpha;
};

TEST_F(ExchangeTest, OstwaldCoefficientsEachTakeTheirTerm) {
    const double tk = 20.0 + single(273.16f);
    // x is the temperature in kelvin divided by 100.
    const double x = tk * single(0.01f);
    // The expected alphas imply that ln(alpha) is a0 + a1·100/T + a2·ln x + S(B1 + B2·x + B3·x²).
    // So the B terms vanish when the salinity is zero.
    const OstwaldCase cases[] = {
        {"a0", std::log(2.0), 0, 0, 0, 0, 0, 0, 2.0},
        {"a1", 0, 1.0, 0, 0, 0, 0, 0, std::exp(100.0 / tk)},
        {"a2", 0, 0, 1.0, 0, 0, 0, 0, x},
        {"B1", 0, 0, 0, 0.1, 0, 0, 10.0, std::exp(1.0)},
        {"B2", 0, 0, 0, 0, 1.0, 0, 2.0, std::exp(2.0 * x)},
        {"B3", 0, 0, 0, 0, 0, 1.0, 1.0, std::exp(x * x)},
        {"B without salinity", 0, 0, 0, 5.0, 5.0, 5.0, 0.0, 1.0},
    };
    const double alpha_one = solubility(20.0, OSTWALD_POLYNOMIAL);
    for (const OstwaldCase& c : cases) {
        SCOPED_TRACE(c.name);
        model_parameters.ostwald_a0 = c.a0;
        model_parameters.ostwald_a1 = c.a1;
        model_parameters.ostwald_a2 = c.a2;
        model_parameters.ostwald_b1 = c.b1;
        model_parameters.ostwald_b2 = c.b2;
        model_parameters.ostwald_b3 = c.b3;
        model_parameters.salinity = c.salinity;
        // Dividing by alpha_one removes the 1000/(R T) conversion, leaving only the polynomial's
        // factor, with a relative tolerance.
        EXPECT_NEAR(solubility(20.0, OSTWALD_POLYNOMIAL) / alpha_one, c.alpha, 1e-12 * c.alpha);
    }
}

TEST_F(ExchangeTest, SchmidtPolynomialGivesKinematicViscosityOverSc) {
    model_parameters.schmidt_d0 = 500.0;
    model_parameters.schmidt_d1 = 20.0;
    model_parameters.schmidt_d2 = 0.5;
    model_parameters.schmidt_d3 = 0.01;
    for (const double t : {1.0, 20.0, 40.0}) {
        const double sc = 500.0 + 20.0 * t + 0.5 * t * t + 0.01 * t * t * t;
        EXPECT_NEAR(diffusivity(t, SCHMIDT_POLYNOMIAL), water_kinematic_viscosity(t) / sc,
                    1e-15)
            << t;
    }
}

TEST_F(ExchangeTest, SchmidtPolynomialOfZeroGivesNoDiffusionAndNoTransfer) {
    for (const double t : {1.0, 20.0, 40.0}) {
        // The reset data set leaves every Schmidt coefficient at zero, and the result is a
        // diffusivity of 0 rather than a division error.
        EXPECT_EQ(diffusivity(t, SCHMIDT_POLYNOMIAL), 0.0) << t;
    }
    model_parameters.diffusivity_method = SCHMIDT_POLYNOMIAL;
    set_surface(2.0, 20.0, 20.0);
    EXPECT_EQ(transfer_velocity(40.0), 0.0);
}

TEST_F(ExchangeTest, CodesWithoutAFormulaGiveNotANumber) {
    // Codes 3 and 0 have no formula, and they give NaN instead of a number.
    EXPECT_TRUE(std::isnan(diffusivity(20.0, 3)));
    EXPECT_TRUE(std::isnan(solubility(20.0, 0)));
}

}  // namespace
