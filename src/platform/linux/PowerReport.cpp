/*
 * Writes the power report as text: health, charge and model of the batteries, then the charger.
 * text() reads the supplies once and takes its figures from that one snapshot, partly through
 * SmartBatteryProperties and partly through maximumCapacity() and condition(). Values travel as
 * optionals, and Section drops the absent ones, so that an unknown figure leaves no line instead
 * of a false zero.
 */
#include "PowerReport.h"

#include "CheckedNumbers.h"
#include "PlatformPowerReport.h"
#include "SmartBatteryProperties.h"

#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The lines of one section of the report; a section with none is left out, heading and all.
class Section {
public:
    // Formats at once and keeps only the text, so values of different types can share a section.
    // Lines are printed in the order they were added.
    template <typename Value>
    void add(const char* label, const std::optional<Value>& value, const char* suffix = "") {
        if (value) {
            QString text;
            QTextStream(&text) << label << ": " << *value << suffix;
            lines_.append(text);
        }
    }

    // The heading at the indent, the lines four spaces further in.
    void print(QTextStream& out, int indent, const char* heading) const {
        print(out, QString(indent, QLatin1Char(' ')) + QLatin1String(heading) + QLatin1Char('\n'),
              indent + 4);
    }
    // Takes the heading ready-made, line breaks included, for a section whose layout differs from
    // the indented ones.
    void print(QTextStream& out, const QString& heading, int lineIndent) const {
        if (lines_.isEmpty()) {
            return;
        }
        out << heading;
        for (const QString& text : lines_) {
            out << QString(lineIndent, QLatin1Char(' ')) << text << '\n';
        }
    }

private:
    QStringList lines_;
};

// part × 100 ÷ whole, rounded down; absent where it is not a sane integer.
std::optional<qint64> percentOf(std::optional<qint64> part, std::optional<qint64> whole) {
    // A whole of zero or less would give no meaningful share. The product is formed in double,
    // where a large part times 100 cannot overflow as it could in qint64.
    if (!part || !whole || *whole <= 0) {
        return std::nullopt;
    }
    return CheckedNumbers::floored(double(*part) * 100.0 / double(*whole));
}

// An entry of another type than text counts as missing, just like an absent key.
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

// Divides a stored integer by the scale: 3250 at a scale of 1000 is shown as 3.25. An entry that
// is not an integer is treated as absent.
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

// text() dereferences the vendor names, so the pointer must not be null.
PowerReport::PowerReport(SysfsPowerSupplies supplies, std::shared_ptr<UsbVendorNames> vendors)
    : supplies_(std::move(supplies))
    , vendors_(std::move(vendors)) {}

std::optional<qint64> PowerReport::maximumCapacity(const PowerSupplySnapshot& snapshot) {
    const QList<PowerSupplyReading>& batteries = snapshot.batteries;
    if (batteries.isEmpty()) {
        return std::nullopt;
    }
    // Full over design in whichever unit every battery reports both in, so that a charge-based
    // battery needs no voltage; batteries of mixed kinds are compared in energy.
    const auto ratio = [&batteries](auto full, auto design) -> std::optional<double> {
        double fullSum = 0;
        double designSum = 0;
        for (const PowerSupplyReading& battery : batteries) {
            const std::optional<double> batteryFull = std::invoke(full, battery);
            const std::optional<double> batteryDesign = std::invoke(design, battery);
            if (!batteryFull || !batteryDesign) {
                return std::nullopt;
            }
            fullSum += *batteryFull;
            designSum += *batteryDesign;
        }
        // Written as a negation so that a NaN sum is turned away as well as zero and negative
        // ones.
        if (!(designSum > 0) || !std::isfinite(fullSum)) {
            return std::nullopt;
        }
        return fullSum * 100.0 / designSum;
    };
    const auto native = [](std::optional<qint64> value) {
        return value ? std::optional(double(*value)) : std::nullopt;
    };
    // Tried in order, each only if the one before gave nothing: reported energy, reported charge,
    // then the milliwatt-hour figures for batteries that share no unit.
    std::optional<double> percent =
        ratio([&](const PowerSupplyReading& b) { return native(b.energyFull); },
              [&](const PowerSupplyReading& b) { return native(b.energyFullDesign); });
    if (!percent) {
        percent = ratio([&](const PowerSupplyReading& b) { return native(b.chargeFull); },
                        [&](const PowerSupplyReading& b) { return native(b.chargeFullDesign); });
    }
    if (!percent) {
        percent = ratio(&PowerSupplyReading::energyFullMilliwattHours,
                        &PowerSupplyReading::energyFullDesignMilliwattHours);
    }
    // A driver may claim anything (a full charge of 2^63 over a design of 1): beyond the range
    // of an integer there is no maximum capacity to show.
    return percent ? CheckedNumbers::floored(*percent) : std::nullopt;
}

