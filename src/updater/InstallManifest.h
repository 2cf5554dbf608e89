#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The list of files of an archive install, kept in the install tree itself: written by
// `cmake --install` and so shipped in every release archive. Its presence in a prefix is what
// lets Pellum update that prefix. One entry a line: "version V", "build N", "file PATH".
struct InstallManifest {
    static constexpr const char* RELATIVE_PATH = "share/pellum/archive-install.manifest";

    QString version;
    QString build;
    // Paths relative to the prefix, the manifest itself not among them.
    QStringList files;

    // Absent when the file is missing or is no such manifest; unsafe paths are left out.
    static std::optional<InstallManifest> read(const QString& path);
    static std::optional<InstallManifest> parse(const QByteArray& text);
};
