/*
 * Checks that the previews in the settings page pick the same layout, texts and icon as the status
 * item, and that they sit correctly on the picture behind them. Some tests build a preview
 * directly from three ticks and a charging status, others open the whole page and reach the
 * preview through its section. Functions ending in _data fill a table, and Qt Test runs the
 * function of the same name once for each row. Expected values are written out by hand, except in
 * the test that compares each preview with the live status item.
 */
#include "ChargedIconsAvailable.h"
#include "ChargingIconsAvailable.h"
#include "ChooseIconButtonView.h"
#include "DischargingIconsAvailable.h"
#include "IconView.h"
#include "MBITestSupport.h"
#include "MakeBackgroundChoseIcons.h"
#include "MenuBarChargeIconView.h"
#include "MenuBarChargeTimeIconView.h"
#include "MenuBarChargeTimeView.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemProvider.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuBarTimeIconView.h"
#include "MoreInfoPopover.h"
#include "PreferenceKeys.h"
#include "ScaleTextEffect.h"
#include "SectionTitleView.h"
#include "SettingsMBIChargedIconsView.h"
#include "SettingsMBIChargingIconsView.h"
#include "SettingsMBIDischargingIconsView.h"
#include "SettingsMBIEmptyPopoverButtonView.h"
#include "SettingsMBIIconButtonView.h"
#include "SettingsMBIPopoverButtonView.h"
#include "SettingsMBISectionView.h"
#include "SettingsMBISelectedMockupView.h"
#include "SettingsTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAnimationDriver>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QVBoxLayout>

// addColumn and QFETCH carry values in a QVariant, so these types must be known to the meta-type
// system. The declarations have to stand at global scope, before the first use of the types in a
// table.
Q_DECLARE_METATYPE(BatteryChargingStatus)
Q_DECLARE_METATYPE(Icon)
Q_DECLARE_METATYPE(StatusItemForm)

using namespace MBITest;

namespace {

// The status item's layout, by the name its preview carries.
QString layoutName(const Drawable* body) {
    // The first cast that succeeds names the layout. A null pointer fails every cast and, like a
    // drawable of another class, ends as "none". The strings have to match those that mockupName
    // gives, since previewsMatchTheStatusItem compares the two directly.
    if (dynamic_cast<const MenuBarChargeTimeIconView*>(body)) {
        return QStringLiteral("ChargeTimeIcon");
    }
    if (dynamic_cast<const MenuBarChargeIconView*>(body)) {
        return QStringLiteral("ChargeIcon");
    }
    if (dynamic_cast<const MenuBarTimeIconView*>(body)) {
        return QStringLiteral("TimeIcon");
    }
    if (dynamic_cast<const MenuBarChargeTimeView*>(body)) {
        return QStringLiteral("ChargeTime");
    }
    if (dynamic_cast<const MenuBarIconView*>(body)) {
        return QStringLiteral("Icon");
    }
    if (dynamic_cast<const MenuBarChargeView*>(body)) {
        return QStringLiteral("Charge");
    }
    if (dynamic_cast<const MenuBarTimeView*>(body)) {
        return QStringLiteral("Time");
    }
    return QStringLiteral("none");
}

} // namespace

