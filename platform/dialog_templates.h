#pragma once
// Dialog templates: the controls of one dialog with their kinds, ids, texts and places,
// read from a small declarative text, and the registry the program installs at start-up
// to look templates up by resource id.
//
// Template text, one statement a line; '#' starts a comment line:
//
//   dialog ID "CAPTION" WIDTH HEIGHT
//   KIND ID "TEXT" X Y WIDTH HEIGHT [FLAG ...]
//   item ID "TEXT"                        an initial list item of combo box ID
//
// KIND is button, checkbox, radio, edit, static, groupbox or combo; ID is a number or
// '-' for a fixed text that the program never addresses. Places are pixels from the
// dialog's top left corner. In texts, \n is a line break, \" a quote and \\ a backslash.
// Flags:
//   default       the button that Enter presses
//   auto          a check box that switches itself, or a radio button that sets itself
//                 and clears the others of its group, when clicked
//   group=NAME    the radio group of a radio button
//   wrap          a static text broken into lines at blanks to fit its width
//   mono          the text in a fixed-pitch font
//   sunken        a static text in a sunken frame (a value display)
//   right, center the static text's alignment

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int NO_CONTROL_ID = -1;  // a fixed text or group box

enum class ControlKind {
    PUSH_BUTTON,
    CHECK_BOX,
    RADIO_BUTTON,
    EDIT,
    STATIC_TEXT,
    GROUP_BOX,
    COMBO_BOX,  // a drop-down combo box: an edit field with a list of items
};

enum class TextAlignment { LEFT, CENTER, RIGHT };

struct ControlTemplate {
    ControlKind kind = ControlKind::STATIC_TEXT;
    int id = NO_CONTROL_ID;
    std::string text;               // the initial text; "\n" breaks lines
    int x = 0;                      // px from the dialog's left edge
    int y = 0;                      // px from the dialog's top edge
    int width = 0;                  // px
    int height = 0;                 // px
    bool is_default = false;        // push button pressed by Enter
    bool switches_itself = false;   // check box or radio button with its own click state
    std::string radio_group;        // radio buttons of one group exclude each other
    bool wraps = false;             // static text broken at blanks to fit its width
    bool fixed_pitch = false;
    bool sunken = false;
    TextAlignment alignment = TextAlignment::LEFT;
    std::vector<std::string> items; // initial list of a combo box
};

struct DialogTemplate {
    int resource_id = 0;
    std::string caption;
    int width = 0;   // px
    int height = 0;  // px
    std::vector<ControlTemplate> controls;

    // The control with this id, or nullptr (NO_CONTROL_ID finds nothing).
    const ControlTemplate* find(int control_id) const;
};

// Reads a template text. On failure returns false and sets `error` to the line number
// and what is wrong with it; `result` is then unspecified.
bool parse_dialog_template(std::string_view text, DialogTemplate& result, std::string& error);

// The registry: a lookup that gives the template text of a resource id, or an empty
// text for an id it does not know. Installing a lookup drops the templates read before;
// dialogs already loaded keep theirs.
using DialogTemplateLookup = std::function<std::string_view(int resource_id)>;
void install_dialog_templates(DialogTemplateLookup lookup);
// The template of a resource id, read on first use; nullptr when the id is unknown, its
// text does not read, or the text names another id.
std::shared_ptr<const DialogTemplate> find_dialog_template(int resource_id);

}  // namespace platform
