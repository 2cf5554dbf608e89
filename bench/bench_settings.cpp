#include "AppStatus.h"
#include "BatteryData.h"
#include "BatterySettingsLauncher.h"
#include "FakePowerServices.h"
#include "LaunchAtLogin.h"
#include "LogSink.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"
#include "SettingsServices.h"
#include "SettingsView.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Opening the settings window's content on the General page to its first frame, and switching
// between two pages while it is shown.
namespace {

// Stays off even after setEnabled(true), so nothing is registered to start at login.
class OffLaunchAtLogin final : public LaunchAtLogin {
public:
    bool isEnabled() const override { return false; }
    void setEnabled(bool) override {}
};

class SilentLog final : public LogSink {
public:
    void write(const LogEntry&) override {}
};

class NoUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl&) override { return false; }
};

class NoBatterySettings final : public BatterySettingsLauncher {
public:
    bool open() override { return false; }
};

// Member order matters: suite needs the path from dir, logger needs log, and menuBarSettings needs
// both suite and logger. Destruction runs in reverse, so the folder goes last.
struct Services {
    QTemporaryDir dir;
    PreferenceSuite suite{dir.filePath(QStringLiteral("prefs.ini"))};
    AppStatus status;
    SilentLog log;
    Logger logger{log};
    SettingsData menuBarSettings{suite, logger, QStringLiteral("1.0")};
    BatteryData battery;
    OffLaunchAtLogin launchAtLogin;
    NoBatterySettings batterySettings;
    FakePowerServices power;
    NoUrlOpener urlOpener;

    SettingsServices services() {
        return {status,
                suite,
                menuBarSettings,
                battery,
                launchAtLogin,
                batterySettings,
                power.services(),
                urlOpener,
                nullptr,
                [](AppColorScheme) {
                }};
    }
};

void BM_OpenGeneralToFirstFrame(benchmark::State& state) {
    Services services;
    services.status.setSettingsItemSelected(SettingsMenuButton::general);
    // 1402 by 1000 pixels at ratio 2 gives a 701 by 500 logical area.
    QImage frame(QSize(701, 500) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        // Built and destroyed inside the loop, so the figure includes the view's destruction.
        SettingsView view(services.services());
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OpenGeneralToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SwitchPage(benchmark::State& state) {
    Services services;
    SettingsView view(services.services());
    view.show();
    // Handles the events pending from show() before timing begins.
    QApplication::processEvents();
    bool general = false;
    for (auto _ : state) {
        // Alternates from General on the first pass to icon on the second, so successive passes
        // select different pages.
        general = !general;
        services.status.setSettingsItemSelected(general ? SettingsMenuButton::general
                                                        : SettingsMenuButton::icon);
        // The new page is built at once; this paints it and deletes the old one.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction; it replaces any
    // value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
