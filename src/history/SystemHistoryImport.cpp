/*
 * Turns two lists of change points, charge and rate, into one sample per whole minute. samples()
 * filters and sorts both lists with usable(), then steps through the minutes and asks one Holder
 * per list for the point in force. A minute with no point in force in either list gets no sample,
 * so gaps stay gaps. The newer point decides status and external power, while the signed power
 * comes from the rate point alone. The Holders refer to the local lists and only move forward, so
 * the lists must outlive them and the minutes must ascend.
 */
#include "SystemHistoryImport.h"

#include <algorithm>
#include <cmath>

namespace {

using State = SystemHistoryPoint::State;

constexpr qint64 MINUTE_S = 60;
// Above any laptop's rate: a value beyond it is not a reading.
constexpr double LARGEST_RATE_W = 1000.0;

// An unknown state is not steady, so a point with it holds only for the short MOVING_HOLD_S.
bool steady(State state) {
    return state == State::full || state == State::pendingCharge;
}

// The points that are readings, oldest first. The service starts each run with a point of value
// 0 and unknown state, saved before it read the battery.
QList<SystemHistoryPoint> usable(QList<SystemHistoryPoint> points, double largest, qint64 notBefore,
                                 qint64 before) {
    points.erase(std::remove_if(points.begin(), points.end(),
                                [&](const SystemHistoryPoint& point) {
                                    // NaN and infinity go first, since std::llround has no defined
                                    // result for them. Points up to STEADY_HOLD_S older than
                                    // notBefore stay, because a full battery's point from that
                                    // long ago can still hold at the first minute.
                                    return !std::isfinite(point.value) || point.value < 0 ||
                                           point.value > largest ||
                                           (point.state == State::unknown && point.value == 0) ||
                                           point.time <
                                               notBefore - SystemHistoryImport::STEADY_HOLD_S ||
                                           point.time >= before;
                                }),
                 points.end());
    // Stable, so of several points with the same time the last one in the input is the one that
    // Holder finds.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return points;
}

// Walks one kind of points along the minutes: the point that holds at a time, if any.
class Holder {
public:
    explicit Holder(const QList<SystemHistoryPoint>& points) : points_(points) {}

    // Times must not decrease from call to call: next_ moves past every point at or before the
    // time and never goes back, so a whole walk passes each point once. The result points into the
    // list.
    const SystemHistoryPoint* at(qint64 time) {
        while (next_ < points_.size() && points_[next_].time <= time) {
            ++next_;
        }
        if (next_ == 0) {
            return nullptr;
        }
        const SystemHistoryPoint& point = points_[next_ - 1];
        const qint64 hold = steady(point.state) ? SystemHistoryImport::STEADY_HOLD_S
                                                : SystemHistoryImport::MOVING_HOLD_S;
        // The limit is inclusive: a discharging point saved at 600 still holds at 1200 and no
        // longer at 1260.
        return time - point.time <= hold ? &point : nullptr;
    }

private:
    // A reference, so the list must not be a temporary or change during the walk.
    const QList<SystemHistoryPoint>& points_;
    qsizetype next_ = 0;
};

BatteryChargingStatus statusOf(State state) {
    switch (state) {
    case State::charging:
        return BatteryChargingStatus::charging;
    case State::discharging:
    case State::empty:
    case State::pendingDischarge:
        return BatteryChargingStatus::discharging;
    case State::full:
    case State::pendingCharge:
        return BatteryChargingStatus::charged;
    case State::unknown:
        break;
    }
    return BatteryChargingStatus::unknown;
}

// Unknown gives no value instead of false, which would read as running on battery.
std::optional<bool> externalOf(State state) {
    switch (state) {
    case State::charging:
    case State::full:
    case State::pendingCharge:
        return true;
    case State::discharging:
    case State::empty:
    case State::pendingDischarge:
        return false;
    case State::unknown:
        break;
    }
    return std::nullopt;
}

// usable() has dropped negative values, so the state alone gives the sign: 12.345 W is 12345 while
// charging and -12345 while discharging. A steady state gives 0 whatever the value, and an unknown
// one gives nothing, as its direction is open.
std::optional<qint64> signedMilliwatts(const SystemHistoryPoint& rate) {
    const qint64 milliwatts = std::llround(rate.value * 1000.0);
    switch (rate.state) {
    case State::charging:
        return milliwatts;
    case State::discharging:
    case State::empty:
    case State::pendingDischarge:
        return -milliwatts;
    case State::full:
    case State::pendingCharge:
        return 0;
    case State::unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

QList<HistorySample> SystemHistoryImport::samples(const SystemHistory& history, qint64 before,
                                                  qint64 notBefore) {
    const QList<SystemHistoryPoint> charge = usable(history.charge, 100.0, notBefore, before);
    const QList<SystemHistoryPoint> rate = usable(history.rate, LARGEST_RATE_W, notBefore, before);
    if (charge.isEmpty() && rate.isEmpty()) {
        return {};
    }
    // Kept points are all earlier than `before`, so it stands in for an empty list without winning
    // over the other list's first point.
    qint64 first = std::min(charge.isEmpty() ? before : charge.first().time,
                            rate.isEmpty() ? before : rate.first().time);
    // The lists may reach back before notBefore, but the samples must not.
    first = std::max(first, notBefore);
    // Whole minutes, each sampled at its end, as the record's own are a minute apart.
    qint64 minute = (first + MINUTE_S - 1) / MINUTE_S * MINUTE_S;
    Holder charges(charge);
    Holder rates(rate);
    QList<HistorySample> samples;
    for (; minute < before; minute += MINUTE_S) {
        const SystemHistoryPoint* level = charges.at(minute);
        const SystemHistoryPoint* flow = rates.at(minute);
        if (level == nullptr && flow == nullptr) {
            continue;
        }
        // The state of the newer point: the service saves both on a change of state.
        const SystemHistoryPoint* latest = level == nullptr                               ? flow
                                           : flow == nullptr || level->time >= flow->time ? level
                                                                                          : flow;
        HistorySample sample;
        sample.time = minute;
        if (level != nullptr) {
            sample.charge = std::llround(level->value);
        }
        if (flow != nullptr) {
            sample.powerMilliwatts = signedMilliwatts(*flow);
        }
        sample.status = statusOf(latest->state);
        sample.externalPower = externalOf(latest->state);
        samples.append(sample);
    }
    return samples;
}
