/*
 * Derives a battery's energy, charge, power and percentage from whichever raw attributes its
 * driver reports. Energy and charge figures stand in for each other through designVoltage(): a
 * figure the driver gives directly wins, and one is converted only when the other is absent. The
 * public amount methods pass their pair of fields to energyMilliwattHours() or
 * chargeMilliampHours(). percentage() builds on the energy amounts, and heldByChargeLimit() on
 * percentage() and activeChargeBehaviour(). Nothing is cached, and a missing input carries through
 * as nullopt.
 */
#include "PowerSupplyReading.h"

#include "CheckedNumbers.h"

#include <cmath>

bool PowerSupplyReading::statusKnown() const {
    return status == "Charging" || status == "Discharging" || status == "Full" ||
           status == "Not charging";
}

bool PowerSupplyReading::statusReported() const {
    return statusKnown() || status == "Unknown";
}

QByteArray PowerSupplyReading::activeChargeBehaviour() const {
    const qsizetype open = chargeBehaviour.indexOf('[');
    if (open >= 0) {
        // Searched from the opening bracket on; without a closing one the result is empty.
        const qsizetype close = chargeBehaviour.indexOf(']', open);
        return close > open ? chargeBehaviour.mid(open + 1, close - open - 1) : QByteArray();
    }
    const QByteArray word = chargeBehaviour.trimmed();
    // Several words without brackets list choices but not the one in force, so only a single word
    // counts.
    return word.contains(' ') ? QByteArray() : word;
}

bool PowerSupplyReading::heldByChargeLimit() const {
    if (status != "Not charging" || !chargeControlEndThreshold) {
        return false;
    }
    const QByteArray behaviour = activeChargeBehaviour();
    // An empty behaviour passes: a driver that reports none is treated like "auto".
    if (!behaviour.isEmpty() && behaviour != "auto") {
        return false;
    }
    // Compared unrounded: 79.5 is below 80.
    const std::optional<double> percent = percentage();
    if (!percent) {
        return false;
    }
    const qint64 end = *chargeControlEndThreshold;
    // A missing start, or one not below the end, gives no band to hold within, so only the end
    // counts. With 75 and 80, a battery at 77 % is held and one at 74 % is not; with the end
    // alone, 77 % is not held.
    const bool belowStart = !chargeControlStartThreshold || *chargeControlStartThreshold >= end ||
                            *percent < double(*chargeControlStartThreshold);
    return *percent >= double(end) || !belowStart;
}

std::optional<qint64> PowerSupplyReading::designVoltage() const {
    for (const auto& voltage : {voltageMinDesign, voltageMaxDesign, voltageNow}) {
        // Zero and negative voltages are skipped, as chargeMilliampHours() divides by the result.
        if (voltage && *voltage > 0) {
            return voltage;
        }
    }
    return std::nullopt;
}

std::optional<double> PowerSupplyReading::energyMilliwattHours(std::optional<qint64> energy,
                                                               std::optional<qint64> charge) const {
    if (energy) {
        return double(*energy) / 1e3;
    }
    const std::optional<qint64> voltage = designVoltage();
    // 3,000,000 µAh at 11,400,000 µV give 34,200 mWh.
    if (charge && voltage) {
        // µAh × µV is 1e-12 Wh.
        return double(*charge) * double(*voltage) / 1e9;
    }
    return std::nullopt;
}

std::optional<qint64> PowerSupplyReading::chargeMilliampHours(std::optional<qint64> charge,
                                                              std::optional<qint64> energy) const {
    if (charge) {
        // Drops the fraction, while the converted figure below is rounded.
        return *charge / 1000;
    }
    const std::optional<qint64> voltage = designVoltage();
    if (energy && voltage) {
        // µWh ÷ µV is Ah.
        return CheckedNumbers::rounded(double(*energy) * 1e3 / double(*voltage));
    }
    return std::nullopt;
}

std::optional<double> PowerSupplyReading::energyNowMilliwattHours() const {
    return energyMilliwattHours(energyNow, chargeNow);
}

std::optional<double> PowerSupplyReading::energyFullMilliwattHours() const {
    return energyMilliwattHours(energyFull, chargeFull);
}

std::optional<double> PowerSupplyReading::energyFullDesignMilliwattHours() const {
    return energyMilliwattHours(energyFullDesign, chargeFullDesign);
}

std::optional<qint64> PowerSupplyReading::chargeNowMilliampHours() const {
    return chargeMilliampHours(chargeNow, energyNow);
}

std::optional<qint64> PowerSupplyReading::chargeFullMilliampHours() const {
    return chargeMilliampHours(chargeFull, energyFull);
}

std::optional<qint64> PowerSupplyReading::chargeFullDesignMilliampHours() const {
    return chargeMilliampHours(chargeFullDesign, energyFullDesign);
}

std::optional<double> PowerSupplyReading::powerMilliwatts() const {
    // Some drivers sign the rate by its direction; the status says the direction already.
    if (powerNow) {
        return std::abs(double(*powerNow)) / 1e3;
    }
    if (currentNow && voltageNow) {
        // µA × µV is 1e-12 W, so 2,000,000 µA at 12,000,000 µV give 24,000 mW.
        return std::abs(double(*currentNow)) * double(*voltageNow) / 1e9;
    }
    return std::nullopt;
}

std::optional<double> PowerSupplyReading::percentage() const {
    if (capacity) {
        return double(*capacity);
    }
    const auto now = energyNowMilliwattHours();
    const auto full = energyFullMilliwattHours();
    // A full amount of zero would divide by zero.
    if (now && full && *full > 0) {
        return *now * 100.0 / *full;
    }
    return std::nullopt;
}
