/*
 * Draws the dashboard panel and its cards' popovers from made-up battery and adapter values and
 * hands every picture to the reference check. Most tests pass snapshot() a section, a name and a
 * function that fills a Fixture; snapshot() does the rest once in light and once in dark. The
 * gauge and the long texts are drawn without it, since they need another scale or only one
 * appearance. The appearance is set outside the fixtures, so it carries over from one test to the
 * next and each drawing sets it first.
 */
#include "AppStatus.h"
#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "ChargeNowImageView.h"
#include "DashboardTestSupport.h"
#include "DashboardView.h"
#include "MainContentView.h"
#include "MoreInfoPopover.h"
#include "NamedColors.h"
#include "ReferenceImage.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QTest>
#include <functional>

using namespace DashboardTestSupport;

// The panel on each section in the model states that matter, and every popover, light and dark,
// at twice the size, against the references in references/ (see ReferenceImage.h).
class TestDashboardSnapshots : public QObject {
    Q_OBJECT

private:
    // Members are built in the order they are declared and destroyed in reverse. The view is
    // handed data, stored and status, so it has to stay below them, as stored has to stay below
    // preferences and log.
    struct Fixture {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData stored{preferences.suite(), log.logger()};
        BatteryData data;
        AppStatus status;
        DashboardView view{data, stored, status, [] {
                           }};
    };

    // A function of its own, so that a return inside the macro leaves only this call and the loops
    // in the callers go on to the next picture.
    void save(const QImage& image, const QString& name) { PELLUM_VERIFY_REFERENCE(image, name); }

    using State = std::function<void(Fixture&)>;

    // The state is filled in after the section is selected and before panelOpened(), so the panel
    // opens on finished values. The name "status-charged" gives panel-status-charged-light and
    // panel-status-charged-dark, and the popover of the second card gives
    // popover-status-charged-2-light.
    void snapshot(DashboardMenuButton section, const QString& name, const State& state) {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            // Built anew for each appearance and after it is set, so nothing from the light round
            // reaches the dark one.
            Fixture fixture;
            fixture.status.setDashboardItemSelected(section);
            state(fixture);
            fixture.view.panelOpened();
            const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            save(render(fixture.view), QStringLiteral("panel-") + name + suffix);
            int index = 0;
            for (CardView* card : fixture.view.content()->section()->cards()) {
                // Counted before the popover is looked for, so the number is the card's place in
                // the section, starting at 1. If only cards 2 and 4 have popovers, the names hold
                // 2 and 4, not 1 and 2; counting otherwise would match pictures with the wrong
                // references.
                ++index;
                if (card->popover() == nullptr) {
                    continue;
                }
                save(render(*card->popover(), true),
                     QStringLiteral("popover-%1-%2%3").arg(name).arg(index).arg(suffix));
            }
        }
    }

    static void discharging(Fixture& f) {
        f.data.setCharge(57);
        f.data.setChargingStatus(BatteryChargingStatus::discharging);
        f.data.setPowerSource(PowerSource::battery);
        f.data.setTimeRemaining({2, 7});
    }
    // The design count is fixed at 1000, so callers choose only on which side of it the cycles
    // fall: 312 is below, 1100 and 1200 are above.
    static void health(Fixture& f, qint64 capacity, qint64 cycles, BatteryHealth condition) {
        f.data.setMaxCapacity(capacity);
        f.data.setChargeCycles(cycles);
        f.data.setDesignCycles(1000);
        f.data.setHealth(condition);
    }
    // Fills only the stored values and leaves the power source to the caller, which lets the same
    // adapter serve as connected and as unplugged.
    static void adapter(Fixture& f) {
        f.stored.setAdapterManufacturerStored(QStringLiteral("Apple Inc."));
        f.stored.setAdapterNameStored(QStringLiteral("96W USB-C Power Adapter"));
        f.stored.setAdapterWattsStored(96);
        f.stored.setAdapterVoltageStored(20.5f);
        f.stored.setAdapterCurrentStored(4.678f);
    }

