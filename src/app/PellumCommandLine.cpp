#include "PellumCommandLine.h"

#include "BatteryDataProvider.h"
#include "BatteryStatusText.h"
#include "BatteryWarningSettings.h"
#include "BatteryWarningTracker.h"
#include "Logger.h"
#include "PlatformBatterySources.h"
#include "PlatformPowerReport.h"
#include "PreferenceSuite.h"
#include "StoredData.h"
#include "SystemPowerPolicy.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>

namespace {
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

QString PellumCommandLine::usage() {
    return QStringLiteral("usage: pellum                   start the battery status utility\n"
                          "       pellum --settings        start it if needed, open its settings\n"
                          "       pellum --demo            start it on a simulated battery\n"
                          "       pellum status [--json]   print the battery's state\n"
                          "       pellum --power-report    print the power report\n");
}

std::optional<PellumCommandLine::TrayStart>
PellumCommandLine::trayStart(const QStringList& options) {
    TrayStart start;
    for (const QString& option : options) {
        bool* flag = option == QLatin1String("--demo")       ? &start.demo
                     : option == QLatin1String("--settings") ? &start.settings
                                                             : nullptr;
        if (!flag || *flag) {
            return std::nullopt;
        }
        *flag = true;
    }
    return start;
}

std::optional<int> PellumCommandLine::run(const QStringList& arguments) {
    const QStringList options = arguments.mid(1);
    if (trayStart(options)) {
        return std::nullopt;
    }
    if (options == QStringList{QStringLiteral("--power-report")}) {
        return printPowerReport();
    }
    if (options == QStringList{QStringLiteral("status")}) {
        return printStatus(false);
    }
    if (options == QStringList{QStringLiteral("status"), QStringLiteral("--json")}) {
        return printStatus(true);
    }
    if (options == QStringList{QStringLiteral("--help")} ||
        options == QStringList{QStringLiteral("-h")}) {
        print(stdout, usage());
        return 0;
    }
    print(stderr, QStringLiteral("pellum: unknown arguments: ") + options.join(QLatin1Char(' ')) +
                      QLatin1Char('\n') + usage());
    return USAGE_ERROR;
}

int PellumCommandLine::printPowerReport() {
    print(stdout, platformPowerReport());
    return 0;
}

int PellumCommandLine::printStatus(bool asJson) {
    // The provider samples adapter details into its store: here a scratch one, so that a status
    // query never changes what the user's preferences hold.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        print(stderr, QStringLiteral("pellum: cannot create a scratch folder\n"));
        return 1;
    }
    PreferenceSuite scratchSuite(scratch.filePath(QStringLiteral("status.conf")));
    StoredData scratchStore(scratchSuite, Logger::shared(LogCategory::battery));
    BatteryDataProvider provider(platformBatterySources(), scratchStore,
                                 Logger::shared(LogCategory::battery));

    QEventLoop refreshed;
    QObject::connect(&provider, &BatteryDataProvider::healthDataUpdated, &refreshed,
                     &QEventLoop::quit);
    provider.updateHealthData();
    refreshed.exec();

    // Only read: the user's file is opened as it is and never written.
    const PreferenceSuite userSuite(PreferenceSuite::userFilePath());
    // The level as the tray utility would warn at it: UPower's, or the user's own levels.
    const BatteryWarningSettings warnings(userSuite);
    const BatteryData& data = provider.data();
    const BatteryWarningLevel warning = BatteryWarningTracker::levelOf(
        {data.charge(), data.powerSource(), SystemPowerPolicy::shared().warningLevel(),
         warnings.lowLevel(), warnings.criticalLevel()});
    const BatteryStatusText status(provider, userSuite, warning);
    print(stdout,
          asJson ? QString::fromUtf8(QJsonDocument(status.json()).toJson(QJsonDocument::Compact)) +
                       QLatin1Char('\n')
                 : status.plain());
    return 0;
}
