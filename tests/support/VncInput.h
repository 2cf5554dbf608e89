#pragma once

#include <QLocalSocket>
#include <QPoint>
#include <QString>

// A user's pointer and keyboard through a VNC server's input (RFB 3.8 over a local socket, no
// authentication): wayvnc turns these events into a Wayland virtual pointer and keyboard, which
// the compositor treats as a real seat's.
class VncInput {
public:
    // The X11 key symbols that the tests press.
    static constexpr quint32 KEY_ESCAPE = 0xff1b;

    // Shakes hands with the server; false, with the reason in error(), when it would not.
    bool connectTo(const QString& socketPath);
    QString error() const { return error_; }

    void move(QPoint point);
    // A press and release at the point, the pointer moved there first.
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void pressKey(quint32 keySymbol);

private:
    bool readExactly(char* data, qint64 size);
    void sendPointer(QPoint point, quint8 buttons);
    void send(const QByteArray& bytes);

    QLocalSocket socket_;
    QString error_;
};
