#pragma once
// The fixture of the hydrographical parameters tests: the Setup menu fixture (scripted
// windowing and dialogs, the program's templates, the data set as start-up leaves it)
// with the series entry's parent routines and the profile entry at program start too.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/day_table.h"
#include "platform/dialogs.h"
#include "platform/scripted/scripted_dialogs.h"
#include "tests/setup/setup_command_fixture.h"

namespace hydro_test {

// Both daily layer-volume tables, compared bit for bit.
struct VolumeTables {
    DayTable epilimnion;
    DayTable hypolimnion;

    static VolumeTables current();
    bool operator==(const VolumeTables& other) const;
};

class HydrographicalTest : public setup_test::SetupCommandTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The k-th showing (from 0) of dialog `resource_id`; nullptr when there is none.
    const platform::ScriptedDialogs::ShownDialog* shown(int resource_id, int k = 0);

    // Every record back to program start, then the data set as start-up leaves it.
    static void restore_start_up_data_set();

    // Sets every month of the lake-depth series and prepares it (and the mixed layer).
    static void set_monthly_lake_depths(const std::vector<double>& months);
};

// Dialog 119 loaded into a record of its own and filled from a work profile of n rows,
// for driving its two routines directly.
class ProfileDialogTest : public HydrographicalTest {
protected:
    void open_profile_dialog(int n);
    // Types the line into the combo's edit and presses "Enter Point".
    void enter_point(std::string_view line);
    // Enters every line, then presses OK.
    void enter_points_and_ok(const std::vector<std::string>& lines);

    std::string status() const;

    platform::Dialog dialog_;
};

}  // namespace hydro_test
