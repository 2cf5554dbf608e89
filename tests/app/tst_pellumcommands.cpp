/*
 * Runs the built pellum program as a child process and checks its exit code, standard output and
 * standard error. Most cases describe a machine as text, which the helpers write to a file and
 * umockdev-run turns into mock devices; some also start a real upowerd on a private system bus
 * first. The data functions pair each machine or argument list with what must be printed, and the
 * test of the same name runs it. The tests share a scratch folder, a preferences file and a
 * history record, so each one sets up the state it depends on before starting the program.
 */
#include "CapturingLogSink.h"
#include "HistoryStore.h"
#include "PrivateUPower.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>
#include <algorithm>

namespace {

// Device descriptions in umockdev-record's format.
QString supply(const char* path, const char* type, const QStringList& attributes) {
    // The path goes below the ACPI root, so a device that lives elsewhere in sysfs, such as the
    // USB-C adapter, has to be written out in full instead. Both arguments go in through one arg()
    // call, so a percent sign in the path is not taken for a placeholder.
    QString text = QStringLiteral("P: /devices/LNXSYSTM:00/%1\nE: SUBSYSTEM=power_supply\n"
                                  "A: type=%2\n")
                       .arg(QLatin1String(path), QLatin1String(type));
    for (const QString& attribute : attributes) {
        text += QStringLiteral("A: ") + attribute + QLatin1Char('\n');
    }
    // The empty line ends the device's record. Because each description closes itself, machines
    // can be put together with a plain + in any order.
    return text + QLatin1Char('\n');
}

// An unplugged adapter is still an entry, with online=0. That differs from a machine with no mains
// entry at all, whose power source may come out as unknown.
QString mains(bool online) {
    return supply("ACPI0003:00/power_supply/AC", "Mains",
                  {QStringLiteral("online=") + (online ? QLatin1Char('1') : QLatin1Char('0'))});
}

QString battery(const char* name, const char* status, const QStringList& attributes) {
    // The temporary QByteArray lives until the end of the full expression, so the pointer from
    // constData() stays valid while supply() copies the text. The battery's name only enters the
    // path, so two batteries need different names to become two devices.
    return supply(QByteArray("PNP0C0A:00/power_supply/").append(name).constData(), "Battery",
                  QStringList{QStringLiteral("present=1"),
                              QStringLiteral("status=") + QLatin1String(status)} +
                      attributes);
}

// 30 of 50 Wh (57 Wh new), 12 V; power_now as given, or none.
QString energyBattery(const char* status, const char* powerNow = nullptr,
                      const QStringList& extra = {}) {
    // The numbers fit together, and the expected values further down are worked out from them: 30
    // of 50 Wh is 60 %, 50 Wh at 12 V is 4167 mAh, and 50 of 57 Wh is 87.7 %, which Pellum shows
    // as 87. Changing one of them changes expectations in several tests.
    QStringList attributes{QStringLiteral("capacity=60"), QStringLiteral("energy_now=30000000"),
                           QStringLiteral("energy_full=50000000"),
                           QStringLiteral("energy_full_design=57000000"),
                           QStringLiteral("voltage_now=12000000")};
    // A null pointer leaves the attribute out, as with a driver that reports no rate, while "0"
    // writes a rate of zero. Both cases have rows of their own.
    if (powerNow) {
        attributes << QStringLiteral("power_now=") + QLatin1String(powerNow);
    }
    return battery("BAT0", status, attributes + extra);
}

// The battery at a charge of percent, 50 Wh when full.
QString idleBattery(const char* status, int percent, const QStringList& extra = {}) {
    // One percent of 50 000 000 µWh is 500 000 µWh, so 45 % becomes energy_now=22500000 and agrees
    // with the capacity attribute. No power_now is given, so a row that needs a rate passes it in
    // extra.
    return battery("BAT0", status,
                   QStringList{QStringLiteral("capacity=%1").arg(percent),
                               QStringLiteral("energy_now=%1").arg(qint64(percent) * 500000),
                               QStringLiteral("energy_full=50000000"),
                               QStringLiteral("energy_full_design=57000000"),
                               QStringLiteral("voltage_now=12000000")} +
                       extra);
}

// The shape of timeRemaining in the JSON. The whole object is compared, so hours and minutes must
// both match.
QJsonObject time(int hours, int minutes) {
    return {{QStringLiteral("hours"), hours}, {QStringLiteral("minutes"), minutes}};
}

// Sysfs counts in microvolts and microamperes: 20 V times 3.25 A gives the 65 W that the status
// line is expected to show. The record ends in an empty line like those from supply(), so it can
// be appended to another machine.
const char* const USB_C_ADAPTER =
    "P: /devices/platform/USBC000:00/power_supply/ucsi-source-psy-USBC000:001\n"
    "E: SUBSYSTEM=power_supply\nA: type=USB\nA: online=1\nA: voltage_now=20000000\n"
    "A: current_max=3250000\nA: model_name=PD Charger\nA: manufacturer=Acme\n\n";

// A laptop on an ACPI mains adapter: 30 of 43.5 Wh (50 Wh new) at 10 W, 321 cycles.
QString laptop(const char* status, const char* online) {
    // The argument is compared as text, and anything but "1" means unplugged. The battery has
    // voltage_min_design but no voltage_now, unlike the one from energyBattery().
    return mains(QByteArray(online) == "1") +
           battery("BAT0", status,
                   {QStringLiteral("capacity=60"), QStringLiteral("energy_now=30000000"),
                    QStringLiteral("energy_full=43500000"),
                    QStringLiteral("energy_full_design=50000000"),
                    QStringLiteral("power_now=10000000"),
                    QStringLiteral("voltage_min_design=11400000"),
                    QStringLiteral("cycle_count=321"), QStringLiteral("health=Good")});
}

struct Run {
    // Stays -1 when the program does not start, crashes or runs out of time. No test expects -1,
    // so such a run fails the exit code check instead of passing for a result.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

} // namespace

// Qt Test calls the private slots as tests and feeds each the rows of the slot with the same name
// plus _data. The environment has to provide PELLUM_TEST_ENV_DIR, HOME and XDG_CONFIG_HOME, and
// all three must point to scratch folders: the tests overwrite the preferences file and delete the
// history record they find there.
class PellumCommandsTest : public QObject {
    Q_OBJECT

    QString folder() const { return qEnvironmentVariable("PELLUM_TEST_ENV_DIR"); }

