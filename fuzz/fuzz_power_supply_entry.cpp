// A whole power_supply class: random entries, each with a random subset of the attributes the
// readers map, holding random or boundary values, and a uevent file that lists them or holds
// anything; read into a snapshot, mapped to the battery's
// properties and printed as the power report.
#include "FuzzSupport.h"
#include "PowerReport.h"
#include "SmartBatteryProperties.h"
#include "SysfsPowerSupplies.h"
#include "UsbVendorNames.h"

#include <QFile>
#include <array>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// Turns the fuzzer's bytes into a small tree of files and runs the readers over it. Nothing
// compares the results: a finding is a crash, a sanitizer report or a hang. The tree is rebuilt
// for each input, while its path and the vendor names are kept for the whole process. The bytes
// are consumed in a fixed order, with a yes or no for each attribute, so reordering or extending
// these tables changes what a saved input means.
constexpr std::array ATTRIBUTES{"type",
                                "scope",
                                "present",
                                "online",
                                "status",
                                "health",
                                "capacity",
                                "energy_now",
                                "energy_full",
                                "energy_full_design",
                                "charge_now",
                                "charge_full",
                                "charge_full_design",
                                "voltage_min_design",
                                "voltage_max_design",
                                "voltage_now",
                                "power_now",
                                "current_now",
                                "current_max",
                                "cycle_count",
                                "temp",
                                "time_to_empty_now",
                                "time_to_full_now",
                                "time_to_empty_avg",
                                "time_to_full_avg",
                                "charge_control_end_threshold",
                                "serial_number",
                                "manufacturer",
                                "model_name",
                                "usb_type"};

constexpr std::array ENTRY_NAMES{
    "BAT0", "BAT1", "AC", "ADP1", "ucsi-source-psy-USBC000:001", "hidpp_battery_0"};

// Values are not matched to attributes, so "Battery" may land in energy_now. The large numbers sit
// at the edges of integer arithmetic: the two ends of the signed 64-bit range, 2^62, which
// overflows that range when doubled, and 2147483648, one more than a signed 32-bit integer holds.
constexpr std::array VALUES{"Battery",
                            "Mains",
                            "USB",
                            "UPS",
                            "Device",
                            "System",
                            "0",
                            "1",
                            "-1",
                            "100",
                            "Charging",
                            "Discharging",
                            "Full",
                            "Not charging",
                            "Unknown",
                            "Good",
                            "Dead",
                            "Overheat",
                            "9223372036854775807",
                            "-9223372036854775808",
                            "4611686018427387904",
                            "2147483648"};

// Once the input is used up, ConsumeBool gives false and the random string is empty, so the
// remaining values are empty files.
std::string value(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return input.PickValueInArray(VALUES);
    }
    // These bytes may include newlines and NULs; a newline also splits the attribute's line in the
    // uevent listing.
    return input.ConsumeRandomLengthString(40);
}

// The file is flushed and closed when it goes out of scope, so the content is on disk before the
// readers open it.
void writeFile(const QString& path, const std::string& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::abort();
    }
    // The size is passed explicitly so that content after a NUL byte is written too.
    file.write(content.data(), qint64(content.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    static const QString root = FuzzSupport::scratchFolder() + QStringLiteral("/power_supply");
    // Files left from the previous input would make a result depend on the order of inputs, and a
    // finding could not be reproduced from its input alone.
    QDir(root).removeRecursively();
    // With zero entries the readers still get an existing, empty folder.
    QDir().mkpath(root);
    const int entries = input.ConsumeIntegralInRange(0, 3);
    for (int entry = 0; entry < entries; ++entry) {
        // The same name may be drawn twice. The later entry then writes into the same folder: its
        // attributes replace files of the same name and the others stay.
        const QString folder =
            root + QLatin1Char('/') + QLatin1String(input.PickValueInArray(ENTRY_NAMES));
        QDir().mkpath(folder);
        std::string listing =
            "POWER_SUPPLY_NAME=" + folder.section(QLatin1Char('/'), -1).toStdString() + '\n';
        for (const char* attribute : ATTRIBUTES) {
            if (input.ConsumeBool()) {
                const std::string written = value(input);
                writeFile(folder + QLatin1Char('/') + QLatin1String(attribute), written);
                // For example, energy_now holding 100 adds "POWER_SUPPLY_ENERGY_NOW=100". The
                // newline is added only here; the attribute file holds the bare value.
                listing += "POWER_SUPPLY_" + QByteArray(attribute).toUpper().toStdString() + '=' +
                           written + '\n';
            }
        }
        // The uevent file: none, the kernel's listing of the attributes, or anything at all.
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 1:
            writeFile(folder + QStringLiteral("/uevent"), listing);
            break;
        case 2:
            // This text is drawn independently of the attribute files, so the two may contradict
            // each other.
            writeFile(folder + QStringLiteral("/uevent"), input.ConsumeRandomLengthString(5000));
            break;
        // No file is written, but where a name was drawn twice the earlier entry's uevent file
        // remains. Exhausted input ends up here too, as the range then gives its minimum, 0.
        default:
            break;
        }
    }

    // Built once and reused for each input. It is a shared pointer because PowerReport is handed
    // the pointer itself, while SmartBatteryProperties gets the object.
    static auto vendors = std::make_shared<UsbVendorNames>(QString());
    const SysfsPowerSupplies supplies(root);
    const PowerSupplySnapshot snapshot = supplies.read();
    const SmartBatteryProperties properties(snapshot, *vendors);
    // Each name is looked up whatever the entries hold, so the mappings also run with their
    // attributes absent, malformed or contradictory.
    for (const char* name :
         {"ExternalConnected", "IsCharging", "FullyCharged", "AppleRawCurrentCapacity",
          "AppleRawMaxCapacity", "CurrentCapacity", "MaxCapacity", "CycleCount", "DesignCapacity",
          "Temperature", "TimeRemaining", "AvgTimeToEmpty", "AvgTimeToFull", "Serial",
          "AdapterDetails"}) {
        [[maybe_unused]] const auto property = properties.property(QLatin1String(name));
    }
    [[maybe_unused]] const auto capacity = PowerReport::maximumCapacity(snapshot);
    [[maybe_unused]] const auto condition = PowerReport::condition(snapshot);
    // The report is given the supplies and not the snapshot used above.
    [[maybe_unused]] const QString report = PowerReport(supplies, vendors).text();
    return 0;
}
