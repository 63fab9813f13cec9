#pragma once
// The fixture of the hydrographical parameters tests: scripted windowing and dialogs,
// the program's dialog templates, and the data set as start-up leaves it (built-in
// series and two-row profile, every series prepared, the layer volumes built).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/day_table.h"
#include "engine/model_data.h"
#include "platform/dialogs.h"
#include "platform/scripted/scripted_dialogs.h"
#include "tests/support/scripted_platform.h"

namespace hydro_test {

// Both daily layer-volume tables, compared bit for bit.
struct VolumeTables {
    DayTable epilimnion;
    DayTable hypolimnion;

    static VolumeTables current();
    bool operator==(const VolumeTables& other) const;
};

class HydrographicalTest : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::ScriptedDialogs& dialogs() { return dialogs_; }

    // The snapshot of the k-th dialog shown (from 0) of `resource_id`, when it closed.
    const platform::ScriptedDialogs::ShownDialog* shown(int resource_id, int k = 0) const;
    int times_shown(int resource_id) const;

    // The script left no fault and no showing unused.
    void expect_script_played();

    // Every record back to program start, then the data set as start-up leaves it.
    static void restore_start_up_data_set();

    // Sets every month of the lake-depth series and prepares it (and the mixed layer).
    static void set_monthly_lake_depths(const std::vector<double>& months);

private:
    platform::ScriptedDialogs dialogs_;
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
    void press_ok();

    std::string status() const { return std::string(dialog_.text(1235)); }

    platform::Dialog dialog_;
};

}  // namespace hydro_test