    // Writes the description to one fixed path, replacing the last one, and returns that path, or
    // an empty string if the file cannot be opened. Only one description exists at a time, so a
    // test that runs upowerd and pellum together must give both the same devices.
    QString devicesFile(const QString& devices) {
        const QString path = folder() + QStringLiteral("/devices.umockdev");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return {};
        }
        // The file is flushed and closed when the QFile goes out of scope on return, so the text
        // is on disk before a caller starts umockdev-run on it.
        file.write(devices.toUtf8());
        return path;
    }

    // pellum with the arguments, under umockdev-run on the devices when there are any.
    Run pellum(const QStringList& arguments, const QString& devices = {},
               const QString& systemBus = {}) {
        // Blocks until the program ends. With no devices it starts the executable directly on the
        // machine the test runs on, which suits only commands whose answer does not depend on the
        // hardware, such as --version or history.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without an address the child keeps the system bus setting it inherits. Tests that care
        // whether upowerd answers pass the private address even when no daemon is on that bus, so
        // that the host's own upowerd cannot be the one to reply.
        if (!systemBus.isEmpty()) {
            environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus);
        }
        process.setProcessEnvironment(environment);
        const QString executable = QStringLiteral(PELLUM_EXECUTABLE);
        if (devices.isEmpty()) {
            process.start(executable, arguments);
        } else {
            // Everything after the -- is the command that umockdev-run starts, so pellum's own
            // options are not taken for options of umockdev-run.
            process.start(QStringLiteral("umockdev-run"),
                          QStringList{QStringLiteral("-d"), devicesFile(devices),
                                      QStringLiteral("--"), executable} +
                              arguments);
        }
        Run run;
        // waitForFinished() returns false after 60 seconds and also when the process never
        // started; a crash is caught by the exit status. In each case exitCode keeps its -1, and a
        // process still running is killed when the QProcess is destroyed.
        if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit) {
            run.exitCode = process.exitCode();
        }
        // Read even after a failed wait, so that a failing check can show what the program managed
        // to print.
        run.output = process.readAllStandardOutput();
        run.errors = process.readAllStandardError();
        return run;
    }

    // A private system bus for upowerd, and the daemon on it (when asked for) over the devices,
    // ready once it owns its name: before that Pellum would answer from sysfs alone.
    bool startUPower(PrivateUPower& upower, QProcess* daemon, const QString& devices,
                     QString* why) {
        // The bus comes first because its address goes into the daemon's environment below. On
        // failure the reason is left in why, and the caller reports it.
        if (!upower.startBus(why)) {
            return false;
        }
        // Without a daemon the empty bus is still wanted: it is how the rows without upowerd make
        // sure that nobody owns UPower's name.
        if (!daemon) {
            return true;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), upower.busAddress());
        // Keeps the daemon's charge history inside the test folder rather than in the system's own
        // directory.
        environment.insert(QStringLiteral("UPOWER_HISTORY_DIR"),
                           folder() + QStringLiteral("/history"));
        // libsystemd otherwise insists that device paths lie on a real sysfs. The mock tree is an
        // ordinary folder, so the daemon would find no devices in it.
        environment.insert(QStringLiteral("SYSTEMD_DEVICE_VERIFY_SYSFS"), QStringLiteral("0"));
        daemon->setProcessEnvironment(environment);
        daemon->start(QStringLiteral("umockdev-run"),
                      {QStringLiteral("-d"), devicesFile(devices), QStringLiteral("--"),
                       QStringLiteral("/usr/libexec/upowerd"), QStringLiteral("-r")});
        // This only says that umockdev-run was launched. Whether upowerd came up behind it is
        // found out below by asking the bus.
        if (!daemon->waitForStarted()) {
            *why = QStringLiteral("upowerd did not start");
            return false;
        }
        // Asks the bus once whether UPower's name has an owner. Each call makes a connection of
        // its own and drops it again, so a failed attempt is not reused by the next one.
        const auto owned = [&upower] {
            const QString probe = QStringLiteral("pellum-test-probe");
            bool registered = false;
            {
                // The inner block ends the life of this QDBusConnection before disconnectFromBus()
                // is called, because a connection stays open while an object still refers to it.
                QDBusConnection bus = QDBusConnection::connectToBus(upower.busAddress(), probe);
                // The order matters: interface() returns null on a connection that failed, and the
                // && keeps it from being used then.
                registered = bus.isConnected() &&
                             bus.interface()
                                 ->isServiceRegistered(QStringLiteral("org.freedesktop.UPower"))
                                 .value();
            }
            QDBusConnection::disconnectFromBus(probe);
            return registered;
        };
        // Up to ten seconds, asking every 20 ms, so a fast start costs little and a slow machine
        // still gets its chance.
        const QDeadlineTimer deadline(10'000);
        while (!owned() && !deadline.hasExpired()) {
            QTest::qWait(20);
        }
        // The loop ends either because the name is owned or because time ran out; asking once more
        // tells the two apart and also accepts a name that appeared at the last moment.
        if (!owned()) {
            *why = QString::fromUtf8(daemon->readAllStandardError().right(2000));
            return false;
        }
        return true;
    }

