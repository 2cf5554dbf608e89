/*
 * Takes an update from the feed to the installed program as a state machine: idle, checking,
 * updateFound, downloading, readyToInstall, installing. A check fetches the feed into feed_, and
 * feedFinished() picks a release, which is offered or downloaded silently; downloadFinished()
 * verifies and unpacks the archive, and installing happens on request or on quit. The chosen
 * release lives in item_ and the running transfer in transfer_. User actions first test state_, so
 * a late click does nothing. Failures meet in fail(), which returns to idle. The driver may be
 * null, in which case the work goes on without windows.
 */
#include "Updater.h"

#include "Appcast.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "UpdateUrlPolicy.h"
#include "UpdateUserDriver.h"
#include "UpdaterKeys.h"

#include <QCoreApplication>
#include <QFileInfo>

Updater::Updater(Config config, PreferenceSuite& storage, UpdateSchedule::Clock clock,
                 Logger& logger, QObject* parent)
    : QObject(parent)
    , config_(std::move(config))
    , storage_(storage)
    , logger_(logger)
    , schedule_(storage, std::move(clock))
    , backend_(config_.agentPath) {
    connect(&schedule_, &UpdateSchedule::checkDue, this, &Updater::checkInBackground);
    // Without an application object there is no quit to wait for, so an unpacked update is then
    // installed only through installAndRelaunch().
    if (QCoreApplication* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, &Updater::installOnQuit);
    }
}

// A running transfer writes into feed_ or archive_ and calls back into this object, so it ends
// while the members still exist.
Updater::~Updater() {
    transfer_.reset();
}

void Updater::start() {
    if (hasFeed()) {
        schedule_.start();
    }
}

bool Updater::automaticallyChecksForUpdates() const {
    return *storage_.read(UpdaterKeys::automaticallyChecksForUpdates);
}

void Updater::setAutomaticallyChecksForUpdates(bool on) {
    storage_.write(UpdaterKeys::automaticallyChecksForUpdates, on);
    schedule_.settingsChanged();
}

bool Updater::automaticallyDownloadsUpdates() const {
    return *storage_.read(UpdaterKeys::automaticallyDownloadsUpdates);
}

// Only stored here: the value is read when a background check has found a release, so a change
// counts from then on and leaves a running download alone.
void Updater::setAutomaticallyDownloadsUpdates(bool on) {
    storage_.write(UpdaterKeys::automaticallyDownloadsUpdates, on);
}

// An offered or an unpacked update does not block a check by the user; only work in progress does.
bool Updater::canCheckForUpdates() const {
    return hasFeed() && state_ != State::checking && state_ != State::downloading &&
           state_ != State::installing;
}

void Updater::setState(State state) {
    if (state_ == state) {
        return;
    }
    // Taken before the change so the two answers can be compared. Going from idle to checking
    // flips it and sends the second signal; going from idle to updateFound does not.
    const bool couldCheck = canCheckForUpdates();
    state_ = state;
    Q_EMIT stateChanged(state);
    if (couldCheck != canCheckForUpdates()) {
        Q_EMIT canCheckForUpdatesChanged(canCheckForUpdates());
    }
}

QByteArray Updater::userAgent() const {
    return "Pellum/" + config_.version.toUtf8();
}

// The user's own check. From updateFound it drops the present offer and asks the feed again.
void Updater::checkForUpdates() {
    if (!canCheckForUpdates()) {
        return;
    }
    if (state_ == State::readyToInstall && item_) {
        // The newest release is already unpacked and waiting.
        if (driver_ != nullptr) {
            driver_->showReadyToInstall(*item_);
        }
        return;
    }
    schedule_.recordCheck();
    startCheck(true);
}

void Updater::checkInBackground() {
    // Stricter than canCheckForUpdates(): a scheduled check must not replace an offer the user has
    // yet to answer or discard an unpacked update.
    if (!hasFeed() || state_ != State::idle) {
        return;
    }
    startCheck(false);
}

void Updater::startCheck(bool userInitiated) {
    userInitiated_ = userInitiated;
    item_.reset();
    setState(State::checking);
    if (userInitiated_ && driver_ != nullptr) {
        driver_->showChecking();
    }
    // An open QBuffer refuses setData(), so it is closed first; emptying it keeps the previous
    // feed's bytes out of this one.
    feed_.close();
    feed_.setData(QByteArray());
    feed_.open(QIODevice::WriteOnly);
    ProcessUpdateBackend* network = backend();
    if (network == nullptr) {
        // Here and in the other callers, a null backend means that fail() has already reported the
        // problem and returned to idle, so there is nothing left to do.
        return;
    }
    TransferLimits limits;
    limits.maxBytes = MAX_FEED_BYTES;
    limits.inactivityTimeout = config_.inactivityTimeout;
    // The feed is small, so its whole transfer is bounded too; the archive in startDownload() gets
    // only the inactivity limit, as a slow line may need long for it.
    limits.totalTimeout = config_.feedTimeout;
    transfer_ = network->get(config_.feedUrl, userAgent(), feed_, limits, {},
                             [this](const TransferResult& result) { feedFinished(result); });
}

