#pragma once

#include "SysfsPowerSupplies.h"
#include "UsbVendorNames.h"

#include <QString>
#include <memory>
#include <optional>

// The power report that `pellum --power-report` prints: the batteries' charge, cycles and health
// and the adapter, in the style of a system power report. The health refresh reads its
// "Maximum Capacity: N%" and "Condition: …" lines.
class PowerReport {
public:
    // Below this maximum capacity the battery is due for service.
    static constexpr qint64 SERVICE_BELOW_PERCENT = 80;

    explicit PowerReport(
        SysfsPowerSupplies supplies = SysfsPowerSupplies(),
        std::shared_ptr<UsbVendorNames> vendors = std::make_shared<UsbVendorNames>());

    QString text() const;

    // Full over design capacity of the batteries, in percent rounded down.
    static std::optional<qint64> maximumCapacity(const PowerSupplySnapshot& snapshot);
    // "Normal" or "Service Recommended"; absent when nothing is known about the health.
    static std::optional<QString> condition(const PowerSupplySnapshot& snapshot);

private:
    SysfsPowerSupplies supplies_;
    std::shared_ptr<UsbVendorNames> vendors_;
};
