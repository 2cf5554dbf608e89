/*
 * Checks the menu bar battery drawings in two ways: by the rectangles a glyph reports, and by
 * painting it into a transparent image and reading single pixels back. Images are made at 4 device
 * pixels per point, so coordinates in points are multiplied by 4 before a pixel is read. Where
 * fill and outline have to be told apart, each is given its own colour or the outline is drawn
 * alone.
 */
#include "HorzBattery1View.h"
#include "HorzBattery2View.h"
#include "HorzBattery2WithBoltView.h"
#include "TemplateImage.h"
#include "VertBattery1View.h"
#include "VertBattery2View.h"

#include <QPainter>
#include <QTest>
#include <functional>

using GlyphFactory = std::function<std::unique_ptr<PlainBatteryGlyph>(double percent)>;
Q_DECLARE_METATYPE(GlyphFactory)

namespace {

QImage render(const Drawable& glyph, const QColor& color, qreal ratio = 4) {
    QImage image = TemplateImage::transparentImage(glyph.size(), ratio);
    QPainter painter(&image);
    glyph.draw(painter, QPointF(0, 0), {color});
    return image;
}

int alphaAt(const QImage& image, const QPointF& point) {
    // Takes points, scales them to device pixels and truncates: at ratio 4, x = 0.3 becomes 1.2
    // and reads pixel column 1.
    const qreal ratio = image.devicePixelRatio();
    return qAlpha(image.pixel(int(point.x() * ratio), int(point.y() * ratio)));
}

} // namespace

