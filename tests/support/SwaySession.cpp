/*
 * Builds a private Wayland desktop for a test, one program after another, and takes it down again.
 * The constructor checks that the programs exist, writes their configuration, then starts the bus,
 * the compositor, the bar and the VNC server in that order, putting each socket or display into
 * environment_ before a later program needs it. A step that fails leaves its reason in
 * unavailable_ and returns at once, so the steps after it do not run. The queries then go through
 * run(), which starts a short program with the same environment and user and hands back its
 * output.
 */
#include "SwaySession.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The unprivileged user of a session started by root: Debian's "nobody".
constexpr uid_t SESSION_UID = 65534;
constexpr gid_t SESSION_GID = 65534;
// How long a part of the session may take to come up on a loaded machine.
constexpr int START_MS = 30'000;

// %1 becomes the socket path that the constructor waits for and hands to clients as
// DBUS_SESSION_BUS_ADDRESS. The allow rules let a client own whichever name it asks for, as a
// tray's watcher has to.
const char* const BUS_CONFIG = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// One output, XWayland started with the compositor rather than at its first client, a plain
// desktop; sway's own defaults for everything else (borders and title bars included).
const char* const SWAY_CONFIG =
    R"(output HEADLESS-1 resolution %1x%2 position 0 0 bg #%3 solid_color
xwayland enable
)";

// A bar along the top with the tray alone, at the right end, as waybar's own configuration puts
// it.
const char* const WAYBAR_CONFIG = R"({"layer": "top", "position": "top", "height": %1,
 "modules-right": ["tray"], "tray": {"icon-size": 16, "spacing": 4}})";
// One flat colour without borders matters here: barShown() and trayItems() compare pixels with
// BAR_COLOUR exactly, and a theme's border would be taken for a tray item.
const char* const WAYBAR_STYLE = R"(* { border: none; border-radius: 0; min-height: 0;
    font-family: "DejaVu Sans"; font-size: 12px; }
window#waybar { background: #%1; }
)";

// Empty text succeeds as well, since write() then returns 0; a failed open or a negative result
// from write() is a failure. An existing file is truncated.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The mask drops the alpha byte, and the width of 6 with zero fill keeps leading zeros: 0xff336699
// gives "336699" and 0xff00000a would give "00000a". The configuration texts bring the #
// themselves.
QString hex(QRgb colour) {
    return QStringLiteral("%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

void collectWindows(const QJsonObject& node, qint64 pid, QList<QJsonObject>& windows) {
    // A node without a pid reads as -1, so outputs and workspaces do not match a real process.
    if (node.value(QLatin1String("pid")).toInteger(-1) == pid) {
        windows.append(node);
    }
    // sway lists floating windows under a key of their own; walking "nodes" alone would miss
    // dialogs and other floating windows.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            collectWindows(child.toObject(), pid, windows);
        }
    }
}

} // namespace

