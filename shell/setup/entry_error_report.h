#pragma once
// The entry error report of the set-up dialogs. An OK handler that finds a field it
// cannot take raises the field's flag in entry_error_flags and keeps the typed text
// beside it; the routine that showed the dialog then calls report_setup_entry_errors,
// which lists one group of lines per raised flag in the message window and shows one
// summary box, and shows the dialog again while a flag of its own is raised.
//
// Slots are numbered 1 to 12, as the dialogs number their fields and months:
// invalid(k) and text(k) address slot k; the arrays underneath are 0-based
// (entry_invalid[k - 1]).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t ENTRY_SLOT_COUNT = 12;
inline constexpr std::size_t ENTRY_TEXT_LENGTH = 72;  // characters of a kept text

struct EntryErrorFlags {
    std::array<bool, ENTRY_SLOT_COUNT> entry_invalid{};  // [k - 1]: slot k failed its rule
    // The twelve monthly values passed their own rules, but the series spread over the
    // 365 days failed its check.
    bool series_store_failed = false;
    // [k - 1]: the text typed into the field of slot k, blank-padded to
    // ENTRY_TEXT_LENGTH characters.
    std::array<std::string, ENTRY_SLOT_COUNT> entry_texts = blank_texts();

    // Slot k, 1 to 12. A slot outside 1 to 12 is a programming error.
    bool& invalid(int slot) { return entry_invalid.at(index_of(slot)); }
    bool invalid(int slot) const { return entry_invalid.at(index_of(slot)); }
    std::string& text(int slot) { return entry_texts.at(index_of(slot)); }
    const std::string& text(int slot) const { return entry_texts.at(index_of(slot)); }

    // Keeps a typed text in slot k, cut or blank-padded to ENTRY_TEXT_LENGTH.
    void keep_text(int slot, std::string_view typed);

    // Some slot of 1 to `last_slot` is raised.
    bool any_raised(int last_slot) const;

private:
    static std::size_t index_of(int slot) { return static_cast<std::size_t>(slot - 1); }
    static std::array<std::string, ENTRY_SLOT_COUNT> blank_texts();
};

// The one record, shared by every set-up dialog; GUI thread only.
extern EntryErrorFlags entry_error_flags;

// Every flag down and every text blank: the program-start value. For tests.
void reset_entry_error_flags();

// The report for a dialog resource id (102, 103, 110) or the Enter Data / Enter Series
// control id of a series: the caption " PARAMETER SETUP ERROR"; for an id with a block,
// the message window titled by the block and its lines for the raised flags; then
// message_window_open set and the box shown (0x30) with the block's summary text. An id
// without a block (112) opens no window and shows `summary`, the caller's text, in the
// box; an id with a block passes none. The flags are left as they were.
void report_setup_entry_errors(int32_t id, std::string_view summary = {});

// Closes the message window (nothing when it is not open) and clears
// run_control.message_window_open. Every set-up command calls it before its next window.
void close_message_window();
