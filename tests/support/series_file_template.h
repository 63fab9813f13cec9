#pragma once
// A template of the time-series data-file dialog 118, for the suites that do not build
// the program's own dialog templates: the controls that loading and graphing use.

#include <string_view>

namespace test_support {

inline constexpr std::string_view SERIES_FILE_TEMPLATE = R"(dialog 118 "Time Series Data File Entry" 600 412
edit 1164 "" 10 10 400 20
edit 1165 "" 10 40 200 20
static 1166 "" 10 70 200 20
static 1167 "" 10 100 400 60
button 1 "OK" 10 200 60 24 default
button 2 "Cancel" 80 200 60 24
button 1233 "Load Data File" 150 200 120 24
button 1232 "Graph Data" 280 200 120 24
)";

}  // namespace test_support
