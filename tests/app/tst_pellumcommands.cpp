#include "PrivateUPower.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// Device descriptions in umockdev-record's format.
const char* const ENERGY_BATTERY = "P: /devices/LNXSYSTM:00/PNP0C0A:00/power_supply/BAT0\n"
                                   "E: SUBSYSTEM=power_supply\n"
                                   "A: type=Battery\nA: present=1\nA: status=%1\nA: capacity=60\n"
                                   "A: energy_now=30000000\nA: energy_full=43500000\n"
                                   "A: energy_full_design=50000000\nA: power_now=10000000\n"
                                   "A: voltage_min_design=11400000\nA: cycle_count=321\n"
                                   "A: health=%2\n\n";
const char* const MAINS = "P: /devices/LNXSYSTM:00/ACPI0003:00/power_supply/AC\n"
                          "E: SUBSYSTEM=power_supply\nA: type=Mains\nA: online=%1\n\n";

const char* const USB_C_ADAPTER =
    "P: /devices/platform/USBC000:00/power_supply/ucsi-source-psy-USBC000:001\n"
    "E: SUBSYSTEM=power_supply\nA: type=USB\nA: online=1\nA: voltage_now=20000000\n"
    "A: current_max=3250000\nA: model_name=PD Charger\nA: manufacturer=Acme\n\n";

QString laptop(const char* status, const char* online, const char* health = "Good") {
    return QString::fromLatin1(MAINS).arg(QLatin1String(online)) +
           QString::fromLatin1(ENERGY_BATTERY).arg(QLatin1String(status), QLatin1String(health));
}

struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

} // namespace

class PellumCommandsTest : public QObject {
    Q_OBJECT

    QString folder() const { return qEnvironmentVariable("PELLUM_TEST_ENV_DIR"); }

    QString devicesFile(const QString& devices) {
        const QString path = folder() + QStringLiteral("/devices.umockdev");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return {};
        }
        file.write(devices.toUtf8());
        return path;
    }

    // pellum with the arguments, under umockdev-run on the devices when there are any.
    Run pellum(const QStringList& arguments, const QString& devices = {},
               const QString& systemBus = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!systemBus.isEmpty()) {
            environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus);
        }
        process.setProcessEnvironment(environment);
        const QString executable = QStringLiteral(PELLUM_EXECUTABLE);
        if (devices.isEmpty()) {
            process.start(executable, arguments);
        } else {
            process.start(QStringLiteral("umockdev-run"),
                          QStringList{QStringLiteral("-d"), devicesFile(devices),
                                      QStringLiteral("--"), executable} +
                              arguments);
        }
        Run run;
        if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit) {
            run.exitCode = process.exitCode();
        }
        run.output = process.readAllStandardOutput();
        run.errors = process.readAllStandardError();
        return run;
    }

