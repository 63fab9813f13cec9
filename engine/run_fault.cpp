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

// What a quantity reads at a model time, as the box names it: one or two forcing series,
// or the run's initial concentration.
enum class Feed {
    NONE,  // ends a list
    WATER,
    AIR,
    WIND,
    PRESSURE,
    ATMOSPHERIC_VOC,
    LAKE_DEPTH,
    MIXED_LAYER_DEPTH,
    FLOWS,
    LOSS_RATE_EPILIMNION,   // "the loss rate", named beside its layer's concentration
    LOSS_RATE_HYPOLIMNION,  // likewise
    LOSS_RATES,
    VOC_INPUT,
    INITIAL_CONCENTRATION,
};

// A feed as the box shows it: "the water at " value " deg-C", "the inflow and outflow at "
// value " and " value " m^3/day".
struct FeedPhrase {
    Feed feed;
    std::string_view before;
    std::array<int32_t, 2> series;  // SeriesIndex; 0: none (the initial concentration)
    std::string_view unit;
};

// In Feed order, from Feed::WATER.
constexpr std::array<FeedPhrase, 13> FEED_PHRASES{{
    {Feed::WATER, "the water at ", {WATER_TEMPERATURE}, " deg-C"},
    {Feed::AIR, "the air at ", {AIR_TEMPERATURE}, " deg-C"},
    {Feed::WIND, "the wind at ", {WIND_SPEED}, " m/s"},
    {Feed::PRESSURE, "the pressure at ", {ATM_PRESSURE}, " atm"},
    {Feed::ATMOSPHERIC_VOC, "the atmospheric VOC at ", {ATM_VOC_CONC}, " ppbv"},
    {Feed::LAKE_DEPTH, "the lake depth at ", {LAKE_DEPTH}, " m"},
    {Feed::MIXED_LAYER_DEPTH, "the mixed-layer depth at ", {MIXED_LAYER_DEPTH}, " m"},
    {Feed::FLOWS, "the inflow and outflow at ", {INFLOW_VOLUME, OUTFLOW_VOLUME}, " m^3/day"},
    {Feed::LOSS_RATE_EPILIMNION, "the loss rate at ", {EPILIMNION_LOSS_RATE}, " per day"},
    {Feed::LOSS_RATE_HYPOLIMNION, "the loss rate at ", {HYPOLIMNION_LOSS_RATE}, " per day"},
    {Feed::LOSS_RATES, "the epilimnion and hypolimnion loss rates at ",
     {EPILIMNION_LOSS_RATE, HYPOLIMNION_LOSS_RATE}, " per day"},
    {Feed::VOC_INPUT, "the VOC input at ", {VOC_INPUT}, " kg/day"},
    {Feed::INITIAL_CONCENTRATION, "the initial concentration at ", {}, " ug/L"},
}};

constexpr bool in_feed_order() {
    for (std::size_t i = 0; i < FEED_PHRASES.size(); ++i) {
        if (FEED_PHRASES[i].feed != static_cast<Feed>(i + 1)) return false;
    }
    return true;
}
static_assert(in_feed_order());

// How the box shows a mixed-layer depth of 0, the engine's mark of a fully mixed day.
constexpr std::string_view FULLY_MIXED_PHRASE = "the lake fully mixed";

constexpr std::size_t MOST_FEEDS = 3;
using Feeds = std::array<Feed, MOST_FEEDS>;  // Feed::NONE ends the list

struct QuantityFacts {
    FaultQuantity quantity;
    std::string_view name;  // "the dynamic viscosity of water"
    std::string_view unit;  // after its value
    Feeds feeds;            // what it reads at t; a state's are its component's
    double above_0_below;   // degrees C: its cubic is above 0 only below it; 0: no such limit
};

// In FaultQuantity order.
constexpr std::array<QuantityFacts, 7> QUANTITY_TABLE{{
    {FaultQuantity::DYNAMIC_VISCOSITY, "the dynamic viscosity of water", " cP",
     {Feed::WATER}, DYNAMIC_VISCOSITY_ZERO},
    {FaultQuantity::SCHMIDT_POLYNOMIAL, "the Schmidt polynomial of the compound", "",
     {Feed::WATER}, 0.0},
    {FaultQuantity::SCHMIDT_NUMBER, "the Schmidt number", "", {Feed::WATER}, 0.0},
    {FaultQuantity::TRANSFER_VELOCITY, "the transfer velocity kL", " m/day",
     {Feed::WIND, Feed::WATER, Feed::AIR}, 0.0},
    {FaultQuantity::EQUILIBRIUM_CONCENTRATION, "the equilibrium concentration Cs",
     " mol/m^3", {Feed::WATER, Feed::ATMOSPHERIC_VOC, Feed::PRESSURE}, 0.0},
    {FaultQuantity::STATE_VALUE, "", "", {}, 0.0},
    {FaultQuantity::STATE_RATE, "", "", {}, 0.0},
}};

constexpr bool in_quantity_order() {
    for (std::size_t i = 0; i < QUANTITY_TABLE.size(); ++i) {
        if (QUANTITY_TABLE[i].quantity != static_cast<FaultQuantity>(i)) return false;
    }
    return true;
}
static_assert(in_quantity_order());

