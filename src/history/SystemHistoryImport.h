#pragma once

#include "HistorySample.h"
#include "SystemBatteryHistory.h"

#include <QList>

// The system's history (points saved when a value changed) as the record's minute samples.
//
// A point holds until the next one: for 10 minutes at most while the battery charges or
// discharges (the service saves a changing value far more often, so a longer silence is the
// machine being off or asleep, a gap), and for up to 12 hours while it is full or held on
// external power, when nothing changes and nothing is saved.
namespace SystemHistoryImport {

constexpr qint64 MOVING_HOLD_S = 10 * 60;
constexpr qint64 STEADY_HOLD_S = 12 * 3600;

// The samples of whole minutes in [notBefore, before), oldest first.
QList<HistorySample> samples(const SystemHistory& history, qint64 before, qint64 notBefore);

} // namespace SystemHistoryImport
