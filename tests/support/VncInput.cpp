/*
 * Speaks the client's side of RFB, just as far as sending input needs. connectTo() goes through
 * the handshake in its fixed order, reading each answer whole with readExactly() before sending
 * the next message. The pointer and key methods then write their events to the same socket, so
 * they need a connectTo() that succeeded.
 */
#include "VncInput.h"

#include <QTest>
#include <QtEndian>

namespace {
constexpr int WAIT_MS = 10'000;
// What the pointer's button mask holds for each button (RFB numbers them from bit 0).
quint8 buttonMask(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return 4;
    case Qt::MiddleButton:
        return 2;
    default:
        return 1;
    }
}
} // namespace

bool VncInput::readExactly(char* data, qint64 size) {
    qint64 read = 0;
    while (read < size) {
        if (socket_.bytesAvailable() == 0 && !socket_.waitForReadyRead(WAIT_MS)) {
            error_ =
                QStringLiteral("the VNC server said nothing more: %1").arg(socket_.errorString());
            return false;
        }
        // A socket may deliver fewer bytes than asked for, so the loop goes on from where the last
        // read ended.
        read += socket_.read(data + read, size - read);
    }
    return true;
}

bool VncInput::connectTo(const QString& socketPath) {
    socket_.connectToServer(socketPath);
    if (!socket_.waitForConnected(WAIT_MS)) {
        error_ = QStringLiteral("no VNC server at %1: %2").arg(socketPath, socket_.errorString());
        return false;
    }
    char version[12];
    if (!readExactly(version, sizeof(version))) {
        return false;
    }
    if (!QByteArray(version, sizeof(version)).startsWith("RFB 003.")) {
        error_ = QStringLiteral("not a VNC server: %1").arg(QString::fromLatin1(version, 12));
        return false;
    }
    send("RFB 003.008\n");
    quint8 count = 0;
    if (!readExactly(reinterpret_cast<char*>(&count), 1)) {
        return false;
    }
    // The server lists the security types it offers, one byte each; type 1 is no authentication. A
    // count of 0 means that it refuses.
    QByteArray types(count, '\0');
    if (count == 0 || !readExactly(types.data(), count) || !types.contains('\1')) {
        error_ = QStringLiteral("the VNC server wants authentication");
        return false;
    }
    send(QByteArray(1, '\1')); // none
    char result[4];
    if (!readExactly(result, sizeof(result)) || qFromBigEndian<quint32>(result) != 0) {
        error_ = QStringLiteral("the VNC server refused the connection");
        return false;
    }
    send(QByteArray(1, '\1')); // shared with other viewers
    char init[24];
    if (!readExactly(init, sizeof(init))) {
        return false;
    }
    // The fixed 24 bytes are the screen size (4), the pixel format (16) and, at offset 20, the
    // length of the name that follows.
    QByteArray name(qint64(qFromBigEndian<quint32>(init + 20)), '\0');
    return readExactly(name.data(), name.size());
}

void VncInput::send(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.waitForBytesWritten(WAIT_MS);
}

void VncInput::sendPointer(QPoint point, quint8 buttons) {
    // Message type 5, the buttons held, then x and y in big-endian order: x = 300 goes out as 1,
    // 44.
    char event[6] = {5, char(buttons)};
    qToBigEndian<quint16>(quint16(point.x()), event + 2);
    qToBigEndian<quint16>(quint16(point.y()), event + 4);
    send(QByteArray(event, sizeof(event)));
}

void VncInput::move(QPoint point) {
    sendPointer(point, 0);
}

void VncInput::click(QPoint point, Qt::MouseButton button) {
    // Paced as a hand would be: toolkits take a press and release in one instant for a drag.
    move(point);
    QTest::qWait(100);
    sendPointer(point, buttonMask(button));
    QTest::qWait(50);
    sendPointer(point, 0);
}

void VncInput::pressKey(quint32 keySymbol) {
    // Message type 4 with the down flag set, two bytes of padding, then the key symbol. Clearing
    // the flag below makes the same message the release.
    char event[8] = {4, 1};
    qToBigEndian<quint32>(keySymbol, event + 4);
    send(QByteArray(event, sizeof(event)));
    QTest::qWait(50);
    event[1] = 0;
    send(QByteArray(event, sizeof(event)));
}