// The components of the state, in ModelComponent order, with what feeds each one's rate
// (model_equations.cpp) apart from the exchange, which exchange_fault has found finite
// before a state is blamed, and the state itself, which is checked before the rates. The
// layer volumes are the daily tables of the two depths. A concentration's rate adds the
// flows, its layer's loss and, in the epilimnion, the direct input. The budget's rate sums
// the same terms undivided by the layer volumes: each of them but the losses (loss rate x
// concentration x layer volume) fails a concentration's rate first.
struct ComponentFacts {
    std::string_view name;
    std::string_view unit;
    Feeds rate_feeds;
};
constexpr std::array<ComponentFacts, MODEL_STATE_SIZE> COMPONENT_TABLE{{
    {"the epilimnion volume", " m^3", {Feed::LAKE_DEPTH, Feed::MIXED_LAYER_DEPTH}},
    {"the hypolimnion volume", " m^3", {Feed::LAKE_DEPTH, Feed::MIXED_LAYER_DEPTH}},
    {"the epilimnion concentration", " mol/m^3",
     {Feed::FLOWS, Feed::LOSS_RATE_EPILIMNION, Feed::VOC_INPUT}},
    {"the hypolimnion concentration", " mol/m^3",
     {Feed::FLOWS, Feed::LOSS_RATE_HYPOLIMNION}},
    {"the lake's compound budget", " mol", {Feed::LOSS_RATES}},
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
    // The field drops the E of a three-digit exponent (0.100000+301); the box keeps it.
    const std::size_t exponent_sign = text.find_first_of("+-", 1);
    if (text.find('E') == std::string::npos && exponent_sign != std::string::npos) {
        text.insert(exponent_sign, "E");
    }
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

// A state at time 0 is the run's initial state: the volume tables and, for the others,
// the initial concentration set it. Later a state is what its rate has made of it.
Feeds feeds_of(const RunFault& fault) {
    const bool state = fault.quantity == FaultQuantity::STATE_VALUE ||
                       fault.quantity == FaultQuantity::STATE_RATE;
    if (!state) return facts_of(fault.quantity).feeds;
    const bool volume = fault.component == V_EPI || fault.component == V_HYP;
    if (fault.quantity == FaultQuantity::STATE_VALUE && fault.time == 0.0 && !volume) {
        return {Feed::INITIAL_CONCENTRATION};
    }
    return COMPONENT_TABLE[fault.component].rate_feeds;
}

// "the water at 68.3522 deg-C", "the lake fully mixed".
std::string feed_phrase(Feed feed, double t) {
    const FeedPhrase& phrase = FEED_PHRASES[static_cast<std::size_t>(feed) - 1];
    if (feed == Feed::INITIAL_CONCENTRATION) {
        return std::string(phrase.before) +
               shown_number(model_parameters.initial_concentration) + std::string(phrase.unit);
    }
    if (feed == Feed::MIXED_LAYER_DEPTH && series_value_at(MIXED_LAYER_DEPTH, t) == 0.0) {
        return std::string(FULLY_MIXED_PHRASE);
    }
    std::string text(phrase.before);
    for (std::size_t i = 0; i < phrase.series.size() && phrase.series[i] != 0; ++i) {
        if (i > 0) text += " and ";
        text += shown_number(series_value_at(phrase.series[i], t));
    }
    return text + std::string(phrase.unit);
}

// "with the water at 68.3522 deg-C" or "with A, B and C".
std::string forcing_phrase(const RunFault& fault) {
    std::vector<std::string> parts;
    for (const Feed feed : feeds_of(fault)) {
        if (feed == Feed::NONE) break;
        parts.push_back(feed_phrase(feed, fault.time));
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
// quantity's failure causes the next.
using SchmidtChain = std::array<Evaluated, 2>;

SchmidtChain schmidt_chain(double water_temperature, const DiffusivityConstants& constants) {
    const Evaluated schmidt{FaultQuantity::SCHMIDT_NUMBER,
                            schmidt_terms(water_temperature, constants).schmidt_number};
    if (constants.method == SCHMIDT_POLYNOMIAL) {
        return {{{FaultQuantity::SCHMIDT_POLYNOMIAL, schmidt_polynomial(water_temperature)},
                 schmidt}};
    }
    return {{{FaultQuantity::DYNAMIC_VISCOSITY, water_dynamic_viscosity(water_temperature)},
             schmidt}};
}

// The first quantity of the chain at the water temperature not above 0, as a fault at t.
std::optional<RunFault> chain_fault(double water_temperature,
                                    const DiffusivityConstants& constants, double t) {
    for (const Evaluated& e : schmidt_chain(water_temperature, constants)) {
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
    const std::array<Evaluated, 2> results{{
        {FaultQuantity::TRANSFER_VELOCITY, transfer_velocity(t)},
        {FaultQuantity::EQUILIBRIUM_CONCENTRATION, equilibrium_concentration(t)},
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
    const double above_0_below = facts_of(fault.quantity).above_0_below;
    if (above_0_below != 0.0) {
        text += "\nIts cubic is above 0 only for water below " +
                platform::format_fixed(above_0_below, 7, 4) + " deg-C.";
    }
    return text;
}