ProcessUpdateBackend* Updater::backend() {
    // Looked at for each job: the agent may have been removed or put back since.
    if (const QString problem = backend_.problem(); !problem.isEmpty()) {
        fail({UpdateErrorKind::unavailable,
              tr("Pellum's update component is missing or damaged. Reinstall Pellum to "
                 "receive updates."),
              problem});
        return nullptr;
    }
    return &backend_;
}

// Needs result.failure to be set, as it is dereferenced unchecked. The feed flag matters only for
// tooLarge, where an oversized feed is invalid but an oversized archive is a failed download.
UpdateError Updater::transferError(const TransferResult& result, bool feed) const {
    switch (*result.failure) {
    case TransferFailure::httpStatus:
        return {UpdateErrorKind::httpStatus,
                tr("The update server answered with an error (HTTP %1).").arg(result.httpStatus),
                result.detail};
    case TransferFailure::refusedAddress:
        return {UpdateErrorKind::insecureAddress,
                tr("The update server sent Pellum to an address that is not secure."),
                result.detail};
    case TransferFailure::tooLarge:
        return feed
                   ? UpdateError{UpdateErrorKind::invalidFeed,
                                 tr("The update information is larger than an update feed can be."),
                                 result.detail}
                   : UpdateError{UpdateErrorKind::download,
                                 tr("The update is larger than the server announced."),
                                 result.detail};
    case TransferFailure::truncated:
        return {UpdateErrorKind::download, tr("The update could not be downloaded completely."),
                result.detail};
    case TransferFailure::writeFailed:
        return {UpdateErrorKind::download, tr("The update could not be saved."), result.detail};
    case TransferFailure::timedOut:
        return {UpdateErrorKind::network, tr("The update server stopped answering."),
                result.detail};
    case TransferFailure::network:
    case TransferFailure::cancelled:
        break;
    }
    return {UpdateErrorKind::network, tr("The update server could not be reached."), result.detail};
}

// Ends in one of four ways: an error, up to date, a silent download, or an offer.
void Updater::feedFinished(const TransferResult& result) {
    transfer_.reset();
    feed_.close();
    if (result.failure == TransferFailure::cancelled) {
        setState(State::idle);
        return;
    }
    if (result.failure) {
        fail(transferError(result, true));
        return;
    }
    const auto parsed = Appcast::parse(feed_.data(), config_.feedUrl);
    if (const auto* error = std::get_if<Appcast::ParseError>(&parsed)) {
        fail({UpdateErrorKind::invalidFeed, tr("The update information could not be read."),
              error->message});
        return;
    }
    const Appcast::Releases& releases = std::get<Appcast::Releases>(parsed);
    const std::optional<AppcastItem> newest =
        Appcast::newestUpdate(releases.items, config_.build, config_.systemVersion);
    // Releases with a refused archive address are judged by the same build and system, to learn
    // whether a newer one is being missed.
    const std::optional<AppcastItem> refused =
        Appcast::newestUpdate(releases.refusedAddress, config_.build, config_.systemVersion);
    // With 1.2 allowed and 1.3 refused, 1.3 is only logged and 1.2 goes on; with nothing allowed,
    // 1.3 becomes an error. A refused release no newer than the allowed one is ignored.
    if (refused && (!newest || newest->version < refused->version)) {
        const QString why = QStringLiteral("the archive address %1 is refused: %2")
                                .arg(UpdateUrlPolicy::printable(refused->archiveUrl),
                                     UpdateUrlPolicy::whyRefused(refused->archiveUrl));
        if (!newest) {
            // A newer release is out, so "up to date" would be untrue.
            fail({UpdateErrorKind::insecureAddress,
                  tr("Pellum %1 is available, but it cannot be installed from the address that "
                     "the update information gives for it.")
                      .arg(refused->displayVersion()),
                  why});
            return;
        }
        logger_.error("Update %s cannot be installed: %s",
                      qUtf8Printable(refused->displayVersion()), qUtf8Printable(why));
    }
    if (!newest) {
        logger_.info("No update is available: %s is the newest version",
                     qUtf8Printable(config_.version));
        setState(State::idle);
        if (userInitiated_ && driver_ != nullptr) {
            driver_->showUpToDate(config_.version);
        }
        return;
    }
    logger_.info("Update available: %s", qUtf8Printable(newest->displayVersion()));
    // Skipping silences background checks only: a user who asks is offered the skipped version
    // again.
    if (!userInitiated_ && storage_.read(UpdaterKeys::skippedVersion) == newest->versionText) {
        setState(State::idle);
        return;
    }
    item_ = newest;
    // An install that cannot be updated in place goes to offer() even with automatic downloads on.
    if (!userInitiated_ && isInstallable() && automaticallyDownloadsUpdates()) {
        startDownload(true);
        return;
    }
    offer(*newest);
}