SwaySession::SwaySession() {
    // The effective user decides, since that is the one the child processes would run as.
    dropPrivileges_ = ::geteuid() == 0;
    QStringList programs{"sway",   "swaymsg", "swaybg", "Xwayland",
                         "waybar", "wayvnc",  "grim",   "dbus-daemon"};
    if (dropPrivileges_) {
        programs.append(QStringLiteral("setpriv"));
    }
    // The names are gathered before giving up, so one message lists everything that has to be
    // installed.
    QStringList missing;
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            missing.append(program);
        }
    }
    if (!missing.isEmpty()) {
        unavailable_ = QStringLiteral("not installed: %1").arg(missing.join(QLatin1String(", ")));
        return;
    }
    if (!prepareFolder()) {
        return;
    }
    // This one path goes into bus.conf, into the clients' bus address and into the wait for the
    // daemon, and the three must agree.
    const QString busSocket = folder_ + QStringLiteral("/bus");
    if (!writeFile(folder_ + QStringLiteral("/bus.conf"),
                   QString::fromLatin1(BUS_CONFIG).arg(busSocket)) ||
        !writeFile(folder_ + QStringLiteral("/sway.conf"), QString::fromLatin1(SWAY_CONFIG)
                                                               .arg(SCREEN.width())
                                                               .arg(SCREEN.height())
                                                               .arg(hex(DESKTOP_COLOUR))) ||
        !writeFile(folder_ + QStringLiteral("/waybar.json"),
                   QString::fromLatin1(WAYBAR_CONFIG).arg(BAR_HEIGHT)) ||
        !writeFile(folder_ + QStringLiteral("/waybar.css"),
                   QString::fromLatin1(WAYBAR_STYLE).arg(hex(BAR_COLOUR)))) {
        unavailable_ = QStringLiteral("cannot write the session's files in %1").arg(folder_);
        return;
    }

    environment_ = QProcessEnvironment::systemEnvironment();
    // Without this the programs could find the desktop that the test was started from.
    // WAYLAND_DISPLAY, SWAYSOCK and DISPLAY come back below with this session's values, once those
    // are known.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SWAYSOCK", "I3SOCK",
                             "QT_QPA_PLATFORM", "XAUTHORITY"}) {
        environment_.remove(QLatin1String(name));
    }
    // sway makes its IPC and Wayland sockets in this folder, which is where the loop below looks
    // for them.
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    environment_.insert(QStringLiteral("HOME"), folder_ + QStringLiteral("/home"));
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"),
                        folder_ + QStringLiteral("/home/config"));
    environment_.insert(QStringLiteral("XDG_CACHE_HOME"), folder_ + QStringLiteral("/home/cache"));
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), folder_ + QStringLiteral("/home/data"));
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=") + busSocket);
    // Keeps GTK programs such as waybar from looking for an accessibility bus.
    environment_.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));

    // The reference is to the process that the unique_ptr owns, not to the vector's slot, so it
    // stays valid when later daemons make the vector grow.
    auto& bus = *daemons_.emplace_back(std::make_unique<QProcess>());
    if (!startDaemon(bus, QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + folder_ + QStringLiteral("/bus.conf"),
                      QStringLiteral("--nofork")},
                     busSocket, QStringLiteral("bus"))) {
        return;
    }

    // A copy, so that the wlroots settings reach sway alone and not the clients. They choose the
    // headless back end and the software renderer, and let sway start without an input device.
    QProcessEnvironment compositor = environment_;
    compositor.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    compositor.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    compositor.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    // startDaemon() does not fit here: it waits for a socket whose path is known beforehand, while
    // sway puts its process number into the name of its IPC socket.
    auto& sway = *daemons_.emplace_back(std::make_unique<QProcess>());
    sway.setProcessEnvironment(compositor);
    sway.setProcessChannelMode(QProcess::MergedChannels);
    sway.setStandardOutputFile(folder_ + QStringLiteral("/sway.log"));
    const QStringList swayCommand = asSessionUser(
        QStringLiteral("sway"), {QStringLiteral("-c"), folder_ + QStringLiteral("/sway.conf")});
    sway.start(swayCommand.first(), swayCommand.mid(1));
    sway.waitForStarted(START_MS);
    QString waylandDisplay;
    // Ends when both sockets are there, when sway exits, or after 600 pauses of 50 ms (START_MS).
    // An early exit is noticed at once instead of after the full wait.
    for (int waited = 0; waited < START_MS && sway.state() == QProcess::Running &&
                         (swaySocket_.isEmpty() || waylandDisplay.isEmpty());
         waited += 50) {
        const QDir runtime(runtime_);
        // Sockets are listed under QDir::System; the usual file filter leaves them out.
        const QStringList ipc =
            runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        // The single ? matches "wayland-1" but not the lock file "wayland-1.lock" beside it.
        const QStringList wayland = runtime.entryList({QStringLiteral("wayland-?")}, QDir::System);
        // Both names are stored in the same round or neither is, so a filled swaySocket_ means
        // that waylandDisplay is filled too.
        if (!ipc.isEmpty() && !wayland.isEmpty()) {
            swaySocket_ = runtime_ + QLatin1Char('/') + ipc.first();
            waylandDisplay = wayland.first();
        }
        QTest::qWait(50);
    }
    if (sway.state() != QProcess::Running || swaySocket_.isEmpty()) {
        unavailable_ =
            QStringLiteral("sway did not start: %1").arg(logTail(QStringLiteral("sway")));
        return;
    }
    // From here on run() reaches this compositor: swaymsg finds it through SWAYSOCK, grim through
    // WAYLAND_DISPLAY.
    environment_.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    environment_.insert(QStringLiteral("SWAYSOCK"), swaySocket_);

    // XWayland's display, as sway hands it to the programs it starts.
    const QString displayFile = folder_ + QStringLiteral("/display");
    // swaymsg returns once sway has accepted the command, not when the command has ended, hence
    // the wait for the file below. The result is not looked at, because a failure shows as a
    // display that stays empty.
    run(QStringLiteral("swaymsg"),
        {QStringLiteral("exec"), QStringLiteral("printenv DISPLAY > ") + displayFile});
    for (int waited = 0; waited < START_MS && display_.isEmpty(); waited += 50) {
        QFile file(displayFile);
        if (file.open(QIODevice::ReadOnly)) {
            // The shell creates the file before printenv fills it, so an empty read means trying
            // again, not failure.
            display_ = QString::fromUtf8(file.readAll()).trimmed();
        }
        if (display_.isEmpty()) {
            QTest::qWait(50);
        }
    }
    if (display_.isEmpty()) {
        unavailable_ = QStringLiteral("sway named no XWayland display");
        return;
    }
    environment_.insert(QStringLiteral("DISPLAY"), display_);

    // waybar opens no socket to wait for, so the screen itself tells when it is ready. It starts
    // after the bus and the compositor because it needs both.
    auto& waybar = *daemons_.emplace_back(std::make_unique<QProcess>());
    waybar.setProcessEnvironment(environment_);
    waybar.setProcessChannelMode(QProcess::MergedChannels);
    waybar.setStandardOutputFile(folder_ + QStringLiteral("/waybar.log"));
    const QStringList waybarCommand = asSessionUser(
        QStringLiteral("waybar"), {QStringLiteral("-c"), folder_ + QStringLiteral("/waybar.json"),
                                   QStringLiteral("-s"), folder_ + QStringLiteral("/waybar.css")});
    waybar.start(waybarCommand.first(), waybarCommand.mid(1));
    waybar.waitForStarted(START_MS);
    // The bar counts as shown when (2, 2) has its colour and (2, 32), just below its 30 rows, has
    // the desktop's. The left end is used because the tray sits at the right. The second pixel
    // also shows that the background is drawn and that the bar is no taller than BAR_HEIGHT, on
    // which trayItems() relies.
    const auto barShown = [this] {
        const QImage screen = screenshot();
        return !screen.isNull() && screen.pixel(2, 2) == BAR_COLOUR &&
               screen.pixel(2, BAR_HEIGHT + 2) == DESKTOP_COLOUR;
    };
    for (int waited = 0; waited < START_MS && waybar.state() == QProcess::Running && !barShown();
         waited += 100) {
        QTest::qWait(100);
    }
    // The loop also ends when the time is up, so a fresh screenshot decides.
    if (waybar.state() != QProcess::Running || !barShown()) {
        unavailable_ = QStringLiteral("waybar did not show its bar: %1")
                           .arg(logTail(QStringLiteral("waybar")));
        return;
    }

    // The VNC server comes last, as it is itself a client of the running compositor.
    const QString vncSocket = folder_ + QStringLiteral("/vnc");
    auto& vnc = *daemons_.emplace_back(std::make_unique<QProcess>());
    if (!startDaemon(vnc, QStringLiteral("wayvnc"), {QStringLiteral("--unix-socket"), vncSocket},
                     vncSocket, QStringLiteral("wayvnc"))) {
        return;
    }
    // A failed handshake makes the whole session unavailable, although its programs run: the tests
    // could not click or type in it.
    if (!input_.connectTo(vncSocket)) {
        unavailable_ = input_.error();
    }
}