class TestBatteryGlyphs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fillGeometry_data() {
        QTest::addColumn<GlyphFactory>("make");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QRectF>("fill");
        const GlyphFactory vert1 = [](double p) {
            return std::make_unique<VertBattery1View>(p);
        };
        const GlyphFactory horz1 = [](double p) {
            return std::make_unique<HorzBattery1View>(p);
        };
        const GlyphFactory vert2 = [](double p) {
            return std::make_unique<VertBattery2View>(p, BatteryStyle::normal,
                                                      VertBatt2BorderThickness::min);
        };
        const GlyphFactory horz2Mid = [](double p) {
            return std::make_unique<HorzBattery2View>(p, BatteryStyle::normal,
                                                      HorzBatt2BorderThickness::mid);
        };
        const GlyphFactory horz2Max = [](double p) {
            return std::make_unique<HorzBattery2View>(p, BatteryStyle::black,
                                                      HorzBatt2BorderThickness::max);
        };
        // The vertical outlines are 10 x 18, the first horizontal one 24 x 12, the second 23 x 12.
        QTest::newRow("vert1 0") << vert1 << 0.0 << QRectF(2, 16, 6, 0);
        // The fill rises from the bottom, whose y stays at 16: 50% of the interior height of 12 is
        // 6, so the top moves to 16 - 6 = 10.
        QTest::newRow("vert1 50") << vert1 << 50.0 << QRectF(2, 10, 6, 6);
        QTest::newRow("vert1 100") << vert1 << 100.0 << QRectF(2, 4, 6, 12);
        QTest::newRow("horz1 0") << horz1 << 0.0 << QRectF(2, 2, 0, 8);
        // Horizontally the left edge stays and the width grows: 50% of 18 is 9.
        QTest::newRow("horz1 50") << horz1 << 50.0 << QRectF(2, 2, 9, 8);
        QTest::newRow("horz1 100") << horz1 << 100.0 << QRectF(2, 2, 18, 8);
        QTest::newRow("vert2 50") << vert2 << 50.0 << QRectF(2, 10, 6, 6);
        QTest::newRow("vert2 100") << vert2 << 100.0 << QRectF(2, 4, 6, 12);
        QTest::newRow("horz2 mid 0") << horz2Mid << 0.0 << QRectF(2.5, 2.5, 0, 7);
        QTest::newRow("horz2 mid 50") << horz2Mid << 50.0 << QRectF(2.5, 2.5, 8, 7);
        QTest::newRow("horz2 mid 100") << horz2Mid << 100.0 << QRectF(2.5, 2.5, 16, 7);
        // The thickest border takes half a point more from top and bottom, so the height falls
        // from 7 to 6 while the width stays 16.
        QTest::newRow("horz2 max 100") << horz2Max << 100.0 << QRectF(2.5, 3, 16, 6);
    }
    // The fill sits in the outline's interior, clear of its stroke: the outline drawn alone leaves
    // the whole fill rectangle transparent.
    void fillGeometry() {
        QFETCH(GlyphFactory, make);
        QFETCH(double, percent);
        QFETCH(QRectF, fill);
        const auto glyph = make(percent);
        QCOMPARE(glyph->fillRect(), fill);

        // The interior is taken from a full glyph, because the fill of the row itself may be
        // empty, as at 0%.
        const auto full = make(100);
        const QRectF interior = full->fillRect();
        QImage outline = TemplateImage::transparentImage(full->size(), 4);
        {
            QPainter painter(&outline);
            TemplateImage::draw(painter, full->geometry().outlineImage,
                                QRectF(QPointF(0, 0), full->size()), Qt::black);
        }
        // The right and bottom edges lie just outside the rectangle, so those corners step back by
        // 0.25, one pixel at ratio 4. A right edge at 8 would read column 32; 7.75 reads 31, the
        // last one inside.
        for (const QPointF& corner : {interior.topLeft(), interior.topRight() - QPointF(0.25, 0),
                                      interior.bottomLeft() - QPointF(0, 0.25),
                                      interior.bottomRight() - QPointF(0.25, 0.25)}) {
            QCOMPARE(alphaAt(outline, corner), 0);
        }
        // And the stroke is just outside it.
        QVERIFY(alphaAt(outline, QPointF(0.3, interior.center().y())) > 0);
    }

    void opacities_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("outline");
        QTest::addColumn<double>("fill");
        QTest::newRow("normal") << int(BatteryStyle::normal) << 0.5 << 0.875;
        QTest::newRow("inverted") << int(BatteryStyle::inverted) << 0.875 << 0.5;
        QTest::newRow("black") << int(BatteryStyle::black) << 0.875 << 0.875;
    }
    // Measured on the drawn pixels, with the outline and the fill each in a colour of its own.
    void opacities() {
        QFETCH(int, style);
        QFETCH(double, outline);
        QFETCH(double, fill);
        // Filled to 100% so that the sampled point lies in the fill. The first colour paints the
        // outline and the second the fill.
        const VertBattery2View glyph(100, BatteryStyle(style), VertBatt2BorderThickness::mid,
                                     QColor(Qt::blue), QColor(Qt::red));
        const QImage image = render(glyph, Qt::black);
        const QRgb fillPixel = image.pixel(5 * 4, 10 * 4);
        // The colour channel is expected to be scaled by the opacity just like alpha: 255 * 0.875
        // = 223.125 gives 223 for both. The tolerance of 1 absorbs rounding, as with 0.5, where
        // 127.5 may land on either side.
        QVERIFY(std::abs(qRed(fillPixel) - qRound(255 * fill)) <= 1);
        QVERIFY(std::abs(qAlpha(fillPixel) - qRound(255 * fill)) <= 1);
        const QRgb edgePixel = image.pixel(qRound(0.5 * 4), 10 * 4);
        QVERIFY(std::abs(qBlue(edgePixel) - qRound(255 * outline)) <= 1);
        QCOMPARE(qRed(edgePixel), 0);
    }

    void zeroPercentDrawsOnlyTheOutline() {
        const HorzBattery1View glyph(0, std::nullopt, QColor(Qt::red));
        const QImage image = render(glyph, Qt::black);
        // The outline is drawn in black, which has no red, so any red found would come from the
        // fill.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(qRed(image.pixel(x, y)), 0);
            }
        }
    }

    // Around the bolt the battery is erased; away from it the fill is kept.
    void boltIsCutIntoTheBattery() {
        const HorzBattery2WithBoltView glyph(100, BatteryStyle::black);
        QCOMPARE(glyph.size(), QSizeF(23, 14));
        QCOMPARE(glyph.boltRect().center() - glyph.maskRect().center(), QPointF(0, 0));
        QCOMPARE(glyph.boltRect().center(), QPointF(12.5, 6.5));
        const QImage image = render(glyph, Qt::black);
        const QRectF bolt = glyph.boltRect();
        // Left of the bolt's lower point, inside the halo of the mask: neither fill nor bolt.
        QCOMPARE(alphaAt(image, bolt.topLeft() + QPointF(2.4, 11.5)), 0);
        // The black style fills at 0.875, an alpha of about 223, so the limit of 200 tells kept
        // fill from erased.
        QVERIFY(alphaAt(image, glyph.batteryRect().topLeft() + QPointF(4, 6)) > 200);
    }

    void thicknessRawValues() {
        // The prefix is part of the raw value and each type has its own set: 150 is the thickest
        // horizontal border but names no vertical one.
        QCOMPARE(horzBatt2BorderThicknessFromRawValue(QStringLiteral("horzBatt2Border.150")),
                 std::optional(HorzBatt2BorderThickness::max));
        QCOMPARE(vertBatt2BorderThicknessFromRawValue(QStringLiteral("vertBatt2Border.150")),
                 std::optional<VertBatt2BorderThickness>());
    }
};

QTEST_MAIN(TestBatteryGlyphs)
#include "tst_batteryglyphs.moc"
