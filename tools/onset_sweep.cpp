// A measuring tool run by hand (not a benchmark of timings): whole runs of varied and
// random set-ups, for what a change of the run's numerics must keep.
//
//   onset_sweep files DIR   writes the results file of every set-up into DIR, to compare
//                           two builds byte for byte (cmp -s DIR1/x DIR2/x)
//   onset_sweep onsets      C(Hypol) over every onset piece at 0.01-day output against
//                           the largest and smallest C(Epil) from half a day before the
//                           onset to the piece's end and the share of lake water in the
//                           new layer; evaluations of each run
//   onset_sweep convergence [N]  tolerance 1e-8 against 1e-12 at 0.01-day output,
//                           relative to max(|C|, 1e-2 x the run's largest C), onset pieces
//                           apart (N random set-ups, 150 unless given)
//   onset_sweep margins [N] each margin and hold x 2^-10 and x 2^10: the results lines at
//                           0.01-day output whose time, C(Epil) or C(Hypol) moves
//
// The set-ups: the built-in one, a table of lakes with flows below the thermocline in each
// flow case, and random set-ups (fixed seeds) of flows at random heights, mixed-layer
// depths that mix the lake several times a year, profiles of two to four rows and, in
// half of them, a loss in the hypolimnion.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_equations.h"
#include "engine/model_run.h"
#include "engine/piecewise_integration.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "engine/stratification_changes.h"
#include "platform/field_format.h"
#include "platform/scripted/scripted_windowing.h"

