#pragma once
// Helpers for tests that drive real Qt windows on the GUI thread (the test's thread):
// waiting while the event loop runs, and answering modal boxes and dialogs as a user
// would. Shared by the qt and e2e suites.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace gui_test {

// Runs the event loop until `done` holds; false when `timeout` passed first.
inline bool process_events_until(const std::function<bool()>& done,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

inline void process_events_for(std::chrono::milliseconds time) {
    process_events_until([] { return false; }, time);
}

struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
    bool on_gui_thread = false;
};

// Watches for the next message box that becomes the active modal window and presses
// `button` in it; what the box showed is kept in seen().
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button) : button_(button) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { try_answer(); });
        timer_.start(5);
    }
    const std::optional<SeenBox>& seen() const { return seen_; }
    bool answered() const { return seen_.has_value(); }

private:
    void try_answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        seen_ = SeenBox{box->text(),     box->windowTitle(),
                        box->icon(),     box->standardButtons(),
                        box->windowModality(), box->parentWidget(),
                        box->thread() == QApplication::instance()->thread()};
        timer_.stop();
        if (QAbstractButton* pressed = box->button(button_)) {
            pressed->click();
        } else {
            box->reject();
        }
    }

    QMessageBox::StandardButton button_;
    QTimer timer_;
    std::optional<SeenBox> seen_;
};

// Runs `raise` (which shows a box and returns its answer) on a worker thread while the
// event loop runs here; the answer, or 0 when the worker got none in time.
inline int answer_on_worker(const std::function<int()>& raise) {
    std::atomic<int> answer{0};
    std::thread worker([&answer, &raise] { answer = raise(); });
    process_events_until([&answer] { return answer.load() != 0; });
    if (answer.load() == 0) {
        worker.detach();  // still blocked: leave it, the test fails
    } else {
        worker.join();
    }
    return answer.load();
}

// Rejects the next modal dialog of type Dialog; its window title is kept in title().
template <class Dialog>
class DialogCanceller {
public:
    DialogCanceller() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            title_ = dialog->windowTitle();
            timer_.stop();
            dialog->reject();
        });
        timer_.start(5);
    }
    const std::optional<QString>& title() const { return title_; }

private:
    QTimer timer_;
    std::optional<QString> title_;
};

}  // namespace gui_test
