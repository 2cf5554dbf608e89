/*
 * Checks a client for sway's IPC at two levels. The socket tests start a small server thread on a
 * Unix socket, let it give one fixed reply, and look at what the client makes of it and at the
 * bytes it sent. The other tests open no socket: they feed JSON straight to the functions that
 * read replies, or compare the text of a built command. Most tests are table-driven, with Qt Test
 * running each slot once per row of the slot that has the same name plus _data.
 */
#include "SwayCompositor.h"
#include "SwayIpc.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Builds one frame: 6 bytes of magic, a 4-byte length, a 4-byte type, then the payload, with both
// numbers in host byte order. The length is a separate argument so that a row can declare one that
// the payload does not have.
QByteArray message(quint32 type, const QByteArray& payload, quint32 size) {
    QByteArray bytes("i3-ipc");
    bytes.append(reinterpret_cast<const char*>(&size), 4);
    bytes.append(reinterpret_cast<const char*>(&type), 4);
    return bytes + payload;
}
QByteArray message(quint32 type, const QByteArray& payload) {
    return message(type, payload, quint32(payload.size()));
}

// A compositor's socket that answers one request with the bytes given (and, where asked,
// nothing at all), and keeps what it was sent.
class CannedCompositor {
public:
    // The socket is already listening when the constructor returns, so a client may connect before
    // the thread reaches accept(). Any socket file left at the path is removed first, since bind()
    // fails on an existing one.
    CannedCompositor(QByteArray reply, bool silent = false)
        : path_(QDir(qEnvironmentVariable("PELLUM_TEST_ENV_DIR")).filePath("sway.sock").toUtf8()) {
        ::unlink(path_.constData());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path_.constData(), size_t(path_.size()));
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 1);
        server_ = std::thread([this, reply = std::move(reply), silent] {
            const int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0) {
                return;
            }
            char buffer[4096];
            const ssize_t count = ::recv(peer, buffer, sizeof(buffer), 0);
            // recv() gives -1 on error, which is clamped to 0 and leaves an empty array.
            received_ = QByteArray(buffer, int(std::max<ssize_t>(count, 0)));
            if (!silent) {
                ::send(peer, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            } else {
                // Holds the connection open past the client's time limit.
                char rest;
                ::recv(peer, &rest, 1, 0);
            }
            ::close(peer);
        });
    }
    // shutdown() wakes a thread still blocked in accept(), so join() returns even if no client
    // ever connected. The descriptor is closed only after the join, when the thread no longer uses
    // it.
    ~CannedCompositor() {
        ::shutdown(listener_, SHUT_RDWR);
        server_.join();
        ::close(listener_);
        ::unlink(path_.constData());
    }
    QByteArray path() const { return path_; }
    // Filled in by the server thread before it replies, so read it only once a request has been
    // answered.
    QByteArray received() const { return received_; }

private:
    QByteArray path_;
    int listener_ = -1;
    std::thread server_;
    QByteArray received_;
};

} // namespace

