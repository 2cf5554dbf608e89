/*
 * Drives Pellum's exported menu over D-Bus the way a panel does and compares the answers as text.
 * init() gives each test, and each data row, a new bus, a host connection and an item, so the
 * layout starts at revision 1 with "Quit Pellum" alone. Requests go through menu(), which turns a
 * reply or an error into one string, so both are checked with the same comparison. A choice comes
 * back as a Qt signal, openRequested from the exporter or quitRequested from the item, which tests
 * watch with spies set up before the call.
 */
#include "CapturingLogSink.h"
#include "DBusHost.h"
#include "DBusMenuExporter.h"
#include "PrivateSessionBus.h"
#include "StatusNotifierItem.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <optional>

namespace {
const QString MENU_INTERFACE = "com.canonical.dbusmenu";
const QString MENU_PATH = "/MenuBar";
// A refused call is compared by its error name alone, so these stand where a reply's text would.
const QString INVALID_ARGS = "org.freedesktop.DBus.Error.InvalidArgs";
const QString LIMITS_EXCEEDED = "org.freedesktop.DBus.Error.LimitsExceeded";

// The property names GNOME Shell's AppIndicator extension and Xfce's panel ask for.
const QStringList HOST_PROPERTIES{"type",      "label",           "visible",         "enabled",
                                  "icon-name", "icon-data",       "toggle-type",     "toggle-state",
                                  "shortcut",  "accessible-desc", "children-display"};

// Each node reads (id, properties, children), with every child boxed in a variant, hence the
// <...>. The root is 0, "Quit Pellum" 1 and "Open Pellum" 2; entries stand in menu order, not by
// id. Properties at their default, such as 'enabled', are left out.
const QString ROOT_ALONE = "(0, {'children-display': <'submenu'>}, [])";
const QString QUIT_ONLY = "(0, {'children-display': <'submenu'>}, "
                          "[<(1, {'label': <'Quit Pellum'>}, [])>])";
const QString OPEN_AND_QUIT = "(0, {'children-display': <'submenu'>}, "
                              "[<(2, {'label': <'Open Pellum'>}, [])>, "
                              "<(1, {'label': <'Quit Pellum'>}, [])>])";

// Sends the value as D-Bus type v. A plain QVariant(0) in an argument list goes out as its
// content, type i, and Event(isvu) would not match the call.
QVariant variant(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

QVariant events(const QList<DBusHost::MenuEvent>& list) {
    return QVariant::fromValue(list);
}

// Records LayoutUpdated as the host receives it.
class LayoutUpdates : public QObject {
    Q_OBJECT
public:
    QList<QVariantList> received;
public Q_SLOTS:
    // The parameters mirror the signal's signature, ui. The connection names this slot as a
    // string, so changing them still compiles and fails only when the test connects.
    void updated(uint revision, int parent) { received.append({revision, parent}); }
};

// How each panel's host shows the menu and passes a choice on (measured in the real panels).
enum class Host { xfce, lxqt, plasma, gnome };
} // namespace

// Lets Host be a test data column. The macro specializes a template of the global namespace, so it
// has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Host)

// Pellum's exported menu as each panel's host uses it, over a bus of the test's own.
class DBusMenuExporterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtDBus can send a list of custom structs only once their types are registered, so this comes
    // before any test's first call.
    void initTestCase() { DBusHost::registerTypes(); }

    // QtTest runs this before each data row too, so no row sees an entry shown or a revision
    // counted by another.
    void init() {
        bus_.emplace();
        QVERIFY2(bus_->isRunning(), qPrintable(bus_->error()));
        host_ = bus_->connect("panel");
        item_.emplace(bus_->connect("pellum"), log_.logger());
        service_ = item_->serviceName();
    }

    void cleanup() {
        // The item works over a connection to this bus, so it goes while the bus still runs.
        item_.reset();
        bus_.reset();
    }

