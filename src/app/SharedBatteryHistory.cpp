/*
 * Builds the process's one battery history and ties it to what feeds it: the provider's periodic
 * updates and the sleep watch. For the simulated battery the record is a temporary database,
 * filled with demo samples first; otherwise it is the user's own file.
 */
#include "SharedBatteryHistory.h"

#include "BatteryDataProvider.h"
#include "BatteryHistory.h"
#include "DemoHistory.h"
#include "HistoryReader.h"
#include "HistoryStore.h"
#include "LogCategory.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "SleepWatch.h"
#include "StateFolder.h"
#include "SystemBatteryHistory.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

namespace {

std::unique_ptr<BatteryHistory> make(BatterySourceChoice choice, BatteryDataProvider& provider) {
    QString path = SharedBatteryHistory::userFilePath();
    if (choice == BatterySourceChoice::demo) {
        // Static, since the database must outlast this call. Its construction ends before that of
        // the history in install(), so it is destroyed later and the folder goes last.
        static QTemporaryDir scratch;
        path = scratch.filePath(QStringLiteral("history.sqlite"));
        HistoryStore store(Logger::shared(LogCategory::history));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The store leaves scope with this block, before BatteryHistory is given the same path.
        if (store.open(path, now)) {
            store.write(DemoHistory::samples(now), DemoHistory::health(now),
                        now.toSecsSinceEpoch() - BatteryHistory::KEPT_FOR_S, now);
        }
    }
    auto history =
        std::make_unique<BatteryHistory>(path, historyReader(provider), PreferenceSuite::shared(),
                                         Logger::shared(LogCategory::history));
    if (choice == BatterySourceChoice::system) {
        history->setSystemHistory(createSystemBatteryHistory());
    }
    QObject::connect(&provider, &BatteryDataProvider::periodicDataUpdated, history.get(),
                     &BatteryHistory::tick);
    // The provider's first tick ran when it was built: its reading is the first sample.
    history->tick();
    return history;
}

} // namespace

QString SharedBatteryHistory::userFilePath() {
    return stateFolder() + QStringLiteral("/history.sqlite");
}

BatteryHistory& SharedBatteryHistory::install(BatterySourceChoice choice,
                                              BatteryDataProvider& provider) {
    static const std::unique_ptr<BatteryHistory> history = make(choice, provider);
    // Comes second because it needs the history, and is therefore destroyed first. Later calls
    // change neither, whatever they pass.
    static const std::unique_ptr<SleepWatch> sleep = [] {
        std::unique_ptr<SleepWatch> watch = createSleepWatch();
        history->followSleep(*watch);
        return watch;
    }();
    return *history;
}
