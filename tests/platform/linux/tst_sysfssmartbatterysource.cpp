/*
 * Runs the Linux battery reading end to end against a fake sysfs tree that each test builds in its
 * own UmockdevTestbed. A test adds power supplies as attribute files, as uevent properties or
 * both, points SysfsPowerSupplies at the class folder, and checks what comes out as a raw
 * snapshot, as named properties of SysfsSmartBatterySource, as a power source description or as
 * the data of BatteryDataProvider. The table tests turn each property into text with describe(),
 * so values of different types can be compared and printed alike. The compiled vendor database is
 * the one thing kept between tests; supplies and readers are made anew. The program has to run
 * under umockdev-wrapper, which initTestCase() checks before anything else.
 */
#include "BatteryDataProvider.h"
#include "CapturingLogSink.h"
#include "FakePowerSourceListing.h"
#include "PowerSupplyAnnouncements.h"
#include "StoredData.h"
#include "SysfsPowerSources.h"
#include "SysfsSmartBatterySource.h"
#include "TestPreferences.h"
#include "UmockdevTestbed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One fake device of a test machine. Parents are given by name, not by path, because paths exist
// only once build() has added the devices.
struct Device {
    // The defaults let a table row give just a name and attributes for an ordinary power supply
    // without a parent; only USB and Type-C devices need to spell out the rest.
    Device(QString deviceName, UmockdevTestbed::Attributes deviceAttributes,
           QString deviceSubsystem = QStringLiteral("power_supply"), QString parentName = {})
        : name(std::move(deviceName))
        , attributes(std::move(deviceAttributes))
        , subsystem(std::move(deviceSubsystem))
        , parent(std::move(parentName)) {}

    // Also the key under which build() remembers the device's path, so names have to be unique
    // within one machine: a second device of the same name would replace the first as a parent.
    QString name;
    // A list of pairs, not a map: order is kept, and adding a name twice leaves both entries in
    // the list.
    UmockdevTestbed::Attributes attributes;
    // Decides two things in build(): only power_supply devices get uevent properties, and typec
    // devices are also linked into their class.
    QString subsystem;
    // Name of a device that stands earlier in the same Machine, or empty for a device without a
    // parent.
    QString parent;
};
using Machine = QList<Device>;
// Property name and the expected value as describe() writes it.
using Expected = QList<QPair<QString, QString>>;

// Gives the text both sides of a comparison are reduced to. The forms keep types apart: the text
// "60" has quotes and the number 60 has none, and an empty dictionary reads {} while no value at
// all reads absent. Changing a form here means changing the tests that spell out the expected
// text, such as {AdapterVoltage=5000}.
QString describe(const std::optional<RegistryProperty>& value) {
    if (!value) {
        return QStringLiteral("absent");
    }
    // The branches are chosen at compile time by the exact type the variant holds, so each
    // alternative is compiled only against the code that fits it.
    return std::visit(
        [](const auto& item) -> QString {
            using Kind = std::decay_t<decltype(item)>;
            // Without a branch of its own a bool would fall through to the number branch and read
            // 1 or 0, the same as an integer property.
            if constexpr (std::is_same_v<Kind, bool>) {
                return item ? QStringLiteral("true") : QStringLiteral("false");
            } else if constexpr (std::is_same_v<Kind, QString>) {
                return QLatin1Char('"') + item + QLatin1Char('"');
            } else if constexpr (std::is_same_v<Kind, RegistryDictionary>) {
                QStringList entries;
                // Entries come out in the dictionary's own iteration order, which the tests that
                // compare whole dictionary texts depend on.
                for (auto it = item.begin(); it != item.end(); ++it) {
                    // A dictionary's values are a variant of their own, so each is unwrapped and
                    // wrapped again as a RegistryProperty before the recursive call.
                    entries << it.key() + QLatin1Char('=') +
                                   describe(
                                       std::visit([](const auto& s) { return RegistryProperty(s); },
                                                  it.value()));
                }
                return QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}');
            } else {
                return QString::number(item);
            }
        },
        *value);
}

// Puts the extras after the two basics by joining the lists; nothing is replaced. To change a
// value that is already there, remove it first, as withRate does with power_now.
UmockdevTestbed::Attributes battery(UmockdevTestbed::Attributes extra) {
    return UmockdevTestbed::Attributes{{QStringLiteral("type"), QStringLiteral("Battery")},
                                       {QStringLiteral("present"), QStringLiteral("1")}} +
           extra;
}

// The state is text, not a flag, so that a row can also write something a driver should not, such
// as "yes".
UmockdevTestbed::Attributes mains(const char* online) {
    return {{QStringLiteral("type"), QStringLiteral("Mains")},
            {QStringLiteral("online"), QLatin1String(online)}};
}

// A laptop whose battery reports energy, on battery power: 30 of 50 Wh at 10 W.
UmockdevTestbed::Attributes energyBattery(const char* status) {
    // The capacity of 60 agrees with 30 of 50 Wh, so a test can tell the two sources apart only by
    // scale: 60 of 100 from the percentage, 30000 of 50000 from the energies. The line break after
    // the capacity and the blanks around the serial number are there on purpose, since readers
    // have to trim both.
    return battery({{QStringLiteral("status"), QLatin1String(status)},
                    {QStringLiteral("capacity"), QStringLiteral("60\n")},
                    {QStringLiteral("energy_now"), QStringLiteral("30000000")},
                    {QStringLiteral("energy_full"), QStringLiteral("50000000")},
                    {QStringLiteral("energy_full_design"), QStringLiteral("57000000")},
                    {QStringLiteral("power_now"), QStringLiteral("10000000")},
                    {QStringLiteral("voltage_min_design"), QStringLiteral("11400000")},
                    {QStringLiteral("cycle_count"), QStringLiteral("123")},
                    {QStringLiteral("temp"), QStringLiteral("305")},
                    {QStringLiteral("serial_number"), QStringLiteral("  4711 \n")}});
}

} // namespace

// Test data columns carry their values by meta type, so both list types need a declaration before
// addColumn() and QFETCH can use them. It has to stand outside the unnamed namespace that holds
// the types.
Q_DECLARE_METATYPE(Machine)
Q_DECLARE_METATYPE(Expected)

class SysfsSmartBatterySourceTest : public QObject {
    Q_OBJECT

    QString root() const { return QStringLiteral("/sys/class/power_supply"); }

    // With inUevent, each power supply also lists its attributes in its uevent file, as the
    // kernel does; without, the file lists none, as on older kernels.
    void build(UmockdevTestbed& testbed, const Machine& machine, bool inUevent = false) {
        // Paths of the devices added so far, by name. A parent that is not in here yet reads as an
        // empty path, just as if none had been given, so a Machine must list parents before their
        // children.
        QMap<QString, QString> paths;
        for (const Device& device : machine) {
            // Only power supplies are given uevent properties; a USB controller or a Type-C port
            // gets none in either form.
            const bool supply = device.subsystem == QLatin1String("power_supply");
            paths[device.name] = testbed.add(
                device.subsystem, device.name, device.attributes, paths.value(device.parent),
                inUevent && supply ? ueventProperties(device.name, device.attributes)
                                   : UmockdevTestbed::Attributes{});
            // Type-C devices sit below their controller in the device tree, so they are linked
            // into the class folder as well, where they can be listed without knowing the
            // controller. QVERIFY leaves only build() when it fails: the failure is recorded, but
            // the calling test carries on.
            if (device.subsystem == QLatin1String("typec")) {
                QVERIFY(testbed.linkClass(device.subsystem, paths[device.name]));
            }
        }
    }

    // The uevent variables the kernel makes of a power supply's attributes: each value up to its
    // first line break, under its name in capitals.
    static UmockdevTestbed::Attributes ueventProperties(const QString& name,
                                                        const UmockdevTestbed::Attributes& files) {
        // The name comes first and from the argument, because it is the entry's folder name and
        // not one of its attribute files.
        UmockdevTestbed::Attributes properties{{QStringLiteral("POWER_SUPPLY_NAME"), name}};
        // For example capacity with the value "60\n" becomes POWER_SUPPLY_CAPACITY with "60". The
        // cut at the line break matters because a uevent file holds one property per line, so the
        // rest of the value would otherwise read as a line of its own. Blanks stay: a serial
        // number of "  4711 \n" keeps the ones around it.
        for (const auto& [attribute, value] : files) {
            properties.append({QStringLiteral("POWER_SUPPLY_") + attribute.toUpper(),
                               value.section(QLatin1Char('\n'), 0, 0)});
        }
        return properties;
    }

