#include "engine/model_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/day_table.h"
#include "engine/exchange.h"
#include "engine/flow_case_changes.h"
#include "engine/integrator_report.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/piecewise_integration.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "engine/run_fault.h"
#include "engine/scaled_model.h"
#include "engine/stratification_changes.h"
#include "platform/field_format.h"
#include "platform/numbers.h"
#include "platform/windowing.h"

ModelState model_state;
ResultsChart results_chart;

namespace {

// How often a paused run looks at `paused` again.
constexpr std::chrono::milliseconds PAUSE_POLL_INTERVAL{5};
// The forcing is smooth between consecutive half days (see piecewise_integration.h).
constexpr double FORCING_PIECE_DAYS = 0.5;
// Relative distance from the end of the run within which an output time is the end
// itself: a few units in the last place, what rounding of a decimal output step leaves.
constexpr double RUN_END_ROUNDING = 4.0 * 2.220446049250313e-16;
// The failure code of a run whose model stopped being sound (run_fault.h), reported as
// the driver reports its own failures (codes 1 to 7), in the mode the run passes the driver.
constexpr int MODEL_NOT_SOUND = 8;
constexpr int RUN_REPORT_MODE = 0;  // a fatal-error box
// Characters of each of the worker's message buffers.
constexpr std::size_t MESSAGE_BUFFER_LENGTH = 255;

ResultsPlotter results_plotter = nullptr;

// Evaluations of the model equations in the current or last run.
int64_t derivative_evaluations = 0;
// Right-hand sides held at 0 after the fault of the current or last run.
int64_t held_evaluations = 0;

// The driver's workspace: 5 rows by 7 columns.
IntegratorWorkspace driver_workspace(static_cast<int>(MODEL_STATE_SIZE));

// The output point before the current one, as plotted after any rescale.
struct PreviousPoint {
    double time = 0.0;                           // days
    std::array<double, CURVE_COUNT> values{};    // plotted units, curve order
};
PreviousPoint previous_point;

// k of the current output point. The output times are computed as k x output_step_days,
// never summed, so that they cannot drift from the multiples of the step.
int64_t output_index = 0;

// The worker builds its boxes here, never in the GUI thread's MessageBuffers, so that a
// refusal shown by the GUI thread at the same moment cannot garble them.
struct WorkerMessageBuffers {
    std::string caption;
    std::string text;
};
WorkerMessageBuffers worker_messages;

int show_worker_box(std::string_view text, std::string_view caption, int style) {
    worker_messages.text.assign(text.substr(0, MESSAGE_BUFFER_LENGTH));
    worker_messages.caption.assign(caption.substr(0, MESSAGE_BUFFER_LENGTH));
    return platform::windowing().message_box(worker_messages.text, worker_messages.caption,
                                             style);
}

// ug/L per mol/m^3.
double concentration_conversion() { return model_parameters.molecular_weight * 1000.0; }

// ---- Run set-up --------------------------------------------------------------------

void write_run_title() {
    platform::windowing().main_window_clear();
    platform::windowing().main_window_write_line(
        " " + platform::format_text(model_parameters.run_title, TITLE_LENGTH));
}

// The end of the run (days).
double run_end() { return model_parameters.total_time_years * 365.0; }

// The k-th output time (days): k x output_step_days, or the end of the run itself when
// that is within rounding of it.
double output_time(double k) {
    const double x_end = run_end();
    const double t = k * model_parameters.output_step_days;
    return std::abs(t - x_end) <= RUN_END_ROUNDING * x_end ? x_end : t;
}

// N: the run's output steps, x_end / output_step_days with the fraction dropped, one more
// when rounding left the quotient just below a step that ends the run; kept within what
// declared_ranges can count.
int32_t output_count(double x_end) {
    constexpr double LARGEST = std::numeric_limits<int32_t>::max() - 11;
    double n = std::trunc(x_end / model_parameters.output_step_days);
    if (!(n >= 0.0)) return 0;
    n = std::min(n, LARGEST);
    if (output_time(n + 1.0) == x_end) n += 1.0;
    return static_cast<int32_t>(n);
}

void fill_time_axis() {
    for (int32_t i = 1; i <= PLOT_POINT_SLOTS; ++i) {
        const double years = model_parameters.output_step_days * (i - 1) / 365.0;
        for (int32_t k = 1; k <= CURVE_COUNT; ++k) results_chart.plot_time(i, k) = years;
    }
}

void start_chart() {
    results_chart.stored_points = 0;
    results_chart.chart_drawn = false;
    results_chart.first_plot = true;
    previous_point = PreviousPoint{};
    output_index = 0;
}

// False when the user chose not to run without a results file. A file named earlier
// whose name no longer leads to it is told of and closed, and the run asks as without one.
bool prepare_results_output() {
    if (results_file.results_file_open && results_file_still_there()) {
        write_results_header();
        return true;
    }
    return show_worker_box("Model output will not be saved to data file\nContinue run?",
                           "Data Output Status", platform::MESSAGE_YES_NO) ==
           platform::ANSWER_YES;
}

// What a run has seen of its model's soundness, evaluation by evaluation.
struct SoundnessWatch {
    // The first evaluation whose exchange left its domain, or output point whose exchange
    // failed (its results line reads the exchange there): the run ends.
    std::optional<RunFault> fault;
    // The first evaluation whose values were not all finite, told when the run fails.
    std::optional<RunFault> non_finite;
    // Of the set-up the run starts with, which no change during a pause touches.
    ExchangeDomainCheck domain;