private Q_SLOTS:
    void cleanupTestCase() { setDarkAppearance(false); }

    void status() {
        snapshot(DashboardMenuButton::status, QStringLiteral("status-unknown"), [](Fixture&) {});
        snapshot(DashboardMenuButton::status, QStringLiteral("status-discharging"), discharging);
        snapshot(DashboardMenuButton::status, QStringLiteral("status-charging"), [](Fixture& f) {
            f.data.setCharge(81);
            f.data.setChargingStatus(BatteryChargingStatus::charging);
            f.data.setPowerSource(PowerSource::external);
            f.data.setTimeRemaining({1, 5});
        });
        snapshot(DashboardMenuButton::status, QStringLiteral("status-charged"), [](Fixture& f) {
            f.data.setCharge(100);
            f.data.setChargingStatus(BatteryChargingStatus::charged);
            f.data.setPowerSource(PowerSource::external);
            f.data.setTimeRemaining({16, 40});
        });
    }

    void healthSection() {
        snapshot(DashboardMenuButton::health, QStringLiteral("health-unknown"), [](Fixture&) {});
        snapshot(DashboardMenuButton::health, QStringLiteral("health-normal"),
                 [](Fixture& f) { health(f, 87, 312, BatteryHealth::normal); });
        // Past the design count, 1200 of 1000, while the condition stays normal. The next state is
        // past it as well, but with the condition at service, so the two show the numbers and the
        // condition apart.
        snapshot(DashboardMenuButton::health, QStringLiteral("health-worn"),
                 [](Fixture& f) { health(f, 75, 1200, BatteryHealth::normal); });
        snapshot(DashboardMenuButton::health, QStringLiteral("health-service"),
                 [](Fixture& f) { health(f, 85, 1100, BatteryHealth::service); });
        // What the kernel gives: a cycle count, but no design count.
        snapshot(DashboardMenuButton::health, QStringLiteral("health-no-design-cycles"),
                 [](Fixture& f) {
                     // Set one by one because health() would also set a design count. Capacity,
                     // cycles and condition equal those of health-normal, so the two pictures can
                     // differ only through the missing count.
                     f.data.setMaxCapacity(87);
                     f.data.setChargeCycles(312);
                     f.data.setHealth(BatteryHealth::normal);
                 });
    }

    void adapterSection() {
        snapshot(DashboardMenuButton::adapter, QStringLiteral("adapter-unknown"), [](Fixture&) {});
        // External power with no adapter value written at all; adapter-not-reported below writes
        // null strings and zeros instead, which is a state of its own.
        snapshot(DashboardMenuButton::adapter, QStringLiteral("adapter-getting-info"),
                 [](Fixture& f) { f.data.setPowerSource(PowerSource::external); });
        snapshot(DashboardMenuButton::adapter, QStringLiteral("adapter-connected"), [](Fixture& f) {
            f.data.setPowerSource(PowerSource::external);
            adapter(f);
        });
        snapshot(DashboardMenuButton::adapter, QStringLiteral("adapter-not-reported"),
                 [](Fixture& f) {
                     f.data.setPowerSource(PowerSource::external);
                     f.stored.setAdapterManufacturerStored(QString());
                     f.stored.setAdapterNameStored(QString());
                     f.stored.setAdapterWattsStored(0);
                     f.stored.setAdapterVoltageStored(0.0f);
                     f.stored.setAdapterCurrentStored(0.0f);
                 });
        snapshot(DashboardMenuButton::adapter, QStringLiteral("adapter-unplugged"), [](Fixture& f) {
            f.data.setPowerSource(PowerSource::battery);
            adapter(f);
        });
        snapshot(DashboardMenuButton::adapter, QStringLiteral("adapter-never-seen"),
                 [](Fixture& f) { f.data.setPowerSource(PowerSource::battery); });
    }

    // The charge gauge large enough to see its ring's ends, on the card's colour.
    void gauge() {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            for (const qint64 percent : {0, 10, 57, 100}) {
                ChargeNowImageView gauge(percent);
                // Eight image pixels for each of the gauge's: a gauge 50 wide would get an image
                // 400 wide. The ratio set next makes the painter scale by the same 8; without it
                // the gauge would fill only a corner.
                QImage image(gauge.size() * 8, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(8);
                image.fill(NamedColors::color(u"cardColor"));
                // DrawChildren without DrawWindowBackground keeps the widget from painting its own
                // background over the card colour filled in above.
                gauge.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                save(image, QStringLiteral("gauge-%1%2")
                                .arg(percent)
                                .arg(dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
            }
        }
    }

    // The manufacturer has spaces where a line can break, the adapter name is one word with none,
    // so both kinds of long text are drawn in one picture.
    void longTextAndHover() {
        setDarkAppearance(false);
        Fixture fixture;
        fixture.status.setDashboardItemSelected(DashboardMenuButton::adapter);
        fixture.data.setPowerSource(PowerSource::external);
        fixture.stored.setAdapterManufacturerStored(
            QStringLiteral("Shenzhen Very Long Manufacturer Name Electronics Company Limited"));
        fixture.stored.setAdapterNameStored(QStringLiteral("Supercalifragilisticexpialidocious"));
        fixture.view.panelOpened();
        save(render(fixture.view), QStringLiteral("panel-adapter-long-texts-light"));
    }
};

QTEST_MAIN(TestDashboardSnapshots)
#include "tst_dashboardsnapshots.moc"
