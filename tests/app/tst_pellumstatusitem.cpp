/*
 * Each test builds a small desktop of its own: a private bus, a watcher on the "panel" connection,
 * and the application fixture with a LinuxStatusItem on a second connection. The tests act from
 * the panel's side, sending method calls to the item's service name and watching the application,
 * its windows or the event loop for the effect. Effects arrive through the event loop, so many
 * checks poll instead of looking once.
 */
#include "AppFixture.h"
#include "DBusHost.h"
#include "DBusMenuTypes.h"
#include "DashboardPanel.h"
#include "FakeStatusNotifierWatcher.h"
#include "LinuxStatusItem.h"
#include "PrivateSessionBus.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierTypes.h"

#include <QApplication>
#include <QDBusArgument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
constexpr const char* ITEM_INTERFACE = "org.kde.StatusNotifierItem";
constexpr const char* MENU_INTERFACE = "com.canonical.dbusmenu";
} // namespace

// Pellum's own item as a panel sees it: registered with the panel's watcher, clicked, and its
// menu used, all over a bus of the test's own.
class PellumStatusItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        bus_.emplace();
        QVERIFY2(bus_->isRunning(), qPrintable(bus_->error()));
        panel_ = bus_->connect("panel");
        watcher_.emplace(panel_);
        QVERIFY(watcher_->start());
        fixture_.emplace();
        // The fixture takes ownership of the item; item_ only borrows it and dangles once
        // cleanup() resets the fixture.
        item_ = &fixture_->attach(
            std::make_unique<LinuxStatusItem>(bus_->connect("pellum"), fixture_->log.logger()));
        // Registration is asynchronous. Waiting for it here lets each test start with one known
        // item, whose name is then kept in service_.
        QTRY_COMPARE(watcher_->registeredItems().size(), 1);
        service_ = item_->statusNotifierItem().serviceName();
    }

    void cleanup() {
        // The order is the reverse of init(): the item goes while its watcher and bus still exist,
        // and the bus goes last.
        fixture_.reset();
        watcher_.reset();
        bus_.reset();
    }

    void registersASquareItem() {
        QVERIFY(!item_->isUsingTrayIcon());
        QCOMPARE(watcher_->registeredItems().first(), service_);
        QTRY_COMPARE(fixture_->menuBarItem->content() != nullptr, true);
        const QVariant pixmaps = PrivateSessionBus::property(
            panel_, service_, "/StatusNotifierItem", ITEM_INTERFACE, "IconPixmap");
        const auto images = qdbus_cast<StatusNotifierImageList>(pixmaps);
        QList<int> sizes;
        for (const auto& image : images) {
            QCOMPARE(image.width, image.height);
            sizes << image.width;
        }
        QCOMPARE(sizes, (QList<int>{16, 22, 24, 32, 44, 48, 64}));
        // LXQt shows the title alone: it carries the charge and the time.
        const auto toolTip = qdbus_cast<StatusNotifierToolTip>(PrivateSessionBus::property(
            panel_, service_, "/StatusNotifierItem", ITEM_INTERFACE, "ToolTip"));
        QCOMPARE(toolTip.title, QString("37%, 4:29 to empty"));
    }

    void activateTogglesTheDashboard() {
        // Two signals in all are expected, one for showing and one for hiding; a flicker in
        // between would raise the count.
        QSignalSpy shown(&*fixture_->app, &PellumApp::dashboardShownChanged);
        callItem("Activate", {300, 12});
        QTRY_VERIFY(fixture_->app->isDashboardShown());
        QVERIFY(fixture_->windows().dashboardPanel().isVisible());
        callItem("Activate", {300, 12});
        QTRY_VERIFY(!fixture_->app->isDashboardShown());
        QCOMPARE(shown.count(), 2);
    }

    // The host's point is all it says of the item: in the top strip of the screen, the panel
    // opens below it; when the host then gives (0, 0), at the last point it gave.
    void activateOpensTheDashboardBesideThePoint() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        DashboardPanel& panel = fixture_->windows().dashboardPanel();
        callItem("Activate", {300, screen.top() + 12});
        QTRY_VERIFY(panel.isVisible());
        // On a screen whose available area starts at 0, the host's point is (300, 12) and the
        // panel must stand at (110, 17).
        QCOMPARE(panel.pos(), QPoint(300 - 190, screen.top() + 12 + 1 + 4));
        callItem("Activate", {300, screen.top() + 12});
        QTRY_VERIFY(!panel.isVisible());
        // Past the moment in which a click on the item only closes, had it closed by focus.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.closedByAClickJustNow(), 5000);

        callItem("Activate", {0, 0});
        QTRY_VERIFY(panel.isVisible());
        // Had (0, 0) been taken literally, the position would follow from the screen's corner; the
        // same numbers as before show that the earlier point was kept.
        QCOMPARE(panel.pos(), QPoint(300 - 190, screen.top() + 12 + 1 + 4));
    }

    // Each host's way of choosing the entry: LXQt closes its menu first and sends '' as data,
    // GNOME sends 0, Xfce sends the click in an EventGroup.
    void quitPellumFromTheExportedMenu_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("data");
        QTest::newRow("Event, '' as data (LXQt)") << "Event" << QVariant(QString());
        QTest::newRow("Event, 0 as data (GNOME, Plasma)") << "Event" << QVariant(0);
        QTest::newRow("EventGroup (Xfce)") << "EventGroup" << QVariant(0);
    }

    void quitPellumFromTheExportedMenu() {
        QFETCH(QString, method);
        QFETCH(QVariant, data);
        DBusHost::registerTypes();
        // Asks for the tree below the root entry 0, to full depth (-1), with no filter on
        // properties. The reply holds a revision number first and the layout second, hence at(1)
        // below.
        QDBusMessage layout = call("/MenuBar", MENU_INTERFACE, "GetLayout", {0, -1, QStringList()});
        QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
        int quitId = -1;
        const auto menu = qdbus_cast<DBusMenuLayoutItem>(layout.arguments().at(1));
        for (const DBusMenuLayoutItem& entry : menu.children) {
            if (entry.properties.value("label").toString() == "Quit Pellum") {
                quitId = entry.id;
            }
        }
        // The search covers the root's direct children only. Entry 0 is the root itself and -1
        // means nothing matched, so a usable id is above 0.
        QVERIFY(quitId > 0);

        // The click is sent from within exec(): a quit request that came before the loop ran would
        // have no loop to end. NoBlock sends without waiting for a reply.
        QTimer::singleShot(0, this, [this, quitId, method, data] {
            QDBusMessage event =
                QDBusMessage::createMethodCall(service_, "/MenuBar", MENU_INTERFACE, method);
            const QDBusVariant wrapped(data);
            if (method == "EventGroup") {
                event.setArguments({QVariant::fromValue(QList<DBusHost::MenuEvent>{
                    {0, "opened", wrapped, 1}, {quitId, "clicked", wrapped, 2}})});
            } else {
                QDBusMessage closed = event;
                closed.setArguments(
                    {0, QStringLiteral("closed"), QVariant::fromValue(wrapped), 1u});
                panel_.call(closed, QDBus::NoBlock);
                event.setArguments(
                    {quitId, QStringLiteral("clicked"), QVariant::fromValue(wrapped), 2u});
            }
            panel_.call(event, QDBus::NoBlock);
        });
        bool timedOut = false;
        QTimer::singleShot(10'000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    void registersAgainWhenThePanelRestarts() {
        watcher_->stop();
        watcher_.reset();
        watcher_.emplace(panel_);
        QVERIFY(watcher_->start());
        // The new watcher starts with an empty list, so the entry can only come from a fresh
        // registration, and under the same service name.
        QTRY_COMPARE(watcher_->registeredItems(), QStringList{service_});
    }

private:
    QDBusMessage call(const QString& path, const char* interface, const QString& method,
                      const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(service_, path, QString::fromLatin1(interface), method);
        message.setArguments(arguments);
        return PrivateSessionBus::call(panel_, message);
    }
    void callItem(const QString& method, const QVariantList& arguments) {
        const QDBusMessage reply = call("/StatusNotifierItem", ITEM_INTERFACE, method, arguments);
        // A failed comparison here leaves only this helper: it marks the test failed, but the
        // calling test runs on.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    }

    std::optional<PrivateSessionBus> bus_;
    // An empty name gives an unconnected placeholder, needed because QDBusConnection has no
    // default constructor; init() replaces it.
    QDBusConnection panel_{QString()};
    std::optional<FakeStatusNotifierWatcher> watcher_;
    std::optional<AppFixture> fixture_;
    LinuxStatusItem* item_ = nullptr;
    QString service_;
};

QTEST_MAIN(PellumStatusItemTest)
#include "tst_pellumstatusitem.moc"
