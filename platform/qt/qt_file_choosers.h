#pragma once
// The file chooser backend of the program: each chooser is a modal, non-native
// QFileDialog with one name filter per filter pair, opened on the name of the path
// buffer. A save chooser does not ask before an existing file is chosen: the program
// asks itself.

#include <QString>

#include "platform/file_choosers.h"

namespace platform {

class QtFileChoosers : public FileChooserBackend {
public:
    ChooserAnswer show_file_chooser(const FileChooserRequest& request) override;

    // The object name of the chooser's window.
    static QString chooser_object_name() { return QStringLiteral("file_chooser"); }
    // The name filter shown for one pair: the description followed by the pattern in
    // parentheses, unless the description already ends with it (in any case of letters).
    static QString name_filter(const FileFilter& filter);
};

}  // namespace platform
