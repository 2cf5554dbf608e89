/*
 * Keeps one battery model up to date from three kinds of readers. Each timer tick refreshes the
 * smart-battery service, then derives the power source, charging status, adapter details and
 * remaining time in that order, since later steps use what earlier ones wrote to the model. The
 * slower health refresh runs on a single worker thread and posts its results back to the
 * provider's thread. The previous tick's power source and a counter of adapter samples carry over
 * between ticks and decide when stored adapter details are replaced.
 */
#include "BatteryDataProvider.h"

#include "ChargeLimitControl.h"
#include "StoredData.h"

#include <QMetaObject>
#include <atomic>

namespace {
// Gives a value only when the reading exists and holds exactly the type asked for. Nothing is
// converted: an integer reading asked for as a float comes back absent, just like a missing one.
template <typename Kind>
std::optional<Kind> readingAs(const BatteryDataFromIOService& reader, SmartBatteryKey key) {
    const std::optional<BatteryReading> reading = reader.readValue(key);
    if (reading) {
        if (const auto* value = std::get_if<Kind>(&*reading)) {
            return *value;
        }
    }
    return std::nullopt;
}

// Divides the raw maximum capacity to give the hours shown once the battery is charged or
// finishing its charge.
constexpr float CHARGED_DRAW_MA = 300.0f;

std::atomic<BatteryDataProvider*> sharedProvider{nullptr};
} // namespace

BatteryDataProvider& BatteryDataProvider::shared() {
    BatteryDataProvider* const provider = sharedProvider.load();
    if (!provider) {
        qFatal("The battery provider was read before the application installed it");
    }
    return *provider;
}

// The exchange succeeds only while the pointer is still null, so a second call leaves the first
// provider in place. Only the address is kept: the provider must outlive every use of shared().
void BatteryDataProvider::installShared(BatteryDataProvider& provider) {
    BatteryDataProvider* none = nullptr;
    sharedProvider.compare_exchange_strong(none, &provider);
}

BatteryDataProvider::BatteryDataProvider(Sources sources, StoredData& store, Logger& logger,
                                         QObject* parent)
    : QObject(parent)
    , batteryIOService_(std::move(sources.smartBattery), logger)
    , batteryIOPS_(std::move(sources.powerSources), logger)
    , batteryShell_(std::move(sources.reportCommand), logger)
    , store_(store)
    , chargeLimit_(std::move(sources.chargeLimit)) {
    // One thread makes refreshes queue up, so two never run the report or read its result at the
    // same time.
    healthWorker_.setMaxThreadCount(1);
    // Fills the model before the constructor returns; otherwise it would stay empty until the
    // first timeout, five seconds later.
    updatePeriodicData();
    startTimer();
}

// Waits while all members still exist, because a running refresh uses the readers and posts to
// this object. Model writes still queued at that point are dropped with the object.
BatteryDataProvider::~BatteryDataProvider() {
    healthWorker_.waitForDone();
}

void BatteryDataProvider::startTimer() {
    timer_.setInterval(int(REFRESH_RATE_IN_SECONDS * 1000));
    // A coarse timer may drift by about five percent, here some 250 ms, which lets the system
    // group wake-ups.
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &BatteryDataProvider::updatePeriodicData);
    timer_.start();
}

std::optional<qint64> BatteryDataProvider::readInteger(SmartBatteryKey key) const {
    return readingAs<qint64>(batteryIOService_, key);
}

std::optional<bool> BatteryDataProvider::readBoolean(SmartBatteryKey key) const {
    return readingAs<bool>(batteryIOService_, key);
}

std::optional<float> BatteryDataProvider::readFloat(SmartBatteryKey key) const {
    return readingAs<float>(batteryIOService_, key);
}

std::optional<QString> BatteryDataProvider::readText(SmartBatteryKey key) const {
    return readingAs<QString>(batteryIOService_, key);
}

// The order matters: the status needs the charge and the power source, the adapter step needs the
// power source, and the time needs the status and the capacity. The flag drops before the signal,
// so views that waited for the signal may draw in their slots.
void BatteryDataProvider::updatePeriodicData() {
    updatingPeriodicData_ = true;
    batteryIOService_.refreshService();
    data_.setCharge(readInteger(SmartBatteryKey::charge));
    data_.setRawMaxCapacity(readInteger(SmartBatteryKey::appleRawMaxCapacity));
    updatePowerSource();
    updateChargingStatus();
    updateAdapterData();
    updateTimeRemaining();
    updatingPeriodicData_ = false;
    Q_EMIT periodicDataUpdated();
}

