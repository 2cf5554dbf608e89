/*
 * Checks the menu bar item from the choice of a layout down to its pixels. A Fixture joins
 * preferences, settings and battery data to one view; tests change those inputs and then ask the
 * view for its body, icon, picture or stored width. Layouts are compared as short strings made by
 * describe() and collectTexts(), and drawings by the alpha of their pixels, since they are painted
 * in black on a transparent image. Width updates arrive through the event loop, so those tests
 * must process events before they count signals.
 */
#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "EmbeddedFonts.h"
#include "IconView.h"
#include "MeasuredFont.h"
#include "MenuBarBatteryFaultView.h"
#include "MenuBarChargeIconView.h"
#include "MenuBarChargeTimeIconView.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuBarPicture.h"
#include "MenuBarTimeIconView.h"
#include "PreferenceKeys.h"
#include "SettingsData.h"
#include "SymbolView.h"
#include "TemplateImage.h"
#include "TestPreferences.h"
#include "TextStyles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// Which layout was chosen and the texts it shows.
QString describe(const Drawable& body) {
    // The first cast that succeeds names the layout, so a class derived from another one listed
    // here has to be tried before its base. A layout that matches no cast reads as "?", which
    // fails the comparison instead of crashing.
    if (const auto* v = dynamic_cast<const MenuBarChargeTimeIconView*>(&body)) {
        return QStringLiteral("chargeTimeIcon %1 %2").arg(v->charge(), v->time());
    }
    if (const auto* v = dynamic_cast<const MenuBarChargeIconView*>(&body)) {
        return QStringLiteral("chargeIcon %1").arg(v->charge());
    }
    if (const auto* v = dynamic_cast<const MenuBarTimeIconView*>(&body)) {
        return QStringLiteral("timeIcon %1").arg(v->time());
    }
    if (const auto* v = dynamic_cast<const MenuBarChargeTimeView*>(&body)) {
        return QStringLiteral("chargeTime %1 %2").arg(v->charge(), v->time());
    }
    if (dynamic_cast<const MenuBarIconView*>(&body)) {
        return QStringLiteral("icon");
    }
    if (const auto* v = dynamic_cast<const MenuBarChargeView*>(&body)) {
        return QStringLiteral("charge %1").arg(v->charge());
    }
    if (const auto* v = dynamic_cast<const MenuBarTimeView*>(&body)) {
        return QStringLiteral("time %1").arg(v->time());
    }
    return QStringLiteral("?");
}

// The texts of a layout with their sizes, "37@11 %@11", and whether every one is in the
// desktop's font at regular weight.
void collectTexts(const Drawable& drawable, QStringList& texts, bool& regular) {
    // Walks the stacks depth first, so the texts come out in the order of the items. The results
    // are added to what the caller passes in: texts should start empty and regular true, because
    // one text in another weight or family turns it false for good. Null items are passed over.
    if (const auto* text = dynamic_cast<const MenuBarText*>(&drawable)) {
        texts.append(QStringLiteral("%1@%2").arg(text->text()).arg(text->font().pixelSize()));
        regular = regular && text->font().weight() == QFont::Normal &&
                  text->font().family() == QGuiApplication::font().family();
    } else if (const auto* stack = dynamic_cast<const DrawableStack*>(&drawable)) {
        for (std::size_t index = 0; index < stack->count(); ++index) {
            if (const Drawable* item = stack->item(index)) {
                collectTexts(*item, texts, regular);
            }
        }
    }
}

QImage drawnInBlack(const Drawable& drawable) {
    // Four pixels to a point, so a test finds the point (x, y) at pixel (4x, 4y). With black as
    // the only colour, the alpha of a pixel is the opacity it was drawn with.
    QImage image = TemplateImage::transparentImage(drawable.size(), 4);
    QPainter painter(&image);
    drawable.draw(painter, QPointF(0, 0), {Qt::black});
    return image;
}

// The most opaque pixel of the image in the rows from top to bottom (in points).
int strongestAlpha(const QImage& image, double top = 0, double bottom = 1e6) {
    // The bottom row is exclusive: at two pixels to a point, 23.5 to 24 covers row 47 alone, and 0
    // to 0.5 row 0 alone. The default bottom lies far below any picture and is cut to the image's
    // height. A range without rows gives 0, the same as a fully transparent one.
    int strongest = 0;
    const qreal ratio = image.devicePixelRatio();
    for (int y = int(top * ratio); y < std::min(image.height(), int(bottom * ratio)); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
        }
    }
    return strongest;
}

