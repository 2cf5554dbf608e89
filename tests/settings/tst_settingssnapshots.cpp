/*
 * Pictures the settings window for five pages in both appearances and compares every picture with
 * its stored reference. The rows of pages_data pick the page, and the body loops over light and
 * dark inside one row, so a row yields two pictures. The appearance is set before each Fixture is
 * built, and a fresh Fixture per pass keeps one picture's state out of the next. The quit question
 * is pictured from the popover's own render, apart from the window.
 */
#include "MoreInfoPopover.h"
#include "ReferenceImage.h"
#include "SettingsMenuView.h"
#include "SettingsTestSupport.h"

#include <QTest>

using namespace SettingsTestSupport;

// The window on each page, light and dark, at twice the size, and the quit question, against the
// references in references/ (see ReferenceImage.h).
class TestSettingsSnapshots : public QObject {
    Q_OBJECT

    void save(const QImage& image, const QString& name) { PELLUM_VERIFY_REFERENCE(image, name); }

private Q_SLOTS:
    // Both tests end their loops on dark, so light is put back here.
    void cleanupTestCase() { setDarkAppearance(false); }

    void pages_data() {
        QTest::addColumn<SettingsMenuButton>("page");
        QTest::newRow("general") << SettingsMenuButton::general;
        QTest::newRow("battery") << SettingsMenuButton::battery;
        QTest::newRow("icon") << SettingsMenuButton::icon;
        QTest::newRow("support") << SettingsMenuButton::support;
        QTest::newRow("about") << SettingsMenuButton::about;
    }

    void pages() {
        QFETCH(SettingsMenuButton, page);
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            Fixture fixture;
            // True on the general row alone; the other four rows are pictured with it off.
            fixture.launchAtLogin.enabled = page == SettingsMenuButton::general;
            fixture.status.setSettingsItemSelected(page);
            fixture.build();
            // This test does not call open(), so it runs the menu's appear() itself before the
            // picture is taken.
            fixture.view->menu()->appear();
            // The about row gives window-about-light, then window-about-dark.
            const QString name = QStringLiteral("window-%1-%2")
                                     .arg(QString::fromLatin1(QTest::currentDataTag()),
                                          dark ? QStringLiteral("dark") : QStringLiteral("light"));
            QCOMPARE(fixture.view->size(), QSize(701, 500));
            fixVersionLines(*fixture.view);
            save(render(*fixture.view), name);
        }
    }

    void quitQuestion() {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            Fixture fixture;
            QVERIFY(fixture.open());
            fixture.view->menu()->setQuitPopoverShown(true);
            MoreInfoPopover* popover = fixture.view->menu()->quitPopover();
            QVERIFY(popover->isVisible());
            save(popover->render(2),
                 QStringLiteral("quit-question-%1")
                     .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
            fixture.view->menu()->setQuitPopoverShown(false);
        }
    }
};

QTEST_MAIN(TestSettingsSnapshots)
#include "tst_settingssnapshots.moc"
