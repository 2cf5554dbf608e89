#pragma once

#include <QString>

// A file kept open from its construction on, so that what is loaded from it later is the
// version that was there then, even when an update or a package upgrade has since put another
// file in its place (both replace files by renaming, which leaves the open one intact).
class HeldFile {
public:
    explicit HeldFile(const QString& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // The path it was opened from.
    const QString& originalPath() const { return path_; }
    // A path that names the held file itself; the original path when it could not be opened.
    QString path() const;

private:
    QString path_;
    int descriptor_ = -1;
};
