// DOD Udoda: the Qt run-time starts the frame and its menus, then the main routine.
#include "platform/qt/qt_file_choosers.h"
#include "platform/qt/qt_runtime.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
    static platform::QtFileChoosers file_choosers;
    platform::install_file_chooser_backend(&file_choosers);
    platform::qt::run_program(argc, argv, {set_up_frame_and_menus, main_program});
}