// A new icon for each call, because a layout takes over the pointer it is given.
std::unique_ptr<Drawable> bolt() {
    return std::make_unique<IconView>(Icon::bolt, 37, BatteryChargingStatus::discharging);
}

// The order of the members matters: settings is built from preferences and log, and view from
// data, settings and preferences. C++ constructs them in this order and destroys them in reverse,
// so the view goes before anything it was given.
struct Fixture {
    TestPreferences preferences;
    CapturingLogSink log;
    SettingsData settings{preferences.suite(), log.logger(), QStringLiteral("1.0")};
    BatteryData data;
    MenuBarItemSelectedItemView view{data, true, settings, preferences.suite()};

    Fixture() {
        // A known charge and time, 37 and 4:29, which the expected strings of the layout tests
        // repeat. No charging status is set here; tests that depend on one choose it themselves.
        data.setCharge(37);
        data.setTimeRemaining(BatteryTime{4, 29});
    }
    void show(const char* state, bool icon, bool charge, bool time) {
        // Builds the preference key from its parts: "Icon" and "Charging" give
        // showIconWhenCharging. The state has to be spelled as in the keys, with a capital, since
        // a misspelt one would only write a key that is not consulted.
        const auto key = [&](const char* element) {
            return QStringLiteral("show%1When%2").arg(QLatin1String(element), QLatin1String(state));
        };
        preferences.suite().setBoolean(key("Icon"), icon);
        preferences.suite().setBoolean(key("Charge"), charge);
        preferences.suite().setBoolean(key("Time"), time);
    }
};

} // namespace

