#include "BatteryData.h"
#include "IconCharge.h"
#include "IconView.h"
#include "PlainBatteryGlyph.h"
#include "SymbolView.h"

#include <QTest>

class TestIconView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lowChargeTint_data() {
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<double>("charge");
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<bool>("red");
        QTest::newRow("10 discharging")
            << Icon::battery1V << 10.0 << BatteryChargingStatus::discharging << true;
        QTest::newRow("0 discharging")
            << Icon::battery2HBlack << 0.0 << BatteryChargingStatus::discharging << true;
        QTest::newRow("10.5 discharging")
            << Icon::battery1V << 10.5 << BatteryChargingStatus::discharging << false;
        QTest::newRow("10 charging")
            << Icon::battery1V << 10.0 << BatteryChargingStatus::charging << false;
        QTest::newRow("10 unknown")
            << Icon::battery2V << 10.0 << BatteryChargingStatus::unknown << false;
    }
    void lowChargeTint() {
        QFETCH(Icon, icon);
        QFETCH(double, charge);
        QFETCH(BatteryChargingStatus, status);
        QFETCH(bool, red);
        const IconView view(icon, charge, status);
        const auto& glyph = dynamic_cast<const PlainBatteryGlyph&>(view.content());
        QCOMPARE(glyph.insideColor(), red ? std::optional(IconView::LOW_CHARGE_RED) : std::nullopt);
        QCOMPARE(glyph.borderColor(), std::optional<QColor>());
        QCOMPARE(glyph.percent(), charge);
    }

    // The glyphs with a bolt have no colours of their own, and symbols ignore charge and status.
    void boltGlyphsAndSymbolsAreNeverTinted() {
        const IconView bolted(Icon::battery2HBlackWithBolt, 5, BatteryChargingStatus::discharging);
        QVERIFY(!dynamic_cast<const PlainBatteryGlyph*>(&bolted.content()));
        for (const auto status :
             {BatteryChargingStatus::discharging, BatteryChargingStatus::charged}) {
            const IconView symbol(Icon::bolt, 3, status);
            const auto& view = dynamic_cast<const SymbolView&>(symbol.content());
            QCOMPARE(view.name(), QStringLiteral("bolt"));
            QCOMPARE(symbol.size(), QSizeF(16.5, 16.5));
            QCOMPARE(view.opacity(), 0.875);
        }
    }

    void iconChargeIsHalfWhenUnknown() {
        BatteryData data;
        QCOMPARE(iconCharge(data), 50.0);
        data.setCharge(7);
        QCOMPARE(iconCharge(data), 7.0);
    }
};

QTEST_MAIN(TestIconView)
#include "tst_iconview.moc"