    void check_domain(double t) {
        if (!fault) fault = domain.fault(t);
    }
    void check_output_point(double t) {
        if (!fault) fault = exchange_fault(t);
    }
    void check_values(double t, std::span<const double> y, std::span<const double> f) {
        if (!non_finite) non_finite = non_finite_fault(t, y, f);
    }
    std::optional<RunFault> cause() const { return fault ? fault : non_finite; }
};

// After the integration: a run whose model stopped being sound shows the integrator's
// box, unless the driver has shown its own for a failure of its own, and a failed run
// then the box of its cause when one was seen. The run's code.
int report_run_end(int ifail, const SoundnessWatch& watch, bool state_lost) {
    const bool driver_reported = ifail != 0 && ifail != RKM_STOPPED_BY_OUTPUT;
    if ((watch.fault || state_lost) && !driver_reported) {
        ifail = report_integrator_error(RUN_REPORT_MODE, MODEL_NOT_SOUND, " RKMINT ");
    }
    const std::optional<RunFault> cause = watch.cause();
    if (ifail > 0 && cause) {
        show_worker_box(run_fault_text(*cause), "Model Status", platform::MESSAGE_EXCLAMATION);
    }
    return ifail;
}

// Integrates model_state from 0 to x_end in scaled form (scaled_model.h), so that the
// tolerance applies to every quantity relative to its own scale, and piece by piece
// between the half days where the forcing bends or jumps and the times where the flow
// case changes (flow_case_changes.h), with the hypolimnion's onset and end at half days
// treated as stratification_changes.h describes; the output handler and model_state see
// the state unscaled. The run ends, as an integrator failure with code MODEL_NOT_SOUND,
// at the first evaluation whose exchange leaves its domain, at the first output point
// whose exchange fails, and at the first output point whose state is not finite
// (run_fault.h); neither that point nor a later one is plotted or written. The driver's
// code, or MODEL_NOT_SOUND after its box.
int integrate_run(double x_end) {
    const StateScales scales = current_state_scales(model_state.c_epi());
    std::array<double, MODEL_STATE_SIZE> scaled{};
    scale_state(scales, model_state.values, scaled);
    SoundnessWatch watch;
    auto counted_model = [&watch](double t, std::span<double> y, std::span<double> f) {
        ++derivative_evaluations;
        watch.check_domain(t);
        compute_model_derivatives(t, y, f);
    };
    // Where the hypolimnion appears or vanishes (stratification_changes.h).
    StratificationChanges changes;
    auto lake_model = [&changes, &counted_model, &watch](double t, std::span<double> y,
                                                         std::span<double> f) {
        changes.evaluate(t, y, f, counted_model);
        watch.check_values(t, y, f);
    };
    // Once the run is to end, the state stands still until the next output point ends it.
    auto derivatives = [&scales, &lake_model, &watch](double t, std::span<double> z,
                                                      std::span<double> g) {
        if (!watch.fault) scaled_derivatives(scales, lake_model, t, z, g);
        if (watch.fault) {
            ++held_evaluations;
            std::fill(g.begin(), g.end(), 0.0);
        }
    };
    auto lake_output = [](double& t, std::span<const double> y) {
        std::array<double, MODEL_STATE_SIZE> state{};
        std::copy_n(y.begin(), MODEL_STATE_SIZE, state.begin());
        show_lake_state(t, state);
        return handle_output_point(t, state);
    };
    // The checks see the state unscaled, so that a cause is told in its own units.
    bool state_lost = false;
    auto checked_output = [&lake_output, &watch, &state_lost](double& t,
                                                              std::span<const double> y) {
        watch.check_output_point(t);
        if (watch.fault) return OutputAction::STOP;
        if (!all_finite(y)) {
            const std::array<double, MODEL_STATE_SIZE> no_rates{};
            watch.check_values(t, y, no_rates);
            state_lost = true;
            return OutputAction::STOP;
        }
        return lake_output(t, y);
    };
    auto output = [&scales, &checked_output](double& t, std::span<const double> z) {
        return scaled_output(scales, checked_output, t, z);
    };
    auto prepare_piece = [&scales, &changes](double first, double last, std::span<double> z) {
        PieceHolds holds;
        scaled_state_change(scales, z, [&](std::span<double> y) {
            const double c_hyp = y[C_HYP];
            holds = changes.prepare_piece(first, last, y);
            return y[C_HYP] != c_hyp;
        });
        return holds;
    };
    double x = 0.0;
    int ifail = RUN_REPORT_MODE;
    derivative_evaluations = 0;
    held_evaluations = 0;
    integrate_piecewise(x, x_end, FORCING_PIECE_DAYS, static_cast<int>(MODEL_STATE_SIZE), scaled,
                        model_parameters.tolerance, MIXED, derivatives, output,
                        driver_workspace, ifail, prepare_piece, next_flow_case_change);
    unscale_state(scales, scaled, model_state.values);
    return report_run_end(ifail, watch, state_lost);
}

void close_completed_results_file() {
    if (!results_file.results_file_open || !close_results_file()) return;
    show_worker_box(platform::trim_trailing_blanks(results_file.results_path),
                    "Closed Output File", platform::MESSAGE_EXCLAMATION);
}

// ---- Output points -----------------------------------------------------------------

// y as an output point shows it: a concentration below zero, the integration's
// round-off, as 0 (a value that is not a number is shown as it is).
std::array<double, MODEL_STATE_SIZE> shown_state(std::span<const double> y) {
    std::array<double, MODEL_STATE_SIZE> shown{};
    std::copy_n(y.begin(), MODEL_STATE_SIZE, shown.begin());
    for (const std::size_t c : {C_EPI, C_HYP}) {
        if (shown[c] <= 0.0) shown[c] = 0.0;
    }
    return shown;
}

// The plotted values of the three curves at t, in curve order.
std::array<double, CURVE_COUNT> plotted_values(double t, std::span<const double> y) {
    const double conv = concentration_conversion();
    const double scale = results_chart.y_scale;
    const double eq = equilibrium_concentration(t) * (conv * scale);
    const double hyp = scale * (conv * y[C_HYP]);
    const double epi = scale * (conv * y[C_EPI]);
    return {hyp, epi, eq};
}

void set_segment(double t, const std::array<double, CURVE_COUNT>& current, bool has_slot) {
    ResultsChart& chart = results_chart;
    chart.segment_x = {previous_point.time, t};
    for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
        const double value = current[static_cast<std::size_t>(k - 1)];
        chart.segment_value(k, 1) = previous_point.values[static_cast<std::size_t>(k - 1)];
        chart.segment_value(k, 2) = value;
        if (has_slot) chart.plot_value(chart.stored_points, k) = value;
    }
}

