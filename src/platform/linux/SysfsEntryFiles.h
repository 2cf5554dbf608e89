#pragma once

#include "PowerSupplyUevent.h"
#include "SysfsAttribute.h"
#include "SysfsFolder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <optional>

// One entry's folder and the properties its driver reports now. The kernel lists them all in the
// entry's uevent file, one read for the whole entry; where that file lists none (older kernels,
// test beds, a driver that failed to report one), the folder is listed once and only the
// attribute files that are there are read: most drivers publish a third of those asked for.
struct SysfsEntryFiles {
    // Without readUevent the attribute files are read at once. A uevent listing that reads as
    // before (the entry's last one) is not parsed again, and no value is read from it (asBefore).
    SysfsEntryFiles(SysfsFolder& entryFolder, bool readUevent, QByteArrayView before)
        : folder(entryFolder) {
        if (readUevent) {
            readListing(before);
        }
        if (!uevent && !asBefore) {
            items = folder.list();
        }
    }
    SysfsEntryFiles(const SysfsEntryFiles&) = delete;
    SysfsEntryFiles& operator=(const SysfsEntryFiles&) = delete;

    // The value as read, trimmed; absent when nothing is left.
    std::optional<QByteArray> read(const char* attribute) const {
        return parsed(attribute, [](QByteArrayView value) {
            return value.isEmpty() ? std::nullopt : std::optional(value.toByteArray());
        });
    }

    // The value as parsed from the bytes read, trimmed, without a copy of them.
    template <typename Parse>
    auto parsed(const char* attribute, Parse parse) const -> decltype(parse(QByteArrayView())) {
        if (uevent) {
            const std::optional<QByteArrayView> listed = uevent->value(attribute);
            return listed ? parse(listed->trimmed()) : std::nullopt;
        }
        const SysfsFolder::Item* item = SysfsFolder::find(items, attribute);
        char buffer[SysfsAttribute::READ_LIMIT];
        const std::optional<QByteArrayView> raw = item ? folder.read(*item, buffer) : std::nullopt;
        return raw ? parse(raw->trimmed()) : std::nullopt;
    }

    void readListing(QByteArrayView before) {
        const std::optional<QByteArrayView> text =
            folder.read(QByteArrayLiteral("uevent"), ueventText);
        if (!text) {
            ueventUnread = true;
            return;
        }
        if (!before.isEmpty() && *text == before) {
            listing = *text;
            asBefore = true;
            return;
        }
        uevent = PowerSupplyUevent::parse(*text);
        if (uevent) {
            listing = *text;
        }
        untyped = !uevent && !text->trimmed().isEmpty();
    }

    SysfsFolder& folder;
    // Holds what the uevent's views show.
    std::array<char, PowerSupplyUevent::READ_LIMIT> ueventText;
    std::optional<PowerSupplyUevent> uevent;
    // The uevent file's text where it lists the properties, else empty.
    QByteArrayView listing;
    // The uevent listing reads as the one given as before.
    bool asBefore = false;
    // No uevent file could be read: the entry may be gone.
    bool ueventUnread = false;
    // The uevent file lists the entry without its type: a kernel that lists it so does so for
    // good (an empty file, by contrast, is a driver's passing failure).
    bool untyped = false;
    QList<SysfsFolder::Item> items;
};
