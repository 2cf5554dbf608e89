#pragma once

#include "DesktopPowerManager.h"

#include <QDBusConnection>
#include <QSet>
#include <QString>
#include <QStringList>

class QDBusServiceWatcher;

// The desktops' power managers as the session bus shows them: each owns a well-known name while
// it runs (GNOME's settings daemon, KDE's PowerDevil, Xfce's power manager, and the older shared
// name that PowerDevil and Xfce's also own). The bus tells when such a name changes owner, so
// that nothing is asked while nothing changes.
class PowerManagerNames final : public DesktopPowerManager {
    Q_OBJECT

public:
    static const QStringList& names();
    static constexpr int CALL_TIMEOUT_MS = 5000;

    explicit PowerManagerNames(QDBusConnection connection, QObject* parent = nullptr);

    // False until the bus has answered for at least one name.
    bool isRunning() const override { return !owned_.isEmpty(); }

private:
    void setOwned(const QString& name, bool owned);

    QDBusConnection connection_;
    QDBusServiceWatcher* watcher_;
    QSet<QString> owned_;
};
