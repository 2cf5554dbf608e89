/*
 * Checks that the menu bar item previews on the settings page agree with what the status item
 * draws. One test builds a preview straight from three ticks and a charging status and holds its
 * layout, texts and icon against a table; another writes preferences under a live page and
 * compares the preview of each section with the item's own content. The remaining tests cover the
 * picture behind the item in light and dark, and the sample charge handed to the battery icon.
 * Layouts are compared by short names, so preview classes and item classes need no common type.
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
#include "MockupWithChargeIconView.h"
#include "MockupWithChargeTimeIconView.h"
#include "MockupWithChargeTimeView.h"
#include "MockupWithChargeView.h"
#include "MockupWithIconView.h"
#include "MockupWithTimeIconView.h"
#include "MockupWithTimeView.h"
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

// Lets the enum travel through a test data column and be read back with QFETCH, which needs types
// known to Qt's metatype system.
Q_DECLARE_METATYPE(BatteryChargingStatus)
Q_DECLARE_METATYPE(Icon)

using namespace MBITest;

namespace {

// The status item's layout, by the name its preview carries.
QString layoutName(const Drawable* body) {
    // A dynamic_cast also succeeds when the object is of a derived class, so the order of these
    // checks decides the name wherever one view inherits from another. The richer layouts are
    // asked for first; keep that order when adding one.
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
    // A null body ends here too, since a dynamic_cast of a null pointer gives null.
    return QStringLiteral("none");
}

} // namespace

// The previews: which layout, which texts and icon, on which picture.
class TestSettingsMBIPreviews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Yields 24 rows: eight tick combinations for each of the two moving states, then four pairs
    // for the charged state whose members differ only in the time tick.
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
        // The sample charge and time for each state. The charge also opens the row's tag, which
        // keeps tags distinct between the two states.
        for (const auto& [status, charge, time] :
             {std::tuple{BatteryChargingStatus::discharging, "37", "4:29"},
              std::tuple{BatteryChargingStatus::charging, "78", "0:52"}}) {
            for (const Row& row : moving) {
                QStringList texts;
                const QString layout = QString::fromLatin1(row.layout);
                // The expected texts come from the layout name and not from the ticks. With all
                // three ticks cleared the layout falls back to Time, so the time is still
                // expected. The order matters as well, because the lists are compared item by
                // item: ChargeTimeIcon while discharging expects "37", "%", "4:29".
                if (layout.contains(QLatin1String("Charge"))) {
                    texts << QString::fromLatin1(charge) << QStringLiteral("%");
                }
                if (layout.contains(QLatin1String("Time"))) {
                    texts << QString::fromLatin1(time);
                }
                // The digits are the icon, charge and time ticks, so "37 110" is discharging with
                // icon and charge ticked.
                QTest::addRow("%s %d%d%d", charge, row.i, row.c, row.t)
                    << status << row.i << row.c << row.t << layout << texts;
            }
        }
        // Fully charged: the time is never consulted, and the charge reads 100.
        const QStringList full{"100", "%"};
        for (const bool t : {false, true}) {
            QTest::addRow("charged 11%d", t) << BatteryChargingStatus::charged << true << true << t
                                             << QStringLiteral("ChargeIcon") << full;
            QTest::addRow("charged 10%d", t) << BatteryChargingStatus::charged << true << false << t
                                             << QStringLiteral("Icon") << QStringList();
            QTest::addRow("charged 01%d", t) << BatteryChargingStatus::charged << false << true << t
                                             << QStringLiteral("Charge") << full;
            // With icon and charge cleared, the charged state falls back to Charge even if the
            // time is ticked, where a moving state would show Time.
            QTest::addRow("charged 00%d", t) << BatteryChargingStatus::charged << false << false
                                             << t << QStringLiteral("Charge") << full;
        }
    }

    // Builds the preview directly, without a page, so the ticks come from the constructor's
    // arguments and not from stored preferences.
    void previewSelection() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(QString, layout);
        QFETCH(QStringList, texts);
        MBIFixture fixture;
        // Sets the charged icon here, so that the boltCircle expected for charged rows rests on a
        // known choice.
        fixture.settings->setChargedIconSelected(Icon::boltCircle);
        SettingsMBISelectedMockupView preview(icon, charge, time, status, *fixture.settings,
                                              fixture.data());
        QCOMPARE(mockupName(preview.mockup()), layout);
        const Drawable& item = preview.mockup()->itemView();
        QCOMPARE(textsIn(item), texts);
        const std::optional<Icon> drawn = iconIn(item);
        // The layout name doubles as the expectation for the icon: "ChargeIcon" must draw one,
        // "ChargeTime" must not.
        QCOMPARE(drawn.has_value(), layout.contains(QLatin1String("Icon")));
        // Rows without an icon stop here, since an empty optional must not be dereferenced.
        if (drawn) {
            QCOMPARE(*drawn,
                     status == BatteryChargingStatus::charged ? Icon::boltCircle : Icon::battery1V);
        }
        // The same views as the status item, on the panel of the picture, 5 left of and 7 above
        // its centre, at least 22 high.
        const QRectF at = preview.mockup()->itemRect();
        QCOMPARE(preview.mockup()->size(), QSize(200, 60));
        // The centre of a 200 by 60 picture is (100, 30), so 5 to the left and 7 up gives (95,
        // 23). The panel colour test samples the picture at this same point; change both together.
        QCOMPARE(at.center(), QPointF(95, 23));
    }

    void previewPictureFollowsTheAppearance() {
        for (const bool dark : {false, true}) {
            // The resource name and both colours are read through calls that take no appearance,
            // so this has to be set before them.
            SettingsTestSupport::setDarkAppearance(dark);
            const QString resource = SettingsMBIMockupView::pictureResource();
            QCOMPARE(resource, dark ? QStringLiteral(":/images/mockupMenuBarPreview.dark.svg")
                                    : QStringLiteral(":/images/mockupMenuBarPreview.light.svg"));
            QSvgRenderer picture(resource);
            QVERIFY(picture.isValid());
            QCOMPARE(picture.defaultSize(), QSize(200, 60));
            // The item's text keeps its contrast on the picture's panel.
            const QColor panel = SettingsMBIMockupView::panelColor();
            const QColor text = SettingsMBIMockupView::inkColor();
            // Lightness runs from 0 to 255, so a gap above 150 puts the two colours well apart
            // whichever is the darker.
            QVERIFY(std::abs(panel.lightness() - text.lightness()) > 150);
            // The panel under the item is the colour the text was chosen for.
            QImage drawn(QSize(200, 60) * 2, QImage::Format_ARGB32_Premultiplied);
            // The image holds 400 by 120 pixels. With a ratio of 2 the painter works in 200 by 60
            // units, while pixel() below still counts raw pixels.
            drawn.setDevicePixelRatio(2);
            // A new QImage has undefined contents, so it is cleared before the picture is blended
            // onto it.
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            picture.render(&painter, QRectF(0, 0, 200, 60));
            // Painting is finished before the image is read back.
            painter.end();
            // The item's centre (95, 23) lies at raw pixel (190, 46). Going through QColor drops
            // the pixel's alpha, so only red, green and blue are compared.
            QCOMPARE(QColor(drawn.pixel(2 * 95, 2 * 23)).rgb(), panel.rgb());
        }
        // Back to light, so that the tests after this one do not start in dark.
        SettingsTestSupport::setDarkAppearance(false);
    }

    void previewsMatchTheStatusItem() {
        // Every combination of ticks in every state, written by another writer (the page itself
        // never leaves all three cleared): the preview picks what the status item shows.
        MBIFixture fixture;
        QVERIFY(fixture.open());
        // Pairs each state with its section and its three keys. The keys stand in the order icon,
        // charge, time, which gives bits 0, 1 and 2 of the tick counter their meaning.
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
            // The live item has one status at a time, so it is moved to the state whose section is
            // being compared.
            fixture.data().setChargingStatus(state.status);
            for (int ticks = 0; ticks < 8; ++ticks) {
                for (int element = 0; element < 3; ++element) {
                    // Bit n of the counter is the tick for key n: 5 is binary 101, so icon and
                    // time are on and charge is off.
                    fixture.preferences.suite().write(*state.keys[element],
                                                      bool(ticks & (1 << element)));
                }
                // The item's body is asked for afresh after the three writes. Nothing here waits
                // or runs the event loop, so the section's preview must have taken the writes in
                // by the time they return.
                const std::unique_ptr<Drawable> body = fixture.menuBarItem->content()->body();
                QCOMPARE(mockupName(state.shown->preview()->mockup()), layoutName(body.get()));
                QCOMPARE(iconIn(state.shown->preview()->mockup()->itemView()), iconIn(*body));
            }
        }
    }

    void previewIconAtTheSampleCharge() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        // No ticks are written in this test, so it relies on the fixture's starting preferences
        // showing an icon in all three sections.
        const std::pair<SettingsMBISectionView*, double> samples[] = {
            {fixture.page->dischargingSection(), 37.0},
            {fixture.page->chargingSection(), 78.0},
            {fixture.page->chargedSection(), 100.0}};
        for (const auto& [shown, charge] : samples) {
            const auto* stack =
                dynamic_cast<const DrawableStack*>(&shown->preview()->mockup()->itemView());
            QVERIFY(stack != nullptr);
            // The icon is expected at the end of the stack. A layout that puts something after it
            // fails at the next cast, not at the charge comparison.
            const Drawable* last = stack->item(stack->count() - 1);
            const auto* iconView = dynamic_cast<const MenuBarIconView*>(last);
            QVERIFY(iconView != nullptr);
            const auto* drawn = dynamic_cast<const IconView*>(&iconView->icon());
            QVERIFY(drawn != nullptr);
            QCOMPARE(drawn->charge(), charge);
            // The live status colours the glyph: the battery is discharging.
            QCOMPARE(drawn->status(), BatteryChargingStatus::discharging);
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestSettingsMBIPreviews)
#include "tst_settingsmbipreviews.moc"
