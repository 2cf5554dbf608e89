#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "IconView.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemSelectedItemView.h"
#include "PreferenceKeys.h"
#include "SettingsData.h"
#include "TestPreferences.h"

#include <QDir>
#include <QPainter>
#include <QTest>

// Pictures for a person to look at, under the build tree's snapshots folder: each on the panel
// colour of its appearance.
class TestMenuBarSnapshots : public QObject {
    Q_OBJECT

private:
    const QString dir_ = QStringLiteral(PELLUM_SNAPSHOT_DIR "/menubar");

    void save(const QImage& content, bool dark, const QString& name) {
        QImage panel(content.size(), QImage::Format_ARGB32_Premultiplied);
        panel.setDevicePixelRatio(content.devicePixelRatio());
        panel.fill(dark ? QColor(0x24, 0x24, 0x26) : QColor(0xF2, 0xF2, 0xF4));
        QPainter(&panel).drawImage(QPointF(0, 0), content);
        QVERIFY2(panel.save(dir_ + QLatin1Char('/') + name + QStringLiteral(".png")),
                 qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(dir_)); }

    void layouts() {
        TestPreferences preferences;
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), QStringLiteral("1.0"));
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
                for (const char* state : {"Discharging", "Charging", "Charged"}) {
                    preferences.suite().setBoolean(
                        QStringLiteral("showIconWhen%1").arg(QLatin1String(state)), icon);
                    preferences.suite().setBoolean(
                        QStringLiteral("showChargeWhen%1").arg(QLatin1String(state)), charge);
                    preferences.suite().setBoolean(
                        QStringLiteral("showTimeWhen%1").arg(QLatin1String(state)), time);
                }
                for (const bool dark : {false, true}) {
                    const QColor text = MenuBarContentImage::textColor(
                        std::nullopt, dark ? Appearance::dark : Appearance::light);
                    const QImage image = MenuBarContentImage::render(*view.body(), 2, text, 24);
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
            QCOMPARE(image.size(), QSize(34, 36));
            save(image, dark,
                 QStringLiteral("fault-%1")
                     .arg(dark ? QLatin1String("dark") : QLatin1String("light")));
        }
    }

    // All icons in a strip per charge, appearance and pixel ratio.
    void icons() {
        for (const double charge : {37.0, 78.0, 100.0}) {
            for (const bool dark : {false, true}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const double cell = 26;
                    QImage strip = QImage(QSize(int(cell * 13 * ratio), int(cell * 4 * ratio)),
                                          QImage::Format_ARGB32_Premultiplied);
                    strip.setDevicePixelRatio(ratio);
                    strip.fill(Qt::transparent);
                    QPainter painter(&strip);
                    for (int index = 0; index < ICON_COUNT; ++index) {
                        const IconView icon(static_cast<Icon>(index), charge,
                                            BatteryChargingStatus::discharging);
                        QVERIFY(icon.size().width() <= cell && icon.size().height() <= cell);
                        const QPointF cellOrigin((index % 13) * cell, (index / 13) * cell);
                        const QPointF centred =
                            cellOrigin + QPointF((cell - icon.size().width()) / 2,
                                                 (cell - icon.size().height()) / 2);
                        icon.draw(painter,
                                  QPointF(std::round(centred.x()), std::round(centred.y())),
                                  {dark ? Qt::white : Qt::black});
                    }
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

QTEST_MAIN(TestMenuBarSnapshots)
#include "tst_menubarsnapshots.moc"
