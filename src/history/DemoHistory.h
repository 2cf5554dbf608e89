#pragma once

#include "HistorySample.h"

#include <QDateTime>
#include <QList>

// A month of a laptop's life for `pellum --demo` (and for measuring the charts): workdays off the
// adapter from nine, plugged in over lunch and from six in the evening, weekends mostly asleep;
// and ten months of health samples, the capacity wearing slowly as the cycles add up. The same
// for the same end, so that pictures of it can be compared.
namespace DemoHistory {

inline constexpr const char* SERIAL = "PELLUM-DEMO-0001";

// A sample a minute over the 30 days before `end`.
QList<RecordedSample> samples(const QDateTime& end);
// A health sample a day over the ten months before `end`.
QList<RecordedHealth> health(const QDateTime& end);

} // namespace DemoHistory
