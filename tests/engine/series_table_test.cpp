// The series table: every one of the fourteen series has each of its facts, in
// SeriesIndex order; no control id serves two places; every button names its own series.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/series_table.h"

namespace {

bool starts_with(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}
bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Characters of the series graph's title and of its value axis title.
constexpr std::size_t GRAPH_TITLE_LENGTH = 40;
constexpr std::size_t AXIS_TITLE_LENGTH = 25;
// Characters of the title and unit texts of dialogs 105 and 118.
constexpr std::size_t CHILD_TEXT_LENGTH = 72;

TEST(SeriesTable, EverySeriesHasEachOfItsTextsInSeriesOrder) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        const SeriesFacts& facts = series_facts(s);
        SCOPED_TRACE("series " + std::to_string(s));
        EXPECT_EQ(facts.series, s);
        for (std::string_view text : {facts.monthly_title, facts.file_title, facts.long_unit}) {
            EXPECT_FALSE(text.empty());
            EXPECT_LE(text.size(), CHILD_TEXT_LENGTH);
        }
        EXPECT_FALSE(facts.short_unit.empty());
        EXPECT_TRUE(ends_with(facts.file_title, " Time Series File Entry")) << facts.file_title;
        EXPECT_TRUE(starts_with(facts.refusal_hint, "\nPossible errors are ")) << facts.refusal_hint;
        EXPECT_TRUE(ends_with(facts.refusal_hint, "non-numeric data") ||
                    ends_with(facts.refusal_hint, "before LD"))
            << facts.refusal_hint;
        EXPECT_FALSE(facts.graph_title.empty());
        EXPECT_LE(facts.graph_title.size(), GRAPH_TITLE_LENGTH);
        EXPECT_FALSE(facts.graph_unit.empty());
        EXPECT_LE(facts.graph_unit.size(), AXIS_TITLE_LENGTH);
        EXPECT_TRUE(starts_with(facts.report.month_label, " Error reading ")) << facts.report.month_label;
        EXPECT_TRUE(ends_with(facts.report.month_label, " for Month: ")) << facts.report.month_label;
        EXPECT_TRUE(starts_with(facts.report.rule_line, "  ")) << facts.report.rule_line;
        EXPECT_GT(facts.report.rule_line.size(), 2u);
        EXPECT_TRUE(ends_with(facts.report.entry_label, " dialog entry:  ")) << facts.report.entry_label;
    }
}

// Each control id of the table belongs to one series and one role: a row copied from
// its neighbour, or an id typed twice, shows here.
TEST(SeriesTable, EveryControlIdServesOnePlace) {
    std::map<int, std::string> owner;
    auto claim = [&](int id, const std::string& role) {
        ASSERT_GT(id, 1000) << role;
        const auto [place, fresh] = owner.emplace(id, role);
        EXPECT_TRUE(fresh) << id << " is both " << place->second << " and " << role;
    };
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        const SeriesFacts& facts = series_facts(s);
        const std::string series = "series " + std::to_string(s);
        claim(facts.enter_button, series + " Enter Data");
        if (facts.enter_series_button != 0) claim(facts.enter_series_button, series + " Enter Series");
        claim(facts.status_labels.current_data, series + " current data");
        claim(facts.status_labels.data_needed, series + " data needed");
        claim(facts.status_labels.entry_needed, series + " entry needed");
        for (int g = 0; g < 3; ++g) {
            claim(facts.grid_row.boxes[static_cast<std::size_t>(g)],
                  series + " grid box " + std::to_string(g + 1));
        }
        claim(facts.grid_row.status_label, series + " grid status");
        claim(facts.grid_row.series_data_label, series + " series data");
    }
    EXPECT_EQ(owner.size(), static_cast<std::size_t>(SERIES_COUNT) * 9 + 2);
}

// The one lookup from a button to its series: every "Enter Data" button, the two
// "Enter Series" buttons of the runtime VOC dialog (1151, 1089), and no other id.
TEST(SeriesTable, EveryButtonNamesItsSeriesAndNoOtherIdDoes) {
    for (int32_t s = 1; s <= SERIES_COUNT; ++s) {
        EXPECT_EQ(series_of_button(series_facts(s).enter_button), s);
    }
    EXPECT_EQ(series_of_button(1151), VOC_INPUT);
    EXPECT_EQ(series_of_button(1089), ATM_VOC_CONC);
    for (int32_t id : {0, 1064, 1162, 1055, 1084, 1232, 9999}) {
        EXPECT_FALSE(series_of_button(id).has_value()) << id;
    }
}

}  // namespace