// One failing battery is enough for "Service Recommended". An empty or "Unknown" health says
// nothing in either direction, and with no capacity to go by either, the condition stays absent.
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
        // The comparison is strict: a capacity exactly at the threshold still counts as normal.
        // The capacity is that of all batteries together.
        failing = failing || *capacity < SERVICE_BELOW_PERCENT;
    }
    if (!known) {
        return std::nullopt;
    }
    return failing ? QStringLiteral("Service Recommended") : QStringLiteral("Normal");
}

QString PowerReport::text() const {
    // Read once, so that the lines of one report describe the same moment.
    const PowerSupplySnapshot snapshot = supplies_.read();
    const SmartBatteryProperties properties(snapshot, *vendors_);
    QString report;
    QTextStream out(&report);
    out << "Battery Information:\n\n";
    if (snapshot.batteries.isEmpty()) {
        out << "  No battery is installed.\n";
    } else {
        // Health first: the lines the health refresh reads come before any text the driver
        // chose, so that no serial number or model name can pose as them.
        Section health;
        health.add("Cycle Count", properties.cycleCount());
        health.add("Condition", condition(snapshot));
        health.add("Maximum Capacity", maximumCapacity(snapshot), "%");
        health.print(out, 2, "Health Information:");

        Section charge;
        // The percentage comes from currentCapacity() and maxCapacity(), not from the raw figures
        // on the next two lines.
        charge.add("State of Charge (%)",
                   percentOf(properties.currentCapacity(), properties.maxCapacity()));
        charge.add("Charge Remaining (mAh)", properties.rawCurrentCapacity());
        charge.add("Full Charge Capacity (mAh)", properties.rawMaxCapacity());
        charge.add("Design Capacity (mAh)", properties.designCapacity());
        // An unknown state leaves the line out; "No" is printed only when charging is known to be
        // off.
        if (const auto charging = properties.isCharging()) {
            charge.add("Charging", std::optional(yesNo(*charging)));
        }
        if (const auto full = properties.fullyCharged()) {
            charge.add("Fully Charged", std::optional(yesNo(*full)));
        }
        charge.print(out, 2, "Charge Information:");

        // The names are those of the first battery alone. The branch has ruled out an empty list,
        // which first() needs; the count is added from two batteries on.
        const PowerSupplyReading& first = snapshot.batteries.first();
        Section model;
        model.add("Serial Number", first.serialNumber);
        model.add("Manufacturer", first.manufacturer);
        model.add("Device Name", first.modelName);
        if (snapshot.batteries.size() > 1) {
            model.add("Number of Batteries", std::optional(snapshot.batteries.size()));
        }
        model.print(out, 2, "Model Information:");
    }
    // Outside the battery branch, so that a computer without a battery still reports its charger.
    Section charger;
    const std::optional<bool> connected = properties.externalConnected();
    charger.add("Connected", connected ? std::optional(yesNo(*connected)) : std::nullopt);
    if (const auto details = properties.adapterDetails()) {
        charger.add("Wattage (W)", numberEntry(*details, QStringLiteral("Watts"), 1));
        // The entry is in thousandths: 20000 is printed as 20.
        charger.add("Voltage (V)", numberEntry(*details, QStringLiteral("AdapterVoltage"), 1000));
        charger.add("Current (A)", numberEntry(*details, QStringLiteral("Current"), 1000));
        charger.add("Name", textEntry(*details, QStringLiteral("Name")));
        charger.add("Manufacturer", textEntry(*details, QStringLiteral("Manufacturer")));
    }
    charger.print(out, QStringLiteral("\nAC Charger Information:\n\n"), 2);
    // The stream is still alive when report is returned, so whatever it holds back must be written
    // into the string first.
    out.flush();
    return report;
}

// Each call reads the supplies anew.
QString platformPowerReport() {
    return PowerReport().text();
}
