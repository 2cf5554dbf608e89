/*
 * Turns an update feed into checked releases and picks the one to offer. Parsing has two stages:
 * walking the XML gathers the raw text of an item, then that text is converted and tested for what
 * an install needs. A flawed item is dropped or set apart on its own, while an XML error, a
 * document type, a wrong root or a missing channel fails the whole document. The choice of the
 * newest release works on a list of items that have already been checked.
 */
#include "Appcast.h"

#include "UpdateUrlPolicy.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace {

// Names are matched by namespace address and not by prefix, so a feed may bind any prefix to it.
const QString sparkle = QString::fromLatin1(Appcast::NAMESPACE);

// A version is a dotted list of numbers and nothing else.
std::optional<QVersionNumber> strictVersion(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype suffix = 0;
    const QVersionNumber version = QVersionNumber::fromString(trimmed, &suffix);
    // fromString stops at the first character that is no part of a version and reports its index.
    // For "1.2b3" that is 3 while the text has 5 characters, so the text is refused instead of
    // being read as 1.2.
    if (version.isNull() || suffix != trimmed.size()) {
        return std::nullopt;
    }
    return version;
}

// Holds one item while it is being read. Values that need converting stay as text until the whole
// item is known, because its elements may come in any order.
struct ItemText {
    AppcastItem item;
    QString version;
    QString lengthText;
    QString signatureText;
    QString urlText;
    QString minimumSystemText;
};

void readEnclosure(QXmlStreamReader& xml, ItemText& item) {
    const QXmlStreamAttributes attributes = xml.attributes();
    item.urlText = attributes.value(QLatin1String("url")).toString();
    item.lengthText = attributes.value(QLatin1String("length")).toString();
    item.item.archiveType = attributes.value(QLatin1String("type")).toString();
    item.signatureText = attributes.value(sparkle, QLatin1String("edSignature")).toString();
    // Older feeds carry the versions on the enclosure; the item's own elements win.
    if (item.version.isEmpty()) {
        // An element read earlier has already filled the field and is kept; one that comes after
        // the enclosure overwrites this value in readItem.
        item.version = attributes.value(sparkle, QLatin1String("version")).toString();
    }
    if (item.item.shortVersion.isEmpty()) {
        item.item.shortVersion =
            attributes.value(sparkle, QLatin1String("shortVersionString")).toString().trimmed();
    }
    // Moves the reader to the enclosure's end tag, from which readItem's loop goes on to the next
    // sibling.
    xml.skipCurrentElement();
}

