#include "SysfsFolder.h"

#include "SysfsAttribute.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

SysfsFolder::~SysfsFolder() {
    close();
}

SysfsFolder::SysfsFolder(SysfsFolder&& other) noexcept
    : listing_(std::exchange(other.listing_, nullptr))
    , files_(std::exchange(other.files_, {})) {}

SysfsFolder& SysfsFolder::operator=(SysfsFolder&& other) noexcept {
    if (this != &other) {
        close();
        listing_ = std::exchange(other.listing_, nullptr);
        files_ = std::exchange(other.files_, {});
    }
    return *this;
}

bool SysfsFolder::open(const QByteArray& path, int relativeTo) {
    close();
    const int descriptor =
        ::openat(relativeTo, path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    listing_ = ::fdopendir(descriptor);
    if (!listing_) {
        ::close(descriptor);
        return false;
    }
    return true;
}

int SysfsFolder::descriptor() const {
    return listing_ ? ::dirfd(listing_) : -1;
}

QList<SysfsFolder::Item> SysfsFolder::list() {
    QList<Item> items;
    if (!listing_) {
        return items;
    }
    ::rewinddir(listing_);
    while (const dirent* entry = ::readdir(listing_)) {
        if (entry->d_name[0] != '.') {
            items.append({QByteArray(entry->d_name), entry->d_ino, entry->d_type});
        }
    }
    std::sort(items.begin(), items.end(),
              [](const Item& left, const Item& right) { return left.name < right.name; });
    const QList<QByteArray> open = files_.keys();
    for (const QByteArray& name : open) {
        if (!find(items, name)) {
            closeFile(name);
        }
    }
    return items;
}

std::optional<QByteArray> SysfsFolder::read(const Item& item) {
    if (!listing_ || (item.type != DT_REG && item.type != DT_UNKNOWN)) {
        return std::nullopt;
    }
    auto file = files_.find(item.name);
    if (file != files_.end() && file->inode != item.inode) {
        closeFile(item.name);
        file = files_.end();
    }
    if (file == files_.end()) {
        const int descriptor = ::openat(::dirfd(listing_), item.name.constData(),
                                        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (descriptor < 0) {
            return std::nullopt;
        }
        // The listing's type is a moment old, and some file systems give none: a file opened
        // is read only when it is a regular file.
        struct stat status {};
        if (item.type == DT_UNKNOWN &&
            (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(descriptor);
            return std::nullopt;
        }
        file = files_.insert(item.name, {descriptor, item.inode});
    }
    std::optional<QByteArray> value = SysfsAttribute::readFromStart(file->descriptor);
    if (!value) {
        // Gone with its device, or not a file that can be read from its start: opened afresh
        // next time.
        closeFile(item.name);
    }
    return value;
}

const SysfsFolder::Item* SysfsFolder::find(const QList<Item>& items, QByteArrayView name) {
    const auto found = std::lower_bound(
        items.cbegin(), items.cend(), name,
        [](const Item& item, QByteArrayView wanted) { return item.name < wanted; });
    return found != items.cend() && found->name == name ? &*found : nullptr;
}

void SysfsFolder::closeFile(const QByteArray& name) {
    const auto file = files_.constFind(name);
    if (file != files_.cend()) {
        ::close(file->descriptor);
        files_.erase(file);
    }
}

void SysfsFolder::close() {
    for (const OpenFile& file : std::as_const(files_)) {
        ::close(file.descriptor);
    }
    files_.clear();
    if (listing_) {
        ::closedir(listing_);
        listing_ = nullptr;
    }
}
