/*
 * Pins the icon enumeration in its stored form: the position of each case, its raw value and its
 * JSON encoding, and also which icons each battery state offers. Text goes through
 * iconFromRawValue and back through rawValue, JSON through decodeIcon and encodeIcon, with an
 * empty optional standing for failure. The availability lists are checked as ranges of positions,
 * so inserting or moving a case in the enumeration upsets both those ranges and the table of 52
 * rows.
 */
#include "ChargedIconsAvailable.h"
#include "ChargingIconsAvailable.h"
#include "DischargingIconsAvailable.h"
#include "Icon.h"

#include <QTest>

namespace {

// Both ends are included: cases(24, 35) gives 12 icons. The cast is not range checked, so callers
// keep to 0 through 51.
std::vector<Icon> cases(int first, int last) {
    std::vector<Icon> icons;
    for (int index = first; index <= last; ++index) {
        icons.push_back(static_cast<Icon>(index));
    }
    return icons;
}

// The first vector is a copy, so it can be extended and returned without changing the caller's.
// Order is kept, and the list comparisons depend on it.
std::vector<Icon> operator+(std::vector<Icon> head, const std::vector<Icon>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

class TestIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rawValueConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Icon>>("expected");
        QTest::addColumn<int>("ordinal");
        // The 52 cases in their order, with the raw values they are stored as.
        const auto row = [](int ordinal, Icon icon, const char* raw) {
            QTest::addRow("#%d %s", ordinal, raw)
                << QString::fromLatin1(raw) << std::optional(icon) << ordinal;
        };
        row(0, Icon::battery1V, "battery1V");
        row(1, Icon::battery1H, "battery1H");
        row(2, Icon::battery1HWithBolt, "battery1HWithBolt");
        row(3, Icon::battery2V, "battery2V");
        row(4, Icon::battery2H, "battery2H");
        row(5, Icon::battery2HWithBolt, "battery2HWithBolt");
        row(6, Icon::battery2VInverted, "battery2VInverted");
        row(7, Icon::battery2HInverted, "battery2HInverted");
        row(8, Icon::battery2HInvertedWithBolt, "battery2HInvertedWithBolt");
        row(9, Icon::battery2VBlack, "battery2VBlack");
        row(10, Icon::battery2HBlack, "battery2HBlack");
        row(11, Icon::battery2HBlackWithBolt, "battery2HBlackWithBolt");
        // From here on the raw value is dotted and differs from the enumerator's name; positions 0
        // through 11 are the battery glyphs, whose two names agree.
        row(12, Icon::arrowUpSquare, "arrow.up.square");
        row(13, Icon::arrowUpSquareFill, "arrow.up.square.fill");
        row(14, Icon::arrowUpCircle, "arrow.up.circle");
        row(15, Icon::arrowUpCircleFill, "arrow.up.circle.fill");
        row(16, Icon::arrowshapeUpCircle, "arrowshape.up.circle");
        row(17, Icon::arrowshapeUpCircleFill, "arrowshape.up.circle.fill");
        row(18, Icon::arrowshapeUp, "arrowshape.up");
        row(19, Icon::arrowshapeUpFill, "arrowshape.up.fill");
        row(20, Icon::arrowtriangleUpCircle, "arrowtriangle.up.circle");
        row(21, Icon::arrowtriangleUpCircleFill, "arrowtriangle.up.circle.fill");
        row(22, Icon::arrowtriangleUpSquare, "arrowtriangle.up.square");
        row(23, Icon::arrowtriangleUpSquareFill, "arrowtriangle.up.square.fill");
        row(24, Icon::arrowDownSquare, "arrow.down.square");
        row(25, Icon::arrowDownSquareFill, "arrow.down.square.fill");
        row(26, Icon::arrowDownCircle, "arrow.down.circle");
        row(27, Icon::arrowDownCircleFill, "arrow.down.circle.fill");
        row(28, Icon::arrowshapeDownCircle, "arrowshape.down.circle");
        row(29, Icon::arrowshapeDownCircleFill, "arrowshape.down.circle.fill");
        row(30, Icon::arrowshapeDown, "arrowshape.down");
        row(31, Icon::arrowshapeDownFill, "arrowshape.down.fill");
        row(32, Icon::arrowtriangleDownCircle, "arrowtriangle.down.circle");
        row(33, Icon::arrowtriangleDownCircleFill, "arrowtriangle.down.circle.fill");
        row(34, Icon::arrowtriangleDownSquare, "arrowtriangle.down.square");
        row(35, Icon::arrowtriangleDownSquareFill, "arrowtriangle.down.square.fill");
        row(36, Icon::arrowUpToLineCircle, "arrow.up.to.line.circle");
        row(37, Icon::arrowUpToLineCircleFill, "arrow.up.to.line.circle.fill");
        row(38, Icon::arrowUpToLineSquare, "arrow.up.to.line.square");
        row(39, Icon::arrowUpToLineSquareFill, "arrow.up.to.line.square.fill");
        row(40, Icon::bolt, "bolt");
        row(41, Icon::boltFill, "bolt.fill");
        row(42, Icon::boltCircle, "bolt.circle");
        row(43, Icon::boltCircleFill, "bolt.circle.fill");
        row(44, Icon::boltSquare, "bolt.square");
        row(45, Icon::boltSquareFill, "bolt.square.fill");
        row(46, Icon::poweroutletTypeA, "poweroutlet.type.a");
        row(47, Icon::poweroutletTypeAFill, "poweroutlet.type.a.fill");
        row(48, Icon::poweroutletTypeC, "poweroutlet.type.c");
        row(49, Icon::poweroutletTypeCFill, "poweroutlet.type.c.fill");
        row(50, Icon::poweroutletTypeG, "poweroutlet.type.g");
        row(51, Icon::poweroutletTypeGFill, "poweroutlet.type.g.fill");
        // These texts must give no icon. The case name fails because the stored form is
        // arrow.up.square; matching is also case-sensitive and does not trim. The -1 is a filler
        // that is never used as an index, since the slot checks positions only when an icon is
        // expected.
        QTest::newRow("case name")
            << QStringLiteral("arrowUpSquare") << std::optional<Icon>() << -1;
        QTest::newRow("other case") << QStringLiteral("Battery1V") << std::optional<Icon>() << -1;
        QTest::newRow("trailing space")
            << QStringLiteral("bolt.fill ") << std::optional<Icon>() << -1;
        QTest::newRow("empty") << QString() << std::optional<Icon>() << -1;
    }
    void rawValueConversion() {
        QFETCH(QString, text);
        QFETCH(std::optional<Icon>, expected);
        QFETCH(int, ordinal);
        QCOMPARE(iconFromRawValue(text), expected);
        if (expected) {
            QCOMPARE(rawValue(*expected), text);
            QCOMPARE(int(*expected), ordinal);
            QCOMPARE(int(allIcons()[std::size_t(ordinal)]), ordinal);
            // The glyphs are exactly the first 12 positions, so 11 is one and 12, arrowUpSquare,
            // is not.
            QCOMPARE(isGlyph(*expected), ordinal < 12);
        }
    }

