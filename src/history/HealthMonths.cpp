/*
 * Folds daily samples into months, relying on days sorted oldest first, since only the last month
 * is compared.
 */
#include "HealthMonths.h"

QList<HealthMonth> healthMonths(const QList<HealthSample>& days) {
    QList<HealthMonth> months;
    for (const HealthSample& day : days) {
        if (!day.day.isValid()) {
            continue;
        }
        const QDate month(day.day.year(), day.day.month(), 1);
        if (months.isEmpty() || months.last().month != month) {
            months.append({month, std::nullopt, std::nullopt});
        }
        HealthMonth& current = months.last();
        // Each figure is carried separately: a day lacking one leaves the month's earlier value.
        if (day.maxCapacity) {
            current.maxCapacity = day.maxCapacity;
        }
        if (day.cycleCount) {
            current.cycleCount = day.cycleCount;
        }
    }
    return months;
}
