#include "AppFixture.h"
#include "CapturingLogSink.h"
#include "DBusHost.h"
#include "FakePanelHost.h"
#include "PrivateSessionBus.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierTypes.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(StatusItemForm)

namespace {
constexpr const char* ITEM_INTERFACE = "org.kde.StatusNotifierItem";
} // namespace

// What the application publishes on the bus for each host (told apart by the process that owns
// the watcher, as on a real desktop) and each choice of elements, a discharging battery at 37 %
// with 4:29 left.
class StatusItemHostsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishedForms_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("label");
        const QList<std::tuple<const char*, bool, bool, bool, const char*>> choices{
            {"ICT", true, true, true, "37% 4:29"}, {"IC", true, true, false, "37%"},
            {"IT", true, false, true, "4:29"},     {"CT", false, true, true, "37% 4:29"},
            {"I", true, false, false, ""},         {"C", false, true, false, "37%"},
            {"T", false, false, true, "4:29"},     {"none", false, false, false, "4:29"}};
        for (const char* host :
             {"gnome-shell", "panel-1-systray", "xfce4-panel", "lxqt-panel", "kded5", "waybar"}) {
            for (const auto& [name, icon, charge, time, label] : choices) {
                QTest::addRow("%s %s", host, name) << host << icon << charge << time << label;
            }
        }
    }

    void publishedForms() {
        QFETCH(QString, host);
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(QString, label);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakePanelHost panelHost;
        QVERIFY2(panelHost.start(host, bus.address()), qPrintable(panelHost.error()));
        QDBusConnection reader = bus.connect("reader");
        AppFixture fixture;
        fixture.preferences.suite().setBoolean("showIconWhenDischarging", icon);
        fixture.preferences.suite().setBoolean("showChargeWhenDischarging", charge);
        fixture.preferences.suite().setBoolean("showTimeWhenDischarging", time);
        StatusNotifierItem& item = fixture.attach(
            std::make_unique<StatusNotifierItem>(bus.connect("pellum"), fixture.log.logger()));
        QTRY_VERIFY(item.host() != StatusNotifierItem::Host::unknown);
        const auto property = [&](const char* name) {
            return PrivateSessionBus::property(reader, item.serviceName(), "/StatusNotifierItem",
                                               ITEM_INTERFACE, QString::fromLatin1(name));
        };
        const QString iconName = property("IconName").toString();
        const auto pixmaps = qdbus_cast<StatusNotifierImageList>(property("IconPixmap"));

        if (host == "gnome-shell") {
            QCOMPARE(property("XAyatanaLabel").toString(), label);
            QVERIFY(pixmaps.isEmpty());
            // Always a symbolic icon: without the icon element, one with nothing in it.
            QVERIFY2(iconName.endsWith("-symbolic"), qPrintable(iconName));
            QFile svg(property("IconThemePath").toString() + "/" + iconName + ".svg");
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QCOMPARE(svg.readAll().contains("<mask "), icon);
        } else {
            QCOMPARE(property("XAyatanaLabel").toString(), QString());
            QCOMPARE(iconName, QString());
            QList<int> sizes;
            for (const StatusNotifierImage& pixmap : pixmaps) {
                QCOMPARE(pixmap.width, pixmap.height);
                sizes << pixmap.width;
            }
            // waybar draws the largest it is given in its 16 pixel cell: it gets that one alone.
            const QList<int> expected =
                host == "waybar" ? QList<int>{16} : QList<int>{16, 22, 24, 32, 44, 48, 64};
            QCOMPARE(sizes, expected);
        }
    }

    // The form and cell the item reports for each host, for the settings' previews to show it
    // the same way: GNOME Shell's label beside a 16 pixel icon, waybar's 16 pixel cell, and the
    // 22 pixel cell of the other panels.
    void hostFormByHost_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<StatusItemForm>("form");
        QTest::addColumn<int>("cell");
        QTest::newRow("gnome-shell")
            << "gnome-shell" << StatusItemForm::symbolicIconWithLabel << 16;
        QTest::newRow("waybar") << "waybar" << StatusItemForm::square << 16;
        QTest::newRow("xfce4-panel") << "xfce4-panel" << StatusItemForm::square << 22;
        QTest::newRow("panel-1-systray") << "panel-1-systray" << StatusItemForm::square << 22;
        QTest::newRow("lxqt-panel") << "lxqt-panel" << StatusItemForm::square << 22;
        QTest::newRow("kded5") << "kded5" << StatusItemForm::square << 22;
    }

    void hostFormByHost() {
        QFETCH(QString, host);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakePanelHost panelHost;
        QVERIFY2(panelHost.start(host, bus.address()), qPrintable(panelHost.error()));
        CapturingLogSink log;
        StatusNotifierItem item(bus.connect("pellum"), log.logger());
        QTRY_VERIFY(item.host() != StatusNotifierItem::Host::unknown);
        QTEST(item.hostForm(), "form");
        QTEST(item.hostCellPixels(), "cell");
    }

    // GNOME Shell's extension keeps an item that registers by its object path (by its bus name
    // it dropped it on most restarts) and lists it as "sender@path"; the other hosts get the bus
    // name. Either way the item finds itself in the watcher's list and registers once.
    void registersInTheFormTheHostKeeps_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("byPath");
        QTest::newRow("gnome-shell") << "gnome-shell" << true;
        QTest::newRow("xfce4-panel") << "xfce4-panel" << false;
        QTest::newRow("kded5") << "kded5" << false;
    }

    void registersInTheFormTheHostKeeps() {
        QFETCH(QString, host);
        QFETCH(bool, byPath);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakePanelHost panelHost;
        QVERIFY2(panelHost.start(host, bus.address()), qPrintable(panelHost.error()));
        QDBusConnection reader = bus.connect("reader");
        AppFixture fixture;
        QDBusConnection pellum = bus.connect("pellum");
        StatusNotifierItem& item =
            fixture.attach(std::make_unique<StatusNotifierItem>(pellum, fixture.log.logger()));
        QSignalSpy registered(&item, &StatusNotifierItem::registered);
        QTRY_COMPARE_WITH_TIMEOUT(registered.count(), 1, 10'000);
        const QStringList listed =
            PrivateSessionBus::property(reader, "org.kde.StatusNotifierWatcher",
                                        "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                                        "RegisteredStatusNotifierItems")
                .toStringList();
        QCOMPARE(listed, QStringList{byPath ? pellum.baseService() + "@/StatusNotifierItem"
                                            : item.serviceName()});
        for (const CapturingLogSink::Line& line : fixture.log.lines()) {
            QVERIFY2(!line.message.contains("registrations"), qPrintable(line.message));
        }
    }

    // Where a click puts the dashboard, by host: waybar's points lie in its own widget and say
    // nothing of the screen; a click without a point (or "Open Pellum") brings the last point
    // that host gave.
    void clickPointsByHost_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::newRow("waybar") << "waybar" << QPoint() << QPoint();
        QTest::newRow("xfce4-panel") << "xfce4-panel" << QPoint(700, 10) << QPoint(700, 10);
        QTest::newRow("kded5") << "kded5" << QPoint(700, 10) << QPoint(700, 10);
    }

    void clickPointsByHost() {
        QFETCH(QString, host);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakePanelHost panelHost;
        QVERIFY2(panelHost.start(host, bus.address()), qPrintable(panelHost.error()));
        QDBusConnection reader = bus.connect("reader");
        CapturingLogSink log;
        StatusNotifierItem item(bus.connect("pellum"), log.logger());
        QTRY_VERIFY(item.host() != StatusNotifierItem::Host::unknown);
        QSignalSpy activated(&item, &StatusItem::activated);
        const auto click = [&](int x, int y) {
            DBusHost::call(reader, item.serviceName(), "/StatusNotifierItem", ITEM_INTERFACE,
                           "Activate", {x, y});
        };
        click(700, 10);
        click(0, 0);
        QTRY_COMPARE(activated.count(), 2);
        QTEST(activated.at(0).at(0).toPoint(), "first");
        QTEST(activated.at(1).at(0).toPoint(), "second");
    }

    // GNOME Shell opens the menu on a plain click, so only there does the menu start with the way
    // to the dashboard; choosing it opens the dashboard as a click on the item does elsewhere.
    void menuOffersTheDashboardWhereAClickOpensTheMenu_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("entries");
        // The number in each pair is the menu entry's id, and the text follows the order of the
        // ids requested below, 2 before 1.
        const QString both = "[(2, {'label': <'Open Pellum'>}), (1, {'label': <'Quit Pellum'>})]";
        const QString quit = "[(1, {'label': <'Quit Pellum'>})]";
        QTest::newRow("gnome-shell") << "gnome-shell" << both;
        QTest::newRow("xfce4-panel") << "xfce4-panel" << quit;
        QTest::newRow("lxqt-panel") << "lxqt-panel" << quit;
        QTest::newRow("kded5") << "kded5" << quit;
    }

    void menuOffersTheDashboardWhereAClickOpensTheMenu() {
        QFETCH(QString, host);
        QFETCH(QString, entries);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakePanelHost panelHost;
        QVERIFY2(panelHost.start(host, bus.address()), qPrintable(panelHost.error()));
        QDBusConnection reader = bus.connect("reader");
        AppFixture fixture;
        StatusNotifierItem& item = fixture.attach(
            std::make_unique<StatusNotifierItem>(bus.connect("pellum"), fixture.log.logger()));
        QTRY_VERIFY(item.host() != StatusNotifierItem::Host::unknown);
        const auto menu = [&](const QString& method, const QVariantList& arguments) {
            return DBusHost::text(DBusHost::call(reader, item.serviceName(), "/MenuBar",
                                                 "com.canonical.dbusmenu", method, arguments));
        };
        // The same two ids are requested from every host. Where entry 2 does not exist the reply
        // leaves it out and still describes entry 1.
        QCOMPARE(menu("GetGroupProperties",
                      {QVariant::fromValue(QList<int>{2, 1}), QStringList{"label"}}),
                 entries);
        if (host != "gnome-shell") {
            return;
        }
        QVERIFY(!fixture.app->isDashboardShown());
        // The argument types matter on the bus: the event data must travel as a variant, hence the
        // wrapper, and the timestamp as an unsigned integer, hence 0u. The call itself returns
        // nothing, so its text is empty.
        QCOMPARE(menu("Event", {2, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u}),
                 QString());
        // The check before the click makes this one meaningful, and waiting allows the dashboard
        // to open after the reply was sent.
        QTRY_VERIFY(fixture.app->isDashboardShown());
    }
};

QTEST_MAIN(StatusItemHostsTest)
#include "tst_statusitemhosts.moc"
