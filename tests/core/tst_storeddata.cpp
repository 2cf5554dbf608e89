/*
 * These tests pin down how StoredData keeps five adapter values in a preference suite: what
 * survives a reopen, which writes and notifications the setters cause, and what reads as absent.
 * Each test builds its own suite and capturing log, so no stored value leaks from one test into
 * the next. The store is declared after both and is therefore destroyed first, while the suite and
 * log it was given still exist.
 */
#include "CapturingLogSink.h"
#include "PreferenceKeys.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QSignalSpy>
#include <QTest>

class StoredDataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshInstallationReadsAbsent() {
        TestPreferences preferences;
        CapturingLogSink log;
        const StoredData store(preferences.suite(), log.logger());
        QVERIFY(!store.adapterNameStored());
        QVERIFY(!store.adapterManufacturerStored());
        QVERIFY(!store.adapterWattsStored());
        QVERIFY(!store.adapterVoltageStored());
        QVERIFY(!store.adapterCurrentStored());
    }

    void valuesSurviveARestart() {
        TestPreferences preferences;
        CapturingLogSink log;
        {
            // The inner scope destroys the writing store before the suite is reopened, so the
            // values checked below come from a second store and not from anything the first held
            // in memory.
            StoredData store(preferences.suite(), log.logger());
            store.setAdapterNameStored(QStringLiteral("USB-C Power Adapter"));
            // The optional is engaged even though its string is null, so this has to be stored,
            // not skipped as std::nullopt is.
            store.setAdapterManufacturerStored(QString());
            store.setAdapterWattsStored(96);
            store.setAdapterVoltageStored(20.5f);
            store.setAdapterCurrentStored(4.7f);
        }
        preferences.reopen();
        const StoredData store(preferences.suite(), log.logger());
        QCOMPARE(store.adapterNameStored(), std::optional<QString>("USB-C Power Adapter"));
        QCOMPARE(store.adapterManufacturerStored(), std::optional<QString>(""));
        QCOMPARE(store.adapterWattsStored(), std::optional<qint64>(96));
        QCOMPARE(store.adapterVoltageStored(), std::optional<float>(20.5f));
        // Inside an optional the floats are compared exactly, without QCOMPARE's fuzzy float
        // match, so 4.7f must come back bit for bit.
        QCOMPARE(store.adapterCurrentStored(), std::optional<float>(4.7f));
    }

    void absentAndEqualWritesChangeNothing() {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData store(preferences.suite(), log.logger());
        QSignalSpy name(&store, &StoredData::adapterNameStoredChanged);
        QSignalSpy watts(&store, &StoredData::adapterWattsStoredChanged);
        QSignalSpy written(&preferences.suite(), &PreferenceSuite::changed);

        store.setAdapterNameStored(QStringLiteral("Brick"));
        // Assigning std::nullopt leaves the stored value alone; deleteAll() is what removes
        // values.
        store.setAdapterNameStored(std::nullopt);
        QCOMPARE(store.adapterNameStored(), std::optional<QString>("Brick"));
        store.setAdapterWattsStored(65);
        store.setAdapterWattsStored(65);
        store.setAdapterWattsStored(std::nullopt);
        QCOMPARE(store.adapterWattsStored(), std::optional<qint64>(65));

        QCOMPARE(name.count(), 1);
        QCOMPARE(watts.count(), 1);
        // One write for "Brick" and one for the first 65. The repeated 65 and the two absent
        // assignments add none.
        QCOMPARE(written.count(), 2);
    }

    void currentNotifiesOnEveryAssignment() {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData store(preferences.suite(), log.logger());
        QSignalSpy current(&store, &StoredData::adapterCurrentStoredChanged);
        QSignalSpy written(&preferences.suite(), &PreferenceSuite::changed);
        store.setAdapterCurrentStored(3.0f);
        store.setAdapterCurrentStored(3.0f);
        store.setAdapterCurrentStored(std::nullopt);
        // Unlike name and watts, current notifies for the equal and the absent assignment too,
        // giving three signals. The suite is still written just once, for the first 3.0.
        QCOMPARE(current.count(), 3);
        QCOMPARE(written.count(), 1);
        QCOMPARE(store.adapterCurrentStored(), std::optional<float>(3.0f));
    }

    void valuesOfAnotherKindReadAbsent() {
        TestPreferences preferences;
        CapturingLogSink log;
        preferences.suite().setString("adapterWattsStored", "sixty");
        preferences.suite().setString("adapterVoltageStored", "20 V");
        preferences.suite().setString("adapterCurrentStored", "");
        preferences.suite().setData("adapterNameStored", "bytes");
        const StoredData store(preferences.suite(), log.logger());
        QVERIFY(!store.adapterWattsStored());
        QVERIFY(!store.adapterVoltageStored());
        QVERIFY(!store.adapterCurrentStored());
        QVERIFY(!store.adapterNameStored());
        // A value of the wrong kind is treated as absent without any log line.
        QVERIFY(log.lines().isEmpty());
    }

    void deleteAllRemovesTheFiveKeysQuietly() {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData store(preferences.suite(), log.logger());
        store.setAdapterNameStored(QStringLiteral("A"));
        store.setAdapterManufacturerStored(QStringLiteral("B"));
        store.setAdapterWattsStored(1);
        store.setAdapterVoltageStored(2.0f);
        store.setAdapterCurrentStored(3.0f);
        preferences.suite().setString("appColor", "Dark");

        // The spies start after the setters have run, so they count only what deleteAll() emits.
        QSignalSpy name(&store, &StoredData::adapterNameStoredChanged);
        QSignalSpy current(&store, &StoredData::adapterCurrentStoredChanged);
        store.deleteAll();
        store.deleteAll();

        // The second call finds nothing left to remove and still logs its line.
        QCOMPARE(log.count("Deleting all stored power adaper info"), 2);
        QVERIFY(!store.adapterNameStored() && !store.adapterManufacturerStored());
        QVERIFY(!store.adapterWattsStored() && !store.adapterVoltageStored());
        QVERIFY(!store.adapterCurrentStored());
        // Reading absent is not proof of removal, since a value of another kind reads absent too,
        // so the key itself is checked. The unrelated appColor must survive.
        QVERIFY(!preferences.suite().contains("adapterNameStored"));
        QCOMPARE(preferences.suite().string("appColor"), std::optional<QString>("Dark"));
        QCOMPARE(name.count() + current.count(), 0);
    }
};

// No test here needs a widget or a display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(StoredDataTest)
#include "tst_storeddata.moc"