void Updater::offer(const AppcastItem& item) {
    setState(State::updateFound);
    if (driver_ != nullptr) {
        driver_->showUpdateFound(item, config_.version, isInstallable());
    }
}

// Resetting transfer_ stops the work before its sinks are closed. The staging folder is removed
// only for a download, so state_ must still hold the old state at that test.
void Updater::cancel() {
    if (state_ != State::checking && state_ != State::downloading) {
        return;
    }
    transfer_.reset();
    feed_.close();
    archive_.close();
    if (state_ == State::downloading && config_.install) {
        config_.install->removeStaging();
    }
    item_.reset();
    setState(State::idle);
    if (driver_ != nullptr) {
        driver_->dismiss();
    }
}

// Saves the version before remindLater(), which clears item_ and closes the window.
void Updater::skipVersion() {
    if (state_ != State::updateFound || !item_) {
        return;
    }
    storage_.write(UpdaterKeys::skippedVersion, item_->versionText);
    remindLater();
}

void Updater::remindLater() {
    if (state_ != State::updateFound) {
        return;
    }
    item_.reset();
    setState(State::idle);
    if (driver_ != nullptr) {
        driver_->dismiss();
    }
}

void Updater::openDownloadPage() {
    if (state_ != State::updateFound || !item_) {
        return;
    }
    // The release's page, or its archive where the feed names no page.
    const QUrl page = item_->link.isEmpty() ? item_->archiveUrl : item_->link;
    // The address was copied above because this call clears item_.
    remindLater();
    Q_EMIT openUrlRequested(page);
}

void Updater::installUpdate() {
    if (state_ != State::updateFound || !item_ || !isInstallable()) {
        return;
    }
    startDownload(false);
}

// Both callers ask isInstallable() first, as config_.install is used here without a check. The
// state changes before anything can fail, so that fail() sees a download, honours silentDownload_
// and removes the staging folder.
void Updater::startDownload(bool silent) {
    silentDownload_ = silent;
    setState(State::downloading);
    if (const QString problem = config_.install->prepareStaging(); !problem.isEmpty()) {
        fail({UpdateErrorKind::install, tr("The update could not be saved."), problem});
        return;
    }
    archive_.setFileName(config_.install->downloadPath());
    if (!archive_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail({UpdateErrorKind::install, tr("The update could not be saved."),
              archive_.errorString()});
        return;
    }
    if (!silent && driver_ != nullptr) {
        driver_->showDownloadProgress(0, item_->archiveLength);
    }
    TransferLimits limits;
    // Both limits are the announced length: for 1000 bytes, a longer body is tooLarge and a
    // shorter one truncated.
    limits.maxBytes = item_->archiveLength;
    limits.exactLength = item_->archiveLength;
    limits.inactivityTimeout = config_.inactivityTimeout;
    ProcessUpdateBackend* network = backend();
    if (network == nullptr) {
        return;
    }
    transfer_ = network->get(
        item_->archiveUrl, userAgent(), archive_, limits,
        [this](qint64 received) {
            if (!silentDownload_ && driver_ != nullptr) {
                driver_->showDownloadProgress(received, item_->archiveLength);
            }
        },
        [this](const TransferResult& result) { downloadFinished(result); });
}

