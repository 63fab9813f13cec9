#pragma once
// The right-hand side of the two-layer lake model.
//
// compute_model_derivatives(t, y, f) takes the model time t (days) and the five state
// values y in ModelComponent order, and writes their time derivatives (per day) into f.
// The layer volumes are prescribed by the daily volume tables: every call writes the
// tabulated volumes into y[V_EPI] and y[V_HYP] and returns their day-difference rates as
// f[V_EPI] and f[V_HYP]; on a fully mixed lake it also sets y[C_HYP] to y[C_EPI] (and a
// negative y[V_HYP] to 0). Each call leaves its water balance in step_diagnostics().
//
// Nothing is reported; invalid arithmetic gives infinities or not-a-number values, which
// are passed on. A hypolimnion volume that is not a number, and a stratified lake whose
// flow case has never been set, give not-a-number concentration and budget derivatives.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Positions of the five state values in the integrator's array.
enum ModelComponent : std::size_t {
    V_EPI = 0,       // m^3, epilimnion volume
    V_HYP = 1,       // m^3, hypolimnion volume
    C_EPI = 2,       // mol/m^3, compound concentration in the epilimnion
    C_HYP = 3,       // mol/m^3, compound concentration in the hypolimnion
    VOC_BUDGET = 4,  // mol, auxiliary: its rate is the whole lake's compound budget
};
inline constexpr std::size_t MODEL_STATE_SIZE = 5;

// The integrated state: the array the integrator advances, with the values by name.
struct ModelState {
    std::array<double, MODEL_STATE_SIZE> values{};

    double& v_epi() { return values[V_EPI]; }
    double& v_hyp() { return values[V_HYP]; }
    double& c_epi() { return values[C_EPI]; }
    double& c_hyp() { return values[C_HYP]; }
    double& voc_budget() { return values[VOC_BUDGET]; }
    double v_epi() const { return values[V_EPI]; }
    double v_hyp() const { return values[V_HYP]; }
    double c_epi() const { return values[C_EPI]; }
    double c_hyp() const { return values[C_HYP]; }
    double voc_budget() const { return values[VOC_BUDGET]; }
};

// Where the inflow enters and the outflow leaves, by their heights against the
// thermocline height Hh: above Hh is the epilimnion, at or below it the hypolimnion.
enum FlowCase : std::int32_t {
    FLOW_CASE_UNSET = 0,  // no evaluation has compared the heights yet
    EPI_IN_EPI_OUT = 1,
    EPI_IN_HYPO_OUT = 2,
    HYPO_IN_EPI_OUT = 3,
    HYPO_IN_HYPO_OUT = 4,
};

// The water balance of the last evaluation of the model equations.
struct StepDiagnostics {
    double in_height = 0.0;    // m above the bottom, inflow height
    double out_height = 0.0;   // m above the bottom, outflow height
    double inflow = 0.0;       // m^3/day, lake inflow Qin
    double outflow = 0.0;      // m^3/day, lake outflow Qout
    double iexchange = 0.0;    // m^3/day from the epilimnion into the hypolimnion (< 0: up)
    double makeup = 0.0;       // m^3/day added to the epilimnion (< 0: water removed)
    double makeup_mass = 0.0;  // mol/day carried by the makeup water
    std::int32_t flow_case = FLOW_CASE_UNSET;  // FlowCase

    bool operator==(const StepDiagnostics&) const = default;
};

// The diagnostics the last evaluation left; read by the output handler.
const StepDiagnostics& step_diagnostics();
// Puts the diagnostics back to their program-start value (all zero).
void reset_model_equations();

// The thermocline height (m above the bottom) of a lake depth and a mixed-layer depth
// (m): the lake depth less the mixed-layer depth, 0 on a fully mixed day (a mixed-layer
// depth of 0). Inflow and outflow at or below it are in the hypolimnion.
double thermocline_height(double lake_depth, double mixed_layer_depth);

// One evaluation of the model at time t (days). y and f hold MODEL_STATE_SIZE values.
void compute_model_derivatives(double t, std::span<double> y, std::span<double> f);
