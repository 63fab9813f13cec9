#include "shell/setup/time_series_setup.h"

void on_time_series_setup_menu(bool) {}
void on_time_series_setup_ok(platform::Dialog&, int, platform::DialogEvent) {}
void on_grid_step_click(platform::Dialog&, int, platform::DialogEvent) {}
