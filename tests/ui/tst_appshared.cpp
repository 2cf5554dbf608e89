/*
 * Tests what the windows and the status item have in common: colour scheme names, selection state,
 * named colours, fonts and symbols. Qt Test runs the private slots; one whose name ends in _data
 * fills a table, and the slot without that ending then runs once for each row. The symbol tests
 * share one catalogue and judge its pictures in three ways: by the share of opaque pixels, by
 * single pixels at known places, and by whole sheets compared with reference images.
 */
#include "AppColorScheme.h"
#include "AppStatus.h"
#include "EmbeddedFonts.h"
#include "NamedColors.h"
#include "ReferenceImage.h"
#include "SymbolCatalogue.h"
#include "TemplateImage.h"
#include "TextStyles.h"

#include <QDir>
#include <QFontInfo>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

class TestAppShared : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty optional as the expected value means that the text must be refused.
    void colorSchemeConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<AppColorScheme>>("expected");
        QTest::newRow("System") << QStringLiteral("System")
                                << std::optional(AppColorScheme::system);
        QTest::newRow("Light") << QStringLiteral("Light") << std::optional(AppColorScheme::light);
        QTest::newRow("Dark") << QStringLiteral("Dark") << std::optional(AppColorScheme::dark);
        // The refused rows fix the matching as exact: neither a different case nor a leading space
        // is forgiven.
        QTest::newRow("lower case") << QStringLiteral("dark") << std::optional<AppColorScheme>();
        QTest::newRow("empty") << QString() << std::optional<AppColorScheme>();
        QTest::newRow("padded") << QStringLiteral(" Dark") << std::optional<AppColorScheme>();
    }
    void colorSchemeConversion() {
        QFETCH(QString, text);
        QFETCH(std::optional<AppColorScheme>, expected);
        QCOMPARE(appColorSchemeFromRawValue(text), expected);
        // An accepted text must also come back unchanged from its value, so the two conversions
        // cannot drift apart. A refused text has no value to convert back.
        if (expected) {
            QCOMPARE(rawValue(*expected), text);
        }
    }

    // The initial values are checked first because the test rests on them: setting icon again is
    // "no change" only while icon is already selected.
    void appStatusNotifiesOnlyOnChange() {
        AppStatus status;
        QCOMPARE(status.settingsItemSelected(), SettingsMenuButton::icon);
        QCOMPARE(status.dashboardItemSelected(), DashboardMenuButton::status);
        QSignalSpy spy(&status, &AppStatus::settingsItemSelectedChanged);
        status.setSettingsItemSelected(SettingsMenuButton::icon);
        QCOMPARE(spy.count(), 0);
        status.setSettingsItemSelected(SettingsMenuButton::about);
        QCOMPARE(spy.count(), 1);
    }

    // Every name has a value in each appearance, and the palette decides which is in force.
    void namedColors() {
        // Fixes the size of the list, so a colour added or dropped has to be matched here.
        QCOMPARE(NamedColors::names().size(), 24);
        for (const QString& name : NamedColors::names()) {
            QVERIFY2(NamedColors::color(name, Appearance::light), qPrintable(name));
            QVERIFY2(NamedColors::color(name, Appearance::dark), qPrintable(name));
        }
        // Names are matched by exact case: "cardColor" exists, "cardcolor" does not.
        QVERIFY(!NamedColors::color(u"cardcolor", Appearance::light));
        QPalette dark;
        // Only the window colour is set, so the appearance must follow from it: #202020 has
        // lightness 32 and #EEEEEE has 238, well to either side of the middle.
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QCOMPARE(NamedColors::appearanceOf(dark), Appearance::dark);
        QPalette light;
        light.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
        QCOMPARE(NamedColors::appearanceOf(light), Appearance::light);
        // Card text must stand out from its card in both appearances.
        for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
            const int card = NamedColors::color(u"cardColor", appearance)->lightness();
            const int text = NamedColors::color(u"cardTextColor", appearance)->lightness();
            // Lightness runs from 0 to 255, so the two must be more than half the scale apart. The
            // absolute value allows the text to be either the lighter or the darker one.
            QVERIFY(std::abs(card - text) > 150);
        }
    }

    // Runs to its end before the first row is tested, so the bold face is registered before the
    // fonts in the table are made.
    void textStyles_data() {
        // The status item registers the embedded bold face alone, before any window asks for
        // the family: the windows' faces must still come.
        QCOMPARE(EmbeddedFonts::boldFamily(), QStringLiteral("Nunito Sans"));
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        // Tells whether the embedded family is checked too; for the settings rows only size and
        // weight are compared.
        QTest::addColumn<bool>("dashboard");
        QTest::newRow("settingsFontHeavy13")
            << TextStyles::settingsFontHeavy13() << 13 << 800 << false;
        QTest::newRow("settingsFontBold14")
            << TextStyles::settingsFontBold14() << 14 << 700 << false;
        QTest::newRow("settingsFontRegular12")
            << TextStyles::settingsFontRegular12() << 12 << 400 << false;
        QTest::newRow("settingsFontRegular10")
            << TextStyles::settingsFontRegular10() << 10 << 400 << false;
        QTest::newRow("settingsFontRegular8")
            << TextStyles::settingsFontRegular8() << 8 << 400 << false;
        QTest::newRow("settingsFontRegular13")
            << TextStyles::settingsFontRegular13() << 13 << 400 << false;
        QTest::newRow("dashboardFontSemibold9")
            << TextStyles::dashboardFontSemibold9() << 9 << 600 << true;
        QTest::newRow("dashboardFontSemibold10")
            << TextStyles::dashboardFontSemibold10() << 10 << 600 << true;
        QTest::newRow("dashboardFontSemibold12")
            << TextStyles::dashboardFontSemibold12() << 12 << 600 << true;
        QTest::newRow("dashboardFontBold14")
            << TextStyles::dashboardFontBold14() << 14 << 700 << true;
        QTest::newRow("dashboardFontBold12")
            << TextStyles::dashboardFontBold12() << 12 << 700 << true;
        QTest::newRow("dashboardFontRegular12")
            << TextStyles::dashboardFontRegular12() << 12 << 400 << true;
    }
    // Pixel sizes, so that the DPI setting does not enlarge them; the dashboard's family is the
    // embedded one, and the font database really resolves to it, in a face of that weight.
    void textStyles() {
        QFETCH(QFont, font);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(bool, dashboard);
        QCOMPARE(font.pixelSize(), pixelSize);
        // In Qt 6 the weight is a number on the 100 to 900 scale, so it compares directly with the
        // table's 400 to 800.
        QCOMPARE(int(font.weight()), weight);
        if (dashboard) {
            // QFontInfo describes the font that was really matched, while QFont would just repeat
            // the family that was asked for and hide a fallback.
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Nunito Sans"));
            const QMap<int, QString> faces{{400, QStringLiteral("Regular")},
                                           {600, QStringLiteral("SemiBold")},
                                           {700, QStringLiteral("Bold")}};
            // A dashboard style of another weight needs an entry in the map as well, since value()
            // gives an empty name for a missing key.
            QCOMPARE(QFontInfo(font).styleName(), faces.value(weight));
        }
    }

    // First checks the names that the program uses, then draws every name in the catalogue onto
    // one sheet per appearance for comparison with a reference.
    void everySymbolNameDraws() {
        const QStringList used{
            // The forty symbols of the menu bar icons.
            QStringLiteral("arrow.up.square"), QStringLiteral("arrow.up.square.fill"),
            QStringLiteral("arrow.up.circle"), QStringLiteral("arrow.up.circle.fill"),
            QStringLiteral("arrowshape.up.circle"), QStringLiteral("arrowshape.up.circle.fill"),
            QStringLiteral("arrowshape.up"), QStringLiteral("arrowshape.up.fill"),
            QStringLiteral("arrowtriangle.up.circle"),
            QStringLiteral("arrowtriangle.up.circle.fill"),
            QStringLiteral("arrowtriangle.up.square"),
            QStringLiteral("arrowtriangle.up.square.fill"), QStringLiteral("arrow.down.square"),
            QStringLiteral("arrow.down.square.fill"), QStringLiteral("arrow.down.circle"),
            QStringLiteral("arrow.down.circle.fill"), QStringLiteral("arrowshape.down.circle"),
            QStringLiteral("arrowshape.down.circle.fill"), QStringLiteral("arrowshape.down"),
            QStringLiteral("arrowshape.down.fill"), QStringLiteral("arrowtriangle.down.circle"),
            QStringLiteral("arrowtriangle.down.circle.fill"),
            QStringLiteral("arrowtriangle.down.square"),
            QStringLiteral("arrowtriangle.down.square.fill"),
            QStringLiteral("arrow.up.to.line.circle"),
            QStringLiteral("arrow.up.to.line.circle.fill"),
            QStringLiteral("arrow.up.to.line.square"),
            QStringLiteral("arrow.up.to.line.square.fill"), QStringLiteral("bolt"),
            QStringLiteral("bolt.fill"), QStringLiteral("bolt.circle"),
            QStringLiteral("bolt.circle.fill"), QStringLiteral("bolt.square"),
            QStringLiteral("bolt.square.fill"), QStringLiteral("poweroutlet.type.a"),
            QStringLiteral("poweroutlet.type.a.fill"), QStringLiteral("poweroutlet.type.c"),
            QStringLiteral("poweroutlet.type.c.fill"), QStringLiteral("poweroutlet.type.g"),
            QStringLiteral("poweroutlet.type.g.fill"),
            // The dashboard's and the settings window's.
            QStringLiteral("chart.bar.fill"), QStringLiteral("heart.fill"),
            QStringLiteral("bolt.fill"), QStringLiteral("switch.2"), QStringLiteral("clock"),
            QStringLiteral("questionmark.circle"), QStringLiteral("questionmark.circle.fill"),
            QStringLiteral("checkmark.circle"),
            QStringLiteral("checkmark.circle.trianglebadge.exclamationmark"),
            QStringLiteral("exclamationmark.triangle"), QStringLiteral("arrow.up"),
            QStringLiteral("arrow.down"), QStringLiteral("arrow.up.to.line"),
            QStringLiteral("arrow.clockwise"), QStringLiteral("apple.logo"),
            QStringLiteral("person.text.rectangle"), QStringLiteral("text.bubble"),
            QStringLiteral("waveform"), QStringLiteral("xmark"), QStringLiteral("xmark.circle"),
            QStringLiteral("chevron.down"), QStringLiteral("gearshape.fill"),
            QStringLiteral("battery.75"), QStringLiteral("battery.100"),
            QStringLiteral("battery.100percent.bolt"), QStringLiteral("info.circle.fill"),
            QStringLiteral("link"), QStringLiteral("envelope"), QStringLiteral("bolt.circle")};
        // The list holds 40 and 29 entries, two of them in both groups, which leaves 67 different
        // names. A new name in the list needs that number raised too.
        const SymbolCatalogue& catalogue = SymbolCatalogue::shared();
        // "bolt.fill" and "bolt.circle" serve both.
        QCOMPARE(QSet<QString>(used.begin(), used.end()).size(), 67);
        for (const QString& name : used) {
            QVERIFY2(catalogue.contains(name), qPrintable(name));
            // At scale 2 a symbol of 20 by 20 is 40 by 40 pixels, so more than 80 of the 1600 must
            // be opaque. A name that is known but draws nothing fails here.
            QVERIFY2(coverage(catalogue.image(name, QSizeF(20, 20), Qt::black, 2)) > 0.05,
                     qPrintable(name));
        }
        QDir().mkpath(QStringLiteral(PELLUM_SNAPSHOT_DIR));
        // The sheet shows the catalogue's own list, not the one above, so adding a symbol or
        // changing the order changes the picture and calls for new references.
        const QStringList names = catalogue.names();
        const int columns = 10;
        const int cell = 28;
        for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
            const bool dark = appearance == Appearance::dark;
            // The row count is rounded up so that a last row that is not full still fits: 67 names
            // would give (67 + 9) / 10 = 7 rows, and a sheet of 560 by 392 pixels.
            QImage sheet(QSize(columns, int(names.size() + columns - 1) / columns) * cell * 2,
                         QImage::Format_ARGB32_Premultiplied);
            // With this ratio the painter works in logical units, so the positions below are in
            // cells of 28 and not in the doubled pixels.
            sheet.setDevicePixelRatio(2);
            sheet.fill(dark ? QColor(0x1E, 0x1E, 0x20) : QColor(0xF5, 0xF5, 0xF7));
            QPainter painter(&sheet);
            for (int index = 0; index < names.size(); ++index) {
                const QImage symbol =
                    catalogue.image(names[index], QSizeF(20, 20), dark ? Qt::white : Qt::black, 2);
                QCOMPARE(symbol.size(), QSize(40, 40));
                QVERIFY2(coverage(symbol) > 0.05, qPrintable(names[index]));
                // The margin of 4 centres a symbol of 20 in its cell of 28. Index 23 lands in
                // column 3 of row 2, at (88, 60).
                painter.drawImage(
                    QPointF((index % columns) * cell + 4, (index / columns) * cell + 4), symbol);
            }
            // The painter has to let go of the sheet before it is compared and saved.
            painter.end();
            // The macro returns from the test on a mismatch, so when the light sheet fails, the
            // dark one is not compared in that run.
            PELLUM_VERIFY_REFERENCE(sheet, dark ? "symbols-dark" : "symbols-light");
        }
        QVERIFY(catalogue.image(u"no.such.symbol", QSizeF(20, 20), Qt::black, 1).isNull());
    }

    // A filled frame with the glyph cut out is hollow where the glyph is and solid around it; the
    // outline frame is empty between its ring and the glyph.
    void knockedOutGlyphs() {
        const SymbolCatalogue& catalogue = SymbolCatalogue::shared();
        // At scale 1 the mask is 48 by 48 pixels, so the points below are plain pixel positions:
        // the middle of the bolt, the top of the ring, and the gap between the ring's left side
        // and the bolt.
        const QImage filled = catalogue.mask(u"bolt.circle.fill", QSizeF(48, 48), 1);
        const QImage outline = catalogue.mask(u"bolt.circle", QSizeF(48, 48), 1);
        const QPoint boltCentre(24, 24);
        const QPoint ring(24, 5);
        const QPoint inside(10, 24);
        // The alpha values are compared exactly, so the points must stay clear of the smoothed
        // edges. A changed glyph or ring width may mean moving them.
        QCOMPARE(qAlpha(filled.pixel(boltCentre)), 0);
        QCOMPARE(qAlpha(filled.pixel(ring)), 255);
        QCOMPARE(qAlpha(filled.pixel(inside)), 255);
        QCOMPARE(qAlpha(outline.pixel(ring)), 255);
        QCOMPARE(qAlpha(outline.pixel(inside)), 0);
    }

    // Composed symbols redraw their glyph at a stroke width of their own: only a quoted plain
    // number is an attribute value to replace.
    void strokeWidthsAreReplaced_data() {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every attribute")
            << QStringLiteral(R"(<g stroke-width="2"><path stroke-width="1.25" d="M1 2"/></g>)")
            << QStringLiteral(R"(<g stroke-width="2.8"><path stroke-width="2.8" d="M1 2"/></g>)");
        // Three values stay as they are: an empty one, one with a unit and one in single quotes.
        // The fourth is replaced, which shows that the search goes on after a value it has passed
        // over.
        QTest::newRow("values that are not a plain number stay")
            << QStringLiteral(R"(<a stroke-width="" b stroke-width="2px" c stroke-width='2' )"
                              R"(d stroke-width="3"/>)")
            << QStringLiteral(R"(<a stroke-width="" b stroke-width="2px" c stroke-width='2' )"
                              R"(d stroke-width="2.8"/>)");
        // A number cut off before its closing quote stays untouched and must not lead the search
        // past the end of the text, while the complete value before it is still replaced.
        QTest::newRow("unterminated value at the end")
            << QStringLiteral(R"(<a stroke-width="1"/><b stroke-width="12)")
            << QStringLiteral(R"(<a stroke-width="2.8"/><b stroke-width="12)");
        QTest::newRow("none") << QStringLiteral("<svg/>") << QStringLiteral("<svg/>");
    }
    void strokeWidthsAreReplaced() {
        QFETCH(QString, svg);
        QFETCH(QString, expected);
        QCOMPARE(TemplateImage::withStrokeWidth(svg, 2.8), expected);
    }

private:
    // The share of pixels, from 0 to 1, whose alpha is above 128. The fainter half of a smoothed
    // edge does not count, so a mere haze does not pass for a drawn symbol.
    static double coverage(const QImage& image) {
        qint64 opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        // A null image has no pixels and gives 0.0 / 0.0, which is not a number. Its comparison
        // with 0.05 is false, so the check fails for it as well.
        return double(opaque) / double(image.width() * image.height());
    }
};

// Creates the application object that fonts and palettes need before the tests run. The moc output
// is included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestAppShared)
#include "tst_appshared.moc"