namespace {

struct SetUp {
    std::string name;
    std::vector<double> inflow, inflow_height, outflow, outflow_height;  // monthly
    std::vector<double> mixed_layer_depth;                              // empty: built-in
    std::vector<std::vector<double>> profile;                           // empty: built-in
    double hypolimnion_loss = 0.0;                                      // 1/day
};

std::vector<double> every_month(double v) { return std::vector<double>(MONTHS_PER_YEAR, v); }

SetUp steady(std::string name, double in, double in_h, double out, double out_h) {
    return {std::move(name), every_month(in), every_month(in_h), every_month(out),
            every_month(out_h), {}, {}, 0.0};
}

std::vector<SetUp> table_lakes() {
    std::vector<SetUp> lakes;
    lakes.push_back({"built_in", {}, {}, {}, {}, {}, {}, 0.0});
    lakes.push_back(steady("bottom_in_top_out", 5e4, 0.0, 5e4, 28.0));
    lakes.push_back(steady("top_in_bottom_out", 5e4, 28.0, 5e4, 0.0));
    lakes.push_back(steady("bottom_in_bottom_out", 5e4, 0.0, 5e4, 0.0));
    lakes.push_back(steady("top_in_top_out", 5e4, 28.0, 5e4, 28.0));
    lakes.push_back(steady("strong_bottom_in", 2e6, 0.0, 2e6, 28.0));
    lakes.push_back(steady("strong_bottom_out", 2e6, 28.0, 2e6, 0.0));
    SetUp three = steady("mixed_three_times", 5e4, 0.0, 5e4, 28.0);
    three.mixed_layer_depth = {28, 6, 8, 28, 7, 9, 10, 28, 28, 12, 14, 28};
    lakes.push_back(three);
    SetUp three_both = steady("mixed_three_times_both_below", 1e5, 0.0, 4e4, 1.0);
    three_both.mixed_layer_depth = three.mixed_layer_depth;
    lakes.push_back(three_both);
    lakes.push_back({"four_row_profile_all_flow_cases",
                     {3e4, 5e4, 8e4, 1e5, 6e4, 4e4, 4e4, 3e4, 3e4, 3e4, 3e4, 3e4},
                     {0, 27, 27, 10, 10, 22, 22, 5, 5, 20, 0, 0},
                     {3e4, 5e4, 6e4, 8e4, 1e5, 5e4, 4e4, 3e4, 3e4, 3e4, 3e4, 3e4},
                     {28, 27, 10, 27, 10, 22, 5, 22, 5, 10, 28, 28},
                     {},
                     {{28.0, 9.1e6}, {20.0, 7.0e6}, {10.0, 4.0e6}, {0.0, 1.0e6}},
                     0.0});
    lakes.push_back(steady("short_flow_case", 2e6, 25.5, 2e6, 25.498));
    // Nothing flows below the thermocline at any onset: flows at the top, or an inflow at
    // the bottom only from March to October (the built-in lake mixes from November to
    // January).
    SetUp top = steady("top_flows_three_mixings_four_rows", 1e5, 28.0, 2e5, 28.0);
    top.mixed_layer_depth = three.mixed_layer_depth;
    top.profile = {{28.0, 9.1e6}, {20.0, 7.0e6}, {10.0, 4.0e6}, {0.0, 1.0e6}};
    lakes.push_back(top);
    SetUp later = steady("inflow_below_from_march", 5e4, 0.0, 5e4, 28.0);
    later.inflow = {0, 0, 5e4, 5e4, 5e4, 5e4, 5e4, 5e4, 5e4, 5e4, 0, 0};
    lakes.push_back(later);
    SetUp lossy = steady("bottom_in_with_loss", 5e4, 0.0, 5e4, 28.0);
    lossy.hypolimnion_loss = 0.05;
    lakes.push_back(lossy);
    return lakes;
}

// random_set_up(seed) with both flows at the top of the lake and no loss: nothing below
// the thermocline at any onset.
SetUp random_top_set_up(int seed);

SetUp random_set_up(int seed) {
    std::mt19937_64 rng(static_cast<std::uint64_t>(seed) * 7919u + 17u);
    auto uniform = [&rng](double a, double b) {
        return a + (b - a) * std::generate_canonical<double, 53>(rng);
    };
    SetUp s;
    s.name = "random_" + std::to_string(seed);
    for (int m = 0; m < MONTHS_PER_YEAR; ++m) {
        s.inflow.push_back(uniform(0.0, 3e5));
        s.inflow_height.push_back(uniform(0.0, 28.0));
        s.outflow.push_back(uniform(0.0, 3e5));
        s.outflow_height.push_back(uniform(0.0, 28.0));
        // about one month in three fully mixed
        s.mixed_layer_depth.push_back(uniform(0.0, 1.0) < 0.33 ? 28.0 : uniform(3.0, 26.0));
    }
    const int rows = 2 + static_cast<int>(uniform(0.0, 3.0));
    double area = 9.1e6;
    for (int r = 0; r < rows; ++r) {
        const double level = 28.0 * (rows - 1 - r) / (rows - 1);
        s.profile.push_back({level, area});
        area *= uniform(0.3, 1.0);
    }
    if (uniform(0.0, 1.0) < 0.5) s.hypolimnion_loss = uniform(0.001, 0.1);
    return s;
}

SetUp random_top_set_up(int seed) {
    SetUp s = random_set_up(seed);
    s.name = "random_top_" + std::to_string(seed);
    s.inflow_height = s.outflow_height = every_month(28.0);
    s.hypolimnion_loss = 0.0;
    return s;
}

void set_up(const SetUp& s) {
    reset_engine_data_set();
    reset_model_equations();
    reset_run_records();
    fill_day_numbers();
    load_default_series_and_profile();
    if (!s.inflow.empty()) {
        forcing_series[INFLOW_VOLUME].values = s.inflow;
        forcing_series[INFLOW_HEIGHT].values = s.inflow_height;
        forcing_series[OUTFLOW_VOLUME].values = s.outflow;
        forcing_series[OUTFLOW_HEIGHT].values = s.outflow_height;
    }
    if (!s.mixed_layer_depth.empty()) forcing_series[MIXED_LAYER_DEPTH].values = s.mixed_layer_depth;
    if (!s.profile.empty()) {
        lake_profile.points.clear();
        for (const auto& row : s.profile) lake_profile.points.push_back({row[0], row[1]});
        lake_profile.npoints = static_cast<int32_t>(lake_profile.points.size());
    }
    forcing_series[HYPOLIMNION_LOSS_RATE].values.assign(MONTHS_PER_YEAR, s.hypolimnion_loss);
    prepare_all_daily_series();
    LakeVol();
}

// ---- Concentrations at every output point, through the plotter -------------------

struct Series {
    std::vector<double> t, epi, hyp;  // days, mol/m^3
};
Series captured;

void capture(std::span<const double> x, std::span<const double> y, int32_t) {
    if (!captured.t.empty() && captured.t.back() == x[1]) return;  // drawn again after a redraw
    const double per_mol = results_chart.y_scale * model_parameters.molecular_weight * 1000.0;
    captured.t.push_back(x[1]);
    captured.hyp.push_back(y[3 * 1 + HYPOLIMNION_CURVE - 1] / per_mol);
    captured.epi.push_back(y[3 * 1 + EPILIMNION_CURVE - 1] / per_mol);
}

struct Run {
    Series series;
    int64_t evaluations;
};

Run run(platform::ScriptedWindowing& windowing, double years, double step, double tolerance) {
    model_parameters.total_time_years = years;
    model_parameters.output_step_days = step;
    model_parameters.tolerance = tolerance;
    captured = Series{};
    windowing.queue_answer(platform::ANSWER_YES);  // no results file
    run_control.running = true;
    run_model();
    windowing.recording_surface().clear_log();
    return {captured, run_derivative_evaluations()};
}

void write_file(platform::ScriptedWindowing& windowing, const std::string& path, double years,
                double step) {
    std::filesystem::remove(path);
    model_parameters.total_time_years = years;
    model_parameters.output_step_days = step;
    results_file.results_path = platform::blank_padded(path, RESULTS_PATH_LENGTH);
    open_results_file();
    run_control.running = true;
    run_model();
    windowing.recording_surface().clear_log();
}

// Onsets (half days where the tabulated hypolimnion volume starts to grow from 0).
std::vector<double> onsets(double years) {
    std::vector<double> found;
    const DayTable& v = daily_forcing.daily_hypolimnion_volume;
    for (int year = 0; year < static_cast<int>(years); ++year) {
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            if (v[i] <= 0.0 && v[i + 1] > 0.0) found.push_back(365.0 * year + i + 0.5);
        }
    }
    return found;
}

