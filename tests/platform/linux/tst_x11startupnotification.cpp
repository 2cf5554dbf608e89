/*
 * Sends startup-complete messages with completeX11Startup on a private X server and reads them
 * back over a second connection. Each test makes its monitor before it sends, because the server
 * passes an event only to clients that are already listening. The monitor then joins the text from
 * client messages of 20 bytes each. A refused ID is shown to be silent by sending a valid one
 * after it and finding that one first in the queue.
 */
#include "PrivateXServer.h"
#include "X11StartupNotification.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

// A desktop's side of the startup notification: it listens on the root window, as a window
// manager does, and puts each message together from its client messages.
class StartupMonitor {
public:
    StartupMonitor() : connection_(xcb_connect(qgetenv("DISPLAY").constData(), nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        // Client messages have no event mask of their own. SendEvent delivers one to the clients
        // that selected the mask its sender names, so the monitor selects property changes to hear
        // the broadcast.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
        // Waiting for the atoms' replies also gets the event mask request above processed, so the
        // monitor is listening once the constructor returns.
        begin_ = atom("_NET_STARTUP_INFO_BEGIN");
        more_ = atom("_NET_STARTUP_INFO");
    }
    ~StartupMonitor() { xcb_disconnect(connection_); }
    StartupMonitor(const StartupMonitor&) = delete;
    StartupMonitor& operator=(const StartupMonitor&) = delete;

    bool connected() const { return !xcb_connection_has_error(connection_); }

    // The next whole message, or empty when the display sends nothing for 5 s.
    QByteArray nextMessage() {
        QByteArray text;
        bool started = false;
        // One deadline covers the whole message: events that arrive in between don't extend it,
        // and a text still unfinished by then is dropped.
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                QTest::qWait(5);
                continue;
            }
            // The top bit of the response type marks events that come from SendEvent, as these do,
            // so it is masked off before comparing.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                // A begin message drops whatever was collected before it. Continuations heard
                // before the first begin are ignored.
                if (message->type == begin_) {
                    text.clear();
                    started = true;
                }
                if (started && (message->type == begin_ || message->type == more_)) {
                    const char* data = reinterpret_cast<const char*>(message->data.data8);
                    // The 20 data bytes needn't hold a NUL, hence the bounded length. Fewer than
                    // 20 means that the NUL was found and the text is complete; exactly 20 means
                    // that another message follows.
                    const size_t length = strnlen(data, 20);
                    text.append(data, static_cast<qsizetype>(length));
                    if (length < 20) {
                        free(event);
                        return text;
                    }
                }
            }
            free(event);
        }
        return {};
    }

private:
    xcb_atom_t atom(const char* name) {
        // The 0 lets the server create the atom if it is new, so both connections get the same
        // number whichever names it first.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return found;
    }

    xcb_connection_t* connection_;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
};

class X11StartupNotificationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void completesTheLaunch_data() {
        QTest::addColumn<QString>("startupId");
        QTest::addColumn<QByteArray>("message");
        // What GNOME Shell hands the item: longer than one client message.
        QTest::newRow("GNOME Shell's ID")
            << QStringLiteral("gnome-shell/org.pellum.Pellum/12630-1-vm_TIME17331508")
            << QByteArray("remove: ID=gnome-shell/org.pellum.Pellum/12630-1-vm_TIME17331508");
        // The prefix "remove: ID=" takes 11 bytes and the ID 9, which fills the first message
        // exactly. The second adds no text and only ends it.
        QTest::newRow("the NUL alone in a second message")
            << QStringLiteral("123456789") << QByteArray("remove: ID=123456789");
        // A value with a space would end early and let the rest pass as further keys.
        QTest::newRow("space and quotes")
            << QStringLiteral("a b\" NAME=x\\") << QByteArray("remove: ID=\"a b\\\" NAME=x\\\\\"");
        QTest::newRow("not ASCII")
            << QStringLiteral("lanceur-é") << QByteArray("remove: ID=lanceur-\xc3\xa9");
    }
    void completesTheLaunch() {
        QFETCH(QString, startupId);
        QFETCH(QByteArray, message);
        StartupMonitor desktop;
        QVERIFY(desktop.connected());

        QVERIFY(completeX11Startup(startupId));
        QCOMPARE(desktop.nextMessage(), message);
    }

    // Nothing goes out for these: the next message the desktop hears is the one after them.
    void refusesUnusableIds_data() {
        QTest::addColumn<QString>("startupId");
        QTest::newRow("empty") << QString();
        QTest::newRow("line break") << QStringLiteral("id\nremove: ID=other");
        QTest::newRow("NUL") << QStringLiteral("id") + QChar(0) + QStringLiteral("x");
        // One byte more than longestIdPasses sends; in ASCII, characters and bytes count the same.
        QTest::newRow("1025 bytes") << QString(1025, QLatin1Char('a'));
    }
    void refusesUnusableIds() {
        QFETCH(QString, startupId);
        StartupMonitor desktop;
        QVERIFY(desktop.connected());

        QVERIFY(!completeX11Startup(startupId));
        QVERIFY(completeX11Startup(QStringLiteral("after")));
        QCOMPARE(desktop.nextMessage(), QByteArray("remove: ID=after"));
    }

    void longestIdPasses() {
        StartupMonitor desktop;
        QVERIFY(desktop.connected());
        const QString id(1024, QLatin1Char('a'));
        QVERIFY(completeX11Startup(id));
        // 11 + 1024 = 1035 bytes: 51 full messages carry 1020 of them, and a 52nd brings the last
        // 15 and the end.
        QCOMPARE(desktop.nextMessage(), "remove: ID=" + id.toLatin1());
    }
};

int main(int argc, char* argv[]) {
    PrivateXServer server(QSize(320, 240));
    if (!server.isRunning()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(server.error()));
        return 1;
    }
    qputenv("DISPLAY", server.display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    X11StartupNotificationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11startupnotification.moc"
