/*
 * Checks how BatteryDataFromIOPS picks a battery description out of a list of power sources and
 * what it logs when a step fails. A fake listing stands in for the system, and the test keeps a
 * pointer to its state so it can stage the next reading after the reader has taken ownership of
 * the listing. Constructing the reader already takes one reading, so the state is filled in before
 * that; later changes show at the next refresh() or times(). Results are judged from the held
 * description, the captured log lines and the fake's counters.
 */
#include "BatteryDataFromIOPS.h"
#include "BatteryTestTypes.h"
#include "CapturingLogSink.h"
#include "FakePowerSourceListing.h"

#include <QTest>

using Sources = QList<std::optional<QVariantMap>>;
// QTest carries column values in a QVariant, so the alias must be a known metatype before
// addColumn and QFETCH can use it. An entry of std::nullopt stands for a source whose description
// comes back as NULL.
Q_DECLARE_METATYPE(Sources)

namespace {
const QVariantMap adapterSource{{"Type", QStringLiteral("ExternalPower")}};
// The arguments are minutes to empty and minutes to full; 100 against 200 is enough to tell which
// description the reader holds.
const QVariantMap oldBattery = FakePowerSourceListing::internalBattery(100, 0);
const QVariantMap newBattery = FakePowerSourceListing::internalBattery(200, 0);
} // namespace

class BatteryDataFromIOPSTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each refresh starts from a reader that already holds oldBattery, so a failure shows as the
    // old description kept.
    void refresh_data() {
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<bool>("list");
        QTest::addColumn<Sources>("sources");
        QTest::addColumn<QVariantMap>("kept");
        QTest::addColumn<QStringList>("log");
        // Expected where a refresh logs nothing: the success line was already written during
        // construction and cleared.
        const QStringList quiet;

        // newBattery is on offer although the snapshot fails, so ending up with oldBattery shows
        // that the sources were not used.
        QTest::newRow("no snapshot") << false << true << Sources{newBattery} << oldBattery
                                     << QStringList{"IOPSCopyPowerSourcesInfo returned NULL"};
        QTest::newRow("no list") << true << false << Sources{newBattery} << oldBattery
                                 << QStringList{"IOPSCopyPowerSourcesList returned NULL"};
        QTest::newRow("empty list")
            << true << true << Sources{} << oldBattery
            << QStringList{"IOPSCopyPowerSourcesList returned an empty array of power sources"};
        QTest::newRow("adapter listed first")
            << true << true << Sources{adapterSource, newBattery} << newBattery << quiet;
        QTest::newRow("description without type")
            << true << true << Sources{QVariantMap{{"Name", "x"}}, newBattery} << newBattery
            << quiet;
        QTest::newRow("type of another kind")
            << true << true << Sources{QVariantMap{{"Type", 3}}, newBattery} << newBattery << quiet;
        QTest::newRow("empty description skipped")
            << true << true << Sources{QVariantMap{}, newBattery} << newBattery << quiet;
        // Unlike an empty description, which is passed over, a missing one ends the scan, so the
        // newBattery behind it is not reached.
        QTest::newRow("undescribable source stops the scan")
            << true << true << Sources{std::nullopt, newBattery} << oldBattery
            << QStringList{"IOPSGetPowerSourceDescription returned NULL"};
        QTest::newRow("no internal battery")
            << true << true << Sources{adapterSource} << oldBattery << quiet;
        QTest::newRow("first battery wins")
            << true << true << Sources{newBattery, FakePowerSourceListing::internalBattery(7, 7)}
            << newBattery << quiet;
    }

    void refresh() {
        QFETCH(bool, snapshot);
        QFETCH(bool, list);
        QFETCH(Sources, sources);
        CapturingLogSink log;
        auto listing = std::make_unique<FakePowerSourceListing>();
        // Taken before the move below, after which listing is null.
        const auto state = listing->state();
        state->sources = {oldBattery};
        BatteryDataFromIOPS reader(std::move(listing), log.logger());
        QCOMPARE(reader.batteryInfo(), std::optional(oldBattery));
        // Drops the line from construction, so the log column covers the second reading alone.
        log.clear();

        state->snapshotAvailable = snapshot;
        state->listAvailable = list;
        state->sources = sources;
        reader.refresh();

        QTEST(*reader.batteryInfo(), "kept");
        QTEST(log.messages(), "log");
        // Each snapshot copied must also be released, on the failing rows as well as the good
        // ones.
        QCOMPARE(state->snapshotsAlive, 0);
        if (QTest::currentDataTag() == QByteArray("undescribable source stops the scan")) {
            // One index per description asked for: 0 during construction and 0 in the refresh. A
            // trailing 1 would mean the scan went on past the missing description.
            QCOMPARE(state->described, (QList<int>{0, 0}));
        }
    }

    void successIsLoggedOnlyOnce() {
        CapturingLogSink log;
        auto listing = std::make_unique<FakePowerSourceListing>();
        const auto state = listing->state();
        state->snapshotAvailable = false;
        BatteryDataFromIOPS reader(std::move(listing), log.logger());
        // The flag is still up because construction met a failure, so the success line is yet to
        // come.
        QVERIFY(reader.entryFlag());
        state->snapshotAvailable = true;
        state->sources = {oldBattery};
        reader.refresh();
        reader.refresh();
        // times() reads the sources afresh too, which makes this the third successful reading for
        // one expected line.
        reader.times();
        QCOMPARE(log.count("Connection to IOPowerSources successful"), 1);
        QVERIFY(!reader.entryFlag());
    }

    // Without a power-source service every tick fails alike: the line is written when the
    // failure starts, and again only once a refresh has got through.
    void aFailureIsLoggedWhenItStarts() {
        CapturingLogSink log;
        auto listing = std::make_unique<FakePowerSourceListing>();
        const auto state = listing->state();
        state->snapshotAvailable = false;
        BatteryDataFromIOPS reader(std::move(listing), log.logger());
        // With the one during construction this makes four failures in a row, and one line for
        // them.
        for (int tick = 0; tick < 3; ++tick) {
            reader.times();
        }
        state->snapshotAvailable = true;
        // A different failure gets its own line even though no refresh has succeeded in between.
        state->listAvailable = false;
        reader.refresh();
        reader.refresh();
        state->listAvailable = true;
        state->sources = {newBattery};
        reader.refresh();
        state->snapshotAvailable = false;
        reader.refresh();
        reader.refresh();
        QCOMPARE(log.messages(), (QStringList{"IOPSCopyPowerSourcesInfo returned NULL",
                                              "IOPSCopyPowerSourcesList returned NULL",
                                              "Connection to IOPowerSources successful",
                                              "IOPSCopyPowerSourcesInfo returned NULL"}));
    }

    void times_data() {
        QTest::addColumn<Sources>("sources");
        QTest::addColumn<OptInt>("toEmpty");
        QTest::addColumn<OptInt>("toFull");
        // The -1 is handed on unchanged; the reader does not turn it into an absent value.
        QTest::newRow("estimating")
            << Sources{FakePowerSourceListing::internalBattery(-1, 0)} << OptInt(-1) << OptInt(0);
        QTest::newRow("times") << Sources{FakePowerSourceListing::internalBattery(95, 30)}
                               << OptInt(95) << OptInt(30);
        // A real number and a text are both refused: 9.5 is not cut to 9 and "3" is not parsed.
        QTest::newRow("not integers")
            << Sources{QVariantMap{{"Type", QStringLiteral("InternalBattery")},
                                   {"Time to Empty", 9.5},
                                   {"Time to Full Charge", QStringLiteral("3")}}}
            << OptInt() << OptInt();
        QTest::newRow("desktop without battery") << Sources{adapterSource} << OptInt() << OptInt();
    }

    void times() {
        QFETCH(Sources, sources);
        CapturingLogSink log;
        auto listing = std::make_unique<FakePowerSourceListing>();
        const auto state = listing->state();
        state->sources = sources;
        BatteryDataFromIOPS reader(std::move(listing), log.logger());
        // Counted after construction, which takes snapshots of its own.
        const int before = state->snapshotsTaken;
        const BatteryDataFromIOPS::Times times = reader.times();
        QTEST(times.toEmpty, "toEmpty");
        QTEST(times.toFull, "toFull");
        // Both from one fresh reading of the sources.
        QCOMPARE(state->snapshotsTaken, before + 1);
    }

    void desktopWithoutBatteryLogsNothing() {
        CapturingLogSink log;
        auto listing = std::make_unique<FakePowerSourceListing>();
        listing->state()->sources = {adapterSource};
        BatteryDataFromIOPS reader(std::move(listing), log.logger());
        reader.times();
        // A list without a battery is no failure, yet it does not earn the success line either.
        QVERIFY(!reader.batteryInfo());
        QVERIFY(log.lines().isEmpty());
    }
};

QTEST_GUILESS_MAIN(BatteryDataFromIOPSTest)
#include "tst_batterydatafromiops.moc"
