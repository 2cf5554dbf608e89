// Records a discharging battery into the file named on the command line, on a clock that moves
// by the given number of seconds at each tick, as fast as it can, until it is killed. After
// each tick it prints the clock's time, so that the killer knows how far it came.
#include "BatteryHistory.h"
#include "CapturingLogSink.h"
#include "PreferenceSuite.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: history_writer FILE PREFERENCES STEP_SECONDS\n", stderr);
        return 2;
    }
    PreferenceSuite preferences(arguments[2]);
    CapturingLogSink log;
    const qint64 step = arguments[3].toLongLong();
    QDateTime now(QDate(2026, 3, 2), QTime(8, 0));
    qint64 charge = 0;
    BatteryHistory history(
        arguments[1],
        [&charge] {
            HistoryReading reading;
            reading.sample.charge = 100 - charge++ % 100;
            reading.sample.powerMilliwatts = -9400;
            reading.sample.status = BatteryChargingStatus::discharging;
            reading.sample.externalPower = false;
            reading.serial = QStringLiteral("SER-A");
            return std::optional(reading);
        },
        preferences, log.logger(), [&now] { return now; });
    for (;;) {
        now = now.addSecs(step);
        history.tick();
        std::printf("%lld\n", static_cast<long long>(now.toSecsSinceEpoch()));
        std::fflush(stdout);
    }
}
