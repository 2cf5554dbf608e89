#pragma once

#include "BatteryTypes.h"

#include <QDate>
#include <QString>
#include <optional>

// One minute of the record: what the battery did at that time. Times are seconds since the
// epoch (UTC); values the readers did not have are absent.
struct HistorySample {
    qint64 time = 0;
    // Percent.
    std::optional<qint64> charge;
    // Into the batteries: positive while they charge, negative while they discharge.
    std::optional<qint64> powerMilliwatts;
    BatteryChargingStatus status = BatteryChargingStatus::unknown;
    std::optional<bool> externalPower;
    std::optional<qint64> adapterWatts;

    bool operator==(const HistorySample&) const = default;
};

// One day of the battery's health, kept for good.
struct HealthSample {
    qint64 time = 0;
    // The day of the sample in local time.
    QDate day;
    // Full capacity over design capacity, in percent, rounded down.
    std::optional<qint64> maxCapacity;
    // mAh.
    std::optional<qint64> fullCapacity;
    std::optional<qint64> designCapacity;
    std::optional<qint64> cycleCount;

    bool operator==(const HealthSample&) const = default;
};

// What the batteries show at one moment, as the record takes it. The serial tells one battery
// from another; absent when the battery gives none.
struct HistoryReading {
    HistorySample sample;
    HealthSample health;
    std::optional<QString> serial;
};

// Samples as the file keeps them: each with the battery it belongs to (its serial, empty for a
// battery without one).
struct RecordedSample {
    QString battery;
    HistorySample sample;

    bool operator==(const RecordedSample&) const = default;
};

struct RecordedHealth {
    QString battery;
    HealthSample health;

    bool operator==(const RecordedHealth&) const = default;
};
