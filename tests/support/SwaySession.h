#pragma once

#include "VncInput.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A Wayland session of the test's own: sway on its headless back end (pixman, no GPU) with
// XWayland, a session bus, waybar along the top with its tray (the StatusNotifierItem host and
// watcher), and wayvnc, whose virtual pointer and keyboard bring a user's clicks and keys. sway
// refuses to run as root, so under root (as CI runs) the whole session, and every client the
// test starts in it, runs as the unprivileged user "nobody". Everything lives in a folder under
// PELLUM_TEST_ENV_DIR and ends with the object.
class SwaySession {
public:
    static constexpr QSize SCREEN{1280, 800};
    static constexpr int BAR_HEIGHT = 30;
    // Set in the session's own configuration, so that the test can tell them apart.
    static constexpr QRgb BAR_COLOUR = 0xff202020;
    static constexpr QRgb DESKTOP_COLOUR = 0xff336699;

    SwaySession();
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Why there is no session (a program is missing, or sway would not start); empty when it
    // runs.
    QString unavailable() const { return unavailable_; }

    // What a client started in the session finds: its sockets, XWayland's display, the session
    // bus, a home and runtime folder of the session's user, and no choice of Qt platform.
    QProcessEnvironment clientEnvironment() const;
    // Whether the session's user may run the program (a build tree under a folder of root's
    // alone is out of its reach).
    bool userCanRun(const QString& program) const;
    // Starts the program in the session, as the session's user.
    void start(QProcess& process, const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment) const;

    // The screen as the compositor shows it; null when grim failed.
    QImage screenshot() const;
    // The top-level windows of the process, as sway's tree lists them (mapped windows only).
    QList<QJsonObject> windowsOf(qint64 pid) const;
    // Where the tray shows its items: the bounding box of what differs from the bar in it.
    std::optional<QRect> trayItems() const;

    VncInput& input() { return input_; }

private:
    bool prepareFolder();
    bool startDaemon(QProcess& process, const QString& program, const QStringList& arguments,
                     const QString& socket, const QString& what);
    // Runs a short program as the session's user; its standard output.
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments,
                                  int timeoutMs = 10'000) const;
    QStringList asSessionUser(const QString& program, const QStringList& arguments) const;
    QString logTail(const QString& name) const;
    void stop();

    QString unavailable_;
    QString folder_;
    QString runtime_;
    QString swaySocket_;
    QString display_;
    bool dropPrivileges_ = false;
    QProcessEnvironment environment_;
    // In the order they start; stopped the other way round.
    std::vector<std::unique_ptr<QProcess>> daemons_;
    VncInput input_;
};
