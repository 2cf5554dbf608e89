/*
 * Builds the process's one updater from the build's settings and the running program, and ties it
 * to the application. The first call of shared() creates the settings storage, the updater and its
 * windows, then starts it; later calls return the same object. The application object must exist
 * before that call, because its path and arguments are read and its quit slot is connected.
 */
#include "AppUpdater.h"

#include "ArchiveInstall.h"
#include "BundleInfo.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "ProcessUpdateBackend.h"
#include "UpdateBuildSettings.h"
#include "UpdateSignature.h"
#include "UpdateWindows.h"
#include "Updater.h"
#include "UpdaterKeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

namespace {

// First called while shared() builds its own static, so this one is finished earlier and destroyed
// later: the storage outlives the updater that was given it.
PreferenceSuite& updaterStorage() {
    static PreferenceSuite storage(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
        QLatin1String(UpdaterKeys::FILE_NAME));
    return storage;
}

Updater::Config productionConfig() {
    Updater::Config config;
    config.feedUrl = QUrl(QString::fromLatin1(UpdateBuildSettings::FEED_URL));
    config.publicKey =
        UpdateSignature::decodePublicKey(QString::fromLatin1(UpdateBuildSettings::PUBLIC_KEY));
    config.version = QString::fromLatin1(BundleInfo::VERSION);
    // Parsed as numbers, so that build 10 counts as newer than 9, which a text comparison would
    // get wrong.
    config.build = QVersionNumber::fromString(QString::fromLatin1(BundleInfo::BUILD_NUMBER));
    // Releases name the oldest Linux kernel they run on.
    config.systemVersion = QVersionNumber::fromString(QSysInfo::kernelVersion());
    config.install = ArchiveInstall::locate(QCoreApplication::applicationFilePath());
    // Drops the program's own name: "pellum --x" leaves just "--x".
    config.arguments = QCoreApplication::arguments().mid(1);
    config.agentPath = ProcessUpdateBackend::installedAgentPath();
    return config;
}

} // namespace

// The windows are built on *updater_, so the class must declare updater_ before windows_: members
// are initialised in declaration order, whatever this list says.
AppUpdater::AppUpdater(std::unique_ptr<Updater> updater, QObject* parent)
    : QObject(parent)
    , updater_(std::move(updater))
    , windows_(std::make_unique<UpdateWindows>(*updater_)) {
    connect(updater_.get(), &Updater::openUrlRequested, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    // Queued, so the code that emits the signal finishes first, and a request made before the
    // event loop runs is still delivered once it does.
    connect(updater_.get(), &Updater::quitRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

AppUpdater::~AppUpdater() = default;

AppUpdater& AppUpdater::shared() {
    static AppUpdater updater = [] {
        Logger& logger = Logger::shared(LogCategory::updater);
        if (QLatin1String(UpdateBuildSettings::FEED_URL).isEmpty()) {
            logger.info("This build checks for no updates: it was built without an update feed");
        }
        // A storage problem is logged but doesn't stop the updater from being built.
        if (const QString why = updaterStorage().problem(); !why.isEmpty()) {
            logger.error("Cannot use the update settings file %s: %s",
                         qUtf8Printable(updaterStorage().filePath()), qUtf8Printable(why));
        }
        return AppUpdater(std::make_unique<Updater>(
            productionConfig(), updaterStorage(), [] { return QDateTime::currentDateTimeUtc(); },
            logger));
    }();
    // A second static makes start() run once, and only after updater is fully constructed.
    static const bool started = [] {
        updater.updater().start();
        // An updated program that reaches its event loop tells the version that started it.
        QTimer::singleShot(0, qApp, [] {
            ArchiveInstall::confirmLaunch(QCoreApplication::applicationFilePath());
        });
        return true;
    }();
    Q_UNUSED(started)
    return updater;
}
