// The real program under the offscreen platform, driven through its menus: a parameter
// file read, a results file named, a run started and answered to its end; and a run
// paused, held, continued and stopped while the GUI stays responsive.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/model_data.h"
#include "engine/model_run.h"
#include "engine/results_file.h"
#include "engine/run_control.h"
#include "platform/dialogs.h"
#include "platform/field_format.h"
#include "platform/windowing.h"
#include "shell/run_commands.h"
#include "shell/setup/scalar_parameters.h"
#include "tests/e2e/qt_dialog_driver.h"
#include "tests/e2e/run_program_driver.h"
#include "tests/support/file_faults.h"
#include "tests/support/results_header.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::ANSWER_OK;

constexpr std::string_view READ_MENU = "&Read VOC Parameter File";
constexpr std::string_view SAVE_MENU = "&Save DOD Udoda results";

// The lines of a file, each without its CR LF.
std::vector<std::string> file_lines(const std::string& path) {
    return test_support::split_lines(test_support::read_file_bytes(path));
}

std::size_t file_size(const std::string& path) {
    return test_support::read_file_bytes(path).size();
}

// The built-in set-up as a parameter file with its own title and run length.
std::string parameter_file(std::string_view title, std::string_view run_years) {
    std::string text = test_support::read_file_bytes(UDODA_TEST_DATA_DIR "/files/default_setup.par");
    const std::string old_title = "Lake~Varnel~MTBE~Data;~Atmospheric~Equilibrium;~No~Boat~Input";
    std::string new_title(title);
    for (char& c : new_title) c = c == ' ' ? '~' : c;
    new_title.resize(old_title.size(), '~');
    text.replace(text.find(old_title), old_title.size(), new_title);
    const std::string years_label = " Total model runtime in years\r\n";
    const std::size_t years = text.find(years_label) + years_label.size();
    text.replace(years, 12, platform::blank_padded(run_years, 12));
    return text;
}

// The main window's pixel of a chart point in window units (10240 x 7680 on the chart's
// region, pixels (20, 30) to (620, 430)).
QPoint chart_pixel(double x, double y) {
    return {20 + static_cast<int>(std::floor(x * 601 / 10240)),
            30 + static_cast<int>(std::floor(y * 401 / 7680))};
}

// The pixel of stored point i of curve k, on the time axis of the run and the
// concentration axis up to the chart's top.
QPoint stored_point_pixel(int32_t i, int32_t k) {
    const double years = results_chart.plot_time(i, k) / model_parameters.total_time_years;
    const double value = results_chart.plot_value(i, k) / results_chart.y_max;
    return chart_pixel(1300 + 7640 * years, 6032 - 4784 * value);
}

// Whether the image holds `colour` within 1 px of `at`.
bool colour_near(const QImage& image, QPoint at, int colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixelIndex(at.x() + dx, at.y() + dy) == colour) return true;
        }
    }
    return false;
}

// Whether another curve passes within 4 px of stored point i of curve k, at the points
// drawn within 2 px of it across: a curve drawn later may cover it there.
bool crowded(int32_t i, int32_t k) {
    const QPoint at = stored_point_pixel(i, k);
    for (int32_t other = 1; other <= CURVE_COUNT; ++other) {
        if (other == k) continue;
        for (int32_t j = 1; j <= results_chart.stored_points; ++j) {
            const QPoint near = stored_point_pixel(j, other);
            if (std::abs(near.x() - at.x()) <= 2 && std::abs(near.y() - at.y()) <= 4) return true;
        }
    }
    return false;
}

// Every tenth stored point of each curve that no other curve crowds shows in the curve's
// colour: white hypolimnion, yellow epilimnion, magenta equilibrium.
void expect_curves_at_their_stored_points(const QImage& chart) {
    constexpr std::array<int, CURVE_COUNT> COLOURS{15, 14, 13};
    for (int32_t k = 1; k <= CURVE_COUNT; ++k) {
        const int colour = COLOURS[static_cast<std::size_t>(k - 1)];
        int checked = 0;
        for (int32_t i = 1; i <= results_chart.stored_points; i += 10) {
            if (crowded(i, k)) continue;
            ++checked;
            EXPECT_TRUE(colour_near(chart, stored_point_pixel(i, k), colour))
                << "curve " << k << " point " << i;
        }
        EXPECT_GE(checked, 10) << "curve " << k << " is crowded everywhere";
    }
}

class RunModelTest : public ::testing::Test {
protected:
    void SetUp() override { e2e::start_program_once(); }

