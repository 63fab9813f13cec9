#include "engine/run_fault.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/constants.h"
#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/forcing_evaluation.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "platform/field_format.h"

namespace {

// A forcing value as the box shows it: "the water at " value " deg-C".
struct ForcingPhrase {
    int32_t series;
    std::string_view before;
    std::string_view unit;
};

constexpr std::array<ForcingPhrase, 7> FORCING_PHRASES{{
    {WATER_TEMPERATURE, "the water at ", " deg-C"},
    {AIR_TEMPERATURE, "the air at ", " deg-C"},
    {WIND_SPEED, "the wind at ", " m/s"},
    {ATM_PRESSURE, "the pressure at ", " atm"},
    {ATM_VOC_CONC, "the atmospheric VOC at ", " ppbv"},
    {LAKE_DEPTH, "the lake depth at ", " m"},
    {MIXED_LAYER_DEPTH, "the mixed-layer depth at ", " m"},
}};

constexpr std::size_t MOST_FORCING = 4;

struct QuantityFacts {
    FaultQuantity quantity;
    std::string_view name;  // "the dynamic viscosity of water"
    std::string_view unit;  // after its value
    std::array<int32_t, MOST_FORCING> forcing;  // series it reads at t; 0 ends the list
    double holds_below;  // degrees C: its formula holds for water below it; 0: no such limit
};

// The series the model state depends on most directly.
constexpr std::array<int32_t, MOST_FORCING> STATE_FORCING{WATER_TEMPERATURE, WIND_SPEED,
                                                          LAKE_DEPTH, MIXED_LAYER_DEPTH};

// In FaultQuantity order.
constexpr std::array<QuantityFacts, 10> QUANTITY_TABLE{{
    {FaultQuantity::DYNAMIC_VISCOSITY, "the dynamic viscosity of water", " cP",
     {WATER_TEMPERATURE}, DYNAMIC_VISCOSITY_ZERO},
    {FaultQuantity::KINEMATIC_VISCOSITY, "the kinematic viscosity of water", " cm^2/s",
     {WATER_TEMPERATURE}, KINEMATIC_VISCOSITY_ZERO},
    {FaultQuantity::SCHMIDT_POLYNOMIAL, "the Schmidt polynomial of the compound", "",
     {WATER_TEMPERATURE}, 0.0},
    {FaultQuantity::DIFFUSIVITY, "the diffusivity of the compound", " cm^2/s",
     {WATER_TEMPERATURE}, 0.0},
    {FaultQuantity::SCHMIDT_NUMBER, "the Schmidt number", "", {WATER_TEMPERATURE}, 0.0},
    {FaultQuantity::TRANSFER_VELOCITY, "the transfer velocity kL", " m/day",
     {WIND_SPEED, WATER_TEMPERATURE, AIR_TEMPERATURE}, 0.0},
    {FaultQuantity::EQUILIBRIUM_CONCENTRATION, "the equilibrium concentration Cs",
     " mol/m^3", {WATER_TEMPERATURE, ATM_VOC_CONC, ATM_PRESSURE}, 0.0},
    {FaultQuantity::EVAPORATION_RATE, "the evaporation", " mm/day",
     {WIND_SPEED, WATER_TEMPERATURE, AIR_TEMPERATURE}, 0.0},
    {FaultQuantity::STATE_VALUE, "", "", STATE_FORCING, 0.0},
    {FaultQuantity::STATE_RATE, "", "", STATE_FORCING, 0.0},
}};

constexpr bool in_quantity_order() {
    for (std::size_t i = 0; i < QUANTITY_TABLE.size(); ++i) {
        if (QUANTITY_TABLE[i].quantity != static_cast<FaultQuantity>(i)) return false;
    }
    return true;
}
static_assert(in_quantity_order());

// The components of the state, in ModelComponent order.
struct ComponentFacts {
    std::string_view name;
    std::string_view unit;
};
constexpr std::array<ComponentFacts, MODEL_STATE_SIZE> COMPONENT_TABLE{{
    {"the epilimnion volume", " m^3"},
    {"the hypolimnion volume", " m^3"},
    {"the epilimnion concentration", " mol/m^3"},
    {"the hypolimnion concentration", " mol/m^3"},
    {"the lake's compound budget", " mol"},
}};

const QuantityFacts& facts_of(FaultQuantity quantity) {
    return QUANTITY_TABLE[static_cast<std::size_t>(quantity)];
}

std::string quantity_name(const RunFault& fault) {
    const std::string_view component = COMPONENT_TABLE[fault.component].name;
    switch (fault.quantity) {
    case FaultQuantity::STATE_VALUE: return std::string(component);
    case FaultQuantity::STATE_RATE: return "the rate of " + std::string(component);
    default: return std::string(facts_of(fault.quantity).name);
    }
}

std::string quantity_unit(const RunFault& fault) {
    const std::string_view component = COMPONENT_TABLE[fault.component].unit;
    switch (fault.quantity) {
    case FaultQuantity::STATE_VALUE: return std::string(component);
    case FaultQuantity::STATE_RATE: return std::string(component) + " per day";
    default: return std::string(facts_of(fault.quantity).unit);
    }
}

// A number in at most six significant digits, without blanks or trailing zeros.
std::string shown_number(double value) {
    std::string text(platform::trim_trailing_blanks(platform::format_general(value, 16, 6)));
    text.erase(0, text.find_first_not_of(' '));
    if (text.find('E') == std::string::npos && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// "is -0.108846E-02 cP, not above 0", "is not a number", "is infinite".
std::string value_phrase(const RunFault& fault) {
    if (std::isnan(fault.value)) return "is not a number";
    if (std::isinf(fault.value)) return "is infinite";
    return "is " + shown_number(fault.value) + quantity_unit(fault) + ", not above 0";
}

// "with the water at 68.3522 deg-C" or "with A, B and C".
std::string forcing_phrase(const RunFault& fault) {
    std::vector<std::string> parts;
    for (const int32_t series : facts_of(fault.quantity).forcing) {
        if (series == 0) break;
        for (const ForcingPhrase& phrase : FORCING_PHRASES) {
            if (phrase.series != series) continue;
            parts.push_back(std::string(phrase.before) +
                            shown_number(series_value_at(series, fault.time)) +
                            std::string(phrase.unit));
        }
    }
    std::string text = "with ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

std::string shown_time(double t) {
    std::string text = platform::format_fixed(t, 24, 2);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

struct Evaluated {
    FaultQuantity quantity;
    double value;
};

// The Schmidt number's chain at a water temperature (degrees C), in the order in which each
// quantity's failure causes the next; the first `size` are the method's.
struct SchmidtChain {
    std::array<Evaluated, 4> quantities;
    std::size_t size;
};

SchmidtChain schmidt_chain(double water_temperature, const DiffusivityConstants& constants) {
    const SchmidtTerms terms = schmidt_terms(water_temperature, constants);
    const Evaluated schmidt{FaultQuantity::SCHMIDT_NUMBER, terms.schmidt_number};
    if (constants.method == SCHMIDT_POLYNOMIAL) {
        return {{{{FaultQuantity::SCHMIDT_POLYNOMIAL, schmidt_polynomial(water_temperature)},
                  schmidt}},
                2};
    }
    return {{{{FaultQuantity::DYNAMIC_VISCOSITY, water_dynamic_viscosity(water_temperature)},
              {FaultQuantity::DIFFUSIVITY, terms.diffusivity},
              {FaultQuantity::KINEMATIC_VISCOSITY, terms.kinematic_viscosity},
              schmidt}},
            4};
}

// The first quantity of the chain at the water temperature not above 0, as a fault at t.
std::optional<RunFault> chain_fault(double water_temperature,
                                    const DiffusivityConstants& constants, double t) {
    const SchmidtChain chain = schmidt_chain(water_temperature, constants);
    for (std::size_t i = 0; i < chain.size; ++i) {
        const Evaluated& e = chain.quantities[i];
        if (!(e.value > 0.0)) return RunFault{e.quantity, 0, e.value, t};
    }
    return std::nullopt;
}

// The zero (degrees C) of the viscosity cubic above which a method's chain can first fail:
// with Wilke-Chang the dynamic viscosity's, which falls to 0 before the kinematic one;
// with the Schmidt polynomial the kinematic viscosity's, whose 0 makes the Schmidt number
// 0 / 0. A code without a formula has none.
double viscosity_zero_of(int32_t method) {
    switch (method) {
    case MOLAR_VOLUME_FORM: return DYNAMIC_VISCOSITY_ZERO;
    case SCHMIDT_POLYNOMIAL: return KINEMATIC_VISCOSITY_ZERO;
    default: return -std::numeric_limits<double>::infinity();
    }
}

std::optional<RunFault> first_not_finite(FaultQuantity quantity, std::span<const double> values,
                                         double t) {
    for (std::size_t c = 0; c < MODEL_STATE_SIZE; ++c) {
        if (!std::isfinite(values[c])) return RunFault{quantity, c, values[c], t};
    }
    return std::nullopt;
}

}  // namespace

bool all_finite(std::span<const double> values) {
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

std::optional<RunFault> exchange_domain_fault(double t) {
    if (!wind_drives_exchange(series_value_at(WIND_SPEED, t))) return std::nullopt;
    return chain_fault(series_value_at(WATER_TEMPERATURE, t),
                       diffusivity_constants(model_parameters.diffusivity_method), t);
}

ExchangeDomainCheck::ExchangeDomainCheck()
    : constants_(diffusivity_constants(model_parameters.diffusivity_method)),
      viscosity_zero_(viscosity_zero_of(constants_.method)),
      sound_all_year_(false) {
    // The water at a model time lies between the two days' values it is interpolated from,
    // but for rounding of a few units in their last place, far below the margin.
    constexpr double INTERPOLATION_MARGIN = 1e-9;  // degrees C
    const DayTable& water = daily_forcing.daily_values(WATER_TEMPERATURE);
    sound_all_year_ = constants_.method == MOLAR_VOLUME_FORM &&
                      std::ranges::all_of(water, [this](double day) {
                          return viscosities_known_positive(day - INTERPOLATION_MARGIN) &&
                                 viscosities_known_positive(day + INTERPOLATION_MARGIN);
                      });
}

// Water above absolute zero and at or below the viscosity's zero gives a positive
// viscosity, diffusivity and Schmidt number, whatever the molar volume the set-up accepts.
bool ExchangeDomainCheck::viscosities_known_positive(double water_temperature) const {
    return water_temperature > -KELVIN_OFFSET && water_temperature <= viscosity_zero_;
}

// There the Schmidt polynomial, the one cubic of the set-up, decides.
bool ExchangeDomainCheck::known_sound(double water_temperature) const {
    if (!viscosities_known_positive(water_temperature)) return false;
    return constants_.method != SCHMIDT_POLYNOMIAL || schmidt_polynomial(water_temperature) > 0.0;
}

std::optional<RunFault> ExchangeDomainCheck::fault(double t) const {
    if (sound_all_year_) return std::nullopt;
    const double water_temperature = series_value_at(WATER_TEMPERATURE, t);
    if (known_sound(water_temperature)) return std::nullopt;
    if (!wind_drives_exchange(series_value_at(WIND_SPEED, t))) return std::nullopt;
    return chain_fault(water_temperature, constants_, t);
}

std::optional<RunFault> exchange_fault(double t) {
    if (const std::optional<RunFault> fault = exchange_domain_fault(t)) return fault;
    const std::array<Evaluated, 3> results{{
        {FaultQuantity::TRANSFER_VELOCITY, transfer_velocity(t)},
        {FaultQuantity::EQUILIBRIUM_CONCENTRATION, equilibrium_concentration(t)},
        {FaultQuantity::EVAPORATION_RATE, evaporation_rate(t)},
    }};
    for (const Evaluated& e : results) {
        if (!std::isfinite(e.value)) return RunFault{e.quantity, 0, e.value, t};
    }
    return std::nullopt;
}

std::optional<RunFault> non_finite_fault(double t, std::span<const double> y,
                                         std::span<const double> f) {
    if (all_finite(y.first(MODEL_STATE_SIZE)) && all_finite(f.first(MODEL_STATE_SIZE))) {
        return std::nullopt;
    }
    if (const std::optional<RunFault> fault = exchange_fault(t)) return fault;
    // The model divides by the epilimnion volume.
    if (!(y[V_EPI] > 0.0)) return RunFault{FaultQuantity::STATE_VALUE, V_EPI, y[V_EPI], t};
    if (const auto fault = first_not_finite(FaultQuantity::STATE_VALUE, y, t)) return fault;
    return first_not_finite(FaultQuantity::STATE_RATE, f, t);
}

std::string run_fault_text(const RunFault& fault) {
    std::string text = "Run ended at day " + shown_time(fault.time) + ":\n" +
                       quantity_name(fault) + " " + value_phrase(fault) + ",\n" +
                       forcing_phrase(fault) + ".";
    const double holds_below = facts_of(fault.quantity).holds_below;
    if (holds_below != 0.0) {
        text += "\nIts formula holds for water below " +
                platform::format_fixed(holds_below, 7, 4) + " deg-C.";
    }
    return text;
}
