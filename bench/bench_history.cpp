#include "AppStatus.h"
#include "BatteryData.h"
#include "BatteryHistory.h"
#include "DashboardView.h"
#include "DemoHistory.h"
#include "HistorySpanPicker.h"
#include "HistoryStore.h"
#include "HistoryView.h"
#include "Logger.h"
#include "MainContentView.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "StoredData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The battery history's costs: one batch written into a month's record, the file's size after
// thirty days, and the HISTORY section over thirty days of samples to its first frame at 2x.
namespace {

const QDateTime END(QDate(2026, 3, 12), QTime(15, 0));

struct Record {
    QTemporaryDir dir;
    PreferenceSuite suite{dir.filePath(QStringLiteral("prefs.ini"))};
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QDateTime now = END;

    // A month of samples and ten months of health, as the demo has them.
    Record() {
        HistoryStore store(Logger::shared());
        store.open(path, now);
        store.write(DemoHistory::samples(now), DemoHistory::health(now), 0, now);
    }
};

// Ten minutes of samples, the batch the record writes every ten minutes, into the month's file,
// with the expiry that goes with it.
void BM_BatchWrite(benchmark::State& state) {
    Record record;
    HistoryStore store(Logger::shared());
    store.open(record.path, record.now);
    qint64 time = record.now.toSecsSinceEpoch();
    for (auto _ : state) {
        QList<RecordedSample> batch;
        for (int minute = 0; minute < 10; ++minute) {
            time += 60;
            batch.append(
                {QString::fromLatin1(DemoHistory::SERIAL),
                 {time, 57, -9400, BatteryChargingStatus::discharging, false, std::nullopt}});
        }
        benchmark::DoNotOptimize(store.write(batch, {}, time - BatteryHistory::KEPT_FOR_S,
                                             QDateTime::fromSecsSinceEpoch(time)));
    }
}
BENCHMARK(BM_BatchWrite)->Unit(benchmark::kMillisecond);

// Thirty days and a day as the record takes them, a batch every ten minutes; the file's size
// with its journal, and what the samples alone would take.
void BM_ThirtyDaysOnDisk(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        PreferenceSuite suite(dir.filePath(QStringLiteral("prefs.ini")));
        QDateTime now = END.addDays(-31);
        qint64 minute = 0;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        {
            BatteryHistory history(
                path,
                [&minute] {
                    HistoryReading reading;
                    reading.sample.charge = 100 - minute % 97;
                    reading.sample.powerMilliwatts = -(8000 + (minute * 37) % 9000);
                    reading.sample.status = BatteryChargingStatus::discharging;
                    reading.sample.externalPower = false;
                    reading.health = {0, {}, 92, 4600, 5000, 142};
                    reading.serial = QStringLiteral("BENCH-0001");
                    return std::optional(reading);
                },
                suite, Logger::shared(), [&now] { return now; });
            for (; now < END; now = now.addSecs(60), ++minute) {
                history.tick();
            }
        }
        qint64 bytes = 0;
        for (const char* part : {"", "-wal", "-shm"}) {
            bytes += QFileInfo(path + QLatin1String(part)).size();
        }
        state.counters["file_MB"] = double(bytes) / 1e6;
        state.counters["samples"] = double(minute);
    }
}
BENCHMARK(BM_ThirtyDaysOnDisk)->Unit(benchmark::kSecond)->Iterations(1);

// The record's share of a tick: most ticks only look at the clock; one in twelve takes a sample.
void BM_TickAndSample(benchmark::State& state) {
    QTemporaryDir dir;
    PreferenceSuite suite(dir.filePath(QStringLiteral("prefs.ini")));
    // In UTC, as the program's clock is.
    QDateTime now = END.toUTC();
    HistoryReading reading;
    reading.sample = {0, 57, -9400, BatteryChargingStatus::discharging, false, std::nullopt};
    reading.serial = QStringLiteral("BENCH-0001");
    BatteryHistory history(
        dir.filePath(QStringLiteral("history.sqlite")),
        [&reading] { return std::optional(reading); }, suite, Logger::shared(),
        [&now] { return now; });
    const qint64 step = state.range(0);
    for (auto _ : state) {
        now = now.addSecs(step);
        history.tick();
        if (history.pendingCount() > 500) {
            state.PauseTiming();
            history.flush();
            state.ResumeTiming();
        }
    }
}
// Every tick a sample (60 s apart), and the common tick that takes none (1 s apart).
BENCHMARK(BM_TickAndSample)->Arg(60)->Arg(1)->Unit(benchmark::kMicrosecond);

struct Dashboard {
    Record record;
    StoredData stored{record.suite, Logger::shared()};
    BatteryData data;
    AppStatus status;
    BatteryHistory history{record.path, [] { return std::optional<HistoryReading>(); },
                           record.suite, Logger::shared(),
                           [] {
                               return END;
                           }};
    QImage frame{QSize(380, 230) * 2, QImage::Format_ARGB32_Premultiplied};

    Dashboard() {
        status.setDashboardItemSelected(DashboardMenuButton::history);
        frame.setDevicePixelRatio(2);
    }
};

// The panel opened on HISTORY, to its first frame at 2x, as the program opens it: the dashboard
// is built once, closed, and each opening builds the section afresh and paints it. Argument 1
// has thirty days chosen last time (43 200 samples read and reduced), 0 the 24 hours.
void BM_OpenHistoryToFirstFrame(benchmark::State& state) {
    Dashboard dashboard;
    if (state.range(0) == 1) {
        dashboard.record.suite.write(PreferenceKeys::historySpanSelected, QStringLiteral("month"));
    }
    DashboardView view(
        dashboard.data, dashboard.stored, dashboard.status, [] {}, &dashboard.history,
        &dashboard.record.suite);
    view.panelClosed();
    for (auto _ : state) {
        view.panelOpened();
        view.render(&dashboard.frame);
        benchmark::DoNotOptimize(dashboard.frame.constBits());
        state.PauseTiming();
        view.panelClosed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHistoryToFirstFrame)
    ->ArgName("month")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The dashboard built and opened on HISTORY with thirty days chosen, to its first frame: the
// first opening after the start, which builds the section twice.
void BM_BuildAndOpenOnThirtyDays(benchmark::State& state) {
    Dashboard dashboard;
    dashboard.record.suite.write(PreferenceKeys::historySpanSelected, QStringLiteral("month"));
    for (auto _ : state) {
        DashboardView view(
            dashboard.data, dashboard.stored, dashboard.status, [] {}, &dashboard.history,
            &dashboard.record.suite);
        view.panelOpened();
        view.render(&dashboard.frame);
        benchmark::DoNotOptimize(dashboard.frame.constBits());
    }
}
BENCHMARK(BM_BuildAndOpenOnThirtyDays)->Unit(benchmark::kMillisecond);

// The section switched from 24 hours to thirty days and back, again and again, to the next
// frame: after the first switch the section has the month's samples.
void BM_ThirtyDaysToFrame(benchmark::State& state) {
    Dashboard dashboard;
    DashboardView view(
        dashboard.data, dashboard.stored, dashboard.status, [] {}, &dashboard.history);
    view.panelOpened();
    auto* section = qobject_cast<HistoryView*>(view.content()->section());
    for (auto _ : state) {
        state.PauseTiming();
        section->picker()->button(HistorySpan::day)->setChecked(true);
        view.render(&dashboard.frame);
        state.ResumeTiming();
        section->picker()->button(HistorySpan::month)->setChecked(true);
        view.render(&dashboard.frame);
        benchmark::DoNotOptimize(dashboard.frame.constBits());
    }
}
BENCHMARK(BM_ThirtyDaysToFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
