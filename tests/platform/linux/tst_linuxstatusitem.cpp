/*
 * Checks that LinuxStatusItem shows itself either as a Qt tray icon or as its own item on the bus,
 * depending on whether a status notifier watcher is present. The fake watcher, the item and, for
 * clicks, a panel each get a connection to one private bus, so they meet as separate programs
 * would. Starting and stopping the watcher drives the switch, and content and tool tip set in one
 * form must turn up in the other. Changes that travel over the bus are waited for with QTRY, while
 * direct calls are checked at once.
 */
#include "CapturingLogSink.h"
#include "FakeStatusNotifierWatcher.h"
#include "LinuxStatusItem.h"
#include "PrivateSessionBus.h"
#include "SquareContent.h"
#include "StatusNotifierItem.h"
#include "TrayIconStatusItem.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
// The icon may not have been made yet, so a null pointer counts as not visible.
bool trayIconVisible(const LinuxStatusItem& item) {
    const QSystemTrayIcon* icon = item.trayIconItem().trayIcon();
    return icon && icon->isVisible();
}
} // namespace

class LinuxStatusItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Exactly one of the two items is live: the tray icon without a watcher, our own item with.
    void switchesBetweenTrayIconAndWatcher() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        // Only constructed, not started: until start() the item finds no watcher on this bus.
        FakeStatusNotifierWatcher watcher(bus.connect("panel"));
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        QSignalSpy registrations(&watcher, &FakeStatusNotifierWatcher::itemRegistered);
        QSignalSpy forms(&item, &StatusItem::hostFormChanged);

        QVERIFY(item.isUsingTrayIcon());
        QCOMPARE(item.hostForm(), StatusItemForm::trayIcon);
        // No tray has docked it here: the usual cell.
        QCOMPARE(item.hostCellPixels(), 22);
        // No picture yet: nothing in the tray.
        QVERIFY(!trayIconVisible(item));
        item.setContent(squareContent());
        item.setToolTip("37% · 4:29", "Pellum");
        QVERIFY(trayIconVisible(item));
        // Qt's tray icon has a single tool tip text, so title and body are joined by a line break.
        QCOMPARE(item.trayIconItem().trayIcon()->toolTip(), QString("37% · 4:29\nPellum"));
        // The picture comes in two sizes, the 22 pixel cell and its double, 44.
        QCOMPARE(item.trayIconItem().trayIcon()->icon().availableSizes(),
                 (QList<QSize>{{22, 22}, {44, 44}}));
        // The menu comes with the first right click.
        QVERIFY(!item.trayIconItem().menu());
        QSignalSpy quit(&item, &StatusItem::quitRequested);
        QSignalSpy menuRequests(&item, &StatusItem::contextMenuRequested);
        // Stands in for a right click, since no tray is there to send one. The accessor gives a
        // const pointer, and emitting needs a mutable one.
        Q_EMIT const_cast<QSystemTrayIcon*>(item.trayIconItem().trayIcon())
            ->activated(QSystemTrayIcon::Context);
        QCOMPARE(menuRequests.count(), 1);
        const QMenu* menu = item.trayIconItem().menu();
        QVERIFY(menu && menu->isVisible());
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.constFirst()->text(), QString("Quit Pellum"));
        // Triggering the entry only asks to quit; the signal leaves the decision to the owner of
        // the item.
        entries.constFirst()->trigger();
        QCOMPARE(quit.count(), 1);

        // The item learns of the watcher through the bus, so the switch is waited for.
        QVERIFY(watcher.start());
        QTRY_VERIFY(!item.isUsingTrayIcon());
        QVERIFY(!trayIconVisible(item));
        QCOMPARE(item.hostForm(), StatusItemForm::square);
        QVERIFY(!forms.isEmpty());
        // Emptied here so that the check at the end can only be met by the switch back.
        forms.clear();
        QTRY_COMPARE(registrations.count(), 1);
        // What was set while the tray icon was live is on the bus as well.
        QCOMPARE(item.statusNotifierItem().iconPixmaps().size(), 2);
        QCOMPARE(item.statusNotifierItem().toolTip().title, QString("37% · 4:29"));

        watcher.stop();
        QTRY_VERIFY(item.isUsingTrayIcon());
        QVERIFY(trayIconVisible(item));
        QCOMPARE(item.hostForm(), StatusItemForm::trayIcon);
        QVERIFY(!forms.isEmpty());
    }

    void watcherAtStartMeansNoTrayIconAtAll() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeStatusNotifierWatcher watcher(bus.connect("panel"));
        // Started before the item is made, which is what this test is about.
        QVERIFY(watcher.start());
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        // No events have run since the constructor, so the item must have looked for the watcher
        // while being built.
        QVERIFY(!item.isUsingTrayIcon());
        // Never made: Qt would otherwise settle on talking to the watcher itself.
        QVERIFY(!item.trayIconItem().trayIcon());
        // The picture drawn meanwhile is the tray icon's once the watcher goes.
        item.setContent(squareContent());
        watcher.stop();
        // The icon is first made at this point and has to pick up content that was set before it
        // existed.
        QTRY_VERIFY(trayIconVisible(item));
        QCOMPARE(item.trayIconItem().trayIcon()->icon().availableSizes(),
                 (QList<QSize>{{22, 22}, {44, 44}}));
    }

    void clicksOnOurItemReachTheCaller() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeStatusNotifierWatcher watcher(bus.connect("panel"));
        QVERIFY(watcher.start());
        // A third connection plays the panel, so the click takes the whole way over the bus.
        QDBusConnection panel = bus.connect("host");
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        QSignalSpy activated(&item, &StatusItem::activated);

        QDBusMessage click = QDBusMessage::createMethodCall(
            item.statusNotifierItem().serviceName(), "/StatusNotifierItem",
            "org.kde.StatusNotifierItem", "Activate");
        // The two integers are x and y, and arrive as the point (3, 4).
        click << 3 << 4;
        // The reply follows the item's handling of the click, so the count can be checked without
        // waiting.
        PrivateSessionBus::call(panel, click);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.constFirst().constFirst().toPoint(), QPoint(3, 4));
    }
};

// The tray icon and its menu are widgets, so this test needs the full application and not the
// GUI-less main.
QTEST_MAIN(LinuxStatusItemTest)
#include "tst_linuxstatusitem.moc"
