#include "ChargedIconsAvailable.h"
#include "ChargingIconsAvailable.h"
#include "DischargingIconsAvailable.h"
#include "Icon.h"

#include <QTest>

namespace {

std::vector<Icon> cases(int first, int last) {
    std::vector<Icon> icons;
    for (int index = first; index <= last; ++index) {
        icons.push_back(static_cast<Icon>(index));
    }
    return icons;
}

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
        QTest::newRow("symbol") << QStringLiteral("arrow.up.square")
                                << std::optional(Icon::arrowUpSquare);
        QTest::newRow("glyph") << QStringLiteral("battery2HBlackWithBolt")
                               << std::optional(Icon::battery2HBlackWithBolt);
        QTest::newRow("last") << QStringLiteral("poweroutlet.type.g.fill")
                              << std::optional(Icon::poweroutletTypeGFill);
        QTest::newRow("case name") << QStringLiteral("arrowUpSquare") << std::optional<Icon>();
        QTest::newRow("other case") << QStringLiteral("Battery1V") << std::optional<Icon>();
        QTest::newRow("empty") << QString() << std::optional<Icon>();
    }
    void rawValueConversion() {
        QFETCH(QString, text);
        QFETCH(std::optional<Icon>, expected);
        QCOMPARE(iconFromRawValue(text), expected);
    }

    // The raw values are the stored form: each converts back to its own case, and none repeats.
    void everyRawValueRoundTrips() {
        QSet<QString> seen;
        for (const Icon icon : allIcons()) {
            QCOMPARE(iconFromRawValue(rawValue(icon)), std::optional(icon));
            QCOMPARE(decodeIcon(encodeIcon(icon)), std::optional(icon));
            seen.insert(rawValue(icon));
        }
        QCOMPARE(seen.size(), ICON_COUNT);
        QCOMPARE(rawValue(static_cast<Icon>(12)), QStringLiteral("arrow.up.square"));
        QCOMPARE(rawValue(static_cast<Icon>(36)), QStringLiteral("arrow.up.to.line.circle"));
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
        QTest::newRow("number") << QByteArray("12");
        QTest::newRow("array") << QByteArray("[\"battery1V\"]");
        QTest::newRow("two strings") << QByteArray("\"battery1V\",\"battery1H\"");
        QTest::newRow("empty") << QByteArray();
        // Qt's reader takes an unknown escape as the letter; JSON does not.
        QTest::newRow("unknown escape") << QByteArray("\"battery1\\V\"");
        QTest::newRow("short unicode escape") << QByteArray("\"battery1\\u56\"");
        QTest::newRow("control character") << QByteArray("\"battery1\tV\"");
        QTest::newRow("not UTF-8") << QByteArray("\"battery1V\xff\"");
        QTest::newRow("unterminated") << QByteArray("\"battery1V");
    }

    void decodingFailures() {
        QFETCH(QByteArray, data);
        QCOMPARE(decodeIcon(data), std::optional<Icon>());
    }

    void strictJsonEscapesStillDecode() {
        QCOMPARE(decodeIcon("\"battery1\\u0056\""), std::optional(Icon::battery1V));
        QCOMPARE(decodeIcon(" \"bolt.fill\"\n"), iconFromRawValue("bolt.fill"));
    }

    void availabilityLists() {
        QCOMPARE(
            DischargingIconsAvailable::shared().list,
            (std::vector<Icon>{Icon::battery1V, Icon::battery1H, Icon::battery2V, Icon::battery2H,
                               Icon::battery2VInverted, Icon::battery2HInverted,
                               Icon::battery2VBlack, Icon::battery2HBlack} +
             cases(24, 35)));
        QCOMPARE(ChargingIconsAvailable::shared().list, cases(0, 23) + cases(40, 51));
        QCOMPARE(ChargedIconsAvailable::shared().list, cases(0, 11) + cases(36, 51));
        QCOMPARE(DischargingIconsAvailable::shared().list.size(), std::size_t(20));
        QCOMPARE(ChargingIconsAvailable::shared().list.size(), std::size_t(36));
        QCOMPARE(ChargedIconsAvailable::shared().list.size(), std::size_t(28));
    }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