// Also right after a constructor that gave up halfway, as daemons_ then holds just the processes
// tried so far.
SwaySession::~SwaySession() {
    stop();
}

// Sets folder_ and runtime_ and must come before anything that writes a file or a log. On false
// the reason is in unavailable_.
bool SwaySession::prepareFolder() {
    const QString envDir = qEnvironmentVariable("PELLUM_TEST_ENV_DIR");
    if (envDir.isEmpty()) {
        unavailable_ = QStringLiteral("PELLUM_TEST_ENV_DIR is not set: run the test through ctest");
        return false;
    }
    folder_ = envDir + QStringLiteral("/sway");
    runtime_ = folder_;
    // mkpath() makes folder_ on the way to its home folder, and succeeds when both are already
    // there.
    if (!QDir().mkpath(folder_ + QStringLiteral("/home"))) {
        unavailable_ = QStringLiteral("cannot make %1").arg(folder_);
        return false;
    }
    // A runtime folder is its user's alone.
    if (dropPrivileges_) {
        // The session's user passes through the test's folder into its own, and reads the fonts'
        // configuration there; it lists nothing else of it.
        if (::chmod(QFile::encodeName(envDir).constData(), 0711) != 0 ||
            ::chown(QFile::encodeName(folder_).constData(), SESSION_UID, SESSION_GID) != 0 ||
            ::chown(QFile::encodeName(folder_ + QStringLiteral("/home")).constData(), SESSION_UID,
                    SESSION_GID) != 0) {
            unavailable_ = QStringLiteral("cannot hand %1 to the session's user").arg(folder_);
            return false;
        }
    }
    ::chmod(QFile::encodeName(folder_).constData(), 0700);
    return true;
}

// Returns the program first and its arguments after it, which callers split with first() and
// mid(1). Under root, "test -x p" becomes "setpriv --reuid=65534 --regid=65534 --clear-groups --
// test -x p". setpriv replaces itself with the program, so the QProcess's process number is the
// program's own: signals reach it, and windowsOf() can look for it.
QStringList SwaySession::asSessionUser(const QString& program, const QStringList& arguments) const {
    if (!dropPrivileges_) {
        return QStringList{program} + arguments;
    }
    return QStringList{QStringLiteral("setpriv"),
                       QStringLiteral("--reuid=%1").arg(SESSION_UID),
                       QStringLiteral("--regid=%1").arg(SESSION_GID),
                       QStringLiteral("--clear-groups"),
                       QStringLiteral("--"),
                       program} +
           arguments;
}

