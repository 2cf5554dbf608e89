/*
 * Maps icons to their stored text and back. rawValue() is the single table of names, and
 * iconFromRawValue() searches it through allIcons(), so the two directions stay in step.
 * encodeIcon() writes the name as a JSON string; decodeIcon() checks the bytes strictly, lets
 * QJsonDocument parse them and then looks the name up, giving an absent value when a step fails.
 * The numeric order of the enum matters as well, for allIcons() and isGlyph().
 */
#include "Icon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

// The array is built on the first call and shared by later ones; C++ guards the initialisation of
// a local static against concurrent first calls.
const std::array<Icon, ICON_COUNT>& allIcons() {
    static const std::array<Icon, ICON_COUNT> icons = [] {
        std::array<Icon, ICON_COUNT> all{};
        // The cast works because the enumerators have no explicit values and so run from 0 to 51.
        // A new icon needs ICON_COUNT raised too, or the last one is left out here and
        // iconFromRawValue() cannot find it.
        for (int index = 0; index < ICON_COUNT; ++index) {
            all[std::size_t(index)] = static_cast<Icon>(index);
        }
        return all;
    }();
    return icons;
}

// Without a default case a compiler can warn about an icon that has no name here. Battery names
// equal their case names; symbol names have dots, as in "arrow.up.square" for arrowUpSquare.
QString rawValue(Icon icon) {
    switch (icon) {
    case Icon::battery1V:
        return QStringLiteral("battery1V");
    case Icon::battery1H:
        return QStringLiteral("battery1H");
    case Icon::battery1HWithBolt:
        return QStringLiteral("battery1HWithBolt");
    case Icon::battery2V:
        return QStringLiteral("battery2V");
    case Icon::battery2H:
        return QStringLiteral("battery2H");
    case Icon::battery2HWithBolt:
        return QStringLiteral("battery2HWithBolt");
    case Icon::battery2VInverted:
        return QStringLiteral("battery2VInverted");
    case Icon::battery2HInverted:
        return QStringLiteral("battery2HInverted");
    case Icon::battery2HInvertedWithBolt:
        return QStringLiteral("battery2HInvertedWithBolt");
    case Icon::battery2VBlack:
        return QStringLiteral("battery2VBlack");
    case Icon::battery2HBlack:
        return QStringLiteral("battery2HBlack");
    case Icon::battery2HBlackWithBolt:
        return QStringLiteral("battery2HBlackWithBolt");
    case Icon::arrowUpSquare:
        return QStringLiteral("arrow.up.square");
    case Icon::arrowUpSquareFill:
        return QStringLiteral("arrow.up.square.fill");
    case Icon::arrowUpCircle:
        return QStringLiteral("arrow.up.circle");
    case Icon::arrowUpCircleFill:
        return QStringLiteral("arrow.up.circle.fill");
    case Icon::arrowshapeUpCircle:
        return QStringLiteral("arrowshape.up.circle");
    case Icon::arrowshapeUpCircleFill:
        return QStringLiteral("arrowshape.up.circle.fill");
    case Icon::arrowshapeUp:
        return QStringLiteral("arrowshape.up");
    case Icon::arrowshapeUpFill:
        return QStringLiteral("arrowshape.up.fill");
    case Icon::arrowtriangleUpCircle:
        return QStringLiteral("arrowtriangle.up.circle");
    case Icon::arrowtriangleUpCircleFill:
        return QStringLiteral("arrowtriangle.up.circle.fill");
    case Icon::arrowtriangleUpSquare:
        return QStringLiteral("arrowtriangle.up.square");
    case Icon::arrowtriangleUpSquareFill:
        return QStringLiteral("arrowtriangle.up.square.fill");
    case Icon::arrowDownSquare:
        return QStringLiteral("arrow.down.square");
    case Icon::arrowDownSquareFill:
        return QStringLiteral("arrow.down.square.fill");
    case Icon::arrowDownCircle:
        return QStringLiteral("arrow.down.circle");
    case Icon::arrowDownCircleFill:
        return QStringLiteral("arrow.down.circle.fill");
    case Icon::arrowshapeDownCircle:
        return QStringLiteral("arrowshape.down.circle");
    case Icon::arrowshapeDownCircleFill:
        return QStringLiteral("arrowshape.down.circle.fill");
    case Icon::arrowshapeDown:
        return QStringLiteral("arrowshape.down");
    case Icon::arrowshapeDownFill:
        return QStringLiteral("arrowshape.down.fill");
    case Icon::arrowtriangleDownCircle:
        return QStringLiteral("arrowtriangle.down.circle");
    case Icon::arrowtriangleDownCircleFill:
        return QStringLiteral("arrowtriangle.down.circle.fill");
    case Icon::arrowtriangleDownSquare:
        return QStringLiteral("arrowtriangle.down.square");
    case Icon::arrowtriangleDownSquareFill:
        return QStringLiteral("arrowtriangle.down.square.fill");
    case Icon::arrowUpToLineCircle:
        return QStringLiteral("arrow.up.to.line.circle");
    case Icon::arrowUpToLineCircleFill:
        return QStringLiteral("arrow.up.to.line.circle.fill");
    case Icon::arrowUpToLineSquare:
        return QStringLiteral("arrow.up.to.line.square");
    case Icon::arrowUpToLineSquareFill:
        return QStringLiteral("arrow.up.to.line.square.fill");
    case Icon::bolt:
        return QStringLiteral("bolt");
    case Icon::boltFill:
        return QStringLiteral("bolt.fill");
    case Icon::boltCircle:
        return QStringLiteral("bolt.circle");
    case Icon::boltCircleFill:
        return QStringLiteral("bolt.circle.fill");
    case Icon::boltSquare:
        return QStringLiteral("bolt.square");
    case Icon::boltSquareFill:
        return QStringLiteral("bolt.square.fill");
    case Icon::poweroutletTypeA:
        return QStringLiteral("poweroutlet.type.a");
    case Icon::poweroutletTypeAFill:
        return QStringLiteral("poweroutlet.type.a.fill");
    case Icon::poweroutletTypeC:
        return QStringLiteral("poweroutlet.type.c");
    case Icon::poweroutletTypeCFill:
        return QStringLiteral("poweroutlet.type.c.fill");
    case Icon::poweroutletTypeG:
        return QStringLiteral("poweroutlet.type.g");
    case Icon::poweroutletTypeGFill:
        return QStringLiteral("poweroutlet.type.g.fill");
    }
    // Only a value outside the enumerators gets here, which is undefined behaviour in a release
    // build, so a number must be range checked before it is cast to Icon.
    Q_UNREACHABLE();
}

