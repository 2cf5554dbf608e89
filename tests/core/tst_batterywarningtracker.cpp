/*
 * Feeds battery readings, written as short texts, to the warning tracker and compares its answers
 * as text. reading() turns a step into the tracker's input, while eventName() and caseName() turn
 * results back into words for the tables. One test checks the level of a single reading, without a
 * tracker object. The other passes a whole sequence through one tracker, whose memory of the
 * announced level decides whether a reading brings an event, so the order of the steps matters.
 */
#include "BatteryWarningTracker.h"

#include <QStringList>
#include <QTest>

namespace {
using Event = BatteryWarningTracker::Event;

// Gives "-" for no event, so that every reading leaves one word and the events column lines up
// with the readings column. The switch has no default, which lets a compiler warn when a new event
// is not handled here.
QString eventName(Event event) {
    switch (event) {
    case Event::low:
        return "low";
    case Event::critical:
        return "critical";
    case Event::ended:
        return "ended";
    case Event::none:
        break;
    }
    return "-";
}

// Compares with caseName() instead of keeping a second list of spellings. A name that matches no
// level gives nullopt, so a misspelt level in a row acts like a reading without a system level.
std::optional<BatteryWarningLevel> levelNamed(const QString& name) {
    for (const auto level : {BatteryWarningLevel::none, BatteryWarningLevel::low,
                             BatteryWarningLevel::critical, BatteryWarningLevel::action}) {
        if (caseName(level) == name) {
            return level;
        }
    }
    return std::nullopt;
}

// One reading written as the power source's initial (b battery, e external, u unknown), the
// charge ("?" when unknown) and, after a colon, the system's level: "b19", "e19", "b30:low".
BatteryWarningTracker::Reading reading(const QString& step, qint64 low, qint64 critical) {
    BatteryWarningTracker::Reading result;
    result.lowLevel = low;
    result.criticalLevel = critical;
    result.powerSource = step.startsWith('b')   ? PowerSource::battery
                         : step.startsWith('e') ? PowerSource::external
                                                : PowerSource::unknown;
    // The initial is cut off before the split: "b30:low" gives "30" and "low", and "b19" gives
    // "19" alone.
    const QStringList parts = step.mid(1).split(':');
    bool number = false;
    const qint64 charge = parts[0].toLongLong(&number);
    // "?" does not parse as a number, so the charge is left as the reading was created, which
    // stands for unknown.
    if (number) {
        result.charge = charge;
    }
    if (parts.size() > 1) {
        result.systemLevel = levelNamed(parts[1]);
    }
    return result;
}
} // namespace

