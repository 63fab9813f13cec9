#pragma once
// Start-up: the frame and its menu bar, and the program's main routine.

// On the GUI thread before the frame is shown: places the frame at (50, 50), 700 x 600
// px, and appends the menu entries of menu_table.h in order. False at the first append
// that fails; the later entries are then not appended.
bool set_up_frame_and_menus();

// On the program thread once the frame is shown: main_program_start_up, then stays idle,
// blocked, for the life of the process.
[[noreturn]] void main_program();

// The work of main_program before it idles: unlocked text input and output; the main
// window 80 x 28 cells, its configuration at the run-time's defaults and titled "Time
// Series of VOC Concentration"; the day numbers; the built-in series and profile, all
// fourteen series prepared onto the day table; the layer volumes; the About text.
void main_program_start_up();

// The five lines of the About box.
inline constexpr const char* ABOUT_TEXT =
    "DOD Udoda\n"
    "Version 1.0\n"
    "Simulates a volatile organic compound in a lake of two well-mixed layers,\n"
    "the epilimnion and the hypolimnion, with air-water gas exchange, mixing\n"
    "between the layers, inflow and outflow, and degradation in each layer.";
