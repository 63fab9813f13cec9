#pragma once
// The water of a new hypolimnion over the half day after an onset of stratification.
//
// From the onset t0 the tabulated hypolimnion volume grows as Vh = g tau (tau = t - t0 in
// days, g in m^3/day), while the layer-volume rate of the model equations, a day
// difference, keeps the mixed day's value until the next whole day. Over that half day the
// new layer is formed by the water that the growth brings: the exchange E = g - Qi + Qo
// brings lake water, at the lake's concentration c0 at the onset, where it is positive and
// takes the layer's own water up where it is negative; compound-free inflow Qi enters
// below the thermocline, outflow Qo leaves from below, and the loss kh acts on the layer.
// With ch = c0 x phi,
//   dphi/dtau = (E+ (1 - phi) - Qi phi) / (g tau) - kh phi,   E+ = max(E, 0),
// the share of lake water in the layer, times what the loss has left of it. At tau = 0
// the equation is singular; its one bounded solution, the layer's, starts at
// E+ / (E+ + Qi) and is a weighted mean of the shares E+ / (E+ + Qi + kh g tau) of the
// water that entered before tau:
//   phi(tau) = phi(tau_a) e^-Psi(tau_a) + integral from tau_a to tau of
//              E+(s) / (g s) e^-Psi(s) ds,
//   Psi(s) = integral from s to tau of ((E+ + Qi)(u) / (g u) + kh(u)) du,
// from the start tau_a of a stretch of linear flows (0 at the onset, where the first term
// vanishes). NewLayerShare evaluates it by Gauss-Legendre quadrature over v = ln(tau / s),
// in panels over each of which Psi grows by about 2, so the singular start needs no steps
// and no value but the solution itself.

#include <array>
#include <cstddef>

// Flows below the thermocline and the loss of the layer over one stretch, linear in tau:
// the value at tau = 0 (extrapolated from the stretch) and the slope.
struct NewLayerFlows {
    double inflow = 0.0, inflow_slope = 0.0;    // m^3/day, m^3/day^2: compound-free, entering
    double outflow = 0.0, outflow_slope = 0.0;  // m^3/day, m^3/day^2: leaving from below
    double loss = 0.0, loss_slope = 0.0;        // 1/day, 1/day^2
};

// phi at tau and its rate.
struct NewLayerValue {
    double share;  // phi, 1
    double rate;   // dphi/dtau, 1/day
};

class NewLayerShare {
public:
    NewLayerShare() = default;
    // A layer that starts at the onset (tau = 0) and grows by `growth` m^3/day (> 0).
    explicit NewLayerShare(double growth);

    // From tau_start (>= 0, not before the stretch in force) to tau_end the flows are
    // `flows`; phi carries on from its value at tau_start.
    void take_flows(double tau_start, double tau_end, const NewLayerFlows& flows);

    // phi and its rate at tau (within the flows last taken; tau <= 0 gives the onset).
    NewLayerValue at(double tau) const;

private:
    // Where the exchange keeps one sign: E+ = exchange + exchange_slope u, the flow that
    // renews the layer (E+ + Qi) = renewal + renewal_slope u, the loss loss + loss_slope u.
    struct Stretch {
        double start = 0.0;        // tau_a, days
        double start_share = 1.0;  // phi(tau_a)
        double exchange = 0.0, exchange_slope = 0.0;  // m^3/day, m^3/day^2
        double renewal = 0.0, renewal_slope = 0.0;    // m^3/day, m^3/day^2
        double loss = 0.0, loss_slope = 0.0;          // 1/day, 1/day^2
        bool lake_water_only = false;  // phi stays 1: no inflow below, no loss, phi(tau_a) 1
    };
    // phi at tau within stretch s (tau before its start: at its start).
    NewLayerValue value_in(const Stretch& s, double tau) const;
    Stretch stretch(double start, double start_share, const NewLayerFlows& flows,
                    bool exchange_positive) const;

    double growth_ = 1.0;  // g, m^3/day
    std::array<Stretch, 2> stretches_{};  // the exchange may change sign once in a stretch
    std::size_t count_ = 0;
};
