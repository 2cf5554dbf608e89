#pragma once

#include "RegistryProperty.h"

#include <QString>
#include <optional>

// The operating system's smart-battery service: a registry entry found by its service name, whose
// named properties are read one at a time. Implementations are the OS adapters (and test fakes).
//
// Reads come from the refresh tick on the main thread and, for the cycle counts, from the health
// refresh's worker thread: property() must be safe to call from both at once.
class SmartBatteryPropertySource {
public:
    virtual ~SmartBatteryPropertySource() = default;

    // The handle of the first entry providing the service, 0 when there is none.
    virtual quint32 matchingService(const QString& serviceName) = 0;
    // The property as the service holds it now, or absent.
    virtual std::optional<RegistryProperty> property(quint32 service, const QString& name) = 0;
    // Releases the handle; 0 on success, another code on failure.
    virtual int release(quint32 service) = 0;
};
