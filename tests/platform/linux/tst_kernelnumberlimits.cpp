/*
 * Writes battery files holding numbers at the limits of a 64-bit integer into a scratch folder,
 * then follows them through the snapshot, the battery properties and the text report. A value that
 * cannot be represented has to be missing from the report, and no label may be followed by a minus
 * sign. A second, independent test passes extreme doubles straight to the UPower description and
 * checks the integer charge that comes out. Both tests take their cases from data rows, and the
 * first also uses the row's name to pick its folder and extra checks.
 */
#include "PowerReport.h"
#include "SmartBatteryProperties.h"
#include "SysfsPowerSupplies.h"
#include "UPowerPowerSources.h"
#include "UsbVendorNames.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>
#include <limits>

// Kernel and UPower numbers at the edges of their types, as the fuzzers found them: each must
// give an absent value or a clamped one, never undefined behaviour (the sanitizer build aborts on
// that) nor a wrapped number such as "Charge: -4611686018427387904%".
using Entries = QList<QPair<QString, QString>>; // "BAT0/capacity", "9223372036854775807"

class KernelNumberLimitsTest : public QObject {
    Q_OBJECT

    QString root_;

    // Lays the entries out as a sysfs tree named after the current row, so "temp at its minimum"
    // is built under "power_supply-temp-at-its-minimum". An empty result means that a file could
    // not be opened; the caller has to check for it.
    QString powerSupplies(const Entries& files) {
        root_ = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QStringLiteral("/power_supply-") +
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-');
        // A file left by an earlier run would be read as one more attribute, so the folder starts
        // empty.
        QDir(root_).removeRecursively();
        for (const auto& [name, value] : files) {
            const QString path = root_ + QLatin1Char('/') + name;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                return {};
            }
            file.write(value.toLatin1() + '\n');
        }
        return root_;
    }

private Q_SLOTS:
    void sysfsNumbersAtTheirLimits_data() {
        QTest::addColumn<Entries>("files");
        QTest::addColumn<QString>("reportLacks");
        const QString max = QStringLiteral("9223372036854775807");
        // Adds the two attributes each row shares, so that a row lists just the numbers it is
        // about.
        const auto battery = [](const QString& name, Entries more) {
            more.prepend({name + "/present", "1"});
            more.prepend({name + "/type", "Battery"});
            return more;
        };
        QTest::newRow("capacity at the limit")
            << battery("BAT0", {{"BAT0/capacity", max}}) << "State of Charge";
        QTest::newRow("two capacities summing past it")
            << battery("BAT0", {{"BAT0/capacity", max}}) + battery("BAT1", {{"BAT1/capacity", max}})
            << "State of Charge";
        // As a percentage of a design of 1, this full charge would need 9223372036854775807 * 100,
        // far beyond 64 bits.
        QTest::newRow("energy_full at the limit over a design of 1")
            << battery("BAT0", {{"BAT0/energy_full", max},
                                {"BAT0/energy_full_design", "1"},
                                {"BAT0/energy_now", "1"}})
            << "Maximum Capacity";
        // The lowest 64-bit integer has no positive counterpart, so even negating it overflows.
        // The ordinary capacity of 50 leaves the temperature as the one odd value.
        QTest::newRow("temp at its minimum")
            << battery("BAT0", {{"BAT0/temp", "-9223372036854775808"}, {"BAT0/capacity", "50"}})
            << "Temperature";
    }

    void sysfsNumbersAtTheirLimits() {
        QFETCH(Entries, files);
        QFETCH(QString, reportLacks);
        const QString root = powerSupplies(files);
        QVERIFY(!root.isEmpty());
        auto vendors = std::make_shared<UsbVendorNames>(QString());
        const SysfsPowerSupplies supplies(root);
        const PowerSupplySnapshot snapshot = supplies.read();
        // Without a battery the report would lack the text for the wrong reason, and the checks
        // below would prove nothing.
        QVERIFY(!snapshot.batteries.isEmpty());
        const SmartBatteryProperties properties(snapshot, *vendors);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The extra checks are chosen by the start of the row's name; renaming a row means
        // changing the prefix here as well.
        if (tag.startsWith(QLatin1String("two capacities"))) {
            QCOMPARE(properties.currentCapacity(), std::nullopt);
        }
        if (tag.startsWith(QLatin1String("temp"))) {
            QCOMPARE(properties.temperature(), std::nullopt);
        }
        const QString report = PowerReport(supplies, vendors).text();
        QVERIFY2(!report.contains(reportLacks), qPrintable(report));
        QVERIFY2(!report.contains(QLatin1String(": -")), qPrintable(report));
        QVERIFY(PowerReport::maximumCapacity(snapshot).value_or(0) >= 0);
    }

    // UPower's Percentage is a double; NaN and ±1e308 must not reach the integer charge.
    void upowerPercentageBecomesACharge_data() {
        QTest::addColumn<double>("percentage");
        QTest::addColumn<qint64>("charge");
        // No number at all: no charge rather than a made-up one (-1 stands for absent here).
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(-1);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint64(-1);
        // Finite values are clamped to 0..100, however far outside they lie.
        QTest::newRow("+1e308") << 1e308 << qint64(100);
        QTest::newRow("-1e308") << -1e308 << qint64(0);
        // The fraction is cut off, not rounded: 57.9 gives 57, not 58.
        QTest::newRow("57.9") << 57.9 << qint64(57);
    }

    void upowerPercentageBecomesACharge() {
        QFETCH(double, percentage);
        QFETCH(qint64, charge);
        const QVariantMap description = UPowerPowerSources::describe(
            {{QStringLiteral("Type"), 2u}, {QStringLiteral("Percentage"), percentage}}, true);
        const QVariant capacity = description.value(QStringLiteral("Current Capacity"));
        QCOMPARE(capacity.isValid() ? capacity.toLongLong() : qint64(-1), charge);
    }
};

QTEST_GUILESS_MAIN(KernelNumberLimitsTest)
#include "tst_kernelnumberlimits.moc"