// Each branch must consume its element up to the end tag. Otherwise readNextStartElement would
// descend into that element or take its end for the end of the item.
void readItem(QXmlStreamReader& xml, ItemText& item) {
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        const bool ours = xml.namespaceUri() == sparkle;
        if (xml.namespaceUri().isEmpty() && name == QLatin1String("title")) {
            item.item.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (xml.namespaceUri().isEmpty() && name == QLatin1String("link")) {
            // Without IncludeChildElements a nested element raises an XML error, which makes
            // parse() reject the whole feed.
            item.item.link = QUrl(xml.readElementText().trimmed());
        } else if (xml.namespaceUri().isEmpty() && name == QLatin1String("description")) {
            // The attribute has to be read before readElementText moves the reader off the start
            // tag. Any format other than exactly "markdown" counts as HTML.
            const auto format = xml.attributes().value(sparkle, QLatin1String("format"));
            item.item.releaseNotesFormat = format == QLatin1String("markdown")
                                               ? ReleaseNotesFormat::markdown
                                               : ReleaseNotesFormat::html;
            item.item.releaseNotes = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.namespaceUri().isEmpty() && name == QLatin1String("enclosure")) {
            readEnclosure(xml, item);
        } else if (ours && name == QLatin1String("version")) {
            item.version = xml.readElementText();
        } else if (ours && name == QLatin1String("shortVersionString")) {
            item.item.shortVersion = xml.readElementText().trimmed();
        } else if (ours && name == QLatin1String("minimumSystemVersion")) {
            item.minimumSystemText = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
}

enum class Completeness { incomplete, refusedAddress, complete };

// What an install needs; an item without it is no release we can offer. One that has it all but
// an archive address that the rule allows is still a release, which we can name.
Completeness completeness(ItemText& text, const QUrl& feedUrl) {
    // The item is filled in while it is checked, so after an incomplete result it may be half
    // filled and must not be used.
    AppcastItem& item = text.item;
    const std::optional<QVersionNumber> version = strictVersion(text.version);
    if (!version) {
        return Completeness::incomplete;
    }
    item.version = *version;
    item.versionText = text.version.trimmed();
    // A blank minimum means no limit, but one that is present and unreadable drops the item, so
    // that it is not mistaken for a release that runs everywhere.
    if (!text.minimumSystemText.trimmed().isEmpty()) {
        item.minimumSystemVersion = strictVersion(text.minimumSystemText);
        if (!item.minimumSystemVersion) {
            return Completeness::incomplete;
        }
    }
    if (text.urlText.trimmed().isEmpty()) {
        return Completeness::incomplete;
    }
    // A relative address is taken from the feed's folder: with a feed at /app/feed.xml,
    // "pkg.tar.xz" becomes /app/pkg.tar.xz on the same host.
    item.archiveUrl = feedUrl.resolved(QUrl(text.urlText.trimmed()));
    bool lengthOk = false;
    item.archiveLength = text.lengthText.trimmed().toLongLong(&lengthOk);
    // Accepted lengths run from 1 to 268435456 bytes, both included.
    if (!lengthOk || item.archiveLength <= 0 || item.archiveLength > Appcast::MAX_ARCHIVE_LENGTH) {
        return Completeness::incomplete;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text.signatureText.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // This tests only the form of the signature: strict base64 that decodes to exactly 64 bytes.
    // Nothing is verified against the archive here.
    if (!decoded || decoded.decoded.size() != 64) {
        return Completeness::incomplete;
    }
    item.signature = decoded.decoded;
    if (!item.link.isEmpty()) {
        item.link = feedUrl.resolved(item.link);
        // A web page that the rule refuses costs the item only its link, whereas a refused archive
        // address moves the whole item to the other list.
        if (!UpdateUrlPolicy::isAllowed(item.link)) {
            item.link.clear();
        }
    }
    return UpdateUrlPolicy::isAllowed(item.archiveUrl) ? Completeness::complete
                                                       : Completeness::refusedAddress;
}

} // namespace

std::variant<Appcast::Releases, Appcast::ParseError> Appcast::parse(const QByteArray& document,
                                                                    const QUrl& feedUrl) {
    QXmlStreamReader xml(document);
    Releases releases;
    bool sawChannel = false;
    // A feed has no use for a document type, and refusing one keeps entity tricks out.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            return ParseError{QStringLiteral("the feed declares a document type")};
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() != QLatin1String("rss") || !xml.namespaceUri().isEmpty()) {
            return ParseError{QStringLiteral("the document is not an RSS feed")};
        }
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("channel")) {
                xml.skipCurrentElement();
                continue;
            }
            sawChannel = true;
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("item")) {
                    xml.skipCurrentElement();
                    continue;
                }
                ItemText text;
                readItem(xml, text);
                // The item may have been cut short. The reader finds no further elements after an
                // error, so the loops run out and the error is reported below.
                if (xml.hasError()) {
                    continue;
                }
                switch (completeness(text, feedUrl)) {
                case Completeness::complete:
                    releases.items.append(text.item);
                    break;
                case Completeness::refusedAddress:
                    releases.refusedAddress.append(text.item);
                    break;
                case Completeness::incomplete:
                    break;
                }
            }
        }
        break;
    }
    // Reads whatever follows the root element, so that damage there also rejects the feed.
    while (!xml.hasError() && !xml.atEnd()) {
        xml.readNext();
    }
    // Tested before the channel, so that a broken document reports its XML error and line and not
    // a missing channel.
    if (xml.hasError()) {
        return ParseError{
            QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())};
    }
    if (!sawChannel) {
        return ParseError{QStringLiteral("the feed has no channel")};
    }
    return releases;
}

std::optional<AppcastItem> Appcast::newestUpdate(const QList<AppcastItem>& items,
                                                 const QVersionNumber& currentBuild,
                                                 const QVersionNumber& systemVersion) {
    std::optional<AppcastItem> newest;
    for (const AppcastItem& item : items) {
        if (item.minimumSystemVersion && systemVersion < *item.minimumSystemVersion) {
            continue;
        }
        // The strict comparison keeps the first of two items with equal versions. With builds 120,
        // 130 (needing 6.8) and 125 on system 6.1, 130 is skipped and 125 is chosen; it is
        // returned if the running build is 120, but not if it is 125.
        if (!newest || newest->version < item.version) {
            newest = item;
        }
    }
    if (newest && currentBuild < newest->version) {
        return newest;
    }
    return std::nullopt;
}