    // Reads `text` as a parameter file and names the results file, through the menus.
    void read_set_up_and_name_results(const std::string& text) {
        read_set_up_and_name_results(text, results_path_);
    }
    void read_set_up_and_name_results(const std::string& text, const std::string& results) {
        test_support::write_file_bytes(parameter_path_, text);
        e2e::choose_menu(READ_MENU);
        e2e::choose_file("Read Parameter File", parameter_path_);
        e2e::answer_box("Parameter file read successfully", "Operation Status Report", ANSWER_OK);
        e2e::choose_menu(SAVE_MENU);
        e2e::choose_file("save model output to file", results);
        EXPECT_TRUE(e2e::wait_until_on_gui([] { return results_file.results_file_open; }));
    }

    // Starts the run and answers its end: "Run completed", the incomplete-results box with
    // `incomplete`, and the box that names the file.
    void run_to_the_incomplete_file_box(const std::string& incomplete) {
        e2e::choose_menu("&Start Model");
        e2e::answer_box("Run completed", "Model Status", ANSWER_OK);
        e2e::answer_box(incomplete, " FILE I/O ERROR", ANSWER_OK);
        e2e::answer_box(results_path_, "Closed Output File", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
    }

    // Reads `text` as a parameter file that the reader refuses, saves the frame as `picture`
    // while the error window and the box are up, and hands both to `check`.
    void read_refused_file(
        const std::string& text, const std::string& picture,
        const std::function<void(const e2e::TextWindowView&, const e2e::ModalWindow&)>& check) {
        test_support::write_file_bytes(parameter_path_, text);
        e2e::run_script([&] {
            e2e::choose_menu(READ_MENU);
            e2e::choose_file("Read Parameter File", parameter_path_);
            e2e::ModalWindow box;
            ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, box));
            const e2e::TextWindowView errors = e2e::text_window_view("PARAMETER FILE INPUT ERRORS");
            EXPECT_TRUE(e2e::frame_image().save(QString::fromStdString(picture)));
            ASSERT_TRUE(errors.open);
            check(errors, box);
            e2e::answer_box(box.text, box.title, ANSWER_OK);
        });
        platform::windowing().close_text_window(platform::MESSAGE_WINDOW_UNIT);  // as the next command does
    }

    // A results file in a folder of its own, which a test removes.
    std::string results_in_own_folder() {
        std::filesystem::create_directory(directory_.file("out"));
        return directory_.file("out/results.dat");
    }

    test_support::TemporaryDirectory directory_;
    const std::string parameter_path_ = directory_.file("lake.par");
    const std::string results_path_ = directory_.file("results.dat");
};

TEST_F(RunModelTest, ARunStartedFromTheMenusWritesEveryOutputPointAndDrawsItsChart) {
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Menu Driven Lake", "2.000"));
        e2e::choose_menu("&Start Model");
        e2e::answer_box("Run completed", "Model Status", ANSWER_OK);
        e2e::answer_box(results_path_, "Closed Output File", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
    });

    const std::vector<std::string> lines = file_lines(results_path_);
    ASSERT_EQ(lines.size(), 732u);  // the header and t = 0 to 730 days
    EXPECT_EQ(lines[0], test_support::WRITTEN_RESULTS_HEADER);
    EXPECT_EQ(lines[1].substr(0, 8), "    0.00");
    EXPECT_EQ(lines[731].substr(0, 8), "  730.00");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), RESULTS_LINE_LENGTH) << "line " << i + 1;
    }
    const std::vector<std::string> rows = e2e::main_window_rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], " Menu Driven Lake");

    const QImage chart = e2e::main_window_image();
    ASSERT_TRUE(chart.save(UDODA_ARTEFACT_DIR "/run_finished_chart.png"));
    ASSERT_EQ(results_chart.stored_points, 731);
    expect_curves_at_their_stored_points(chart);
    EXPECT_TRUE(e2e::frame_image().save(UDODA_ARTEFACT_DIR "/run_finished_frame.png"));
}

// Saves a picture of the box shown now, as `name` in the artefact directory.
void save_box_picture(const QString& name) {
    const bool saved = e2e::on_gui([&name] {
        QWidget* box = QApplication::activeModalWidget();
        return box != nullptr && box->grab().save(QString(UDODA_ARTEFACT_DIR) + "/" + name);
    });
    EXPECT_TRUE(saved) << name.toStdString();
}