// Multiplies everything plotted by 0.1 (single).
void scale_down_plotted_values() {
    ResultsChart& chart = results_chart;
    const double factor = single(0.1f);
    chart.y_scale *= factor;
    chart.y_max *= factor;
    for (double& value : chart.segment_y) value *= factor;
    for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
        for (int32_t i = 1; i <= chart.stored_points; ++i) chart.plot_value(i, k) *= factor;
    }
}

// A curve above the axis top raises it to 1.5 times the largest value; a top of 10 or
// more takes one factor 0.1. Either way the next drawing redraws the whole chart.
void rescale_if_outgrown(const std::array<double, CURVE_COUNT>& current) {
    ResultsChart& chart = results_chart;
    const auto [hyp, epi, eq] = current;
    if (!(chart.y_max < eq || chart.y_max < hyp || chart.y_max < epi)) return;
    const double largest = std::max({eq, epi, hyp});
    if (largest > 0.0) chart.y_max = 1.5 * largest;
    if (chart.y_max >= 10.0) scale_down_plotted_values();
    chart.chart_drawn = false;
}

void plot_segment() {
    if (results_plotter != nullptr) {
        results_plotter(results_chart.segment_x, results_chart.segment_y, 2);
    }
}

// has_slot false: the point has no place in plot_points, so a full redraw from the
// stored points leaves it out, and its segment is drawn on top of that redraw.
void draw_segment(bool has_slot) {
    const bool full_redraw = !results_chart.chart_drawn;
    plot_segment();
    if (full_redraw && !has_slot) plot_segment();
    --results_chart.declared_ranges;
}

