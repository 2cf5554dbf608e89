#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The XDG Background portal, through which a sandboxed program asks to be started at login:
// org.freedesktop.portal.Background.RequestBackground with "autostart", answered by the
// Response signal of the request object it names.
class BackgroundPortal : public QObject {
    Q_OBJECT

public:
    static constexpr const char* SERVICE = "org.freedesktop.portal.Desktop";
    static constexpr const char* PATH = "/org/freedesktop/portal/desktop";
    static constexpr const char* INTERFACE = "org.freedesktop.portal.Background";
    static constexpr const char* REQUEST_INTERFACE = "org.freedesktop.portal.Request";
    static constexpr int CALL_TIMEOUT_MS = 10'000;

    BackgroundPortal(QDBusConnection sessionBus, QObject* parent = nullptr);

    // Asks for autostart on or off with the command line; finished() follows, once per request.
    void request(bool autostart, const QStringList& commandLine);

Q_SIGNALS:
    // What the portal granted for autostart, or the reason it refused or failed.
    void finished(bool autostart, const std::optional<QString>& failure);

private Q_SLOTS:
    void response(uint code, const QVariantMap& results);

private:
    bool listen(const QString& path);
    void stopListening();
    void finish(bool autostart, const std::optional<QString>& failure);

    QDBusConnection bus_;
    QString requestPath_;
    bool requested_ = false;
    uint serial_ = 0;
};
