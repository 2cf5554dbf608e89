/*
 * Checks how BatteryDataFromIOService turns raw registry properties into typed readings, one
 * SmartBatteryKey at a time, and how it opens and closes its connection. Some keys are read
 * straight from a property of the same name, others are worked out from other properties or looked
 * up inside the AdapterDetails dictionary. A value that is missing, of the wrong kind or
 * impossible to compute gives an absent reading, not a zero. The fake source is copied into the
 * reader while its state stays shared, so the test can fill properties in beforehand and inspect
 * the requests afterwards.
 */
#include "BatteryDataFromIOService.h"
#include "CapturingLogSink.h"
#include "FakeSmartBatterySource.h"

#include <QTest>
#include <cmath>

using Reading = std::optional<BatteryReading>;
// These three types travel through QTest data columns, which store values in a QVariant and so
// need them registered as metatypes.
Q_DECLARE_METATYPE(SmartBatteryKey)
Q_DECLARE_METATYPE(RegistryProperty)
Q_DECLARE_METATYPE(Reading)

namespace {
using Props = QMap<QString, RegistryProperty>;

// Current and voltage go in as thousandths, as the registry holds them, and the reader gives
// amperes and volts: 3000 becomes 3 and 20000 becomes 20. Name and maker are fixed, since the rows
// that look at them need just one value each.
RegistryDictionary adapter(qint64 watts, qint64 currentMilliamps, qint64 millivolts) {
    return {{QStringLiteral("Watts"), watts},
            {QStringLiteral("Name"), QStringLiteral("USB-C PD")},
            {QStringLiteral("Manufacturer"), QStringLiteral("Acme")},
            {QStringLiteral("Current"), currentMilliamps},
            {QStringLiteral("AdapterVoltage"), millivolts}};
}

// Writes the kind of a reading in front of its value, so one text comparison catches a wrong type
// as well as a wrong number: an integer 3 gives "int 3" and a float 3 gives "float 3".
QString readingText(const Reading& reading) {
    if (!reading) {
        return QStringLiteral("absent");
    }
    return std::visit(
        [](const auto& value) -> QString {
            using Kind = std::decay_t<decltype(value)>;
            // The branch is chosen at compile time by the exact type held. A new alternative in
            // BatteryReading would fall into the last branch and be labelled as text, so it needs
            // a branch of its own.
            if constexpr (std::is_same_v<Kind, bool>) {
                return value ? QStringLiteral("bool true") : QStringLiteral("bool false");
            } else if constexpr (std::is_same_v<Kind, qint64>) {
                return QStringLiteral("int %1").arg(value);
            } else if constexpr (std::is_same_v<Kind, float>) {
                // Nine significant digits are enough to tell any two floats apart, which is why
                // 30.55 shows up in the table as 30.5499992.
                return QStringLiteral("float %1").arg(double(value), 0, 'g', 9);
            } else {
                return QStringLiteral("text \"%1\"").arg(value);
            }
        },
        *reading);
}
} // namespace

class BatteryDataFromIOServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyNames() {
        // The order is that of the SmartBatteryKey enumerators, because the loop below turns 0, 1,
        // 2 and so on into keys. A key added in the middle needs its name at the same place here,
        // and the exact spelling counts, such as the small "in" of TemperatureinC.
        const QStringList expected = {"ExternalConnected",
                                      "IsCharging",
                                      "FullyCharged",
                                      "AppleRawCurrentCapacity",
                                      "AppleRawMaxCapacity",
                                      "CurrentCapacity",
                                      "CycleCount",
                                      "DesignCapacity",
                                      "DesignCycleCount9C",
                                      "MaxCapacity",
                                      "Temperature",
                                      "TemperatureinC",
                                      "TemperatureInF",
                                      "TimeRemaining",
                                      "TimeRemainingInHs",
                                      "TimeRemainingInM",
                                      "AvgTimeToEmpty",
                                      "AvgTimeToFull",
                                      "Charge",
                                      "Serial",
                                      "Watts",
                                      "Name",
                                      "Manufacturer",
                                      "Current",
                                      "AdapterVoltage",
                                      "BatteryPower",
                                      "MaximumCapacityPercent"};
        QStringList names;
        // Running up to SMART_BATTERY_KEY_COUNT makes the test fail on a length mismatch as well,
        // when a key is added without its name.
        for (int key = 0; key < SMART_BATTERY_KEY_COUNT; ++key) {
            names.append(keyName(SmartBatteryKey(key)));
        }
        QCOMPARE(names, expected);
    }

    void readValue_data() {
        QTest::addColumn<Props>("properties");
        QTest::addColumn<SmartBatteryKey>("key");
        QTest::addColumn<QString>("expected");

        const Props capacity57 = {{"CurrentCapacity", qint64(57)}, {"MaxCapacity", qint64(100)}};
        // 4199 of 4500 is 93.3 percent, which must come out as 93.
        const Props capacity93 = {{"CurrentCapacity", qint64(4199)}, {"MaxCapacity", qint64(4500)}};
        // 125 minutes are 2 hours and 5 minutes; each of the two derived keys gives one part.
        const Props time125 = {{"TimeRemaining", qint64(125)}};
        // Hundredths of a degree Celsius: 3055 is 30.55 °C, and 30.55 × 1.8 + 32 gives 86.99 °F.
        const Props temperature = {{"Temperature", qint64(3055)}};
        const Props withAdapter = {{"AdapterDetails", adapter(96, 3000, 20000)}};

        QTest::newRow("flag") << Props{{"ExternalConnected", true}}
                              << SmartBatteryKey::externalConnected << "bool true";
        QTest::newRow("flag missing") << Props{} << SmartBatteryKey::externalConnected << "absent";
        // The integer 1 is not taken for true; a flag must be stored as a bool.
        QTest::newRow("flag of another kind")
            << Props{{"IsCharging", qint64(1)}} << SmartBatteryKey::isCharging << "absent";
        QTest::newRow("integer") << Props{{"CycleCount", qint64(312)}}
                                 << SmartBatteryKey::cycleCount << "int 312";
        // No conversion between number kinds, even where nothing would be lost as with 312.0.
        QTest::newRow("integer given as real")
            << Props{{"CycleCount", 312.0}} << SmartBatteryKey::cycleCount << "absent";
        QTest::newRow("integer given as text")
            << Props{{"AppleRawMaxCapacity", QStringLiteral("1")}}
            << SmartBatteryKey::appleRawMaxCapacity << "absent";
        QTest::newRow("charge 57%") << capacity57 << SmartBatteryKey::charge << "int 57";
        QTest::newRow("charge rounds down") << capacity93 << SmartBatteryKey::charge << "int 93";
        // 66.7: down, not to the nearest.
        QTest::newRow("charge 2 of 3")
            << Props{{"CurrentCapacity", qint64(2)}, {"MaxCapacity", qint64(3)}}
            << SmartBatteryKey::charge << "int 66";
        // Without the check for a zero maximum this would be a division by zero.
        QTest::newRow("charge over a zero maximum")
            << Props{{"CurrentCapacity", qint64(50)}, {"MaxCapacity", qint64(0)}}
            << SmartBatteryKey::charge << "absent";
        QTest::newRow("zero over zero")
            << Props{{"CurrentCapacity", qint64(0)}, {"MaxCapacity", qint64(0)}}
            << SmartBatteryKey::charge << "absent";
        QTest::newRow("charge without maximum")
            << Props{{"CurrentCapacity", qint64(50)}} << SmartBatteryKey::charge << "absent";
        QTest::newRow("hours") << time125 << SmartBatteryKey::timeRemainingInHs << "int 2";
        QTest::newRow("minutes") << time125 << SmartBatteryKey::timeRemainingInM << "int 5";
        // 65535 is treated like any other number of minutes: 65535 / 60 is 1092 with 15 left over.
        QTest::newRow("no sentinel") << Props{{"TimeRemaining", qint64(65535)}}
                                     << SmartBatteryKey::timeRemainingInHs << "int 1092";
        QTest::newRow("hours without time")
            << Props{} << SmartBatteryKey::timeRemainingInHs << "absent";
        // The plain key gives the stored number unscaled, but as a float and not as an integer.
        QTest::newRow("temperature") << temperature << SmartBatteryKey::temperature << "float 3055";
        QTest::newRow("celsius") << temperature << SmartBatteryKey::temperatureInC
                                 << "float 30.5499992";
        QTest::newRow("fahrenheit")
            << temperature << SmartBatteryKey::temperatureInF << "float 86.9899979";
        // The derived keys are as strict about the kind of their input as the direct ones: text
        // that looks like a number is not converted.
        QTest::newRow("temperature as text") << Props{{"Temperature", QStringLiteral("3055")}}
                                             << SmartBatteryKey::temperatureInC << "absent";
        QTest::newRow("serial") << Props{{"Serial", QStringLiteral("ABC123")}}
                                << SmartBatteryKey::serial << "text \"ABC123\"";
        // The sign is kept; this row has a negative value while discharging.
        QTest::newRow("battery power, discharging") << Props{{"BatteryPower", qint64(-9400)}}
                                                    << SmartBatteryKey::batteryPower << "int -9400";
        QTest::newRow("battery power as text") << Props{{"BatteryPower", QStringLiteral("-9400")}}
                                               << SmartBatteryKey::batteryPower << "absent";
        QTest::newRow("adapter watts") << withAdapter << SmartBatteryKey::watts << "int 96";
        QTest::newRow("adapter name")
            << withAdapter << SmartBatteryKey::name << "text \"USB-C PD\"";
        QTest::newRow("adapter manufacturer")
            << withAdapter << SmartBatteryKey::manufacturer << "text \"Acme\"";
        QTest::newRow("amperes") << withAdapter << SmartBatteryKey::current << "float 3";
        QTest::newRow("volts") << withAdapter << SmartBatteryKey::adapterVoltage << "float 20";
        // The wattage is handed on in whatever kind the dictionary holds, here text. The current
        // in the next row must be divided by 1000, so there a text gives no reading.
        QTest::newRow("watts as stored")
            << Props{{"AdapterDetails", RegistryDictionary{{"Watts", QStringLiteral("65")}}}}
            << SmartBatteryKey::watts << "text \"65\"";
        QTest::newRow("current as text")
            << Props{{"AdapterDetails", RegistryDictionary{{"Current", QStringLiteral("3000")}}}}
            << SmartBatteryKey::current << "absent";
        QTest::newRow("empty adapter details")
            << Props{{"AdapterDetails", RegistryDictionary{}}} << SmartBatteryKey::name << "absent";
        // A property of the right name but the wrong kind counts the same as no adapter details at
        // all.
        QTest::newRow("adapter details not a dictionary")
            << Props{{"AdapterDetails", qint64(1)}} << SmartBatteryKey::watts << "absent";
        QTest::newRow("no adapter details")
            << Props{} << SmartBatteryKey::adapterVoltage << "absent";
    }

    void readValue() {
        QFETCH(Props, properties);
        QFETCH(SmartBatteryKey, key);
        CapturingLogSink log;
        FakeSmartBatterySource source;
        source.state()->properties = properties;
        // The reader owns a copy of the source, and the copy works on the same state as the
        // original.
        const BatteryDataFromIOService reader(std::make_unique<FakeSmartBatterySource>(source),
                                              log.logger());
        QTEST(readingText(reader.readValue(key)), "expected");
    }

    void derivedNamesAreNeverAskedFor() {
        CapturingLogSink log;
        FakeSmartBatterySource source;
        // Both capacities are present, so working out the charge goes all the way through and does
        // not end at a missing input.
        source.state()->properties = {{"CurrentCapacity", qint64(1)}, {"MaxCapacity", qint64(2)}};
        const BatteryDataFromIOService reader(std::make_unique<FakeSmartBatterySource>(source),
                                              log.logger());
        for (int key = 0; key < SMART_BATTERY_KEY_COUNT; ++key) {
            reader.readValue(SmartBatteryKey(key));
        }
        // The names were recorded through the reader's copy of the source and are visible here
        // because both share one state.
        const QStringList asked = source.state()->requestedNames;
        // These are worked out from another property or found inside AdapterDetails. Asking the
        // registry for them by name would look up something that is not a battery property of its
        // own.
        for (const char* derived : {"TemperatureinC", "TemperatureInF", "TimeRemainingInHs",
                                    "TimeRemainingInM", "Charge", "Watts", "Name", "Current"}) {
            // The second argument puts the offending name in the failure message, since the loop
            // has no data tag to show it.
            QVERIFY2(!asked.contains(QLatin1String(derived)), derived);
        }
        // Asked for even though this source has no such property, which shows that the adapter
        // keys go through the dictionary.
        QVERIFY(asked.contains(QStringLiteral("AdapterDetails")));
    }

    void connectionIsLoggedOnce() {
        CapturingLogSink log;
        const BatteryDataFromIOService reader(std::make_unique<FakeSmartBatterySource>(),
                                              log.logger());
        // The connection is made in the constructor; no call is needed first.
        QVERIFY(reader.connected());
        QCOMPARE(log.lines(),
                 (QList<CapturingLogSink::Line>{
                     {LogLevel::info, "Connection to AppleSmartBattery service successful"}}));
    }

    void missingServiceMakesEveryReadingAbsent() {
        CapturingLogSink log;
        FakeSmartBatterySource source;
        source.state()->present = false;
        // The properties are filled in although the service is missing, so each absent reading
        // below comes from the lack of a connection and not from a lack of data.
        source.state()->properties = {
            {"ExternalConnected", true},   {"CurrentCapacity", qint64(5)},
            {"MaxCapacity", qint64(10)},   {"TimeRemaining", qint64(90)},
            {"Temperature", qint64(3000)}, {"AdapterDetails", adapter(60, 3000, 20000)}};
        BatteryDataFromIOService reader(std::make_unique<FakeSmartBatterySource>(source),
                                        log.logger());
        QVERIFY(!reader.connected());
        QCOMPARE(log.lines(), (QList<CapturingLogSink::Line>{
                                  {LogLevel::error, "AppleSmartBattery service not found"}}));
        for (int key = 0; key < SMART_BATTERY_KEY_COUNT; ++key) {
            QVERIFY2(!reader.readValue(SmartBatteryKey(key)),
                     qPrintable(keyName(SmartBatteryKey(key))));
        }
        // Closing what was not opened counts as success and returns 0.
        QCOMPARE(reader.closeService(), 0);
        QCOMPARE(log.lines().size(), 1); // nothing to release, nothing logged
    }

    void closeService_data() {
        QTest::addColumn<int>("releaseResult");
        QTest::addColumn<QString>("line");
        QTest::newRow("released") << 0 << "AppleSmartBattery service closed correctly";
        // 5 is just a result other than 0, used to see that the code is passed on unchanged.
        QTest::newRow("release fails") << 5 << "AppleSmartBattery service failed to close";
    }

    void closeService() {
        QFETCH(int, releaseResult);
        CapturingLogSink log;
        FakeSmartBatterySource source;
        source.state()->releaseResult = releaseResult;
        source.state()->properties = {{"ExternalConnected", true}};
        BatteryDataFromIOService reader(std::make_unique<FakeSmartBatterySource>(source),
                                        log.logger());
        // Removes the line about the successful connection, so what follows counts the lines from
        // closing alone.
        log.clear();
        QCOMPARE(reader.closeService(), releaseResult);
        QFETCH(QString, line);
        QCOMPARE(log.messages(), QStringList{line});
        // The connection is given up in both rows: even when the release fails, the handle becomes
        // 0 and readings turn absent, though ExternalConnected is still set in the source.
        QVERIFY(!reader.connected());
        QCOMPARE(reader.service(), 0u);
        QVERIFY(!reader.readValue(SmartBatteryKey::externalConnected));
        // A second close has nothing left to release. It returns 0 also in the row where the first
        // returned 5, and adds no line to the log.
        QCOMPARE(reader.closeService(), 0);
        QCOMPARE(log.lines().size(), 1);
    }
};

QTEST_GUILESS_MAIN(BatteryDataFromIOServiceTest)
#include "tst_batterydatafromioservice.moc"
