#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QRect>
#include <QtGlobal>
#include <optional>

// A client of sway's IPC socket (the one SWAYSOCK names; i3's protocol): a message is the magic
// "i3-ipc", the payload's length and the message's type as 32-bit numbers in the machine's order,
// then the payload; the reply has the same form and a JSON payload. Each request is a connection
// of its own, so that a compositor that restarted is found again, and waits a bounded time: the
// answers place a window that is opening.
class SwayIpc {
public:
    enum class Message : quint32 { runCommand = 0, getWorkspaces = 1 };
    // A reply larger than this is no answer of sway's to the questions asked here.
    static constexpr qint64 MAX_REPLY_BYTES = 4 * 1024 * 1024;

    explicit SwayIpc(QByteArray socketPath, int timeoutMs = 500);

    QByteArray socketPath() const { return socketPath_; }

    // The reply's JSON; nothing when the socket does not answer in time or the reply is not a
    // well-formed answer to the message.
    std::optional<QJsonDocument> request(Message type, const QByteArray& payload = {}) const;

    // The rectangle of the visible workspace on the screen with the geometry, from a
    // GET_WORKSPACES reply: the part of the output that the bars leave free.
    static std::optional<QRect> visibleWorkspace(const QJsonDocument& workspaces,
                                                 const QRect& screenGeometry);
    // Whether every command of a RUN_COMMAND reply succeeded (false for a command whose
    // criteria matched no window).
    static bool succeeded(const QJsonDocument& commandReply);

private:
    QByteArray socketPath_;
    int timeoutMs_;
};