    // A UCSI controller with one Type-C port, an Apple charger on it giving 5 V, and a battery;
    // gives the partner's path. With inUevent the supply lists its attributes as the kernel does.
    QString addTypeCCharger(UmockdevTestbed& testbed, bool inUevent) {
        // The devices are added from the top down, since each call needs the path that the one
        // before it returned.
        const QString controller =
            testbed.add(QStringLiteral("usb"), QStringLiteral("USBC000:00"), {});
        const QString port =
            testbed.add(QStringLiteral("typec"), QStringLiteral("port0"), {}, controller);
        // The vendor id is the low 16 bits of the id header: 0x1c0005ac gives 0x05ac, which the
        // test database knows.
        const QString partner = testbed.add(
            QStringLiteral("typec"), QStringLiteral("port0-partner"),
            {{QStringLiteral("identity/id_header"), QStringLiteral("0x1c0005ac")}}, port);
        // QVERIFY cannot be used here, as it returns without a value and this method gives back a
        // path. The failure is recorded by hand, and the method still runs to its end.
        if (!testbed.linkClass(QStringLiteral("typec"), port) ||
            !testbed.linkClass(QStringLiteral("typec"), partner)) {
            QTest::qFail("cannot list the Type-C class", __FILE__, __LINE__);
        }
        // The number at the end counts from one while the ports count from zero: 001 belongs to
        // port0 here, as 002 belongs to port1 in the USB-C row of machines_data().
        const QString name = QStringLiteral("ucsi-source-psy-USBC000:001");
        // There is a voltage but no current, so the adapter details can hold neither a current nor
        // a wattage. That keeps the expected text down to the voltage and the vendor.
        const UmockdevTestbed::Attributes supply{
            {QStringLiteral("type"), QStringLiteral("USB")},
            {QStringLiteral("online"), QStringLiteral("1")},
            {QStringLiteral("voltage_now"), QStringLiteral("5000000")}};
        // The supply hangs below the controller, not below the port, so its partner can be found
        // only through the controller and the number in the supply's name.
        testbed.addSupply(name, supply, controller,
                          inUevent ? ueventProperties(name, supply)
                                   : UmockdevTestbed::Attributes{});
        // The battery makes the service exist. No mains entry is added, which leaves the Type-C
        // supply as the only adapter.
        testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Charging"));
        return partner;
    }

    // A hardware database of a few vendors (and a model, which names no vendor), compiled as udev
    // compiles its own.
    QTemporaryDir hardwareDatabase_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                                    QStringLiteral("/hwdb-XXXXXX")};
    // Compiles the database on the first call and finds it in place on later ones, so the external
    // tool runs once per test object. Each call gives a new UsbVendorNames on the same file, so
    // tests share the file but not the reader.
    std::shared_ptr<UsbVendorNames> vendors() {
        // The folder is made from PELLUM_TEST_ENV_DIR, which has to name a writable directory.
        // When the variable is unset it reads as empty, and the template would then point directly
        // below the root folder.
        const QString root = hardwareDatabase_.path();
        const QString database = root + QStringLiteral("/etc/udev/hwdb.bin");
        if (!QFileInfo::exists(database)) {
            QDir().mkpath(root + QStringLiteral("/etc/udev/hwdb.d"));
            QFile source(root + QStringLiteral("/etc/udev/hwdb.d/20-usb-vendor-model.hwdb"));
            // Each record is a match line, then its properties indented by one blank, then an
            // empty line. The model record lies under a vendor that has its own record, so a
            // lookup that took any matching record for the vendor would be caught. qFatal ends the
            // whole run, because the vendor checks mean nothing without the database.
            if (!source.open(QIODevice::WriteOnly) ||
                source.write("usb:v0001*\n ID_VENDOR_FROM_DATABASE=Fry's Electronics\n\n"
                             "usb:v05AC*\n ID_VENDOR_FROM_DATABASE=Apple, Inc.\n\n"
                             "usb:v05ACp1000*\n ID_MODEL_FROM_DATABASE=Bluetooth HCI MacBookPro\n\n"
                             "usb:v17EF*\n ID_VENDOR_FROM_DATABASE=Lenovo\n") < 0) {
                qFatal("cannot write the hardware database's source");
            }
            // Closing writes out what QFile still buffers; the compiler is another process and
            // would otherwise read an incomplete source.
            source.close();
            QProcess compile;
            // Passes the tool's own messages through to the test output, which is where the reason
            // for a failed compilation shows.
            compile.setProcessChannelMode(QProcess::ForwardedChannels);
            // With --root both the source folder and the result are taken below the temporary
            // folder, so the system's own database is left alone. With --strict a record that does
            // not parse gives a failing exit code, where it would otherwise only be reported.
            compile.start(QStringLiteral("systemd-hwdb"),
                          {QStringLiteral("update"), QStringLiteral("--strict"),
                           QStringLiteral("--root"), root});
            // The wait also fails when the program could not be started at all, so a machine
            // without the tool ends up here too.
            if (!compile.waitForFinished() || compile.exitCode() != 0) {
                qFatal("systemd-hwdb (Debian package udev) did not compile the test database");
            }
        }
        return std::make_shared<UsbVendorNames>(database);
    }

