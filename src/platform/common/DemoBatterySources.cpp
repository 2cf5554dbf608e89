/*
 * Wraps one simulated battery as three sources: properties looked up by name through a service
 * handle, power source snapshots, and a shell command that prints a report. The first two read the
 * battery when they are asked and so follow its clock; the report is built from constants and
 * stays the same throughout the walk.
 */
#include "DemoBatterySources.h"

#include "ShellQuoting.h"

#include <QStringList>

namespace {
// The one service handle the demo hands out.
constexpr quint32 DEMO_SERVICE = 1;
constexpr int DEMO_SOURCE = 0;

class DemoSmartBattery final : public SmartBatteryPropertySource {
public:
    explicit DemoSmartBattery(std::shared_ptr<const DemoBattery> battery)
        : battery_(std::move(battery)) {}

    quint32 matchingService(const QString& serviceName) override {
        // Another service name gets 0, which the property lookup below does not accept as a
        // handle.
        return serviceName == QLatin1String(BatteryDataFromIOService::IOSERVICE_BATTERY)
                   ? DEMO_SERVICE
                   : 0;
    }
    std::optional<RegistryProperty> property(quint32 service, const QString& name) override {
        return service == DEMO_SERVICE ? battery_->property(name) : std::nullopt;
    }
    // Nothing is held behind the constant handle, so there is nothing to free.
    int release(quint32) override { return 0; }
    SmartBatteryLogLines logLines() const override {
        return {{LogLevel::info, "Reading the simulated battery of the demo"},
                {LogLevel::error, "The demo has no simulated battery"},
                {LogLevel::error, "Unable to stop the simulated battery"},
                {LogLevel::info, "Stopped the simulated battery"}};
    }

private:
    std::shared_ptr<const DemoBattery> battery_;
};

// Keeps the description taken when the snapshot was made, so repeated reads of one snapshot agree
// while the battery's clock moves on; seeing new values takes a new snapshot.
class DemoSnapshot final : public PowerSourceSnapshot {
public:
    explicit DemoSnapshot(QVariantMap description) : description_(std::move(description)) {}

    std::optional<QList<int>> sources() override { return QList<int>{DEMO_SOURCE}; }
    std::optional<QVariantMap> description(int source) override {
        return source == DEMO_SOURCE ? std::optional(description_) : std::nullopt;
    }

private:
    QVariantMap description_;
};

class DemoPowerSources final : public PowerSourceListing {
public:
    explicit DemoPowerSources(std::shared_ptr<const DemoBattery> battery)
        : battery_(std::move(battery)) {}

    std::unique_ptr<PowerSourceSnapshot> snapshot() override {
        return std::make_unique<DemoSnapshot>(battery_->powerSourceDescription());
    }
    // The demo's one source always answers, with a description.
    PowerSourceLogLines logLines() const override {
        PowerSourceLogLines lines;
        lines.connected = {LogLevel::info, "Reading the time estimates of the simulated battery"};
        return lines;
    }

private:
    std::shared_ptr<const DemoBattery> battery_;
};

} // namespace

QString demoPowerReport() {
    // The figures come from the constants the property lookup also returns, so a change to one
    // reaches both; the serial number is written out here and has to be kept equal to the lookup's
    // by hand.
    const QStringList lines{
        QStringLiteral("Battery Information (demo):"),
        QStringLiteral("  Model Information:"),
        QStringLiteral("    Serial Number: PELLUM-DEMO-0001"),
        QStringLiteral("    Manufacturer: Pellum Demo"),
        QStringLiteral("  Health Information:"),
        QStringLiteral("    Cycle Count: %1").arg(DemoBattery::CYCLE_COUNT),
        QStringLiteral("    Condition: Normal"),
        QStringLiteral("    Maximum Capacity: %1%").arg(DemoBattery::maximumCapacityPercent()),
        QStringLiteral("    Full Charge Capacity (mAh): %1").arg(DemoBattery::FULL_CAPACITY_MAH),
        QStringLiteral("    Design Capacity (mAh): %1").arg(DemoBattery::DESIGN_CAPACITY_MAH),
        QStringLiteral("AC Charger Information:"),
        QStringLiteral("  Wattage (W): %1").arg(DemoBattery::ADAPTER_WATTS),
    };
    return lines.join(QLatin1Char('\n'));
}

BatteryDataProvider::Sources demoBatterySources(std::shared_ptr<const DemoBattery> battery) {
    // The report is fixed, so the shell only has to print it: printf with each line as an
    // argument of its own, so nothing in the text is read as a format.
    QString report = QStringLiteral("printf '%s\\n'");
    for (const QString& line : demoPowerReport().split(QLatin1Char('\n'))) {
        // The shell's printf reuses its format for each further argument, so every line gets its
        // own line break; the quoting keeps a line with spaces and parentheses one argument.
        report += QLatin1Char(' ') + shellQuoted(line);
    }
    // Both share the battery and thereby its clock; two batteries with clocks of their own could
    // be in different phases.
    return {std::make_unique<DemoSmartBattery>(battery),
            std::make_unique<DemoPowerSources>(battery), report};
}
