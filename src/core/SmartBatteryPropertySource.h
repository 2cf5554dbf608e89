#pragma once

#include "RegistryProperty.h"
#include "SourceLogLine.h"

#include <QString>
#include <optional>

// What the registry reader logs about the service. The defaults are the lines of the I/O
// registry's smart-battery service, which a macOS source keeps.
struct SmartBatteryLogLines {
    SourceLogLine found{LogLevel::info, "Connection to AppleSmartBattery service successful"};
    SourceLogLine notFound{LogLevel::error, "AppleSmartBattery service not found"};
    SourceLogLine closeFailed{LogLevel::error, "AppleSmartBattery service failed to close"};
    SourceLogLine closed{LogLevel::info, "AppleSmartBattery service closed correctly"};
};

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
    // How the log names this service and its states.
    virtual SmartBatteryLogLines logLines() const { return {}; }
};
