#include "PlatformBatterySources.h"

#include <QCoreApplication>

namespace {
// Until the sysfs and UPower readers exist, the system looks like a machine without a battery.
class NoSmartBattery final : public SmartBatteryPropertySource {
public:
    quint32 matchingService(const QString&) override { return 0; }
    std::optional<RegistryProperty> property(quint32, const QString&) override { return {}; }
    int release(quint32) override { return 0; }
};

class NoPowerSources final : public PowerSourceListing {
public:
    std::unique_ptr<PowerSourceSnapshot> snapshot() override { return nullptr; }
};

QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
} // namespace

BatteryDataProvider::Sources platformBatterySources() {
    return {std::make_unique<NoSmartBattery>(), std::make_unique<NoPowerSources>(),
            QLatin1String("LANG=C ") + shellQuoted(QCoreApplication::applicationFilePath()) +
                QLatin1String(" --power-report")};
}
