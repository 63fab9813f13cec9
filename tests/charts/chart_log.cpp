/*
 * Turns the recording surface's "line" and "text" records back into numbers and strings, and
 * compares a whole log with its golden file.
 */
#include "tests/charts/chart_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace charts::testing {

std::vector<LoggedLine> logged_lines(const platform::RecordingSurface& surface) {
    std::vector<LoggedLine> lines;
    for (const std::string& record : surface.records("line")) {
        // substr(5) skips the five-character "line " prefix, which leaves the four coordinates.
        std::istringstream fields(record.substr(5));
        LoggedLine line{};
        fields >> line.x0 >> line.y0 >> line.x1 >> line.y1;
        lines.push_back(line);
    }
    return lines;
}

std::vector<LoggedText> logged_texts(const platform::RecordingSurface& surface) {
    std::vector<LoggedText> texts;
    for (const std::string& record : surface.records("text")) {
        std::istringstream fields(record.substr(5));
        LoggedText text{};
        fields >> text.x >> text.y;
        // The text runs from just after the first quote to just before the last character, which
        // is the closing quote: in text 760 412 "12.500" that is 12.500.
        const std::size_t open = record.find('"');
        text.text = record.substr(open + 1, record.size() - open - 2);
        texts.push_back(text);
    }
    return texts;
}

void expect_golden_log(const std::string& name, const std::string& log) {
    std::ifstream file(std::string(UDODA_TEST_DATA_DIR) + "/charts/" + name + ".log");
    std::stringstream golden;
    golden << file.rdbuf();
    if (log != golden.str()) {
        // The actual log is written out only on a mismatch, so a passing run leaves no artefact.
        std::ofstream(std::string(UDODA_ARTEFACT_DIR) + "/" + name + ".log") << log;
    }
    EXPECT_EQ(log, golden.str());
}

}  // namespace charts::testing