TEST_F(RunModelTest, WaterAt70DegreesInSeptemberEndsTheRunWithTheBoxThatSaysWhy) {
    std::string text = parameter_file("Hot September", "1.000");
    const std::string temperatures = "   25.70   25.90   21.10";
    text.replace(text.find(temperatures), temperatures.size(), "   25.70   70.00   21.10");
    e2e::run_script([&] {
        read_set_up_and_name_results(text);
        e2e::choose_menu("&Start Model");
        e2e::ModalWindow integrator;
        ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, integrator));
        save_box_picture("run_failed_integrator_box.png");
        // The box shows the integrator's text without its trailing blanks.
        e2e::answer_box(platform::blank_padded(" Fatal error detected by routine:  RKMINT ", 50) +
                            " <> ifail =   8",
                        "Integrator error detected", ANSWER_OK);
        e2e::ModalWindow cause;
        ASSERT_TRUE(e2e::wait_for_modal(e2e::ModalWindow::Kind::MESSAGE_BOX, cause));
        save_box_picture("run_failed_cause_box.png");
        e2e::answer_box("Run ended at day 256.89:\n"
                        "the dynamic viscosity of water is -0.124527E-05 cP, not above 0,\n"
                        "with the water at 68.3223 deg-C.\n"
                        "Its cubic is above 0 only for water below 68.3222 deg-C.",
                        "Model Status", ANSWER_OK);
        e2e::answer_box(results_path_, "Closed Output File", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
    });
    const std::vector<std::string> lines = file_lines(results_path_);
    ASSERT_EQ(lines.size(), 258u);  // the header and days 0 to 256
    EXPECT_EQ(lines.back().substr(0, 8), "  256.00");
}

TEST_F(RunModelTest, ParameterFileErrorsShowWhollyInViewOnTopOfTheMainWindow) {
    std::string text = parameter_file("Hot Lake", "2.000");
    const std::string first_wind = "    2.070    2.190";
    text.replace(text.find(first_wind), first_wind.size(), "   -2.070    2.190");
    read_refused_file(text, UDODA_ARTEFACT_DIR "/parameter_file_errors_frame.png",
                      [](const e2e::TextWindowView& errors, const e2e::ModalWindow&) {
        EXPECT_TRUE(errors.visible.contains(errors.geometry))
            << "window at " << errors.geometry.x() << "," << errors.geometry.y() << " "
            << errors.geometry.width() << "x" << errors.geometry.height();
        EXPECT_TRUE(errors.on_top);
        ASSERT_FALSE(errors.lines.empty());
        EXPECT_EQ(errors.lines[0].rfind(" Error in Wind Speed Series:", 0), 0u) << errors.lines[0];
    });
}

// January's water at -15.01 deg C, every other month inside the range: the file is refused
// with the series' line, and the water temperatures held stay as they were.
TEST_F(RunModelTest, AMonthOutsideItsRangeAmongMonthsInsideIsRefusedWithItsSeriesLine) {
    std::string text = parameter_file("Cold Lake", "2.000");
    const std::string first_water = "   14.60   14.30";
    text.replace(text.find(first_water), first_water.size(), "  -15.01   14.30");
    const std::vector<double> held =
        e2e::on_gui([] { return forcing_series[WATER_TEMPERATURE].values; });
    read_refused_file(text, UDODA_ARTEFACT_DIR "/parameter_file_water_minus_15_01.png",
                      [](const e2e::TextWindowView& errors, const e2e::ModalWindow& box) {
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(platform::trim_trailing_blanks(errors.lines[0]), " Error in Surface Temperature Series:");
        EXPECT_EQ(box.text, "Errors in parameter file\nFILE NOT READ!!!!\nPlease check parameter file");
    });
    EXPECT_EQ(e2e::on_gui([] { return forcing_series[WATER_TEMPERATURE].values; }), held);
}

// Profile rows 28 m: 9.1e6 m^2, 14 m: -1 m^2, 0 m: -2 m^2, whose areas do not grow
// downwards: the file is refused with the profile's line, and the profile held stays.
TEST_F(RunModelTest, AProfileWithAreasBelowZeroIsRefusedWithItsLine) {
    std::string text = parameter_file("Negative Areas", "2.000");
    const std::string rows = "   2\r\n Depth (m)   :   Lake Area (sq. meters)\r\n"
                             "     28.00         9100000.00\r\n      0.00         9100000.00\r\n";
    text.replace(text.find(rows), rows.size(),
                 "   3\r\n Depth (m)   :   Lake Area (sq. meters)\r\n"
                 "     28.00         9100000.00\r\n     14.00              -1.00\r\n"
                 "      0.00              -2.00\r\n");
    const LakeProfile held = e2e::on_gui([] { return lake_profile; });
    read_refused_file(text, UDODA_ARTEFACT_DIR "/parameter_file_areas_below_zero.png",
                      [](const e2e::TextWindowView& errors, const e2e::ModalWindow& box) {
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(platform::trim_trailing_blanks(errors.lines[0]),
                  " Error in surface area profile.  Surface areas must be >=0");
        EXPECT_EQ(box.text, "Errors in parameter file\nFILE NOT READ!!!!\nPlease check parameter file");
    });
    EXPECT_TRUE(e2e::on_gui([] { return lake_profile; }) == held);
}

