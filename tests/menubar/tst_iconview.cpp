/*
 * Checks what an IconView draws for a given icon, charge and status. Most tests build a view, cast
 * its content() to a concrete drawable type and compare what that object reports; drawnAs turns
 * the type into a string so that one table can cover glyphs and symbols alike. The drawing test
 * then paints the view into a transparent image and judges it by the alpha of its pixels. Views
 * are built inside the tests, so no state passes from one row to the next. A last test covers the
 * charge an icon shows when none is known.
 */
#include "BatteryData.h"
#include "HorzBattery1View.h"
#include "HorzBattery1WithBoltView.h"
#include "HorzBattery2View.h"
#include "HorzBattery2WithBoltView.h"
#include "IconCharge.h"
#include "IconView.h"
#include "PlainBatteryGlyph.h"
#include "SymbolView.h"
#include "TemplateImage.h"
#include "VertBattery1View.h"
#include "VertBattery2View.h"

#include <QPainter>
#include <QTest>

namespace {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a style added later. A value that matches no case ends at "?", which no table row expects.
QString styleName(BatteryStyle style) {
    switch (style) {
    case BatteryStyle::normal:
        return QStringLiteral("normal");
    case BatteryStyle::inverted:
        return QStringLiteral("inverted");
    case BatteryStyle::black:
        return QStringLiteral("black");
    }
    return QStringLiteral("?");
}

// What an icon is drawn as, in words: the glyph view with its style, or the symbol's name.
QString drawnAs(const Drawable& content) {
    // Joins type and style with a single space, as in "HorzBattery2View black". The rows of
    // everyIconDraws_data are compared with this text character by character, so the two must
    // change together.
    const auto styled = [](const char* view, BatteryStyle style) {
        return QLatin1String(view) + QLatin1Char(' ') + styleName(style);
    };
    // A pointer cast gives null on a mismatch, so control falls through to the next type. The
    // first match wins: a view type that derived from another one listed here would have to be
    // tested before its base.
    if (dynamic_cast<const VertBattery1View*>(&content)) {
        return QStringLiteral("VertBattery1View");
    }
    if (dynamic_cast<const HorzBattery1View*>(&content)) {
        return QStringLiteral("HorzBattery1View");
    }
    if (dynamic_cast<const HorzBattery1WithBoltView*>(&content)) {
        return QStringLiteral("HorzBattery1WithBoltView");
    }
    if (const auto* glyph = dynamic_cast<const VertBattery2View*>(&content)) {
        return styled("VertBattery2View", glyph->style());
    }
    if (const auto* glyph = dynamic_cast<const HorzBattery2View*>(&content)) {
        return styled("HorzBattery2View", glyph->style());
    }
    if (const auto* glyph = dynamic_cast<const HorzBattery2WithBoltView*>(&content)) {
        // The style is read from the battery wrapped by the bolt view. This is a reference cast,
        // so a wrapped battery of another type throws std::bad_cast instead of ending at "?".
        return styled("HorzBattery2WithBoltView",
                      dynamic_cast<const HorzBattery2View&>(glyph->battery()).style());
    }
    if (const auto* symbol = dynamic_cast<const SymbolView*>(&content)) {
        // The "symbol" prefix is also what everyIconDraws looks for when it decides whether to
        // check the size.
        return QStringLiteral("symbol ") + symbol->name();
    }
    return QStringLiteral("?");
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestIconView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows pin both conditions of the tint: a charge of at most 10 and a discharging battery.
    // The test casts by reference, so a row may only name an icon drawn as a PlainBatteryGlyph.
    void lowChargeTint_data() {
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<double>("charge");
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<bool>("red");
        QTest::newRow("10 discharging")
            << Icon::battery1V << 10.0 << BatteryChargingStatus::discharging << true;
        QTest::newRow("0 discharging")
            << Icon::battery2HBlack << 0.0 << BatteryChargingStatus::discharging << true;
        // Half a percent above the limit is already untinted, so the charge must not be rounded or
        // truncated to 10 before it is compared.
        QTest::newRow("10.5 discharging")
            << Icon::battery1V << 10.5 << BatteryChargingStatus::discharging << false;
        // Same icon and charge as the first row, so the status alone turns the tint off.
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
        // Untinted means an empty optional, not some default colour: the glyph is then left to be
        // drawn in the colour passed to draw.
        QCOMPARE(glyph.insideColor(), red ? std::optional(IconView::LOW_CHARGE_RED) : std::nullopt);
        // The tint is for the inside only; the border has no colour of its own even in the red
        // rows.
        QCOMPARE(glyph.borderColor(), std::optional<QColor>());
        // The charge reaches the glyph unrounded, so 10.5 is still 10.5 here.
        QCOMPARE(glyph.percent(), charge);
    }

    // The glyphs with a bolt have no colours of their own, and symbols ignore charge and status.
    void boltGlyphsAndSymbolsAreNeverTinted() {
        // A charge of 5 while discharging would turn a plain glyph red, so this is the case in
        // which a tint would show.
        const IconView bolted(Icon::battery2HBlackWithBolt, 5, BatteryChargingStatus::discharging);
        QVERIFY(!dynamic_cast<const PlainBatteryGlyph*>(&bolted.content()));
        // At a charge of 3 the first status would tint a plain glyph and the second would not; the
        // symbol must come out the same for both.
        for (const auto status :
             {BatteryChargingStatus::discharging, BatteryChargingStatus::charged}) {
            const IconView symbol(Icon::bolt, 3, status);
            const auto& view = dynamic_cast<const SymbolView&>(symbol.content());
            QCOMPARE(view.name(), QStringLiteral("bolt"));
            QCOMPARE(symbol.size(), QSizeF(16.5, 16.5));
            // On the 0 to 255 alpha scale 0.875 is 223.125, which is where the 223 in
            // everyIconDraws comes from.
            QCOMPARE(view.opacity(), 0.875);
        }
    }

    // The table is written out by hand and not derived from the enum, so a new icon is only tested
    // once it gets a row. Row names repeat the enumerators, so a failure names its icon.
    void everyIconDraws_data() {
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("battery1V") << Icon::battery1V << QStringLiteral("VertBattery1View");
        QTest::newRow("battery1H") << Icon::battery1H << QStringLiteral("HorzBattery1View");
        QTest::newRow("battery1HWithBolt")
            << Icon::battery1HWithBolt << QStringLiteral("HorzBattery1WithBoltView");
        // From here on the glyphs carry a style, which is part of the expected text; the battery1
        // glyphs above have none.
        QTest::newRow("battery2V") << Icon::battery2V << QStringLiteral("VertBattery2View normal");
        QTest::newRow("battery2H") << Icon::battery2H << QStringLiteral("HorzBattery2View normal");
        QTest::newRow("battery2HWithBolt")
            << Icon::battery2HWithBolt << QStringLiteral("HorzBattery2WithBoltView normal");
        QTest::newRow("battery2VInverted")
            << Icon::battery2VInverted << QStringLiteral("VertBattery2View inverted");
        QTest::newRow("battery2HInverted")
            << Icon::battery2HInverted << QStringLiteral("HorzBattery2View inverted");
        QTest::newRow("battery2HInvertedWithBolt")
            << Icon::battery2HInvertedWithBolt
            << QStringLiteral("HorzBattery2WithBoltView inverted");
        QTest::newRow("battery2VBlack")
            << Icon::battery2VBlack << QStringLiteral("VertBattery2View black");
        QTest::newRow("battery2HBlack")
            << Icon::battery2HBlack << QStringLiteral("HorzBattery2View black");
        QTest::newRow("battery2HBlackWithBolt")
            << Icon::battery2HBlackWithBolt << QStringLiteral("HorzBattery2WithBoltView black");
        // A symbol's name is the enumerator split before each capital, lowercased and joined with
        // dots: arrowUpSquareFill gives arrow, up, square, fill and so "arrow.up.square.fill".
        QTest::newRow("arrowUpSquare")
            << Icon::arrowUpSquare << QStringLiteral("symbol arrow.up.square");
        QTest::newRow("arrowUpSquareFill")
            << Icon::arrowUpSquareFill << QStringLiteral("symbol arrow.up.square.fill");
        QTest::newRow("arrowUpCircle")
            << Icon::arrowUpCircle << QStringLiteral("symbol arrow.up.circle");
        QTest::newRow("arrowUpCircleFill")
            << Icon::arrowUpCircleFill << QStringLiteral("symbol arrow.up.circle.fill");
        QTest::newRow("arrowshapeUpCircle")
            << Icon::arrowshapeUpCircle << QStringLiteral("symbol arrowshape.up.circle");
        QTest::newRow("arrowshapeUpCircleFill")
            << Icon::arrowshapeUpCircleFill << QStringLiteral("symbol arrowshape.up.circle.fill");
        QTest::newRow("arrowshapeUp")
            << Icon::arrowshapeUp << QStringLiteral("symbol arrowshape.up");
        QTest::newRow("arrowshapeUpFill")
            << Icon::arrowshapeUpFill << QStringLiteral("symbol arrowshape.up.fill");
        QTest::newRow("arrowtriangleUpCircle")
            << Icon::arrowtriangleUpCircle << QStringLiteral("symbol arrowtriangle.up.circle");
        QTest::newRow("arrowtriangleUpCircleFill")
            << Icon::arrowtriangleUpCircleFill
            << QStringLiteral("symbol arrowtriangle.up.circle.fill");
        QTest::newRow("arrowtriangleUpSquare")
            << Icon::arrowtriangleUpSquare << QStringLiteral("symbol arrowtriangle.up.square");
        QTest::newRow("arrowtriangleUpSquareFill")
            << Icon::arrowtriangleUpSquareFill
            << QStringLiteral("symbol arrowtriangle.up.square.fill");
        QTest::newRow("arrowDownSquare")
            << Icon::arrowDownSquare << QStringLiteral("symbol arrow.down.square");
        QTest::newRow("arrowDownSquareFill")
            << Icon::arrowDownSquareFill << QStringLiteral("symbol arrow.down.square.fill");
        QTest::newRow("arrowDownCircle")
            << Icon::arrowDownCircle << QStringLiteral("symbol arrow.down.circle");
        QTest::newRow("arrowDownCircleFill")
            << Icon::arrowDownCircleFill << QStringLiteral("symbol arrow.down.circle.fill");
        QTest::newRow("arrowshapeDownCircle")
            << Icon::arrowshapeDownCircle << QStringLiteral("symbol arrowshape.down.circle");
        QTest::newRow("arrowshapeDownCircleFill")
            << Icon::arrowshapeDownCircleFill
            << QStringLiteral("symbol arrowshape.down.circle.fill");
        QTest::newRow("arrowshapeDown")
            << Icon::arrowshapeDown << QStringLiteral("symbol arrowshape.down");
        QTest::newRow("arrowshapeDownFill")
            << Icon::arrowshapeDownFill << QStringLiteral("symbol arrowshape.down.fill");
        QTest::newRow("arrowtriangleDownCircle")
            << Icon::arrowtriangleDownCircle << QStringLiteral("symbol arrowtriangle.down.circle");
        QTest::newRow("arrowtriangleDownCircleFill")
            << Icon::arrowtriangleDownCircleFill
            << QStringLiteral("symbol arrowtriangle.down.circle.fill");
        QTest::newRow("arrowtriangleDownSquare")
            << Icon::arrowtriangleDownSquare << QStringLiteral("symbol arrowtriangle.down.square");
        QTest::newRow("arrowtriangleDownSquareFill")
            << Icon::arrowtriangleDownSquareFill
            << QStringLiteral("symbol arrowtriangle.down.square.fill");
        QTest::newRow("arrowUpToLineCircle")
            << Icon::arrowUpToLineCircle << QStringLiteral("symbol arrow.up.to.line.circle");
        QTest::newRow("arrowUpToLineCircleFill")
            << Icon::arrowUpToLineCircleFill
            << QStringLiteral("symbol arrow.up.to.line.circle.fill");
        QTest::newRow("arrowUpToLineSquare")
            << Icon::arrowUpToLineSquare << QStringLiteral("symbol arrow.up.to.line.square");
        QTest::newRow("arrowUpToLineSquareFill")
            << Icon::arrowUpToLineSquareFill
            << QStringLiteral("symbol arrow.up.to.line.square.fill");
        QTest::newRow("bolt") << Icon::bolt << QStringLiteral("symbol bolt");
        QTest::newRow("boltFill") << Icon::boltFill << QStringLiteral("symbol bolt.fill");
        QTest::newRow("boltCircle") << Icon::boltCircle << QStringLiteral("symbol bolt.circle");
        QTest::newRow("boltCircleFill")
            << Icon::boltCircleFill << QStringLiteral("symbol bolt.circle.fill");
        QTest::newRow("boltSquare") << Icon::boltSquare << QStringLiteral("symbol bolt.square");
        QTest::newRow("boltSquareFill")
            << Icon::boltSquareFill << QStringLiteral("symbol bolt.square.fill");
        // The single letter counts as a word of its own, so poweroutletTypeAFill ends in
        // ".a.fill".
        QTest::newRow("poweroutletTypeA")
            << Icon::poweroutletTypeA << QStringLiteral("symbol poweroutlet.type.a");
        QTest::newRow("poweroutletTypeAFill")
            << Icon::poweroutletTypeAFill << QStringLiteral("symbol poweroutlet.type.a.fill");
        QTest::newRow("poweroutletTypeC")
            << Icon::poweroutletTypeC << QStringLiteral("symbol poweroutlet.type.c");
        QTest::newRow("poweroutletTypeCFill")
            << Icon::poweroutletTypeCFill << QStringLiteral("symbol poweroutlet.type.c.fill");
        QTest::newRow("poweroutletTypeG")
            << Icon::poweroutletTypeG << QStringLiteral("symbol poweroutlet.type.g");
        QTest::newRow("poweroutletTypeGFill")
            << Icon::poweroutletTypeGFill << QStringLiteral("symbol poweroutlet.type.g.fill");
    }
    // Each icon is drawn as its row says and puts a real picture on the bar, at most at 0.875
    // opacity: the symbols in full, the glyphs in their more opaque layer, the bolts' bolt.
    void everyIconDraws() {
        QFETCH(Icon, icon);
        QFETCH(QString, drawn);
        // Charging at 50 keeps the red tint out on two counts, so one table can serve tinted and
        // untinted kinds of icon.
        const IconView view(icon, 50, BatteryChargingStatus::charging);
        QCOMPARE(drawnAs(view.content()), drawn);
        if (drawn.startsWith(QLatin1String("symbol"))) {
            QCOMPARE(view.size(), QSizeF(16.5, 16.5));
        }
        // Four pixels to a point give the thin strokes room to cover whole pixels; at a lower
        // scale, smoothing could keep the strongest alpha below the expected value.
        QImage image = TemplateImage::transparentImage(view.size(), 4);
        {
            // The inner block ends the painter's life, and with it the painting, before the pixels
            // are read below.
            QPainter painter(&image);
            view.draw(painter, QPointF(0, 0), {Qt::black});
        }
        int covered = 0;
        int strongest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // Only pixels above about a quarter of full alpha count, so faint smoothed edges
                // cannot pass for a picture.
                covered += alpha > 64 ? 1 : 0;
                // Paler layers are allowed, so only the maximum is kept and compared.
                strongest = std::max(strongest, alpha);
            }
        }
        // More than a twentieth of the image must be covered: at 60 by 60 pixels that is more than
        // 180. A blank or nearly blank picture fails, and the count is printed.
        QVERIFY2(covered > image.width() * image.height() / 20,
                 qPrintable(QString::number(covered)));
        // Values from 222 to 224 pass, which leaves room for rounding. The check works both ways:
        // a picture drawn at full opacity (255) fails just as a too faint one does.
        QVERIFY2(std::abs(strongest - 223) <= 1, qPrintable(QString::number(strongest)));
    }

    // A new BatteryData has no charge, and the icon then stands at half. Once a charge is set it
    // is passed on unchanged, even a low one.
    void iconChargeIsHalfWhenUnknown() {
        BatteryData data;
        QCOMPARE(iconCharge(data), 50.0);
        data.setCharge(7);
        QCOMPARE(iconCharge(data), 7.0);
    }
};

// Supplies main with the application object that painting and fonts rely on. The class is declared
// in a .cpp file, so its moc output has to be included here for the slots to be found.
QTEST_MAIN(TestIconView)
#include "tst_iconview.moc"
