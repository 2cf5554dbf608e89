#include "AppFixture.h"
#include "AppUpdater.h"
#include "BatteryHistory.h"
#include "BatteryWarnings.h"
#include "CardView.h"
#include "DashboardPanel.h"
#include "DashboardSection.h"
#include "DashboardView.h"
#include "EventQueue.h"
#include "FakeDesktopNotifier.h"
#include "FakeSessionInstance.h"
#include "MainContentView.h"
#include "MainMenuView.h"
#include "MenuBarItemProvider.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuItemView.h"
#include "NamedColors.h"
#include "OutsideClickCatcher.h"
#include "PellumApp.h"
#include "PreferenceKeys.h"
#include "ProminentButton.h"
#include "QuitPopoverView.h"
#include "SegmentButton.h"
#include "SettingsContentView.h"
#include "SettingsData.h"
#include "SettingsGeneralView.h"
#include "SettingsMenuItemView.h"
#include "SettingsMenuView.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "ThemePicker.h"
#include "Updater.h"
#include "WindowActivation.h"
#include "WindowsModule.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class PellumAppTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        platformStyle_ = QApplication::style()->name();
        platformPalette_ = QApplication::palette();
    }

    void themeAtStart_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::newRow("nothing stored follows a light desktop")
            << std::optional<QString>() << false << platformStyle_ << false;
        QTest::newRow("nothing stored follows a dark desktop")
            << std::optional<QString>() << true << platformStyle_ << true;
        QTest::newRow("Dark") << std::optional<QString>("Dark") << false << "fusion" << true;
        QTest::newRow("Light") << std::optional<QString>("Light") << true << "fusion" << false;
        QTest::newRow("lower-case dark is no theme")
            << std::optional<QString>("dark") << false << platformStyle_ << false;
    }

    void themeAtStart() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, desktopDark);
        AppFixture fixture(stored);
        fixture.desktop.setDark(desktopDark);
        QVERIFY(!fixture.preferences.suite().contains("appColor") || stored);
        fixture.attach();
        // Every theme's style draws the controls' edges of its own over the style named.
        const auto* edged = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(edged);
        QTEST(edged->baseStyle()->name(), "style");
        QTEST(NamedColors::currentAppearance() == Appearance::dark, "dark");
        QVERIFY(fixture.preferences.suite().read(PreferenceKeys::appColor) == stored);
        if (!stored && !desktopDark) {
            // Following a light desktop leaves the platform's own palette in force.
            QCOMPARE(QApplication::palette(), platformPalette_);
        }
    }

    // The windows follow the desktop's scheme as it changes; the status item does not: its
    // plate, not the scheme, decides its colours, and the bar's colour is no function of the
    // scheme.
    void systemThemeFollowsTheDesktop() {
        AppFixture fixture;
        FakeStatusItem& item = fixture.attach();
        QTRY_COMPARE(item.lengthWrites, 2);
        QVERIFY(flushEvents());
        const StatusItemContent content = item.content;
        const int writes = item.contentWrites;
        QVERIFY(!content.squares.isEmpty());
        QCOMPARE(NamedColors::currentAppearance(), Appearance::light);
        fixture.desktop.setDark(true);
        QCOMPARE(NamedColors::currentAppearance(), Appearance::dark);
        QVERIFY(flushEvents());
        QCOMPARE(item.contentWrites, writes);
        fixture.desktop.setDark(false);
        QCOMPARE(QApplication::palette(), platformPalette_);
        fixture.provider->updatePeriodicData();
        QVERIFY(flushEvents());
        QVERIFY(item.content == content);
    }

    void statusItemClicksToggleTheDashboard() {
        AppFixture fixture;
        FakeStatusItem& item = fixture.attach();
        QSignalSpy shown(&*fixture.app, &PellumApp::dashboardShownChanged);
        const QPoint click(600, 10);

        Q_EMIT item.activated(click);
        QVERIFY(fixture.app->isDashboardShown());
        QVERIFY(fixture.windows().dashboardPanel().isVisible());
        QCOMPARE(fixture.windows().dashboardPanel().pos(),
                 fixture.windows().dashboardPanel().placement(click));

        Q_EMIT item.activated(click);
        QVERIFY(!fixture.app->isDashboardShown());
        QVERIFY(!fixture.windows().dashboardPanel().isVisible());
        QCOMPARE(shown.count(), 2);

        // An item that knows its place: the panel opens below it.
        const QRect icon(590, 0, 24, 24);
        Q_EMIT item.activated(click, icon);
        QVERIFY(fixture.app->isDashboardShown());
        QCOMPARE(fixture.windows().dashboardPanel().pos(),
                 fixture.windows().dashboardPanel().placement(click, icon));
        QCOMPARE(fixture.windows().dashboardPanel().y(), 24 + 4);
        fixture.windows().dashboardPanel().hide();

        fixture.app->setDashboardShown(true);
        QVERIFY(fixture.windows().dashboardPanel().isVisible());
        fixture.windows().dashboardPanel().hide();
        QVERIFY(!fixture.app->isDashboardShown());

        // Escape closes it, wherever the focus is inside it.
        fixture.app->setDashboardShown(true);
        QTest::keyClick(&fixture.windows().dashboardPanel(), Qt::Key_Escape);
        QVERIFY(!fixture.app->isDashboardShown());
        QCOMPARE(shown.count(), 8);
    }

    // The panel is placed against the screen's own available area (the rules are
    // tst_panelplacement's).
    void panelPlacement() {
        const DashboardPanel panel;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Without a point, the top right corner of a screen whose panel reserves nothing.
        QCOMPARE(panel.placement(QPoint()), QPoint(screen.right() + 1 - 4 - 380, screen.top() + 4));
        const QPoint topRight = panel.placement(QPoint(screen.right() - 5, screen.top() + 2));
        QCOMPARE(topRight.x() + 380, screen.right() + 1);
        QCOMPARE(topRight.y(), screen.top() + 2 + 1 + 4);
        const QPoint bottom = panel.placement(QPoint(300, screen.bottom() - 2));
        QCOMPARE(bottom.y() + 230, screen.bottom() - 2 - 4);
        // A tray icon at the top: below the icon, not below the point in it.
        const QRect icon(screen.left() + 400, screen.top(), 24, 24);
        QCOMPARE(panel.placement(icon.center(), icon),
                 QPoint(icon.center().x() - 190, icon.bottom() + 1 + 4));
    }

    // Where clicks outside the panel reach the program only on windows of its own (an X11 client
    // of a Wayland compositor), a clear window covers the desktop but the panel, and a click on
    // it closes the panel, as a click outside it does elsewhere.
    void outsideClicksCaughtAroundThePanel() {
        DashboardPanel panel(DashboardPanel::Form::tool, nullptr,
                             DashboardPanel::OutsideClicks::caught);
        panel.open(QPoint());
        QVERIFY(panel.isVisible());
        auto* catcher = const_cast<OutsideClickCatcher*>(panel.outsideClickCatcher());
        QVERIFY(catcher && catcher->isVisible());
        QCOMPARE(catcher->geometry(), QGuiApplication::primaryScreen()->geometry());
        const QPoint inside = panel.geometry().center() - catcher->pos();
        const QPoint beside = panel.geometry().bottomLeft() + QPoint(-20, 20) - catcher->pos();
        QVERIFY(!catcher->mask().contains(inside));
        QVERIFY(catcher->mask().contains(beside));
        QTest::mouseClick(catcher, Qt::LeftButton, {}, beside);
        QVERIFY(!panel.isVisible());
        QVERIFY(!catcher->isVisible());
        // That click may have been on the status item, whose click comes next: it only closed.
        panel.toggle(QPoint());
        QVERIFY(!panel.isVisible());
        // Escape takes the catcher away with the panel.
        QVERIFY(!panel.closedByAClickJustNow());
        panel.toggle(QPoint());
        QVERIFY(catcher->isVisible());
        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(!catcher->isVisible());
        // Nothing of it where every click is seen.
        QVERIFY(!DashboardPanel().outsideClickCatcher());
    }

    void quitFromTheStatusItem() {
        AppFixture fixture;
        FakeStatusItem& item = fixture.attach();
        QTimer::singleShot(0, &item, [&item] { Q_EMIT item.quitRequested(); });
        QTimer failSafe;
        failSafe.setSingleShot(true);
        bool timedOut = false;
        connect(&failSafe, &QTimer::timeout, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        failSafe.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    // First start: the item shows at the registered 48 points, the content measures itself, the
    // measured width is stored once and the item is rebuilt at it, and then it stays.
    void widthLoopSettles() {
        AppFixture fixture;
        QVERIFY(!fixture.preferences.suite().contains("statusItemWidth"));
        FakeStatusItem& item = fixture.attach();
        QCOMPARE(item.length, 48.0);
        QTRY_COMPARE(item.lengthWrites, 2);
        const float measured = fixture.settings->statusItemWidth();
        QVERIFY(measured != 48.0f);
        QCOMPARE(item.length, qreal(measured));
        // Square pictures at every size; the texts in one line.
        QCOMPARE(item.content.squares.size(), 7);
        for (const QImage& square : item.content.squares) {
            QCOMPARE(square.width(), square.height());
        }
        QCOMPARE(item.content.label, "37% 4:29");
        QVERIFY(item.content.symbolicIcon.startsWith("<?xml"));
        QVERIFY(flushEvents());
        QCOMPARE(item.lengthWrites, 2);
        QCOMPARE(fixture.log.count("Setting menu bar icon with width: 48.000000"), 1);
        QCOMPARE(item.toolTipTitle, "37%, 4:29 to empty");
        QCOMPARE(item.toolTipDescription, "Pellum");
    }

    // Panels that give every item a cell of their own ignore the length: nothing is measured for
    // it or stored, through a change of state too, and the pictures still follow the model.
    void anItemWithoutLengthIsNotMeasured() {
        AppFixture fixture;
        auto given = std::make_unique<FakeStatusItem>();
        given->takesGivenLength = false;
        FakeStatusItem& item = fixture.attach(std::move(given));
        QTRY_COMPARE(item.contentWrites, 1);
        QCOMPARE(item.content.label, "37% 4:29");
        fixture.battery->set("IsCharging", true);
        fixture.battery->set("ExternalConnected", true);
        fixture.battery->set("CurrentCapacity", qint64(38));
        fixture.provider->updatePeriodicData();
        QTRY_COMPARE(item.contentWrites, 2);
        QCOMPARE(item.content.label.left(4), "38% ");
        QVERIFY(flushEvents());
        QCOMPARE(item.lengthWrites, 0);
        QVERIFY(!fixture.preferences.suite().contains("statusItemWidth"));
        QCOMPARE(fixture.log.count("Setting menu bar icon with width: 48.000000"), 1);
    }

    // The symbolic icon is drawn only for a host that shows it; when the host changes, the
    // content comes again with it, at once.
    void theSymbolicIconOnlyForAHostThatShowsIt() {
        AppFixture fixture;
        auto given = std::make_unique<FakeStatusItem>();
        given->symbolicIconShown = false;
        FakeStatusItem& item = fixture.attach(std::move(given));
        QTRY_VERIFY(item.contentWrites > 0);
        QVERIFY(flushEvents());
        QVERIFY(item.content.symbolicIcon.isEmpty());
        QCOMPARE(item.content.squares.size(), 7);
        const int writes = item.contentWrites;
        item.symbolicIconShown = true;
        Q_EMIT item.formsChanged();
        QCOMPARE(item.contentWrites, writes + 1);
        QVERIFY(item.content.symbolicIcon.startsWith("<?xml"));
        item.symbolicIconShown = false;
        Q_EMIT item.formsChanged();
        QCOMPARE(item.contentWrites, writes + 2);
        QVERIFY(item.content.symbolicIcon.isEmpty());
    }

    // Windows that cannot be made (their module missing, say): a click, a request and a close
    // do nothing, and the status item goes on.
    void withoutWindowsTheItemStays() {
        AppFixture fixture(std::nullopt, [](const AppWindows::Services&) {
            return std::unique_ptr<AppWindows>();
        });
        FakeStatusItem& item = fixture.attach();
        QSignalSpy shown(&*fixture.app, &PellumApp::dashboardShownChanged);
        Q_EMIT item.activated(QPoint(100, 10));
        fixture.app->openSettings();
        fixture.app->setDashboardShown(false);
        QVERIFY(!fixture.app->isDashboardShown());
        QCOMPARE(fixture.app->windows(), nullptr);
        QCOMPARE(shown.count(), 0);
        QTRY_COMPARE(item.contentWrites, 1);
    }

    // A module that is not there, or is not ours, gives the reason rather than windows.
    void aModuleThatIsNotTheWindows_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "/nonexistent/pellum-windows.so"
                                 << "/nonexistent/pellum-windows.so";
        QTest::newRow("another library")
            << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6"
            << "has no windows in it";
        QTest::newRow("not a library") << QFINDTESTDATA("tst_pellumapp.cpp") << "tst_pellumapp.cpp";
    }
    void aModuleThatIsNotTheWindows() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const auto loaded = WindowsModule::load(path);
        QVERIFY(std::holds_alternative<QString>(loaded));
        QVERIFY2(std::get<QString>(loaded).contains(reason), qPrintable(std::get<QString>(loaded)));
    }

    void modelChangesRedrawTheItem() {
        AppFixture fixture;
        FakeStatusItem& item = fixture.attach();
        QTRY_COMPARE(item.lengthWrites, 2);
        const int before = item.contentWrites;
        fixture.battery->set("CurrentCapacity", qint64(36));
        fixture.battery->set("TimeRemaining", qint64(250));
        fixture.provider->updatePeriodicData();
        // The charge and the time changed in one tick: one new picture, drawn as the tick ends.
        QCOMPARE(item.contentWrites, before + 1);
        QVERIFY(flushEvents());
        QCOMPARE(item.contentWrites, before + 1);
        QCOMPARE(item.content.label, "36% 4:10");
        QCOMPARE(item.toolTipTitle, "36%, 4:10 to empty");
    }

    // A tick that leaves the pictures as they were draws and sends nothing; one that changes
    // what shows sends once. The tool tip follows every change all the same.
    void onlyAChangedPictureIsSent_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("the same readings") << "icon charge time"
                                           << "none" << 0 << "37%, 4:29 to empty";
        QTest::newRow("the time") << "icon charge time"
                                  << "time" << 1 << "37%, 4:10 to empty";
        QTest::newRow("the charge") << "icon charge time"
                                    << "charge" << 1 << "36%, 4:29 to empty";
        QTest::newRow("the time, not shown") << "icon charge"
                                             << "time" << 0 << "37%, 4:10 to empty";
        QTest::newRow("the charge, the icon alone: its fill and tint")
            << "icon"
            << "charge" << 1 << "36%, 4:29 to empty";
        QTest::newRow("the icon chosen") << "icon charge time"
                                         << "icon" << 1 << "37%, 4:29 to empty";
        QTest::newRow("the icon chosen, not shown") << "charge time"
                                                    << "icon" << 0 << "37%, 4:29 to empty";
    }

    void onlyAChangedPictureIsSent() {
        QFETCH(QString, shown);
        QFETCH(QString, change);
        AppFixture fixture;
        auto& suite = fixture.preferences.suite();
        suite.write(PreferenceKeys::showIconWhenDischarging, shown.contains("icon"));
        suite.write(PreferenceKeys::showChargeWhenDischarging, shown.contains("charge"));
        suite.write(PreferenceKeys::showTimeWhenDischarging, shown.contains("time"));
        FakeStatusItem& item = fixture.attach();
        QTRY_COMPARE(item.lengthWrites, 2);
        QVERIFY(flushEvents());
        const int before = item.contentWrites;
        const StatusItemContent content = item.content;

        if (change == "time") {
            fixture.battery->set("TimeRemaining", qint64(250));
        } else if (change == "charge") {
            fixture.battery->set("CurrentCapacity", qint64(36));
        } else if (change == "icon") {
            const Icon icon = fixture.settings->dischargingIconSelected();
            fixture.settings->setDischargingIconSelected(icon == Icon::bolt ? Icon::battery1V
                                                                            : Icon::bolt);
        }
        fixture.provider->updatePeriodicData();
        QVERIFY(flushEvents());
        QTEST(item.contentWrites - before, "sent");
        QTEST(item.toolTipTitle, "toolTip");
        // What was sent is what the change shows, at once, and what a drawing from scratch
        // shows: no picture of the icon is kept past a change of it.
        QCOMPARE(item.content == content, item.contentWrites == before);
        const MenuBarItemSelectedItemView& shownNow = *fixture.menuBarItem->content();
        QVERIFY(item.content.squares == MenuBarItemProvider::statusItemContent(
                                            shownNow.elements(), *shownNow.iconDrawable())
                                            .squares);
    }

    // The warnings reach the status item: from the low level on it asks for attention with its
    // pictures marked (a red ring inside the plate's edge, the symbolic icon all in the error
    // colour) until external power; their "Open Pellum" opens the dashboard.
    void warningsAskForTheItemsAttention() {
        AppFixture fixture;
        FakeStatusItem& item = fixture.attach();
        FakeDesktopNotifier notifier;
        BatteryWarnings warnings({*fixture.provider, fixture.preferences.suite(),
                                  fixture.power.services(), notifier, fixture.log.logger()});
        fixture.app->attachWarnings(warnings);
        QVERIFY(!item.content.needsAttention);
        QVERIFY(item.content.attentionSquares.isEmpty());

        fixture.battery->set("CurrentCapacity", qint64(20));
        fixture.provider->updatePeriodicData();
        QVERIFY(item.content.needsAttention);
        QCOMPARE(item.content.attentionSquares.size(), item.content.squares.size());
        const QImage& plain = item.content.squares[1];
        const QImage& marked = item.content.attentionSquares[1];
        QCOMPARE(marked.size(), QSize(22, 22));
        // The ring on the plate's left edge, half way down; the contents as they were (but at
        // the corners, where the ring follows the plate's curve).
        QCOMPARE(marked.pixelColor(0, 11).rgb(), qRgb(0xff, 0x3b, 0x30));
        QCOMPARE(plain.pixelColor(0, 11).rgb(), qRgb(0, 0, 0));
        QCOMPARE(marked.copy(2, 5, 18, 12), plain.copy(2, 5, 18, 12));
        QCOMPARE(marked.copy(5, 2, 12, 18), plain.copy(5, 2, 12, 18));
        QVERIFY(item.content.attentionSymbolicIcon.contains("class=\"error\""));
        QVERIFY(!item.content.attentionSymbolicIcon.contains("#bebebe"));
        QVERIFY(item.content.symbolicIcon.contains("#bebebe"));
        QCOMPARE(notifier.shown.size(), 1);
        QCOMPARE(notifier.shown[0].summary, "Battery low");

        Q_EMIT notifier.actionInvoked("open");
        QVERIFY(fixture.app->isDashboardShown());

        fixture.battery->set("ExternalConnected", true);
        fixture.battery->set("IsCharging", true);
        fixture.provider->updatePeriodicData();
        QVERIFY(!item.content.needsAttention);
        QVERIFY(item.content.attentionSquares.isEmpty());
        QVERIFY(item.content.attentionSymbolicIcon.isEmpty());
        QCOMPARE(notifier.closes, 1);
    }

    // The status item alone needs neither the dashboard nor the settings window: each is built
    // when it first opens, and once.
    void windowsAreBuiltWhenFirstOpened() {
        AppFixture fixture;
        fixture.attach();
        const auto built = [] {
            int dashboards = 0;
            int settingsWindows = 0;
            for (QWidget* widget : QApplication::allWidgets()) {
                dashboards += dynamic_cast<DashboardView*>(widget) != nullptr ? 1 : 0;
                settingsWindows += dynamic_cast<SettingsWindow*>(widget) != nullptr ? 1 : 0;
            }
            return QStringLiteral("%1 %2").arg(dashboards).arg(settingsWindows);
        };
        QCOMPARE(built(), "0 0");
        fixture.app->setDashboardShown(true);
        QVERIFY(fixture.app->isDashboardShown());
        QCOMPARE(built(), "1 0");
        fixture.app->openSettings();
        QVERIFY(!fixture.app->isDashboardShown());
        QVERIFY(fixture.windows().settingsWindow().isVisible());
        fixture.app->setDashboardShown(true);
        fixture.app->openSettings();
        QCOMPARE(built(), "1 1");
    }

    void settingsEntryOpensTheSettingsWindow() {
        AppFixture fixture;
        fixture.attach();
        fixture.app->setDashboardShown(true);
        fixture.app->openSettings();
        QVERIFY(!fixture.app->isDashboardShown());
        SettingsWindow& window = fixture.windows().settingsWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(window.objectName(), "PellumSettings");
        QCOMPARE(window.windowTitle(), "Pellum Settings");
        QCOMPARE(window.size(), SettingsWindow::SIZE);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
        window.close();
        QVERIFY(!window.isVisible()); // closing a window never quits
    }

    // The panel hosts the dashboard: every opening starts a health refresh, a card's popover
    // keeps the panel open, and SETTINGS trades the panel for the settings window.
    void dashboardInThePanel() {
        AppFixture fixture;
        FakeStatusItem& item = fixture.attach();
        QSignalSpy refreshed(&*fixture.provider, &BatteryDataProvider::healthDataUpdated);
        fixture.status.setDashboardItemSelected(DashboardMenuButton::health);
        Q_EMIT item.activated(QPoint(400, 10));
        DashboardPanel& panel = fixture.windows().dashboardPanel();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QCOMPARE(panel.content(), &fixture.windows().dashboard());
        QVERIFY(refreshed.wait());

        CardView* card = nullptr;
        for (CardView* candidate : fixture.windows().dashboard().content()->section()->cards()) {
            if (candidate->moreInfoView() && !card) {
                card = candidate;
            }
        }
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_VERIFY(card->isPopoverShown());
        QVERIFY(flushEvents());
        QVERIFY(panel.isVisible());
        QVERIFY(fixture.app->isDashboardShown());

        // A click outside both the popover and the panel closes them both.
        QWidget* popover = QApplication::activePopupWidget();
        QVERIFY(popover);
        const QPoint outside =
            popover->mapFromGlobal(panel.geometry().bottomRight() + QPoint(200, 200));
        const QPointer<CardView> popoverCard = card;
        QTest::mouseClick(popover, Qt::LeftButton, {}, outside);
        QTRY_VERIFY(!fixture.app->isDashboardShown());
        QVERIFY(!popoverCard || !popoverCard->isPopoverShown());
        QVERIFY(panel.closedByAClickJustNow());
        // Past the moment in which a click on the item only closes.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.closedByAClickJustNow(), 5000);

        Q_EMIT item.activated(QPoint(400, 10));
        QVERIFY(QTest::qWaitForWindowActive(&panel));

        MenuItemView* settings =
            fixture.windows().dashboard().menu()->item(DashboardMenuButton::settings);
        QTest::mouseClick(settings, Qt::LeftButton);
        QTRY_VERIFY(!fixture.app->isDashboardShown());
        QCOMPARE(fixture.windows().dashboard().content()->section(),
                 nullptr); // a closed panel rests
        QVERIFY(fixture.windows().settingsWindow().isVisible());
        fixture.windows().settingsWindow().close();
    }

    // The window is built with its close-only flags, so showing and activating it never changes
    // them: a change would unmap the window and map a new one, which window managers show late or
    // not at all, and with the buttons of the first mapping.
    void settingsWindowOpensEveryTime() {
        AppFixture fixture;
        fixture.attach();
        SettingsWindow& window = fixture.windows().settingsWindow();
        // The system menu is the window's menu of the title bar, not a button.
        const Qt::WindowFlags closeOnly = Qt::Window | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                          Qt::CustomizeWindowHint;
        QCOMPARE(window.windowFlags(), closeOnly);
        for (int opening = 0; opening < 10; ++opening) {
            fixture.app->openSettings();
            QVERIFY(window.isVisible());
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(window.windowFlags(), closeOnly);
            QCOMPARE(window.size(), QSize(701, 500));
            // Each opening shows the selected page highlighted, whatever was hovered before.
            QCOMPARE(window.view().menu()->state(fixture.status.settingsItemSelected()),
                     ButtonState::selected);
            fixture.status.setSettingsItemSelected(opening % 2 ? SettingsMenuButton::about
                                                               : SettingsMenuButton::general);
            if (opening % 3 == 2) {
                window.showMinimized(); // a minimised window comes back too
            } else {
                window.close();
            }
        }
        window.close();
    }

    // "Yes" in the quit question ends the event loop as the status item's "Quit Pellum" does, with
    // what was written just before saved to the file.
    void quitFromTheSettingsWindow() {
        AppFixture fixture;
        fixture.attach();
        fixture.status.setSettingsItemSelected(SettingsMenuButton::general);
        fixture.app->openSettings();
        SettingsWindow& window = fixture.windows().settingsWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* page = qobject_cast<SettingsGeneralView*>(window.view().content()->page());
        QVERIFY(page);
        SettingsMenuView* menu = window.view().menu();
        QTimer::singleShot(0, &window, [page, menu] {
            QTest::mouseClick(page->themePicker()->segment(AppColorScheme::dark), Qt::LeftButton);
            QTest::mouseClick(menu->item(SettingsMenuButton::quit), Qt::LeftButton);
            QTest::mouseClick(menu->quitPopoverView()->yesButton(), Qt::LeftButton);
        });
        QTimer failSafe;
        failSafe.setSingleShot(true);
        bool timedOut = false;
        connect(&failSafe, &QTimer::timeout, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        failSafe.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
        QCOMPARE(NamedColors::currentAppearance(), Appearance::dark); // applied at once
        QSettings saved(fixture.preferences.filePath(), QSettings::IniFormat);
        QCOMPARE(saved.value("appColor").toString(), "Dark");
        QCOMPARE(fixture.status.settingsItemSelected(), SettingsMenuButton::general);
    }

    void activateWindowWithoutAMatchDoesNothing() {
        QWidget other;
        other.setObjectName("SomethingElse");
        other.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
        const Qt::WindowFlags before = other.windowFlags();
        activateWindow("PellumSettings", WindowLevel::normal);
        QCOMPARE(other.windowFlags(), before);
        QVERIFY(!other.isVisible());
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }

private:
    QString platformStyle_;
    QPalette platformPalette_;

    // The session's Pellum opens its settings window for a later start, and hands the session
    // to an update's relaunch, taking it back when the new version did not start.
    void sessionFollowsSettingsRequestsAndAnUpdatesRelaunch() {
        AppFixture fixture;
        FakeSessionInstance session;
        fixture.app->attachSession(session);
        Q_EMIT session.settingsRequested();
        QTRY_VERIFY(fixture.windows().settingsWindow().isVisible());
        fixture.windows().settingsWindow().close();

        Updater& updater = AppUpdater::shared().updater();
        Q_EMIT updater.relaunchStarting();
        QCOMPARE(session.releases, 1);
        QCOMPARE(session.claims, 0);
        Q_EMIT updater.relaunchFailed();
        QCOMPARE(session.claims, 1);
        QCOMPARE(session.releases, 1);
    }

    // A later `pellum history` asks the session's Pellum to write what it holds.
    void theHistoryIsWrittenWhenAnotherProcessAsks() {
        QTemporaryDir dir;
        TestPreferences preferences;
        CapturingLogSink log;
        BatteryHistory history(
            dir.filePath("history.sqlite"),
            [] {
                HistoryReading reading;
                reading.sample.charge = 37;
                return std::optional(reading);
            },
            preferences.suite(), log.logger());
        history.tick();
        QCOMPARE(history.pendingCount(), 1);
        AppFixture fixture(std::nullopt, &AppFixture::linkedWindows, &history);
        FakeSessionInstance session;
        fixture.app->attachSession(session);
        Q_EMIT session.historySaveRequested();
        QCOMPARE(history.pendingCount(), 0);
    }
};

QTEST_MAIN(PellumAppTest)
#include "tst_pellumapp.moc"