// Starts a long-lived program and takes the appearance of its socket file as the sign that it is
// ready. The log is named after what, the name that logTail() needs to find it again.
bool SwaySession::startDaemon(QProcess& process, const QString& program,
                              const QStringList& arguments, const QString& socket,
                              const QString& what) {
    process.setProcessEnvironment(environment_);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(folder_ + QLatin1Char('/') + what + QStringLiteral(".log"));
    const QStringList command = asSessionUser(program, arguments);
    process.start(command.first(), command.mid(1));
    process.waitForStarted(START_MS);
    for (int waited = 0;
         waited < START_MS && process.state() != QProcess::NotRunning && !QFile::exists(socket);
         waited += 50) {
        QTest::qWait(50);
    }
    // Both are checked once more: a program may have made its socket and then exited, or may still
    // run without one when the time is up.
    if (process.state() != QProcess::Running || !QFile::exists(socket)) {
        unavailable_ = QStringLiteral("%1 did not start: %2").arg(program, logTail(what));
        return false;
    }
    return true;
}

// The name must be the one the log was opened with: "bus", "sway", "waybar" or "wayvnc".
QString SwaySession::logTail(const QString& name) const {
    QFile log(folder_ + QLatin1Char('/') + name + QStringLiteral(".log"));
    if (!log.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(no log)");
    }
    const QByteArray text = log.readAll();
    // The last 600 bytes, or the whole log when it is shorter. The cut may fall inside a UTF-8
    // character, which then shows as a replacement mark.
    return QString::fromUtf8(text.right(600));
}

// Blocks until the program ends. No value means that it did not start, ran out of time, crashed or
// returned a code other than 0; a program that succeeded without printing gives an empty array
// instead.
std::optional<QByteArray> SwaySession::run(const QString& program, const QStringList& arguments,
                                           int timeoutMs) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    const QStringList command = asSessionUser(program, arguments);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Needed for the timeout, where the program still runs and has to be gone before the
        // QProcess is destroyed. For one that has already ended both calls do nothing.
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

QProcessEnvironment SwaySession::clientEnvironment() const {
    return environment_;
}

bool SwaySession::userCanRun(const QString& program) const {
    // Asking as the session's user takes the folders on the way into account, not just the mode of
    // the file.
    return run(QStringLiteral("test"), {QStringLiteral("-x"), program}).has_value();
}

// Does not wait for the program. The given environment is used as it is, so it should be built
// from clientEnvironment() for the client to find this session.
void SwaySession::start(QProcess& process, const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& environment) const {
    process.setProcessEnvironment(environment);
    const QStringList command = asSessionUser(program, arguments);
    process.start(command.first(), command.mid(1));
}

QImage SwaySession::screenshot() const {
    const std::optional<QByteArray> png = run(QStringLiteral("grim"), {QStringLiteral("-")});
    // RGB32 pixels read back with alpha 255, so they compare equal to constants such as
    // 0xff202020. Data that is no PNG gives a null image, as a failed grim does.
    return png ? QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}

// An empty list can mean that the process has no window yet or that swaymsg failed.
QList<QJsonObject> SwaySession::windowsOf(qint64 pid) const {
    const std::optional<QByteArray> tree =
        run(QStringLiteral("swaymsg"),
            {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    QList<QJsonObject> windows;
    if (tree) {
        collectWindows(QJsonDocument::fromJson(*tree).object(), pid, windows);
    }
    return windows;
}

// No value means either that the screenshot failed or that the bar shows nothing but its own
// colour.
std::optional<QRect> SwaySession::trayItems() const {
    const QImage screen = screenshot();
    if (screen.isNull()) {
        return std::nullopt;
    }
    QRect items;
    for (int y = 0; y < BAR_HEIGHT; ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != BAR_COLOUR) {
                // Each differing pixel widens the box, beginning from an empty one: pixels at
                // (1250, 8) and (1265, 20) give a box at (1250, 8) of 16 by 13.
                items |= QRect(x, y, 1, 1);
            }
        }
    }
    return items.isEmpty() ? std::nullopt : std::optional<QRect>(items);
}

void SwaySession::stop() {
    // The bar and the VNC server before the compositor, the bus last.
    for (auto daemon = daemons_.rbegin(); daemon != daemons_.rend(); ++daemon) {
        QProcess& process = **daemon;
        if (process.state() != QProcess::NotRunning) {
            // Each process gets five seconds to end on SIGTERM before it is killed, and is waited
            // for before the next one, so a client is gone before the compositor or bus that it
            // uses.
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }
    // Emptied so that a second call has nothing left to stop.
    daemons_.clear();
}