TEST_F(RunModelTest, PauseParksTheWorkerAtAnOutputPointAndContinueResumesIt) {
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Paused Lake", "27.000"));
        e2e::choose_menu("&Start Model");
        ASSERT_TRUE(e2e::wait_until([&] { return file_size(results_path_) > 0; }));
        EXPECT_TRUE(e2e::menu_opens("&File"));  // the GUI answers during the run

        e2e::choose_menu("&Pause Model");
        ASSERT_TRUE(e2e::wait_until([] { return run_control.paused.load(); }));
        // The worker reaches its next output point and parks there.
        ASSERT_TRUE(e2e::wait_until([] { return run_control.worker_parked.load(); }));
        const std::size_t parked_size = file_size(results_path_);
        EXPECT_TRUE(run_control.running);
        EXPECT_TRUE(e2e::menu_opens("&Run"));
        e2e::choose_menu("S&top Model");
        e2e::answer_box("Model is Paused\nContinue before stopping", "Window Error", ANSWER_OK);
        EXPECT_TRUE(run_control.worker_parked);
        EXPECT_EQ(file_size(results_path_), parked_size) << "the worker went on while paused";

        e2e::choose_menu("&Continue After Pause");
        EXPECT_TRUE(e2e::wait_until([&] { return file_size(results_path_) > parked_size; }));
        e2e::choose_menu("S&top Model");
        e2e::answer_box("Run stopped by user", "Model Status", ANSWER_OK);
        e2e::answer_box("Closed data output file", " FILE I/O STATUS UPDATE", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
    });

    const std::vector<std::string> lines = file_lines(results_path_);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_LT(lines.size(), 9857u) << "the run was not stopped";
    EXPECT_EQ(lines[0], test_support::WRITTEN_RESULTS_HEADER);
    EXPECT_EQ(lines.back().size(), RESULTS_LINE_LENGTH) << "the file ends with a whole line";
}

// Continue, and once the worker has left its output point, Pause and "&VOC Parameters" at
// once, all in one turn of the GUI thread: the worker's next output point redraws the
// whole chart, which needs the GUI thread, while the command waits for it to park.
void continue_then_pause_and_change_parameters() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            on_continue_model_menu(false);
            while (run_control.worker_parked) {
            }
            on_pause_model_menu(false);
            on_voc_parameters_menu(false);
        },
        Qt::QueuedConnection);
}

// "&VOC Parameters" right after Pause waits for the worker to reach its output point,
// whatever calls to the GUI thread the worker makes on its way, and opens dialog 116.
TEST_F(RunModelTest, VocParametersRightAfterPauseOpensTheRuntimeDialogEveryTime) {
    constexpr int TRIES = 20;
    constexpr int RUNTIME_VOC_DIALOG = 116;
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Paused Lake", "27.000"));
        e2e::choose_menu("&Start Model");
        ASSERT_TRUE(e2e::wait_until([&] { return file_size(results_path_) > 0; }));
        e2e::choose_menu("&Pause Model");
        ASSERT_TRUE(e2e::wait_until([] { return run_control.worker_parked.load(); }));
        // A worker that meets the new Pause before it leaves its output point parks there
        // again without a line; the others go on to the next point, drawing and writing.
        int went_on = 0;
        for (int i = 0; i < TRIES; ++i) {
            const std::size_t size_before = file_size(results_path_);
            continue_then_pause_and_change_parameters();
            ASSERT_TRUE(e2e::next_dialog(RUNTIME_VOC_DIALOG)) << "try " << i + 1;
            EXPECT_TRUE(run_control.worker_parked) << "try " << i + 1;
            if (file_size(results_path_) > size_before) ++went_on;
            e2e::click(RUNTIME_VOC_DIALOG, platform::DIALOG_CANCEL);
            ASSERT_TRUE(e2e::wait_until([] { return !run_control.setup_dialog_open; }));
        }
        EXPECT_GT(went_on, 0) << "no try met the worker on its way to the next point";
        ASSERT_TRUE(run_control.running) << "the run ended before the last try";
        e2e::choose_menu("&Continue After Pause");
        e2e::choose_menu("S&top Model");
        e2e::answer_box("Run stopped by user", "Model Status", ANSWER_OK);
        e2e::answer_box("Closed data output file", " FILE I/O STATUS UPDATE", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
    });
}