void remember_previous_point(double t) {
    previous_point.time = t;
    for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
        previous_point.values[static_cast<std::size_t>(k - 1)] =
            results_chart.segment_value(k, 2);
    }
}

// Parks the worker while the run is paused. The series graph may take the main window
// and the chart's records meanwhile, so a run that was parked redraws its chart in full.
// `paused` is tested again after `worker_parked` is cleared: a pause given while the
// worker was leaving sees either the flag still set and the worker parked again, or the
// flag cleared (both flags sequentially consistent).
void wait_while_paused() {
    if (!run_control.paused) return;
    do {
        run_control.worker_parked = true;
        while (run_control.paused) std::this_thread::sleep_for(PAUSE_POLL_INTERVAL);
        run_control.worker_parked = false;
    } while (run_control.paused);
    results_chart.chart_drawn = false;
}

void end_stopped_run() {
    show_worker_box("Run stopped by user", "Model Status", platform::MESSAGE_OK);
    run_control.setup_dialog_open = false;
    if (!results_file.results_file_open || !close_results_file()) return;
    show_worker_box("Closed data output file", " FILE I/O STATUS UPDATE ",
                    platform::MESSAGE_EXCLAMATION);
}

}  // namespace

void install_results_plotter(ResultsPlotter plotter) { results_plotter = plotter; }

int64_t run_derivative_evaluations() { return derivative_evaluations; }

int64_t run_held_evaluations() { return held_evaluations; }

void run_model_thread() { run_model(); }

