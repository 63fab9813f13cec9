#include "shell/start_up.h"

#include <condition_variable>
#include <mutex>
#include <string>

#include "charts/results_chart.h"
#include "engine/day_table.h"
#include "engine/lake_geometry.h"
#include "engine/model_data.h"
#include "engine/model_run.h"
#include "platform/dialog_templates.h"
#include "platform/windowing.h"
#include "resources/dialog_resources.h"
#include "shell/menu_table.h"

namespace {

constexpr int FRAME_LEFT = 50, FRAME_TOP = 50;       // px
constexpr int FRAME_WIDTH = 700, FRAME_HEIGHT = 600; // px
constexpr int MAIN_WINDOW_COLUMNS = 80, MAIN_WINDOW_ROWS = 28;
constexpr std::size_t TITLE_LENGTH = 80;
constexpr const char* MAIN_WINDOW_TITLE = "Time Series of VOC Concentration";

void configure_main_window() {
    platform::WindowingBackend& windowing = platform::windowing();
    windowing.set_main_window_size(MAIN_WINDOW_COLUMNS, MAIN_WINDOW_ROWS);
    platform::WindowConfig config;
    windowing.read_window_config(config);
    config.pixel_width = config.pixel_height = -1;
    config.text_columns = config.text_rows = -1;
    config.colours = config.font_size = -1;
    config.title = MAIN_WINDOW_TITLE;
    config.title.resize(TITLE_LENGTH, ' ');
    windowing.write_window_config(config);
}

void prepare_built_in_data_set() {
    fill_day_numbers();
    load_default_series_and_profile();
    prepare_all_daily_series();
    LakeVol();
}

// Blocks the calling thread for good. The lock and the condition are never destroyed,
// so that the process can end while the thread waits on them.
[[noreturn]] void stay_idle() {
    static auto* idle_mutex = new std::mutex;
    static auto* never_signalled = new std::condition_variable;
    std::unique_lock lock(*idle_mutex);
    for (;;) never_signalled->wait(lock);
}

// Joins the layers that may not include one another: the run draws through the results
// chart, and the dialog layer takes its templates from the program's resources.
void connect_subsystems() {
    install_results_plotter(plot_results);
    platform::install_dialog_templates(resources::dialog_template_text);
}

}  // namespace

bool set_up_frame_and_menus() {
    connect_subsystems();
    platform::windowing().set_frame_geometry(FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT);
    for (const MenuEntry& entry : MENU_ENTRIES) {
        if (!append_menu_entry(entry)) return false;
    }
    return true;
}

void main_program_start_up() {
    platform::windowing().set_unlocked_text_io();
    configure_main_window();
    prepare_built_in_data_set();
    platform::windowing().set_about_text(ABOUT_TEXT);
}

void main_program() {
    main_program_start_up();
    stay_idle();
}
