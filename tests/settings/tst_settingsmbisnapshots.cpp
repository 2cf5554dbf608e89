/*
 * Renders the settings page, the previews and the icon pickers, and compares each image with a
 * stored reference of the same name. Each test loops over light and dark and sets the appearance
 * before it builds a fresh fixture, so the widgets are created under the appearance they are
 * pictured in. The images pass through save, under names made from a prefix, the table row's tag
 * where there is one, and the appearance.
 */
#include "ChooseIconButtonView.h"
#include "MBITestSupport.h"
#include "MoreInfoPopover.h"
#include "ReferenceImage.h"
#include "SettingsMBIMockupView.h"
#include "SettingsMBIPopoverButtonView.h"
#include "SettingsMBISectionView.h"
#include "SettingsMBISelectedMockupView.h"
#include "SettingsTestSupport.h"

#include <QScrollArea>
#include <QScrollBar>

// Needed for the form column in previews_data; it must stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(StatusItemForm)

using namespace SettingsTestSupport;

// The menu bar icon page (also scrolled to its end), each state's icon picker and the previews in
// each form a host shows the item in, light and dark, at twice the size, against the references
// in references/ (see ReferenceImage.h).
class TestSettingsMBISnapshots : public QObject {
    Q_OBJECT

    void save(const QImage& image, const QString& name) { PELLUM_VERIFY_REFERENCE(image, name); }

    static QString appearance(bool dark) {
        return dark ? QStringLiteral("dark") : QStringLiteral("light");
    }

private Q_SLOTS:
    // Qt Test calls this once after the last test, also when one has failed, so the dark
    // appearance does not outlast the run.
    void cleanupTestCase() { setDarkAppearance(false); }

    void page() {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            MBIFixture fixture;
            QVERIFY(fixture.open());
            save(render(*fixture.page), QStringLiteral("mbi-page-%1").arg(appearance(dark)));
            QScrollBar* bar = fixture.page->scrollArea()->verticalScrollBar();
            // If the whole page fitted without scrolling, the second picture would only repeat the
            // first and show nothing of the end.
            QVERIFY(bar->maximum() > 0);
            bar->setValue(bar->maximum());
            save(render(*fixture.page), QStringLiteral("mbi-page-end-%1").arg(appearance(dark)));
        }
    }

    // The previews of the discharging section in each form a host shows the item in.
    void previews_data() {
        QTest::addColumn<StatusItemForm>("form");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("ticks");
        // The tag becomes part of the image's name: "square-16" in dark is compared with
        // "mbi-preview-square-16-dark". Renaming a row therefore means renaming both of its
        // references.
        QTest::newRow("square") << StatusItemForm::square << 22 << "ict";
        QTest::newRow("square-16") << StatusItemForm::square << 16 << "ict";
        QTest::newRow("label") << StatusItemForm::symbolicIconWithLabel << 16 << "ict";
        QTest::newRow("label-without-icon")
            << StatusItemForm::symbolicIconWithLabel << 16 << "ct";
        QTest::newRow("tray-icon") << StatusItemForm::trayIcon << 24 << "it";
    }

    void previews() {
        QFETCH(StatusItemForm, form);
        QFETCH(int, cell);
        QFETCH(QString, ticks);
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            MBIFixture fixture;
            fixture.statusItem.setHost(form, cell);
            SettingsMBISelectedMockupView preview(
                ticks.contains('i'), ticks.contains('c'), ticks.contains('t'),
                BatteryChargingStatus::discharging, *fixture.settings, fixture.data(),
                &fixture.statusItem);
            // Only the mockup is rendered, so a change to the caption's wording leaves these
            // references valid.
            save(render(*preview.mockup()),
                 QStringLiteral("mbi-preview-%1-%2")
                     .arg(QString::fromLatin1(QTest::currentDataTag()), appearance(dark)));
        }
    }

    void pickers_data() {
        // The section is given as an index because the table is filled before any page exists. The
        // numbers must follow the order of the array in pickers.
        QTest::addColumn<int>("section");
        QTest::newRow("discharging") << 0;
        QTest::newRow("charging") << 1;
        QTest::newRow("charged") << 2;
    }

    void pickers() {
        QFETCH(int, section);
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            MBIFixture fixture;
            QVERIFY(fixture.open());
            SettingsMBISectionView* sections[] = {fixture.page->dischargingSection(),
                                                  fixture.page->chargingSection(),
                                                  fixture.page->chargedSection()};
            SettingsMBIPopoverButtonView* button = sections[section]->chooseIconButton()->button();
            QVERIFY(button != nullptr);
            // The popover is reached through the button only after the click. The null check comes
            // first in the condition, so a picker that did not open fails the test without being
            // dereferenced.
            button->click();
            QVERIFY(button->popover() != nullptr && button->popover()->isVisible());
            save(button->popover()->render(2),
                 QStringLiteral("mbi-picker-%1-%2")
                     .arg(QString::fromLatin1(QTest::currentDataTag()), appearance(dark)));
            button->click();
        }
    }
};

QTEST_MAIN(TestSettingsMBISnapshots)
#include "tst_settingsmbisnapshots.moc"
