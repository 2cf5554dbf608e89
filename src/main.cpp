#include "AppStatus.h"
#include "BatteryDataProvider.h"
#include "BundleInfo.h"
#include "DesktopAppearance.h"
#include "MenuBarItemProvider.h"
#include "PellumApp.h"
#include "PellumCommandLine.h"
#include "PlatformBatterySources.h"
#include "PreferenceSuite.h"
#include "QuitSignals.h"
#include "StoredData.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool demo = argc == 2 && std::strcmp(argv[1], "--demo") == 0;
    if (argc > 1 && !demo) {
        QCoreApplication application(argc, argv);
        return PellumCommandLine::run(application.arguments()).value_or(0);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(BundleInfo::NAME));
    QApplication::setApplicationVersion(QString::fromLatin1(BundleInfo::VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(BundleInfo::IDENTIFIER));
    // A logout, Ctrl+C or kill ends the program as its "Quit Pellum" entry does.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    if (demo) {
        useDemoBatterySources();
    }
    PellumApp pellum({PreferenceSuite::shared(), BatteryDataProvider::shared(),
                      StoredData::shared(), AppStatus::shared(), MenuBarItemProvider::shared(),
                      DesktopAppearance::shared()});
    pellum.start();
    return application.exec();
}