// Most of the checks are table driven: Qt Test calls the slot ending in _data first and then runs
// the test once for each row. Each run builds its own Fixture or layout, so no row depends on what
// another one left behind.
class TestMenuBarItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutSelection_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("expected");
        const QList<std::pair<BatteryChargingStatus, const char*>> moving{
            {BatteryChargingStatus::discharging, "discharging"},
            {BatteryChargingStatus::charging, "charging"}};
        // All eight combinations of the three flags for both states, 16 rows in total. The letters
        // in a row's name are the elements switched on, with a dash for each one that is off.
        for (const auto& [status, name] : moving) {
            const auto row = [&](const char* flags, bool i, bool c, bool t, const char* expected) {
                QTest::addRow("%s %s", name, flags)
                    << status << i << c << t << QString::fromLatin1(expected);
            };
            row("ICT", true, true, true, "chargeTimeIcon 37 4:29");
            row("IC-", true, true, false, "chargeIcon 37");
            row("I-T", true, false, true, "timeIcon 4:29");
            row("-CT", false, true, true, "chargeTime 37 4:29");
            row("I--", true, false, false, "icon");
            row("-C-", false, true, false, "charge 37");
            row("--T", false, false, true, "time 4:29");
            // With everything off the item would have no content, so the time is shown as if it
            // alone had been chosen.
            row("---", false, false, false, "time 4:29");
        }
        for (const auto status :
             {BatteryChargingStatus::charged, BatteryChargingStatus::finishingCharge,
              BatteryChargingStatus::unknown}) {
            // The name is kept as a byte array because addRow() formats from a C string, and
            // constData() points into it.
            const QByteArray name = caseName(status).toLatin1();
            // The time flag is never consulted.
            QTest::addRow("%s IC-", name.constData())
                << status << true << true << false << QStringLiteral("chargeIcon 100");
            QTest::addRow("%s I-T", name.constData())
                << status << true << false << true << QStringLiteral("icon");
            // These states show 100 although the fixture's charge is 37. The time is dropped even
            // when its flag is on, so "-CT" comes down to the charge alone, and so does the row
            // with everything off.
            QTest::addRow("%s -CT", name.constData())
                << status << false << true << true << QStringLiteral("charge 100");
            QTest::addRow("%s ---", name.constData())
                << status << false << false << false << QStringLiteral("charge 100");
        }
    }
    void layoutSelection() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(QString, expected);
        Fixture fixture;
        // The status has to be set before body() is asked for, as it decides which group of show
        // keys applies.
        fixture.data.setChargingStatus(status);
        // The other states' flags are set the other way, so a wrong group shows.
        for (const char* state : {"Discharging", "Charging", "Charged"}) {
            // For the charging row "I-T", the groups Discharging and Charged are left at "-C-",
            // and Charging is then overwritten with "I-T". A view reading the wrong group would
            // answer "charge 37" in place of "timeIcon 4:29".
            fixture.show(state, !icon, !charge, !time);
        }
        // Three groups serve five states: finishing the charge and unknown both use the keys of
        // Charged.
        const char* group = status == BatteryChargingStatus::discharging ? "Discharging"
                            : status == BatteryChargingStatus::charging  ? "Charging"
                                                                         : "Charged";
        fixture.show(group, icon, charge, time);
        QCOMPARE(describe(*fixture.view.body()), expected);
    }

    // 11 points on one line, 9 in two, regular, and nothing more opaque than 0.875.
    void textLook_data() {
        QTest::addColumn<std::shared_ptr<Drawable>>("layout");
        QTest::addColumn<QString>("texts");
        const auto row = [](const char* name, Drawable* layout, const char* texts) {
            // The raw pointer is owned from this point on. It is a shared_ptr because test data is
            // kept in copyable values, which a unique_ptr is not.
            QTest::newRow(name) << std::shared_ptr<Drawable>(layout) << QString::fromLatin1(texts);
        };
        row("time", new MenuBarTimeView(QStringLiteral("4:29")), "4:29@11");
        row("charge", new MenuBarChargeView(QStringLiteral("37")), "37@11 %@11");
        row("charge over time",
            new MenuBarChargeTimeView(QStringLiteral("37"), QStringLiteral("4:29")),
            "37@9 %@9 4:29@9");
        row("time and icon", new MenuBarTimeIconView(QStringLiteral("4:29"), bolt()), "4:29@11");
        row("charge and icon", new MenuBarChargeIconView(QStringLiteral("100"), bolt()),
            "100@11 %@11");
        row("charge over time and icon",
            new MenuBarChargeTimeIconView(QStringLiteral("37"), QStringLiteral("4:29"), bolt()),
            "37@9 %@9 4:29@9");
    }
    void textLook() {
        QFETCH(std::shared_ptr<Drawable>, layout);
        QFETCH(QString, texts);
        QStringList found;
        bool regular = true;
        collectTexts(*layout, found, regular);
        // Number and percent sign are separate texts, so a charge of 37 on one line gives "37@11
        // %@11".
        QCOMPARE(found.join(QLatin1Char(' ')), texts);
        QVERIFY(regular);
        const int strongest = strongestAlpha(drawnInBlack(*layout));
        // 0.875 of 255 is 223.1, and a difference of one either way is left for rounding. The
        // strongest pixel is taken because the edges of letters are blended and therefore fainter.
        QVERIFY2(std::abs(strongest - 223) <= 1, qPrintable(QString::number(strongest)));
    }

    // The desktop's family decides the letters, never the height: the embedded dashboard face has
    // lines as tall as Noto Sans' and Cantarell's (a sixth taller than DejaVu's), and every
    // layout still fits the 24 point panel with its ink inside the picture.
    void heightHoldsInAnyFamily_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("tall");
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans") << false;
        QTest::newRow("tall lines") << EmbeddedFonts::dashboardFamily() << true;
    }
    void heightHoldsInAnyFamily() {
        QFETCH(QString, family);
        const QFont desktop = QGuiApplication::font();
        QGuiApplication::setFont(QFont(family));
        // The application's font is global and a failed check returns from the function early. The
        // guard puts the old font back on every way out, so later tests do not measure with this
        // family.
        const auto restore = qScopeGuard([&] { QGuiApplication::setFont(desktop); });
        QFETCH(bool, tall);
        // The fixture itself: two of the tall family's own lines do not fit 24 points.
        QCOMPARE(QFontMetricsF(TextStyles::systemFont(9, QFont::Normal)).height() * 2 > 24, tall);
        // The layouts are built after the font was changed, so the new family is in force while
        // they are created as well as while they are drawn.
        const QList<std::pair<const char*, std::shared_ptr<Drawable>>> layouts{
            {"time", std::make_shared<MenuBarTimeView>(QStringLiteral("4:29"))},
            {"charge", std::make_shared<MenuBarChargeView>(QStringLiteral("100"))},
            {"charge over time",
             std::make_shared<MenuBarChargeTimeView>(QStringLiteral("37"), QStringLiteral("4:29"))},
            {"charge over time and icon",
             std::make_shared<MenuBarChargeTimeIconView>(QStringLiteral("37"),
                                                         QStringLiteral("4:29"), bolt())}};
        for (const auto& [name, layout] : layouts) {
            // 24 points at two pixels each make the 48 rows checked next.
            const QImage image = MenuBarContentImage::render(*layout, 2, Qt::black, 24);
            QVERIFY2(image.height() == 48, qPrintable(QStringLiteral("%1: %2 pixels high")
                                                          .arg(QLatin1String(name))
                                                          .arg(image.height())));
            // Nothing drawn on the picture's first and last rows: no stroke was cut.
            QVERIFY2(strongestAlpha(image, 0, 0.5) == 0 && strongestAlpha(image, 23.5, 24) == 0,
                     name);
        }
    }

    // Numbers are laid out without the shaping engine and must come out exactly as shaped text
    // does, in the desktop's font and in the squares' face; anything else keeps its shaping
    // (the squares' face kerns "??" and "-:").
    void textsLookAsShaped_data() {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QString>("text");
        // Two faces and six texts make twelve rows, and each is drawn at three sizes and two pixel
        // ratios. The first four texts are numbers or a percent sign, the last two the ones that
        // need shaping.
        for (const bool embedded : {false, true}) {
            for (const char* text : {"100%", "4:29", "12:07", "%", "??", "-:--"}) {
                QTest::addRow("%s %s", embedded ? "squares" : "desktop", text)
                    << embedded << QString::fromLatin1(text);
            }
        }
    }
    void textsLookAsShaped() {
        QFETCH(bool, embedded);
        QFETCH(QString, text);
        for (const int size : {9, 11, 16}) {
            QFont shaped(embedded ? EmbeddedFonts::dashboardFamily()
                                  : QGuiApplication::font().family());
            shaped.setPixelSize(size);
            shaped.setWeight(embedded ? QFont::Bold : QFont::Normal);
            const MeasuredFont measured(shaped);
            // The widths are compared before the pixels: a wrong advance would shift whatever is
            // placed after the text, even where the glyphs themselves look right.
            QCOMPARE(measured.horizontalAdvance(text),
                     QFontMetricsF(shaped).horizontalAdvance(text));
            for (const qreal ratio : {1.0, 2.0}) {
                // Both fonts are drawn by the same code onto equal images, so a difference can
                // only come from the font. The ratio is set before the painter starts, which keeps
                // the coordinates in points. The x of 2.3 falls between pixels at either ratio,
                // 2.3 and 4.6, so glyph positions are compared at a fraction of a pixel too.
                const auto draw = [&](const QFont& font) {
                    QImage image(QSize(80, 24) * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    painter.setFont(font);
                    painter.setPen(Qt::black);
                    painter.drawText(QPointF(2.3, 18), text);
                    return image;
                };
                // Images are equal only when their pixels are, so there is no tolerance here.
                QVERIFY2(draw(measured.fontFor(text)) == draw(shaped),
                         qPrintable(QStringLiteral("%1 px at %2x").arg(size).arg(ratio)));
            }
        }
    }

    // The empty upright battery at 0.875 of its own opacities, and over it a cross 16.5 points
    // high at 0.875.
    void faultViewLook() {
        // A charge of 0 leaves the inside of the battery empty, so the pixel at the centre shows
        // the cross and no filling beneath it.
        const MenuBarBatteryFaultView fault(0, BatteryChargingStatus::discharging);
        const auto* cross = dynamic_cast<const SymbolView*>(fault.item(1));
        // Leaves the test when the second item is not a symbol, before the null pointer would be
        // used.
        QVERIFY(cross);
        QCOMPARE(cross->name(), QStringLiteral("xmark"));
        QCOMPARE(cross->size(), QSizeF(16.5, 16.5));
        const QImage image = drawnInBlack(fault);
        const QSizeF size = fault.size();
        // Where the cross's strokes meet, over the empty inside of the battery.
        const QRgb centre = image.pixel(int(size.width() / 2 * 4), int(size.height() / 2 * 4));
        QVERIFY2(std::abs(qAlpha(centre) - 223) <= 1, qPrintable(QString::number(qAlpha(centre))));
        // The battery's top, above the cross: its outline at 0.5 of 0.875.
        const int top = strongestAlpha(image, 0, 2);
        // 0.5 of 0.875 of 255 is 111.6, hence 112 with one to spare. The two points searched are
        // the first eight pixel rows.
        QVERIFY2(std::abs(top - 112) <= 1, qPrintable(QString::number(top)));
    }

    void defaultsShowEverythingAndUnknownTexts() {
        Fixture fixture;
        fixture.data.setChargingStatus(BatteryChargingStatus::charging);
        fixture.data.setCharge(std::nullopt);
        fixture.data.setTimeRemaining(BatteryTime{});
        QCOMPARE(describe(*fixture.view.body()), QStringLiteral("chargeTimeIcon ?? ?:??"));
    }

    // The icon of the state in force, or the fault view without a smart battery.
    void iconOfTheState() {
        Fixture fixture;
        fixture.settings.setDischargingIconSelected(Icon::arrowDownCircle);
        fixture.settings.setChargedIconSelected(Icon::boltSquare);
        fixture.data.setChargingStatus(BatteryChargingStatus::discharging);
        // Casting to a reference throws std::bad_cast if the drawable is anything but an icon, so
        // a fault view could not pass unnoticed here.
        QCOMPARE(dynamic_cast<const IconView&>(*fixture.view.iconDrawable()).icon(),
                 Icon::arrowDownCircle);
        // Finishing the charge has no icon of its own and takes the one chosen for charged.
        fixture.data.setChargingStatus(BatteryChargingStatus::finishingCharge);
        QCOMPARE(dynamic_cast<const IconView&>(*fixture.view.iconDrawable()).icon(),
                 Icon::boltSquare);

        // Shares data, settings and preferences with the first view, so only the false passed for
        // the battery can explain a different drawable.
        MenuBarItemSelectedItemView noBattery(fixture.data, false, fixture.settings,
                                              fixture.preferences.suite());
        QVERIFY(dynamic_cast<const MenuBarBatteryFaultView*>(noBattery.iconDrawable().get()));
    }

    // No battery service: the crossed-out battery with "??", never "100"; a connected battery
    // whose state is not known yet reads as full.
    void faultFormReadsUnknown_data() {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<QString>("expected");
        // The unknown state belongs to the Charged group, which shows no time, so only the charge
        // turns into question marks. In the last row the state is discharging, and the time
        // appears as unknown as well.
        QTest::newRow("no battery service")
            << false << BatteryChargingStatus::unknown << "chargeIcon ??";
        QTest::newRow("connected, state not known yet")
            << true << BatteryChargingStatus::unknown << "chargeIcon 100";
        QTest::newRow("connected and charged")
            << true << BatteryChargingStatus::charged << "chargeIcon 100";
        QTest::newRow("no battery service, discharging")
            << false << BatteryChargingStatus::discharging << "chargeTimeIcon ?? ?:??";
    }
    void faultFormReadsUnknown() {
        QFETCH(bool, connected);
        QFETCH(BatteryChargingStatus, status);
        Fixture fixture;
        fixture.data.setCharge(std::nullopt);
        fixture.data.setTimeRemaining(BatteryTime{});
        fixture.data.setChargingStatus(status);
        MenuBarItemSelectedItemView view(fixture.data, connected, fixture.settings,
                                         fixture.preferences.suite());
        // QTEST fetches the column "expected" itself, which is why it is not fetched above.
        QTEST(describe(*view.body()), "expected");
        QCOMPARE(view.elements().chargeText, connected && status == BatteryChargingStatus::charged
                                                 ? QString("100")
                                                 : QString(connected ? "100" : "??"));
    }

    void widthRule_data() {
        QTest::addColumn<double>("measured");
        QTest::addColumn<bool>("statusChanges");
        QTest::addColumn<float>("stored");
        QTest::addColumn<bool>("update");
        // The limit is a difference of more than 10 from the stored 40. 48 is 8 away and 30
        // exactly 10, so both leave it alone; 51 is 11 away and 29.5 is 10.5, so both are stored
        // and ask for an update.
        QTest::newRow("40 to 48 stays") << 48.0 << false << 40.0f << false;
        QTest::newRow("40 to 30 stays") << 30.0 << false << 40.0f << false;
        QTest::newRow("40 to 51 resizes") << 51.0 << false << 51.0f << true;
        QTest::newRow("40 to 29.5 resizes") << 29.5 << false << 29.5f << true;
        // After a change of status the limit no longer counts: 44 is only 4 away and is stored all
        // the same. An equal width still asks for nothing, as the last row shows.
        QTest::newRow("status change within 10") << 44.0 << true << 44.0f << true;
        QTest::newRow("status change, equal width") << 40.0 << true << 40.0f << false;
    }
    void widthRule() {
        QFETCH(double, measured);
        QFETCH(bool, statusChanges);
        QFETCH(float, stored);
        QFETCH(bool, update);
        Fixture fixture;
        fixture.data.setChargingStatus(BatteryChargingStatus::discharging);
        fixture.view.applyWidthRule(40); // the first measurement learns the status
        QCOMPARE(fixture.settings.statusItemWidth(), 40.0f);
        // Delivers what the first measurement has queued before the spy exists, so that the counts
        // below belong to the second one alone.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.view.previousChargingStatus(), BatteryChargingStatus::discharging);
        QSignalSpy updates(&fixture.view, &MenuBarItemSelectedItemView::updateRequested);
        if (statusChanges) {
            // Changed after the first measurement and before the second, so that the rule sees a
            // status other than the one it remembered.
            fixture.data.setChargingStatus(BatteryChargingStatus::charging);
        }
        fixture.view.applyWidthRule(measured);
        QCOMPARE(fixture.settings.statusItemWidth(), stored);
        // The rebuild waits for the render to finish.
        QCOMPARE(updates.count(), 0);
        // Runs the queued update. One measurement gives at most one request, and none when the
        // width was kept.
        QCoreApplication::processEvents();
        QCOMPARE(updates.count(), update ? 1 : 0);
    }

    void renderMeasuresAndStores() {
        Fixture fixture;
        fixture.data.setChargingStatus(BatteryChargingStatus::discharging);
        const QImage image = fixture.view.render(2, Qt::black);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // Rendering alone stores the width, without a call to applyWidthRule() from here. The
        // stored value is the exact width of the layout, while the image is rounded up to whole
        // points first: 40.3 points would give 41, and so 82 pixels.
        QCOMPARE(double(fixture.settings.statusItemWidth()), fixture.view.body()->size().width());
        QCOMPARE(image.width(), 2 * int(std::ceil(fixture.settings.statusItemWidth())));
    }

    void everyInputIsObserved() {
        Fixture fixture;
        QSignalSpy changes(&fixture.view, &MenuBarItemSelectedItemView::contentChanged);
        fixture.data.setCharge(38);
        fixture.preferences.suite().write(PreferenceKeys::showTimeWhenCharging, false);
        fixture.settings.setChargingIconSelected(Icon::bolt);
        fixture.preferences.suite().write(PreferenceKeys::adapterNameStored, QStringLiteral("x"));
        // Four writes, three signals: the charge, a show key and an icon count, while the stored
        // adapter name is not part of the picture and must stay silent. The event loop is not run
        // in between, so the signals are sent during the writes themselves.
        QCOMPARE(changes.count(), 3);
    }

    // What the picture was drawn from is kept between ticks, yet each later write shows: a show
    // key, an icon chosen through the settings, and one written straight into the preferences.
    void laterChoicesShow() {
        Fixture fixture;
        fixture.data.setChargingStatus(BatteryChargingStatus::discharging);
        fixture.show("Discharging", true, true, true);
        fixture.settings.setDischargingIconSelected(Icon::battery1V);
        // Asking for the picture before each further write matters: it gives the view something to
        // keep, which the next write then has to replace.
        QCOMPARE(fixture.view.picture().icon->selected, Icon::battery1V);
        QVERIFY(fixture.view.elements().charge);
        fixture.preferences.suite().write(PreferenceKeys::showChargeWhenDischarging, false);
        QVERIFY(!fixture.view.elements().charge);
        fixture.settings.setDischargingIconSelected(Icon::battery2H);
        QCOMPARE(fixture.view.picture().icon->selected, Icon::battery2H);
        // Goes around the settings object, in the encoded form an icon has in the preferences, so
        // the view cannot rely on the settings' setters alone to learn of a change.
        fixture.preferences.suite().write(PreferenceKeys::dischargingIconSelected,
                                          encodeIcon(Icon::battery1H));
        QCOMPARE(fixture.view.picture().icon->selected, Icon::battery1H);
        // Each state has its own choice.
        fixture.data.setChargingStatus(BatteryChargingStatus::charging);
        fixture.settings.setChargingIconSelected(Icon::battery2V);
        QCOMPARE(fixture.view.picture().icon->selected, Icon::battery2V);
        fixture.data.setChargingStatus(BatteryChargingStatus::discharging);
        // Back in the first state, its last choice is in force again: neither the change of state
        // nor the icon chosen for charging has touched it.
        QCOMPARE(fixture.view.picture().icon->selected, Icon::battery1H);
    }
};

// QTEST_MAIN rather than the guiless variant, since fonts and text drawing need a QGuiApplication.
QTEST_MAIN(TestMenuBarItem)
#include "tst_menubaritem.moc"
