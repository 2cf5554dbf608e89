#pragma once

#include "AppcastItem.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <QVersionNumber>
#include <optional>
#include <variant>

// The update feed: an RSS 2.0 document with one <item> per release, its versions, minimum system
// and archive in the namespace that desktop updaters share.
class Appcast {
public:
    static constexpr const char* NAMESPACE = "http://www.andymatuschak.org/xml-namespaces/sparkle";
    // The largest archive the updater accepts.
    static constexpr qint64 MAX_ARCHIVE_LENGTH = 256LL * 1024 * 1024;

    struct ParseError {
        QString message;
    };

    struct Releases {
        // The releases with all that an install needs.
        QList<AppcastItem> items;
        // Releases complete but for their archive's address, which breaks the address rule
        // (UpdateUrlPolicy): they can be named, never downloaded.
        QList<AppcastItem> refusedAddress;
    };

    // Items that lack what an install needs (a valid version, a length, a signature, an archive
    // address) are left out; a document that is not such a feed is an error. Relative addresses
    // are resolved against the feed's own.
    static std::variant<Releases, ParseError> parse(const QByteArray& document,
                                                    const QUrl& feedUrl);

    // The newest release that runs on this system, when it is newer than the running build.
    static std::optional<AppcastItem> newestUpdate(const QList<AppcastItem>& items,
                                                   const QVersionNumber& currentBuild,
                                                   const QVersionNumber& systemVersion);
};