// Pellum's side of sway's IPC, against sockets that answer well and badly, and the readings of
// the replies that place the dashboard.
class SwayIpcTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replies_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answered");
        const QByteArray workspaces = R"([{"name": "1", "visible": true}])";
        QTest::newRow("an answer") << message(1, workspaces) << true;
        QTest::newRow("an answer to another message") << message(4, workspaces) << false;
        // mid(6) drops the real magic and keeps the length, type and payload intact, so the magic
        // alone is wrong.
        QTest::newRow("another protocol's magic")
            << "i3-ipX" + message(1, workspaces).mid(6) << false;
        // The header still declares 32 bytes of payload, but 27 arrive before the connection
        // closes.
        QTest::newRow("cut short") << message(1, workspaces).chopped(5) << false;
        QTest::newRow("a length of 4 GiB") << message(1, workspaces, 0xffffffff) << false;
        QTest::newRow("not JSON") << message(1, "[{\"name\": ") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    void replies() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answered);
        const CannedCompositor compositor(reply);
        const std::optional<QJsonDocument> answer =
            SwayIpc(compositor.path()).request(SwayIpc::Message::getWorkspaces);
        QCOMPARE(answer.has_value(), answered);
        // QCOMPARE leaves the function on a mismatch, so the answer is known to hold a value here.
        if (answered) {
            QCOMPARE(answer->array().first().toObject().value("name").toString(), "1");
        }
    }

    void aCommandAsSent() {
        const CannedCompositor compositor(message(0, R"([{"success": true}])"));
        const QByteArray command = "[pid=42] move absolute position 10 px 20 px";
        const std::optional<QJsonDocument> reply =
            SwayIpc(compositor.path()).request(SwayIpc::Message::runCommand, command);
        QVERIFY(reply && SwayIpc::succeeded(*reply));
        // Compares the whole frame, header included, with type 0 and the command's own length.
        QCOMPARE(compositor.received(), message(0, command));
    }

    void aSocketThatDoesNotAnswer() {
        const CannedCompositor silent({}, true);
        // The silent server waits until the client closes its end, so its destructor can join only
        // after that.
        QVERIFY(!SwayIpc(silent.path(), 200).request(SwayIpc::Message::getWorkspaces));
        QVERIFY(!SwayIpc("/nonexistent/sway.sock").request(SwayIpc::Message::getWorkspaces));
        // 200 characters do not fit in sun_path, which holds 108 bytes on Linux.
        QVERIFY(!SwayIpc(QByteArray(200, 'x')).request(SwayIpc::Message::getWorkspaces));
    }

    void theWorkspaceOnTheScreen_data() {
        QTest::addColumn<QByteArray>("workspaces");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("area");
        // Workspace 1 fills the first screen exactly but is hidden, so a reading that ignored
        // "visible" would pick it over workspace 2, which starts 30 px down and ends at 800.
        const QByteArray twoOutputs =
            R"([{"name": "1", "visible": false, "rect": {"x": 0, "y": 0, "width": 1280, "height": 800}},
                {"name": "2", "visible": true, "rect": {"x": 0, "y": 30, "width": 1280, "height": 770}},
                {"name": "3", "visible": true, "rect": {"x": 1280, "y": 0, "width": 1920, "height": 1046}}])";
        QTest::newRow("below a top bar")
            << twoOutputs << QRect(0, 0, 1280, 800) << QRect(0, 30, 1280, 770);
        QTest::newRow("above a bottom bar, on the second screen")
            << twoOutputs << QRect(1280, 0, 1920, 1080) << QRect(1280, 0, 1920, 1046);
        QTest::newRow("a screen sway does not know")
            << twoOutputs << QRect(0, 800, 1280, 800) << QRect();
        QTest::newRow("no rectangle")
            << QByteArray(R"([{"visible": true}])") << QRect(0, 0, 1280, 800) << QRect();
        QTest::newRow("a rectangle of nothing")
            << QByteArray(
                   R"([{"visible": true, "rect": {"x": 0, "y": 0, "width": 0, "height": 800}}])")
            << QRect(0, 0, 1280, 800) << QRect();
        QTest::newRow("not a list")
            << QByteArray(R"({"visible": true})") << QRect(0, 0, 1280, 800) << QRect();
    }

    void theWorkspaceOnTheScreen() {
        QFETCH(QByteArray, workspaces);
        QFETCH(QRect, screen);
        QFETCH(QRect, area);
        const std::optional<QRect> found =
            SwayIpc::visibleWorkspace(QJsonDocument::fromJson(workspaces), screen);
        // No result becomes a null QRect, the value that rows expecting none carry.
        QCOMPARE(found.value_or(QRect()), area);
    }

    void commandResults_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("done") << QByteArray(R"([{"success": true}])") << true;
        QTest::newRow("no window matched")
            << QByteArray(R"([{"success": false, "error": "No matching node."}])") << false;
        QTest::newRow("the second of two failed")
            << QByteArray(R"([{"success": true}, {"success": false}])") << false;
        // An empty list counts as failure: success takes at least one result.
        QTest::newRow("no results") << QByteArray("[]") << false;
    }

    void commandResults() {
        QFETCH(QByteArray, reply);
        QTEST(SwayIpc::succeeded(QJsonDocument::fromJson(reply)), "succeeded");
    }

    // The window is found by process and title; a title is matched as it is, whatever it holds.
    void theMoveCommand_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("Pellum") << "Pellum"
                                << QByteArray("[pid=42 title=\"^Pellum$\"] border none, move "
                                              "absolute position 896 px 34 px");
        QTest::newRow("quotes and pattern signs")
            << "A \"b\" (c)."
            << QByteArray("[pid=42 title=\"^A\\ \\\"b\\\"\\ \\(c\\)\\.$\"] border none, move "
                          "absolute position 896 px 34 px");
    }

    void theMoveCommand() {
        QFETCH(QString, title);
        QTEST(SwayCompositor::moveCommand(42, title, QPoint(896, 34)), "command");
    }
};

QTEST_GUILESS_MAIN(SwayIpcTest)
#include "tst_swayipc.moc"