// Holds the process's file-size limit at `bytes` while it lives. Unlike
// test_support::FileSizeLimit it leaves SIGXFSZ alone: the program's own handling of it
// is under test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limited{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

// A results file that meets the file-size limit (as under prlimit --fsize) stops
// growing; the run goes on to its end and reports the lines that were not written.
TEST_F(RunModelTest, AFileSizeLimitEndsTheRunWithTheIncompleteFileBox) {
    constexpr std::size_t HEADER_BYTES = 273 + 2;
    constexpr std::size_t LINE_BYTES = RESULTS_LINE_LENGTH + 2;
    constexpr std::size_t LINES_THAT_FIT = 100;  // t = 0 to 99 days
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Limited Lake", "2.000"));
        const FileSizeLimit limit(HEADER_BYTES + LINES_THAT_FIT * LINE_BYTES);
        run_to_the_incomplete_file_box(" Results file is incomplete!\nWriting failed from time "
                                       "100.00 days\n631 lines were not written");
        EXPECT_TRUE(e2e::menu_opens("&File")) << "the program answers after the run";
    });

    const std::vector<std::string> lines = file_lines(results_path_);
    ASSERT_EQ(lines.size(), 1 + LINES_THAT_FIT);
    EXPECT_EQ(lines.back().substr(0, 8), "   99.00");
    EXPECT_EQ(lines.back().size(), RESULTS_LINE_LENGTH);
}

// The folder of the named results file is removed before Start: the run says where the
// file was and asks as a run without a results file does.
TEST_F(RunModelTest, AResultsFolderRemovedBeforeStartIsToldWithThePath) {
    const std::string results = results_in_own_folder();
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Vanished Lake", "2.000"), results);
        std::filesystem::remove_all(directory_.file("out"));
        e2e::choose_menu("&Start Model");
        e2e::answer_box(" Results file was removed since it was named!\n"
                        "No results can be written to\n" + results,
                        " FILE I/O ERROR", ANSWER_OK);
        e2e::answer_box("Model output will not be saved to data file\nContinue run?",
                        "Data Output Status", platform::ANSWER_NO);
        e2e::answer_box("Run stopped by user", "Model Status", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
    });
    EXPECT_FALSE(std::filesystem::exists(results));
}

// The folder is removed while the run is parked by Pause at an output point; after
// Continue and Stop the close says where the file was, in place of "Closed data output
// file".
TEST_F(RunModelTest, AResultsFolderRemovedDuringTheRunIsToldWithThePathAtTheClose) {
    const std::string results = results_in_own_folder();
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Vanishing Lake", "27.000"), results);
        e2e::choose_menu("&Start Model");
        ASSERT_TRUE(e2e::wait_until([&] { return file_size(results) > 0; }));
        e2e::choose_menu("&Pause Model");
        ASSERT_TRUE(e2e::wait_until([] { return run_control.worker_parked.load(); }));
        std::filesystem::remove_all(directory_.file("out"));
        e2e::choose_menu("&Continue After Pause");
        e2e::choose_menu("S&top Model");
        e2e::answer_box("Run stopped by user", "Model Status", ANSWER_OK);
        e2e::answer_box(" Results file was removed while it was written!\n"
                        "The results are not in\n" + results,
                        " FILE I/O ERROR", ANSWER_OK);
        EXPECT_TRUE(e2e::wait_until([] { return !run_control.running; }));
        EXPECT_TRUE(e2e::menu_opens("&File")) << "the program answers after the run";
    });
    EXPECT_FALSE(std::filesystem::exists(results));
}

// A device that fails at write-back (an injected failure of the flush to the disk): the
// run completes, the incomplete-results box tells that any line may be lost, and the
// file's name follows.
TEST_F(RunModelTest, AFailedFlushToTheDiskEndsTheRunWithTheIncompleteFileBox) {
    e2e::run_script([&] {
        read_set_up_and_name_results(parameter_file("Failing Disk Lake", "2.000"));
        const test_support::FailingFlush failing(EIO);
        run_to_the_incomplete_file_box(" Results file is incomplete!\nWriting to the disk failed "
                                       "at the close\nAny of the 732 lines written may be lost");
    });
    EXPECT_EQ(file_lines(results_path_).size(), 732u);
}

}  // namespace