private Q_SLOTS:
    void powerReport_data() {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("laptop: 43.5 of 50 Wh")
            << laptop("Discharging", "0")
            << QStringList{QStringLiteral("Maximum Capacity: 87%"),
                           QStringLiteral("Condition: Normal"), QStringLiteral("Cycle Count: 321"),
                           QStringLiteral("Connected: No")};
        QTest::newRow("the kernel says the battery is failing")
            << laptop("Discharging", "0", "Dead")
            << QStringList{QStringLiteral("Condition: Service Recommended")};
        QTest::newRow("desktop") << QString::fromLatin1(MAINS).arg(QLatin1String("1"))
                                 << QStringList{QStringLiteral("No battery is installed."),
                                                QStringLiteral("Connected: Yes")};
    }

    void powerReport() {
        QFETCH(QString, devices);
        QFETCH(QStringList, lines);
        const Run run = pellum({QStringLiteral("--power-report")}, devices);
        QCOMPARE(run.exitCode, 0);
        const QString report = QString::fromUtf8(run.output);
        for (const QString& line : lines) {
            QVERIFY2(report.contains(line),
                     qPrintable(line + QStringLiteral(" not in:\n") + report));
        }
    }

    void statusJson_data() {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("withUPower");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject onBattery{
            {QStringLiteral("chargingStatus"), QStringLiteral("discharging")},
            {QStringLiteral("powerSource"), QStringLiteral("battery")},
            {QStringLiteral("charge"), 60},
            {QStringLiteral("chargeCycles"), 321},
            {QStringLiteral("designCycles"), QJsonValue::Null},
            {QStringLiteral("maxCapacity"), 87},
            {QStringLiteral("health"), QStringLiteral("normal")},
            {QStringLiteral("rawMaxCapacity"), 3816},
            {QStringLiteral("connected"), true},
            {QStringLiteral("adapterName"), QJsonValue::Null}};
        QJsonObject estimated = onBattery;
        estimated.insert(QStringLiteral("timeRemainingQuality"), QStringLiteral("estimated"));
        QTest::newRow("laptop on battery without upowerd")
            << laptop("Discharging", "0") << false << estimated;
        QJsonObject real = onBattery;
        real.insert(QStringLiteral("timeRemainingQuality"), QStringLiteral("real"));
        real.insert(QStringLiteral("timeRemaining"),
                    QJsonObject{{QStringLiteral("hours"), 3}, {QStringLiteral("minutes"), 0}});
        QTest::newRow("laptop on battery with upowerd")
            << laptop("Discharging", "0") << true << real;
        QTest::newRow("full on the adapter")
            << laptop("Full", "1") << true
            << QJsonObject{
                   {QStringLiteral("chargingStatus"), QStringLiteral("charged")},
                   {QStringLiteral("powerSource"), QStringLiteral("external")},
                   {QStringLiteral("timeRemaining"),
                    QJsonObject{{QStringLiteral("hours"), 12}, {QStringLiteral("minutes"), 43}}}};
        QTest::newRow("desktop")
            << QString::fromLatin1(MAINS).arg(QLatin1String("1")) << true
            << QJsonObject{{QStringLiteral("connected"), false},
                           {QStringLiteral("chargingStatus"), QStringLiteral("unknown")},
                           {QStringLiteral("charge"), QJsonValue::Null},
                           {QStringLiteral("lifespan"), QStringLiteral("unknown")},
                           {QStringLiteral("timeRemaining"),
                            QJsonObject{{QStringLiteral("hours"), QJsonValue::Null},
                                        {QStringLiteral("minutes"), QJsonValue::Null}}}};
    }

    void statusJson() {
        QFETCH(QString, devices);
        QFETCH(bool, withUPower);
        QFETCH(QJsonObject, expected);
        // upowerd runs in a test bed of its own, made from the same description.
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why), qPrintable(why));
        QProcess daemon;
        if (withUPower) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), upower.busAddress());
            environment.insert(QStringLiteral("UPOWER_HISTORY_DIR"),
                               folder() + QStringLiteral("/history"));
            environment.insert(QStringLiteral("SYSTEMD_DEVICE_VERIFY_SYSFS"), QStringLiteral("0"));
            daemon.setProcessEnvironment(environment);
            daemon.start(QStringLiteral("umockdev-run"),
                         {QStringLiteral("-d"), devicesFile(devices), QStringLiteral("--"),
                          QStringLiteral("/usr/libexec/upowerd"), QStringLiteral("-r")});
            QVERIFY(daemon.waitForStarted());
            QTest::qWait(1000);
        }
        const Run run = pellum({QStringLiteral("status"), QStringLiteral("--json")}, devices,
                               upower.busAddress());
        if (withUPower) {
            daemon.kill();
            daemon.waitForFinished();
        }
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonObject status = QJsonDocument::fromJson(run.output, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, run.output.constData());
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QVERIFY2(status.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(" in ") + QString::fromUtf8(run.output)));
        }
    }

    // The status works on a scratch store: the user's stored adapter is shown, never replaced.
    void statusLeavesThePreferencesAlone() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(config));
        QFile preferences(config + QStringLiteral("/org.pellum.Pellum.conf"));
        const QByteArray stored =
            "[General]\nadapterNameStored=Old charger\nadapterWattsStored=45\n";
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        preferences.write(stored);
        preferences.close();

        const Run run =
            pellum({QStringLiteral("status"), QStringLiteral("--json")}, laptop("Charging", "1"));
        QCOMPARE(run.exitCode, 0);
        const QJsonObject status = QJsonDocument::fromJson(run.output).object();
        QCOMPARE(status.value(QStringLiteral("powerSource")).toString(),
                 QStringLiteral("external"));
        QCOMPARE(status.value(QStringLiteral("adapterNameStored")).toString(),
                 QStringLiteral("Old charger"));
        QCOMPARE(status.value(QStringLiteral("adapterWattsStored")).toInt(), 45);
        QVERIFY(status.value(QStringLiteral("adapterManufacturerStored")).isNull());
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        QCOMPARE(preferences.readAll(), stored);
    }

    // Every value is labelled; an adapter that is not there says so.
    void statusInPlainWords_data() {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("on battery, nothing stored")
            << laptop("Discharging", "0") << QByteArray()
            << QStringList{"Charge: 60%", "Charging status: discharging",
                           "Charge cycles: 321, design cycles: unknown", "Adapter: not connected",
                           "Last adapter: none stored"};
        QTest::newRow("a mains adapter that tells nothing")
            << laptop("Charging", "1") << QByteArray()
            << QStringList{"Adapter: connected, no details", "Last adapter: none stored"};
        QTest::newRow("desktop: no battery to tell")
            << QString::fromLatin1(MAINS).arg(QLatin1String("1")) << QByteArray()
            << QStringList{"Battery: not found", "Adapter: unknown"};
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
        QVERIFY(preferences.open(QIODevice::WriteOnly | QIODevice::Truncate));
        preferences.write(stored);
        preferences.close();
        const Run run = pellum({QStringLiteral("status")}, devices);
        QCOMPARE(run.exitCode, 0);
        const QStringList printed = QString::fromUtf8(run.output).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral(" not in:\n") +
                                                        QString::fromUtf8(run.output)));
        }
    }

    void unknownOptionsGetTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")};
        QTest::newRow("unknown status option")
            << QStringList{QStringLiteral("status"), QStringLiteral("--xml")};
        QTest::newRow("--demo twice")
            << QStringList{QStringLiteral("--demo"), QStringLiteral("--demo")};
        QTest::newRow("--settings with a command")
            << QStringList{QStringLiteral("--settings"), QStringLiteral("status")};
        QTest::newRow("extra argument")
            << QStringList{QStringLiteral("--power-report"), QStringLiteral("now")};
    }

    void unknownOptionsGetTheUsage() {
        QFETCH(QStringList, arguments);
        const Run run = pellum(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.output.isEmpty());
        QVERIFY2(run.errors.contains("usage: pellum"), run.errors.constData());
    }
};

QTEST_GUILESS_MAIN(PellumCommandsTest)
#include "tst_pellumcommands.moc"