    // QtDBus leaves out of the interface, with no more than a warning, any method whose argument
    // types it cannot name; a host then gets "no such method" for it.
    void introspectionListsTheWholeProtocol() {
        QVERIFY(
            DBusHost::introspectedInterfaces(host_, service_, MENU_PATH).contains(MENU_INTERFACE));
        // Compared whole and in this order: a missing, added or retyped member fails the test.
        const QStringList expected{
            "method AboutToShow(i) -> (b)",
            "method AboutToShowGroup(ai) -> (aiai)",
            "method Event(isvu) -> ()",
            "method EventGroup(a(isvu)) -> (ai)",
            "method GetGroupProperties(aias) -> (a(ia{sv}))",
            "method GetLayout(iias) -> (u(ia{sv}av))",
            "method GetProperty(is) -> (v)",
            "property IconThemePath as read",
            "property Status s read",
            "property TextDirection s read",
            "property Version u read",
            "signal ItemActivationRequested(iu)",
            "signal ItemsPropertiesUpdated(a(ia{sv})a(ias))",
            "signal LayoutUpdated(ui)",
        };
        QCOMPARE(DBusHost::introspectedMembers(host_, service_, MENU_PATH, MENU_INTERFACE),
                 expected);
    }

    void menuProperties() {
        const QDBusMessage all =
            call("org.freedesktop.DBus.Properties", "GetAll", {MENU_INTERFACE});
        QCOMPARE(DBusHost::text(all), QString("{'IconThemePath': <[]>, 'Status': <'normal'>, "
                                              "'TextDirection': <'ltr'>, 'Version': <3>}"));
    }

    void hostsShowTheMenuAndChooseAnEntry_data() {
        QTest::addColumn<Host>("host");
        QTest::addColumn<bool>("openShown");
        QTest::addColumn<QString>("label");
        // Three rows for each of the four hosts, twelve in all. "Open Pellum" is chosen only where
        // it is shown, as a hidden entry has no id to click. The first pair fixes the element type
        // for the braces after it.
        for (const auto& [name, host] : {std::pair{"Xfce", Host::xfce},
                                         {"LXQt", Host::lxqt},
                                         {"Plasma", Host::plasma},
                                         {"GNOME", Host::gnome}}) {
            QTest::addRow("%s: Quit Pellum", name) << host << false << "Quit Pellum";
            QTest::addRow("%s: Quit Pellum below Open Pellum", name)
                << host << true << "Quit Pellum";
            QTest::addRow("%s: Open Pellum", name) << host << true << "Open Pellum";
        }
    }

