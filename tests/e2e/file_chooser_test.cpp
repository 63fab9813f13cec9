// The Qt file choosers: a modal, non-native QFileDialog with the filter pairs as name
// filters, the title and the initial name, answered as a user would answer it.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/qt/qt_file_choosers.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::ChooserKind;
using platform::ChooserResult;
using platform::FileChooserRequest;
using platform::QtFileChoosers;

// Shows the chooser and lets `act` answer it once it is the active modal window.
platform::ChooserAnswer show_and_answer(const FileChooserRequest& request,
                                        const std::function<void(QFileDialog&)>& act) {
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        watcher.stop();
        act(*chooser);
    });
    watcher.start();
    return QtFileChoosers().show_file_chooser(request);
}

FileChooserRequest parameter_request(ChooserKind kind, std::string initial_path) {
    FileChooserRequest request;
    request.kind = kind;
    request.filters = {{"Parameter File (*.PAR)", "*.par"}, {"All Files (*.*)", "*.*"}};
    request.title = "Read Parameter File";
    request.initial_path = std::move(initial_path);
    return request;
}

TEST(QtFileChooser, ShowsTitleFiltersAndInitialNameModallyAndNonNative) {
    test_support::TemporaryDirectory directory;
    const std::string initial = directory.file("last.par");
    QString title, selected_filter, selected_file, object_name;
    QStringList filters;
    bool native = true, modal = false, save = true, confirms = true;

    const auto answer = show_and_answer(parameter_request(ChooserKind::OPEN, initial),
                                        [&](QFileDialog& chooser) {
        title = chooser.windowTitle();
        object_name = chooser.objectName();
        filters = chooser.nameFilters();
        selected_filter = chooser.selectedNameFilter();
        selected_file = chooser.selectedFiles().value(0);
        native = !chooser.testOption(QFileDialog::DontUseNativeDialog);
        modal = chooser.windowModality() == Qt::ApplicationModal;
        save = chooser.acceptMode() == QFileDialog::AcceptSave;
        confirms = !chooser.testOption(QFileDialog::DontConfirmOverwrite);
        chooser.reject();
    });

    EXPECT_EQ(title, "Read Parameter File");
    EXPECT_EQ(object_name, QtFileChoosers::chooser_object_name());
    EXPECT_EQ(filters, QStringList({"Parameter File (*.PAR)", "All Files (*.*)"}));
    EXPECT_EQ(selected_filter, "Parameter File (*.PAR)");
    EXPECT_EQ(selected_file, QString::fromStdString(initial));
    EXPECT_FALSE(native);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(save);
    EXPECT_FALSE(confirms);
    EXPECT_EQ(answer.result, ChooserResult::CANCELLED);
    EXPECT_EQ(answer.error, platform::CHOOSER_NO_ERROR);
}

// Types `path` into the chooser's name field, as the user types it, and accepts it as the
// Open or Save button does. (QFileDialog::selectFile leaves the field as it is once the
// field has the focus, which a chooser shown a while gets.)
void type_name_and_accept(QFileDialog& chooser, const std::string& path) {
    auto* name_field = chooser.findChild<QLineEdit*>("fileNameEdit");
    if (name_field == nullptr) return chooser.reject();
    name_field->setText(QString::fromStdString(path));
    static_cast<QDialog&>(chooser).accept();
}

TEST(QtFileChooser, ASaveChooserReturnsTheNameTypedWithoutAskingToOverwrite) {
    test_support::TemporaryDirectory directory;
    const std::string existing = directory.file("results.dat");
    test_support::write_file_bytes(existing, "old");
    bool save = false;

    const auto answer = show_and_answer(parameter_request(ChooserKind::SAVE, ""),
                                        [&](QFileDialog& chooser) {
        save = chooser.acceptMode() == QFileDialog::AcceptSave;
        type_name_and_accept(chooser, existing);
    });

    EXPECT_TRUE(save);
    EXPECT_EQ(answer.result, ChooserResult::CHOSEN);
    EXPECT_EQ(answer.path, existing);
    EXPECT_EQ(test_support::read_file_bytes(existing), "old");
}

// The names the chooser's list shows, sorted and joined by blanks.
QStringList shown_names(const QListView& view) {
    QStringList names;
    const QModelIndex root = view.rootIndex();
    for (int row = 0; row < view.model()->rowCount(root); ++row) {
        names << view.model()->index(row, 0, root).data().toString();
    }
    names.sort();
    return names;
}

// The names the chooser lists in its directory once it lists `expected_count` of them:
// its file-system model reads the directory on a thread of its own, so the list is waited
// for (the GUI thread's events carried out meanwhile), up to a time limit.
std::string listed_names(QFileDialog& chooser, int expected_count) {
    auto* view = chooser.findChild<QListView*>("listView");
    if (view == nullptr) return "no list of files";
    const QDeadlineTimer limit(std::chrono::seconds(30));
    QStringList names = shown_names(*view);
    while (names.size() != expected_count && !limit.hasExpired()) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
        names = shown_names(*view);
    }
    return names.join(' ').toStdString();
}

// The user picks the filter from the chooser's list of file types.
void pick_filter(QFileDialog& chooser, int index) {
    auto* types = chooser.findChild<QComboBox*>("fileTypeCombo");
    if (types == nullptr) return;
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(types->itemText(index));
}

// "*.*" stands for any file, as it does for the user: a file without a dot in its name is
// listed under "All Files (*.*)", and only the pattern's files under the other pair.
TEST(QtFileChooser, TheAllFilesPairListsFilesWithoutADot) {
    test_support::TemporaryDirectory directory;
    for (const char* name : {"results", "setup.par", "run.dat"}) {
        test_support::write_file_bytes(directory.file(name), "x");
    }
    std::string first, all, again;
    show_and_answer(parameter_request(ChooserKind::OPEN, directory.file("setup.par")),
                    [&](QFileDialog& chooser) {
        first = listed_names(chooser, 1);
        pick_filter(chooser, 1);
        all = listed_names(chooser, 3);
        pick_filter(chooser, 0);
        again = listed_names(chooser, 1);
        chooser.reject();
    });
    EXPECT_EQ(first, "setup.par");
    EXPECT_EQ(all, "results run.dat setup.par");
    EXPECT_EQ(again, "setup.par");

    FileChooserRequest results = parameter_request(ChooserKind::SAVE, directory.file("results"));
    results.filters = {{"VOC data files (*.dat)", "*.dat"}, {"all files (*.*)", "*.*"}};
    results.filter_index = 2;
    show_and_answer(results, [&](QFileDialog& chooser) {
        all = listed_names(chooser, 3);
        chooser.reject();
    });
    EXPECT_EQ(all, "results run.dat setup.par");
}

TEST(QtFileChooser, NameFilterAddsThePatternUnlessTheDescriptionShowsIt) {
    struct Case {
        platform::FileFilter filter;
        const char* shown;
    };
    const Case cases[] = {
        {{"Parameter File (*.PAR)", "*.par"}, "Parameter File (*.PAR)"},
        {{"all files (*.*)", "*.*"}, "all files (*.*)"},
        {{"VOC data files", "*.dat"}, "VOC data files (*.dat)"},
        {{"Series (*.txt)", "*.dat"}, "Series (*.txt) (*.dat)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtFileChoosers::name_filter(c.filter), c.shown) << c.filter.description;
    }
}

}  // namespace