// Saves the model's source before overwriting it, so during the rest of the tick lastPowerSource_
// is the previous tick's source. On the tick when an adapter is plugged in it still says battery,
// and one tick later it says external.
void BatteryDataProvider::updatePowerSource() {
    if (lastPowerSource_ != data_.powerSource()) {
        lastPowerSource_ = data_.powerSource();
    }
    const std::optional<bool> external = readBoolean(SmartBatteryKey::externalConnected);
    if (!external) {
        data_.setPowerSource(PowerSource::unknown);
    } else {
        data_.setPowerSource(*external ? PowerSource::external : PowerSource::battery);
    }
}

// The status is unknown if any of its three readings is absent. Fully charged is tested before
// charging, so a full battery counts as charged even if it also reports charging, but only on
// external power; on battery it is already discharging. A battery that reports neither is
// discharging even with an adapter connected.
void BatteryDataProvider::updateChargingStatus() {
    const std::optional<bool> fullyCharged = readBoolean(SmartBatteryKey::fullyCharged);
    const std::optional<bool> charging = readBoolean(SmartBatteryKey::isCharging);
    const std::optional<qint64> charge = data_.charge();
    if (!fullyCharged || !charging || !charge) {
        data_.setChargingStatus(BatteryChargingStatus::unknown);
    } else if (*fullyCharged) {
        data_.setChargingStatus(data_.powerSource() == PowerSource::external
                                    ? BatteryChargingStatus::charged
                                    : BatteryChargingStatus::discharging);
    } else if (*charging) {
        // At 100 percent without the fully charged flag, the battery is still topping up.
        data_.setChargingStatus(*charge == 100 ? BatteryChargingStatus::finishingCharge
                                               : BatteryChargingStatus::charging);
    } else {
        data_.setChargingStatus(BatteryChargingStatus::discharging);
    }
}

void BatteryDataProvider::updateAdapterData() {
    data_.setAdapterName(readText(SmartBatteryKey::name));
    data_.setAdapterManufacturer(readText(SmartBatteryKey::manufacturer));
    data_.setAdapterWatts(readInteger(SmartBatteryKey::watts));
    data_.setAdapterCurrent(readFloat(SmartBatteryKey::current));
    data_.setAdapterVoltage(readFloat(SmartBatteryKey::adapterVoltage));
    updateStoredAdapterData();
}

// Acts on the change to external power, so it must run after updatePowerSource() in the same tick.
// A source that was unknown for one tick also counts as a change and starts the sampling over.
void BatteryDataProvider::updateStoredAdapterData() {
    const bool external = data_.powerSource() == PowerSource::external;
    if (external && lastPowerSource_ != PowerSource::external) {
        // Drops the previous adapter's details before the new one's are sampled.
        store_.deleteAll();
        if (adapterConnectedCounter_ != 0) {
            adapterConnectedCounter_ = 0;
        }
    }
    if (!external) {
        return;
    }
    // The counter is tested before it is raised, so values 0, 1, 2 and 3 each copy the live
    // details: four ticks, the one that saw the connection included. At 4 the store is settled.
    if (adapterConnectedCounter_ <= POWER_ADAPTER_INFO_COUNTS) {
        ++adapterConnectedCounter_;
        store_.setAdapterNameStored(data_.adapterName());
        store_.setAdapterManufacturerStored(data_.adapterManufacturer());
        store_.setAdapterWattsStored(data_.adapterWatts());
        store_.setAdapterVoltageStored(data_.adapterVoltage());
        store_.setAdapterCurrentStored(data_.adapterCurrent());
        return;
    }
    // Settled: live values no longer overwrite the store, but a detail that went missing is
    // blanked so that the dashboard does not keep showing it.
    if (!data_.adapterName()) {
        store_.setAdapterNameStored(QString());
    }
    if (!data_.adapterManufacturer()) {
        store_.setAdapterManufacturerStored(QString());
    }
    if (!data_.adapterWatts()) {
        store_.setAdapterWattsStored(0);
    }
    if (!data_.adapterVoltage()) {
        store_.setAdapterVoltageStored(0.0f);
    }
    if (!data_.adapterCurrent()) {
        store_.setAdapterCurrentStored(0.0f);
    }
}