// Goes from the finished transfer to an unpacked tree: store, verify, extract, check. A failure at
// any step runs through fail() while the state is still downloading, which removes what was
// staged.
void Updater::downloadFinished(const TransferResult& result) {
    transfer_.reset();
    // Buffered bytes may reach the disk only now, so a full disk can first show here; a failed
    // flush counts as a failed download.
    const bool flushed = archive_.flush();
    archive_.close();
    if (result.failure == TransferFailure::cancelled) {
        return;
    }
    if (result.failure || !flushed) {
        fail(result.failure
                 ? transferError(result, false)
                 : UpdateError{UpdateErrorKind::download, tr("The update could not be saved."),
                               archive_.errorString()});
        return;
    }
    ProcessUpdateBackend* jobs = backend();
    if (jobs == nullptr) {
        return;
    }
    // Nothing of the archive is looked at before its signature holds.
    if (!jobs->verifyFile(config_.install->downloadPath(), item_->signature, config_.publicKey)) {
        fail({UpdateErrorKind::signatureMismatch,
              tr("The update is not signed by the developers of Pellum."),
              QStringLiteral("the signature of %1 does not match")
                  .arg(item_->archiveUrl.toDisplayString())});
        return;
    }
    const ArchiveExtractor::Result unpacked =
        jobs->extract(config_.install->downloadPath(), config_.install->unpackedTreePath());
    QString problem = unpacked.error;
    if (problem.isEmpty()) {
        // The tree is checked only after a complete extraction, so problem keeps the first error.
        problem = config_.install->checkTree(unpacked.files);
    }
    if (!problem.isEmpty()) {
        fail({UpdateErrorKind::install, tr("The update could not be installed."), problem});
        return;
    }
    QFile::remove(config_.install->downloadPath());
    // Kept for whichever install comes first, installAndRelaunch() or installOnQuit().
    unpackedFiles_ = unpacked.files;
    logger_.info("Update %s is ready to install", qUtf8Printable(item_->displayVersion()));
    setState(State::readyToInstall);
    // A silent download ends its silence here: the ready window is shown for it as well.
    if (driver_ != nullptr) {
        driver_->showReadyToInstall(*item_);
    }
}

// Replaces the files first, then starts the new version and waits for its confirmation before
// asking to quit. Until then the old program keeps running and can report a failed launch.
void Updater::installAndRelaunch() {
    if (state_ != State::readyToInstall) {
        return;
    }
    setState(State::installing);
    if (driver_ != nullptr) {
        driver_->showInstalling();
    }
    if (const QString problem = config_.install->install(unpackedFiles_); !problem.isEmpty()) {
        fail({UpdateErrorKind::install, tr("The update could not be installed."), problem});
        return;
    }
    relaunch_ = std::make_unique<UpdateRelaunch>(*config_.install, config_.arguments,
                                                 config_.launchTimeout);
    connect(relaunch_.get(), &UpdateRelaunch::started, this,
            [this](qint64 pid) { logger_.info("Started the new version, process %lld", pid); });
    connect(relaunch_.get(), &UpdateRelaunch::confirmed, this, [this] {
        logger_.info("Updated to %s", qUtf8Printable(item_->displayVersion()));
        item_.reset();
        setState(State::idle);
        if (driver_ != nullptr) {
            driver_->dismiss();
        }
        // The state is idle by now, so the installOnQuit() that follows the quit does not install
        // again.
        Q_EMIT quitRequested();
    });
    connect(relaunch_.get(), &UpdateRelaunch::failed, this, [this](const QString& detail) {
        Q_EMIT relaunchFailed();
        fail({UpdateErrorKind::launch,
              tr("The new version did not start, so the previous version was put back."), detail});
    });
    // The signals are connected before start(), so none of them can be missed.
    Q_EMIT relaunchStarting();
    relaunch_->start();
}

// Installs without relaunching. Since the application is closing, a failure is only logged and no
// window is shown.
void Updater::installOnQuit() {
    if (state_ != State::readyToInstall) {
        return;
    }
    setState(State::installing);
    if (const QString problem = config_.install->install(unpackedFiles_); !problem.isEmpty()) {
        logger_.error("Update failed: %s", qUtf8Printable(problem));
    } else {
        logger_.info("Installed %s on quit", qUtf8Printable(item_->displayVersion()));
    }
    config_.install->removeStaging();
    setState(State::idle);
}

// The common end of failures. It reads state_ for silence and cleanup before setState() makes it
// idle, so callers must not change the state first.
void Updater::fail(const UpdateError& error) {
    logger_.error("Update failed: %s (%s)", qUtf8Printable(error.message),
                  qUtf8Printable(error.detail));
    if (archive_.isOpen()) {
        archive_.close();
    }
    // A background check or silent download fails only into the log. If the user accepted an offer
    // from a background check, silentDownload_ is false and the error is shown; install errors are
    // shown too.
    const bool silent = state_ == State::checking      ? !userInitiated_
                        : state_ == State::downloading ? silentDownload_
                                                       : false;
    // A failed download or install leaves nothing behind; a check has nothing to clean.
    if (config_.install && (state_ == State::downloading || state_ == State::installing)) {
        config_.install->removeStaging();
    }
    item_.reset();
    setState(State::idle);
    if (!silent && driver_ != nullptr) {
        driver_->showError(error);
    }
}
