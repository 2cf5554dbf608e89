#pragma once

#include "SystemBatteryHistory.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>

// UPower's history of the machine's battery: the battery device that powers the machine (the one
// with the serial asked for where there are several; none when several have no such serial, as
// their sum is not what UPower keeps), its GetHistory("charge") and GetHistory("rate") over
// everything UPower keeps (a week). Every call has a timeout; a reply of the wrong shape counts
// as no history.
class UPowerBatteryHistory final : public QObject, public SystemBatteryHistory {
    Q_OBJECT

public:
    static constexpr const char* SERVICE = "org.freedesktop.UPower";
    static constexpr int CALL_TIMEOUT_MS = 5'000;
    // The most points asked for of each kind: a minute's worth a week.
    static constexpr uint RESOLUTION = 7 * 24 * 60;

    explicit UPowerBatteryHistory(QDBusConnection systemBus, QObject* parent = nullptr);

    void request(const QString& serial, Answer answer) override;

    // The points of a GetHistory reply; absent for an error or a reply that is not a(udu).
    static std::optional<QList<SystemHistoryPoint>> points(const QDBusMessage& reply);

private:
    using Next = std::function<void(const QDBusMessage&)>;
    void call(const QString& path, const QString& interface, const QString& method,
              const QVariantList& arguments, Next next);
    void describe(QStringList paths, const QString& serial, QStringList batteries,
                  QStringList matching, const Answer& answer);
    void readHistory(const QString& path, const Answer& answer);

    QDBusConnection bus_;
};