// Rates how far the remaining time can be relied on, from the status and source already written in
// this tick. Contradictory pairs, such as charging while on battery, freeze the time shown.
TimeQuality BatteryDataProvider::computeTimeQuality() {
    const BatteryChargingStatus status = data_.chargingStatus();
    const PowerSource source = data_.powerSource();
    if (status == BatteryChargingStatus::charging && source == PowerSource::battery) {
        return TimeQuality::frozen;
    }
    if (status == BatteryChargingStatus::discharging && source == PowerSource::external) {
        return TimeQuality::frozen;
    }
    // No time from the battery: frozen only while there is no battery reader at all. A connected
    // battery whose driver has no time yet (no rate, or full) gets the program's estimate rather
    // than an old time kept for good.
    if (!batteryIOService_.readValue(SmartBatteryKey::timeRemainingInHs)) {
        return batteryIOService_.connected() ? TimeQuality::estimated : TimeQuality::frozen;
    }
    // One reading of the power sources for both times.
    const auto [toEmpty, toFull] = batteryIOPS_.times();
    // Without both times from the power sources there is nothing to confirm the battery's figure,
    // so the estimate is used.
    if (!toFull || !toEmpty) {
        return TimeQuality::estimated;
    }
    // Zero for both directions at once is no usable time, so the earlier one is kept.
    if (*toFull == 0 && *toEmpty == 0) {
        return TimeQuality::frozen;
    }
    if (status == BatteryChargingStatus::discharging) {
        // A time of -1 means that none has been worked out yet for this direction.
        return *toEmpty == -1 ? TimeQuality::estimated : TimeQuality::real;
    }
    if (status == BatteryChargingStatus::charging) {
        return *toFull == -1 ? TimeQuality::estimated : TimeQuality::real;
    }
    return TimeQuality::estimated;
}

// Must follow updateChargingStatus(), whose result picks the branch. Only charging and discharging
// use the quality; a charged or finishing battery gets a time from its capacity, and an unknown
// status clears it.
void BatteryDataProvider::updateTimeRemaining() {
    const TimeQuality quality = computeTimeQuality();
    data_.setTimeRemainingQuality(quality);
    switch (data_.chargingStatus()) {
    case BatteryChargingStatus::charging:
    case BatteryChargingStatus::discharging:
        switch (quality) {
        case TimeQuality::real:
            // The figure is in whole minutes: 135 becomes 2 hours and 15 minutes.
            if (const auto minutes = readInteger(SmartBatteryKey::timeRemaining)) {
                data_.setTimeRemaining({*minutes / 60, *minutes % 60});
            } else {
                data_.setTimeRemaining({});
            }
            break;
        case TimeQuality::estimated:
            data_.setTimeRemaining(data_.chargingStatus() == BatteryChargingStatus::charging
                                       ? data_.estimatedTimeToFull()
                                       : data_.estimatedTimeToEmpty());
            break;
        // Writes nothing, so the model keeps the time of an earlier tick.
        case TimeQuality::frozen:
            break;
        }
        break;
    case BatteryChargingStatus::charged:
    case BatteryChargingStatus::finishingCharge:
        // A capacity of 4650 gives 4650 / 300 = 15.5, shown as 15 hours and 30 minutes.
        if (const auto capacity = data_.rawMaxCapacity()) {
            data_.setTimeRemaining(timeFromHours(float(*capacity) / CHARGED_DRAW_MA));
        } else {
            data_.setTimeRemaining(data_.timeRemaining());
        }
        break;
    case BatteryChargingStatus::unknown:
        data_.setTimeRemaining({});
        break;
    }
}

// Returns as soon as the work is queued; a call during a running refresh adds another one behind
// it.
void BatteryDataProvider::updateHealthData() {
    healthWorker_.start([this] { refreshHealthOnWorker(); });
}

// Runs on the worker thread. The reader and the shell are read here; every model write is queued
// to the provider's own thread, in order, so that none races with a tick or a view.
void BatteryDataProvider::refreshHealthOnWorker() {
    const std::optional<qint64> cycles = readInteger(SmartBatteryKey::cycleCount);
    const std::optional<qint64> designCycles = readInteger(SmartBatteryKey::designCycleCount9C);
    // Posted before the report runs, so the cycle counts need not wait for the command. The values
    // are captured by copy because this function may have moved on or returned by the time they
    // are written.
    QMetaObject::invokeMethod(
        this,
        [this, cycles, designCycles] {
            data_.setChargeCycles(cycles);
            data_.setDesignCycles(designCycles);
        },
        Qt::QueuedConnection);

    // Must come before the two parse calls below, which take their values from this run's report.
    batteryShell_.runShell();

    // With no battery reader, the capacity and health in the model stay as they were, yet
    // healthDataUpdated() still follows.
    if (batteryIOService_.connected()) {
        const std::optional<qint64> maxCapacity = batteryShell_.parseMaxCapacity();
        const std::optional<QString> condition = batteryShell_.parseCondition();
        BatteryHealth health = BatteryHealth::unknown;
        // A report without a condition leaves the health unknown rather than asking for service.
        if (condition) {
            health = condition->contains(QLatin1String("Normal"), Qt::CaseInsensitive)
                         ? BatteryHealth::normal
                         : BatteryHealth::service;
        }
        QMetaObject::invokeMethod(
            this,
            [this, maxCapacity, health] {
                data_.setMaxCapacity(maxCapacity);
                data_.setHealth(health);
            },
            Qt::QueuedConnection);
    }
    // Queued last on the same thread, so its receivers find the values written above already in
    // the model.
    QMetaObject::invokeMethod(this, &BatteryDataProvider::healthDataUpdated, Qt::QueuedConnection);
}
