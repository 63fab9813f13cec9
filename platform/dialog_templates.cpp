/*
 * Parses a line-based text description of a dialog into a DialogTemplate and caches parsed
 * templates by resource id. Each line is split into words, where a quoted text is one word with
 * backslash escapes resolved. Blank lines and lines whose first bare word starts with '#' are
 * skipped. The first statement must be "dialog ID CAPTION WIDTH HEIGHT". Each later statement is
 * either a control, named by its kind keyword, or an "item" line that adds an entry to a combo box
 * given earlier. install_dialog_templates sets the text lookup and empties the cache, and
 * find_dialog_template fills that cache on demand.
 */
#include "platform/dialog_templates.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>

namespace platform {

namespace {

// One statement split into its words; a quoted text is one word with its escapes resolved.
struct Word {
    std::string text;
    // Lets a quoted "-" or "12" be told apart from a bare one: quoted words are never ids, numbers
    // or flags.
    bool quoted = false;
};

bool split_words(std::string_view line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        // Carriage returns count as blanks, so lines ending in CR LF split the same as lines
        // ending in LF.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            while (i < line.size() && line[i] != '"') {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    char escaped = line[i++];
                    c = escaped == 'n' ? '\n' : escaped;
                }
                word.text += c;
            }
            if (i == line.size()) {
                error = "unterminated text";
                return false;
            }
            ++i;
        } else {
            // A bare word ends only at a blank, so a quote inside it, as in ab"c, is kept as an
            // ordinary character.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

// The whole text must be a decimal int: "12x", "+5", an empty text and any quoted word give none.
std::optional<int> to_number(const Word& word) {
    int value = 0;
    const char* end = word.text.data() + word.text.size();
    auto [ptr, ec] = std::from_chars(word.text.data(), end, value);
    if (word.quoted || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

const std::map<std::string_view, ControlKind>& control_kinds() {
    static const std::map<std::string_view, ControlKind> kinds = {
        {"button", ControlKind::PUSH_BUTTON}, {"checkbox", ControlKind::CHECK_BOX},
        {"radio", ControlKind::RADIO_BUTTON}, {"edit", ControlKind::EDIT},
        {"static", ControlKind::STATIC_TEXT}, {"groupbox", ControlKind::GROUP_BOX},
        {"combo", ControlKind::COMBO_BOX},
    };
    return kinds;
}

// Returns whether the flag applies to the control's kind; a false result makes the whole statement
// fail. Some fields are set even then, e.g. "right" on a button sets alignment before returning
// false.
bool apply_flag(std::string_view flag, ControlTemplate& control) {
    if (flag == "default") {
        control.is_default = control.kind == ControlKind::PUSH_BUTTON;
        return control.is_default;
    }
    if (flag == "auto") {
        control.switches_itself =
            control.kind == ControlKind::CHECK_BOX || control.kind == ControlKind::RADIO_BUTTON;
        return control.switches_itself;
    }
    if (flag.starts_with("group=")) {
        // A group flag needs a non-empty name and a radio button.
        control.radio_group = flag.substr(6);
        return control.kind == ControlKind::RADIO_BUTTON && !control.radio_group.empty();
    }
    const bool text_only = control.kind == ControlKind::STATIC_TEXT;
    if (flag == "wrap") return control.wraps = text_only;
    if (flag == "sunken") return control.sunken = text_only;
    if (flag == "mono") return control.fixed_pitch = true;
    if (flag == "right" || flag == "center") {
        control.alignment = flag == "right" ? TextAlignment::RIGHT : TextAlignment::CENTER;
        return text_only;
    }
    return false;
}

// "KIND ID TEXT X Y W H FLAGS..."
bool parse_control(const std::vector<Word>& words, ControlTemplate& control, std::string& error) {
    if (words.size() < 7 || !words[2].quoted) {
        error = "expected KIND ID \"TEXT\" X Y WIDTH HEIGHT";
        return false;
    }
    // at cannot throw here: parse_statement has already checked that the keyword is a known kind.
    control.kind = control_kinds().at(words[0].text);
    // Only a bare "-" marks a control without an id; ids given as numbers must be positive.
    if (words[1].text == "-" && !words[1].quoted) {
        control.id = NO_CONTROL_ID;
    } else if (auto id = to_number(words[1]); id && *id > 0) {
        control.id = *id;
    } else {
        error = "bad control id";
        return false;
    }
    control.text = words[2].text;
    // Words 3 to 6 give x, y, width and height in that order; a negative value is refused.
    int* places[] = {&control.x, &control.y, &control.width, &control.height};
    for (int k = 0; k < 4; ++k) {
        auto value = to_number(words[3 + k]);
        if (!value || *value < 0) {
            error = "bad place or size";
            return false;
        }
        *places[k] = *value;
    }
    for (std::size_t k = 7; k < words.size(); ++k) {
        if (words[k].quoted || !apply_flag(words[k].text, control)) {
            error = "flag '" + words[k].text + "' does not apply";
            return false;
        }
    }
    return true;
}

bool parse_dialog_line(const std::vector<Word>& words, DialogTemplate& result, std::string& error) {
    // Exactly five words are required; with any other count every field is missing and words[2] is
    // never read. The id may be any int.
    auto id = words.size() == 5 ? to_number(words[1]) : std::nullopt;
    auto width = words.size() == 5 ? to_number(words[3]) : std::nullopt;
    auto height = words.size() == 5 ? to_number(words[4]) : std::nullopt;
    if (!id || !words[2].quoted || !width || !height) {
        error = "expected dialog ID \"CAPTION\" WIDTH HEIGHT";
        return false;
    }
    result.resource_id = *id;
    result.caption = words[2].text;
    result.width = *width;
    result.height = *height;
    return true;
}

bool parse_item(const std::vector<Word>& words, DialogTemplate& result, std::string& error) {
    // The item must name, by id, a combo box declared on an earlier line; an item for an unknown
    // id or another kind is refused.
    auto id = words.size() == 3 && words[2].quoted ? to_number(words[1]) : std::nullopt;
    for (ControlTemplate& control : result.controls) {
        if (id && control.id == *id && control.kind == ControlKind::COMBO_BOX) {
            control.items.push_back(words[2].text);
            return true;
        }
    }
    error = "expected item ID \"TEXT\" after combo box ID";
    return false;
}

bool parse_statement(const std::vector<Word>& words, bool first, DialogTemplate& result,
                     std::set<int>& ids, std::string& error) {
    const std::string& keyword = words[0].text;
    // Makes "dialog" the first statement and only the first one.
    if (first != (keyword == "dialog")) {
        error = first ? "the first statement must be dialog" : "a second dialog statement";
        return false;
    }
    if (first) return parse_dialog_line(words, result, error);
    if (keyword == "item") return parse_item(words, result, error);
    if (words[0].quoted || !control_kinds().contains(keyword)) {
        error = "unknown statement '" + keyword + "'";
        return false;
    }
    ControlTemplate control;
    if (!parse_control(words, control, error)) return false;
    // Duplicate ids are refused, but any number of controls may share NO_CONTROL_ID.
    if (control.id != NO_CONTROL_ID && !ids.insert(control.id).second) {
        error = "control id " + std::to_string(control.id) + " given twice";
        return false;
    }
    result.controls.push_back(std::move(control));
    return true;
}

// lookup gives a template's text by resource id; read caches each template that has parsed and
// matched its id.
struct Registry {
    DialogTemplateLookup lookup;
    std::map<int, std::shared_ptr<const DialogTemplate>> read;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

// NO_CONTROL_ID is never found, since several controls may carry it; otherwise the first control
// with the id is returned.
const ControlTemplate* DialogTemplate::find(int control_id) const {
    if (control_id == NO_CONTROL_ID) return nullptr;
    for (const ControlTemplate& control : controls) {
        if (control.id == control_id) return &control;
    }
    return nullptr;
}

bool parse_dialog_template(std::string_view text, DialogTemplate& result, std::string& error) {
    // On failure, result keeps the statements parsed before the bad line.
    result = DialogTemplate();
    std::set<int> ids;
    int line_number = 0;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a final newline adds no empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line_number;
        std::vector<Word> words;
        std::string problem;
        bool ok = split_words(line, words, problem);
        // A comment line is skipped only if it splits cleanly, so a '#' line with an unclosed
        // quote is still an error.
        if (ok && (words.empty() || (!words[0].quoted && words[0].text.starts_with('#')))) {
            continue;
        }
        ok = ok && parse_statement(words, first, result, ids, problem);
        if (!ok) {
            error = "line " + std::to_string(line_number) + ": " + problem;
            return false;
        }
        first = false;
    }
    // Text holding only blanks and comments has no dialog statement.
    if (first) {
        error = "no dialog statement";
        return false;
    }
    return true;
}

void install_dialog_templates(DialogTemplateLookup lookup) {
    registry().lookup = std::move(lookup);
    // Emptying the cache makes each template be read again through the new lookup.
    registry().read.clear();
}

std::shared_ptr<const DialogTemplate> find_dialog_template(int resource_id) {
    Registry& reg = registry();
    if (auto it = reg.read.find(resource_id); it != reg.read.end()) return it->second;
    if (!reg.lookup) return nullptr;
    const std::string_view text = reg.lookup(resource_id);
    if (text.empty()) return nullptr;
    auto parsed = std::make_shared<DialogTemplate>();
    std::string error;
    // A template that fails to parse, or whose dialog id differs from the one asked for, is not
    // cached, so each later call reads and parses it again.
    if (!parse_dialog_template(text, *parsed, error) || parsed->resource_id != resource_id) {
        return nullptr;
    }
    reg.read[resource_id] = parsed;
    return parsed;
}

}  // namespace platform
