#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The battery's past as the system's own power service keeps it (UPower on Linux): points that
// it saved whenever a value changed.
struct SystemHistoryPoint {
    enum class State {
        unknown,
        charging,
        discharging,
        empty,
        full,
        pendingCharge,
        pendingDischarge
    };

    qint64 time = 0;
    double value = 0;
    State state = State::unknown;

    bool operator==(const SystemHistoryPoint&) const = default;
};

struct SystemHistory {
    // Percent.
    QList<SystemHistoryPoint> charge;
    // Watts, whichever way the energy flows.
    QList<SystemHistoryPoint> rate;
};

class SystemBatteryHistory {
public:
    // Absent when the service has no history for the battery or cannot be asked.
    using Answer = std::function<void(std::optional<SystemHistory>)>;

    virtual ~SystemBatteryHistory() = default;

    // Asks for the history of the machine's battery, the one with that serial where the service
    // knows several; answers once, later, on this thread. Nothing is answered after the object
    // is gone.
    virtual void request(const QString& serial, Answer answer) = 0;
};

// The running system's service; defined by the platform layer.
std::unique_ptr<SystemBatteryHistory> createSystemBatteryHistory();