// The smallest share of lake water in the layer over [t0, t]: the lake water over the
// water entering at each instant, from the flows below the thermocline at that instant.
double lake_water_share(double t) {
    const double hh = thermocline_height(lake_depth(t), mixed_layer_depth(t));
    const double growth = daily_forcing.daily_hypolimnion_volume[static_cast<std::size_t>(
        std::fmod(std::floor(t + 0.5), 365.0))];  // V(k+1) with V(k) = 0, m^3/day
    const double in = inflow_height(t) <= hh ? inflow_rate(t) : 0.0;
    const double out = outflow_height(t) <= hh ? outflow_rate(t) : 0.0;
    const double lake = std::max(0.0, growth - in + out);
    return lake + in > 0.0 ? lake / (lake + in) : 1.0;
}

struct OnsetFigures {
    double above = -1e300;  // largest C(Hypol) / max C(Epil) - 1
    double below = -1e300;  // largest 1 - C(Hypol) / (min C(Epil) x share)
    int onsets = 0, over = 0, under = 0;
};

void check_onsets(const Series& s, double years, double step, OnsetFigures& f) {
    for (const double t0 : onsets(years)) {
        const double end = t0 + 0.5;
        double ce_max = 0.0, ce_min = 1e300;
        for (std::size_t i = 0; i < s.t.size(); ++i) {
            if (s.t[i] >= t0 - 0.5 - 1e-9 && s.t[i] <= end + 1e-9) {
                ce_max = std::max(ce_max, s.epi[i]);
                ce_min = std::min(ce_min, s.epi[i]);
            }
        }
        if (ce_max == 0.0) continue;
        ++f.onsets;
        double share = 1.0;
        bool over = false, under = false;
        for (std::size_t i = 0; i < s.t.size(); ++i) {
            if (!(s.t[i] > t0 + 1e-9 && s.t[i] <= end + 1e-9)) continue;
            share = std::min(share, lake_water_share(s.t[i] - 0.5 * step));
            share = std::min(share, lake_water_share(s.t[i]));
            const double above = s.hyp[i] / ce_max - 1.0;
            const double below = 1.0 - s.hyp[i] / (ce_min * share);
            f.above = std::max(f.above, above);
            f.below = std::max(f.below, below);
            over = over || above > 1e-4;
            under = under || below > 1e-4;
        }
        f.over += over;
        f.under += under;
    }
}

