#pragma once

#include "AppcastItem.h"
#include "ArchiveInstall.h"
#include "PellumExport.h"
#include "ProcessUpdateBackend.h"
#include "UpdateError.h"
#include "UpdateRelaunch.h"
#include "UpdateSchedule.h"

#include <QBuffer>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>
#include <chrono>
#include <memory>
#include <optional>

class Logger;
class PreferenceSuite;
class UpdateUserDriver;

// The update engine: checks the feed (on the schedule and when the user asks), offers a newer
// release, downloads its archive, verifies its signature, unpacks it and swaps it into the
// archive install that runs, then relaunches the program, putting the previous version back when
// the new one does not start.
class PELLUM_EXPORT Updater : public QObject {
    Q_OBJECT

public:
    enum class State { idle, checking, updateFound, downloading, readyToInstall, installing };

    static constexpr qint64 MAX_FEED_BYTES = 1024 * 1024;

    struct Config {
        // Empty in a build without a feed of its own: the updater then stays off.
        QUrl feedUrl;
        // The decoded ed25519 public key; an empty key verifies nothing.
        QByteArray publicKey;
        QString version;
        QVersionNumber build;
        QVersionNumber systemVersion;
        // The archive install to update; absent for installs that Pellum does not update itself.
        std::optional<ArchiveInstall> install;
        // The arguments the program was started with, for the relaunch.
        QStringList arguments;
        std::chrono::milliseconds inactivityTimeout{30'000};
        std::chrono::milliseconds feedTimeout{60'000};
        std::chrono::milliseconds launchTimeout{20'000};
        // The update agent (ProcessUpdateBackend), which does the network, signature and archive
        // jobs in processes of their own.
        QString agentPath;
    };

    Updater(Config config, PreferenceSuite& storage, UpdateSchedule::Clock clock, Logger& logger,
            QObject* parent = nullptr);
    ~Updater() override;

    void setUserDriver(UpdateUserDriver* driver) { driver_ = driver; }
    // Starts the schedule of background checks.
    void start();

    // False in a build without a feed: it never checks, by itself or when asked.
    bool hasFeed() const { return !config_.feedUrl.isEmpty(); }

    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool on);
    bool automaticallyDownloadsUpdates() const;
    void setAutomaticallyDownloadsUpdates(bool on);

    // False while a check, a download or an install runs, and always without a feed.
    bool canCheckForUpdates() const;
    State state() const { return state_; }
    bool isInstallable() const { return config_.install.has_value(); }
    const Config& config() const { return config_; }
    UpdateSchedule& schedule() { return schedule_; }
    std::optional<AppcastItem> pendingUpdate() const { return item_; }

    // A check the user asked for: it shows its progress and its result, whatever it is.
    void checkForUpdates();
    // A scheduled check: silent unless it finds a newer version that is not skipped.
    void checkInBackground();

    // The user's answers to the windows.
    void cancel();
    void skipVersion();
    void remindLater();
    void installUpdate();
    void openDownloadPage();
    void installAndRelaunch();
    // What a quit does with an update that is ready (also sent on the application's way out).
    void installOnQuit();

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void stateChanged(Updater::State state);
    void openUrlRequested(const QUrl& url);
    // The new version runs: this process should end.
    void quitRequested();
    // The new version is about to start and must find the session free; it did not start, and
    // this process goes on as the session's Pellum.
    void relaunchStarting();
    void relaunchFailed();

private:
    void setState(State state);
    void startCheck(bool userInitiated);
    void feedFinished(const TransferResult& result);
    void offer(const AppcastItem& item);
    void startDownload(bool silent);
    void downloadFinished(const TransferResult& result);
    void fail(const UpdateError& error);
    UpdateError transferError(const TransferResult& result, bool feed) const;
    QByteArray userAgent() const;
    // The agent's jobs; null, after a failure reported, when the agent is not there.
    ProcessUpdateBackend* backend();

    Config config_;
    PreferenceSuite& storage_;
    Logger& logger_;
    UpdateSchedule schedule_;
    ProcessUpdateBackend backend_;
    UpdateUserDriver* driver_ = nullptr;
    State state_ = State::idle;
    bool userInitiated_ = false;
    bool silentDownload_ = false;
    QBuffer feed_;
    QFile archive_;
    std::unique_ptr<ProcessUpdateBackend::Transfer> transfer_;
    std::optional<AppcastItem> item_;
    QStringList unpackedFiles_;
    std::unique_ptr<UpdateRelaunch> relaunch_;
};
