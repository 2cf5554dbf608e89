#include "BatteryData.h"
#include "IconView.h"
#include "LogSink.h"
#include "Logger.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemProvider.h"
#include "MenuBarItemSelectedItemView.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class SilentSink final : public LogSink {
public:
    void write(const LogEntry&) override {}
};

// Renders the composed content of one layout at 2x, as the status item does on every change.
void renderContent(benchmark::State& state) {
    QTemporaryDir dir;
    PreferenceSuite suite(dir.filePath(QStringLiteral("bench.conf")));
    SilentSink sink;
    Logger logger(sink);
    SettingsData settings(suite, logger, QStringLiteral("1.0"));
    BatteryData data;
    data.setCharge(37);
    data.setTimeRemaining(BatteryTime{4, 29});
    data.setChargingStatus(BatteryChargingStatus::discharging);
    const int layout = int(state.range(0));
    suite.setBoolean(QStringLiteral("showIconWhenDischarging"), (layout & 4) != 0);
    suite.setBoolean(QStringLiteral("showChargeWhenDischarging"), (layout & 2) != 0);
    suite.setBoolean(QStringLiteral("showTimeWhenDischarging"), (layout & 1) != 0);
    MenuBarItemSelectedItemView view(data, true, settings, suite);
    for (auto _ : state) {
        const QImage image = MenuBarContentImage::render(*view.body(), 2.0, Qt::white, 24);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Every form the status item hands the desktop on a change: the squares at all sizes, the
// symbolic icon and the label.
void statusItemContent(benchmark::State& state) {
    const int layout = int(state.range(0));
    const MenuBarElements shown{(layout & 4) != 0, (layout & 2) != 0, (layout & 1) != 0,
                                QStringLiteral("37"), QStringLiteral("4:29")};
    const IconView icon(Icon::battery2H, 37, BatteryChargingStatus::discharging);
    for (auto _ : state) {
        const StatusItemContent content = MenuBarItemProvider::statusItemContent(shown, icon);
        benchmark::DoNotOptimize(content.squares.constFirst().constBits());
    }
}

} // namespace

// Bits: icon, charge, time. 1 = time alone ... 7 = all three.
BENCHMARK(renderContent)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(statusItemContent)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

// The application lives in main: a static one would be destroyed after the font cache it needs.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
