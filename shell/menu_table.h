#pragma once
// The menu bar as one table: the 26 entries in the order they are appended, each with
// its menu (1 to 5, counted from the left) and what it does. The first entry of each
// menu is the menu's title.

#include <array>
#include <string_view>

#include "platform/windowing.h"

using MenuCommand = void (*)(bool checked);

enum class MenuEntryKind {
    TITLE,     // the menu's title; does nothing
    PROGRAM,   // calls the program's routine
    PLATFORM,  // runs the windowing run-time's own command
};

struct MenuEntry {
    int menu = 0;  // 1 = leftmost
    std::string_view text;
    MenuEntryKind kind = MenuEntryKind::TITLE;
    MenuCommand routine = nullptr;  // PROGRAM: the routine
    platform::PredefinedCommand command = platform::PredefinedCommand::NONE;  // PLATFORM
};

inline constexpr std::size_t MENU_ENTRY_COUNT = 26;
extern const std::array<MenuEntry, MENU_ENTRY_COUNT> MENU_ENTRIES;

// Appends the entry to the menu bar, enabled and unchecked; true on success.
bool append_menu_entry(const MenuEntry& entry);
