#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <optional>

class QDBusMessage;
class QDBusServiceWatcher;

// UPower's charge limit (1.90.5 on): on the machine's battery, ChargeThresholdSupported,
// ChargeThresholdEnabled, ChargeStartThreshold and ChargeEndThreshold, and
// EnableChargeThreshold(b), which UPower authorises through polkit
// (org.freedesktop.UPower.enable-charging-limit). The values are the system's own (udev's
// CHARGE_LIMIT), never the caller's. Read without blocking: the properties are fetched when UPower
// appears and followed through its signals, so that the battery tick only looks at the copy. Needs
// the thread's event loop.
class UPowerChargeThreshold : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds CALL_TIMEOUT{2000};
    // EnableChargeThreshold may wait for the user at polkit's dialog.
    static constexpr std::chrono::milliseconds ENABLE_TIMEOUT{120'000};

    struct Threshold {
        bool enabled = false;
        std::optional<int> start;
        std::optional<int> end;
        bool operator==(const Threshold&) const = default;
    };

    // An empty bus address means the system bus.
    explicit UPowerChargeThreshold(QString busAddress = QString(), QObject* parent = nullptr);
    ~UPowerChargeThreshold() override;

    // The battery's threshold, where UPower has the API and says the battery supports it.
    std::optional<Threshold> threshold() const;
    // Calls EnableChargeThreshold; enableFinished() follows with the answer (the error's text, or
    // empty).
    bool enable(bool on);

Q_SIGNALS:
    void enableFinished(const QString& error);
    // Once the devices were read, after UPower appeared.
    void devicesRead();
    // The battery's threshold may have changed.
    void changed();

private:
    void readDevices();
    // Reads the device's properties, then calls then (on an answer or an error alike).
    void readDevice(const QDBusObjectPath& path, std::function<void()> then = {});
    void adopt(const QDBusObjectPath& path, const QVariantMap& properties);

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated, const QDBusMessage& message);

private:
    QString connectionName_;
    QDBusConnection connection_;
    QDBusServiceWatcher* watcher_ = nullptr;
    std::optional<QDBusObjectPath> battery_;
    QVariantMap properties_;
    bool enabling_ = false;
};
