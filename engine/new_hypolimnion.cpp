#include "engine/new_hypolimnion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Gauss-Legendre, 8 points on [-1, 1]: exact for polynomials of degree 15.
constexpr std::array<double, 4> GAUSS_NODES{0.1834346424956498, 0.5255324099163290,
                                            0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> GAUSS_WEIGHTS{0.3626837833783620, 0.3137066458778873,
                                              0.2223810344533745, 0.1012285362903763};

// Psi grows by about this much over one panel, over which e^-Psi then differs from a
// polynomial of degree 15 by far less than a unit in the last place.
constexpr double PANEL_RISE = 2.0;
// Beyond this Psi the water entered so long ago that it weighs less than e^-46 (1e-20).
constexpr double FORGOTTEN = 46.0;
// Panels at most: more only where the renewing flow changes a thousandfold within the
// stretch (the quadrature is then cut short).
constexpr int MOST_PANELS = 2000;

// 1 - e^-x without cancellation.
double one_minus_exp(double x) { return -std::expm1(-x); }

}  // namespace

NewLayerShare::NewLayerShare(double growth) : growth_(growth) {}

NewLayerShare::Stretch NewLayerShare::stretch(double start, double start_share,
                                              const NewLayerFlows& flows,
                                              bool exchange_positive) const {
    Stretch s;
    s.start = start;
    s.start_share = start_share;
    s.loss = flows.loss;
    s.loss_slope = flows.loss_slope;
    if (exchange_positive) {
        // E = g - Qi + Qo brings lake water; E + Qi = g + Qo renews the layer.
        s.exchange = growth_ - flows.inflow + flows.outflow;
        s.exchange_slope = flows.outflow_slope - flows.inflow_slope;
        s.renewal = growth_ + flows.outflow;
        s.renewal_slope = flows.outflow_slope;
    } else {
        // The layer's own water goes up: only the inflow below renews it.
        s.renewal = flows.inflow;
        s.renewal_slope = flows.inflow_slope;
    }
    s.lake_water_only = exchange_positive && flows.inflow == 0.0 && flows.inflow_slope == 0.0 &&
                        flows.loss == 0.0 && flows.loss_slope == 0.0 && start_share == 1.0;
    return s;
}

void NewLayerShare::take_flows(double tau_start, double tau_end, const NewLayerFlows& flows) {
    const double start = count_ == 0 ? 0.0 : tau_start;
    const double start_share = count_ == 0 ? 1.0 : at(start).share;
    // The exchange g - Qi + Qo, linear in tau, may change sign within the stretch.
    const double e0 = growth_ - flows.inflow + flows.outflow;
    const double e1 = flows.outflow_slope - flows.inflow_slope;
    const double at_start = e0 + e1 * start, at_end = e0 + e1 * tau_end;
    count_ = 0;
    if ((at_start > 0.0) != (at_end > 0.0)) {
        const double change = -e0 / e1;
        if (change > start && change < tau_end) {
            stretches_[count_++] = stretch(start, start_share, flows, at_start > 0.0);
            const double share = at(change).share;
            stretches_[count_++] = stretch(change, share, flows, at_end > 0.0);
            return;
        }
    }
    stretches_[count_++] = stretch(start, start_share, flows, at_start + at_end > 0.0);
}

NewLayerValue NewLayerShare::at(double tau) const {
    if (count_ == 0) return {1.0, 0.0};
    std::size_t i = count_ - 1;
    while (i > 0 && tau < stretches_[i].start) --i;
    return value_in(stretches_[i], tau);
}

NewLayerValue NewLayerShare::value_in(const Stretch& s, double tau) const {
    if (s.lake_water_only) return {1.0, 0.0};
    const double g = growth_;
    if (s.start > 0.0) {
        tau = std::max(tau, s.start);
    } else if (!(tau > 0.0)) {
        // The onset: tau phi' = (E+ - R phi) / g - kh tau phi, term by term in tau.
        const double share = s.exchange / s.renewal;
        const double rate = (s.exchange_slope / g - (s.renewal_slope / g + s.loss) * share) /
                            (1.0 + s.renewal / g);
        return {share, rate};
    }
    const double q0 = s.renewal / g;                     // 1
    const double c1 = s.renewal_slope / g + s.loss;      // 1/day
    const double k1 = s.loss_slope;                      // 1/day^2
    // Psi and its partial derivative in tau at v = ln(tau / s), s the time the water entered.
    auto psi = [&](double v) {
        return q0 * v + c1 * tau * one_minus_exp(v) + 0.5 * k1 * tau * tau * one_minus_exp(2.0 * v);
    };
    auto psi_by_tau = [&](double v) {
        return c1 * one_minus_exp(v) + k1 * tau * one_minus_exp(2.0 * v);
    };
    // dPsi/dv: the renewal over g plus the loss times s.
    auto psi_rate = [&](double v) {
        const double entered = tau * std::exp(-v);
        return (s.renewal + s.renewal_slope * entered) / g +
               (s.loss + s.loss_slope * entered) * entered;
    };
    const double v_start =
        s.start > 0.0 ? std::log(tau / s.start) : std::numeric_limits<double>::infinity();

    double share = 0.0, rate = 0.0;
    const bool brings_lake_water = s.exchange != 0.0 || s.exchange_slope != 0.0;
    double v = 0.0;
    double psi_v = 0.0;
    for (int panel = 0; panel < MOST_PANELS && v < v_start && psi_v < FORGOTTEN; ++panel) {
        const double steepest = std::max(psi_rate(v), psi_rate(v + PANEL_RISE / psi_rate(v)));
        const bool last = v_start - v <= PANEL_RISE / steepest;
        const double width = last ? v_start - v : PANEL_RISE / steepest;
        if (brings_lake_water) {
            for (std::size_t k = 0; k < 2 * GAUSS_NODES.size(); ++k) {
                const double node = k < GAUSS_NODES.size() ? -GAUSS_NODES[k]
                                                           : GAUSS_NODES[k - GAUSS_NODES.size()];
                const double weight = 0.5 * width * GAUSS_WEIGHTS[k % GAUSS_NODES.size()];
                const double at = v + 0.5 * width * (1.0 + node);
                const double back = std::exp(-at);
                const double lake_water = (s.exchange + s.exchange_slope * tau * back) / g;
                const double kept = std::exp(-psi(at));
                share += weight * lake_water * kept;
                rate += weight * (s.exchange_slope * back / g - lake_water * psi_by_tau(at)) * kept;
            }
        }
        v = last ? v_start : v + width;
        psi_v = psi(v);
    }
    if (v >= v_start && psi_v < FORGOTTEN) {
        // What the layer held at the stretch's start, and the water entering there.
        const double kept = std::exp(-psi_v);
        const double entering = (s.exchange + s.exchange_slope * s.start) / g;
        share += s.start_share * kept;
        rate += kept * ((entering - s.start_share * psi_rate(v_start)) / tau -
                        s.start_share * psi_by_tau(v_start));
    }
    return {share, rate};
}