// When the warnings are due: once per level and discharge, again only after external power or a
// charge 3 points above the level, and at the system's levels where it has them.
class BatteryWarningTrackerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levelOf_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("level");
        QTest::newRow("above the low level") << "b21"
                                             << "none";
        // The levels are inclusive: with low at 20, a charge of 20 is low and 21 is not.
        QTest::newRow("at the low level") << "b20"
                                          << "low";
        QTest::newRow("at the critical level") << "b5"
                                               << "critical";
        QTest::newRow("empty") << "b0"
                               << "critical";
        // A charge of 3 would be critical on battery; only a known battery source lets a charge
        // count.
        QTest::newRow("low on external power") << "e3"
                                               << "none";
        QTest::newRow("low, the power source unknown") << "u3"
                                                       << "none";
        QTest::newRow("charge unknown") << "b?"
                                        << "none";
        QTest::newRow("the system's level over ours") << "b50:low"
                                                      << "low";
        QTest::newRow("the system says none at 3%") << "b3:none"
                                                    << "none";
        QTest::newRow("the system's action level") << "b2:action"
                                                   << "action";
    }

    void levelOf() {
        QFETCH(QString, step);
        // The levels are fixed at 20 and 5 for all rows, and no earlier reading can influence the
        // result.
        QTEST(caseName(BatteryWarningTracker::levelOf(reading(step, 20, 5))), "level");
    }

    // Readings and events are lists separated by single spaces, one event per reading; announced
    // is the level that still stands after the last reading.
    void announcements_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("critical");
        QTest::addColumn<QString>("readings");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("announced");
        QTest::newRow("a discharge from 25% to 1%, then plugged in")
            << 20 << 5 << "b25 b21 b20 b19 b10 b6 b5 b4 b1 e1"
            << "- - low - - - critical - - ended"
            << "none";
        // The highest charge, 22, stays below 20 + 3 = 23, so the first warning still stands when
        // 19 arrives.
        QTest::newRow("a charge that wavers at the low level warns once")
            << 20 << 5 << "b20 b21 b20 b22 b19"
            << "low - - - -"
            << "low";
        // 23 reaches 20 + 3 and ends the warning; 22 is above the low level and brings nothing,
        // and 20 warns anew.
        QTest::newRow("3 points above the low level, a new warning") << 20 << 5 << "b20 b23 b22 b20"
                                                                     << "low ended - low"
                                                                     << "low";
        QTest::newRow("straight to critical: no low warning before it") << 20 << 5 << "b25 b4 b3"
                                                                        << "- critical -"
                                                                        << "critical";
        // 12 is past 5 + 3 = 8 but still under 20, so the announced level falls back to low
        // without an event: the user has already heard something worse.
        QTest::newRow("back above the critical level, still low") << 20 << 5 << "b4 b12"
                                                                  << "critical -"
                                                                  << "low";
        // 8 reaches 5 + 3, which makes critical due again, yet brings no "ended" because the
        // charge is still low. 6 is above the critical level, so the warning waits for 5.
        QTest::newRow("3 points above the critical level, critical again")
            << 20 << 5 << "b5 b8 b6 b5"
            << "critical - - critical"
            << "critical";
        // "ended" comes once, at e19; e25 finds nothing left to end.
        QTest::newRow("external power ends it, the next discharge warns again")
            << 20 << 5 << "b19 e19 e25 b19"
            << "low ended - low"
            << "low";
        // An unknown source neither ends the warning nor forgets it, so b18 stays quiet.
        QTest::newRow("an unknown power source changes nothing") << 20 << 5 << "b19 u19 u18 b18"
                                                                 << "low - - -"
                                                                 << "low";
        QTest::newRow("no charge, no warning") << 20 << 5 << "b? b? e?"
                                               << "- - -"
                                               << "none";
        QTest::newRow("the user's own levels") << 30 << 10 << "b31 b30 b11 b10 b9"
                                               << "- low - critical -"
                                               << "critical";
        // Low comes at 35 although the user's level is 20. The action level raises no event of its
        // own, and critical was already announced at 12, so b7 and b6 are silent.
        QTest::newRow("the system's levels, its action level as critical")
            << 20 << 5 << "b40:none b35:low b12:critical b7:action b6:action e6:none"
            << "- low critical - - ended"
            << "none";
        // 4 is below both of the user's levels, but the system's "none" overrides them.
        QTest::newRow("the system's level on its own, whatever the charge")
            << 20 << 5 << "b10:none b4:none b55:low"
            << "- - low"
            << "low";
        // The announced level reads critical here, not action.
        QTest::newRow("straight to the action level: the critical warning")
            << 20 << 5 << "b30:none b2:action"
            << "- critical"
            << "critical";
        QTest::newRow("the system's level flickers at its boundary: one warning")
            << 20 << 5 << "b20:low b21:none b20:low b22:none b20:low"
            << "low - - - -"
            << "low";
        // The 3 points count from the charge at which the system's level arrived: 20 + 3 = 23 ends
        // the warning, where 22 in the row before did not.
        QTest::newRow("3 points above where the system's level came, a new warning")
            << 20 << 5 << "b20:low b23:none b20:low"
            << "low ended low"
            << "low";
        // A level by the time left may hold while the charge rises: no repeat while it does.
        QTest::newRow("the system's level holds while the charge rises")
            << 20 << 5 << "b30:low b34:low b36:low"
            << "low - -"
            << "low";
    }

    void announcements() {
        QFETCH(int, low);
        QFETCH(int, critical);
        QFETCH(QString, readings);
        // A new tracker for each row, so no announced level carries over, but the same one for all
        // steps within the row.
        BatteryWarningTracker tracker;
        QStringList events;
        for (const QString& step : readings.split(' ')) {
            events << eventName(tracker.update(reading(step, low, critical)));
        }
        QTEST(events.join(' '), "events");
        // Checked after the last update, this catches a wrong remembered level that the events
        // alone would not show, such as a silent fall from critical to low.
        QTEST(caseName(tracker.announced()), "announced");
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(BatteryWarningTrackerTest)
#include "tst_batterywarningtracker.moc"
