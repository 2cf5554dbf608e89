// The Menu bar icon page at twice the resolution: opening it to its first frame, opening an icon
// picker to its first frame, and one click on an icon until the status item has its new picture.
// The preferences live under $TMPDIR: the saving of the new choice, flushed to the disk on the
// same turn of the event loop just before the status item draws, is part of the click's figure
// (TMPDIR=/dev/shm leaves the disk out).
#include "BatteryDataProvider.h"
#include "ChooseIconButtonView.h"
#include "DemoBatterySources.h"
#include "DesktopAppearance.h"
#include "LogSink.h"
#include "Logger.h"
#include "MenuBarItemProvider.h"
#include "MoreInfoPopover.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"
#include "SettingsMBIIconButtonView.h"
#include "SettingsMBIIconsView.h"
#include "SettingsMBIMainView.h"
#include "SettingsMBIPopoverButtonView.h"
#include "SettingsMBISectionView.h"
#include "StatusItem.h"
#include "StoredData.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class SilentSink final : public LogSink {
public:
    void write(const LogEntry&) override {}
};

// Counts the pictures it is handed.
class CountingStatusItem final : public StatusItem {
public:
    void setLength(qreal) override {}
    void setContent(const StatusItemContent&) override { ++pictures; }
    void setToolTip(const QString&, const QString&) override {}
    int pictures = 0;
};

struct Program {
    SilentSink sink;
    Logger logger{sink};
    QTemporaryDir dir;
    PreferenceSuite suite{dir.filePath(QStringLiteral("prefs.ini"))};
    StoredData stored{suite, logger};
    BatteryDataProvider provider{demoBatterySources(), stored, logger};
    SettingsData settings{suite, logger, QStringLiteral("1.0")};
    CountingStatusItem item;
    MenuBarItemProvider menuBarItem{provider, settings, suite, logger};

    Program() {
        // The demo ticks on its own; the benchmark changes only what it measures.
        provider.data().setChargingStatus(BatteryChargingStatus::discharging);
        menuBarItem.setStatusItem(&item);
        menuBarItem.update();
        QApplication::processEvents();
    }
};

QImage frame(QSize size) {
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    return image;
}

void BM_OpenPageToFirstFrame(benchmark::State& state) {
    Program program;
    QImage image = frame(SettingsMBIMainView::SIZE);
    for (auto _ : state) {
        SettingsMBIMainView page(program.settings, program.provider.data());
        page.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenPageToFirstFrame)->Unit(benchmark::kMillisecond);

// The first opening in a run also blurs the wells' shadows, which later openings reuse.
void BM_OpenPickerFirstTime(benchmark::State& state) {
    Program program;
    SettingsMBIMainView page(program.settings, program.provider.data());
    page.show();
    QApplication::processEvents();
    SettingsMBIPopoverButtonView* button = page.chargingSection()->chooseIconButton()->button();
    for (auto _ : state) {
        button->click();
        QImage picture = button->popover()->render(2);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_OpenPickerFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenPickerToFirstFrame(benchmark::State& state) {
    Program program;
    SettingsMBIMainView page(program.settings, program.provider.data());
    page.show();
    QApplication::processEvents();
    SettingsMBIPopoverButtonView* button = page.chargingSection()->chooseIconButton()->button();
    for (auto _ : state) {
        button->click();
        QImage picture = button->popover()->render(2);
        benchmark::DoNotOptimize(picture.constBits());
        state.PauseTiming();
        button->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPickerToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_IconClickToStatusItemPicture(benchmark::State& state) {
    Program program;
    SettingsMBIMainView page(program.settings, program.provider.data());
    page.show();
    QApplication::processEvents();
    SettingsMBIPopoverButtonView* button = page.dischargingSection()->chooseIconButton()->button();
    button->click();
    auto* picker = qobject_cast<SettingsMBIIconsView*>(button->shownView());
    const Icon icons[] = {Icon::arrowDownCircle, Icon::battery2H};
    int next = 0;
    for (auto _ : state) {
        const int before = program.item.pictures;
        picker->button(icons[next])->click();
        next = 1 - next;
        // The status item draws on the next turn of the event loop.
        while (program.item.pictures == before) {
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_IconClickToStatusItemPicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The screen of a HiDPI laptop: every window's backing store is at twice the resolution.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
