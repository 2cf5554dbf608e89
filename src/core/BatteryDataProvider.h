#pragma once

#include "BatteryData.h"
#include "BatteryDataFromIOPS.h"
#include "BatteryDataFromIOService.h"
#include "BatteryDataFromShell.h"
#include "PellumExport.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

class ChargeLimitControl;
class Logger;
class StoredData;

// Merges the battery sources into the one BatteryData model: a tick every five seconds reads the
// smart-battery service and the power sources; a health refresh, started each time the dashboard
// opens, runs the power report on a worker thread. It also samples the adapter's details into the
// store when the adapter is connected.
class PELLUM_EXPORT BatteryDataProvider : public QObject {
    Q_OBJECT

public:
    static constexpr double REFRESH_RATE_IN_SECONDS = 5.0;
    static constexpr qint64 POWER_ADAPTER_INFO_COUNTS = 3;

    // The OS sources the provider reads; the platform layer builds them.
    struct Sources {
        std::unique_ptr<SmartBatteryPropertySource> smartBattery;
        std::unique_ptr<PowerSourceListing> powerSources;
        QString reportCommand;
        // Reads and sets the battery's charge limit from the same readings; none where the
        // battery is simulated.
        std::shared_ptr<ChargeLimitControl> chargeLimit = nullptr;
    };

    // Builds the readers, runs one tick and starts the timer.
    BatteryDataProvider(Sources sources, StoredData& store, Logger& logger,
                        QObject* parent = nullptr);
    ~BatteryDataProvider() override;

    // The process-wide provider. The application builds it over the sources the program runs on
    // and hands it over with installShared() at start, before anything reads the battery; a read
    // before that is a programming error and ends the program.
    static BatteryDataProvider& shared();
    // Makes the provider the process-wide one; only the first call counts.
    static void installShared(BatteryDataProvider& provider);

    BatteryData& data() { return data_; }
    const BatteryData& data() const { return data_; }
    const BatteryDataFromIOService& batteryIOService() const { return batteryIOService_; }
    PowerSource lastPowerSource() const { return lastPowerSource_; }
    qint64 adapterConnectedCounter() const { return adapterConnectedCounter_; }
    const QTimer& timer() const { return timer_; }
    ChargeLimitControl* chargeLimitControl() const { return chargeLimit_.get(); }

    // One tick: reads the fast sources into the model, then signals periodicDataUpdated().
    void updatePeriodicData();
    // True while a tick writes the model: views that redraw on its changes may wait for
    // periodicDataUpdated() to draw them all at once.
    bool isUpdatingPeriodicData() const { return updatingPeriodicData_; }
    // Starts a refresh of the cycle counts, maximum capacity and condition, and returns at once.
    // Refreshes run one after another on a worker thread; their model writes reach the model on
    // this object's thread, followed by healthDataUpdated().
    void updateHealthData();

    TimeQuality computeTimeQuality();

Q_SIGNALS:
    void healthDataUpdated();
    // At the end of each tick, after its last model write.
    void periodicDataUpdated();

private:
    void updatePowerSource();
    void updateChargingStatus();
    void updateAdapterData();
    void updateStoredAdapterData();
    void updateTimeRemaining();
    void startTimer();
    void refreshHealthOnWorker();

    std::optional<qint64> readInteger(SmartBatteryKey key) const;
    std::optional<bool> readBoolean(SmartBatteryKey key) const;
    std::optional<float> readFloat(SmartBatteryKey key) const;
    std::optional<QString> readText(SmartBatteryKey key) const;

    BatteryData data_;
    BatteryDataFromIOService batteryIOService_;
    BatteryDataFromIOPS batteryIOPS_;
    BatteryDataFromShell batteryShell_;
    PowerSource lastPowerSource_ = PowerSource::unknown;
    qint64 adapterConnectedCounter_ = 0;
    bool updatingPeriodicData_ = false;
    QTimer timer_;
    StoredData& store_;
    std::shared_ptr<ChargeLimitControl> chargeLimit_;
    // Last member: destroyed first, so a running refresh finishes before the readers go away.
    QThreadPool healthWorker_;
};
