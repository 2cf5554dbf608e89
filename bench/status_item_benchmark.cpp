// Cost of handing the status item new content, as the app does on every tick that changes what
// the item shows (conversion of the squares to the protocol's byte order), and of one
// tick over the demo battery.
#include "BatteryDataProvider.h"
#include "DemoBatterySources.h"
#include "LogSink.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "StatusNotifierItem.h"
#include "StoredData.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
class SilentSink final : public LogSink {
public:
    void write(const LogEntry&) override {}
};

SilentSink sink;
Logger logger(sink);

StatusItemContent content(QRgb colour) {
    StatusItemContent content;
    for (const int pixels : StatusItem::SQUARE_SIZES) {
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        content.squares.append(image);
    }
    content.label = QStringLiteral("37% 4:29");
    return content;
}

// No bus: what is measured is the item's own work, not the daemon's.
void BM_NewContent(benchmark::State& state) {
    StatusNotifierItem item(QDBusConnection(QStringLiteral("none")), logger);
    item.setLength(64);
    const StatusItemContent images[] = {content(qRgb(20, 20, 20)), content(qRgb(40, 40, 40))};
    int next = 0;
    for (auto _ : state) {
        item.setContent(images[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_NewContent);

void BM_SameContent(benchmark::State& state) {
    StatusNotifierItem item(QDBusConnection(QStringLiteral("none")), logger);
    item.setLength(64);
    const StatusItemContent images = content(qRgb(20, 20, 20));
    item.setContent(images);
    for (auto _ : state) {
        item.setContent(images);
    }
}
BENCHMARK(BM_SameContent);

void BM_DemoTick(benchmark::State& state) {
    QTemporaryDir dir;
    PreferenceSuite preferences(dir.filePath(QStringLiteral("bench.conf")));
    StoredData store(preferences, logger);
    BatteryDataProvider provider(demoBatterySources(), store, logger);
    for (auto _ : state) {
        provider.updatePeriodicData();
    }
}
BENCHMARK(BM_DemoTick);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