    // The raw values are the stored form: each converts back to its own case, and none repeats.
    void everyRawValueRoundTrips() {
        QSet<QString> seen;
        for (const Icon icon : allIcons()) {
            QCOMPARE(iconFromRawValue(rawValue(icon)), std::optional(icon));
            QCOMPARE(decodeIcon(encodeIcon(icon)), std::optional(icon));
            seen.insert(rawValue(icon));
        }
        // A set drops duplicates, so two cases sharing one raw value would leave 51 here.
        QCOMPARE(seen.size(), 52);
        QCOMPARE(allIcons().size(), std::size_t(52));
        QCOMPARE(std::count_if(allIcons().begin(), allIcons().end(), isGlyph), 12);
    }

    void encoding() {
        QCOMPARE(encodeIcon(Icon::battery1V), QByteArray("\"battery1V\""));
        QCOMPARE(encodeIcon(Icon::battery1V).size(), 11);
    }

    void decodingFailures_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("not JSON") << QByteArray("battery1V");
        QTest::newRow("unknown raw value") << QByteArray("\"battery3V\"");
        // A number is not taken as a position, although arrowUpSquare sits at 12.
        QTest::newRow("number") << QByteArray("12");
        QTest::newRow("array") << QByteArray("[\"battery1V\"]");
        // Put between brackets this would be a valid array of two, so a decoder that wraps its
        // input that way has to insist on exactly one element.
        QTest::newRow("two strings") << QByteArray("\"battery1V\",\"battery1H\"");
        QTest::newRow("empty") << QByteArray();
        // Qt's reader takes an unknown escape as the letter; JSON does not.
        QTest::newRow("unknown escape") << QByteArray("\"battery1\\V\"");
        // JSON wants four hex digits after the u; only two stand before the closing quote.
        QTest::newRow("short unicode escape") << QByteArray("\"battery1\\u56\"");
        QTest::newRow("control character") << QByteArray("\"battery1\tV\"");
        // The byte 0xFF never occurs in valid UTF-8, so the text must be refused rather than
        // decoded with a replacement character or with the byte dropped.
        QTest::newRow("not UTF-8") << QByteArray("\"battery1V\xff\"");
        QTest::newRow("unterminated") << QByteArray("\"battery1V");
    }

    void decodingFailures() {
        QFETCH(QByteArray, data);
        QCOMPARE(decodeIcon(data), std::optional<Icon>());
    }

    void strictJsonEscapesStillDecode() {
        // U+0056 is V, so this well-formed escape decodes to battery1V.
        QCOMPARE(decodeIcon("\"battery1\\u0056\""), std::optional(Icon::battery1V));
        // White space around the JSON value is allowed, unlike white space inside the quotes.
        QCOMPARE(decodeIcon(" \"bolt.fill\"\n"), iconFromRawValue("bolt.fill"));
    }

    void availabilityLists() {
        // Eight glyphs are listed by name because the four with a bolt are left out; positions 24
        // through 35, the downward arrows, make up 12 more.
        QCOMPARE(
            DischargingIconsAvailable::shared().list,
            (std::vector<Icon>{Icon::battery1V, Icon::battery1H, Icon::battery2V, Icon::battery2H,
                               Icon::battery2VInverted, Icon::battery2HInverted,
                               Icon::battery2VBlack, Icon::battery2HBlack} +
             cases(24, 35)));
        // Charging offers all glyphs and the upward arrows up to 23, then bolts and outlets from
        // 40. Charged leaves out 12 through 23 and takes 36 through 51 instead, which adds the
        // four arrows to a line.
        QCOMPARE(ChargingIconsAvailable::shared().list, cases(0, 23) + cases(40, 51));
        QCOMPARE(ChargedIconsAvailable::shared().list, cases(0, 11) + cases(36, 51));
        // The sizes follow from the ranges: 8 + 12 = 20, 24 + 12 = 36 and 12 + 16 = 28.
        QCOMPARE(DischargingIconsAvailable::shared().list.size(), std::size_t(20));
        QCOMPARE(ChargingIconsAvailable::shared().list.size(), std::size_t(36));
        QCOMPARE(ChargedIconsAvailable::shared().list.size(), std::size_t(28));
    }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