std::vector<SetUp> all_set_ups(int randoms) {
    std::vector<SetUp> all = table_lakes();
    for (int seed = 1; seed <= randoms; ++seed) all.push_back(random_set_up(seed));
    for (int seed = 1; seed <= randoms / 5; ++seed) all.push_back(random_top_set_up(seed));
    return all;
}

int files(platform::ScriptedWindowing& windowing, const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const SetUp& s : all_set_ups(150)) {
        set_up(s);
        write_file(windowing, dir + "/" + s.name + "_half.dat", 2.0, 0.5);
        set_up(s);
        write_file(windowing, dir + "/" + s.name + "_tenth.dat", 1.0, 0.1);
        if (s.name.rfind("random_", 0) != 0 || s.name.size() < 9 ||
            s.name.rfind("random_top_", 0) == 0) {
            set_up(s);
            write_file(windowing, dir + "/" + s.name + "_hundredth.dat", 0.3, 0.01);
        }
    }
    return 0;
}

int onset_figures(platform::ScriptedWindowing& windowing) {
    OnsetFigures table, random;
    int64_t evaluations = 0;
    for (const SetUp& s : all_set_ups(150)) {
        set_up(s);
        const bool lossless = s.hypolimnion_loss == 0.0;
        const Run r = run(windowing, 2.0, 0.01, 1e-8);
        evaluations += r.evaluations;
        OnsetFigures own;
        check_onsets(r.series, 2.0, 0.01, own);
        if (!lossless) own.below = -1e300, own.under = 0;
        OnsetFigures& sum = s.name.rfind("random_", 0) == 0 ? random : table;
        sum.above = std::max(sum.above, own.above);
        sum.below = std::max(sum.below, own.below);
        sum.onsets += own.onsets;
        sum.over += own.over;
        sum.under += own.under;
        std::printf("%-34s evaluations %9lld onsets %2d above %+.3e below %+.3e%s\n",
                    s.name.c_str(), static_cast<long long>(r.evaluations), own.onsets,
                    own.above, own.below, lossless ? "" : " (loss below)");
    }
    for (const auto& [name, f] : {std::pair{"table", table}, std::pair{"random", random}}) {
        std::printf("%s: onsets %d, above max C(Epil) by > 1e-4: %d (worst %+.3e), below "
                    "min C(Epil) x share by > 1e-4: %d (worst %+.3e)\n",
                    name, f.onsets, f.over, f.above, f.under, f.below);
    }
    std::printf("evaluations, all runs: %lld\n", static_cast<long long>(evaluations));
    return 0;
}

int convergence(platform::ScriptedWindowing& windowing, int randoms) {
    double worst = 0.0, worst_onset = 0.0;
    std::string where;
    for (const SetUp& s : all_set_ups(randoms)) {
        set_up(s);
        const Run reference = run(windowing, 1.0, 0.01, 1e-12);
        const Run loose = run(windowing, 1.0, 0.01, 1e-8);
        double largest = 0.0;
        for (std::size_t i = 0; i < reference.series.t.size(); ++i) {
            largest = std::max({largest, std::abs(reference.series.epi[i]),
                                std::abs(reference.series.hyp[i])});
        }
        const std::vector<double> starts = onsets(1.0);
        double own = 0.0, own_onset = 0.0, own_t = 0.0;
        const char* own_c = "";
        const std::size_t n = std::min(reference.series.t.size(), loose.series.t.size());
        for (std::size_t i = 0; i < n; ++i) {
            const double t = reference.series.t[i];
            const bool in_onset = std::any_of(starts.begin(), starts.end(), [t](double t0) {
                return t > t0 && t <= t0 + 0.5 + 1e-9;
            });
            for (const auto c : {&Series::epi, &Series::hyp}) {
                const double r = (reference.series.*c)[i], l = (loose.series.*c)[i];
                const double d = std::abs(l - r) / std::max(std::abs(r), 1e-2 * largest);
                if (d > own) own_t = t, own_c = c == &Series::epi ? "epi" : "hyp";
                own = std::max(own, d);
                if (in_onset) own_onset = std::max(own_onset, d);
            }
        }
        if (loose.series.t.size() != reference.series.t.size()) own = 1e300;
        std::printf("%-34s %.3e (onset pieces %.3e) evaluations %lld at %.2f %s\n",
                    s.name.c_str(), own, own_onset, static_cast<long long>(loose.evaluations),
                    own_t, own_c);
        if (own > worst) worst = own, where = s.name;
        worst_onset = std::max(worst_onset, own_onset);
    }
    std::printf("worst %.3e (%s), onset pieces %.3e\n", worst, where.c_str(), worst_onset);
    return 0;
}

