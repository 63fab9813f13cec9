/*
 * Defines the one shared RunControl, and a reset that clears each of its five flags.
 */
#include "engine/run_control.h"

RunControl run_control;

void reset_run_control() {
    run_control.running = false;
    run_control.paused = false;
    run_control.setup_dialog_open = false;
    run_control.worker_parked = false;
    run_control.message_window_open = false;
}