    void hostsShowTheMenuAndChooseAnEntry() {
        QFETCH(Host, host);
        QFETCH(bool, openShown);
        QFETCH(QString, label);
        item_->menuExporter().setOpenEntryShown(openShown);
        QSignalSpy open(&item_->menuExporter(), &DBusMenuExporter::openRequested);
        QSignalSpy quit(&*item_, &StatusItem::quitRequested);
        // Showing the entry is a change from the initial state and raises the revision from 1 to
        // 2; hiding what is already hidden leaves it at 1.
        const uint revision = openShown ? 2 : 1;
        const QString layout = openShown ? OPEN_AND_QUIT : QUIT_ONLY;
        const int id = label == "Open Pellum" ? 2 : 1;

        // Fetching the menu: GLib hosts take the whole tree with named properties and then the
        // entries' properties again; Qt hosts one level with every property.
        if (host == Host::xfce || host == Host::gnome) {
            QCOMPARE(menu("GetLayout", {0, -1, HOST_PROPERTIES}),
                     QString("%1, %2").arg(revision).arg(layout));
            // Asked in menu order, 2 before 1, and the answer is expected in the order asked.
            const QList<int> ids = openShown ? QList<int>{2, 1} : QList<int>{1};
            const QString entries = openShown ? "[(2, {'label': <'Open Pellum'>}), "
                                                "(1, {'label': <'Quit Pellum'>})]"
                                              : "[(1, {'label': <'Quit Pellum'>})]";
            QCOMPARE(menu("GetGroupProperties", {QVariant::fromValue(ids), HOST_PROPERTIES}),
                     entries);
        } else {
            // Depth 1 stops at the root's children. These have none of their own, so the text
            // equals that of the whole tree. An empty list of names asks for every property.
            QCOMPARE(menu("GetLayout", {0, 1, QStringList()}),
                     QString("%1, %2").arg(revision).arg(layout));
        }

        // Opening it, and the choice.
        if (host == Host::xfce) {
            // Two lists come back: the ids whose content changed and the ids not found. Both are
            // empty, as the root exists and nothing is rebuilt on opening.
            QCOMPARE(menu("AboutToShowGroup", {QVariant::fromValue(QList<int>{0})}),
                     QString("[], []"));
            // Only the click counts as a choice; "opened" on the root is accepted without effect.
            // The empty list says that no id was unknown.
            QCOMPARE(menu("EventGroup", {events({{0, "opened", QDBusVariant(0), 0},
                                                 {id, "clicked", QDBusVariant(0), 10}})}),
                     QString("[]"));
        } else {
            QCOMPARE(menu("AboutToShow", {0}), QString("false"));
            // LXQt passes a string as the event's data and the others a number, so the click must
            // be taken whatever type the variant holds.
            const QVariant data = variant(host == Host::lxqt ? QVariant(QString()) : QVariant(0));
            if (host == Host::lxqt) {
                // LXQt closes its menu before it reports the click.
                QCOMPARE(menu("Event", {0, "closed", data, 9u}), QString());
                // Closing is no layout change: the same revision and tree must come back, and the
                // click that follows must still find its entry.
                QCOMPARE(menu("GetLayout", {0, 1, QStringList()}),
                         QString("%1, %2").arg(revision).arg(layout));
            }
            QCOMPARE(menu("Event", {id, "clicked", data, 10u}), QString());
        }

        QSignalSpy& chosen = id == 2 ? open : quit;
        // The signal may arrive after the D-Bus reply, so it is waited for. The events are then
        // processed once more, so that a second signal already queued would show in the sum, which
        // also catches the wrong entry being chosen.
        QTRY_COMPARE(chosen.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(open.count() + quit.count(), 1);
    }

    // Ids the menu does not have, and requests that could loop or overflow, get the protocol's
    // errors or bounded answers, never a crash; nothing is chosen by any of them.
    void answersEveryRequest_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("reply");
        const QVariant noData = variant(0);
        const QStringList none;
        const auto ids = [](const QList<int>& list) {
            return QVariant::fromValue(list);
        };

        QTest::newRow("layout of an unknown id")
            << "GetLayout" << QVariantList{42, -1, none} << INVALID_ARGS;
        // A hidden entry is refused just like an id that never existed.
        QTest::newRow("layout of the hidden Open Pellum")
            << "GetLayout" << QVariantList{2, -1, none} << INVALID_ARGS;
        QTest::newRow("layout of one entry")
            << "GetLayout" << QVariantList{1, -1, none} << "1, (1, {'label': <'Quit Pellum'>}, [])";
        QTest::newRow("layout, depth 0")
            << "GetLayout" << QVariantList{0, 0, none} << "1, " + ROOT_ALONE;
        // Any negative depth tried means no limit: INT_MIN gives the same tree as -1.
        QTest::newRow("layout, most negative depth")
            << "GetLayout" << QVariantList{0, INT_MIN, none} << "1, " + QUIT_ONLY;
        QTest::newRow("layout, largest depth")
            << "GetLayout" << QVariantList{0, INT_MAX, none} << "1, " + QUIT_ONLY;
        // Names nobody has only filter the properties away; the nodes stay. GetProperty, asked for
        // a single one, answers with an error instead.
        QTest::newRow("layout, properties nobody has")
            << "GetLayout" << QVariantList{0, -1, QStringList{"icon-name", ""}}
            << "1, (0, {}, [<(1, {}, [])>])";
        // The string makes the signature sias instead of iias. QtDBus finds no such overload and
        // answers by itself, before the exporter's code runs.
        QTest::newRow("layout with arguments of the wrong type")
            << "GetLayout" << QVariantList{"0", -1, none}
            << "org.freedesktop.DBus.Error.UnknownMethod";

        // Of 42, 1, 1, -7, 0, the unknown 42 and -7 and the second 1 drop out, which leaves 1 and
        // then 0, in order of first mention.
        QTest::newRow("group: unknown ids left out, each entry once")
            << "GetGroupProperties" << QVariantList{ids({42, 1, 1, -7, 0}), QStringList{"label"}}
            << "[(1, {'label': <'Quit Pellum'>}), (0, {})]";
        QTest::newRow("group: only unknown ids")
            << "GetGroupProperties" << QVariantList{ids({42, INT_MIN}), none} << "[]";
        // Every entry includes the root but not the hidden "Open Pellum", so 0 and 1 are expected
        // and 2 is not.
        QTest::newRow("group: no ids means every entry")
            << "GetGroupProperties" << QVariantList{ids({}), none}
            << "[(0, {'children-display': <'submenu'>}), (1, {'label': <'Quit Pellum'>})]";

        QTest::newRow("property") << "GetProperty" << QVariantList{1, "label"} << "<'Quit Pellum'>";
        // The layout leaves this property out because it has its default; asked for by name, it is
        // still answered.
        QTest::newRow("property at its default")
            << "GetProperty" << QVariantList{1, "enabled"} << "<true>";
        QTest::newRow("property the entry does not have")
            << "GetProperty" << QVariantList{1, "icon-name"} << INVALID_ARGS;
        QTest::newRow("property of an unknown id")
            << "GetProperty" << QVariantList{-1, "label"} << INVALID_ARGS;

        QTest::newRow("event on an unknown id")
            << "Event" << QVariantList{42, "clicked", noData, 0u} << INVALID_ARGS;
        QTest::newRow("click on the hidden Open Pellum")
            << "Event" << QVariantList{2, "clicked", noData, 0u} << INVALID_ARGS;
        // An empty text is the success of a method that returns nothing. Neither the data's type
        // nor the largest timestamp may turn this into an error.
        QTest::newRow("hover with data of another type")
            << "Event" << QVariantList{1, "hovered", variant(QStringList{"a"}), UINT_MAX}
            << QString();
        QTest::newRow("an event nobody defined")
            << "Event" << QVariantList{1, "squeezed", variant(true), 0u} << QString();
        QTest::newRow("event without its data")
            << "Event" << QVariantList{1, "clicked"} << "org.freedesktop.DBus.Error.UnknownMethod";

        // One unknown id does not spoil the group: it is reported back and the others are handled.
        QTest::newRow("group of events, one unknown")
            << "EventGroup"
            << QVariantList{events({{42, "clicked", QDBusVariant(0), 0},
                                    {1, "hovered", QDBusVariant(QString()), 0}})}
            << "[42]";
        // The call fails as a whole only when no id in it is known.
        QTest::newRow("group of events, all unknown")
            << "EventGroup"
            << QVariantList{events(
                   {{42, "clicked", QDBusVariant(0), 0}, {INT_MIN, "clicked", QDBusVariant(0), 0}})}
            << INVALID_ARGS;
        // With no events there is no unknown id either, so this is a success and not the error
        // above.
        QTest::newRow("no events") << "EventGroup" << QVariantList{events({})} << "[]";

        QTest::newRow("about to show an unknown id")
            << "AboutToShow" << QVariantList{42} << INVALID_ARGS;
        QTest::newRow("about to show an entry") << "AboutToShow" << QVariantList{1} << "false";
        QTest::newRow("about to show a group, some unknown")
            << "AboutToShowGroup" << QVariantList{ids({0, 42, 1, INT_MAX})}
            << "[], [42, 2147483647]";
        QTest::newRow("about to show a group, all unknown")
            << "AboutToShowGroup" << QVariantList{ids({42, 43})} << INVALID_ARGS;
        QTest::newRow("about to show no group")
            << "AboutToShowGroup" << QVariantList{ids({})} << "[], []";
    }

