#pragma once
// The table of embedded template texts, generated from dialogs/*.dlg at build time.

namespace resources {

struct EmbeddedDialogText {
    int resource_id;
    const char* text;
};

extern const EmbeddedDialogText embedded_dialog_texts[];
extern const int embedded_dialog_text_count;

}  // namespace resources
