#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>
#include <optional>

enum class ReleaseNotesFormat { html, markdown };

// One release of the update feed, checked for what an install needs.
struct AppcastItem {
    QString title;
    // The build number, which orders releases, and the version shown to people.
    QVersionNumber version;
    QString versionText;
    QString shortVersion;
    // The oldest Linux kernel the release runs on; absent when it runs on any.
    std::optional<QVersionNumber> minimumSystemVersion;
    QString releaseNotes;
    ReleaseNotesFormat releaseNotesFormat = ReleaseNotesFormat::html;
    // The release's web page, for installs that Pellum does not update itself.
    QUrl link;
    QUrl archiveUrl;
    qint64 archiveLength = 0;
    QString archiveType;
    // The ed25519 signature of the archive's bytes (64 bytes, decoded).
    QByteArray signature;

    // The version as people read it: the short version, or the build number when there is none.
    QString displayVersion() const { return shortVersion.isEmpty() ? versionText : shortVersion; }
};
