#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "EmbeddedFonts.h"
#include "IconView.h"
#include "MenuBarBatteryFaultView.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuBarSquareIcon.h"
#include "MenuBarSymbolicIcon.h"
#include "SettingsData.h"
#include "TemplateImage.h"
#include "TestPreferences.h"

#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

const QColor DARK_BAR(0x24, 0x24, 0x26);
const QColor LIGHT_BAR(0xF2, 0xF2, 0xF4);

double linear(double channel) {
    channel /= 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel) {
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The square as the bar shows it.
QImage onBar(const QImage& square, const QColor& bar) {
    QImage shown(square.size(), QImage::Format_RGB32);
    shown.fill(bar);
    QPainter painter(&shown);
    painter.drawImage(QRect(QPoint(0, 0), square.size()), square);
    return shown;
}

MenuBarElements elements(bool icon, bool charge, bool time, QString chargeText = "37",
                         QString timeText = "4:29") {
    return {icon, charge, time, std::move(chargeText), std::move(timeText)};
}

// The pixels of the square that are not the plate, in the plate's inner area.
double contrast(QRgb a, QRgb b);
struct Ink {
    QList<QRgb> pixels;
    QRect bounds;
};
Ink inkOf(const QImage& shown, QRgb plate) {
    Ink ink;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // The plate's own anti-aliased edge is no content.
            if (contrast(pixel, plate) > 1.1) {
                ink.pixels << pixel;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The ink's width over its height in the rows from `firstRow` down.
double inkAspect(const QImage& shown, QRgb background, int firstRow) {
    const Ink ink =
        inkOf(shown.copy(0, firstRow, shown.width(), shown.height() - firstRow), background);
    return ink.bounds.isEmpty() ? 0.0 : double(ink.bounds.width()) / ink.bounds.height();
}

} // namespace

// The square forms for hosts with square cells: each reads at 22 pixels, on any bar.
class TestMenuBarSquares : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void forms_data() {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("time");
        QTest::addColumn<MenuBarSquareIcon::Form>("form");
        using Form = MenuBarSquareIcon::Form;
        QTest::newRow("ICT") << true << true << true << Form::iconOverText;
        QTest::newRow("IC") << true << true << false << Form::iconOverText;
        QTest::newRow("IT") << true << false << true << Form::iconOverText;
        QTest::newRow("CT") << false << true << true << Form::chargeOverTime;
        QTest::newRow("I") << true << false << false << Form::icon;
        QTest::newRow("C") << false << true << false << Form::charge;
        QTest::newRow("T") << false << false << true << Form::time;
    }

    // Every form over a dark and a light bar: the plate is the same whatever the bar (it is
    // opaque), its contents reach 4.5 : 1 against it, and nothing touches its edge.
    void forms() {
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(MenuBarSquareIcon::Form, form);
        const MenuBarElements shown = elements(icon, charge, time);
        QCOMPARE(MenuBarSquareIcon::form(shown), form);
        const IconView glyph(Icon::battery2H, 37, BatteryChargingStatus::discharging);
        for (const int pixels : {22, 44}) {
            const QImage square = MenuBarSquareIcon::render(shown, &glyph, pixels);
            QCOMPARE(square.size(), QSize(pixels, pixels));
            const QImage dark = onBar(square, DARK_BAR);
            const QImage light = onBar(square, LIGHT_BAR);
            const QRgb plate = dark.pixel(pixels / 2, 1);
            QCOMPARE(light.pixel(pixels / 2, 1), plate);
            // The bar shows only in the rounded corners.
            const int margin = pixels / 8;
            QCOMPARE(dark.copy(margin, margin, pixels - 2 * margin, pixels - 2 * margin),
                     light.copy(margin, margin, pixels - 2 * margin, pixels - 2 * margin));
            QCOMPARE(dark.pixel(0, 0), DARK_BAR.rgb());
            QCOMPARE(light.pixel(0, 0), LIGHT_BAR.rgb());

            // Over a bar of the plate's own colour, whatever is not plate is content.
            const Ink ink = inkOf(onBar(square, MenuBarSquareIcon::PLATE), plate);
            int legible = 0;
            for (const QRgb pixel : ink.pixels) {
                legible += contrast(pixel, plate) >= 4.5 ? 1 : 0;
            }
            // Strokes, not a stray pixel: at 22 pixels even "4:29" covers more than 15.
            QVERIFY2(legible >= 15 * pixels / 22, qPrintable(QString::number(legible)));
            QVERIFY2(contrast(plate, DARK_BAR.rgb()) < 1.5 ||
                         contrast(plate, LIGHT_BAR.rgb()) < 1.5,
                     "one plate tone for every bar");
            const QRect inner(1, 1, pixels - 2, pixels - 2);
            QVERIFY2(inner.contains(ink.bounds), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                .arg(ink.bounds.x())
                                                                .arg(ink.bounds.y())
                                                                .arg(ink.bounds.width())
                                                                .arg(ink.bounds.height())));
        }
    }

    // Every form at every size a host may pick: each square is laid out at its own size, its
    // plate whole with four rounded corners, its content inside it. Below 22 pixels a square holds
    // one element, the layout's first, with digits at least 9 pixels high.
    void everySize_data() {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("chargeText");
        QTest::addColumn<int>("pixels");
        const QList<std::tuple<const char*, bool, bool, bool, const char*>> forms{
            {"ICT", true, true, true, "37"},       {"IC", true, true, false, "37"},
            {"IT", true, false, true, "37"},       {"CT", false, true, true, "37"},
            {"I", true, false, false, "37"},       {"C", false, true, false, "37"},
            {"C full", false, true, false, "100"}, {"T", false, false, true, "37"}};
        for (const int pixels : {16, 22, 24, 32, 44, 48, 64}) {
            for (const auto& [name, icon, charge, time, chargeText] : forms) {
                QTest::addRow("%s %d", name, pixels)
                    << icon << charge << time << QString(chargeText) << pixels;
            }
        }
    }

    void everySize() {
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(QString, chargeText);
        QFETCH(int, pixels);
        const IconView glyph(Icon::battery2H, 37, BatteryChargingStatus::discharging);
        const QImage square =
            MenuBarSquareIcon::render(elements(icon, charge, time, chargeText), &glyph, pixels);
        QCOMPARE(square.size(), QSize(pixels, pixels));
        const int last = pixels - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            QVERIFY2(
                qAlpha(square.pixel(corner)) < 128,
                qPrintable(
                    QStringLiteral("corner %1,%2 is not rounded").arg(corner.x()).arg(corner.y())));
        }
        for (const QPoint edge : {QPoint(pixels / 2, 0), QPoint(0, pixels / 2),
                                  QPoint(last, pixels / 2), QPoint(pixels / 2, last)}) {
            QCOMPARE(qAlpha(square.pixel(edge)), 255);
        }
        const QRgb plate = MenuBarSquareIcon::PLATE.rgb();
        const Ink ink = inkOf(onBar(square, MenuBarSquareIcon::PLATE), plate);
        QVERIFY2(QRect(1, 1, pixels - 2, pixels - 2).contains(ink.bounds),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(ink.bounds.x())
                                .arg(ink.bounds.y())
                                .arg(ink.bounds.width())
                                .arg(ink.bounds.height())));
        QVERIFY(ink.pixels.size() >= 15 * pixels / 22);
        if (pixels >= 22) {
            return;
        }
        // One element: the icon where the layout has it, else the charge, else the time.
        const auto alone = [&](bool i, bool c, bool t) {
            return MenuBarSquareIcon::render(elements(i, c, t, chargeText), &glyph, pixels);
        };
        if (icon) {
            QCOMPARE(square, alone(true, false, false));
            return;
        }
        QCOMPARE(square, charge ? alone(false, true, false) : alone(false, false, true));
        QVERIFY2(ink.bounds.height() >= 9, qPrintable(QString::number(ink.bounds.height())));
    }

    // The measured figures: the ink, the glyph's half-opaque outline and the low-charge red
    // against the plate.
    void plateContrast() {
        const QRgb plate = MenuBarSquareIcon::PLATE.rgb();
        const auto over = [&](const QColor& colour, double opacity) {
            const auto mix = [&](int top, int bottom) {
                return int(std::lround(top * opacity + bottom * (1 - opacity)));
            };
            return qRgb(mix(colour.red(), qRed(plate)), mix(colour.green(), qGreen(plate)),
                        mix(colour.blue(), qBlue(plate)));
        };
        QVERIFY(contrast(over(Qt::white, 0.875), plate) >= 15);
        QVERIFY(contrast(over(Qt::white, 0.5), plate) >= 4.5);
        QVERIFY(contrast(over(QColor(0xFF, 0x3B, 0x30), 0.875), plate) >= 4.5);
    }

    // The low-charge red and the bolt survive the square and the symbolic icon.
    void redAndBoltStayVisible() {
        const IconView low(Icon::battery2H, 10, BatteryChargingStatus::discharging);
        for (const bool withText : {false, true}) {
            const QImage square =
                onBar(MenuBarSquareIcon::render(elements(true, withText, false, "10"), &low, 22),
                      DARK_BAR);
            int red = 0;
            for (int y = 0; y < 22; ++y) {
                for (int x = 0; x < 22; ++x) {
                    const QColor pixel = square.pixelColor(x, y);
                    red += pixel.red() - pixel.green() > 60 ? 1 : 0;
                }
            }
            QVERIFY2(red >= 2, qPrintable(QString::number(red)));
        }
        QVERIFY(MenuBarSymbolicIcon::svg(low).contains("class=\"error\""));
        const IconView normal(Icon::battery1V, 50, BatteryChargingStatus::discharging);
        QVERIFY(!MenuBarSymbolicIcon::svg(normal).contains("class=\"error\""));

        // The bolt is cut out of the battery and drawn over it: the square with the bolt differs
        // from the same battery without one.
        const IconView bolted(Icon::battery2HWithBolt, 80, BatteryChargingStatus::charging);
        const IconView plain(Icon::battery2H, 80, BatteryChargingStatus::charging);
        QVERIFY(MenuBarSquareIcon::render(elements(true, false, false), &bolted, 22) !=
                MenuBarSquareIcon::render(elements(true, false, false), &plain, 22));
    }

    // The symbolic icon: square, 16 pixels nominal, every shape a rect the host can recolour.
    void symbolicIcon() {
        const IconView icon(Icon::boltCircleFill, 50, BatteryChargingStatus::charging);
        const QByteArray svg = MenuBarSymbolicIcon::svg(icon);
        QVERIFY(svg.contains("width=\"16\" height=\"16\""));
        QVERIFY(svg.contains("viewBox=\"0 0 17 17\""));
        QCOMPARE(svg.count("<rect "), 1);
        QCOMPARE(svg.count("<mask "), 1);
        QVERIFY(svg.contains("data:image/png;base64,"));
    }

    // The masks are the icon itself as drawn in white at the masks' resolution: the red part in
    // the "alert" mask, the rest in the "ink" mask, each pixel as opaque as it is drawn.
    void symbolicIconMasksHoldThePicture() {
        const IconView low(Icon::battery2H, 10, BatteryChargingStatus::discharging);
        const QByteArray svg = MenuBarSymbolicIcon::svg(low);
        QList<QImage> masks;
        const QByteArray data = "data:image/png;base64,";
        for (qsizetype at = svg.indexOf(data); at >= 0; at = svg.indexOf(data, at)) {
            at += data.size();
            const QByteArray png = QByteArray::fromBase64(svg.mid(at, svg.indexOf('"', at) - at));
            masks.append(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32));
        }
        QCOMPARE(masks.size(), 2);

        const QSizeF natural = low.size();
        const double side = std::ceil(std::max(natural.width(), natural.height()));
        QImage picture =
            TemplateImage::transparentImage(QSizeF(side, side), MenuBarSymbolicIcon::MASK_RATIO);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            low.draw(painter, QPointF((side - natural.width()) / 2, (side - natural.height()) / 2),
                     {Qt::white});
        }
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        const QImage& ink = masks[0];
        const QImage& alert = masks[1];
        QCOMPARE(ink.size(), picture.size());
        QCOMPARE(alert.size(), picture.size());
        int alertPixels = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb drawn = picture.pixel(x, y);
                const QRgb inked = ink.pixel(x, y);
                const QRgb red = alert.pixel(x, y);
                const QRgb inMask = qAlpha(red) > 0 ? red : inked;
                QVERIFY2(qAlpha(inked) == 0 || qAlpha(red) == 0, qPrintable(QString::number(x)));
                QCOMPARE(qAlpha(inMask), qAlpha(drawn));
                if (qAlpha(inMask) > 0) {
                    QCOMPARE(qRgb(qRed(inMask), qGreen(inMask), qBlue(inMask)),
                             qRgb(255, 255, 255));
                }
                alertPixels += qAlpha(red) > 0 ? 1 : 0;
            }
        }
        QVERIFY(alertPixels > 0);
    }

    // An unknown charge keeps the shape of two question marks in the forms that show it, alone and
    // under the crossed-out battery: squeezed in beside a "%", narrow question marks read as
    // "77%" on a machine that has no battery at all.
    void unknownChargeKeepsItsShape() {
        QImage reference(400, 200, QImage::Format_RGB32);
        reference.fill(Qt::black);
        {
            QPainter painter(&reference);
            QFont font(EmbeddedFonts::dashboardFamily());
            font.setPixelSize(100);
            font.setWeight(QFont::Bold);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(20, 150), QStringLiteral("??"));
        }
        const double natural = inkAspect(reference, qRgb(0, 0, 0), 0);
        QVERIFY(natural > 0.5);

        const MenuBarBatteryFaultView fault(50, BatteryChargingStatus::unknown);
        for (const bool icon : {false, true}) {
            for (const int pixels : {22, 44}) {
                const QImage shown = onBar(
                    MenuBarSquareIcon::render(elements(icon, true, false, "??"), &fault, pixels),
                    MenuBarSquareIcon::PLATE);
                // Under the icon, the text has the square's lower rows to itself.
                const int firstRow = icon ? pixels * 13 / 22 : 0;
                const double aspect =
                    inkAspect(shown, MenuBarSquareIcon::PLATE.rgb(), firstRow) / natural;
                QVERIFY2(aspect > 0.8 && aspect < 1.25,
                         qPrintable(QStringLiteral("icon %1, %2 px: %3 of the natural width")
                                        .arg(icon)
                                        .arg(pixels)
                                        .arg(aspect)));
            }
        }
    }

    // Without a battery service: the crossed-out battery over "??", and nothing of it clipped.
    void faultForm() {
        TestPreferences preferences;
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), QStringLiteral("1.0"));
        BatteryData data;
        MenuBarItemSelectedItemView view(data, false, settings, preferences.suite());
        const MenuBarElements shown = view.elements();
        QCOMPARE(shown.chargeText, QString("??"));
        QVERIFY(shown.icon && shown.charge && !shown.time);
        const auto fault = view.iconDrawable();
        QVERIFY(dynamic_cast<const MenuBarBatteryFaultView*>(fault.get()));
        for (const int pixels : {22, 44}) {
            const QImage shownOnBar = onBar(MenuBarSquareIcon::render(shown, fault.get(), pixels),
                                            MenuBarSquareIcon::PLATE);
            const Ink ink = inkOf(shownOnBar, MenuBarSquareIcon::PLATE.rgb());
            QVERIFY(QRect(1, 1, pixels - 2, pixels - 2).contains(ink.bounds));
        }
        // The fault view's own picture holds the whole cross: no ink on its outermost rows.
        const QSizeF size = fault->size();
        QImage picture(
            QSize(int(std::ceil(size.width())) * 4 + 8, int(std::ceil(size.height())) * 4 + 8),
            QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(4, 4);
            painter.scale(4, 4);
            fault->draw(painter, QPointF(0, 0), {Qt::white});
        }
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool outside =
                    x < 4 || y < 4 || x >= 4 + size.width() * 4 || y >= 4 + size.height() * 4;
                if (outside) {
                    QVERIFY2(
                        qAlpha(picture.pixel(x, y)) == 0,
                        qPrintable(QStringLiteral("ink outside its size at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(TestMenuBarSquares)
#include "tst_menubarsquares.moc"
