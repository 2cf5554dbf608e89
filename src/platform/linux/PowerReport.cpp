/*
 * Turns one snapshot of the power supplies into indented "label: value" text. text() reads the
 * snapshot once and derives each section from it, so the figures within one report belong
 * together. Values travel as optionals down to line(), which leaves out the whole line for an
 * absent one, so a missing reading never appears as zero or "No". The two static methods judge the
 * health from a snapshot alone, and condition() builds on maximumCapacity().
 */
#include "PowerReport.h"

#include "SmartBatteryProperties.h"

#include <QTextStream>
#include <cmath>

namespace {

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A present value is printed even when it is zero or an empty string. With indent 6, label
// "Maximum Capacity", value 87 and suffix "%", the output is six spaces and "Maximum Capacity:
// 87%".
template <typename Value>
void line(QTextStream& out, int indent, const char* label, const std::optional<Value>& value,
          const char* suffix = "") {
    if (value) {
        out << QString(indent, QLatin1Char(' ')) << label << ": " << *value << suffix << '\n';
    }
}

std::optional<QString> textEntry(const RegistryDictionary& details, const QString& key) {
    const auto found = details.constFind(key);
    if (found == details.constEnd()) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<QString>(&*found)) {
        return *text;
    }
    return std::nullopt;
}

// An entry that holds something other than a 64-bit integer counts as absent. The scale converts
// the unit: 20000 with a scale of 1000 gives 20.
std::optional<double> numberEntry(const RegistryDictionary& details, const QString& key,
                                  double scale) {
    const auto found = details.constFind(key);
    if (found == details.constEnd()) {
        return std::nullopt;
    }
    if (const auto* number = std::get_if<qint64>(&*found)) {
        return double(*number) / scale;
    }
    return std::nullopt;
}

} // namespace

// text() dereferences the vendor names without a check, so the pointer must not be null.
PowerReport::PowerReport(SysfsPowerSupplies supplies, std::shared_ptr<UsbVendorNames> vendors)
    : supplies_(std::move(supplies))
    , vendors_(std::move(vendors)) {}

// Sums the amounts before dividing, so larger batteries weigh more: 40000 of 50000 mWh and 10000
// of 25000 mWh give 50000 / 75000, or 66, not the 60 of averaging 80 and 40. A single battery
// without both figures makes the result absent, since a partial sum would mislead.
std::optional<qint64> PowerReport::maximumCapacity(const PowerSupplySnapshot& snapshot) {
    double full = 0;
    double design = 0;
    for (const PowerSupplyReading& battery : snapshot.batteries) {
        const auto batteryFull = battery.energyFullMilliwattHours();
        const auto batteryDesign = battery.energyFullDesignMilliwattHours();
        if (!batteryFull || !batteryDesign) {
            return std::nullopt;
        }
        full += *batteryFull;
        design += *batteryDesign;
    }
    // No batteries leave the sum at 0, which would otherwise be divided by.
    if (!(design > 0)) {
        return std::nullopt;
    }
    // A full capacity that no integer holds (energy_full near the 64-bit limit over a design of 1)
    // is no reading.
    const double percent = std::floor(full * 100.0 / design);
    // Converting a double outside the range of qint64 is undefined, so the bound is tested first.
    if (!(percent < 0x1p62)) {
        return std::nullopt;
    }
    return qint64(percent);
}

// Combines the driver's health word with the measured capacity, and one bad sign from either is
// enough: a battery reported "Good" at 79 percent still needs service, at 80 it does not. An empty
// or "Unknown" health says nothing either way.
std::optional<QString> PowerReport::condition(const PowerSupplySnapshot& snapshot) {
    bool known = false;
    bool failing = false;
    for (const PowerSupplyReading& battery : snapshot.batteries) {
        if (!battery.health.isEmpty() && battery.health != "Unknown") {
            known = true;
            failing = failing || battery.health != "Good";
        }
    }
    if (const auto capacity = maximumCapacity(snapshot)) {
        known = true;
        failing = failing || *capacity < SERVICE_BELOW_PERCENT;
    }
    if (!known) {
        return std::nullopt;
    }
    return failing ? QStringLiteral("Service Recommended") : QStringLiteral("Normal");
}

QString PowerReport::text() const {
    const PowerSupplySnapshot snapshot = supplies_.read();
    const SmartBatteryProperties properties(snapshot, *vendors_);
    QString report;
    QTextStream out(&report);
    out << "Battery Information:\n\n";
    if (snapshot.batteries.isEmpty()) {
        out << "  No battery is installed.\n";
    } else {
        // The model lines describe the first battery alone; the count below tells the reader that
        // there are more.
        const PowerSupplyReading& first = snapshot.batteries.first();
        out << "  Model Information:\n";
        line(out, 6, "Serial Number", first.serialNumber);
        line(out, 6, "Manufacturer", first.manufacturer);
        line(out, 6, "Device Name", first.modelName);
        if (snapshot.batteries.size() > 1) {
            line(out, 6, "Number of Batteries", std::optional(snapshot.batteries.size()));
        }
        out << "  Charge Information:\n";
        const auto current = properties.currentCapacity();
        const auto maximum = properties.maxCapacity();
        // A charge too large to scale is no reading: the line is left out.
        qint64 scaled = 0;
        // Multiplying first keeps the precision of the integer division: 4500 of 6000 gives 450000
        // / 6000 = 75, where dividing first would give 0.
        if (current && maximum && *maximum > 0 &&
            !__builtin_mul_overflow(*current, qint64(100), &scaled)) {
            line(out, 6, "State of Charge (%)", std::optional(scaled / *maximum));
        }
        line(out, 6, "Charge Remaining (mAh)", properties.rawCurrentCapacity());
        line(out, 6, "Full Charge Capacity (mAh)", properties.rawMaxCapacity());
        line(out, 6, "Design Capacity (mAh)", properties.designCapacity());
        if (const auto charging = properties.isCharging()) {
            line(out, 6, "Charging", std::optional(yesNo(*charging)));
        }
        if (const auto full = properties.fullyCharged()) {
            line(out, 6, "Fully Charged", std::optional(yesNo(*full)));
        }
        out << "  Health Information:\n";
        line(out, 6, "Cycle Count", properties.cycleCount());
        // These two labels are read back from the text by the health refresh, so a change of
        // wording here has to be made there too.
        line(out, 6, "Condition", condition(snapshot));
        line(out, 6, "Maximum Capacity", maximumCapacity(snapshot), "%");
    }
    out << "\nAC Charger Information:\n\n";
    const std::optional<bool> connected = properties.externalConnected();
    // An unknown connection drops the line instead of claiming "No".
    line(out, 2, "Connected", connected ? std::optional(yesNo(*connected)) : std::nullopt);
    if (const auto details = properties.adapterDetails()) {
        line(out, 2, "Wattage (W)", numberEntry(*details, QStringLiteral("Watts"), 1));
        line(out, 2, "Voltage (V)", numberEntry(*details, QStringLiteral("AdapterVoltage"), 1000));
        line(out, 2, "Current (A)", numberEntry(*details, QStringLiteral("Current"), 1000));
        line(out, 2, "Name", textEntry(*details, QStringLiteral("Name")));
        line(out, 2, "Manufacturer", textEntry(*details, QStringLiteral("Manufacturer")));
    }
    out.flush();
    return report;
}
