#include "ChargeNowImageView.h"

#include <QImage>
#include <QTest>
#include <cmath>

namespace {

constexpr qreal RATIO = 8;
// The ring as drawn in the 28 point frame: 0.45 of a ring 58 points across whose line is 6 wide,
// open at the bottom by 60 degrees. Angles count counter-clockwise from three o'clock.
constexpr double CENTRE = 14;
constexpr double RADIUS = 0.45 * (58 - 6) / 2;
constexpr double LOW_END = 240;
constexpr double HIGH_END = -60;

QImage render(qint64 percent) {
    ChargeNowImageView gauge(percent);
    QImage image(gauge.size() * RATIO, QImage::Format_ARGB32);
    image.setDevicePixelRatio(RATIO);
    image.fill(Qt::transparent);
    gauge.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour on the ring's centre line at the angle.
QColor ringAt(const QImage& image, double degrees) {
    const double radians = degrees * M_PI / 180;
    const QPointF point(CENTRE + RADIUS * std::cos(radians), CENTRE - RADIUS * std::sin(radians));
    return image.pixelColor(int(point.x() * RATIO), int(point.y() * RATIO));
}

// Whether the colour is the expected one, channel by channel within a few steps.
bool near(const QColor& actual, const QColor& expected, int tolerance = 6) {
    return actual.alpha() == 255 && std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

const QColor RED(0xFF, 0x3B, 0x30);
const QColor ORANGE(0xFF, 0x95, 0x00);
const QColor YELLOW(0xFF, 0xCC, 0x00);
const QColor GREEN(0x34, 0xC7, 0x59);

} // namespace

// The charge gauge as drawn: its frame, the ring's tint from the low end to the high end, and
// the two ends, each in its own colour up to the tip of its round cap.
class TestChargeGauge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameAndScale() {
        const ChargeNowImageView gauge(57);
        QCOMPARE(gauge.size(), QSize(28, 28));
        QCOMPARE(gauge.value(), 0.57f);
        // The drawn ring spans 0.45 of its natural 58 points: 26.1 points across.
        const QImage image = render(0);
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, int(CENTRE * RATIO))) > 127) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        QVERIFY(std::abs((right + 1 - left) / RATIO - 26.1) <= 0.25);
    }

    void tint_data() {
        QTest::addColumn<double>("share");
        QTest::addColumn<QColor>("colour");
        // A share of the way from the low end to the high end, away from the marker at the top.
        QTest::newRow("low end") << 0.0 << RED;
        QTest::newRow("a third") << 1.0 / 3 << ORANGE;
        QTest::newRow("two thirds") << 2.0 / 3 << YELLOW;
        QTest::newRow("high end") << 1.0 << GREEN;
    }
    void tint() {
        QFETCH(double, share);
        QFETCH(QColor, colour);
        const QColor actual = ringAt(render(50), LOW_END - 300 * share);
        QVERIFY2(near(actual, colour), qPrintable(actual.name() + " " + colour.name()));
    }

    // From the low end clockwise over the top to the high end the hue only grows, from red
    // through orange and yellow to green, with no jump back.
    void tintRunsOneWay() {
        const QImage image = render(50);
        int previous = -1;
        for (double degrees = LOW_END; degrees >= HIGH_END; degrees -= 2) {
            if (std::abs(degrees - 90) < 24) {
                continue; // the marker
            }
            const int hue = ringAt(image, degrees).hslHue();
            QVERIFY2(hue >= previous && hue <= GREEN.hslHue() + 2,
                     qPrintable(QStringLiteral("%1 degrees: hue %2 after %3")
                                    .arg(degrees)
                                    .arg(hue)
                                    .arg(previous)));
            previous = hue;
        }
    }

    // The round caps reach past the ends into the opening; each keeps the colour of its end,
    // whatever the value.
    void capsKeepTheirEndsColour_data() {
        QTest::addColumn<qint64>("percent");
        QTest::newRow("0") << qint64(0);
        QTest::newRow("50") << qint64(50);
    }
    void capsKeepTheirEndsColour() {
        QFETCH(qint64, percent);
        const QImage image = render(percent);
        for (const double past : {0.0, 2.0, 4.0}) {
            const QColor high = ringAt(image, HIGH_END - past);
            QVERIFY2(
                near(high, GREEN),
                qPrintable(QStringLiteral("%1 past the high end: %2").arg(past).arg(high.name())));
            if (percent != 0) { // the marker sits on the low end at 0
                const QColor low = ringAt(image, LOW_END + past);
                QVERIFY2(near(low, RED),
                         qPrintable(
                             QStringLiteral("%1 past the low end: %2").arg(past).arg(low.name())));
            }
        }
        // The opening itself stays empty.
        QCOMPARE(ringAt(image, 270).alpha(), 0);
    }
};

QTEST_MAIN(TestChargeGauge)
#include "tst_chargegauge.moc"
