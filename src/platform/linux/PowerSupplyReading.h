#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The attributes of one entry of the kernel's power_supply class, as read at one moment, in the
// kernel's units (µWh, µAh, µV, µW, µA, seconds, tenths of a degree Celsius). A value the driver
// does not report, or reports as something that does not parse, is absent.
struct PowerSupplyReading {
    QString name;
    QString path;
    QByteArray type;
    QByteArray status;
    QByteArray health;
    std::optional<qint64> online;
    std::optional<qint64> capacity;
    std::optional<qint64> energyNow, energyFull, energyFullDesign;
    std::optional<qint64> chargeNow, chargeFull, chargeFullDesign;
    std::optional<qint64> voltageMinDesign, voltageMaxDesign, voltageNow;
    std::optional<qint64> powerNow, currentNow, currentMax;
    std::optional<qint64> cycleCount;
    std::optional<qint64> temp;
    std::optional<qint64> timeToEmptyNow, timeToFullNow, timeToEmptyAvg, timeToFullAvg;
    // The charge limit: charging begins below the start and stops at the end, in percent; the
    // behaviour lists the driver's choices with the one in force in brackets ("[auto]
    // inhibit-charge").
    std::optional<qint64> chargeControlStartThreshold, chargeControlEndThreshold;
    QByteArray chargeBehaviour;
    std::optional<QString> serialNumber, manufacturer, modelName;
    // For a USB-C source: the USB vendor id of the partner at the other end of the cable.
    std::optional<quint16> partnerVendorId;

    bool isCharging() const { return status == "Charging"; }
    bool isDischarging() const { return status == "Discharging"; }
    // Charging, Discharging, Full or Not charging: a status that says which way power flows.
    bool statusKnown() const;
    // A known status or the kernel's Unknown (an idle battery, on many drivers); false when the
    // status is missing or not one the kernel defines.
    bool statusReported() const;

    // The charge behaviour in force: the one in brackets ("auto" of "[auto] inhibit-charge"), or
    // the only word; empty when the driver reports none.
    QByteArray activeChargeBehaviour() const;
    // Not charging because the charge limit holds the battery: at or above its end, or not below
    // the start under which the firmware charges again (a ThinkPad held between 75 and 80 %),
    // while charging is left to the firmware ("auto").
    bool heldByChargeLimit() const;

    // The voltage the battery's energy and charge figures convert with.
    std::optional<qint64> designVoltage() const;
    // Amounts in mWh, from the energy figures or from charge and design voltage.
    std::optional<double> energyNowMilliwattHours() const;
    std::optional<double> energyFullMilliwattHours() const;
    std::optional<double> energyFullDesignMilliwattHours() const;
    // Amounts in mAh, from the charge figures or from energy and design voltage.
    std::optional<qint64> chargeNowMilliampHours() const;
    std::optional<qint64> chargeFullMilliampHours() const;
    std::optional<qint64> chargeFullDesignMilliampHours() const;
    // The rate of charge or discharge in mW, from power or from current and voltage.
    std::optional<double> powerMilliwatts() const;
    // The charge in percent.
    std::optional<double> percentage() const;

private:
    std::optional<double> energyMilliwattHours(std::optional<qint64> energy,
                                               std::optional<qint64> charge) const;
    std::optional<qint64> chargeMilliampHours(std::optional<qint64> charge,
                                              std::optional<qint64> energy) const;
};
