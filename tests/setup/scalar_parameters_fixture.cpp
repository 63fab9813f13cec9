/*
 * Wraps each scalar set-up and coefficient dialog test in the Setup menu fixture and resets the
 * series entry, scalar parameter and coefficient dialog records after both its set-up and its
 * tear-down. It also gives tests the texts of the boxes shown, with trailing blanks trimmed, and
 * each dialog showing's opening and closing snapshots.
 */
#include "tests/setup/scalar_parameters_fixture.h"

#include "platform/field_format.h"
#include "shell/setup/coefficient_dialogs.h"
#include "shell/setup/scalar_parameters.h"
#include "shell/setup/series_entry.h"

namespace setup_test {

namespace {

// The series entry's parent routines first: the scalar families attach theirs on top.
void reset_scalar_dialog_records() {
    reset_series_entry();
    reset_scalar_parameters();
    reset_coefficient_dialogs();
}

}  // namespace

void SetupDialogTest::SetUp() {
    SetupCommandTest::SetUp();
    reset_scalar_dialog_records();
}

void SetupDialogTest::TearDown() {
    SetupCommandTest::TearDown();
    // The reset runs again after the base tear-down, so entries made by one test do not carry into
    // the next.
    reset_scalar_dialog_records();
}

std::vector<std::string> SetupDialogTest::box_texts() {
    std::vector<std::string> texts;
    for (const platform::RecordedBox& box : scripted().boxes()) {
        texts.emplace_back(platform::trim_trailing_blanks(box.text));
    }
    return texts;
}

const platform::DialogSnapshot& SetupDialogTest::opened(std::size_t k) const {
    // at() throws when fewer than k+1 showings were recorded, so the test fails instead of reading
    // past the end.
    return dialogs().shown().at(k).opened;
}

const platform::DialogSnapshot& SetupDialogTest::closed(std::size_t k) const {
    return dialogs().shown().at(k).closed;
}

}  // namespace setup_test
