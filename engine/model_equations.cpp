#include "engine/model_equations.h"

#include <cmath>
#include <limits>

#include "engine/exchange.h"
#include "engine/forcing_evaluation.h"
#include "engine/lake_geometry.h"
#include "platform/numbers.h"

namespace {

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

StepDiagnostics diagnostics;

// What the compound equations of one evaluation read.
struct CompoundTerms {
    double ce, ch;     // mol/m^3, layer concentrations
    double ve, vh;     // m^3, layer volumes
    double dve, dvh;   // m^3/day, layer volume rates
    double ke, kh;     // 1/day, layer loss rates
    double cs;         // mol/m^3, equilibrium concentration
    double qin, qout;  // m^3/day, lake inflow and outflow
    double w;          // mol/day, direct input to the epilimnion
    double g;          // mol/day, gas exchange into the epilimnion
};

// The flow case of the heights against the thermocline height hh (m); an unordered
// comparison keeps the previous case.
std::int32_t classify_flow_case(double in_height, double out_height, double hh,
                                std::int32_t previous) {
    if (std::isunordered(in_height, hh) || std::isunordered(out_height, hh)) return previous;
    const bool in_epilimnion = in_height > hh;
    const bool out_epilimnion = out_height > hh;
    if (in_epilimnion) return out_epilimnion ? EPI_IN_EPI_OUT : EPI_IN_HYPO_OUT;
    return out_epilimnion ? HYPO_IN_EPI_OUT : HYPO_IN_HYPO_OUT;
}

bool inflow_enters_epilimnion(std::int32_t flow_case) {
    return flow_case == EPI_IN_EPI_OUT || flow_case == EPI_IN_HYPO_OUT;
}

bool outflow_leaves_epilimnion(std::int32_t flow_case) {
    return flow_case == EPI_IN_EPI_OUT || flow_case == HYPO_IN_EPI_OUT;
}

bool flow_case_known(std::int32_t flow_case) {
    return flow_case >= EPI_IN_EPI_OUT && flow_case <= HYPO_IN_HYPO_OUT;
}

// Water passing from the epilimnion into the hypolimnion (m^3/day): the hypolimnion
// changes only by this exchange and the flows it receives or loses.
double exchange_flow(std::int32_t flow_case, double dvh, double qin, double qout) {
    switch (flow_case) {
    case EPI_IN_EPI_OUT: return dvh;
    case EPI_IN_HYPO_OUT: return dvh + qout;
    case HYPO_IN_EPI_OUT: return dvh - qin;
    case HYPO_IN_HYPO_OUT: return dvh - qin + qout;
    default: return NOT_A_NUMBER;
    }
}

// Compound carried by the makeup water (mol/day): added water is at the equilibrium
// concentration, removed water has the epilimnion's.
double makeup_compound(double makeup, double cs, double ce) {
    return makeup > 0.0 ? cs * makeup : ce * makeup;
}

void stratified_derivatives(const CompoundTerms& c, const StepDiagnostics& d,
                            std::span<double> f) {
    if (!flow_case_known(d.flow_case)) {
        f[C_EPI] = f[C_HYP] = f[VOC_BUDGET] = NOT_A_NUMBER;
        return;
    }
    // Inflow into the hypolimnion brings water but no compound.
    const double in = inflow_enters_epilimnion(d.flow_case) ? c.cs * c.qin : 0.0;
    const bool out_epilimnion = outflow_leaves_epilimnion(d.flow_case);
    const double out_epi = out_epilimnion ? c.qout * c.ce : 0.0;
    const double out_hyp = out_epilimnion ? 0.0 : c.qout * c.ch;
    // The exchanged water carries the concentration of the layer it leaves.
    const double exchange = d.iexchange * (d.iexchange > 0.0 ? c.ce : c.ch);
    f[C_EPI] = (c.w + c.g + in - exchange - out_epi + d.makeup_mass) / c.ve - c.ke * c.ce -
               c.ce * c.dve / c.ve;
    f[C_HYP] = (exchange - out_hyp) / c.vh - c.kh * c.ch - c.ch * c.dvh / c.vh;
    f[VOC_BUDGET] = c.w + c.g + in - out_epi - out_hyp + d.makeup_mass -
                    c.ke * c.ce * c.ve - c.kh * c.ch * c.vh;
}

// The lake as one layer: every flow enters and leaves the epilimnion.
void mixed_derivatives(const CompoundTerms& c, double makeup_mass, std::span<double> f) {
    const double sources = c.w + c.g + c.cs * c.qin - c.qout * c.ce + makeup_mass;
    f[C_EPI] = sources / c.ve - c.ke * c.ce - c.ce * c.dve / c.ve;
    f[C_HYP] = f[C_EPI];
    f[VOC_BUDGET] = sources - c.ke * c.ce * c.ve;
}

}  // namespace

const StepDiagnostics& step_diagnostics() { return diagnostics; }

double thermocline_height(double lake_depth, double mixed_layer_depth) {
    // A mixed-layer depth of 0 marks a fully mixed lake: the thermocline lies on the bottom.
    const double mld = mixed_layer_depth == 0.0 ? lake_depth : mixed_layer_depth;
    return lake_depth - mld;
}

void reset_model_equations() { diagnostics = StepDiagnostics{}; }

void compute_model_derivatives(double t, std::span<double> y, std::span<double> f) {
    // The forcing is read in a fixed order, so that the boxes of la_func (no profile
    // segment holds the lake depth) and hypolimnion_volume (negative volume) come in it.
    CompoundTerms c{};
    c.ce = y[C_EPI];
    c.ch = y[C_HYP];

    const double kl = transfer_velocity(t);  // m/day
    c.ke = epilimnion_loss_rate(t);
    c.kh = hypolimnion_loss_rate(t);
    c.cs = equilibrium_concentration(t);
    const double ld = lake_depth(t);  // m
    const double area = la_func(t);   // m^2
    const double hh = thermocline_height(ld, mixed_layer_depth(t));  // m above the bottom
    diagnostics.in_height = inflow_height(t);
    diagnostics.out_height = outflow_height(t);
    diagnostics.flow_case = classify_flow_case(diagnostics.in_height, diagnostics.out_height,
                                               hh, diagnostics.flow_case);

    c.ve = y[V_EPI] = epilimnion_volume(t);
    c.vh = y[V_HYP] = hypolimnion_volume(t);
    c.dve = f[V_EPI] = epilimnion_volume_rate(t);
    c.dvh = f[V_HYP] = hypolimnion_volume_rate(t);
    const double dv = c.dve + c.dvh;

    c.qin = diagnostics.inflow = inflow_rate(t);
    c.qout = diagnostics.outflow = outflow_rate(t);
    const double evaporated = evaporation_rate(t) * single(0.001f) * area;  // m^3/day
    diagnostics.iexchange = exchange_flow(diagnostics.flow_case, c.dvh, c.qin, c.qout);
    diagnostics.makeup = dv - c.qin + c.qout + evaporated;
    diagnostics.makeup_mass = makeup_compound(diagnostics.makeup, c.cs, c.ce);

    c.w = voc_input_rate(t);
    c.g = kl * area * (c.cs - c.ce);

    if (c.vh > 0.0) {
        stratified_derivatives(c, diagnostics, f);
    } else if (c.vh <= 0.0) {
        if (c.vh < 0.0) y[V_HYP] = 0.0;
        mixed_derivatives(c, diagnostics.makeup_mass, f);
        y[C_HYP] = c.ce;
    } else {  // a hypolimnion volume that is not a number
        f[C_EPI] = f[C_HYP] = f[VOC_BUDGET] = NOT_A_NUMBER;
    }
}
