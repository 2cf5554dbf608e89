/*
 * Checks how a font description becomes a QFont, how PortalInterfaceFont follows the desktop's
 * font over D-Bus, and how LinuxStatusItem passes it on as the font of its host's label.
 * FontPortal plays the settings portal on a private bus: ReadOne answers the first question and
 * SettingChanged carries later values. The bus tests start the portal before the reader or the
 * item connects, then wait with the QTRY macros, since answers and signals arrive through the
 * event loop.
 */
#include "CapturingLogSink.h"
#include "FakePanelHost.h"
#include "LinuxStatusItem.h"
#include "PortalInterfaceFont.h"
#include "PrivateSessionBus.h"
#include "StatusNotifierItem.h"

#include <QDBusContext>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString INTERFACE = "org.gnome.desktop.interface";
const QString FONT_NAME = "font-name";

// A desktop's settings portal that knows the interface font, on a connection of its own.
class FontPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FontPortal(QDBusConnection connection) : connection_(std::move(connection)) {}
    // Name and object are given up together, so the bus sees the portal leave and no later call is
    // led to a destroyed object.
    ~FontPortal() override {
        connection_.unregisterService("org.freedesktop.portal.Desktop");
        connection_.unregisterObject("/org/freedesktop/portal/desktop");
    }

    bool start() {
        // The object comes before the name: whoever sees the name appear may call at once and must
        // find the object there.
        return connection_.registerObject("/org/freedesktop/portal/desktop", this,
                                          QDBusConnection::ExportAllSlots |
                                              QDBusConnection::ExportAllSignals) &&
               connection_.registerService("org.freedesktop.portal.Desktop");
    }
    void change(const QString& value) {
        // The stored value changes first, so a ReadOne prompted by the signal already gets the new
        // one.
        fontName = value;
        Q_EMIT SettingChanged(INTERFACE, FONT_NAME, QDBusVariant(value));
    }

    QVariant fontName = QString("Cantarell 11");

public Q_SLOTS:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        if (nameSpace != INTERFACE || key != FONT_NAME) {
            // The error reply goes out here; QtDBus then drops the returned value, so the empty
            // one does not reach the caller.
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(fontName);
    }

Q_SIGNALS:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection connection_;
};
} // namespace

// GNOME Shell's panel draws its texts in the desktop's interface font, which the settings
// portal tells; the previews of the label draw it in that font.
class PortalInterfaceFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void descriptions_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("family"); // empty: no font
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        // The expected pixels are points at 96 dots per inch, rounded: 11 * 96 / 72 is 14.67 and
        // gives 15, 10.5 gives 14, 9 gives 12.
        QTest::newRow("GNOME's") << "Cantarell 11"
                                 << "Cantarell" << 15 << 400 << false;
        // Bold and Italic become the weight and the slant, while Sans, which is no style, stays in
        // the family.
        QTest::newRow("styles") << "Noto Sans Bold Italic 10.5"
                                << "Noto Sans" << 14 << 700 << true;
        QTest::newRow("semi-bold") << "Ubuntu Semi-Bold 12"
                                   << "Ubuntu" << 16 << 600 << false;
        QTest::newRow("families") << "DejaVu Sans, Sans 9"
                                  << "DejaVu Sans" << 12 << 400 << false;
        // With px the number is not scaled: 14 stays 14, where 14 points would give 19.
        QTest::newRow("pixels") << "Monospace 14px"
                                << "Monospace" << 14 << 400 << false;
        QTest::newRow("spaces") << "  Cantarell   11 "
                                << "Cantarell" << 15 << 400 << false;
        // Each of these lacks a family or a usable size. The last three sizes can be parsed as
        // floating-point numbers, so a successful conversion alone is not enough to accept them.
        for (const char* unusable : {"", "Cantarell", "11", "Bold 11", "Sans 0", "Sans -3",
                                     "Sans nan", "Sans inf", "Sans 1e9"}) {
            QTest::addRow("unusable '%s'", unusable) << unusable << QString() << 0 << 0 << false;
        }
    }

    void descriptions() {
        QFETCH(QString, description);
        QFETCH(QString, family);
        const std::optional<QFont> font = PortalInterfaceFont::fontFromDescription(description);
        QCOMPARE(font.has_value(), !family.isEmpty());
        if (font) {
            QCOMPARE(font->family(), family);
            QTEST(font->pixelSize(), "pixels");
            QTEST(int(font->weight()), "weight");
            QTEST(font->italic(), "italic");
        }
    }

    // Read at start and followed; a value that is not a font name, or a portal that goes, leaves
    // no font.
    void readAndFollowed() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FontPortal portal(bus.connect("portal"));
        QVERIFY(portal.start());
        PortalInterfaceFont reader(bus.connect("pellum"));
        // The spy is in place before the event loop runs, so it counts the first font too: one
        // change for the read, two after change(), three after the unusable value.
        QSignalSpy changes(&reader, &PortalInterfaceFont::fontChanged);
        QTRY_VERIFY(reader.font().has_value());
        QCOMPARE(reader.font()->family(), QString("Cantarell"));
        QCOMPARE(reader.font()->pixelSize(), 15);

        portal.change("DejaVu Serif 13");
        QTRY_COMPARE(changes.count(), 2);
        QCOMPARE(reader.font()->family(), QString("DejaVu Serif"));
        QCOMPARE(reader.font()->pixelSize(), 17);

        // Sent directly because change() takes only strings. The reader must drop the font it had,
        // not keep the last good one.
        Q_EMIT portal.SettingChanged(INTERFACE, FONT_NAME, QDBusVariant(42u));
        QTRY_COMPARE(changes.count(), 3);
        QVERIFY(!reader.font());
    }

    // The status item tells the font where its host draws a label, in bold as the shell's panel
    // does, and follows a change of it; elsewhere it tells none.
    void statusItemTellsItWhereTheHostDrawsALabel() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FontPortal portal(bus.connect("portal"));
        QVERIFY(portal.start());
        auto shell = std::make_unique<FakePanelHost>();
        QVERIFY2(shell->start("gnome-shell", bus.address()), qPrintable(shell->error()));
        CapturingLogSink log;
        LinuxStatusItem item(bus.connect("pellum"), log.logger());
        QTRY_VERIFY(item.hostLabelFont().has_value());
        QCOMPARE(item.hostLabelFont()->family(), QString("Cantarell"));
        QCOMPARE(item.hostLabelFont()->weight(), QFont::Bold);
        // Created after the first font has arrived, so the one change counted below is the
        // portal's new font.
        QSignalSpy forms(&item, &StatusItem::hostFormChanged);
        portal.change("DejaVu Sans 10");
        QTRY_COMPARE(forms.count(), 1);
        QCOMPARE(item.hostLabelFont()->family(), QString("DejaVu Sans"));
        // 10 * 96 / 72 is 13.33, rounded to 13.
        QCOMPARE(item.hostLabelFont()->pixelSize(), 13);

        // The portal keeps running with a valid font, so the missing font below is due to the new
        // host alone.
        shell.reset();
        FakePanelHost xfce;
        QVERIFY2(xfce.start("xfce4-panel", bus.address()), qPrintable(xfce.error()));
        QTRY_COMPARE(item.statusNotifierItem().host(), StatusNotifierItem::Host::other);
        QVERIFY(!item.hostLabelFont());
    }
};

QTEST_MAIN(PortalInterfaceFontTest)
#include "tst_portalinterfacefont.moc"
