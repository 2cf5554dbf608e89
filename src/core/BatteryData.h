/*
 * Holds the latest known battery and adapter values, so that views can read them and follow their
 * changes. Each stored value has a getter, a setter and a signal of its own; the signals carry no
 * argument, so a receiver reads the new value back through the getter. Before the first write the
 * enums are unknown and the numbers and texts absent. The derived values are worked out from the
 * stored ones and have no signals.
 */
#pragma once

#include "BatteryTime.h"
#include "BatteryTypes.h"
#include "PellumExport.h"

#include <QObject>
#include <QString>
#include <optional>

// The one model of the battery and its adapter. Written only by BatteryDataProvider on the main
// thread; every setter skips a value equal to the current one, except setTimeRemaining, which
// notifies on every write.
class PELLUM_EXPORT BatteryData : public QObject {
    Q_OBJECT

public:
    explicit BatteryData(QObject* parent = nullptr) : QObject(parent) {}

    BatteryChargingStatus chargingStatus() const { return chargingStatus_; }
    PowerSource powerSource() const { return powerSource_; }
    BatteryHealth health() const { return health_; }
    // The time and its quality are written by separate setters with separate signals, so a
    // receiver of the first signal can still see the other value from before.
    BatteryTime timeRemaining() const { return timeRemaining_; }
    TimeQuality timeRemainingQuality() const { return timeRemainingQuality_; }
    // Absent means not known, which is different from 0: a caller has to test the optional before
    // showing a number.
    std::optional<qint64> charge() const { return charge_; }
    std::optional<qint64> chargeCycles() const { return chargeCycles_; }
    std::optional<qint64> designCycles() const { return designCycles_; }
    std::optional<qint64> rawMaxCapacity() const { return rawMaxCapacity_; }
    std::optional<qint64> maxCapacity() const { return maxCapacity_; }
    std::optional<QString> adapterName() const { return adapterName_; }
    std::optional<QString> adapterManufacturer() const { return adapterManufacturer_; }
    std::optional<qint64> adapterWatts() const { return adapterWatts_; }
    std::optional<float> adapterVoltage() const { return adapterVoltage_; }
    std::optional<float> adapterCurrent() const { return adapterCurrent_; }

    void setChargingStatus(BatteryChargingStatus value);
    void setPowerSource(PowerSource value);
    void setHealth(BatteryHealth value);
    void setTimeRemaining(const BatteryTime& value);
    void setTimeRemainingQuality(TimeQuality value);
    // Passing std::nullopt clears the value. Absent equals absent but not 0, so going from 0 to
    // absent counts as a change, while clearing twice does not.
    void setCharge(std::optional<qint64> value);
    void setChargeCycles(std::optional<qint64> value);
    void setDesignCycles(std::optional<qint64> value);
    void setRawMaxCapacity(std::optional<qint64> value);
    void setMaxCapacity(std::optional<qint64> value);
    void setAdapterName(const std::optional<QString>& value);
    void setAdapterManufacturer(const std::optional<QString>& value);
    void setAdapterWatts(std::optional<qint64> value);
    void setAdapterVoltage(std::optional<float> value);
    void setAdapterCurrent(std::optional<float> value);

    // Derived values; they change with the properties they read (lifespan: chargeCycles,
    // designCycles, maxCapacity; the texts: timeRemaining).
    BatteryLifespan lifespan() const;
    // A view of this text has to listen to timeRemainingChanged, as no signal is named after the
    // derived values.
    QString hoursText() const;
    QString minutesText() const;
    BatteryTime estimatedTimeToFull() const;
    BatteryTime estimatedTimeToEmpty() const;

Q_SIGNALS:
    // A new stored property needs its own signal here, and anything derived from it must be
    // refreshed on that signal too.
    void chargingStatusChanged();
    void powerSourceChanged();
    void healthChanged();
    void timeRemainingChanged();
    void timeRemainingQualityChanged();
    void chargeChanged();
    void chargeCyclesChanged();
    void designCyclesChanged();
    void rawMaxCapacityChanged();
    void maxCapacityChanged();
    void adapterNameChanged();
    void adapterManufacturerChanged();
    void adapterWattsChanged();
    void adapterVoltageChanged();
    void adapterCurrentChanged();

private:
    BatteryChargingStatus chargingStatus_ = BatteryChargingStatus::unknown;
    PowerSource powerSource_ = PowerSource::unknown;
    BatteryHealth health_ = BatteryHealth::unknown;
    BatteryTime timeRemaining_;
    // Until a quality is written, the time counts as an estimate rather than as a firm value.
    TimeQuality timeRemainingQuality_ = TimeQuality::estimated;
    std::optional<qint64> charge_;
    std::optional<qint64> chargeCycles_;
    std::optional<qint64> designCycles_;
    std::optional<qint64> rawMaxCapacity_;
    std::optional<qint64> maxCapacity_;
    std::optional<QString> adapterName_;
    std::optional<QString> adapterManufacturer_;
    std::optional<qint64> adapterWatts_;
    std::optional<float> adapterVoltage_;
    std::optional<float> adapterCurrent_;
};
