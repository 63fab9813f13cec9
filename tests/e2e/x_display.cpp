#include "tests/e2e/x_display.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/e2e/run_program_driver.h"

namespace e2e {

namespace {

constexpr int START_TIMEOUT_MS = 20000;
constexpr int STOP_TIMEOUT_MS = 10000;

// The standard output of `program` with `arguments`, once it has ended; nullopt when it
// could not be run or failed.
std::optional<QString> output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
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

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XConnection = std::unique_ptr<xcb_connection_t, Disconnect>;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t atom_named(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

// A window of its own, never mapped, that asks the window manager of its display for the
// frame it would give it (_NET_REQUEST_FRAME_EXTENTS), and sees whether the window
// manager has answered by setting _NET_FRAME_EXTENTS on it.
class FrameExtentsRequest {
public:
    explicit FrameExtentsRequest(const std::string& display) {
        int screen_number = 0;
        connection_.reset(xcb_connect(display.c_str(), &screen_number));
        if (xcb_connection_has_error(connection_.get()) != 0) return;
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_.get()));
        for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screen);
        root_ = screen.data->root;
        window_ = xcb_generate_id(connection_.get());
        xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.data->root_visual, 0, nullptr);
        request_ = atom_named(connection_.get(), "_NET_REQUEST_FRAME_EXTENTS");
        extents_ = atom_named(connection_.get(), "_NET_FRAME_EXTENTS");
    }

    bool connected() const { return window_ != XCB_WINDOW_NONE; }

    // Asks the window manager once more (to the root window, as a client message).
    void send() {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = request_;
        xcb_send_event(connection_.get(), 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_.get());
    }

    bool answered() {
        const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
            connection_.get(),
            xcb_get_property(connection_.get(), 0, window_, extents_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        return reply != nullptr && xcb_get_property_value_length(reply.get()) > 0;
    }

private:
    XConnection connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
};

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

// openbox announces itself on the root window (_NET_SUPPORTING_WM_CHECK) and takes over
// the mapping of new windows early in its start-up. The requests that reach it from then
// on are read into its queue by the round trips of the rest of its start-up, and they
// wait there until some later event wakes its main loop: a window mapped meanwhile stays
// unmapped. So openbox is ready only once it has answered a request sent after its
// start-up. The request is sent anew on each look, as one that came during the start-up
// waits in the queue with the rest.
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
    window_manager_->setProcessChannelMode(QProcess::MergedChannels);
    window_manager_->setStandardOutputFile(QString::fromStdString(window_manager_output_.file("openbox.txt")));
    window_manager_->start(program, {});
    if (!window_manager_->waitForStarted(START_TIMEOUT_MS)) {
        error_ = "openbox could not be started";
        return;
    }
    FrameExtentsRequest request(name_);
    if (!request.connected()) {
        error_ = "no connection to the X server on " + name_;
        return;
    }
    const bool ready = wait_until(
        [&] {
            if (request.answered() || !window_manager_runs()) return true;
            request.send();
            return false;
        },
        std::chrono::milliseconds(START_TIMEOUT_MS));
    if (!ready || !window_manager_runs()) {
        error_ = "openbox does not handle the requests of new windows on " + name_ + ": " + window_manager_report();
    }
}

bool XDisplayWithWindowManager::window_manager_runs() {
    // Without an event loop on this thread, the process learns of its end only when asked.
    return window_manager_->state() == QProcess::Running && !window_manager_->waitForFinished(0);
}

std::string XDisplayWithWindowManager::window_manager_report() {
    if (!window_manager_) return "openbox was not started";
    std::string report;
    if (window_manager_runs()) {
        report = "openbox still runs";
    } else if (window_manager_->exitStatus() == QProcess::CrashExit) {
        report = "openbox was ended by a signal";
    } else {
        report = "openbox ended with exit code " + std::to_string(window_manager_->exitCode());
    }
    return report + "; it printed:\n" + test_support::read_file_bytes(window_manager_output_.file("openbox.txt"));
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
