/*
 * Drives LinuxStatusItem on a private session bus, where a fake watcher stands for the desktop's
 * panel. The tests start and stop the watcher and check which of the two items is in use, that
 * pictures and tooltip carry over from one to the other, and that clicks and the Quit entry come
 * out as signals of the status item. Changes caused by the watcher travel over the bus, so they
 * are polled for rather than expected at once.
 */
#include "CapturingLogSink.h"
#include "FakeStatusNotifierWatcher.h"
#include "LinuxStatusItem.h"
#include "PrivateSessionBus.h"
#include "StatusNotifierItem.h"
#include "TrayIconStatusItem.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
// False both for an icon that was never made and for one that is hidden;
// watcherAtStartMeansNoTrayIconAtAll tells the two apart by checking the pointer.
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
        // Declared first so that it is destroyed last, after the watcher and the item that use its
        // connections.
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeStatusNotifierWatcher watcher(bus.connect("panel"));
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        // Made before the watcher starts, so that it can't miss the registration that follows.
        QSignalSpy registrations(&watcher, &FakeStatusNotifierWatcher::itemRegistered);

        QVERIFY(item.isUsingTrayIcon());
        // No picture yet: nothing in the tray.
        QVERIFY(!trayIconVisible(item));
        const QImage content = [] {
            QImage image(40, 22, QImage::Format_ARGB32);
            image.fill(Qt::black);
            return image;
        }();
        QIcon icon(QPixmap::fromImage(content.copy(0, 0, 22, 22)));
        item.setImages({content, {}, icon});
        item.setToolTip("Pellum", "37% · 4:29");
        QVERIFY(trayIconVisible(item));
        // The tray icon has a single text for its tooltip, so title and description are joined by
        // a line break. The bus item keeps the description apart, as checked further down.
        QCOMPARE(item.trayIconItem().trayIcon()->toolTip(), QString("Pellum\n37% · 4:29"));
        QSignalSpy quit(&item, &StatusItem::quitRequested);
        const QList<QAction*> entries = item.trayIconItem().trayIcon()->contextMenu()->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.constFirst()->text(), QString("Quit Pellum"));
        entries.constFirst()->trigger();
        QCOMPARE(quit.count(), 1);

        QVERIFY(watcher.start());
        QTRY_VERIFY(!item.isUsingTrayIcon());
        QVERIFY(!trayIconVisible(item));
        QTRY_COMPARE(registrations.count(), 1);
        // What was set while the tray icon was live is on the bus as well.
        QCOMPARE(item.statusNotifierItem().iconPixmaps().size(), 1);
        QCOMPARE(item.statusNotifierItem().toolTip().description, QString("37% · 4:29"));

        watcher.stop();
        QTRY_VERIFY(item.isUsingTrayIcon());
        QVERIFY(trayIconVisible(item));
    }

    void watcherAtStartMeansNoTrayIconAtAll() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeStatusNotifierWatcher watcher(bus.connect("panel"));
        // The watcher has to be there before the item is constructed: the choice is checked right
        // after construction, without waiting.
        QVERIFY(watcher.start());
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        QVERIFY(!item.isUsingTrayIcon());
        // Never made: Qt would otherwise settle on talking to the watcher itself.
        QVERIFY(!item.trayIconItem().trayIcon());
    }

    void clicksOnOurItemReachTheCaller() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeStatusNotifierWatcher watcher(bus.connect("panel"));
        QVERIFY(watcher.start());
        // The click comes from a connection of its own, so that it crosses the bus to the item's
        // service as a panel's would.
        QDBusConnection panel = bus.connect("host");
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        QSignalSpy activated(&item, &StatusItem::activated);

        QDBusMessage click = QDBusMessage::createMethodCall(
            item.statusNotifierItem().serviceName(), "/StatusNotifierItem",
            "org.kde.StatusNotifierItem", "Activate");
        // Activate takes x and y as two integers; the signal has to hand them on as one point.
        click << 3 << 4;
        PrivateSessionBus::call(panel, click);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.constFirst().constFirst().toPoint(), QPoint(3, 4));
    }
};

QTEST_MAIN(LinuxStatusItemTest)
#include "tst_linuxstatusitem.moc"