    void answersEveryRequest() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, reply);
        QSignalSpy open(&item_->menuExporter(), &DBusMenuExporter::openRequested);
        QSignalSpy quit(&*item_, &StatusItem::quitRequested);

        QCOMPARE(menu(method, arguments), reply);
        // Lets a signal that was queued behind the reply arrive, so that the zero counts below
        // mean something.
        QCoreApplication::processEvents();
        QCOMPARE(open.count(), 0);
        QCOMPARE(quit.count(), 0);
        // The menu is still there and whole.
        QCOMPARE(menu("GetLayout", {0, -1, QStringList()}), "1, " + QUIT_ONLY);
    }

    // One call cannot make the main thread walk a million ids, nor choose an entry a thousand
    // times.
    void groupsAreBounded() {
        QSignalSpy quit(&*item_, &StatusItem::quitRequested);
        // Every id is valid, so the refusal can come only from the size.
        const QList<int> million(1'000'000, 1);
        QCOMPARE(menu("GetGroupProperties", {QVariant::fromValue(million), QStringList()}),
                 LIMITS_EXCEEDED);
        QCOMPARE(menu("AboutToShowGroup", {QVariant::fromValue(million)}), LIMITS_EXCEEDED);
        // One above the limit of 1024. The group is refused whole, not cut short: none of its
        // clicks may lead to a quit.
        QCOMPARE(
            menu("EventGroup",
                 {events(QList<DBusHost::MenuEvent>(1025, {1, "clicked", QDBusVariant(0), 0}))}),
            LIMITS_EXCEEDED);
        QCoreApplication::processEvents();
        QCOMPARE(quit.count(), 0);

        // The largest group taken: the entry is answered once, and chosen once.
        QCOMPARE(menu("GetGroupProperties",
                      {QVariant::fromValue(QList<int>(1024, 1)), QStringList{"label"}}),
                 QString("[(1, {'label': <'Quit Pellum'>})]"));
        // 1024 clicks on the same entry add up to a single quitRequested.
        QCOMPARE(
            menu("EventGroup",
                 {events(QList<DBusHost::MenuEvent>(1024, {1, "clicked", QDBusVariant(0), 0}))}),
            QString("[]"));
        QTRY_COMPARE(quit.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(quit.count(), 1);
    }

    // Showing or hiding "Open Pellum" is a new layout, which the host learns of at once.
    void openEntryIsANewLayout() {
        LayoutUpdates updates;
        QVERIFY(host_.connect(service_, MENU_PATH, MENU_INTERFACE, "LayoutUpdated", &updates,
                              SLOT(updated(uint, int))));
        // From revision 1, showing gives 2 and hiding gives 3. Repeating a state gives no signal,
        // which the empty list stands for. Parent 0 means that the root's children changed.
        const QList<std::tuple<bool, QString, QVariantList>> steps{
            {true, OPEN_AND_QUIT, {2u, 0}},
            {true, OPEN_AND_QUIT, {}},
            {false, QUIT_ONLY, {3u, 0}},
            {false, QUIT_ONLY, {}},
        };
        for (const auto& [shown, layout, signal] : steps) {
            updates.received.clear();
            item_->menuExporter().setOpenEntryShown(shown);
            // A round trip: every signal sent before its reply has arrived.
            const QString reply = menu("GetLayout", {0, -1, QStringList()});
            if (signal.isEmpty()) {
                QCOMPARE(updates.received.size(), 0);
            } else {
                QCOMPARE(updates.received, QList<QVariantList>{signal});
            }
            // Drops the revision before the first separator: "3, (0, ..." leaves "(0, ...", which
            // is compared with the layout.
            QCOMPARE(reply.section(", ", 1), layout);
        }
    }

private:
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        return DBusHost::call(host_, service_, MENU_PATH, interface, method, arguments);
    }
    QString menu(const QString& method, const QVariantList& arguments) {
        return DBusHost::text(call(MENU_INTERFACE, method, arguments));
    }

    // Members are destroyed in reverse order, so the sink and the bus outlive the item that uses
    // them.
    CapturingLogSink log_;
    std::optional<PrivateSessionBus> bus_;
    // QDBusConnection has no default constructor; init() assigns the panel's connection before
    // each test.
    QDBusConnection host_{QString()};
    std::optional<StatusNotifierItem> item_;
    QString service_;
};

QTEST_MAIN(DBusMenuExporterTest)
#include "tst_dbusmenuexporter.moc"