// The previews: which layout, which texts and icon, on which picture.
class TestSettingsMBIPreviews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Covers all eight combinations of ticks for each of the three states, 24 rows in all. Only
    // the layout is listed by hand for the moving states; the expected texts are derived from its
    // name.
    void previewSelection_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("texts");
        struct Row {
            bool i, c, t;
            const char* layout;
        };
        // The first matching row of the status item's rule, on the sample values.
        const Row moving[] = {
            {true, true, true, "ChargeTimeIcon"}, {true, true, false, "ChargeIcon"},
            {true, false, true, "TimeIcon"},      {false, true, true, "ChargeTime"},
            {true, false, false, "Icon"},         {false, true, false, "Charge"},
            {false, false, true, "Time"},         {false, false, false, "Time"}};
        // The charge and time are the fixed samples of each state, not the battery's live values.
        // The charge also starts the row's name, so discharging with icon and time ticked is "37
        // 101". With nothing ticked, both moving states fall back to the time alone.
        for (const auto& [status, charge, time] :
             {std::tuple{BatteryChargingStatus::discharging, "37", "4:29"},
              std::tuple{BatteryChargingStatus::charging, "78", "0:52"}}) {
            for (const Row& row : moving) {
                QStringList texts;
                const QString layout = QString::fromLatin1(row.layout);
                // The layout name doubles as the list of its parts: "ChargeTimeIcon" at 37 gives
                // "37", "%" and "4:29", while "Icon" gives an empty list. The percent sign is an
                // entry of its own, and the charge comes before the time, as in the list that
                // previewSelection builds.
                if (layout.contains(QLatin1String("Charge"))) {
                    texts << QString::fromLatin1(charge) << QStringLiteral("%");
                }
                if (layout.contains(QLatin1String("Time"))) {
                    texts << QString::fromLatin1(time);
                }
                QTest::addRow("%s %d%d%d", charge, row.i, row.c, row.t)
                    << status << row.i << row.c << row.t << layout << texts;
            }
        }
        // Fully charged: the time is never consulted, and the charge reads 100.
        const QStringList full{"100", "%"};
        // Each pair of icon and charge ticks is tried with the time cleared and ticked, and both
        // must give the same layout. With icon and charge cleared the result is the charge, unlike
        // the moving states, which fall back to the time.
        for (const bool t : {false, true}) {
            QTest::addRow("charged 11%d", t) << BatteryChargingStatus::charged << true << true << t
                                             << QStringLiteral("ChargeIcon") << full;
            QTest::addRow("charged 10%d", t) << BatteryChargingStatus::charged << true << false << t
                                             << QStringLiteral("Icon") << QStringList();
            QTest::addRow("charged 01%d", t) << BatteryChargingStatus::charged << false << true << t
                                             << QStringLiteral("Charge") << full;
            QTest::addRow("charged 00%d", t) << BatteryChargingStatus::charged << false << false
                                             << t << QStringLiteral("Charge") << full;
        }
    }

    // Builds one preview from the row's ticks, with no host passed, and checks its layout, texts,
    // icon and place on the picture. The charged icon is set before the preview is constructed, so
    // the constructor already finds the choice in the settings.
    void previewSelection() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(QString, layout);
        QFETCH(QStringList, texts);
        MBIFixture fixture;
        fixture.settings->setChargedIconSelected(Icon::boltCircle);
        SettingsMBISelectedMockupView preview(icon, charge, time, status, *fixture.settings,
                                              fixture.data());
        QCOMPARE(mockupName(preview.mockup()), layout);
        const MenuBarHostFormView& item = preview.mockup()->itemView();
        QStringList shownTexts;
        // The flags in shown() decide which texts count, so the text of an element left out of the
        // picture is not compared. The percent sign is added here, since chargeText holds the
        // number alone.
        if (item.shown().charge) {
            shownTexts << item.shown().chargeText << QStringLiteral("%");
        }
        if (item.shown().time) {
            shownTexts << item.shown().timeText;
        }
        QCOMPARE(shownTexts, texts);
        // An icon must be there exactly when the layout's name contains "Icon". The value is
        // compared only when there is one, because dereferencing an empty optional is undefined.
        // Just the charged state takes the icon chosen above; the other two keep battery1V.
        const std::optional<Icon> drawn = iconIn(item);
        QCOMPARE(drawn.has_value(), layout.contains(QLatin1String("Icon")));
        if (drawn) {
            QCOMPARE(*drawn,
                     status == BatteryChargingStatus::charged ? Icon::boltCircle : Icon::battery1V);
        }
        // Without a host of its own, the square of a panel's 22 pixel cell at 2 points per pixel,
        // on the panel of the picture, 5 left of and 7 above its centre.
        const QRectF at = preview.mockup()->itemRect();
        // The picture's centre is (100, 30), so the item's centre is (95, 23). The square's side
        // is 22 * 2 = 44, which puts its top left corner at (95 - 22, 23 - 22) = (73, 1).
        QCOMPARE(preview.mockup()->size(), QSize(200, 60));
        QCOMPARE(at, QRectF(73, 1, 44, 44));
    }

    void previewPictureFollowsTheAppearance() {
        for (const bool dark : {false, true}) {
            SettingsTestSupport::setDarkAppearance(dark);
            const QString resource = SettingsMBIMockupView::pictureResource();
            QCOMPARE(resource, dark ? QStringLiteral(":/images/mockupMenuBarPreview.dark.svg")
                                    : QStringLiteral(":/images/mockupMenuBarPreview.light.svg"));
            // The renderer reads the picture on its own, without a preview, so a missing or broken
            // resource fails here. Its default size must equal the mockup's 200 by 60, or the
            // item's coordinates would no longer fit the drawing.
            QSvgRenderer picture(resource);
            QVERIFY(picture.isValid());
            QCOMPARE(picture.defaultSize(), QSize(200, 60));
            // The panel's foreground, which a recolouring host draws the item in, keeps its
            // contrast on the panel.
            const QColor panel = SettingsMBIMockupView::panelColor();
            const QColor text = SettingsMBIMockupView::inkColor();
            // Lightness runs from 0 to 255. The dark panel lies near 38, so its ink must be
            // lighter than about 188; the light panel lies near 236, so its ink must be darker
            // than about 86.
            QVERIFY(std::abs(panel.lightness() - text.lightness()) > 150);
            QCOMPARE(panel.rgb(), dark ? qRgb(0x24, 0x24, 0x28) : qRgb(0xEB, 0xEB, 0xED));
            // The panel under the item is the colour the text was chosen for.
            QImage drawn(QSize(200, 60) * 2, QImage::Format_ARGB32_Premultiplied);
            // With a ratio of 2 the painter works in points while the image has 400 by 120 pixels.
            // It starts transparent, so that whatever is read back later was drawn by the picture.
            drawn.setDevicePixelRatio(2);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            picture.render(&painter, QRectF(0, 0, 200, 60));
            painter.end();
            // QImage::pixel takes device pixels, so the item's centre at point (95, 23) is read at
            // (190, 46). Going through QColor drops the alpha, which leaves only the colours to
            // compare.
            QCOMPARE(QColor(drawn.pixel(2 * 95, 2 * 23)).rgb(), panel.rgb());
        }
        // The appearance outlives the loop, so it is put back to light for the tests that run
        // after this one.
        SettingsTestSupport::setDarkAppearance(false);
    }

    void previewsMatchTheStatusItem() {
        // Every combination of ticks in every state, written by another writer (the page itself
        // never leaves all three cleared): the preview picks what the status item shows.
        MBIFixture fixture;
        QVERIFY(fixture.open());
        // The keys of each state stand in the order icon, charge, time. The loop below uses a
        // key's index as its bit number, so reordering them would change which tick a given number
        // stands for.
        const struct {
            BatteryChargingStatus status;
            SettingsMBISectionView* shown;
            const PreferenceKey<bool>* keys[3];
        } states[] = {
            {BatteryChargingStatus::discharging,
             fixture.page->dischargingSection(),
             {&PreferenceKeys::showIconWhenDischarging, &PreferenceKeys::showChargeWhenDischarging,
              &PreferenceKeys::showTimeWhenDischarging}},
            {BatteryChargingStatus::charging,
             fixture.page->chargingSection(),
             {&PreferenceKeys::showIconWhenCharging, &PreferenceKeys::showChargeWhenCharging,
              &PreferenceKeys::showTimeWhenCharging}},
            {BatteryChargingStatus::charged,
             fixture.page->chargedSection(),
             {&PreferenceKeys::showIconWhenCharged, &PreferenceKeys::showChargeWhenCharged,
              &PreferenceKeys::showTimeWhenCharged}},
        };
        for (const auto& state : states) {
            // The status item shows one state at a time, so the battery must be in the section's
            // state before the two are compared. Each section's preview keeps its own state
            // whatever the battery does.
            fixture.data().setChargingStatus(state.status);
            for (int ticks = 0; ticks < 8; ++ticks) {
                // Bit 0 is the icon, bit 1 the charge and bit 2 the time: 5 writes true, false,
                // true. The writes go to the preference suite instead of the settings object, and
                // the comparison follows without waiting, so the page has to update during the
                // write.
                for (int element = 0; element < 3; ++element) {
                    fixture.preferences.suite().write(*state.keys[element],
                                                      bool(ticks & (1 << element)));
                }
                // The body is built anew for each combination, because it reflects the preferences
                // at the time of the call. The icons are compared as optionals, so two layouts
                // without an icon are equal as well.
                const std::unique_ptr<Drawable> body = fixture.menuBarItem->content()->body();
                QCOMPARE(mockupName(state.shown->preview()->mockup()), layoutName(body.get()));
                QCOMPARE(iconIn(state.shown->preview()->mockup()->itemView()), iconIn(*body));
            }
        }
    }

    // Where the host's picture has no room for every ticked element, the caption says that the
    // tool tip shows the rest: the square of a 22 pixel cell leaves out the time beside the icon
    // and the charge, a 16 pixel one shows one element alone; the label shows everything.
    void captionSaysWhereTheRestGoes_data() {
        QTest::addColumn<StatusItemForm>("form");
        QTest::addColumn<int>("cell");
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("note");
        const auto dis = BatteryChargingStatus::discharging;
        const QString time = "The time is shown in the tool tip";
        const QString charge = "The charge is shown in the tool tip";
        const QString both = "The charge and the time are shown in the tool tip";
        const auto square = StatusItemForm::square;
        // A 22 pixel square holds two elements, so only the row with all three ticks gets a note.
        // An empty note means that the caption is the sample line alone.
        QTest::newRow("square, all three") << square << 22 << dis << "ict" << time;
        QTest::newRow("square, icon and time") << square << 22 << dis << "it" << QString();
        QTest::newRow("square, charge and time") << square << 22 << dis << "ct" << QString();
        QTest::newRow("square, charging, icon and charge")
            << square << 22 << BatteryChargingStatus::charging << "ic" << QString();
        // With room for one element, the icon wins over the charge and the charge over the time.
        // Icon and charge together therefore note the charge, while charge and time note the time.
        // One tick alone leaves nothing to note.
        QTest::newRow("16 px, all three") << square << 16 << dis << "ict" << both;
        QTest::newRow("16 px, icon and charge") << square << 16 << dis << "ic" << charge;
        QTest::newRow("16 px, icon and time") << square << 16 << dis << "it" << time;
        QTest::newRow("16 px, charge and time") << square << 16 << dis << "ct" << time;
        QTest::newRow("16 px, the time alone") << square << 16 << dis << "t" << QString();
        QTest::newRow("tray of 24 px, all three")
            << StatusItemForm::trayIcon << 24 << dis << "ict" << time;
        QTest::newRow("tray of 16 px, all three")
            << StatusItemForm::trayIcon << 16 << dis << "ict" << both;
        // The label has the same 16 pixel cell as the rows above but no note, so the form has to
        // be considered along with the cell size.
        QTest::newRow("label, all three")
            << StatusItemForm::symbolicIconWithLabel << 16 << dis << "ict" << QString();
        QTest::newRow("charged, square, icon and charge")
            << square << 22 << BatteryChargingStatus::charged << "ic" << QString();
        QTest::newRow("charged, 16 px, icon and charge")
            << square << 16 << BatteryChargingStatus::charged << "ic" << charge;
    }

    void captionSaysWhereTheRestGoes() {
        QFETCH(StatusItemForm, form);
        QFETCH(int, cell);
        QFETCH(BatteryChargingStatus, status);
        QFETCH(QString, ticks);
        QFETCH(QString, note);
        MBIFixture fixture;
        // The host is set before the preview is built and then passed to it, so this covers the
        // caption at construction. Later changes of host are covered by
        // previewFollowsAChangeOfHost.
        fixture.statusItem.setHost(form, cell);
        SettingsMBISelectedMockupView preview(ticks.contains('i'), ticks.contains('c'),
                                              ticks.contains('t'), status, *fixture.settings,
                                              fixture.data(), &fixture.statusItem);
        const QString sample =
            status == BatteryChargingStatus::discharging ? "Preview 37% and 4:29 to empty"
            : status == BatteryChargingStatus::charging  ? "Preview 78% and 0:52 to full"
                                                         : "Preview 100% fully charged";
        // The note goes on a line of its own after the sample, and the line break must be absent
        // when there is no note.
        QCOMPARE(preview.caption(), note.isEmpty() ? sample : sample + "\n" + note);
    }

    // A panel restarted as another: the preview takes the new host's form at once, and the
    // section's caption with it.
    void previewFollowsAChangeOfHost() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* discharging = fixture.page->dischargingSection();
        // Walks from the section to the item on each call, so the answer does not depend on a
        // mockup or item kept from before the host changed.
        const auto form = [&] {
            return discharging->preview()->mockup()->itemView().form();
        };
        QCOMPARE(form(), StatusItemForm::square);
        // Taken before the host changes, as the picture that the label's rendering must differ
        // from.
        const QImage square = discharging->preview()->mockup()->grab().toImage();
        QCOMPARE(discharging->caption()->text(),
                 QString("Preview 37% and 4:29 to empty\nThe time is shown in the tool tip"));

        fixture.statusItem.setHost(StatusItemForm::symbolicIconWithLabel, 16);
        QCOMPARE(form(), StatusItemForm::symbolicIconWithLabel);
        QCOMPARE(discharging->preview()->mockup()->itemView().labelText(), QString("37% 4:29"));
        QCOMPARE(discharging->caption()->text(), QString("Preview 37% and 4:29 to empty"));
        // The accessible name has to change along with the visible caption, otherwise a screen
        // reader would still announce the note about the tool tip.
        QCOMPARE(discharging->preview()->accessibleName(),
                 QString("Preview 37% and 4:29 to empty"));
        QVERIFY(discharging->preview()->mockup()->isVisible());
        QVERIFY(discharging->preview()->mockup()->grab().toImage() != square);
        // On one line, centred where the square was.
        const QRectF label = discharging->preview()->mockup()->itemRect();
        // The label's width depends on its text and font, so only its centre and height are fixed.
        // A height under 22 is less than half of the square's 44, which leaves no room for a
        // second line.
        QCOMPARE(label.center(), QPointF(95, 23));
        QVERIFY(label.height() < 22);

        fixture.statusItem.setHost(StatusItemForm::trayIcon, 16);
        QCOMPARE(form(), StatusItemForm::trayIcon);
        // The side is 16 * 2 = 32 around the same centre: 95 - 16 = 79 and 23 - 16 = 7.
        QCOMPARE(discharging->preview()->mockup()->itemRect(), QRectF(79, 7, 32, 32));
        QCOMPARE(discharging->caption()->text(),
                 QString("Preview 37% and 4:29 to empty\nThe charge and the time are shown in "
                         "the tool tip"));
    }

    void previewIconAtTheSampleCharge() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        // The charges are those of the sample captions. A preview that drew the battery's live
        // charge could not match all three.
        const std::pair<SettingsMBISectionView*, double> samples[] = {
            {fixture.page->dischargingSection(), 37.0},
            {fixture.page->chargingSection(), 78.0},
            {fixture.page->chargedSection(), 100.0}};
        for (const auto& [shown, charge] : samples) {
            const MenuBarHostFormView& item = shown->preview()->mockup()->itemView();
            // Whether an icon is shown is settled before the item is asked for it, and the cast is
            // checked before it is used, so a wrong layout fails the test instead of crashing it.
            QVERIFY(item.shown().icon);
            const auto* drawn = dynamic_cast<const IconView*>(&item.icon());
            QVERIFY(drawn != nullptr);
            QCOMPARE(drawn->charge(), charge);
            // The live status colours the glyph: the battery is discharging.
            QCOMPARE(drawn->status(), BatteryChargingStatus::discharging);
        }
    }
};

// Supplies main with an application object, which widgets need. The class with Q_OBJECT is defined
// in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestSettingsMBIPreviews)
#include "tst_settingsmbipreviews.moc"
