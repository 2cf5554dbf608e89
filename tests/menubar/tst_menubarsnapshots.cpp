/*
 * Renders the menu bar item's pictures in fixed states and compares each with a stored reference:
 * the wide layouts, the square forms and strips of every icon. Those three tests loop over their
 * cases and hand each finished image to save(), which puts it on an opaque panel and builds on a
 * name that encodes the case. The symbolic icons take another path: they are written as SVG files
 * and compared with nothing. The slots share only the output folder, which is created before they
 * run; each builds its own views and data, so their order doesn't matter.
 */
#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "IconView.h"
#include "MenuBarBatteryFaultView.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuBarSquareIcon.h"
#include "MenuBarSymbolicIcon.h"
#include "PreferenceKeys.h"
#include "ReferenceImage.h"
#include "SettingsData.h"
#include "TestPreferences.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

// Each picture on the panel colour of its appearance, against the references in references/ (see
// ReferenceImage.h); the symbolic icons go to the build tree's snapshots folder for a look.
class TestMenuBarSnapshots : public QObject {
    Q_OBJECT

private:
    // The macro must expand to a string literal, since it is joined to "/menubar" at compile time.
    // Only the symbolic icons are written here by this class.
    const QString dir_ = QStringLiteral(PELLUM_SNAPSHOT_DIR "/menubar");

    // The panel takes the content's pixel size and its device pixel ratio, so the content lands on
    // it pixel for pixel. With differing ratios, drawImage would scale the picture and the
    // comparison would see resampled edges.
    void save(const QImage& content, bool dark, const QString& name) {
        QImage panel(content.size(), QImage::Format_ARGB32_Premultiplied);
        panel.setDevicePixelRatio(content.devicePixelRatio());
        panel.fill(dark ? QColor(0x24, 0x24, 0x26) : QColor(0xF2, 0xF2, 0xF4));
        // The painter is a temporary, so painting on the panel has ended by the time the next line
        // reads it.
        QPainter(&panel).drawImage(QPointF(0, 0), content);
        PELLUM_VERIFY_REFERENCE(panel, name);
    }

private Q_SLOTS:
    // Qt Test calls this before the other slots and runs none of them if it fails, so
    // symbolicIcons() can open its files without checking for the folder.
    void initTestCase() { QVERIFY(QDir().mkpath(dir_)); }

