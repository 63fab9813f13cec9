#include "tests/e2e/x_display.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>

#include "tests/e2e/run_program_driver.h"

namespace e2e {

namespace {


constexpr int START_TIMEOUT_MS = 20000;
constexpr int STOP_TIMEOUT_MS = 10000;

// The standard output of `program` with `arguments`, once it has ended; nullopt when it
// could not be run or failed.
std::optional<QString> output_of(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment =
                                     QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(START_TIMEOUT_MS) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(STOP_TIMEOUT_MS)) {
        process.kill();
        process.waitForFinished(STOP_TIMEOUT_MS);
    }
}

// The number after `label` in xwininfo's output, or nullopt.
std::optional<int> field(const QString& output, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(output);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

}  // namespace

XDisplayWithWindowManager::XDisplayWithWindowManager(int width, int height) {
    start_server(width, height);
    if (running()) start_window_manager();
}

XDisplayWithWindowManager::~XDisplayWithWindowManager() {
    if (window_manager_) stop(*window_manager_);
    if (server_) stop(*server_);
}

// The server picks a display number that no other server holds and writes it to its
// standard output once it accepts clients.
void XDisplayWithWindowManager::start_server(int width, int height) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        error_ = "Xvfb is not installed: run scripts/install-deps.sh";
        return;
    }
    server_ = std::make_unique<QProcess>();
    server_->start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(width).arg(height),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && server_->waitForReadyRead(START_TIMEOUT_MS)) {
        number += server_->readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        error_ = "Xvfb did not start: " + server_->readAllStandardError().toStdString();
        return;
    }
    name_ = ":" + number.trimmed().toStdString();
}

// Runs once the window manager has announced itself on the root window.
void XDisplayWithWindowManager::start_window_manager() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        error_ = "openbox is not installed: run scripts/install-deps.sh";
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(name_));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config_home_.path().string()));
    window_manager_ = std::make_unique<QProcess>();
    window_manager_->setProcessEnvironment(environment);
    window_manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window_manager_->start(program, {});
    if (!window_manager_->waitForStarted(START_TIMEOUT_MS)) {
        error_ = "openbox could not be started";
        return;
    }
    const bool announced = wait_until(
        [&] {
            const std::optional<QString> check = output_of(
                QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                environment);
            return window_manager_->state() != QProcess::Running ||
                   (check && check->contains(QStringLiteral("window id")));
        },
        std::chrono::milliseconds(START_TIMEOUT_MS));
    if (!announced || window_manager_->state() != QProcess::Running) {
        error_ = "openbox did not start on " + name_;
    }
}

std::optional<XWindowState> x_window_state(unsigned long id) {
    const QString window = QStringLiteral("0x") + QString::number(id, 16);
    const std::optional<QString> info = output_of(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const std::optional<QString> extents =
        output_of(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info || !extents) return std::nullopt;
    const std::optional<int> x = field(*info, QStringLiteral("Absolute upper-left X"));
    const std::optional<int> y = field(*info, QStringLiteral("Absolute upper-left Y"));
    const std::optional<int> width = field(*info, QStringLiteral("Width"));
    const std::optional<int> height = field(*info, QStringLiteral("Height"));
    if (!x || !y || !width || !height) return std::nullopt;
    XWindowState state;
    state.viewable = info->contains(QStringLiteral("Map State: IsViewable"));
    state.client = QRect(*x, *y, *width, *height);
    state.whole = state.client;
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QRegularExpressionMatch frame =
        QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(*extents);
    if (frame.hasMatch()) {
        state.framed = true;
        state.whole = state.client.marginsAdded(QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                                                         frame.captured(2).toInt(), frame.captured(4).toInt()));
    }
    return state;
}

}  // namespace e2e
