/*
 * Checks how PortalDesktopAppearance settles between dark and light from the settings portal's
 * colour scheme, with the palette as the fallback. A fake portal on the same private bus answers
 * reads and sends change signals, and each test compares the scheme held, the resulting darkness
 * and the number of darkChanged signals. That number matters as much as the final state, because
 * it shows that a change with no effect stays quiet. Some tests pass in a palette function, while
 * the others set the application's palette, which outlives a test and is therefore set anew at the
 * start of each of those.
 */
#include "CapturingLogSink.h"
#include "PortalDesktopAppearance.h"
#include "PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString APPEARANCE = "org.freedesktop.appearance";
const QString COLOR_SCHEME = "color-scheme";

// The settings portal of a desktop, on a connection of its own.
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettingsPortal(QDBusConnection connection) : connection_(std::move(connection)) {}
    // Gives up the name and the path, so that nobody on the bus is led to an object that is gone.
    ~FakeSettingsPortal() override { stop(); }

    // The object is registered before the name: whoever reacts to the name appearing can call it
    // straight away.
    bool start() {
        return connection_.registerObject("/org/freedesktop/portal/desktop", this,
                                          QDBusConnection::ExportAllSlots |
                                              QDBusConnection::ExportAllSignals) &&
               connection_.registerService("org.freedesktop.portal.Desktop");
    }
    // The reverse of start(): the name goes first, so it never stands for a missing object.
    void stop() {
        connection_.unregisterService("org.freedesktop.portal.Desktop");
        connection_.unregisterObject("/org/freedesktop/portal/desktop");
    }
    // Only sends the signal. colorScheme keeps its value, so a later read would still give the old
    // one.
    void change(const QString& key, const QVariant& value) {
        Q_EMIT SettingChanged(APPEARANCE, key, QDBusVariant(value));
    }

    // Unsigned, as the portal sends it: 0 for no preference, 1 for dark, 2 for light.
    QVariant colorScheme = 0u;
    // Portals before version 2 have only Read.
    bool hasReadOne = true;
    // The read methods in the order they were called, which shows whether the fallback was used.
    QStringList calls;

public Q_SLOTS:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        calls.append("ReadOne");
        if (!hasReadOne) {
            // Once an error has been sent, Qt ignores the slot's return value, so the empty
            // variant never goes out.
            sendErrorReply(QDBusError::UnknownMethod, "No such method");
            return {};
        }
        return lookUp(nameSpace, key);
    }
    // Wraps the value in a second variant, as old portals do.
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        calls.append("Read");
        return QDBusVariant(QVariant::fromValue(lookUp(nameSpace, key)));
    }

Q_SIGNALS:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    // Only the colour scheme is known here; a request for any other setting is answered with the
    // portal's error.
    QDBusVariant lookUp(const QString& nameSpace, const QString& key) {
        if (nameSpace != APPEARANCE || key != COLOR_SCHEME) {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(colorScheme);
    }

    QDBusConnection connection_;
};

// Two greys far enough apart, 0x30 and 0xef, that there is no doubt which is dark.
QPalette windowPalette(bool dark) {
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x30, 0x30, 0x30) : QColor(0xef, 0xef, 0xef));
    return palette;
}

using Scheme = PortalDesktopAppearance::ColorScheme;
using OptScheme = std::optional<Scheme>;
} // namespace

// Lets the optional scheme be a column of the test data. The macro has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(OptScheme)

class PortalDesktopAppearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheColorScheme_data() {
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<OptScheme>("scheme");
        QTest::addColumn<bool>("dark");
        // The palette is light here, so dark can only come from the portal.
        QTest::newRow("prefer dark")
            << true << QVariant(1u) << false << OptScheme(Scheme::preferDark) << true;
        QTest::newRow("prefer light over a dark palette")
            << true << QVariant(2u) << true << OptScheme(Scheme::preferLight) << false;
        // With no preference the portal has answered, yet the palette decides: the same value 0
        // gives dark here and light in the next row.
        QTest::newRow("no preference, dark palette")
            << true << QVariant(0u) << true << OptScheme(Scheme::noPreference) << true;
        QTest::newRow("no preference, light palette")
            << true << QVariant(0u) << false << OptScheme(Scheme::noPreference) << false;
        // ReadOne fails, and the 1 must then be found inside the two variants that Read wraps it
        // in.
        QTest::newRow("old portal with Read only")
            << false << QVariant(1u) << false << OptScheme(Scheme::preferDark) << true;
        // 7 is no known scheme, so none is held and the dark palette wins. Taking it for a number
        // above 0 would not show here; the scheme column does.
        QTest::newRow("value out of range: the palette decides")
            << true << QVariant(7u) << true << OptScheme() << true;
        // The text says dark but is not a number. With a light palette the result must be light.
        QTest::newRow("not a number: the palette decides")
            << true << QVariant("dark") << false << OptScheme() << false;
    }

    void readsTheColorScheme() {
        QFETCH(bool, hasReadOne);
        QFETCH(QVariant, value);
        QFETCH(bool, darkPalette);
        QFETCH(OptScheme, scheme);
        QFETCH(bool, dark);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeSettingsPortal portal(bus.connect("portal"));
        // Set before start(), so that the very first read finds it.
        portal.colorScheme = value;
        portal.hasReadOne = hasReadOne;
        QVERIFY(portal.start());
        CapturingLogSink log;

        PortalDesktopAppearance appearance(bus.connect("pellum"), log.logger(),
                                           [darkPalette] { return windowPalette(darkPalette); });
        // Ends with either a scheme or a line in the log. The rows with unusable values never get
        // a scheme and would otherwise wait until time ran out.
        QTRY_VERIFY(appearance.portalColorScheme() || !log.lines().isEmpty());
        QCOMPARE(appearance.portalColorScheme(), scheme);
        QCOMPARE(appearance.isDark(), dark);
        // ReadOne is tried first in both cases, and Read follows only when it is unknown.
        const QStringList calls =
            hasReadOne ? QStringList{"ReadOne"} : QStringList{"ReadOne", "Read"};
        QCOMPARE(portal.calls, calls);
        // A line is logged exactly when the value could not be used; falling back to Read is not
        // worth one.
        QCOMPARE(log.lines().isEmpty(), scheme.has_value());
    }

    void followsThePortalsOwnChanges() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeSettingsPortal portal(bus.connect("portal"));
        portal.colorScheme = 2u;
        QVERIFY(portal.start());
        CapturingLogSink log;
        // The palette is dark and the portal says light, so the first answer already counts as one
        // change.
        PortalDesktopAppearance appearance(bus.connect("pellum"), log.logger(),
                                           [] { return windowPalette(true); });
        QSignalSpy changes(&appearance, &PortalDesktopAppearance::darkChanged);
        QTRY_COMPARE(appearance.portalColorScheme(), OptScheme(Scheme::preferLight));
        QCOMPARE(changes.count(), 1);
        QVERIFY(!appearance.isDark());

        // Light to dark is the second change.
        portal.change(COLOR_SCHEME, 1u);
        QTRY_COMPARE(changes.count(), 2);
        QVERIFY(appearance.isDark());

        // Another program sending the portal's signal is not the portal. Its "prefer light"
        // reaches the bus before the portal's next signals, so it would be seen first.
        QDBusConnection stranger = bus.connect("stranger");
        QDBusMessage forged = QDBusMessage::createSignal(
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        // Has the same form as the real signal, with a 2 for light. If it were believed, the count
        // below would go beyond 2.
        forged << APPEARANCE << COLOR_SCHEME << QVariant::fromValue(QDBusVariant(2u));
        QVERIFY(stranger.send(forged));
        // The result does not matter. The call waits for the bus to answer, and as the bus takes
        // one connection's messages in order, the forged signal has been passed on by then.
        stranger.interface()->isServiceRegistered("org.freedesktop.portal.Desktop");
        // Another key with the value 2, which must not be taken for a colour scheme.
        portal.change("accent-color", 2u);
        portal.change(COLOR_SCHEME, 0u);
        QTRY_COMPARE(appearance.portalColorScheme(), OptScheme(Scheme::noPreference));
        // No preference over a dark palette: still dark, and it never went light in between.
        QVERIFY(appearance.isDark());
        QCOMPARE(changes.count(), 2);
    }

    // Without a portal the application palette decides; a portal that comes later takes over,
    // and one that goes hands back to the palette.
    void withoutAPortalThePaletteDecides() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        // No palette function is passed below, so the application's own palette is what counts.
        QGuiApplication::setPalette(windowPalette(false));
        CapturingLogSink log;
        PortalDesktopAppearance appearance(bus.connect("pellum"), log.logger());
        QSignalSpy changes(&appearance, &PortalDesktopAppearance::darkChanged);
        QVERIFY(!appearance.isDark());

        // First change: light to dark, by the palette alone.
        QGuiApplication::setPalette(windowPalette(true));
        QTRY_COMPARE(changes.count(), 1);
        QVERIFY(appearance.isDark());

        FakeSettingsPortal portal(bus.connect("portal"));
        portal.colorScheme = 2u;
        // Second change: the portal appears with a 2 and overrules the dark palette.
        QVERIFY(portal.start());
        QTRY_COMPARE(changes.count(), 2);
        QVERIFY(!appearance.isDark());

        // Third change: the scheme is dropped along with the portal, and the dark palette counts
        // again.
        portal.stop();
        QTRY_COMPARE(changes.count(), 3);
        QVERIFY(appearance.isDark());
        QVERIFY(!appearance.portalColorScheme());
        // A missing portal is a normal desktop, not an error.
        QCOMPARE(log.messages(), QStringList{});
    }

    void withoutABusThePaletteDecides() {
        QGuiApplication::setPalette(windowPalette(true));
        CapturingLogSink log;
        // No connection was ever opened under this name, so the object gets one that is not
        // connected.
        PortalDesktopAppearance appearance(QDBusConnection("not connected"), log.logger());
        QVERIFY(appearance.isDark());
        QGuiApplication::setPalette(windowPalette(false));
        QVERIFY(!appearance.isDark());
    }
};

// Palettes belong to the GUI application, so the GUI-less main would not do here.
QTEST_MAIN(PortalDesktopAppearanceTest)
#include "tst_portaldesktopappearance.moc"
