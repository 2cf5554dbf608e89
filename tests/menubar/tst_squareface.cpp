#include "EmbeddedFonts.h"
#include "MeasuredFont.h"
#include "SquareFace.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

namespace {

// The same face found through the font database, as a QFont draws it.
MeasuredFont databaseFont(int pixelSize) {
    QFont font(EmbeddedFonts::boldFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    return MeasuredFont(font);
}

// Every kind of text a square shows: charges with and without their sign, times, the short
// times of a small square, and the unknown ones.
const QStringList TEXTS{"0",    "1",    "5",     "37",    "80",   "100",  "37%", "100%",
                        "4:29", "0:07", "12:08", "10:59", "?:??", "??",   "?",   "4h",
                        "29m",  "11h",  "7m",    "88%",   "1:11", "9:46", "23",  "64%"};

QString rect(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The squares' face read straight from its file measures and draws as the font database's does.
class TestSquareFace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every size the squares lay out a text at, from the small squares' least to the large
    // squares' greatest.
    void measures_data() {
        QTest::addColumn<int>("pixelSize");
        for (int size = 2; size <= 22; ++size) {
            QTest::addRow("%d px", size) << size;
        }
    }

    void measures() {
        QFETCH(int, pixelSize);
        const SquareFace face(pixelSize);
        const MeasuredFont reference = databaseFont(pixelSize);
        QStringList wrong;
        for (const QString& text : TEXTS) {
            const qreal advance = face.horizontalAdvance(text);
            if (advance != reference.horizontalAdvance(text)) {
                wrong << QStringLiteral("%1 advances %2, not %3")
                             .arg(text)
                             .arg(advance)
                             .arg(reference.horizontalAdvance(text));
            }
            const QRectF ink = face.tightBoundingRect(text);
            if (ink != reference.tightBoundingRect(text)) {
                wrong << QStringLiteral("%1 inks %2, not %3")
                             .arg(text, rect(ink), rect(reference.tightBoundingRect(text)));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // At every pixel ratio of the square sizes, narrowed or not, from a point between pixels, at
    // the squares' text opacity.
    void pictures_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("squarePixels");
        QTest::addColumn<double>("squeeze");
        for (const int square : {22, 24, 32, 44, 48, 64}) {
            for (const int size : {9, 10, 11, 12, 13}) {
                for (const double squeeze : {1.0, 0.93, 0.8}) {
                    QTest::addRow("%d px in %d, %.2f", size, square, squeeze)
                        << size << square << squeeze;
                }
            }
        }
        for (const int size : {8, 10, 12, 14}) {
            for (const double squeeze : {1.0, 0.87}) {
                QTest::addRow("%d px alone, %.2f", size, squeeze) << size << 16 << squeeze;
            }
        }
    }

    void pictures() {
        QFETCH(int, pixelSize);
        QFETCH(int, squarePixels);
        QFETCH(double, squeeze);
        const SquareFace face(pixelSize);
        const MeasuredFont reference = databaseFont(pixelSize);
        const qreal ratio = squarePixels < 22 ? 1.0 : squarePixels / 22.0;
        const auto drawn = [&](const QString& text, bool fromFile) {
            QImage image(squarePixels * 2, squarePixels, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setPen(Qt::white);
            painter.setOpacity(0.875);
            painter.translate(QPointF(squarePixels / ratio, squarePixels / ratio / 2 + 0.3));
            painter.scale(squeeze, 1.0);
            const QRectF ink = reference.tightBoundingRect(text);
            const QPointF origin =
                -QPointF(reference.horizontalAdvance(text) / 2, ink.center().y());
            if (fromFile) {
                face.draw(painter, origin, text);
            } else {
                painter.setFont(reference.fontFor(text));
                painter.drawText(origin, text);
            }
            painter.end();
            return image;
        };
        QStringList wrong;
        for (const QString& text : TEXTS) {
            if (drawn(text, true) != drawn(text, false)) {
                wrong << text;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    }
};

int main(int argc, char* argv[]) {
    // The suite runs this test twice: with the test fonts alone, and with the machine's own font
    // configuration (Debian's desktops hint slightly, where the test fonts hint in full).
    if (const QByteArray config = qgetenv("PELLUM_TEST_DESKTOP_FONTCONFIG"); !config.isEmpty()) {
        qputenv("FONTCONFIG_FILE", config);
    }
    QGuiApplication application(argc, argv);
    TestSquareFace test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_squareface.moc"