void set_first_concentration_scale() {
    const DayTable& input = daily_forcing.daily_values(VOC_INPUT);            // kg/day
    const DayTable& epilimnion = daily_forcing.daily_epilimnion_volume;       // m^3
    const double a = *std::max_element(input.begin(), input.end());
    const double b = *std::min_element(epilimnion.begin(), epilimnion.end());
    const double mw = model_parameters.molecular_weight;
    double e = a * 333.0 / (b * mw);  // mol/m^3
    const double cs0 = equilibrium_concentration(0.0);
    // An infinite estimate (no epilimnion on some day) falls back on the equilibrium.
    if (e < cs0 || e == 0.0 || std::isinf(e)) e = single(1.3f) * cs0;
    double top = mw * 1000.0 * e;  // ug/L
    if (top < model_parameters.initial_concentration) {
        top = single(1.3f) * model_parameters.initial_concentration;
    }
    if (top > 0.0 && std::isfinite(top)) {
        const int n = static_cast<int>(std::trunc(std::log10(top)));
        results_chart.y_scale = n <= 0 ? std::pow(10.0, -n) : std::pow(single(0.1f), n);
    } else {
        results_chart.y_scale = 1.0;
        top = 1.0;
    }
    results_chart.y_max = top * results_chart.y_scale;
}

void run_model() {
    write_run_title();
    // The layer volumes of the depths and the profile that this run runs with, whatever
    // set-up step changed them last.
    LakeVol();
    const double x_end = run_end();
    results_chart.declared_ranges = output_count(x_end) + 10;
    fill_time_axis();
    set_first_concentration_scale();
    model_state = initial_model_state();
    start_chart();
    run_control.paused = false;
    if (!prepare_results_output()) run_control.running = false;
    if (run_control.running) {
        const int code = integrate_run(x_end);
        if (code == RKM_STOPPED_BY_OUTPUT) return;
        // A failed run has shown its boxes and is not reported as completed.
        if (code == 0) show_worker_box("Run completed", "Model Status", platform::MESSAGE_OK);
        run_control.running = false;
    } else {
        show_worker_box("Run stopped by user", "Model Status", platform::MESSAGE_OK);
    }
    run_control.setup_dialog_open = false;
    close_completed_results_file();
}

OutputAction handle_output_point(double& t, std::span<const double> y) {
    ResultsChart& chart = results_chart;
    const bool has_slot = chart.stored_points < PLOT_POINT_SLOTS;
    if (has_slot) ++chart.stored_points;
    const std::array<double, MODEL_STATE_SIZE> shown = shown_state(y);
    const std::array<double, CURVE_COUNT> current = plotted_values(t, shown);
    set_segment(t, current, has_slot);
    rescale_if_outgrown(current);
    if (t > 0.0) draw_segment(has_slot);
    if (results_file.results_file_open) write_results_line(t, shown);
    remember_previous_point(t);
    ++output_index;
    t = output_time(static_cast<double>(output_index));
    wait_while_paused();
    if (run_control.running) return OutputAction::CONTINUE;
    end_stopped_run();
    return OutputAction::STOP;
}

ModelState initial_model_state() {
    const double c0 = model_parameters.initial_concentration / concentration_conversion();
    ModelState state;
    state.v_epi() = epilimnion_volume(0.0);
    state.v_hyp() = hypolimnion_volume(0.0);
    state.c_epi() = c0;
    state.c_hyp() = c0;
    // The lake's amount of compound at time 0 (mol).
    state.voc_budget() = c0 * (state.v_epi() + state.v_hyp());
    return state;
}

void reset_model_run() {
    model_state = ModelState{};
    ResultsChart& chart = results_chart;
    chart.plot_points.fill(0.0);
    chart.stored_points = 0;
    chart.declared_ranges = 0;
    chart.y_scale = 0.0;
    chart.y_max = 0.0;
    chart.chart_drawn = false;
    chart.first_plot = false;
    chart.segment_x.fill(0.0);
    chart.segment_y.fill(0.0);
    previous_point = PreviousPoint{};
    output_index = 0;
    derivative_evaluations = 0;
    held_evaluations = 0;
    worker_messages = WorkerMessageBuffers{};
}

void reset_run_records() {
    reset_model_run();
    reset_results_file();
    reset_run_control();
}
