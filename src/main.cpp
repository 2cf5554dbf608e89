#include "AppStatus.h"
#include "AppTranslations.h"
#include "BatteryDataProvider.h"
#include "BatteryWarnings.h"
#include "BundleInfo.h"
#include "ChargeLimitProvider.h"
#include "DemoPowerActions.h"
#include "DemoPowerPolicy.h"
#include "DesktopAppearance.h"
#include "DesktopFileIdentity.h"
#include "DesktopNotifier.h"
#include "DesktopPowerManager.h"
#include "GraphicalSession.h"
#include "Logger.h"
#include "MenuBarItemProvider.h"
#include "PellumApp.h"
#include "PellumCommandLine.h"
#include "PowerActions.h"
#include "PreferenceFileNotice.h"
#include "PreferenceSuite.h"
#include "QuitSignals.h"
#include "SessionInstance.h"
#include "SharedBatteryDataProvider.h"
#include "SharedBatteryHistory.h"
#include "StoredData.h"
#include "SystemPowerPolicy.h"
#include "WindowsModule.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Qt's own warnings (the platform plugin's, D-Bus's) go where Pellum's lines go.
    Logger::forwardQtMessages();
    QStringList options;
    for (int index = 1; index < argc; ++index) {
        options.append(QString::fromLocal8Bit(argv[index]));
    }
    const std::optional<PellumCommandLine::TrayStart> tray = PellumCommandLine::trayStart(options);
    if (!tray) {
        QCoreApplication application(argc, argv);
        AppTranslations::install(application, AppTranslations::localeFromEnvironment());
        return PellumCommandLine::run(application.arguments()).value_or(0);
    }
    const GraphicalSession::Choice display = GraphicalSession::choose();
    if (display.platform == GraphicalSession::Platform::none) {
        std::fputs("pellum: no graphical session to show the status item in\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    AppTranslations::install(application, AppTranslations::localeFromEnvironment());
    if (display.setPlatformVariable) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    QApplication::setApplicationName(QString::fromLatin1(BundleInfo::NAME));
    QApplication::setApplicationVersion(QString::fromLatin1(BundleInfo::VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(BundleInfo::IDENTIFIER));
    tieWindowsToDesktopFile();

    // The windows come from the module of this executable's own version: held open before the
    // name is claimed, since from then on a later start may ask for the settings window, and an
    // update that replaces the module in between must not change which one they come from.
    WindowsModule::hold();
    // One Pellum per session: a later start hands over to the running one and ends.
    const std::unique_ptr<SessionInstance> session = createSessionInstance();
    if (session->claim() == SessionInstance::Claim::running) {
        if (const std::optional<QString> failure = session->openSettingsInRunning()) {
            std::fprintf(stderr, "pellum: the running Pellum did not answer: %s\n",
                         qUtf8Printable(*failure));
            return 1;
        }
        return 0;
    }
    // A logout, Ctrl+C or kill ends the program as its "Quit Pellum" entry does.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);

    // The demo keeps preferences of its own, so that the user's choices and adapter stay as they
    // are. Opened here, before anything reads them.
    PreferenceSuite& preferences = PreferenceSuite::openShared(
        tray->demo ? PreferenceSuite::demoFilePath() : PreferenceSuite::userFilePath());
    if (!PreferenceFileNotice::admitAtStart(preferences,
                                            Logger::shared(LogCategory::preferences))) {
        return 1;
    }

    const BatterySourceChoice source =
        tray->demo ? BatterySourceChoice::demo : BatterySourceChoice::system;
    BatteryDataProvider& battery = SharedBatteryDataProvider::install(source);
    ChargeLimitProvider chargeLimit(battery.chargeLimitControl(), battery.data(), preferences,
                                    Logger::shared(LogCategory::battery));
    QObject::connect(&battery, &BatteryDataProvider::periodicDataUpdated, &chargeLimit,
                     &ChargeLimitProvider::refresh);
    // The simulated battery is no business of the system's power service, nor of logind.
    DemoPowerPolicy demoPolicy;
    DemoPowerActions demoActions(Logger::shared(LogCategory::battery));
    const PowerServices power =
        tray->demo ? PowerServices{DesktopPowerManager::shared(), demoPolicy, demoActions}
                   : PowerServices{DesktopPowerManager::shared(), SystemPowerPolicy::shared(),
                                   PowerActions::shared()};
    PellumApp pellum({preferences, battery, StoredData::shared(), AppStatus::shared(),
                      MenuBarItemProvider::shared(), DesktopAppearance::shared(), power,
                      &WindowsModule::make, &chargeLimit,
                      &SharedBatteryHistory::install(source, battery)});
    pellum.attachSession(*session);
    pellum.start();
    BatteryWarnings warnings({battery, preferences, power, DesktopNotifier::shared(),
                              Logger::shared(LogCategory::battery)});
    pellum.attachWarnings(warnings);
    if (tray->settings) {
        pellum.openSettings();
    }
    return application.exec();
}
