#pragma once

#include "InstallManifest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// The update feed of pellum-release: one item per release archive in a folder, with the
// versions read from the install manifest inside each archive and the archive's signature.
namespace ReleaseAppcast {

struct Options {
    // Where the archives will be served from; each enclosure is this plus the file name.
    QUrl baseUrl;
    QByteArray secretKey;
    QString minimumSystemVersion;
};

std::optional<InstallManifest> readManifest(const QString& archivePath, QString* problem);
// Writes DIR/appcast.xml; empty string on success, otherwise why not.
QString write(const QString& folder, const Options& options);

} // namespace ReleaseAppcast
