#include "AppStatus.h"
#include "BatteryDataProvider.h"
#include "BundleInfo.h"
#include "DesktopAppearance.h"
#include "MenuBarItemProvider.h"
#include "PellumApp.h"
#include "PellumCommandLine.h"
#include "PreferenceSuite.h"
#include "SharedBatteryDataProvider.h"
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
    BatteryDataProvider& battery = SharedBatteryDataProvider::install(
        demo ? BatterySourceChoice::demo : BatterySourceChoice::system);
    PellumApp pellum({PreferenceSuite::shared(), battery, StoredData::shared(), AppStatus::shared(),
                      MenuBarItemProvider::shared(), DesktopAppearance::shared()});
    pellum.start();
    return application.exec();
}
