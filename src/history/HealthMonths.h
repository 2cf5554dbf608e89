#pragma once

#include "HistorySample.h"
#include "PellumExport.h"

#include <QDate>
#include <QList>
#include <optional>

// The battery's health by calendar month: for each month with a health sample, the last maximum
// capacity and cycle count that month recorded.
struct HealthMonth {
    // The first day of the month.
    QDate month;
    std::optional<qint64> maxCapacity;
    std::optional<qint64> cycleCount;

    bool operator==(const HealthMonth&) const = default;
};

// The months of the daily samples (oldest first), oldest first.
PELLUM_EXPORT QList<HealthMonth> healthMonths(const QList<HealthSample>& days);