private Q_SLOTS:
    // Each machine as `pellum status --json` and `pellum --power-report` see it, with upowerd
    // on the private system bus or without it. Where a machine is listed both ways, Pellum says
    // the same either way, and the same as upowerd says for it.
    void machines_data() {
        // status lists just the JSON keys a row cares about. reportLines are whole lines of the
        // report without their indentation, while notInReport is text that may not occur in it
        // anywhere.
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("withUPower");
        QTest::addColumn<QJsonObject>("status");
        QTest::addColumn<QStringList>("reportLines");
        QTest::addColumn<QStringList>("notInReport");
        const auto both = [](const char* name, const QString& devices, const QJsonObject& status,
                             const QStringList& reportLines, const QStringList& notInReport = {}) {
            // The two rows differ only in withUPower, so a machine belongs in both() only if
            // Pellum's answer does not depend on the daemon. Where it does, or where one side is
            // enough, the row is added by hand with newRow().
            QTest::addRow("%s, without upowerd", name)
                << devices << false << status << reportLines << notInReport;
            QTest::addRow("%s, with upowerd", name)
                << devices << true << status << reportLines << notInReport;
        };
        const QString discharging = QStringLiteral("discharging");
        const QString charging = QStringLiteral("charging");
        const QString charged = QStringLiteral("charged");
        // From here on this string hides the helper function of the same name, which is why the
        // rows below call it as ::battery.
        const QString battery = QStringLiteral("battery");
        const QString external = QStringLiteral("external");
        const QString estimated = QStringLiteral("estimated");
        const QString real = QStringLiteral("real");
        // The estimated times come from the full charge of 4167 mAh. Used at 300 mA it lasts 13.89
        // h, or 13:53, which a full battery shows whether it is at 98 or 95 %. At 50 %, 2083 mAh
        // last 6:56 at 300 mA, and the missing 2083 mAh take 1:23 at 1.5 A. Minutes are cut off,
        // not rounded.
        const auto model = [](const QString& state, const QString& source, const QString& quality,
                              const QJsonObject& timeRemaining) {
            // The warning level is fixed at none, so this suits only machines that are well
            // charged or on the adapter. The charge itself is not part of the object; a row that
            // wants it checked inserts it.
            return QJsonObject{{QStringLiteral("chargingStatus"), state},
                               {QStringLiteral("powerSource"), source},
                               {QStringLiteral("timeRemainingQuality"), quality},
                               {QStringLiteral("timeRemaining"), timeRemaining},
                               {QStringLiteral("warningLevel"), QStringLiteral("none")}};
        };
        // Low in Pellum's levels and in Debian's UPower.conf alike (20, 5 and 2 %).
        const auto warning = [](int charge, const char* level) {
            // Only these two keys are compared, so the rows for warning levels do not depend on
            // how the time is worked out.
            return QJsonObject{{QStringLiteral("charge"), charge},
                               {QStringLiteral("warningLevel"), QLatin1String(level)}};
        };
        // The rate is given so that upowerd has a complete discharging battery to judge. The
        // charge alone then decides the level: 15 is under 20 and gives low, 4 is under 5 and
        // gives critical.
        const auto discharged = [](int percent) {
            return mains(false) +
                   idleBattery("Discharging", percent, {QStringLiteral("power_now=10000000")});
        };
        both("discharging at 15 %", discharged(15), warning(15, "low"), {});
        both("discharging at 4 %", discharged(4), warning(4, "critical"), {});
        // UPower's action level, which Pellum's own levels do not have.
        QTest::newRow("discharging at 2 %, without upowerd")
            << discharged(2) << false << warning(2, "critical") << QStringList{} << QStringList{};
        // The same machine as the row above, but the answer differs: with the daemon present its
        // own level is passed on, where Pellum by itself stops at critical.
        QTest::newRow("discharging at 2 %, with upowerd")
            << discharged(2) << true << warning(2, "action") << QStringList{} << QStringList{};
        // The charge that is critical on battery gives no warning while it is rising.
        QTest::newRow("charging at 4 %, with upowerd")
            << mains(true) + idleBattery("Charging", 4, {QStringLiteral("power_now=10000000")})
            << true << warning(4, "none") << QStringList{} << QStringList{};

        // No rate from the driver (upowerd: discharging, TimeToEmpty 0): the program's estimate
        // of 60 % of 4167 mAh at 300 mA, never a time frozen at "?:??".
        both("rate-less driver discharging", mains(false) + energyBattery("Discharging"),
             model(discharging, battery, estimated, time(8, 20)),
             {QStringLiteral("Connected: No"), QStringLiteral("Charging: No")});
        // upowerd: charging, TimeToFull 0. 40 % of 4167 mAh at 1.5 A.
        both("rate-less driver charging", mains(true) + energyBattery("Charging"),
             model(charging, external, estimated, time(1, 6)),
             {QStringLiteral("Connected: Yes"), QStringLiteral("Charging: Yes")});
        // Just plugged in: the kernel reports the new status before it has a new rate.
        both("just plugged in, rate still 0", mains(true) + energyBattery("Charging", "0"),
             model(charging, external, estimated, time(1, 6)), {});
        // 30 Wh at 9.09 W: 3.30 h. upowerd: TimeToEmpty 11881 s.
        both("discharging at a known rate", mains(false) + energyBattery("Discharging", "9090000"),
             model(discharging, battery, real, time(3, 18)), {});
        // A dual-battery laptop: the idle one between charge thresholds says Unknown. upowerd:
        // BAT1 state unknown, the display device discharging with TimeToEmpty 15841 s.
        both("two batteries, the idle one Unknown",
             mains(false) + energyBattery("Discharging", "9090000") +
                 ::battery("BAT1", "Unknown",
                           {QStringLiteral("energy_now=10000000"),
                            QStringLiteral("energy_full=10000000"),
                            QStringLiteral("energy_full_design=10000000"),
                            QStringLiteral("voltage_now=12000000")}),
             [&] {
                 // Both batteries count, although only one has a rate: 30 + 10 Wh at 9.09 W is
                 // 4.40 h, or 4:24. With the first battery alone it would be 3:18, as in the row
                 // for a known rate.
                 QJsonObject status = model(discharging, battery, real, time(4, 24));
                 // 40 of 60 Wh is 66.7 %, rounded down. Averaging the two percentages, 60 and 100,
                 // would give 80, so this also pins down that the energies are added first.
                 status.insert(QStringLiteral("charge"), 66);
                 return status;
             }(),
             {QStringLiteral("State of Charge (%): 66"), QStringLiteral("Fully Charged: No"),
              QStringLiteral("Number of Batteries: 2")});
        // upowerd: fully charged (4). A full battery's time is its run time at 300 mA, estimated.
        both("Not charging at 98 %, no limit file", mains(true) + idleBattery("Not charging", 98),
             model(charged, external, estimated, time(13, 53)),
             {QStringLiteral("Fully Charged: Yes"), QStringLiteral("Charging: No")});
        // upowerd: BAT0 unknown (0), the display device fully charged (4).
        both("Unknown at 95 % on the adapter", mains(true) + idleBattery("Unknown", 95),
             model(charged, external, estimated, time(13, 53)),
             {QStringLiteral("Fully Charged: Yes")});
        // upowerd: BAT0 unknown (0), the display device charging (1).
        both("Unknown at 50 % on the adapter", mains(true) + idleBattery("Unknown", 50),
             model(charging, external, estimated, time(1, 23)),
             {QStringLiteral("Fully Charged: No"), QStringLiteral("Charging: Yes")});
        // upowerd: BAT0 unknown (0), the display device discharging (2).
        both("Unknown at 50 % on battery", mains(false) + idleBattery("Unknown", 50),
             model(discharging, battery, estimated, time(6, 56)), {QStringLiteral("Charging: No")});
        // No adapter entry and a status that says nothing of the power: no charger section.
        QTest::newRow("Unknown at 50 % without an adapter entry")
            << idleBattery("Unknown", 50) << false
            << QJsonObject{{QStringLiteral("powerSource"), QStringLiteral("unknown")},
                           {QStringLiteral("charge"), 50}}
            << QStringList{QStringLiteral("Condition: Normal")}
            << QStringList{QStringLiteral("AC Charger Information:"), QStringLiteral("Connected:")};
        // Held at its limit: full, although upowerd says pending charge (5), which has no
        // counterpart in the model. Just below the limit, unrounded, it is not.
        QTest::newRow("Not charging at its 80 % limit")
            << mains(true) + idleBattery("Not charging", 80,
                                         {QStringLiteral("charge_control_end_threshold=80")})
            << true << model(charged, external, estimated, time(13, 53))
            << QStringList{QStringLiteral("Fully Charged: Yes")} << QStringList{};
        // There is no capacity attribute, so the charge has to come from the energies: 39.75 of 50
        // Wh is 79.5 %, shown as 79. If it were rounded up to 80 before the comparison, it would
        // meet the limit and the battery would count as charged. The expected state is discharging
        // although the source is external, since the two are told separately.
        QTest::newRow("Not charging at 79.5 % under an 80 % limit")
            << mains(true) + ::battery("BAT0", "Not charging",
                                       {QStringLiteral("energy_now=39750000"),
                                        QStringLiteral("energy_full=50000000"),
                                        QStringLiteral("voltage_now=12000000"),
                                        QStringLiteral("charge_control_end_threshold=80")})
            << false
            << QJsonObject{{QStringLiteral("chargingStatus"), discharging},
                           {QStringLiteral("powerSource"), external},
                           {QStringLiteral("charge"), 79}}
            << QStringList{QStringLiteral("Fully Charged: No")} << QStringList{};
        // No voltage attribute at all: the capacity is charge over charge, 4 of 5 Ah. upowerd:
        // Capacity 80, TimeToEmpty 7200 s.
        both("charge-based battery without voltage",
             mains(false) + ::battery("BAT0", "Discharging",
                                      {QStringLiteral("charge_now=2000000"),
                                       QStringLiteral("charge_full=4000000"),
                                       QStringLiteral("charge_full_design=5000000"),
                                       QStringLiteral("current_now=1000000"),
                                       QStringLiteral("cycle_count=12")}),
             [&] {
                 // 2 Ah left at a current of 1 A last two hours, with no voltage needed to get
                 // there.
                 QJsonObject status = model(discharging, battery, real, time(2, 0));
                 // 4 of 5 Ah is exactly 80 %. The condition is still normal, so the service
                 // threshold lies just below this value; the row with 79.9 % covers the other side
                 // of it.
                 status.insert(QStringLiteral("maxCapacity"), 80);
                 status.insert(QStringLiteral("health"), QStringLiteral("normal"));
                 // In mAh, from the 4 000 000 µAh of charge_full.
                 status.insert(QStringLiteral("rawMaxCapacity"), 4000);
                 status.insert(QStringLiteral("chargeCycles"), 12);
                 return status;
             }(),
             {QStringLiteral("Maximum Capacity: 80%"), QStringLiteral("Condition: Normal"),
              QStringLiteral("Full Charge Capacity (mAh): 4000"),
              QStringLiteral("Design Capacity (mAh): 5000")},
             // Nothing about the model: no empty heading.
             {QStringLiteral("Model Information:")});
        // 39.95 of 50 Wh: 79.9 %, rounded down, is below the service threshold.
        QTest::newRow("maximum capacity 79.9 %")
            << mains(false) + ::battery("BAT0", "Discharging",
                                        {QStringLiteral("energy_now=20000000"),
                                         QStringLiteral("energy_full=39950000"),
                                         QStringLiteral("energy_full_design=50000000"),
                                         QStringLiteral("health=Good")})
            << false
            << QJsonObject{{QStringLiteral("maxCapacity"), 79},
                           {QStringLiteral("health"), QStringLiteral("service")}}
            << QStringList{QStringLiteral("Maximum Capacity: 79%"),
                           QStringLiteral("Condition: Service Recommended")}
            << QStringList{};
        // The capacity is 50 of 57 Wh, 87 % after rounding down, and would pass as normal, so the
        // service condition can only come from health=Dead. The JSON key connected is about the
        // battery and not the charger: it is true here with the adapter unplugged, and false for
        // the desktop below, whose report says "Connected: Yes".
        QTest::newRow("the kernel says the battery is dead")
            << mains(false) + energyBattery("Discharging", "9090000",
                                            {QStringLiteral("health=Dead"),
                                             QStringLiteral("model_name=5B10W13930"),
                                             QStringLiteral("cycle_count=321")})
            << false
            << QJsonObject{{QStringLiteral("maxCapacity"), 87},
                           {QStringLiteral("health"), QStringLiteral("service")},
                           {QStringLiteral("chargeCycles"), 321},
                           {QStringLiteral("designCycles"), QJsonValue::Null},
                           {QStringLiteral("connected"), true}}
            << QStringList{QStringLiteral("Condition: Service Recommended"),
                           QStringLiteral("Maximum Capacity: 87%"),
                           QStringLiteral("Cycle Count: 321"), QStringLiteral("Model Information:"),
                           QStringLiteral("Device Name: 5B10W13930")}
            << QStringList{};
        // Numbers at the end of the 64-bit range: what does not fit is left out, not wrapped
        // around (a charge of -4611686018427387904 %).
        QTest::newRow("numbers near the 64-bit limit")
            << mains(false) +
                   ::battery("BAT0", "Discharging",
                             {QStringLiteral("capacity=9223372036854775807"),
                              QStringLiteral("energy_now=9223372036854775807"),
                              QStringLiteral("energy_full=9223372036854775807"),
                              QStringLiteral("energy_full_design=1"), QStringLiteral("power_now=1"),
                              QStringLiteral("voltage_now=1"),
                              QStringLiteral("temp=-9223372036854775808")})
            << false
            << QJsonObject{{QStringLiteral("charge"), QJsonValue::Null},
                           {QStringLiteral("maxCapacity"), QJsonValue::Null},
                           {QStringLiteral("health"), QStringLiteral("unknown")},
                           {QStringLiteral("chargingStatus"), QStringLiteral("unknown")}}
            << QStringList{QStringLiteral("Connected: No")}
            << QStringList{QStringLiteral("State of Charge"), QStringLiteral("Maximum Capacity"),
                           QStringLiteral("Condition:")};
        // Text from the driver stays on its line: a serial number cannot pose as the condition
        // of a dead battery, which comes first anyway.
        QTest::newRow("a serial number with a line break")
            << mains(false) +
                   energyBattery("Discharging", "9090000",
                                 {QStringLiteral("health=Dead"),
                                  QStringLiteral("serial_number=42\\nCondition: Normal")})
            << false << QJsonObject{{QStringLiteral("health"), QStringLiteral("service")}}
            << QStringList{QStringLiteral("Condition: Service Recommended"),
                           QStringLiteral("Serial Number: 42 Condition: Normal")}
            << QStringList{};

        // No battery: upowerd lists only the line power; there is nothing to estimate from.
        both("desktop", mains(true),
             QJsonObject{{QStringLiteral("connected"), false},
                         {QStringLiteral("chargingStatus"), QStringLiteral("unknown")},
                         {QStringLiteral("charge"), QJsonValue::Null},
                         {QStringLiteral("lifespan"), QStringLiteral("unknown")},
                         {QStringLiteral("timeRemaining"),
                          QJsonObject{{QStringLiteral("hours"), QJsonValue::Null},
                                      {QStringLiteral("minutes"), QJsonValue::Null}}}},
             {QStringLiteral("No battery is installed."), QStringLiteral("Connected: Yes")},
             {QStringLiteral("Health Information:"), QStringLiteral("Charge Information:")});
    }

    void machines() {
        QFETCH(QString, devices);
        QFETCH(bool, withUPower);
        QFETCH(QJsonObject, status);
        QFETCH(QStringList, reportLines);
        QFETCH(QStringList, notInReport);
        // upowerd runs in a test bed of its own, made from the same description.
        PrivateUPower upower(folder());
        // Declared after upower, so if a check returns early it is destroyed first, and QProcess
        // kills a process that is still running when it is destroyed.
        QProcess daemon;
        QString why;
        // Bus and daemon must be ready before pellum starts. Without this wait, a row with upowerd
        // could be answered from sysfs and pass or fail by timing.
        QVERIFY2(startUPower(upower, withUPower ? &daemon : nullptr, devices, &why),
                 qPrintable(why));
        // The private address is passed in both kinds of row. Without the daemon the bus is there
        // but UPower's name has no owner.
        const Run run = pellum({QStringLiteral("status"), QStringLiteral("--json")}, devices,
                               upower.busAddress());
        // The daemon is stopped before the first check of the result, because a failing QCOMPARE
        // or QVERIFY returns from the function at once.
        if (withUPower) {
            daemon.kill();
            daemon.waitForFinished();
        }
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonObject actual = QJsonDocument::fromJson(run.output, &error).object();
        // Output that is not JSON gives an empty object above; checking the error here shows the
        // text itself instead of a missing key further down.
        QVERIFY2(error.error == QJsonParseError::NoError, run.output.constData());
        // Keys the row does not name are ignored. A missing key yields an undefined value, which
        // is not equal to null, so a row that expects null also requires the key to be there.
        for (auto it = status.begin(); it != status.end(); ++it) {
            QVERIFY2(actual.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(" in ") + QString::fromUtf8(run.output)));
        }

        // No bus address is passed here and the daemon has already been stopped, so both rows of a
        // machine look for the same lines in the report.
        const Run report = pellum({QStringLiteral("--power-report")}, devices);
        QCOMPARE(report.exitCode, 0);
        const QStringList lines = QString::fromUtf8(report.output).split(QLatin1Char('\n'));
        // Whole lines are compared, without their indentation. That matters for the serial number
        // with a line break: "Serial Number: 42 Condition: Normal" contains "Condition: Normal"
        // but does not count as that line.
        for (const QString& line : reportLines) {
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.trimmed() == line; }),
                     qPrintable(line + QStringLiteral(" not in:\n") + report.output));
        }
        // The opposite rule: a plain search through the whole output, so a heading may not appear
        // even as part of a longer line.
        for (const QString& line : notInReport) {
            QVERIFY2(!report.output.contains(line.toUtf8()),
                     qPrintable(line + QStringLiteral(" in:\n") + report.output));
        }
    }

    // What `pellum status` logs names the sources Linux has, each line in the battery's
    // category; a machine without a battery says so once, as a state rather than an error.
    void logNamesTheLinuxSources_data() {
        // The lines are listed in the order they must be logged, without the category, which the
        // test puts in front.
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("withUPower");
        QTest::addColumn<QStringList>("lines");
        const QString shell = QStringLiteral("info: Connection to shell successful");
        // On a desktop the daemon makes no difference to the log: both rows expect one line about
        // the missing battery and none about time estimates.
        QTest::newRow("desktop, without upowerd")
            << mains(true) << false
            << QStringList{QStringLiteral("info: No battery in the power_supply class"), shell};
        QTest::newRow("desktop, with upowerd")
            << mains(true) << true
            << QStringList{QStringLiteral("info: No battery in the power_supply class"), shell};
        QTest::newRow("laptop, without upowerd")
            << laptop("Discharging", "0") << false
            << QStringList{
                   QStringLiteral("info: Reading the battery from the power_supply class"),
                   QStringLiteral("info: Reading the time estimates from the power_supply class"),
                   shell};
        // Only the source of the time estimates changes with upowerd. The battery itself is still
        // read from the power_supply class.
        QTest::newRow("laptop, with upowerd")
            << laptop("Discharging", "0") << true
            << QStringList{QStringLiteral("info: Reading the battery from the power_supply class"),
                           QStringLiteral("info: Reading the time estimates from UPower"), shell};
    }

    void logNamesTheLinuxSources() {
        QFETCH(QString, devices);
        QFETCH(bool, withUPower);
        QFETCH(QStringList, lines);
        PrivateUPower upower(folder());
        QProcess daemon;
        QString why;
        QVERIFY2(startUPower(upower, withUPower ? &daemon : nullptr, devices, &why),
                 qPrintable(why));
        // Here standard error is what counts. The plain form of the command is enough, and its
        // standard output is not looked at.
        const Run run = pellum({QStringLiteral("status")}, devices, upower.busAddress());
        if (withUPower) {
            daemon.kill();
            daemon.waitForFinished();
        }
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const QString& line : lines) {
            expected.append(QStringLiteral("org.pellum.Pellum.battery: ") + line);
        }
        // The complete list is compared, so an additional line, a repeated one or a different
        // order fails the test. Skipping empty parts drops the piece after the last line break.
        QCOMPARE(QString::fromUtf8(run.errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 expected);
    }

    // Installed under a folder whose name is not UTF-8 (b, byte 0xff, d): the report still runs,
    // so the maximum capacity and condition are there.
    void reportFromAPathThatIsNotUtf8() {
        // The description stays in the ordinary test folder; only the program is installed under
        // the odd name.
        const QString devices = devicesFile(mains(false) + energyBattery("Discharging", "9090000"));
        // The program and its library, where the program looks for it.
        const QString library = QStringLiteral(PELLUM_LIBRARY);
        // The way from the program's folder to the library's, for example ../lib. Rebuilding the
        // same relation in the new place lets the program find its library there.
        const QString libraryFolder = QFileInfo(QStringLiteral(PELLUM_EXECUTABLE))
                                          .dir()
                                          .relativeFilePath(QFileInfo(library).path());
        // The shell makes the folder name because a QString cannot carry a lone byte 0xff: printf
        // turns the octal \377 into it. $1 is the test folder, $2 the program, $3 the devices, $4
        // the relative library folder and $5 the library. bin is created before the path that may
        // lead out of it through "..". Hard links save copying, and cp steps in where a link is
        // not possible, such as across file systems.
        const QString script = QStringLiteral(
            "set -e; dir=\"$1/$(printf 'b\\377d')\"; mkdir -p \"$dir/bin\" \"$dir/bin/$4\"; "
            "ln -f \"$2\" \"$dir/bin/pellum\" 2>/dev/null || cp \"$2\" \"$dir/bin/pellum\"; "
            "ln -f \"$5\" \"$dir/bin/$4/\" 2>/dev/null || cp \"$5\" \"$dir/bin/$4/\"; "
            "cd \"$dir/bin\"; exec umockdev-run -d \"$3\" -- ./pellum status --json");
        QProcess process;
        // The argument after the script becomes $0, so the "sh" there is needed for the numbering
        // of the others to start at $1.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral("sh"), folder(),
                       QStringLiteral(PELLUM_EXECUTABLE), devices, libraryFolder, library});
        QVERIFY(process.waitForFinished(60'000));
        // With set -e a failed step in the script ends it with a non-zero status, and exec hands
        // over the status of the last command, so this covers the installation as well as the
        // program.
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject status =
            QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        // 50 of 57 Wh, rounded down.
        QCOMPARE(status.value(QStringLiteral("maxCapacity")), QJsonValue(87));
        QCOMPARE(status.value(QStringLiteral("health")), QJsonValue(QStringLiteral("normal")));
    }

    // The status works on a scratch store: the user's stored adapter is shown, never replaced.
    void statusLeavesThePreferencesAlone() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(config));
        QFile preferences(config + QStringLiteral("/org.pellum.Pellum.conf"));
        // Name and watts only. The manufacturer is left out on purpose, for the check below that a
        // value never stored comes out as null.
        const QByteArray stored =
            "[General]\nadapterNameStored=Old charger\nadapterWattsStored=45\n";
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        preferences.write(stored);
        // Closing writes the text to disk before the program reads it.
        preferences.close();

        // The machine is on an adapter that gives no details, which is the moment when a stored
        // adapter could be overwritten.
        const Run run = pellum({QStringLiteral("status"), QStringLiteral("--json")},
                               mains(true) + energyBattery("Charging", "10000000"));
        QCOMPARE(run.exitCode, 0);
        const QJsonObject status = QJsonDocument::fromJson(run.output).object();
        QCOMPARE(status.value(QStringLiteral("powerSource")).toString(),
                 QStringLiteral("external"));
        QCOMPARE(status.value(QStringLiteral("adapterNameStored")).toString(),
                 QStringLiteral("Old charger"));
        QCOMPARE(status.value(QStringLiteral("adapterWattsStored")).toInt(), 45);
        // isNull() is false for a key that is missing, so the key has to be present with the value
        // null.
        QVERIFY(status.value(QStringLiteral("adapterManufacturerStored")).isNull());
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        // Compared byte for byte: rewriting the file with the same settings in another order or
        // format would also fail.
        QCOMPARE(preferences.readAll(), stored);
    }

    // Every value is labelled; an adapter that is not there says so.
    void statusInPlainWords_data() {
        // stored is the full text of the preferences file for the row, empty for a user who has
        // set nothing. lines need not be everything that is printed, but each must match a printed
        // line exactly.
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("on battery, nothing stored")
            << laptop("Discharging", "0") << QByteArray()
            << QStringList{"Charge: 60%",
                           "Charging status: discharging",
                           "Charge cycles: 321, design cycles: unknown",
                           "Warning: none",
                           "Adapter: not connected",
                           "Last adapter: none stored",
                           "Charge limit: not supported"};
        // 45 % is far above the built-in low level of 20 %, so the warning can only come from the
        // stored level of 50.
        QTest::newRow("on battery at the user's own low level")
            << mains(false) + idleBattery("Discharging", 45)
            << QByteArray("[General]\nlowBatteryLevel=50\n")
            << QStringList{"Charge: 45%", "Warning: low"};
        // At 78 % the battery lies between the start threshold of 75 and the end threshold of 80,
        // where a battery held by its limit stops charging. The brackets in the behaviour mark the
        // choice in force, in the way the kernel prints it.
        const auto limited = [](const char* start, const char* end, const char* behaviour) {
            return mains(true) +
                   idleBattery(
                       "Not charging", 78,
                       {QStringLiteral("charge_control_start_threshold=") + QLatin1String(start),
                        QStringLiteral("charge_control_end_threshold=") + QLatin1String(end),
                        QStringLiteral("charge_behaviour=") + QLatin1String(behaviour)});
        };
        // 78 % is below the end of 80 but above the start of 75, and that counts as charged. The
        // row with 79.5 % has no start threshold and comes out as discharging.
        QTest::newRow("a ThinkPad held at its charge limit")
            << limited("75", "80", "[auto] inhibit-charge") << QByteArray()
            << QStringList{"Charging status: charged", "Charge limit: 80 % (starts below 75 %)"};
        // An end threshold of 100 limits nothing, so it is reported as no limit, and the start
        // threshold of 95 is not mentioned.
        QTest::newRow("a charge limit lifted")
            << limited("95", "100", "[auto] inhibit-charge") << QByteArray()
            << QStringList{"Charge limit: none (charges to 100 %)"};
        // The same charge and thresholds as the held battery, but with charging inhibited the
        // state is discharging, not charged. The behaviour is added to the line only when it is
        // not auto.
        QTest::newRow("charging inhibited")
            << limited("75", "80", "auto [inhibit-charge]") << QByteArray()
            << QStringList{"Charging status: discharging",
                           "Charge limit: 80 % (starts below 75 %), charging: inhibit-charge"};
        QTest::newRow("a mains adapter that tells nothing")
            << laptop("Charging", "1") << QByteArray()
            << QStringList{"Adapter: connected, no details", "Last adapter: none stored"};
        QTest::newRow("desktop: no battery to tell")
            << mains(true) << QByteArray() << QStringList{"Battery: not found", "Adapter: unknown"};
        // The mains entry is offline and the USB entry online, so the details must come from the
        // one that supplies power.
        QTest::newRow("a USB-C adapter")
            << laptop("Charging", "0") + USB_C_ADAPTER << QByteArray()
            << QStringList{"Adapter: 65 W, 20 V, 3.25 A, name: PD Charger, manufacturer: Acme"};
        QTest::newRow("a stored adapter")
            << laptop("Discharging", "0")
            << QByteArray("[General]\nadapterNameStored=Old charger\nadapterWattsStored=65\n"
                          "adapterVoltageStored=20\nadapterCurrentStored=3.25\n"
                          "adapterManufacturerStored=Acme\n")
            << QStringList{
                   "Adapter: not connected",
                   "Last adapter: 65 W, 20 V, 3.25 A, name: Old charger, manufacturer: Acme"};
        // Once a name is stored, the other values are named as unknown one by one; "none stored"
        // is kept for when there is nothing at all. The manufacturer loses its colon when it is
        // unknown.
        QTest::newRow("a stored adapter with its name alone")
            << laptop("Discharging", "0")
            << QByteArray("[General]\nadapterNameStored=Old charger\n")
            << QStringList{"Last adapter: power unknown, voltage unknown, current unknown, name: "
                           "Old charger, manufacturer unknown"};
    }

    void statusInPlainWords() {
        QFETCH(QString, devices);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, lines);
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(config));
        QFile preferences(config + QStringLiteral("/org.pellum.Pellum.conf"));
        // Truncated and rewritten for every row, even with nothing to store, so that settings from
        // an earlier row or test cannot show up in this one.
        QVERIFY(preferences.open(QIODevice::WriteOnly | QIODevice::Truncate));
        preferences.write(stored);
        preferences.close();
        const Run run = pellum({QStringLiteral("status")}, devices);
        QCOMPARE(run.exitCode, 0);
        const QStringList printed = QString::fromUtf8(run.output).split(QLatin1Char('\n'));
        // Unlike the check of the power report, the lines are not trimmed, so indentation would
        // count as a difference.
        for (const QString& line : lines) {
            QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral(" not in:\n") +
                                                        QString::fromUtf8(run.output)));
        }
    }

    // A record written as Pellum writes it, read by `pellum history` in each of its forms. The
    // samples are from long ago (2026-03-02, UTC), so that --since reaches them.
    void historyForPeopleAndScripts_data() {
        // expected is the complete output, spaces and final line break included. A change to a
        // column width or a JSON key has to be made here as well.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        // Each of the three samples shows something else: power going out as a negative number, a
        // moment when nothing was known, and charging on an adapter with known watts. Power is
        // stored in milliwatts, so -9400 becomes -9.4 W.
        QTest::newRow("table")
            << QStringList{"history", "--since", "5000w"}
            << QByteArray("TIME                 CHARGE    POWER  STATUS           SOURCE    "
                          "ADAPTER\n"
                          "2026-03-02 08:00:00   80 %   -9.4 W  discharging      battery\n"
                          "2026-03-02 08:01:00      ?        ?  unknown          unknown\n"
                          "2026-03-02 09:00:00   55 %   41.5 W  charging         external  65 W\n");
        // The keys stand in alphabetical order because QJsonObject keeps them sorted. Values that
        // were not known are null here, where the table prints a question mark and the CSV leaves
        // the field empty.
        QTest::newRow("json")
            << QStringList{"history", "--json", "--since", "5000w"}
            << QByteArray("[{\"adapterWatts\":null,\"battery\":\"SER-A\",\"charge\":80,"
                          "\"chargingStatus\":\"discharging\",\"power\":-9.4,"
                          "\"powerSource\":\"battery\",\"time\":\"2026-03-02T08:00:00Z\"},"
                          "{\"adapterWatts\":null,\"battery\":\"SER-A\",\"charge\":null,"
                          "\"chargingStatus\":\"unknown\",\"power\":null,"
                          "\"powerSource\":\"unknown\",\"time\":\"2026-03-02T08:01:00Z\"},"
                          "{\"adapterWatts\":65,\"battery\":\"=SER-B\",\"charge\":55,"
                          "\"chargingStatus\":\"charging\",\"power\":41.5,"
                          "\"powerSource\":\"external\",\"time\":\"2026-03-02T09:00:00Z\"}]\n");
        // A serial that a spreadsheet would take for a formula is kept as text.
        QTest::newRow("csv")
            << QStringList{"history", "--since", "5000w", "--csv"}
            << QByteArray("time,battery,charge,power,chargingStatus,powerSource,adapterWatts\n"
                          "2026-03-02T08:00:00Z,SER-A,80,-9.400,discharging,battery,\n"
                          "2026-03-02T08:01:00Z,SER-A,,,unknown,unknown,\n"
                          "2026-03-02T09:00:00Z,'=SER-B,55,41.500,charging,external,65\n");
        // Without --since only the last day is shown, and the samples are older. The header is
        // still printed, so a script gets a valid table without rows.
        QTest::newRow("the last day: none of it")
            << QStringList{"history", "--csv"}
            << QByteArray("time,battery,charge,power,chargingStatus,powerSource,adapterWatts\n");
        // No --since is given, yet the old days appear: the one-day default of the samples does
        // not apply to the health record. 4600 of 5000 mAh is 92 %.
        QTest::newRow("health") << QStringList{"history", "--health"}
                                << QByteArray(
                                       "DAY         MAX CAPACITY  FULL      DESIGN    CYCLES\n"
                                       "2026-03-02  92 %          4600 mAh  5000 mAh  142\n"
                                       "2026-03-03  ?             ?         5000 mAh  ?\n");
        QTest::newRow("health json")
            << QStringList{"history", "--json", "--health"}
            << QByteArray("[{\"battery\":\"SER-A\",\"chargeCycles\":142,\"date\":\"2026-03-02\","
                          "\"designCapacity\":5000,\"maxCapacity\":92,\"rawMaxCapacity\":4600,"
                          "\"time\":\"2026-03-02T08:00:00Z\"},"
                          "{\"battery\":\"SER-A\",\"chargeCycles\":null,\"date\":\"2026-03-03\","
                          "\"designCapacity\":5000,\"maxCapacity\":null,\"rawMaxCapacity\":null,"
                          "\"time\":\"2026-03-03T08:00:00Z\"}]\n");
    }
    void historyForPeopleAndScripts() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        // This has to be the path that `pellum history` works out for itself, since nothing passes
        // it to the program.
        const QString path =
            qEnvironmentVariable("HOME") + QStringLiteral("/.local/state/pellum/history.sqlite");
        // Each row writes the record afresh. Without the removal, the samples would be added to
        // those of the row before.
        HistoryStore::removeFiles(path);
        {
            // The log is declared before the store that uses it, so it outlives the store. The
            // block ends both before the program opens the same file.
            CapturingLogSink log;
            HistoryStore store(log.logger());
            QVERIFY(store.open(path, QDateTime::currentDateTime()));
            // Built in UTC, so the stored moments are the same in whatever time zone the test
            // runs.
            const qint64 morning =
                QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc()).toSecsSinceEpoch();
            HistorySample first{morning, 80,          -9400, BatteryChargingStatus::discharging,
                                false,   std::nullopt};
            // One minute later with every optional value empty, to follow "not known" through all
            // the output forms instead of letting it turn into zero.
            HistorySample unknown{morning + 60, std::nullopt,
                                  std::nullopt, BatteryChargingStatus::unknown,
                                  std::nullopt, std::nullopt};
            HistorySample plugged{morning + 3600, 55, 41500, BatteryChargingStatus::charging,
                                  true,           65};
            HealthSample day{morning, QDate(2026, 3, 2), 92, 4600, 5000, 142};
            // A day later, with only the design capacity known. The table then shows 5000 mAh
            // beside three question marks.
            HealthSample next{morning + 86400, QDate(2026, 3, 3), std::nullopt, std::nullopt, 5000,
                              std::nullopt};
            // Each sample is paired with its battery's serial number. Two serials are used so that
            // JSON and CSV have to keep the batteries apart, and the leading = in one is there for
            // the CSV row.
            QVERIFY(store.write({{"SER-A", first}, {"SER-A", unknown}, {"=SER-B", plugged}},
                                {{"SER-A", day}, {"SER-A", next}}, 0,
                                QDateTime::currentDateTime()));
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The table prints local time, so the zone is fixed for the expected 08:00 to hold
        // everywhere. This is also why the process is set up here and not through pellum().
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PELLUM_EXECUTABLE), arguments);
        QVERIFY(process.waitForFinished(60'000));
        // Checked first, because a message on standard error explains a failure better than a
        // wrong status or an empty output would.
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), expected);
    }

    // No record yet, or the record turned off: said on standard error, with status 1.
    void historyThatIsNotThere() {
        const QString path =
            qEnvironmentVariable("HOME") + QStringLiteral("/.local/state/pellum/history.sqlite");
        // An earlier test may have left a record behind, and this one is about having none.
        HistoryStore::removeFiles(path);
        Run run = pellum({QStringLiteral("history"), QStringLiteral("--json")});
        QCOMPARE(run.exitCode, 1);
        // Even with --json nothing goes to standard output, so a script must go by the status and
        // not expect an empty array.
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.errors, QByteArray("pellum history: no battery history has been kept yet\n"));
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(config));
        QFile preferences(config + QStringLiteral("/org.pellum.Pellum.conf"));
        QVERIFY(preferences.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // There is still no record that this test has written, and the program is expected to name
        // the setting as the reason, not the missing record.
        preferences.write("[General]\nkeepBatteryHistory=false\n");
        preferences.close();
        run = pellum({QStringLiteral("history")});
        // Removed before the checks on the run, because a failing check returns at once and would
        // leave the history turned off for whatever runs next.
        QVERIFY(preferences.remove());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QByteArray("pellum history: battery history is off (Settings, "
                                        "General, Keep battery history)\n"));
    }

    // The version line that packages, bug reports and the manual page quote, and the usage on
    // request: on standard output, with status 0.
    void versionAndHelp() {
        const Run version = pellum({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.errors.isEmpty());
        // The version is spelled out, so it has to be changed here with each release; only the
        // build number may vary. The anchors allow nothing before or after the one line.
        QVERIFY2(QRegularExpression(QStringLiteral("^Pellum 0\\.1\\.0 \\(build [0-9]+\\)\n$"))
                     .match(QString::fromUtf8(version.output))
                     .hasMatch(),
                 version.output.constData());

        const Run help = pellum({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.output.startsWith("usage: pellum"));
        // Looks for the options as text only; the wording around them is free to change. The
        // option also serves as the failure message, which names the one that is missing.
        for (const char* option :
             {"--settings", "--demo", "status [--json]", "--power-report", "--help", "--version"}) {
            QVERIFY2(help.output.contains(option), option);
        }
    }

    void unknownOptionsGetTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        // The unit is required: 90 alone is refused, while a value such as 5000w is accepted in
        // the history tests.
        QTest::newRow("history: a duration without its unit")
            << QStringList{"history", "--since", "90"};
        QTest::newRow("history: --since without a duration") << QStringList{"history", "--since"};
        QTest::newRow("history: JSON and CSV") << QStringList{"history", "--json", "--csv"};
        // Giving an option twice is an error here, and so is --demo twice below, even though the
        // repetition would change nothing.
        QTest::newRow("history: --health twice") << QStringList{"history", "--health", "--health"};
        QTest::newRow("history: unknown option") << QStringList{"history", "--all"};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")};
        QTest::newRow("unknown status option")
            << QStringList{QStringLiteral("status"), QStringLiteral("--xml")};
        QTest::newRow("--demo twice")
            << QStringList{QStringLiteral("--demo"), QStringLiteral("--demo")};
        QTest::newRow("--settings with a command")
            << QStringList{QStringLiteral("--settings"), QStringLiteral("status")};
        QTest::newRow("extra argument")
            << QStringList{QStringLiteral("--power-report"), QStringLiteral("now")};
        // --json is a valid option of status and history, but not beside --version: what is
        // allowed depends on the command.
        QTest::newRow("--version with an argument")
            << QStringList{QStringLiteral("--version"), QStringLiteral("--json")};
    }

    void unknownOptionsGetTheUsage() {
        QFETCH(QStringList, arguments);
        const Run run = pellum(arguments);
        // Status 2 is for a command line that was not understood, which keeps it apart from the 1
        // that history returns when there is no record to show.
        QCOMPARE(run.exitCode, 2);
        // The usage goes to standard error here, but to standard output when --help asks for it. A
        // script reading the output of a mistyped command gets nothing instead of help text.
        QVERIFY(run.output.isEmpty());
        QVERIFY2(run.errors.contains("usage: pellum"), run.errors.constData());
    }
};

// Uses a QCoreApplication, so the tests need no display, while the event loop that QTest::qWait()
// relies on is still there. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(PellumCommandsTest)
#include "tst_pellumcommands.moc"
