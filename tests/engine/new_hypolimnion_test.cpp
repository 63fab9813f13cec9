// The share of lake water in a new hypolimnion over the half day after an onset, against
// the balances of constant flows and against the layer's equation integrated on its own
// in ln(tau), where it is regular.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/new_hypolimnion.h"

namespace {

constexpr double GROWTH = 4e5;  // m^3/day

struct ConstantFlowsCase {
    std::string name;
    double inflow, outflow;  // m^3/day below the thermocline
    double share;            // of lake water in the layer
};

class ConstantFlowsTest : public ::testing::TestWithParam<ConstantFlowsCase> {};

// With constant flows the water entering has one mix at every instant, so the layer has
// it from the onset on.
TEST_P(ConstantFlowsTest, LayerHasTheMixOfTheWaterEntering) {
    const ConstantFlowsCase c = GetParam();
    NewLayerShare layer(GROWTH);
    NewLayerFlows flows;
    flows.inflow = c.inflow;
    flows.outflow = c.outflow;
    layer.take_flows(0.0, 0.5, flows);
    for (const double tau : {0.0, 1e-12, 1e-6, 0.01, 0.25, 0.5}) {
        const NewLayerValue v = layer.at(tau);
        EXPECT_NEAR(v.share, c.share, 1e-14) << tau;
        EXPECT_NEAR(v.rate, 0.0, 1e-12) << tau;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Balances, ConstantFlowsTest,
    ::testing::Values(
        ConstantFlowsCase{"still_water", 0.0, 0.0, 1.0},
        ConstantFlowsCase{"outflow_below", 0.0, 2e4, 1.0},
        // a trace of inflow: next to lake water alone
        ConstantFlowsCase{"trace_of_inflow", 1e-3, 0.0, 1.0 - 2.5e-9},
        // 4e5 m^3/day of growth with 1e5 of compound-free inflow: 3e5 of lake water
        ConstantFlowsCase{"inflow_below", 1e5, 0.0, 0.75},
        // the outflow below takes 1e5 more of lake water through: 4e5 of 5e5
        ConstantFlowsCase{"both_below", 1e5, 1e5, 0.8},
        // an inflow that alone fills more than the growth: free of the compound
        ConstantFlowsCase{"inflow_fills_it", 5e5, 0.0, 0.0}),
    [](const auto& info) { return info.param.name; });

// A layer of lake water alone stays exactly that, so lakes without flows below the
// thermocline and without loss keep the lake's concentration of the onset bit for bit.
TEST(NewLayerShareTest, LakeWaterAloneIsExactlyOne) {
    NewLayerShare layer(GROWTH);
    NewLayerFlows flows;
    flows.outflow = 3e4;
    flows.outflow_slope = -1e4;
    layer.take_flows(0.0, 0.2, flows);
    layer.take_flows(0.2, 0.5, NewLayerFlows{});
    for (const double tau : {1e-12, 0.1, 0.3, 0.5}) {
        EXPECT_EQ(layer.at(tau).share, 1.0) << tau;
        EXPECT_EQ(layer.at(tau).rate, 0.0) << tau;
    }
}

// Flows of one stretch: from tau_start on, linear in tau.
struct Stretch {
    double tau_start;
    NewLayerFlows flows;
};

// The flow at tau of a stretch's line.
double line(double at_zero, double slope, double tau) { return at_zero + slope * tau; }

// dphi/dtau of the layer's equation at tau.
double layer_rate(const NewLayerFlows& f, double tau, double phi) {
    const double inflow = line(f.inflow, f.inflow_slope, tau);
    const double exchange = std::max(0.0, GROWTH - inflow + line(f.outflow, f.outflow_slope, tau));
    return (exchange * (1.0 - phi) - inflow * phi) / (GROWTH * tau) -
           line(f.loss, f.loss_slope, tau) * phi;
}

const NewLayerFlows& flows_at(const std::vector<Stretch>& stretches, double tau) {
    std::size_t i = stretches.size() - 1;
    while (i > 0 && tau < stretches[i].tau_start) --i;
    return stretches[i].flows;
}

// phi at each of `taus` (ascending): the equation in lambda = ln tau, dphi/dlambda =
// tau dphi/dtau, by classical Runge-Kutta steps of 1e-4 from tau = 1e-16, where phi is
// the mix entering at the onset.
std::vector<double> integrated_share(const std::vector<Stretch>& stretches,
                                     const std::vector<double>& taus) {
    const NewLayerFlows& onset = stretches.front().flows;
    const double exchange = std::max(0.0, GROWTH - onset.inflow + onset.outflow);
    double phi = exchange / (exchange + onset.inflow);
    double lambda = std::log(1e-16);
    const NewLayerFlows* in_force = &onset;
    auto rate = [&](double l, double p) {
        const double tau = std::exp(l);
        return tau * layer_rate(*in_force, tau, p);
    };
    std::vector<double> values;
    for (const double tau : taus) {
        const double target = std::log(tau);
        while (lambda < target) {
            // Steps end where the flows change, and take the flows of their middle.
            double h = std::min(1e-4, target - lambda);
            for (const Stretch& s : stretches) {
                const double change = s.tau_start > 0.0 ? std::log(s.tau_start) : -1e300;
                if (change > lambda) h = std::min(h, change - lambda);
            }
            in_force = &flows_at(stretches, std::exp(lambda + h / 2));
            const double k1 = rate(lambda, phi);
            const double k2 = rate(lambda + h / 2, phi + h / 2 * k1);
            const double k3 = rate(lambda + h / 2, phi + h / 2 * k2);
            const double k4 = rate(lambda + h, phi + h * k3);
            phi += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
            lambda += h;
        }
        values.push_back(phi);
    }
    return values;
}

struct VaryingFlowsCase {
    std::string name;
    std::vector<Stretch> stretches;
    double accuracy;  // of phi
    // of the rate against the layer's equation at phi, relative to the equation's scale
    double rate_accuracy = 1e-12;
};

class VaryingFlowsTest : public ::testing::TestWithParam<VaryingFlowsCase> {};

TEST_P(VaryingFlowsTest, ShareFollowsTheLayersEquation) {
    const VaryingFlowsCase c = GetParam();
    NewLayerShare layer(GROWTH);
    for (std::size_t i = 0; i < c.stretches.size(); ++i) {
        const double end = i + 1 < c.stretches.size() ? c.stretches[i + 1].tau_start : 0.5;
        layer.take_flows(c.stretches[i].tau_start, end, c.stretches[i].flows);
    }
    // Evaluated within the last stretch taken, as the run does, from its start on.
    const double from = c.stretches.back().tau_start;
    std::vector<double> taus;
    if (from > 0.0) taus.push_back(from);
    for (const double tau : {1e-9, 1e-4, 0.01, 0.1, 0.2, 0.3, 0.4, 0.5}) {
        if (tau > from) taus.push_back(tau);
    }
    const std::vector<double> expected = integrated_share(c.stretches, taus);
    for (std::size_t i = 0; i < taus.size(); ++i) {
        const double tau = taus[i];
        const NewLayerValue v = layer.at(tau);
        EXPECT_NEAR(v.share, expected[i], c.accuracy) << tau;
        EXPECT_GE(v.share, 0.0) << tau;
        EXPECT_LE(v.share, 1.0 + 1e-15) << tau;
        const NewLayerFlows& f = flows_at(c.stretches, tau);
        const double scale = std::abs(layer_rate(f, tau, 0.0)) + std::abs(layer_rate(f, tau, 1.0));
        EXPECT_NEAR(v.rate, layer_rate(f, tau, v.share), c.rate_accuracy * scale) << tau;
    }
}

NewLayerFlows flows(double inflow, double inflow_slope, double outflow, double outflow_slope,
                    double loss = 0.0, double loss_slope = 0.0) {
    return {inflow, inflow_slope, outflow, outflow_slope, loss, loss_slope};
}

INSTANTIATE_TEST_SUITE_P(
    Flows, VaryingFlowsTest,
    ::testing::Values(
        VaryingFlowsCase{"inflow_rising", {{0.0, flows(5e4, 2e5, 0.0, 0.0)}}, 1e-11},
        VaryingFlowsCase{"both_below_with_loss",
                         {{0.0, flows(3e5, -1e5, 1e5, 5e4, 0.05, 0.02)}}, 1e-11},
        VaryingFlowsCase{"strong_loss", {{0.0, flows(1e5, 0.0, 0.0, 0.0, 2.0, 0.0)}}, 1e-11},
        // lake water alone with a loss: (1 - e^-kh tau) / (kh tau), below 1
        VaryingFlowsCase{"loss_alone", {{0.0, flows(0.0, 0.0, 0.0, 0.0, 0.05, 0.0)}}, 1e-11},
        // the rate's quadrature, in panels over which Psi rises by about 2, meets the loss
        // slope's e^-2v there: good to about 1e-10 of the scale
        VaryingFlowsCase{"rising_loss_alone",
                         {{0.0, flows(0.0, 0.0, 0.0, 0.0, 0.0, 0.1)}}, 1e-11, 2e-10},
        // the inflow below stops: lake water alone renews a layer that holds less than 1
        VaryingFlowsCase{"inflow_then_none",
                         {{0.0, flows(1e5, 0.0, 0.0, 0.0)}, {0.2, flows(0.0, 0.0, 0.0, 0.0)}},
                         1e-10},
        VaryingFlowsCase{"inflow_then_outflow",
                         {{0.0, flows(2e5, 0.0, 0.0, 0.0)}, {0.3, flows(0.0, 0.0, 5e4, 0.0)}},
                         1e-10},
        // the exchange g - Qi turns upwards at tau = 0.125
        VaryingFlowsCase{"exchange_turns_up", {{0.0, flows(2e5, 1.6e6, 0.0, 0.0)}}, 1e-8},
        // the thermocline passes the outflow, then the inflow
        VaryingFlowsCase{"flow_case_changes",
                         {{0.0, flows(0.0, 0.0, 2e5, 0.0)},
                          {0.15, flows(3e5, 0.0, 2e5, 0.0)},
                          {0.35, flows(3e5, 0.0, 0.0, 0.0, 0.1, 0.0)}},
                         1e-10}),
    [](const auto& info) { return info.param.name; });

}  // namespace
