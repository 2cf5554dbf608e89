/*
 * Tells whether a desktop power manager is running by watching a fixed set of bus names. The
 * constructor first follows owner changes and then asks once for each name whether it is owned
 * now. Signals and answers meet in setOwned(), which keeps the set of owned names and reports only
 * changes of the overall state.
 */
#include "PowerManagerNames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

const QStringList& PowerManagerNames::names() {
    static const QStringList names{
        QStringLiteral("org.gnome.SettingsDaemon.Power"),
        QStringLiteral("org.kde.Solid.PowerManagement"),
        QStringLiteral("org.xfce.PowerManager"),
        QStringLiteral("org.freedesktop.PowerManagement"),
    };
    return names;
}

PowerManagerNames::PowerManagerNames(QDBusConnection connection, QObject* parent)
    : DesktopPowerManager(parent)
    , connection_(std::move(connection))
    , watcher_(new QDBusServiceWatcher(this)) {
    watcher_->setConnection(connection_);
    watcher_->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    watcher_->setWatchedServices(names());
    // Connected before the questions go out, so that a manager starting or stopping in between is
    // noticed.
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& name, const QString&, const QString& newOwner) {
                setOwned(name, !newOwner.isEmpty());
            });
    // Without a bus nothing is asked, and isRunning() stays false.
    if (!connection_.isConnected()) {
        return;
    }
    // Asked without waiting: the answers are in long before a battery runs low.
    for (const QString& name : names()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        call << name;
        auto* pending =
            new QDBusPendingCallWatcher(connection_.asyncCall(call, CALL_TIMEOUT_MS), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [this, name](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    const QDBusPendingReply<bool> reply = *w;
                    // An owner that came meanwhile is known from its signal already.
                    if (!reply.isError() && reply.value()) {
                        setOwned(name, true);
                    }
                });
    }
}

// runningChanged() marks only the step between no name and some name. If one program owns two
// names, the first makes it true, the second is silent, and only the loss of both makes it false.
void PowerManagerNames::setOwned(const QString& name, bool owned) {
    const bool wasRunning = isRunning();
    if (owned) {
        owned_.insert(name);
    } else {
        owned_.remove(name);
    }
    if (isRunning() != wasRunning) {
        Q_EMIT runningChanged(isRunning());
    }
}
