/*
 * Shows a modal Qt file chooser built from a FileChooserRequest and returns the first chosen path.
 * Each request filter becomes one name filter string through name_filter, in request order, so the
 * 1-based filter_index selects by position. Whenever the selected filter is a "*.*" pair, at start
 * and on each filterSelected, the dialog's file model is widened to every name. A cancelled
 * chooser or an empty selection returns a default ChooserAnswer.
 */
#include "platform/qt/qt_file_choosers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStringList>

#include <string_view>

#include "platform/qt/texts.h"
#include "platform/vector_state.h"

namespace platform {

namespace {

using qt::to_qstring;

QStringList name_filters(const FileChooserRequest& request) {
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        filters << QtFileChoosers::name_filter(filter);
    }
    return filters;
}

// Qt matches the pattern "*.*" literally, which passes over every file without a dot in
// its name; the pattern means any file, so while such a pair is the selected filter the
// chooser lists every file.
void list_every_file_for_any_name_pattern(QFileDialog& dialog, const FileChooserRequest& request,
                                          const QString& selected_filter) {
    for (const FileFilter& filter : request.filters) {
        // The selected filter is a shown string, so the pair is found by rebuilding each pair's
        // string and comparing.
        if (filter.pattern != "*.*" || QtFileChoosers::name_filter(filter) != selected_filter) continue;
        // The model is looked up among the dialog's children; when none is found nothing changes.
        if (auto* files = dialog.findChild<QFileSystemModel*>()) files->setNameFilters({"*"});
    }
}

// Opens the chooser in the directory of the initial name, with that name typed in.
void show_initial_path(QFileDialog& dialog, const std::string& initial_path) {
    if (initial_path.empty()) return;
    const QFileInfo info(to_qstring(initial_path));
    // QFileInfo resolves a relative name against the process's current directory.
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

}  // namespace

QString QtFileChoosers::name_filter(const FileFilter& filter) {
    const QString description = to_qstring(filter.description);
    const QString pattern = to_qstring(filter.pattern);
    const QString shown_pattern = QStringLiteral("(") + pattern + QStringLiteral(")");
    // E.g. pattern "*.txt": the description "Text (*.TXT)" is kept as it is, while "Text" becomes
    // "Text (*.txt)".
    if (description.endsWith(shown_pattern, Qt::CaseInsensitive)) return description;
    return description + QStringLiteral(" ") + shown_pattern;
}

ChooserAnswer QtFileChoosers::show_file_chooser(const FileChooserRequest& request) {
    const UpperVectorStateClear clear_on_return;  // the chooser's painting leaves it in use
    // No parent widget; the application-modal setting below blocks every other window instead.
    QFileDialog dialog(nullptr, to_qstring(request.title));
    dialog.setObjectName(chooser_object_name());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setWindowModality(Qt::ApplicationModal);
    // AnyFile accepts a name that does not exist yet, for open choosers too.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(request.kind == ChooserKind::SAVE ? QFileDialog::AcceptSave
                                                           : QFileDialog::AcceptOpen);
    const QStringList filters = name_filters(request);
    dialog.setNameFilters(filters);
    const int index = request.filter_index - 1;
    // filter_index counts from 1; 0 or a number past the last filter leaves Qt's default choice.
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    list_every_file_for_any_name_pattern(dialog, request, dialog.selectedNameFilter());
    // The lambda holds references to dialog and request; both outlive the connection, which goes
    // with the dialog at the end of this function.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &request](const QString& selected) {
                         list_every_file_for_any_name_pattern(dialog, request, selected);
                     });
    show_initial_path(dialog, request.initial_path);

    ChooserAnswer answer;
    // Rejected: the answer keeps its default result and no path.
    if (dialog.exec() != QDialog::Accepted) return answer;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return answer;
    answer.result = ChooserResult::CHOSEN;
    // Only the first selected file is returned, converted to UTF-8.
    answer.path = chosen.front().toStdString();
    return answer;
}

}  // namespace platform
