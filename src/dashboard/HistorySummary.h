#pragma once

#include "HealthMonths.h"
#include "HistorySample.h"
#include "HistorySpan.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The history charts in words, for their accessible names and descriptions and the readouts:
// what a person looking at the chart would say of it.
class HistorySummary {
    Q_DECLARE_TR_FUNCTIONS(HistorySummary)

public:
    // "Charge over the last 24 hours", "Power over the last 7 days".
    static QString chargeName(HistorySpan span);
    static QString powerName(HistorySpan span);

    // "Charge over the last 24 hours: 100 % at 08:10, 37 % now; charging from 12:30 to 13:05."
    static QString charge(const QList<HistorySample>& samples, HistorySpan span, qint64 now);
    // "Power over the last 24 hours: 8.4 W on average on battery, at most 25.1 W at 10:42; up to
    // 41.5 W while charging."
    static QString power(const QList<HistorySample>& samples, HistorySpan span, qint64 now);
    // "Maximum capacity by month: 97 % in May 2026, 92 % in February 2027; 142 charge cycles."
    static QString capacity(const QList<HealthMonth>& months);

    // A moment as the span reads it: "08:10" over a day, "Mon 08:10" over a week, "Mar 2,
    // 08:10" over a month.
    static QString moment(qint64 time, HistorySpan span);
    static QString percent(double value);
    static QString watts(double value);
};