// A linear search that compares whole strings, with case: "bolt.fill" gives boltFill, "Bolt.fill"
// gives nothing.
std::optional<Icon> iconFromRawValue(const QString& text) {
    for (const Icon icon : allIcons()) {
        if (rawValue(icon) == text) {
            return icon;
        }
    }
    return std::nullopt;
}

// Relies on the battery glyphs standing first in the enum: battery2HBlackWithBolt is 11 and the
// first symbol, arrowUpSquare, is 12. A glyph declared after that limit would be taken for a
// symbol.
bool isGlyph(Icon icon) {
    return static_cast<int>(icon) <= static_cast<int>(Icon::battery2HBlackWithBolt);
}

// QJsonDocument only writes and reads arrays and objects at the top level, so the string travels
// as the only element of an array whose brackets are then taken off (or put on).
QByteArray encodeIcon(Icon icon) {
    // For boltFill the array text is ["bolt.fill"], 13 bytes, and cutting one byte off each end
    // leaves the 11 bytes of the quoted name. The compact format is needed: the indented one puts
    // line breaks and spaces around the string.
    const QByteArray array =
        QJsonDocument(QJsonArray{rawValue(icon)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

namespace {

bool isHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

// QJsonDocument reads an unknown escape such as "\V" as the letter itself; JSON allows only
// \" \\ \/ \b \f \n \r \t and \uXXXX in a string, no raw control characters there, and
// nothing but UTF-8. The text is checked so before it is decoded.
bool isStrictJsonText(const QByteArray& data) {
    // The decoded text is not used; decoding only sets the state that hasError() reads.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(data);
    if (utf8.hasError()) {
        return false;
    }
    bool inString = false;
    for (qsizetype index = 0; index < data.size(); ++index) {
        const char character = data[index];
        // Outside a string only the opening quote matters here; the syntax there is left to
        // QJsonDocument.
        if (!inString) {
            inString = character == '"';
            continue;
        }
        // Where char is signed, UTF-8 bytes from 0x80 up are negative, and without the cast they
        // would be refused as control characters.
        if (static_cast<unsigned char>(character) < 0x20) {
            return false;
        }
        if (character == '"') {
            inString = false;
            continue;
        }
        if (character != '\\') {
            continue;
        }
        // Steps on to the escaped character, so that an escaped quote does not end the string. A
        // backslash as the last byte stops here, before the switch would look past the end.
        if (++index == data.size()) {
            return false;
        }
        switch (data[index]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            break;
        case 'u':
            if (index + 4 >= data.size() || !isHexDigit(data[index + 1]) ||
                !isHexDigit(data[index + 2]) || !isHexDigit(data[index + 3]) ||
                !isHexDigit(data[index + 4])) {
                return false;
            }
            // Stops on the last digit; the loop's own increment moves past it.
            index += 4;
            break;
        default:
            return false;
        }
    }
    // A string that was opened but not closed is refused.
    return !inString;
}

} // namespace

std::optional<Icon> decodeIcon(const QByteArray& data) {
    if (!isStrictJsonText(data)) {
        return std::nullopt;
    }
    QJsonParseError error{};
    // The brackets make a bare string into a document the parser takes: "bolt" becomes ["bolt"].
    // Since "bolt","bolt" then parses as well, the element count has to be tested, and the type
    // too, because a bare number also makes a valid array.
    const QJsonDocument document = QJsonDocument::fromJson('[' + data + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() != 1 || !document.array().first().isString()) {
        return std::nullopt;
    }
    return iconFromRawValue(document.array().first().toString());
}