    // Covers 3 statuses, 7 element combinations and 2 appearances, which makes 42 pictures, then
    // the fault picture in both appearances. The view is built once, and body() is asked for anew
    // after each change to the data or the preferences.
    void layouts() {
        TestPreferences preferences;
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), QStringLiteral("1.0"));
        // Charging and charged get different icons, so a mix-up of the two settings would show in
        // the pictures.
        settings.setChargingIconSelected(Icon::boltCircleFill);
        settings.setChargedIconSelected(Icon::battery2HBlackWithBolt);
        BatteryData data;
        data.setCharge(37);
        data.setTimeRemaining(BatteryTime{4, 29});
        MenuBarItemSelectedItemView view(data, true, settings, preferences.suite());
        MenuBarItemSelectedItemView fault(data, false, settings, preferences.suite());
        const QList<std::tuple<const char*, bool, bool, bool>> flags{
            {"ICT", true, true, true}, {"IC", true, true, false}, {"IT", true, false, true},
            {"CT", false, true, true}, {"I", true, false, false}, {"C", false, true, false},
            {"T", false, false, true}};
        for (const auto status :
             {BatteryChargingStatus::discharging, BatteryChargingStatus::charging,
              BatteryChargingStatus::charged}) {
            data.setChargingStatus(status);
            for (const auto& [name, icon, charge, time] : flags) {
                // The same flags are written for all three states, for example
                // showIconWhenCharging, so the combination applies whichever status the outer loop
                // has set.
                for (const char* state : {"Discharging", "Charging", "Charged"}) {
                    preferences.suite().setBoolean(
                        QStringLiteral("showIconWhen%1").arg(QLatin1String(state)), icon);
                    preferences.suite().setBoolean(
                        QStringLiteral("showChargeWhen%1").arg(QLatin1String(state)), charge);
                    preferences.suite().setBoolean(
                        QStringLiteral("showTimeWhen%1").arg(QLatin1String(state)), time);
                }
                for (const bool dark : {false, true}) {
                    const QColor text = dark ? Qt::white : Qt::black;
                    const QImage image = MenuBarContentImage::render(*view.body(), 2, text, 24);
                    // 48 pixels is the height of 24 passed to render, times the ratio of 2.
                    QCOMPARE(image.height(), 48);
                    save(image, dark,
                         QStringLiteral("layout-%1-%2-%3")
                             .arg(caseName(status), QLatin1String(name),
                                  dark ? QLatin1String("dark") : QLatin1String("light")));
                }
            }
        }
        for (const bool dark : {false, true}) {
            const QImage image =
                MenuBarContentImage::render(*fault.iconDrawable(), 2, dark ? Qt::white : Qt::black);
            // No height is passed for the fault, so this pins the size it gets by itself: 17 by 18
            // at ratio 2.
            QCOMPARE(image.size(), QSize(34, 36));
            save(image, dark,
                 QStringLiteral("fault-%1")
                     .arg(dark ? QLatin1String("dark") : QLatin1String("light")));
        }
    }

    // Every square form at 22 and 44 pixels over a dark and a light bar, and the forms that must
    // keep the low-charge red, the bolt and the fault's cross.
    void squares() {
        const IconView glyph(Icon::battery2H, 37, BatteryChargingStatus::discharging);
        const IconView low(Icon::battery2H, 8, BatteryChargingStatus::discharging);
        const IconView lowVertical(Icon::battery1V, 8, BatteryChargingStatus::discharging);
        const IconView bolt(Icon::battery2HBlackWithBolt, 80, BatteryChargingStatus::charging);
        const IconView symbol(Icon::boltCircleFill, 80, BatteryChargingStatus::charging);
        const MenuBarBatteryFaultView fault(50, BatteryChargingStatus::unknown);
        // The text is passed separately from the drawable, so a form has to name the same charge
        // twice: the low icons are built with 8 and their forms pass "8".
        const auto shown = [](bool icon, bool charge, bool time, const char* chargeText = "37") {
            return MenuBarElements{icon, charge, time, QString::fromLatin1(chargeText),
                                   QStringLiteral("4:29")};
        };
        // The list holds plain pointers to the drawables above, which must outlive it. The order
        // matters too, because the attention loop below picks its forms by position.
        const QList<std::tuple<const char*, MenuBarElements, const Drawable*>> forms{
            {"icon", shown(true, false, false), &glyph},
            {"charge", shown(false, true, false), &glyph},
            {"charge100", shown(false, true, false, "100"), &glyph},
            {"time", shown(false, false, true), &glyph},
            {"chargeOverTime", shown(false, true, true), &glyph},
            {"chargeOverTime100", shown(false, true, true, "100"), &glyph},
            {"iconWithCharge", shown(true, true, false), &glyph},
            {"iconWithTime", shown(true, false, true), &glyph},
            {"lowIcon", shown(true, false, false, "8"), &low},
            {"lowIconWithCharge", shown(true, true, false, "8"), &low},
            {"lowVerticalWithCharge", shown(true, true, false, "8"), &lowVertical},
            {"boltIcon", shown(true, false, false, "80"), &bolt},
            {"boltWithCharge", shown(true, true, false, "80"), &bolt},
            {"symbolWithCharge", shown(true, true, false, "80"), &symbol},
            {"faultWithCharge", shown(true, true, false, "??"), &fault},
            {"faultIcon", shown(true, false, false, "??"), &fault}};
        for (const auto& [name, elements, icon] : forms) {
            for (const int pixels : {22, 44}) {
                const QImage square = MenuBarSquareIcon::render(elements, icon, pixels);
                for (const bool dark : {false, true}) {
                    // The ratio is reset on a copy, so the panel in save() is measured in real
                    // pixels and a 44 pixel square is compared as 44 by 44.
                    QImage unscaled = square;
                    unscaled.setDevicePixelRatio(1);
                    save(unscaled, dark,
                         QStringLiteral("square-%1-%2-%3")
                             .arg(QLatin1String(name))
                             .arg(pixels)
                             .arg(dark ? QLatin1String("dark") : QLatin1String("light")));
                }
            }
        }
        // The low forms as the item shows them while it asks for attention.
        for (const auto& [name, elements, icon] : forms.mid(8, 3)) {
            for (const int pixels : {22, 44}) {
                QImage square = MenuBarSquareIcon::render(elements, icon, pixels, nullptr,
                                                          MenuBarSquareIcon::Look::attention);
                square.setDevicePixelRatio(1);
                for (const bool dark : {false, true}) {
                    save(square, dark,
                         QStringLiteral("square-attention-%1-%2-%3")
                             .arg(QLatin1String(name))
                             .arg(pixels)
                             .arg(dark ? QLatin1String("dark") : QLatin1String("light")));
                }
            }
        }
    }

    // The symbolic icons as GNOME Shell gets them, for a look through the shell's own loader.
    void symbolicIcons() {
        const QList<std::tuple<const char*, Icon, double, BatteryChargingStatus>> icons{
            {"battery2H", Icon::battery2H, 37, BatteryChargingStatus::discharging},
            {"lowBattery1V", Icon::battery1V, 8, BatteryChargingStatus::discharging},
            {"bolt", Icon::battery2HBlackWithBolt, 80, BatteryChargingStatus::charging},
            {"boltCircleFill", Icon::boltCircleFill, 80, BatteryChargingStatus::charging}};
        for (const auto& [name, icon, charge, status] : icons) {
            // WriteOnly truncates a file left by an earlier run, and the file is flushed and
            // closed when it goes out of scope at the end of each pass.
            QFile file(dir_ + QStringLiteral("/symbolic-%1-symbolic.svg").arg(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(MenuBarSymbolicIcon::svg(IconView(icon, charge, status)));
        }
        QFile fault(dir_ + QStringLiteral("/symbolic-fault-symbolic.svg"));
        QVERIFY(fault.open(QIODevice::WriteOnly));
        fault.write(
            MenuBarSymbolicIcon::svg(MenuBarBatteryFaultView(50, BatteryChargingStatus::unknown)));
    }

    // All icons in a strip per charge, appearance and pixel ratio.
    void icons() {
        // Three charges, two appearances and two ratios give 12 strips, with names such as
        // icons-37-dark-2x.
        for (const double charge : {37.0, 78.0, 100.0}) {
            for (const bool dark : {false, true}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const double cell = 26;
                    // The grid has 13 columns and 4 rows, 338 by 104 points, or 676 by 208 pixels
                    // at ratio 2. It holds 52 icons; any beyond that would be drawn outside the
                    // strip without failing the test.
                    QImage strip = QImage(QSize(int(cell * 13 * ratio), int(cell * 4 * ratio)),
                                          QImage::Format_ARGB32_Premultiplied);
                    strip.setDevicePixelRatio(ratio);
                    // A new QImage has undefined contents, so it must be cleared before icons are
                    // drawn on it.
                    strip.fill(Qt::transparent);
                    QPainter painter(&strip);
                    for (int index = 0; index < ICON_COUNT; ++index) {
                        // The cast relies on the Icon values running from 0 to ICON_COUNT - 1
                        // without gaps.
                        const IconView icon(static_cast<Icon>(index), charge,
                                            BatteryChargingStatus::discharging);
                        QVERIFY(icon.size().width() <= cell && icon.size().height() <= cell);
                        // Index 15, for instance, falls in column 2 of row 1, so its cell starts
                        // at (52, 26).
                        const QPointF cellOrigin((index % 13) * cell, (index / 13) * cell);
                        const QPointF centred =
                            cellOrigin + QPointF((cell - icon.size().width()) / 2,
                                                 (cell - icon.size().height()) / 2);
                        // Rounding keeps the origin on whole points, so centring adds no
                        // half-pixel blur: an icon 17 wide would start 4.5 into its cell and is
                        // moved to 5.
                        icon.draw(painter,
                                  QPointF(std::round(centred.x()), std::round(centred.y())),
                                  {dark ? Qt::white : Qt::black});
                    }
                    // The painter is still active on the strip here, so it has to be ended before
                    // save() reads the image.
                    painter.end();
                    save(strip, dark,
                         QStringLiteral("icons-%1-%2-%3x")
                             .arg(int(charge))
                             .arg(dark ? QLatin1String("dark") : QLatin1String("light"))
                             .arg(int(ratio)));
                }
            }
        }
    }
};

// Generates main(), which runs the private slots. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMenuBarSnapshots)
#include "tst_menubarsnapshots.moc"
