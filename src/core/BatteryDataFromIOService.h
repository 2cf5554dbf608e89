#pragma once

#include "RegistryProperty.h"
#include "SmartBatteryKey.h"
#include "SmartBatteryPropertySource.h"

#include <atomic>
#include <memory>
#include <optional>

class Logger;

// Reads the smart-battery service's properties as typed readings. The service is looked up once,
// at construction; when it is missing every reading is absent.
class BatteryDataFromIOService {
public:
    static constexpr const char* IOSERVICE_BATTERY = "AppleSmartBattery";

    BatteryDataFromIOService(std::unique_ptr<SmartBatteryPropertySource> source, Logger& logger);

    bool connected() const { return connected_; }
    quint32 service() const { return service_; }

    // While not connected, looks the service up again, so that a battery inserted while the
    // program runs is found at the next tick (logged as at construction). A battery taken out
    // leaves the reader connected with every reading absent. Nothing after closeService().
    void refreshService();

    // The reading of one key, read from the service afresh; absent when not connected, when the
    // property is missing or when it is not of the key's kind.
    std::optional<BatteryReading> readValue(SmartBatteryKey key) const;
    // The raw property named after the key, as the service holds it.
    std::optional<RegistryProperty> readProperty(SmartBatteryKey key) const;
    // Releases the service; nothing reads it afterwards. Returns the release's code.
    int closeService();

private:
    void write(const SourceLogLine& line) const;
    std::optional<RegistryProperty> readProperty(const QString& name) const;
    std::optional<RegistryScalar> adapterDetail(const QString& entry) const;

    std::unique_ptr<SmartBatteryPropertySource> source_;
    Logger& logger_;
    // Written by the tick, read by the health refresh's worker too.
    std::atomic<quint32> service_ = 0;
    std::atomic<bool> connected_ = false;
    bool closed_ = false;
};
