#include "SysfsFolder.h"

#include "SysfsAttribute.h"

#include <algorithm>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

SysfsFolder::~SysfsFolder() {
    close();
}

SysfsFolder::SysfsFolder(SysfsFolder&& other) noexcept
    : listing_(std::exchange(other.listing_, nullptr))
    , files_(std::exchange(other.files_, {}))
    , listedInOrder_(std::exchange(other.listedInOrder_, {}))
    , listed_(std::exchange(other.listed_, {})) {}

SysfsFolder& SysfsFolder::operator=(SysfsFolder&& other) noexcept {
    if (this != &other) {
        close();
        listing_ = std::exchange(other.listing_, nullptr);
        files_ = std::exchange(other.files_, {});
        listedInOrder_ = std::exchange(other.listedInOrder_, {});
        listed_ = std::exchange(other.listed_, {});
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
    if (!listing_) {
        return {};
    }
    ::rewinddir(listing_);
    // A folder lists in the same order from one reading to the next as long as nothing in it
    // changed: while every entry matches the last listing's, that listing is the answer, without
    // building, sorting and comparing it again.
    qsizetype matched = 0;
    bool same = true;
    QList<Item> items;
    while (const dirent* entry = ::readdir(listing_)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        if (same && matched < listedInOrder_.size()) {
            const Item& before = listedInOrder_.at(matched);
            if (before.inode == entry->d_ino && before.type == entry->d_type &&
                before.name == entry->d_name) {
                ++matched;
                continue;
            }
        }
        if (same) {
            same = false;
            items = listedInOrder_.first(matched);
        }
        items.append({QByteArray(entry->d_name), entry->d_ino, entry->d_type});
    }
    if (same) {
        if (matched == listedInOrder_.size()) {
            return listed_;
        }
        items = listedInOrder_.first(matched);
    }
    listedInOrder_ = items;
    std::sort(items.begin(), items.end(),
              [](const Item& left, const Item& right) { return before(left.name, right.name); });
    listed_ = items;
    const QList<QByteArray> open = files_.keys();
    for (const QByteArray& name : open) {
        if (!find(items, name)) {
            closeFile(name);
        }
    }
    return items;
}

std::optional<QByteArrayView> SysfsFolder::read(const QByteArray& name, std::span<char> buffer) {
    // Without a listing neither its type nor its inode is known: the file is checked to be a
    // regular one when it is opened.
    return read(Item{name, 0, DT_UNKNOWN}, buffer);
}

std::optional<QByteArrayView> SysfsFolder::read(const Item& item, std::span<char> buffer) {
    const std::optional<int> descriptor = openFile(item);
    if (!descriptor) {
        return std::nullopt;
    }
    const std::optional<QByteArrayView> value = SysfsAttribute::readFromStart(*descriptor, buffer);
    if (!value) {
        // Gone with its device, or not a file that can be read from its start: opened afresh
        // next time.
        closeFile(item.name);
    }
    return value;
}

std::optional<int> SysfsFolder::openFile(const Item& item) {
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
    return file->descriptor;
}

const SysfsFolder::Item* SysfsFolder::find(const QList<Item>& items, QByteArrayView name) {
    const auto found = std::lower_bound(
        items.cbegin(), items.cend(), name,
        [](const Item& item, QByteArrayView wanted) { return before(item.name, wanted); });
    return found != items.cend() && found->name == name ? &*found : nullptr;
}

bool SysfsFolder::before(QByteArrayView left, QByteArrayView right) {
    return std::string_view(left.data(), left.size()) <
           std::string_view(right.data(), right.size());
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
    listedInOrder_.clear();
    listed_.clear();
    if (listing_) {
        ::closedir(listing_);
        listing_ = nullptr;
    }
}
