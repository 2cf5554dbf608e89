#pragma once

#include "SysfsAttribute.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/types.h>

// A sysfs folder kept open between readings, with the attribute files read from it. A tick then
// costs one listing and one read per attribute, where opening each file by its path cost a path
// walk, an open, a status and a close. The kernel produces an attribute's value afresh at each
// read from its start, so a file stays open for good; one that another file has replaced (a
// different inode under its name, as after a device came back) is opened anew, and one that is no
// longer listed is closed.
class SysfsFolder {
public:
    struct Item {
        QByteArray name;
        ino_t inode = 0;
        // The listing's file type (DT_REG, DT_DIR, DT_LNK…); DT_UNKNOWN where the file system
        // does not say.
        unsigned char type = DT_UNKNOWN;
    };

    SysfsFolder() = default;
    ~SysfsFolder();
    SysfsFolder(SysfsFolder&& other) noexcept;
    SysfsFolder& operator=(SysfsFolder&& other) noexcept;
    SysfsFolder(const SysfsFolder&) = delete;
    SysfsFolder& operator=(const SysfsFolder&) = delete;

    // Opens the folder at the path, which is relative to the open folder given, or absolute;
    // false (and closed) when it is not a folder that can be read.
    bool open(const QByteArray& path, int relativeTo = AT_FDCWD);
    bool isOpen() const { return listing_ != nullptr; }
    int descriptor() const;

    // The folder's entries in name order, without the hidden ones, as they are now. Files read
    // before and no longer listed are closed.
    QList<Item> list();
    // The item of that name in a listing, or null.
    static const Item* find(const QList<Item>& items, QByteArrayView name);

    // The item's file as SysfsAttribute::readFromStart gives it, in the caller's buffer; absent
    // when it is not a regular file or cannot be read. Non-blocking throughout, so that a FIFO or
    // a device in an attribute's place cannot hold up the caller.
    std::optional<QByteArrayView> read(const Item& item, std::span<char> buffer);
    // As read, for a file known by its name alone, without a listing: kept open as long as the
    // folder is, or until a read fails.
    std::optional<QByteArrayView> read(const QByteArray& name, std::span<char> buffer);

private:
    struct OpenFile {
        int descriptor = -1;
        ino_t inode = 0;
    };

    // Byte order, the same as QByteArray's, without a call into Qt for each comparison.
    static bool before(QByteArrayView left, QByteArrayView right);
    std::optional<int> openFile(const Item& item);
    void close();
    void closeFile(const QByteArray& name);

    DIR* listing_ = nullptr;
    QHash<QByteArray, OpenFile> files_;
    // The last listing as the folder gave it, and sorted.
    QList<Item> listedInOrder_;
    QList<Item> listed_;
};
