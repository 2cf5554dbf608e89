#include "SystemHistoryImport.h"

#include <QTest>

using State = SystemHistoryPoint::State;
using Points = QList<SystemHistoryPoint>;

namespace {

constexpr qint64 T = 1'800'000'000; // a whole minute

// A sample in words: "minute charge% powerW status external", minutes after T.
QString describe(const HistorySample& sample) {
    const auto number = [](const std::optional<qint64>& value, const char* unit) {
        return value ? QString::number(*value) + QLatin1String(unit) : QStringLiteral("-");
    };
    const QString external = !sample.externalPower   ? QStringLiteral("?")
                             : *sample.externalPower ? QStringLiteral("ac")
                                                     : QStringLiteral("battery");
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg((sample.time - T) / 60)
        .arg(number(sample.charge, "%"), number(sample.powerMilliwatts, "mW"),
             caseName(sample.status), external);
}

} // namespace

class TestSystemHistoryImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void samples_data() {
        QTest::addColumn<Points>("charge");
        QTest::addColumn<Points>("rate");
        QTest::addColumn<qint64>("before");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("each minute holds the last point")
            << Points{{T, 80, State::discharging}, {T + 150, 79, State::discharging}}
            << Points{{T, 9.4, State::discharging}, {T + 90, 10.25, State::discharging}} << T + 240
            << QStringList{"0 80% -9400mW discharging battery", "1 80% -9400mW discharging battery",
                           "2 80% -10250mW discharging battery",
                           "3 79% -10250mW discharging battery"};
        // Charging is signed into the battery; the state of the newer point wins.
        QTest::newRow("plugged in")
            << Points{{T, 50, State::discharging}} << Points{{T + 60, 30, State::charging}}
            << T + 180
            << QStringList{"0 50% - discharging battery", "1 50% 30000mW charging ac",
                           "2 50% 30000mW charging ac"};
        // More than ten minutes without a point while discharging: the machine was off.
        QTest::newRow("a silence is a gap")
            << Points{{T, 80, State::discharging}, {T + 3600, 60, State::discharging}} << Points{}
            << T + 3660
            << QStringList{"0 80% - discharging battery",  "1 80% - discharging battery",
                           "2 80% - discharging battery",  "3 80% - discharging battery",
                           "4 80% - discharging battery",  "5 80% - discharging battery",
                           "6 80% - discharging battery",  "7 80% - discharging battery",
                           "8 80% - discharging battery",  "9 80% - discharging battery",
                           "10 80% - discharging battery", "60 60% - discharging battery"};
        // Full on the adapter nothing changes and nothing is saved: the point holds.
        QTest::newRow("full for hours")
            << Points{{T, 100, State::full}} << Points{{T, 0, State::full}} << T + 3 * 3600 + 1
            << [] {
                   QStringList minutes;
                   for (int minute = 0; minute <= 180; ++minute) {
                       minutes << QStringLiteral("%1 100% 0mW charged ac").arg(minute);
                   }
                   return minutes;
               }();
        // The service's first point of each run is a 0 of no state, saved before it read the
        // battery; values no battery can have are no readings either.
        QTest::newRow("placeholders and nonsense")
            << Points{{T, 0, State::unknown},
                      {T + 60, 101, State::discharging},
                      {T + 120, -1, State::discharging},
                      {T + 180, qQNaN(), State::charging},
                      {T + 240, 42, State::discharging}}
            << Points{{T + 240, 1e9, State::discharging}} << T + 300
            << QStringList{"4 42% - discharging battery"};
        // Only what came before the record's own first sample, and the points in any order.
        QTest::newRow("up to the record")
            << Points{{T + 120, 70, State::charging}, {T, 68, State::charging}} << Points{}
            << T + 120 << QStringList{"0 68% - charging ac", "1 68% - charging ac"};
        QTest::newRow("nothing") << Points{} << Points{} << T << QStringList{};
    }
    void samples() {
        QFETCH(Points, charge);
        QFETCH(Points, rate);
        QFETCH(qint64, before);
        QFETCH(QStringList, expected);
        QStringList found;
        for (const HistorySample& sample :
             SystemHistoryImport::samples({charge, rate}, before, T - 86400)) {
            found << describe(sample);
        }
        QCOMPARE(found, expected);
    }

    void olderThanThirtyDaysIsLeftOut() {
        const QList<HistorySample> samples = SystemHistoryImport::samples(
            {Points{{T - 7200, 90, State::discharging}, {T + 60, 89, State::discharging}}, {}},
            T + 120, T);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples.first().time, T + 60);
    }
};

QTEST_GUILESS_MAIN(TestSystemHistoryImport)
#include "tst_systemhistoryimport.moc"
