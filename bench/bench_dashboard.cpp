#include "AppStatus.h"
#include "BatteryData.h"
#include "DashboardView.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "StoredData.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Opening the panel to its first frame, and one model change while it is open: the rebuilt card
// and the repaint of what changed.
namespace {

struct Model {
    QTemporaryDir dir;
    PreferenceSuite suite{dir.filePath(QStringLiteral("prefs.ini"))};
    StoredData stored{suite, Logger::shared()};
    BatteryData data;
    AppStatus status;

    Model() {
        data.setCharge(57);
        data.setChargingStatus(BatteryChargingStatus::discharging);
        data.setPowerSource(PowerSource::battery);
        data.setTimeRemaining({2, 7});
    }
};

void BM_OpenToFirstFrame(benchmark::State& state) {
    Model model;
    QImage frame(QSize(380, 230) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        DashboardView view(model.data, model.stored, model.status, [] {});
        view.panelOpened();
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ChargeChangeWhileOpen(benchmark::State& state) {
    Model model;
    DashboardView view(model.data, model.stored, model.status, [] {});
    view.show();
    view.panelOpened();
    QApplication::processEvents();
    qint64 charge = 0;
    for (auto _ : state) {
        model.data.setCharge(charge++ % 100);
        // The rebuilt charge card marks only its own tile dirty; this paints it into the
        // window's backing store.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChargeChangeWhileOpen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
