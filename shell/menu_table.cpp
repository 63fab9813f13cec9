/*
 * Defines the menu bar as a constant table of 26 entries, built by three constexpr helpers (one
 * per entry kind), and appends one entry at a time to the installed windowing backend. The table's
 * order is the append order: each menu's title comes before its commands, and the menus run 1 to 5
 * from the left. Every entry is appended enabled and unchecked.
 */
#include "shell/menu_table.h"

#include "shell/file_commands.h"
#include "shell/run_commands.h"
#include "shell/setup/hydrographical_parameters.h"
#include "shell/setup/restore_defaults.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/time_series_setup.h"

namespace {

using platform::PredefinedCommand;

// A title has no routine and the NONE command, which does nothing when chosen.
constexpr MenuEntry title(int menu, std::string_view text) {
    return {menu, text, MenuEntryKind::TITLE, nullptr, PredefinedCommand::NONE};
}

// A program entry keeps NONE as its command; only the routine is used.
constexpr MenuEntry program(int menu, std::string_view text, MenuCommand routine) {
    return {menu, text, MenuEntryKind::PROGRAM, routine, PredefinedCommand::NONE};
}

constexpr MenuEntry platform_command(int menu, std::string_view text, PredefinedCommand command) {
    return {menu, text, MenuEntryKind::PLATFORM, nullptr, command};
}

}  // namespace

// The array is sized by MENU_ENTRY_COUNT, so adding an entry without raising that count fails to
// compile because there are too many initialisers.
const std::array<MenuEntry, MENU_ENTRY_COUNT> MENU_ENTRIES = {{
    title(1, "&File"),
    program(1, "&Read VOC Parameter File", on_read_parameter_file_menu),
    program(1, "&Write VOC Parameter File", on_write_parameter_file_menu),
    program(1, "&Save DOD Udoda results", on_save_results_menu),
    platform_command(1, "&Print...", PredefinedCommand::PRINT),
    program(1, "E&xit", on_exit_menu),
    title(2, "&Setup"),
    program(2, "&Time Series Setup", on_time_series_setup_menu),
    program(2, "&VOC Parameters", on_voc_parameters_menu),
    program(2, "Me&teorological Parameters", on_meteorological_parameters_menu),
    program(2, "&Hydrographical Parameters", on_hydrographical_parameters_menu),
    program(2, "&Runtime Parameters", on_runtime_parameters_menu),
    program(2, "Restore &Default Parameters", on_restore_defaults_menu),
    title(3, "&Run"),
    program(3, "&Start Model", on_start_model_menu),
    program(3, "&Pause Model", on_pause_model_menu),
    program(3, "&Continue After Pause", on_continue_model_menu),
    program(3, "S&top Model", on_stop_model_menu),
    title(4, "&Window"),
    platform_command(4, "&Full Screen", PredefinedCommand::FULL_SCREEN),
    platform_command(4, "&Size to Fit", PredefinedCommand::SIZE_TO_FIT),
    platform_command(4, "&Cascade", PredefinedCommand::CASCADE),
    platform_command(4, "&Tile", PredefinedCommand::TILE),
    platform_command(4, "&Arrange Icons", PredefinedCommand::ARRANGE_ICONS),
    title(5, "&Help"),
    platform_command(5, "&About DOD Udoda", PredefinedCommand::ABOUT),
}};

bool append_menu_entry(const MenuEntry& entry) {
    platform::WindowingBackend& windowing = platform::windowing();
    // TITLE and PLATFORM entries both go to the command overload; a title is simply given the NONE
    // command.
    switch (entry.kind) {
    case MenuEntryKind::TITLE:
        return windowing.append_menu_entry(entry.menu, platform::MENU_ENABLED, entry.text,
                                           PredefinedCommand::NONE);
    case MenuEntryKind::PLATFORM:
        return windowing.append_menu_entry(entry.menu, platform::MENU_ENABLED, entry.text,
                                           entry.command);
    case MenuEntryKind::PROGRAM:
        // PROGRAM leaves the switch for the final append, which wraps the function pointer in a
        // MenuRoutine that receives the check state.
        break;
    }
    return windowing.append_menu_entry(entry.menu, platform::MENU_ENABLED, entry.text,
                                       platform::MenuRoutine(entry.routine));
}