private Q_SLOTS:
    // Qt Test calls this before the other tests and runs none of them when it fails. Without the
    // wrapper's preloaded library, paths under /sys would lead to the real machine and not to the
    // test bed.
    void initTestCase() { QVERIFY2(UmockdevTestbed::preloaded(), "run under umockdev-wrapper"); }

    // Each row is a machine, whether a battery service should exist on it, and the properties to
    // check. A property that a row leaves out is not checked, so a row states only what it is
    // about; one that must not exist has to be listed as absent.
    void machines_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<bool>("serviceFound");
        QTest::addColumn<Expected>("expected");
        const QString absent = describe(std::nullopt);
        // The expected values go through describe() like the actual ones, so the rows need not
        // know how a type is written.
        const auto integer = [](qint64 value) {
            return describe(RegistryProperty(value));
        };
        const auto flag = [](bool value) {
            return describe(RegistryProperty(value));
        };
        const auto text = [](const char* value) {
            return describe(RegistryProperty(QString::fromUtf8(value)));
        };
        const auto details = [](RegistryDictionary value) {
            return describe(RegistryProperty(value));
        };

        // Charges are energy over the design voltage of 11.4 V, rounded: 30 Wh gives 2632 mAh, 50
        // Wh gives 4386 and 57 Wh gives 5000. The health, 50 of 57 Wh, is 87.7 % and is cut to 87.
        // At 10 W, 30 Wh last 180 minutes. The temperature goes from tenths to hundredths of a
        // degree, 305 to 3050, and the serial number loses its blanks.
        QTest::newRow("energy-based laptop on battery")
            << Machine{{QStringLiteral("AC"), mains("0")},
                       {QStringLiteral("BAT0"), energyBattery("Discharging")}}
            << true
            << Expected{{QStringLiteral("ExternalConnected"), flag(false)},
                        {QStringLiteral("IsCharging"), flag(false)},
                        {QStringLiteral("FullyCharged"), flag(false)},
                        {QStringLiteral("CurrentCapacity"), integer(60)},
                        {QStringLiteral("MaxCapacity"), integer(100)},
                        {QStringLiteral("AppleRawCurrentCapacity"), integer(2632)},
                        {QStringLiteral("AppleRawMaxCapacity"), integer(4386)},
                        {QStringLiteral("DesignCapacity"), integer(5000)},
                        {QStringLiteral("MaximumCapacityPercent"), integer(87)},
                        {QStringLiteral("TimeRemaining"), integer(180)},
                        {QStringLiteral("CycleCount"), integer(123)},
                        {QStringLiteral("Temperature"), integer(3050)},
                        {QStringLiteral("Serial"), text("4711")},
                        // Signed by the direction: drawn from the battery.
                        {QStringLiteral("BatteryPower"), integer(-10000)},
                        {QStringLiteral("DesignCycleCount9C"), absent},
                        {QStringLiteral("AdapterDetails"), absent}};

        // No percentage is given, so the capacities are the charges in mAh: 2000 of 4000. The
        // current is negative although the battery charges, so only its size may count: 2000 mAh
        // at 1000 mA take 120 minutes. The driver's own estimate is in seconds and stays a
        // separate property, 7260 s being 121 minutes. A cycle count of 0 is taken as not
        // reported.
        QTest::newRow("charge-based laptop charging on ACPI mains")
            << Machine{{QStringLiteral("ADP1"), mains("1")},
                       {QStringLiteral("BAT1"),
                        battery({{QStringLiteral("status"), QStringLiteral("Charging")},
                                 {QStringLiteral("charge_now"), QStringLiteral("2000000")},
                                 {QStringLiteral("charge_full"), QStringLiteral("4000000")},
                                 {QStringLiteral("charge_full_design"), QStringLiteral("4400000")},
                                 {QStringLiteral("current_now"), QStringLiteral("-1000000")},
                                 {QStringLiteral("cycle_count"), QStringLiteral("0")},
                                 {QStringLiteral("time_to_full_avg"), QStringLiteral("7260")}})}}
            << true
            << Expected{{QStringLiteral("ExternalConnected"), flag(true)},
                        {QStringLiteral("IsCharging"), flag(true)},
                        {QStringLiteral("FullyCharged"), flag(false)},
                        {QStringLiteral("CurrentCapacity"), integer(2000)},
                        {QStringLiteral("MaxCapacity"), integer(4000)},
                        {QStringLiteral("AppleRawMaxCapacity"), integer(4000)},
                        {QStringLiteral("DesignCapacity"), integer(4400)},
                        {QStringLiteral("TimeRemaining"), integer(120)},
                        {QStringLiteral("AvgTimeToFull"), integer(121)},
                        {QStringLiteral("CycleCount"), absent},
                        // A current without a voltage gives no power.
                        {QStringLiteral("BatteryPower"), absent},
                        // An ACPI adapter says only that it is online: nothing is invented.
                        {QStringLiteral("AdapterDetails"), details({})}};

        // In the driver's units 45 of 50 Wh is 90 %; in whole mAh at 11.1 V, 4054 of 4505 is
        // a little less.
        QTest::newRow("maximum capacity from the driver's units")
            << Machine{{QStringLiteral("BAT0"),
                        battery(
                            {{QStringLiteral("status"), QStringLiteral("Discharging")},
                             {QStringLiteral("energy_now"), QStringLiteral("30000000")},
                             {QStringLiteral("energy_full"), QStringLiteral("45000000")},
                             {QStringLiteral("energy_full_design"), QStringLiteral("50000000")},
                             {QStringLiteral("voltage_min_design"), QStringLiteral("11100000")}})}}
            << true
            << Expected{{QStringLiteral("AppleRawMaxCapacity"), integer(4054)},
                        {QStringLiteral("DesignCapacity"), integer(4505)},
                        {QStringLiteral("MaximumCapacityPercent"), integer(90)}};

        // One battery reports energy and the other charge, so they can be added only as energy: 2
        // Ah at 5 V is 10 Wh. The sums are in mWh, and the percentages of 50 and 100 are not used.
        // In mAh each battery is divided by its own voltage, 4000 + 2000 = 6000. The cycle count
        // is BAT0's 7, neither the sum of both nor the larger 99.
        QTest::newRow("two batteries are summed")
            << Machine{{QStringLiteral("AC"), mains("0")},
                       {QStringLiteral("BAT0"),
                        battery({{QStringLiteral("status"), QStringLiteral("Discharging")},
                                 {QStringLiteral("capacity"), QStringLiteral("50")},
                                 {QStringLiteral("energy_now"), QStringLiteral("20000000")},
                                 {QStringLiteral("energy_full"), QStringLiteral("40000000")},
                                 {QStringLiteral("power_now"), QStringLiteral("10000000")},
                                 {QStringLiteral("voltage_min_design"), QStringLiteral("10000000")},
                                 {QStringLiteral("cycle_count"), QStringLiteral("7")}})},
                       {QStringLiteral("BAT1"),
                        battery({{QStringLiteral("status"), QStringLiteral("Unknown")},
                                 {QStringLiteral("capacity"), QStringLiteral("100")},
                                 {QStringLiteral("charge_now"), QStringLiteral("2000000")},
                                 {QStringLiteral("charge_full"), QStringLiteral("2000000")},
                                 {QStringLiteral("voltage_min_design"), QStringLiteral("5000000")},
                                 {QStringLiteral("cycle_count"), QStringLiteral("99")}})}}
            << true
            << Expected{{QStringLiteral("ExternalConnected"), flag(false)},
                        {QStringLiteral("IsCharging"), flag(false)},
                        // 20 + 10 of 40 + 10 Wh; the idle battery adds to the amount, not the rate.
                        {QStringLiteral("CurrentCapacity"), integer(30000)},
                        {QStringLiteral("MaxCapacity"), integer(50000)},
                        {QStringLiteral("AppleRawMaxCapacity"), integer(6000)},
                        {QStringLiteral("TimeRemaining"), integer(180)},
                        // The idle Unknown one is not full, and leaves the state known.
                        {QStringLiteral("FullyCharged"), flag(false)},
                        {QStringLiteral("BatteryPower"), integer(-10000)},
                        {QStringLiteral("CycleCount"), integer(7)}};

        // Without present (many drivers do not report it) a battery counts as present; the
        // design voltage is voltage_min_design, not voltage_now: 45 Wh ÷ 15 V.
        QTest::newRow("battery without present, two voltages")
            << Machine{{QStringLiteral("BAT0"),
                        {{QStringLiteral("type"), QStringLiteral("Battery")},
                         {QStringLiteral("status"), QStringLiteral("Discharging")},
                         {QStringLiteral("energy_now"), QStringLiteral("30000000")},
                         {QStringLiteral("energy_full"), QStringLiteral("45000000")},
                         {QStringLiteral("voltage_min_design"), QStringLiteral("15000000")},
                         {QStringLiteral("voltage_now"), QStringLiteral("12500000")}}}}
            << true
            << Expected{{QStringLiteral("AppleRawMaxCapacity"), integer(3000)},
                        {QStringLiteral("AppleRawCurrentCapacity"), integer(2000)}};

        // Full only when every battery is.
        const auto fullBattery = battery({{QStringLiteral("status"), QStringLiteral("Full")},
                                          {QStringLiteral("capacity"), QStringLiteral("100")}});
        // The second battery still charges, so the machine as a whole must read as charging and
        // not as full.
        QTest::newRow("one of two batteries full")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), fullBattery},
                       {QStringLiteral("BAT1"), energyBattery("Charging")}}
            << true
            << Expected{{QStringLiteral("FullyCharged"), flag(false)},
                        {QStringLiteral("IsCharging"), flag(true)}};
        // Neither battery reports an energy or a charge here, so the status alone has to be enough
        // for the full state.
        QTest::newRow("both batteries full")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), fullBattery},
                       {QStringLiteral("BAT1"), fullBattery}}
            << true
            << Expected{{QStringLiteral("FullyCharged"), flag(true)},
                        {QStringLiteral("IsCharging"), flag(false)}};

        // An adapter alone does not make a battery service. The properties are asked for all the
        // same and must be absent, not zero or false.
        QTest::newRow("desktop without battery")
            << Machine{{QStringLiteral("AC"), mains("1")}} << false
            << Expected{{QStringLiteral("CurrentCapacity"), absent},
                        {QStringLiteral("IsCharging"), absent},
                        {QStringLiteral("FullyCharged"), absent}};

        // A supply with the scope Device powers a peripheral and not the computer. The mouse
        // charges at 5 % while the laptop discharges at 60 %, so counting it in would change both
        // the charging flag and the capacity.
        QTest::newRow("wireless mouse beside the laptop's battery")
            << Machine{{QStringLiteral("AC"), mains("0")},
                       {QStringLiteral("BAT0"), energyBattery("Discharging")},
                       {QStringLiteral("hidpp_battery_0"),
                        battery({{QStringLiteral("scope"), QStringLiteral("Device")},
                                 {QStringLiteral("status"), QStringLiteral("Charging")},
                                 {QStringLiteral("capacity"), QStringLiteral("5")}})}}
            << true
            << Expected{{QStringLiteral("IsCharging"), flag(false)},
                        {QStringLiteral("CurrentCapacity"), integer(60)},
                        {QStringLiteral("MaxCapacity"), integer(100)}};

        // The battery still reports 10 W here. The expected power is 0 and not absent, because a
        // full battery's flow is known, while the remaining time has no meaning and is absent.
        QTest::newRow("full battery on the adapter")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), energyBattery("Full")}}
            << true
            << Expected{{QStringLiteral("ExternalConnected"), flag(true)},
                        {QStringLiteral("IsCharging"), flag(false)},
                        {QStringLiteral("FullyCharged"), flag(true)},
                        {QStringLiteral("TimeRemaining"), absent},
                        // A full battery's reported rate flows nowhere.
                        {QStringLiteral("BatteryPower"), integer(0)}};

        // A battery that has stopped charging with an end threshold of 80 and no start threshold;
        // only the level differs between the rows that use it.
        const auto heldAt = [](const char* capacity) {
            return battery(
                {{QStringLiteral("status"), QStringLiteral("Not charging")},
                 {QStringLiteral("capacity"), QLatin1String(capacity)},
                 {QStringLiteral("charge_control_end_threshold"), QStringLiteral("80")}});
        };
        // At 80 % with a limit of 80 the battery has all it is allowed to take, so it reads as
        // fully charged although its status is not Full.
        QTest::newRow("battery held at its charge limit")
            << Machine{{QStringLiteral("AC"), mains("1")}, {QStringLiteral("BAT0"), heldAt("80")}}
            << true
            << Expected{{QStringLiteral("FullyCharged"), flag(true)},
                        {QStringLiteral("IsCharging"), flag(false)}};
        // The same status at 60 % means that something other than the limit stopped the charge, so
        // it must not read as full.
        QTest::newRow("not charging below the charge limit")
            << Machine{{QStringLiteral("AC"), mains("1")}, {QStringLiteral("BAT0"), heldAt("60")}}
            << true << Expected{{QStringLiteral("FullyCharged"), flag(false)}};
        // A ThinkPad that stopped at 80 % and charges again below 75 %: held anywhere between.
        const auto heldBetween = [](const char* capacity, const char* behaviour) {
            // The behaviour attribute lists the modes a driver offers, with the active one in
            // brackets.
            return battery(
                {{QStringLiteral("status"), QStringLiteral("Not charging")},
                 {QStringLiteral("capacity"), QLatin1String(capacity)},
                 {QStringLiteral("charge_control_start_threshold"), QStringLiteral("75")},
                 {QStringLiteral("charge_control_end_threshold"), QStringLiteral("80")},
                 {QStringLiteral("charge_behaviour"), QLatin1String(behaviour)}});
        };
        // 77 lies below the end of 80 but above the start of 75, where the battery waits without
        // charging. It counts as held, hence as full.
        QTest::newRow("held between the limit's start and end")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), heldBetween("77", "[auto] inhibit-charge")}}
            << true << Expected{{QStringLiteral("FullyCharged"), flag(true)}};
        // At 74 the battery should have begun to charge again, so the limit does not explain why
        // it stands still.
        QTest::newRow("not charging below the limit's start")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), heldBetween("74", "[auto] inhibit-charge")}}
            << true << Expected{{QStringLiteral("FullyCharged"), flag(false)}};
        // The level of 80 alone would pass for a held battery. The bracketed mode says that
        // charging was switched off, which is not the same as being charged, so the mode has to be
        // looked at as well.
        QTest::newRow("charging inhibited, not held by the limit")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), heldBetween("80", "auto [inhibit-charge]")}}
            << true << Expected{{QStringLiteral("FullyCharged"), flag(false)}};
        // With no supply to say whether it is online, a battery that is not charging and not
        // discharging is taken to be on external power.
        QTest::newRow("no adapter entry: power from the battery status")
            << Machine{{QStringLiteral("BAT0"), heldAt("80")}} << true
            << Expected{{QStringLiteral("ExternalConnected"), flag(true)},
                        {QStringLiteral("FullyCharged"), flag(true)}};

        // Two ports on one controller, of which only port1 has a partner and only supply 002 is
        // online. The idle supply 001 and the plain mains entry are there to be passed over.
        // Parents stand before their children, as build() needs.
        const Machine usbC{
            {QStringLiteral("USBC000:00"), {}, QStringLiteral("usb")},
            {QStringLiteral("AC"), mains("1")},
            {QStringLiteral("BAT0"), energyBattery("Charging")},
            {QStringLiteral("port0"), {}, QStringLiteral("typec"), QStringLiteral("USBC000:00")},
            {QStringLiteral("port1"), {}, QStringLiteral("typec"), QStringLiteral("USBC000:00")},
            {QStringLiteral("port1-partner"),
             {{QStringLiteral("identity/id_header"), QStringLiteral("0x1c0005ac")}},
             QStringLiteral("typec"),
             QStringLiteral("port1")},
            {QStringLiteral("ucsi-source-psy-USBC000:001"),
             {{QStringLiteral("type"), QStringLiteral("USB")},
              {QStringLiteral("online"), QStringLiteral("0")}},
             QStringLiteral("power_supply"),
             QStringLiteral("USBC000:00")},
            {QStringLiteral("ucsi-source-psy-USBC000:002"),
             {{QStringLiteral("type"), QStringLiteral("USB")},
              {QStringLiteral("usb_type"), QStringLiteral("C [PD] PD_PPS")},
              {QStringLiteral("online"), QStringLiteral("1")},
              {QStringLiteral("voltage_now"), QStringLiteral("20000000")},
              {QStringLiteral("current_max"), QStringLiteral("3250000")}},
             QStringLiteral("power_supply"),
             QStringLiteral("USBC000:00")}};
        // The details come from the online USB supply, not from the mains entry that is also
        // online: 20 V and 3.25 A make 65 W. The vendor comes from the partner of port1, whose id
        // header ends in 05ac.
        QTest::newRow("USB-C power delivery beside ACPI mains")
            << usbC << true
            << Expected{
                   {QStringLiteral("ExternalConnected"), flag(true)},
                   {QStringLiteral("AdapterDetails"),
                    details({{QStringLiteral("AdapterVoltage"), qint64(20000)},
                             {QStringLiteral("Current"), qint64(3250)},
                             {QStringLiteral("Watts"), qint64(65)},
                             {QStringLiteral("Manufacturer"), QStringLiteral("Apple, Inc.")}})}};

        // Numbers at the ends of the 64-bit range: a sum or scale that does not fit is absent.
        const auto huge = [](const char* status) {
            // The largest and the smallest signed 64-bit number. Each can be parsed, so it is the
            // arithmetic afterwards that must notice the overflow.
            return battery({{QStringLiteral("status"), QLatin1String(status)},
                            {QStringLiteral("capacity"), QStringLiteral("9223372036854775807")},
                            {QStringLiteral("temp"), QStringLiteral("-9223372036854775808")}});
        };
        // Adding the two capacities overflows, and so does scaling the lowest temperature by ten.
        // The values have to disappear, not wrap around, while what does not depend on them, such
        // as the adapter state, stays known.
        QTest::newRow("two batteries near the 64-bit limit")
            << Machine{{QStringLiteral("AC"), mains("0")},
                       {QStringLiteral("BAT0"), huge("Discharging")},
                       {QStringLiteral("BAT1"), huge("Discharging")}}
            << true
            << Expected{{QStringLiteral("CurrentCapacity"), absent},
                        {QStringLiteral("MaxCapacity"), absent},
                        {QStringLiteral("Temperature"), absent},
                        {QStringLiteral("ExternalConnected"), flag(false)}};

        // Each attribute breaks number parsing in its own way: words, nothing at all, a negative
        // amount, an exponent, a number beyond 64 bits, a unit, a trailing letter, a leading plus
        // sign. None may come through in part, as 12 from "12x" would. A serial number of only
        // blanks counts as none. The battery itself is still found, since its type and status are
        // readable.
        QTest::newRow("driver writing garbage")
            << Machine{{QStringLiteral("AC"), mains("yes")},
                       {QStringLiteral("BAT0"),
                        battery({{QStringLiteral("status"), QStringLiteral("Discharging")},
                                 {QStringLiteral("capacity"), QStringLiteral("sixty")},
                                 {QStringLiteral("energy_now"), QStringLiteral("")},
                                 {QStringLiteral("energy_full"), QStringLiteral("-5")},
                                 {QStringLiteral("charge_full"), QStringLiteral("4e6")},
                                 {QStringLiteral("energy_full_design"),
                                  QStringLiteral("99999999999999999999999")},
                                 {QStringLiteral("power_now"), QStringLiteral("0")},
                                 {QStringLiteral("voltage_min_design"), QStringLiteral("11 V")},
                                 {QStringLiteral("cycle_count"), QStringLiteral("12x")},
                                 {QStringLiteral("temp"), QStringLiteral("+3")},
                                 {QStringLiteral("serial_number"), QStringLiteral(" \n")}})}}
            << true
            << Expected{{QStringLiteral("ExternalConnected"), flag(false)},
                        {QStringLiteral("CurrentCapacity"), absent},
                        {QStringLiteral("MaxCapacity"), absent},
                        {QStringLiteral("AppleRawMaxCapacity"), absent},
                        {QStringLiteral("DesignCapacity"), absent},
                        {QStringLiteral("CycleCount"), absent},
                        {QStringLiteral("Temperature"), absent},
                        {QStringLiteral("TimeRemaining"), absent},
                        {QStringLiteral("Serial"), absent}};
    }

    // Runs each row twice, once for each way a kernel can publish the values, and expects the same
    // results. A property supported in only one of the two readers therefore fails in one form.
    void machines() {
        QFETCH(Machine, machine);
        QFETCH(bool, serviceFound);
        QFETCH(Expected, expected);
        // The same from the attribute files and from the uevent files that list them.
        for (const bool inUevent : {false, true}) {
            // Made anew for each form, so that devices from the first pass cannot be seen in the
            // second.
            UmockdevTestbed testbed;
            build(testbed, machine, inUevent);
            SysfsSmartBatterySource source(SysfsPowerSupplies(root()), vendors());
            // A handle of 0 means that no such service was found, which is what the row without a
            // battery expects.
            QCOMPARE(source.matchingService(QStringLiteral("AppleSmartBattery")) != 0,
                     serviceFound);
            const quint32 handle = SysfsSmartBatterySource::SERVICE_HANDLE;
            const QString form = inUevent ? QStringLiteral(" (uevent)") : QString();
            for (const auto& [name, value] : expected) {
                // The property's name and the form are put into both sides, because the loop
                // checks many values at one source line and the failure message would otherwise
                // not tell which one differed.
                QCOMPARE(name + form + QLatin1Char('=') + describe(source.property(handle, name)),
                         name + form + QLatin1Char('=') + value);
            }
        }
    }

    // Where the uevent file lists the properties, it alone is read: one read for the whole entry,
    // as it is at that moment. Where it lists no type (older kernels) or nothing (the kernel's
    // answer when a driver fails to report a property), the attribute files are.
    void theUeventFileStandsForTheAttributes() {
        // Starts with supplies whose values stand only in the uevent file, then adds one that
        // needs its attribute files, and last empties a uevent file to force the fallback.
        UmockdevTestbed testbed;
        // No attribute files are given, so each value read back must come from the uevent listing.
        // The model name contains an equals sign, so a line may be split only at its first one.
        const QString battery0 = testbed.addSupply(
            QStringLiteral("BAT0"), {}, {},
            {{QStringLiteral("POWER_SUPPLY_NAME"), QStringLiteral("BAT0")},
             {QStringLiteral("POWER_SUPPLY_TYPE"), QStringLiteral("Battery")},
             {QStringLiteral("POWER_SUPPLY_STATUS"), QStringLiteral("Not charging")},
             {QStringLiteral("POWER_SUPPLY_CAPACITY"), QStringLiteral("80")},
             {QStringLiteral("POWER_SUPPLY_CHARGE_CONTROL_END_THRESHOLD"), QStringLiteral("80")},
             {QStringLiteral("POWER_SUPPLY_MODEL_NAME"), QStringLiteral("5B10W13930 = LGC")}});
        const QString adapter =
            testbed.addSupply(QStringLiteral("AC"), {}, {},
                              {{QStringLiteral("POWER_SUPPLY_TYPE"), QStringLiteral("Mains")},
                               {QStringLiteral("POWER_SUPPLY_ONLINE"), QStringLiteral("1")}});
        // The same object serves all the readings below, so the test also covers whatever it keeps
        // from one reading to the next.
        const SysfsPowerSupplies supplies(root());
        PowerSupplySnapshot snapshot = supplies.read();
        // The size is checked before the indexing that follows: a failing QCOMPARE leaves the
        // test, so an empty list is never indexed.
        QCOMPARE(snapshot.batteries.size(), 1);
        QCOMPARE(snapshot.batteries[0].status, "Not charging");
        QCOMPARE(snapshot.batteries[0].capacity, 80);
        QCOMPARE(snapshot.batteries[0].chargeControlEndThreshold, 80);
        QCOMPARE(snapshot.batteries[0].modelName, QStringLiteral("5B10W13930 = LGC"));
        QCOMPARE(snapshot.adapters.value(0).online, 1);

        // Only values inside the listing change and the set of supplies stays the same, so the
        // next reading must take the contents afresh.
        QVERIFY(testbed.setProperty(battery0, QStringLiteral("POWER_SUPPLY_CAPACITY"),
                                    QStringLiteral("79")));
        QVERIFY(testbed.setProperty(adapter, QStringLiteral("POWER_SUPPLY_ONLINE"),
                                    QStringLiteral("0")));
        snapshot = supplies.read();
        QCOMPARE(snapshot.batteries.value(0).capacity, 79);
        QCOMPARE(snapshot.adapters.value(0).online, 0);

        // Without a type in the uevent file: the attribute files, not the file's other lines.
        const QString battery1 = testbed.addSupply(
            QStringLiteral("BAT1"),
            battery({{QStringLiteral("capacity"), QStringLiteral("60")},
                     {QStringLiteral("status"), QStringLiteral("Discharging")}}),
            {}, {{QStringLiteral("POWER_SUPPLY_CAPACITY"), QStringLiteral("10")}});
        snapshot = supplies.read();
        // BAT1 is expected second, so the batteries have to come in a stable order with BAT0
        // first.
        QCOMPARE(snapshot.batteries.size(), 2);
        // The files say 60 and the listing says 10. Getting 10 would mean that values were taken
        // from a listing that names no type.
        QCOMPARE(snapshot.batteries[1].capacity, 60);

        // An empty uevent file: the attribute files, here none, so the entry has no type.
        QFile uevent(testbed.realPath(battery0 + QStringLiteral("/uevent")));
        // Truncated in place rather than removed: the file still opens but yields nothing, which
        // is a different case from having no file.
        QVERIFY(uevent.open(QIODevice::WriteOnly | QIODevice::Truncate));
        uevent.close();
        snapshot = supplies.read();
        // BAT0 is left without a type and so is no longer a battery. That must drop this entry
        // alone and leave BAT1 in the snapshot.
        QCOMPARE(snapshot.batteries.size(), 1);
        QCOMPARE(snapshot.batteries[0].name, QStringLiteral("BAT1"));
    }

    // The vendor id is readable here but no database can be opened. The details then simply lack
    // the manufacturer; the voltage must not be lost with it.
    void usbCWithoutVendorListHasNoManufacturer() {
        UmockdevTestbed testbed;
        addTypeCCharger(testbed, false);
        SysfsSmartBatterySource source(
            SysfsPowerSupplies(root()),
            std::make_shared<UsbVendorNames>(QStringLiteral("/nonexistent/hwdb.bin")));
        QCOMPARE(describe(source.property(1, QStringLiteral("AdapterDetails"))),
                 QStringLiteral("{AdapterVoltage=5000}"));
    }

    // Vendor ids as the hardware database knows them: by the vendor's own entry, whatever
    // models it lists, and the system's own database by default.
    void vendorNamesFromTheHardwareDatabase() {
        const std::shared_ptr<UsbVendorNames> names = vendors();
        QCOMPARE(names->name(0x05ac), QStringLiteral("Apple, Inc."));
        QCOMPARE(names->name(0x0001), QStringLiteral("Fry's Electronics"));
        QCOMPARE(names->name(0x17ef), QStringLiteral("Lenovo"));
        // 0x1000 appears in the source only as a model number under another vendor, so it must not
        // be found as a vendor.
        QCOMPARE(names->name(0x1000), std::nullopt);
        QCOMPARE(names->name(0xffff), std::nullopt);
        QCOMPARE(UsbVendorNames(QString()).name(0x05ac), std::nullopt);
        // The checks above use the test's own database and have already run by now; only the
        // lookup in the system's database is skipped.
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/udev/hwdb.bin")) &&
            !QFileInfo::exists(QStringLiteral("/etc/udev/hwdb.bin"))) {
            QSKIP("this system has no hardware database (udev's hwdb.bin)");
        }
        // Without an argument the class has to find the system's database itself, so this is the
        // one check that depends on the machine running the tests.
        QCOMPARE(UsbVendorNames().name(0x17ef), QStringLiteral("Lenovo"));
    }

    // A Type-C supply's vendor comes from its port's partner, outside the entry: it follows a new
    // charger although the supply's own uevent listing reads the same as before.
    void aTypeCVendorFollowsItsPartner() {
        UmockdevTestbed testbed;
        // The listing form is chosen because it is the harder case: the supply's uevent text stays
        // the same, so a reader that took equal text to mean equal results would keep the old
        // vendor.
        const QString partner = addTypeCCharger(testbed, true);
        // A reuse time of zero makes each property a new reading. With a longer one the second
        // check below could be answered from the first reading.
        SysfsSmartBatterySource source(SysfsPowerSupplies(root()), vendors(),
                                       std::chrono::milliseconds(0));
        QCOMPARE(describe(source.property(1, QStringLiteral("AdapterDetails"))),
                 QStringLiteral("{AdapterVoltage=5000, Manufacturer=\"Apple, Inc.\"}"));
        // Only the low half of the id header changes, from 05ac to 17ef, and the supply itself is
        // not touched.
        testbed.set(partner, QStringLiteral("identity/id_header"), QStringLiteral("0x1c0017ef"));
        QCOMPARE(describe(source.property(1, QStringLiteral("AdapterDetails"))),
                 QStringLiteral("{AdapterVoltage=5000, Manufacturer=\"Lenovo\"}"));
    }

    // The provider over the real source: what changes in sysfs shows at the next tick.
    void changesAreSeenAtTheNextTick() {
        // The locals are destroyed in reverse order, so the provider goes before the store, the
        // logger and the test bed that it was built on. Keep the provider last when adding more.
        UmockdevTestbed testbed;
        const QString adapter = testbed.addSupply(QStringLiteral("AC"), mains("0"));
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        CapturingLogSink log;
        TestPreferences preferences;
        StoredData store(preferences.suite(), log.logger());
        BatteryDataProvider provider(
            {std::make_unique<SysfsSmartBatterySource>(SysfsPowerSupplies(root()), vendors(),
                                                       std::chrono::milliseconds(0)),
             std::make_unique<FakePowerSourceListing>(), QString()},
            store, log.logger());
        // No tick has run yet, so these values show that the provider takes a first reading while
        // it is being constructed.
        QVERIFY(provider.batteryIOService().connected());
        QCOMPARE(provider.data().powerSource(), PowerSource::battery);
        QCOMPARE(provider.data().charge(), 60);
        // The counter starts at 0 on battery power and goes to 1 once the adapter is seen, so it
        // counts changes and not ticks.
        QCOMPARE(provider.adapterConnectedCounter(), 0);

        // Both changes are made before the tick, so the provider sees them together, as when a
        // charger is plugged in.
        testbed.set(adapter, QStringLiteral("online"), QStringLiteral("1"));
        testbed.set(battery0, QStringLiteral("status"), QStringLiteral("Charging"));
        provider.updatePeriodicData();
        QCOMPARE(provider.data().powerSource(), PowerSource::external);
        QCOMPARE(provider.data().chargingStatus(), BatteryChargingStatus::charging);
        QCOMPARE(provider.adapterConnectedCounter(), 1);

        // A second battery is summed in; 30 + 10 of 50 + 10 Wh.
        const QString battery1 = testbed.addSupply(
            QStringLiteral("BAT1"),
            battery({{QStringLiteral("status"), QStringLiteral("Charging")},
                     {QStringLiteral("energy_now"), QStringLiteral("10000000")},
                     {QStringLiteral("energy_full"), QStringLiteral("10000000")}}));
        provider.updatePeriodicData();
        // 40 of 60 Wh is 66.7 %, cut to 66. The added battery reports no percentage, so the charge
        // has to come from the summed energies.
        QCOMPARE(provider.data().charge(), 66);

        testbed.remove(battery0);
        testbed.remove(battery1);
        provider.updatePeriodicData();
        // With both batteries gone the charge must be empty rather than 0 or the last known value.
        // The adapter is still online, so the power source stays external.
        QCOMPARE(provider.data().charge(), std::nullopt);
        QCOMPARE(provider.data().chargingStatus(), BatteryChargingStatus::unknown);
        QCOMPARE(provider.data().powerSource(), PowerSource::external);
    }

    // Without UPower the power sources are the kernel's figures, described the way UPower
    // would: minutes over the rate, -1 while discharging or charging without a rate.
    void powerSourcesWithoutTheDaemon_data() {
        // The expected text is the time to empty, a slash and the time to full, in minutes; a
        // machine that gives no snapshot has words in its place.
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("expected");
        // Takes the old rate out before adding the new one, since joining the lists would leave
        // two power_now entries.
        const auto withRate = [](const char* status, const char* powerNow) {
            UmockdevTestbed::Attributes attributes = energyBattery(status);
            attributes.removeIf([](const auto& a) { return a.first == "power_now"; });
            return attributes + UmockdevTestbed::Attributes{
                                    {QStringLiteral("power_now"), QLatin1String(powerNow)}};
        };
        // 30 Wh at 10 W are three hours, 180 minutes. The direction that does not apply reads 0.
        QTest::newRow("discharging, 30 Wh at 10 W")
            << Machine{{QStringLiteral("AC"), mains("0")},
                       {QStringLiteral("BAT0"), energyBattery("Discharging")}}
            << QStringLiteral("180/0");
        // What counts is the energy still to be filled, 50 - 30 = 20 Wh, which at 10 W takes 120
        // minutes.
        QTest::newRow("charging, 20 Wh missing at 10 W")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), energyBattery("Charging")}}
            << QStringLiteral("0/120");
        // A rate of 0 must not be divided by. The time is then unknown, which -1 says, while 0
        // would claim that the battery is empty.
        QTest::newRow("discharging, no rate yet")
            << Machine{{QStringLiteral("AC"), mains("0")},
                       {QStringLiteral("BAT0"), withRate("Discharging", "0")}}
            << QStringLiteral("-1/0");
        QTest::newRow("charging, no rate yet")
            << Machine{{QStringLiteral("AC"), mains("1")},
                       {QStringLiteral("BAT0"), withRate("Charging", "0")}}
            << QStringLiteral("0/-1");
        // The battery still reports 10 W, yet a full one has no time in either direction.
        QTest::newRow("full") << Machine{{QStringLiteral("AC"), mains("1")},
                                         {QStringLiteral("BAT0"), energyBattery("Full")}}
                              << QStringLiteral("0/0");
        QTest::newRow("desktop") << Machine{{QStringLiteral("AC"), mains("1")}}
                                 << QStringLiteral("no snapshot");
    }

    void powerSourcesWithoutTheDaemon() {
        QFETCH(Machine, machine);
        UmockdevTestbed testbed;
        build(testbed, machine);
        // Built on readings held in a shared pointer, the same type that SysfsSmartBatterySource
        // accepts, so both can draw on one set of readings.
        SysfsPowerSources sources(std::make_shared<SysfsBatteryReadings>(
            SysfsPowerSupplies(root()), vendors(), std::chrono::milliseconds(0)));
        const std::unique_ptr<PowerSourceSnapshot> snapshot = sources.snapshot();
        // Stands when the snapshot is a null pointer, which is the expected outcome for a machine
        // without a battery.
        QString described = QStringLiteral("no snapshot");
        if (snapshot) {
            QCOMPARE(snapshot->sources(), QList<int>{0});
            // An empty map takes the place of an absent description so that the test can go on to
            // fail in the type check. That check is needed, because a time that is not there would
            // also convert to 0 and look like a valid one.
            const QVariantMap description = snapshot->description(0).value_or(QVariantMap());
            QCOMPARE(description.value("Type").toString(), QStringLiteral("InternalBattery"));
            described = QStringLiteral("%1/%2")
                            .arg(description.value("Time to Empty").toLongLong())
                            .arg(description.value("Time to Full Charge").toLongLong());
        }
        QTEST(described, "expected");
    }

    // The time follows the rate of the last minute, not each tick's: 30 Wh at 10 W and then
    // 20 W is two hours at their mean of 15 W, not an hour and a half.
    void timeFollowsTheRateOfTheLastMinute() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        // A reuse time of zero makes each property call below a reading of its own, and so one
        // more sample of the rate.
        const auto readings = std::make_shared<SysfsBatteryReadings>(
            SysfsPowerSupplies(root()), vendors(), std::chrono::milliseconds(0));
        // The empty second argument leaves out the function that would supply another time, so
        // only the kernel's figures can answer.
        SysfsSmartBatterySource source(readings, {});
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("180"));
        // The samples are now 10 W and 20 W. Their mean of 15 W gives 120 minutes for 30 Wh, while
        // the latest rate alone would give 90.
        testbed.set(battery0, QStringLiteral("power_now"), QStringLiteral("20000000"));
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("120"));
        // Plugged in: the rate of discharge says nothing about the charge.
        testbed.set(battery0, QStringLiteral("status"), QStringLiteral("Charging"));
        // With the rate at 0 the only figures left are the samples from the discharge. Getting a
        // time here would mean that they had been carried over into the charge. Both files are set
        // before the next property call, so no reading sees just one of the changes.
        testbed.set(battery0, QStringLiteral("power_now"), QStringLiteral("0"));
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("absent"));
    }

    // A driver without a rate: the daemon's time for the battery, asked only while the battery
    // charges or discharges and only when the kernel gives none.
    void daemonTimeStandsInForAMissingRate() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        // The attribute is taken out altogether, as for a driver that has none, which differs from
        // one that reports 0.
        UmockdevTestbed::Attributes rateless = energyBattery("Discharging");
        rateless.removeIf([](const auto& a) { return a.first == "power_now"; });
        const QString battery0 = testbed.addSupply(QStringLiteral("BAT0"), rateless);
        // Records the argument of each call, so the test can tell that the function was called,
        // for which direction, and when it was not called at all.
        QList<bool> asked;
        SysfsSmartBatterySource source(
            std::make_shared<SysfsBatteryReadings>(SysfsPowerSupplies(root()), vendors(),
                                                   std::chrono::milliseconds(0)),
            [&asked](bool charging) {
                asked.append(charging);
                return std::optional<qint64>(charging ? 50 : 200);
            });
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("200"));
        testbed.set(battery0, QStringLiteral("status"), QStringLiteral("Charging"));
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("50"));
        // Once there is a rate, the kernel's figure wins: 20 Wh at 10 W are 120 minutes, not the
        // 50 the function would have given.
        testbed.set(battery0, QStringLiteral("power_now"), QStringLiteral("10000000"));
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("120"));
        // A full battery needs no time, so the function must not be called for it either.
        testbed.set(battery0, QStringLiteral("status"), QStringLiteral("Full"));
        QCOMPARE(describe(source.property(1, QStringLiteral("TimeRemaining"))),
                 QStringLiteral("absent"));
        // Two calls for four readings: one while discharging and one while charging without a
        // rate. The parentheses are needed because the macro would otherwise split the list at its
        // comma.
        QCOMPARE(asked, (QList<bool>{false, true}));
    }

    // A FIFO in place of an attribute is passed over, not waited on: the capacity comes from
    // the energies instead.
    void aFifoInPlaceOfAnAttributeDoesNotBlock() {
        UmockdevTestbed testbed;
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        // The C calls below need the path in the file system's own encoding, and the real one,
        // since the test bed's files lie elsewhere than under /sys.
        const QByteArray capacity =
            QFile::encodeName(testbed.realPath(battery0 + QStringLiteral("/capacity")));
        // The regular file has to go first, as mkfifo fails on a path that exists.
        QVERIFY(::unlink(capacity.constData()) == 0);
        // Opening a FIFO for reading normally waits until something opens it for writing, and
        // nothing here does. A reader that did not guard against that would hang the test instead
        // of failing it.
        QVERIFY(::mkfifo(capacity.constData(), 0600) == 0);
        SysfsSmartBatterySource source(SysfsPowerSupplies(root()), vendors(),
                                       std::chrono::milliseconds(0));
        // The scale shows where the values come from: the percentage would give 60 of 100, while
        // 30000 of 50000 are the energies in mWh.
        QCOMPARE(describe(source.property(1, QStringLiteral("CurrentCapacity"))),
                 QStringLiteral("30000"));
        QCOMPARE(describe(source.property(1, QStringLiteral("MaxCapacity"))),
                 QStringLiteral("50000"));
    }

    // Started on a machine without a battery: one inserted later is found at the next tick.
    void batteryInsertedWhileRunning() {
        // The adapter stays unchanged throughout, so the new battery is the only thing that can
        // alter the outcome.
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("1"));
        CapturingLogSink log;
        TestPreferences preferences;
        StoredData store(preferences.suite(), log.logger());
        BatteryDataProvider provider(
            {std::make_unique<SysfsSmartBatterySource>(SysfsPowerSupplies(root()), vendors(),
                                                       std::chrono::milliseconds(0)),
             std::make_unique<FakePowerSourceListing>(), QString()},
            store, log.logger());
        // The provider is built without a service to connect to. It has to stay usable in that
        // state and look again at each tick.
        QVERIFY(!provider.batteryIOService().connected());
        testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Charging"));
        provider.updatePeriodicData();
        QVERIFY(provider.batteryIOService().connected());
        QCOMPARE(provider.data().charge(), 60);
        QCOMPARE(provider.data().chargingStatus(), BatteryChargingStatus::charging);
    }

    // A supply the kernel does not announce (announcements do not reach every sandbox) is found
    // all the same within a minute of ticks.
    void anUnannouncedSupplyIsFoundWithinAMinute() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        const SysfsPowerSupplies supplies(root());
        // The first reading lists the folder while BAT0 is its only entry, so the one made next
        // can be found only by listing again.
        QCOMPARE(supplies.read().batteries.size(), 1);
        // The folder is made directly in the file system and not through the test bed's
        // addSupply(), so no device event goes out for it.
        const QString folder = testbed.realPath(root() + QStringLiteral("/BAT9"));
        QVERIFY(QDir().mkpath(folder));
        // Both files name the type, so the entry counts as a battery whichever of the two is read.
        for (const char* file : {"type", "uevent"}) {
            QFile written(folder + QLatin1Char('/') + QLatin1String(file));
            QVERIFY(written.open(QIODevice::WriteOnly));
            // Compares the characters; comparing the two pointers directly would say nothing about
            // the text.
            written.write(QByteArrayView(file) == "type" ? "Battery\n"
                                                         : "POWER_SUPPLY_TYPE=Battery\n");
        }
        qsizetype batteries = 0;
        // Twelve readings stand for the minute, one every five seconds. The loop ends as soon as
        // the battery is found, and if it never is, the check below fails with the last count.
        for (int tick = 0; tick < 12 && batteries < 2; ++tick) {
            batteries = supplies.read().batteries.size();
        }
        QCOMPARE(batteries, 2);
    }

    // Only a power supply that comes, goes or moves is announced: another subsystem's devices
    // and a supply's changed values are not, so they cost no listing.
    void onlySuppliesThatComeAndGoAreAnnounced() {
        UmockdevTestbed testbed;
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        // Made after BAT0 was added, so that addition lies before its time and must not be
        // reported.
        PowerSupplyAnnouncements announcements;
        QVERIFY(!announcements.anySince());
        // One event from another subsystem and two plain changes, one of them on a real battery.
        // None of them alters which supplies exist.
        const QString mouse = testbed.add(QStringLiteral("usb"), QStringLiteral("mouse"),
                                          {{QStringLiteral("idVendor"), QStringLiteral("046d")}});
        testbed.changed(mouse);
        testbed.changed(battery0);
        QVERIFY(!announcements.anySince());
        const QString battery1 =
            testbed.addSupply(QStringLiteral("BAT1"), energyBattery("Discharging"));
        // Asking also clears the answer, so the second call reports nothing until something new
        // happens.
        QVERIFY(announcements.anySince());
        QVERIFY(!announcements.anySince());
        // Two removals wait, of which only the battery's counts. One call has to take in both, or
        // the next one would still find something.
        testbed.remove(battery1);
        testbed.remove(mouse);
        QVERIFY(announcements.anySince());
        QVERIFY(!announcements.anySince());
    }

    // Files stay open from one reading to the next: a value rewritten in place (as the kernel's
    // are) and a file replaced (as the test bed does) both read as they are now, and a battery
    // that goes and comes back leaves no descriptor behind.
    void keptFilesFollowTheirValuesAndCloseWithTheirEntry() {
        UmockdevTestbed testbed;
        QString battery0 = testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        const SysfsPowerSupplies supplies(root());
        // Besides checking the value, this first reading opens the files that are kept, so it has
        // to come before the descriptors are counted.
        QCOMPARE(supplies.read().batteries.value(0).capacity, 60);
        // Counts the entries that stand for this process's open descriptors. The System filter is
        // needed as well, because a descriptor may lead to a pipe, a socket or a device, which
        // Files alone leaves out. Listing the folder takes a descriptor itself, but equally in
        // both counts.
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::Files | QDir::System)
                .size();
        };
        const qsizetype opened = openDescriptors();

        // Opening with Truncate keeps the same file, so a descriptor held by the reader still
        // leads to it and has to be read again from the start.
        QFile inPlace(testbed.realPath(battery0 + QStringLiteral("/capacity")));
        QVERIFY(inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate));
        inPlace.write("7\n");
        inPlace.close();
        QCOMPARE(supplies.read().batteries.value(0).capacity, 7);
        testbed.set(battery0, QStringLiteral("capacity"), QStringLiteral("59"));
        // Read twice on purpose: the first reading has to notice that the file was replaced, and
        // the second has to hold on to the new file rather than go back to the old one.
        QCOMPARE(supplies.read().batteries.value(0).capacity, 59);
        QCOMPARE(supplies.read().batteries.value(0).capacity, 59);

        // Each round removes and adds the battery once. With twenty of them even a single
        // descriptor left open per round clearly shows in the final count.
        for (int round = 0; round < 20; ++round) {
            testbed.remove(battery0);
            QCOMPARE(supplies.read().batteries.size(), 0);
            // The path is taken again each time, since the next round removes the battery by it.
            battery0 = testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Charging"));
            const PowerSupplySnapshot snapshot = supplies.read();
            QCOMPARE(snapshot.batteries.size(), 1);
            QCOMPARE(snapshot.batteries[0].status, "Charging");
        }
        // The last round leaves one battery with the same set of attributes as at the first count,
        // so the numbers have to match exactly.
        QCOMPARE(openDescriptors(), opened);
    }

    // A driver may add attributes to an entry after it appeared (a charge threshold, say) and
    // take them away again: the next reading sees each change, wherever the file lists.
    void attributesComeAndGoInAKnownEntry() {
        UmockdevTestbed testbed;
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        const SysfsPowerSupplies supplies(root());
        // Takes a new reading at each call, so two calls in a row are two ticks.
        const auto threshold = [&] {
            return supplies.read().batteries.value(0).chargeControlEndThreshold;
        };
        // Asked twice because the first reading may remember that the file does not exist; neither
        // that nor the second reading may hide it when it appears below.
        QCOMPARE(threshold(), std::nullopt);
        QCOMPARE(threshold(), std::nullopt);
        testbed.set(battery0, QStringLiteral("charge_control_end_threshold"), QStringLiteral("80"));
        QCOMPARE(threshold(), 80);
        // Adds two more files, one of which the battery snapshot is not checked for. The threshold
        // must still be read correctly with new neighbours in the folder.
        testbed.set(battery0, QStringLiteral("alarm"), QStringLiteral("0"));
        testbed.set(battery0, QStringLiteral("voltage_max_design"), QStringLiteral("13000000"));
        QCOMPARE(threshold(), 80);
        QCOMPARE(supplies.read().batteries.value(0).voltageMaxDesign, 13000000);
        // Removes one of the added files. Its value has to become empty, and the voltage that was
        // added beside it must stay as it was.
        QVERIFY(QFile::remove(
            testbed.realPath(battery0 + QStringLiteral("/charge_control_end_threshold"))));
        QCOMPARE(threshold(), std::nullopt);
        QCOMPARE(supplies.read().batteries.value(0).voltageMaxDesign, 13000000);
        QVERIFY(QFile::remove(testbed.realPath(battery0 + QStringLiteral("/alarm"))));
        // After all these changes an attribute that was there from the start still has to read
        // correctly.
        QCOMPARE(supplies.read().batteries.value(0).capacity, 60);
    }

    // Vendor drivers on kernels up to 6.13 add the charge limit as plain files beside a battery
    // whose uevent listing leaves them out (thinkpad_acpi also under its older names): they are
    // read from those files, afresh at each reading though the listing reads as before, so that
    // a ThinkPad held at its limit reads charged. Power-supply extensions (6.14 on) list them.
    void chargeLimitOutsideTheUeventListing_data() {
        // The order within a row counts: the start of the limit is first and the end second, and
        // the test picks them by index.
        QTest::addColumn<QStringList>("files");
        QTest::newRow("charge_control files")
            << QStringList{QStringLiteral("charge_control_start_threshold"),
                           QStringLiteral("charge_control_end_threshold")};
        QTest::newRow("thinkpad_acpi's older names") << QStringList{
            QStringLiteral("charge_start_threshold"), QStringLiteral("charge_stop_threshold")};
    }

    void chargeLimitOutsideTheUeventListing() {
        QFETCH(QStringList, files);
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("1"), {},
                          ueventProperties(QStringLiteral("AC"), mains("1")));
        // The attributes that the uevent file lists. The limit and the behaviour are added only as
        // files further down, so the listing names a type and is used, yet it lacks them.
        const UmockdevTestbed::Attributes listed =
            battery({{QStringLiteral("status"), QStringLiteral("Not charging")},
                     {QStringLiteral("capacity"), QStringLiteral("78")}});
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"),
                              listed +
                                  UmockdevTestbed::Attributes{
                                      {files[0], QStringLiteral("75\n")},
                                      {files[1], QStringLiteral("80\n")},
                                      {QStringLiteral("charge_behaviour"),
                                       QStringLiteral("[auto] inhibit-charge force-discharge\n")}},
                              {}, ueventProperties(QStringLiteral("BAT0"), listed));
        // The source is made from this object, and the test also reads from it directly, which
        // lets it check the raw values beside the derived state.
        const SysfsPowerSupplies supplies(root());
        SysfsSmartBatterySource source(supplies, vendors(), std::chrono::milliseconds(0));
        const auto fullyCharged = [&] {
            return describe(source.property(1, QStringLiteral("FullyCharged")));
        };
        // 78 lies between 75 and 80 and the mode is automatic, so the battery is held by its limit
        // and counts as full. That works only if all three files were read.
        QCOMPARE(fullyCharged(), QStringLiteral("true"));
        PowerSupplySnapshot snapshot = supplies.read();
        QCOMPARE(snapshot.batteries.value(0).chargeControlStartThreshold, 75);
        QCOMPARE(snapshot.batteries.value(0).chargeControlEndThreshold, 80);
        QCOMPARE(snapshot.batteries.value(0).chargeBehaviour,
                 "[auto] inhibit-charge force-discharge");

        // Written in place, as the kernel's values change.
        const auto write = [&](const QString& attribute, const char* value) {
            QFile file(testbed.realPath(battery0 + QLatin1Char('/') + attribute));
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(value) > 0;
        };
        // The uevent file stays as it was. If an unchanged listing were taken to mean an unchanged
        // battery, the old 75 and 80 would come back.
        QVERIFY(write(files[0], "60\n"));
        QVERIFY(write(files[1], "70\n"));
        snapshot = supplies.read();
        QCOMPARE(snapshot.batteries.value(0).chargeControlStartThreshold, 60);
        QCOMPARE(snapshot.batteries.value(0).chargeControlEndThreshold, 70);
        // Moves the brackets to another mode, which means that charging is switched off and not
        // held by the limit, so the battery no longer counts as full.
        QVERIFY(
            write(QStringLiteral("charge_behaviour"), "auto [inhibit-charge] force-discharge\n"));
        QCOMPARE(fullyCharged(), QStringLiteral("false"));
        // A driver that goes takes its files along: the values go with them.
        for (const QString& file : files) {
            QVERIFY(QFile::remove(testbed.realPath(battery0 + QLatin1Char('/') + file)));
        }
        // The body is empty because the reading happens in the condition. The removal may be
        // noticed only after some readings, so up to twelve are allowed. The condition asks
        // whether there is a threshold at all, not whether it is above 0.
        for (int tick = 0;
             tick < 12 && supplies.read().batteries.value(0).chargeControlEndThreshold; ++tick) {
        }
        QCOMPARE(supplies.read().batteries.value(0).chargeControlEndThreshold, std::nullopt);
    }

    // Where the listing has them (extensions), it is what counts, not the files beside it.
    void chargeLimitInTheUeventListing() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("1"), {},
                          ueventProperties(QStringLiteral("AC"), mains("1")));
        // The same values go into the files and into the listing, so the two agree at first and
        // are then made to differ.
        const UmockdevTestbed::Attributes attributes = battery(
            {{QStringLiteral("status"), QStringLiteral("Not charging")},
             {QStringLiteral("capacity"), QStringLiteral("80")},
             {QStringLiteral("charge_control_start_threshold"), QStringLiteral("75")},
             {QStringLiteral("charge_control_end_threshold"), QStringLiteral("80")},
             {QStringLiteral("charge_behaviour"), QStringLiteral("[auto] inhibit-charge")}});
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), attributes, {},
                              ueventProperties(QStringLiteral("BAT0"), attributes));
        const SysfsPowerSupplies supplies(root());
        QCOMPARE(supplies.read().batteries.value(0).chargeControlEndThreshold, 80);
        // The file now says 1 and the listing 90. The two are far apart and both differ from the
        // first 80, so the value read back shows which source was used and that it was read
        // afresh.
        testbed.set(battery0, QStringLiteral("charge_control_end_threshold"), QStringLiteral("1"));
        QVERIFY(testbed.setProperty(battery0,
                                    QStringLiteral("POWER_SUPPLY_CHARGE_CONTROL_END_THRESHOLD"),
                                    QStringLiteral("90")));
        const PowerSupplySnapshot snapshot = supplies.read();
        QCOMPARE(snapshot.batteries.value(0).chargeControlEndThreshold, 90);
        // The values that were not changed have to survive the new reading along with the one that
        // was.
        QCOMPARE(snapshot.batteries.value(0).chargeControlStartThreshold, 75);
        QCOMPARE(snapshot.batteries.value(0).chargeBehaviour, "[auto] inhibit-charge");
    }

    // One tick's properties come from one reading, so that they agree with each other.
    void aTickReadsSysfsOnce() {
        UmockdevTestbed testbed;
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), energyBattery("Discharging"));
        // A reuse time of a minute is far longer than the test takes, so both property calls fall
        // within one reading. The tests that need fresh values pass 0 instead.
        SysfsSmartBatterySource source(SysfsPowerSupplies(root()), vendors(),
                                       std::chrono::milliseconds(60'000));
        QCOMPARE(describe(source.property(1, QStringLiteral("CurrentCapacity"))),
                 QStringLiteral("60"));
        testbed.set(battery0, QStringLiteral("capacity"), QStringLiteral("59"));
        // The file already says 59. The old 60 is right here: the second property belongs to the
        // same tick as the first and must agree with it.
        QCOMPARE(describe(source.property(1, QStringLiteral("CurrentCapacity"))),
                 QStringLiteral("60"));
    }
};

// Runs the tests with a core application and needs no display. The generated file included after
// it holds the meta-object code of the test class; since that class is defined in this source file
// and not in a header, the include has to come after its definition.
QTEST_GUILESS_MAIN(SysfsSmartBatterySourceTest)
#include "tst_sysfssmartbatterysource.moc"
