#pragma once

#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <optional>
#include <variant>

class Logger;

// The program's notification on the session's org.freedesktop.Notifications server. The server
// numbers each notification; a later one is sent with the number of the one shown, which it
// replaces in place. One call is on its way at a time: what is asked meanwhile waits for its
// answer (and only the last of it is sent), so that a replacement always knows the number.
//
// The server's signals reach every program that listens, whatever notification they are about:
// they are listened to only while a notification of ours is shown, and only from the server's
// owner, for that notification alone.
class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT

public:
    static constexpr const char* SERVICE = "org.freedesktop.Notifications";
    static constexpr const char* PATH = "/org/freedesktop/Notifications";
    // A server that starts on demand may need a moment for the first call.
    static constexpr int CALL_TIMEOUT_MS = 5000;

    FreedesktopNotifier(QDBusConnection connection, Logger& logger, QObject* parent = nullptr);
    ~FreedesktopNotifier() override;

    void show(const DesktopNotification& notification) override;
    void close() override;

    // The server's number for the notification shown; 0 while none is (or while it is asked).
    uint notificationId() const { return id_; }
    // Whether a call waits for its answer.
    bool isBusy() const { return busy_; }

private Q_SLOTS:
    void actionInvokedOnBus(uint id, const QString& key);
    void closedOnBus(uint id, uint reason);

private:
    struct Close {};
    void sendNext();
    void notify(const DesktopNotification& notification);
    void notified(const QDBusMessage& reply);
    void listen(bool listening);

    QDBusConnection connection_;
    Logger& logger_;
    uint id_ = 0;
    bool busy_ = false;
    bool listening_ = false;
    bool serverMissing_ = false;
    std::variant<std::monostate, DesktopNotification, Close> next_;
};
