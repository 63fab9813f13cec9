#pragma once
// The fixture of the files suite: a scripted windowing backend, the data set as start-up
// leaves it (defaults prepared onto the day tables, layer volumes built), a temporary
// directory for the test's files and the current directory put back afterwards.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/model_data.h"
#include "tests/support/scripted_platform.h"
#include "tests/support/temporary_directory.h"

namespace files_test {

// A copy of everything a parameter-file load may replace, to compare before and after.
struct SetUpSnapshot {
    ModelParameters parameters;
    ForcingSeriesTable series;
    LakeProfile profile;
    std::vector<double> day_tables;  // every series' day table and both volume tables

    static SetUpSnapshot take();
};

// Field-by-field comparison; a failure names the first member that differs. File status
// texts are left out where a loader changes them by design.
void expect_same_set_up(const SetUpSnapshot& expected, const SetUpSnapshot& actual,
                        bool compare_file_status = true);

class FilesTest : public test_support::ScriptedPlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string file(std::string_view name) const { return directory_.file(name); }
    std::string directory_text() const;  // the test directory with a trailing '/'
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

    test_support::TemporaryDirectory directory_;
    test_support::CurrentDirectoryGuard directory_guard_;
};

// Series s is to be read from a data file: its grid step (with points of 1.0 to match),
// directory and file name.
void take_series_from_file(int32_t s, int32_t grid_step, std::string_view directory, std::string_view name);
// The diffusivity as Wanninkhof's Schmidt-number polynomial, and the Ostwald solubility
// with coefficients of a real compound (the salinity as it was).
void use_wanninkhof_methods();

// The path of a fixture below tests/data/files.
std::string fixture_path(std::string_view name);
std::string fixture_text(std::string_view name);

using test_support::join_lines;
using test_support::split_lines;

// A series data file: a header line and `count` records "k value(k)".
std::string series_data_text(int count, double (*value)(int k));
std::string series_data_text(int count, double constant);

}  // namespace files_test