std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> lines;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return lines;
    std::string line;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(static_cast<char>(c));
        }
    }
    std::fclose(file);
    return lines;
}

// Each margin and hold x 2^-10 and x 2^10: the results lines whose time, C(Epil) or
// C(Hypol) as printed moves, at 0.01-day output over a year.
int margins(platform::ScriptedWindowing& windowing, int randoms) {
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("udoda_margins_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    struct Change {
        const char* name;
        double* value;
        double factor;
    };
    const std::vector<Change> changes = {
        {"piece_end x 2^-10", &piece_end_margin_factor, 9.765625e-04},
        {"piece_end x 2^10", &piece_end_margin_factor, 1024.0},
        {"onset_hold x 2^-10", &stratification_change_holds.onset, 9.765625e-04},
        {"onset_hold x 2^10", &stratification_change_holds.onset, 1024.0},
        {"end_hold x 2^-10", &stratification_change_holds.end, 9.765625e-04},
        {"end_hold x 2^10", &stratification_change_holds.end, 1024.0}};
    int moved_total = 0;
    for (const SetUp& s : all_set_ups(randoms)) {
        set_up(s);
        write_file(windowing, dir + "/own.dat", 1.0, 0.01);
        const std::vector<std::string> own = lines_of(dir + "/own.dat");
        for (const Change& c : changes) {
            const double kept = *c.value;
            *c.value *= c.factor;
            set_up(s);
            write_file(windowing, dir + "/changed.dat", 1.0, 0.01);
            *c.value = kept;
            const std::vector<std::string> changed = lines_of(dir + "/changed.dat");
            int moved = changed.size() == own.size() ? 0 : 1000000;
            double largest = 0.0;  // relative move of a printed concentration
            for (std::size_t i = 1; i < std::min(own.size(), changed.size()); ++i) {
                if (own[i].substr(0, 36) == changed[i].substr(0, 36)) continue;
                ++moved;
                for (const std::size_t at : {std::size_t{8}, std::size_t{22}}) {
                    const double a = std::stod(own[i].substr(at, 14));
                    const double b = std::stod(changed[i].substr(at, 14));
                    if (a != b) largest = std::max(largest, std::abs(b - a) / std::abs(a));
                }
            }
            if (moved > 0) {
                std::printf("%-34s %-20s %d lines moved, largest %.2e\n", s.name.c_str(), c.name,
                            moved, largest);
            }
            moved_total += moved;
        }
    }
    std::printf("lines moved in all: %d (%zu lines a run)\n", moved_total,
                static_cast<std::size_t>(36501));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    platform::ScriptedWindowing windowing;
    platform::install_windowing_backend(&windowing);
    install_results_plotter(capture);
    int code = 2;
    if (args.size() == 2 && args[0] == "files") code = files(windowing, args[1]);
    if (args.size() == 1 && args[0] == "onsets") code = onset_figures(windowing);
    if (!args.empty() && args[0] == "margins") {
        code = margins(windowing, args.size() > 1 ? std::stoi(args[1]) : 30);
    }
    if (!args.empty() && args[0] == "convergence") {
        code = convergence(windowing, args.size() > 1 ? std::stoi(args[1]) : 150);
    }
    if (code == 2) std::fprintf(stderr, "usage: onset_sweep files DIR | onsets | convergence [N] | margins [N]\n");
    install_results_plotter(nullptr);
    platform::install_windowing_backend(nullptr);
    return code;
}
