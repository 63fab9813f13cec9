#pragma once
// Reading the recording surface's log in chart tests: line records as numbers, text
// records as positions and texts, and comparison with golden logs in tests/data/charts.

#include <string>
#include <vector>

#include "platform/scripted/recording_surface.h"

namespace charts::testing {

struct LoggedLine {
    double x0, y0, x1, y1;  // window units
};
std::vector<LoggedLine> logged_lines(const platform::RecordingSurface& surface);

struct LoggedText {
    double x, y;  // window units, upper-left corner
    std::string text;
};
std::vector<LoggedText> logged_texts(const platform::RecordingSurface& surface);

// Expects `log` to equal tests/data/charts/<name>.log, one record a line. When it
// differs, the actual one is written to <artefact dir>/<name>.log for review.
void expect_golden_log(const std::string& name, const std::string& log);

}  // namespace charts::testing
